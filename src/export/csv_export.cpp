/*
 * Exports the contest results as three CSV files by running the table writers against a sink. The
 * sink gathers each table as text in memory and writes it into a staged folder when the table
 * ends. The folder is committed only after all three writes succeed, and any failure returns the
 * staged folder's error.
 */
#include "export/csv_export.h"

#include "export/csv_format.h"
#include "export/result_tables.h"
#include "export/staged_folder.h"
#include "export/table_progress.h"

namespace scoralis {

namespace {

// Collects one table as CSV text and writes it as <table>.csv into the staged folder.
class CsvFilesSink : public TableSink {
  public:
    CsvFilesSink(StagedFolder& folder, TableProgress& progress)
        : folder_(folder), progress_(progress) {}

    void beginTable(const std::string& name, const std::vector<std::string>& columns) override {
        name_ = name + ".csv";
        // One buffer serves the tables in turn, so it must be emptied before each header.
        text_.clear();
        std::vector<Cell> header;
        for (const std::string& column : columns)
            header.push_back(Cell::of(column));
        appendCsvRow(text_, header);
    }
    void row(std::span<const Cell> cells) override {
        appendCsvRow(text_, cells);
        progress_.step();
    }
    void endTable() override {
        // Once a write has failed, ok_ stays false and later tables are not written, so a later
        // success cannot hide the failure.
        if (ok_)
            ok_ = folder_.write(name_, text_);
    }
    bool ok() const { return ok_; }

  private:
    StagedFolder& folder_;
    TableProgress& progress_;
    std::string name_;
    std::string text_;
    bool ok_ = true;
};

}  // namespace

ExportOutcome exportCsv(const ContestDocument& doc, const std::string& folder, bool force,
                        const ExportProgress& progress) {
    StagedFolder staged(folder, force, StagedKind::Csv);
    if (!staged.open())
        return {false, staged.error()};
    TableProgress rows(progress, resultRowCount(doc, false));
    CsvFilesSink sink(staged, rows);
    writeScoresTable(doc, sink);
    // After a failure the remaining tables are skipped, and the commit below is not attempted.
    if (sink.ok())
        writeIndividualsTable(doc, sink);
    if (sink.ok())
        writeTeamsTable(doc, sink);
    if (!sink.ok() || !staged.commit())
        return {false, staged.error()};
    rows.finish();
    return {true, folder};
}

}  // namespace scoralis
