#pragma once
// The contest settings as Setup Contest takes them: every typed value checked against the limits
// of the contest and of its file, with the dialog's refusals in the dialog's order, then stored
// with what follows from them (groups, the reasons order).

#include <cstdint>
#include <optional>
#include <string>

#include "model/contest_document.h"

namespace scoralis {

// The setting a refusal is about, so that the form puts the focus on its box.
enum class SettingField {
    ContestName,
    DivisionName,
    ContestDate,
    StartNum,
    NumToReport,
    NumGroups,
    NumReasonsGroups,
    NumToScore,
    NumPerTeam,
    TotalNumPerTeam,
};

// The settings as typed: the texts, and the number boxes' texts (empty reads 0).
struct TypedSettings {
    std::string contestName;
    std::string divisionName;
    std::string contestDate;
    std::string startNum;
    std::string numToReport;
    std::string numGroups;
    std::string numReasonsGroups;
    std::string numToScore;
    std::string numPerTeam;
    std::string totalNumPerTeam;
    bool reportPercent = false;
};

struct SettingsRefusal {
    std::string message;
    std::string caption;
    SettingField field;
    friend bool operator==(const SettingsRefusal&, const SettingsRefusal&) = default;
};

// The longest text a name or date box yields, whatever a file brought in.
inline constexpr size_t kMostSettingTextLength = 498;

struct SettingsCheck {
    std::optional<SettingsRefusal> refusal;
    ContestSettings settings;  // the typed settings, valid when nothing was refused
};

// Every number must fit a setting before any rule is looked at; then the bounds the contest's
// memory and file set; then the rules of the settings in the dialog's order; last, the numbers
// already handed out must stay within reach of the start number.
SettingsCheck checkSettings(const ContestDocument& doc, const TypedSettings& typed);

// Stores checked settings: numbering restarts from the start number, the reasons order is reset
// when the number of reasons groups changed, the group letters are rebuilt and every contestant
// regrouped, and an empty category list becomes "none".
void applySettings(ContestDocument& doc, const ContestSettings& settings);

}  // namespace scoralis
