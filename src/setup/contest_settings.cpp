/*
 * Checks the values typed for a contest's settings and, in a separate step, stores them in the
 * document. checkSettings works on a copy of the document's settings: it parses the number boxes
 * into the copy, applies the limits and rules, and returns either the first refusal or the
 * finished copy. The document stays untouched until applySettings receives such a copy, stores it
 * and updates the numbering, groups and reasons order that depend on it. applySettings repeats
 * none of the checks, so only settings that passed them belong there.
 */
#include "setup/contest_settings.h"

#include <iterator>

#include "file/contest_limits.h"
#include "file/file_text.h"
#include "model/number_text.h"
#include "model/reasons_order.h"

namespace scoralis {

namespace {

// Ties one typed text to the numeric setting it fills through member pointers, so a single loop
// can parse every box. A new number box needs a row in the table below, and its position there
// decides which refusal shows first when several boxes are too large.
struct NumberSetting {
    SettingField field;
    const char* label;
    std::string TypedSettings::*typed;
    int32_t ContestSettings::*setting;
};

// The number boxes in the order they are read.
constexpr NumberSetting kNumberSettings[] = {
    {SettingField::StartNum, "Contestants Starting Number", &TypedSettings::startNum,
     &ContestSettings::startNum},
    {SettingField::NumToReport, "Number of Contestants to Report", &TypedSettings::numToReport,
     &ContestSettings::numToReport},
    {SettingField::NumGroups, "Number of Groups", &TypedSettings::numGroups,
     &ContestSettings::numGroups},
    {SettingField::NumReasonsGroups, "Number of Reasons Takers", &TypedSettings::numReasonsGroups,
     &ContestSettings::numReasonsGroups},
    {SettingField::NumToScore, "Number of Team Members to Score for Team Score",
     &TypedSettings::numToScore, &ContestSettings::numToScore},
    {SettingField::NumPerTeam, "Number of Contestants perTeam", &TypedSettings::numPerTeam,
     &ContestSettings::numPerTeam},
    {SettingField::TotalNumPerTeam, "Total Number per Team (with alternates)",
     &TypedSettings::totalNumPerTeam, &ContestSettings::totalNumPerTeam},
};

std::string tooLarge(const char* label, const std::string& most) {
    return std::string("The value of \"") + label +
           "\" is too large.  It must be a whole number no greater than " + most + ".";
}

// Leaves the settings of the result at their defaults, so a caller must look at the refusal before
// using them.
SettingsCheck refused(std::string message, const char* caption, SettingField field) {
    SettingsCheck check;
    check.refusal = SettingsRefusal{std::move(message), caption, field};
    return check;
}

}  // namespace

SettingsCheck checkSettings(const ContestDocument& doc, const TypedSettings& typed) {
    // Starting from the stored settings means that any setting without a box keeps its present
    // value.
    ContestSettings s = doc.settings;
    for (const auto& number : kNumberSettings) {
        const auto value = parseBoxNumber(typed.*number.typed);
        if (!value)
            return refused(tooLarge(number.label, "2147483647"), "Error", number.field);
        s.*number.setting = *value;
    }
    // Beyond these the contest would not fit in memory, nor its file open again.
    const struct {
        SettingField field;
        const char* label;
        int32_t value;
        int32_t most;
    } kBounded[] = {
        {SettingField::NumReasonsGroups, "Number of Reasons Takers", s.numReasonsGroups,
         kMostReasonsGroups},
        {SettingField::TotalNumPerTeam, "Total Number per Team (with alternates)",
         s.totalNumPerTeam, kMostTeamSlots},
    };
    // Runs only after every box has parsed, so a number that does not fit a setting is reported
    // before one that merely exceeds these bounds.
    for (const auto& box : kBounded)
        if (box.value > box.most)
            return refused(tooLarge(box.label, std::to_string(box.most)), "Error", box.field);
    // The cut comes before the conversion, and the empty checks below test the converted text, not
    // what was typed.
    s.contestName = fileText(typed.contestName.substr(0, kMostSettingTextLength));
    s.divisionName = fileText(typed.divisionName.substr(0, kMostSettingTextLength));
    s.contestDate = fileText(typed.contestDate.substr(0, kMostSettingTextLength));
    s.reportPercent = typed.reportPercent;

    // Each condition is evaluated while the array is built, so the settings must be complete by
    // here. Row order decides which refusal wins: with 3 to score, 2 per team and 4 in total, the
    // lower limits pass, then 2 < 3 fails and the focus goes to the per-team box.
    const struct {
        bool failed;
        const char* text;
        const char* caption;
        SettingField field;
    } kRules[] = {
        {s.contestName.empty(), "The contest name cannot be empty.", "Error",
         SettingField::ContestName},
        {s.divisionName.empty(), "The division name cannot be empty.", "Error",
         SettingField::DivisionName},
        {s.contestDate.empty(), "The contest date cannot be empty.", "Error",
         SettingField::ContestDate},
        {s.numGroups < 1 || s.numGroups > 26, "The number of groups must be between 1 and 26.",
         "Error", SettingField::NumGroups},
        {s.numReasonsGroups < 1,
         "There must be at least one (1) reasons taker.\nIf you do not have any reasons classes, "
         "this value "
         "will be ignored.",
         "Error", SettingField::NumReasonsGroups},
        {s.numToScore < 1, "The number to score must be one (1) or greater.", "Information",
         SettingField::NumToScore},
        {s.numPerTeam < 1, "The number of contestants per team must be one (1) or greater.",
         "Information", SettingField::NumPerTeam},
        {s.totalNumPerTeam < 1, "The total number per team must be one (1) or greater.",
         "Information", SettingField::TotalNumPerTeam},
        {s.numPerTeam < s.numToScore,
         "The number of contestants per team must be greater (or equal to) than the number of "
         "contestants to "
         "score.",
         "Error", SettingField::NumPerTeam},
        {s.totalNumPerTeam < s.numPerTeam,
         "The total number of contestants per team must be greater than (or equal to) the number "
         "of "
         "contestants per team.",
         "Error", SettingField::TotalNumPerTeam},
    };
    for (const auto& rule : kRules)
        if (rule.failed)
            return refused(rule.text, rule.caption, rule.field);
    // The numbers already handed out must stay within reach of the start number, or the
    // contest file would not open again.
    if (!doc.contestants.empty() && !numberWithinSpan(s, doc.contestants.rbegin()->first))
        return refused(numberTooFarMessage(doc.contestants.rbegin()->first, s.startNum), "Error",
                       SettingField::StartNum);
    SettingsCheck check;
    check.settings = s;
    return check;
}

void applySettings(ContestDocument& doc, const ContestSettings& settings) {
    // Must be worked out before the assignment below, which overwrites the old count it compares
    // with.
    const bool reasonsGroupsChanged = settings.numReasonsGroups != doc.settings.numReasonsGroups;
    doc.settings = settings;
    doc.nextContestantNumber = settings.startNum;
    if (reasonsGroupsChanged)
        resetReasonsOrder(doc);
    // Both calls receive only the document, so the new settings have to be stored in it by now.
    rebuildGroupLetters(doc);
    regroupContestants(doc);
    if (doc.categories.empty())
        doc.categories.push_back("none");
}

}  // namespace scoralis
