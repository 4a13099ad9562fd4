#pragma once
// The results as tables of typed cells, shared by every spreadsheet-like export so that a CSV
// file and a workbook sheet always hold the same places and scores as the reports.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/contest_document.h"

namespace scoralis {

// One cell: nothing, UTF-8 text, or a whole number (written as a number where the format can).
struct Cell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string_view text;  // valid until the row has been handed on
    int64_t number = 0;

    static Cell empty() { return {}; }
    static Cell of(std::string_view utf8) { return {Kind::Text, utf8, 0}; }
    static Cell of(int64_t value) { return {Kind::Number, {}, value}; }
};

// Receives the tables one after the other: begin, the rows in order, end.
class TableSink {
  public:
    virtual ~TableSink() = default;
    virtual void beginTable(const std::string& name, const std::vector<std::string>& columns) = 0;
    virtual void row(std::span<const Cell> cells) = 0;
    virtual void endTable() = 0;
};

// scores: one row per score entry of a named contestant, on a class that exists.
void writeScoresTable(const ContestDocument& doc, TableSink& sink);
// individuals: every named contestant, placed as High Individual Overall places them.
void writeIndividualsTable(const ContestDocument& doc, TableSink& sink);
// teams: every team, placed as High Team Overall places them.
void writeTeamsTable(const ContestDocument& doc, TableSink& sink);
// One table per category that holds classes: the individual Overall ranking over its classes,
// as the Custom Report ranks a category. Tables are named after their category.
void writeCategoryTables(const ContestDocument& doc, TableSink& sink);

// How many rows the tables above will hand on in all (for a progress bar).
long resultRowCount(const ContestDocument& doc, bool withCategories);

}  // namespace scoralis
