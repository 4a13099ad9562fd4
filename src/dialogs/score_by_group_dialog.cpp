/*
 * Walks one group of contestants in a fixed order and stores one kind of score for each. The two
 * lists feed selectionChanged, which records the class and group; once both are known, choose
 * builds walk_ and proposes its first contestant. Each Score runs the typed text through the
 * checks, stores it, shows the result and calls advance. While a group is being walked,
 * currentContestant_ equals walk_[position_]; after its last contestant clearChoices empties
 * everything, so both lists must be chosen again. Scores go into the session's document as they
 * are keyed, and closing decides only whether the file is written.
 */
#include "dialogs/score_by_group_dialog.h"

#include <cstdio>

#include "dialogs/score_entry_helpers.h"
#include "model/group_walk.h"

namespace scoralis {

using namespace score_controls;
using namespace score_by_group;

// The kind is set at construction, so the answer stays the same for the life of the dialog. The
// return after the switch covers a value outside the enumerators.
int ScoreByGroupDialog::scoreBox() const {
    switch (kind_) {
        case GroupScoreKind::Placings:
            return kPlacingBox;
        case GroupScoreKind::Questions:
            return kQuestionsBox;
        case GroupScoreKind::Reasons:
            return kReasonsBox;
    }
    return kPlacingBox;
}

void ScoreByGroupDialog::opened(DialogHost& host) {
    const ContestDocument& doc = session_.document;
    host.listClear(kClassList);
    listedClasses_.clear();
    for (size_t i = 0; i < doc.classes.size(); ++i) {
        const ContestClass& cls = doc.classes[i];
        const bool listed = kind_ == GroupScoreKind::Placings ||
                            (kind_ == GroupScoreKind::Questions && cls.hasQuestions) ||
                            (kind_ == GroupScoreKind::Reasons && cls.hasReasons);
        if (!listed)
            continue;
        // Pushed together with the list line, so that both stay in the same order and have the
        // same length.
        listedClasses_.push_back(static_cast<int32_t>(i));
        host.listAdd(kClassList, classListLine(doc, static_cast<int32_t>(i)));
    }
    host.listClear(kGroupList);
    char line[32];
    if (kind_ == GroupScoreKind::Reasons) {
        // The first row gives the number of reasons groups; the empty test must come first,
        // because an empty table has no row to ask.
        const size_t groups = doc.reasonsOrder.table.empty() ? 0 : doc.reasonsOrder.table[0].size();
        for (size_t g = 0; g < groups; ++g) {
            // Groups are shown from 1 but selected from 0: the line reading 3 is group index 2.
            std::snprintf(line, sizeof line, "   %d   ", static_cast<int>(g + 1));
            host.listAdd(kGroupList, line);
        }
    } else {
        for (char letter : doc.groupLetters) {
            std::snprintf(line, sizeof line, "   %c   ", letter);
            host.listAdd(kGroupList, line);
        }
    }
    // Only placings have a cuts field in the last-score row; it holds dashes until showPlacingRow
    // fills it.
    if (kind_ == GroupScoreKind::Placings)
        host.setText(kLastCuts, "(-,-,-)");
    host.focus(scoreBox());
}

void ScoreByGroupDialog::command(DialogHost& host, int id) {
    if (id == kScore)
        score(host);
    else if (id == kDone)
        done(host, true);
}

// Escape saves for placings only. For questions and reasons the dialog ends as cancelled without
// saving, yet scores already keyed are not rolled back: they stay in the session's document.
void ScoreByGroupDialog::escape(DialogHost& host) {
    done(host, kind_ == GroupScoreKind::Placings);
}

// A change in either list ends in choose, which starts again from the first contestant once both
// choices are there. The class line is translated through listedClasses_; the group line needs no
// translation, as that list is never filtered.
void ScoreByGroupDialog::selectionChanged(DialogHost& host, int id) {
    const int selected = host.listSelected(id);
    if (id == kClassList) {
        if (selected >= 0 && static_cast<size_t>(selected) < listedClasses_.size())
            currentClass_ = listedClasses_[static_cast<size_t>(selected)];
        else
            currentClass_.reset();
    } else if (id == kGroupList) {
        if (selected >= 0)
            currentGroup_ = selected;
        else
            currentGroup_.reset();
    } else {
        return;
    }
    choose(host);
}

// Builds walk_ for the chosen pair. Until both lists have a choice it does nothing, so the order
// in which they are picked doesn't matter.
void ScoreByGroupDialog::choose(DialogHost& host) {
    if (!currentClass_ || !currentGroup_)
        return;
    const ContestDocument& doc = session_.document;
    if (kind_ == GroupScoreKind::Reasons) {
        walk_ = reasonsColumnWalk(doc.reasonsOrder, *currentGroup_);
    } else {
        // A group index past the letters gives an empty walk, which is then handled like a group
        // without contestants.
        const auto g = static_cast<size_t>(*currentGroup_);
        walk_ = g < doc.groupLetters.size() ? groupLetterMembers(doc, doc.groupLetters[g])
                                            : std::vector<int32_t>{};
    }
    position_ = 0;
    // Both choices stay selected here, but with no contestant set; score checks for that before it
    // stores anything.
    if (walk_.empty()) {
        currentContestant_.reset();
        host.setText(kNumber, "");
        return;
    }
    currentContestant_ = walk_[0];
    // The number appears only when nothing was entered before or the user agreed to re-enter.
    // Otherwise the choices are dropped, so the group can't be scored by accident.
    if (reenter(host))
        host.setNumber(kNumber, walk_[0]);
    else
        clearChoices(host);
    host.focus(scoreBox());
}

// Needs the class and group to be set, since it dereferences both; choose makes sure of that. With
// no earlier scores it agrees without asking. With 3 of 12 placings entered, the question opens
// with "This group has 3 (out of 12) placings scores".
bool ScoreByGroupDialog::reenter(DialogHost& host) const {
    const auto [count, size] =
        enteredInGroup(session_.document, scoreValue(), *currentClass_, *currentGroup_, walk_);
    if (count == 0)
        return true;
    const char* word = kind_ == GroupScoreKind::Placings    ? "placings"
                       : kind_ == GroupScoreKind::Questions ? "questions"
                                                            : "reasons";
    char sentence[160];
    std::snprintf(sentence, sizeof sentence,
                  "This group has %d (out of %d) %s scores that have already been entered.", count,
                  size, word);
    char text[256];
    std::snprintf(text, sizeof text, "%s\n\n\nWould you like to re-enter scores for this group?",
                  sentence);
    // No is the default: an Enter typed ahead of the question, or a key held over the lists,
    // must not re-enter a group already scored.
    return host.message(text, "Information", MessageButtons::YesNo, MessageAnswer::No) ==
           MessageAnswer::Yes;
}

ScoreValue ScoreByGroupDialog::scoreValue() const {
    switch (kind_) {
        case GroupScoreKind::Placings:
            return ScoreValue::Placing;
        case GroupScoreKind::Questions:
            return ScoreValue::Questions;
        case GroupScoreKind::Reasons:
            return ScoreValue::Reasons;
    }
    return ScoreValue::Placing;
}

// Leaves position_ and currentContestant_ alone, so the corrected value goes to the same
// contestant.
void ScoreByGroupDialog::refuseScoreBox(DialogHost& host, const ScoreRefusal& refusal) const {
    const int box = scoreBox();
    showRefusal(host, refusal);
    host.setText(box, "");
    host.focus(box);
}

// Checks run in the order class, group, typed value, contestant, and the first failure ends the
// call. Only enterScore stores, and advance is reached only when it didn't refuse, so a refusal
// never skips a contestant.
void ScoreByGroupDialog::score(DialogHost& host) {
    ContestDocument& doc = session_.document;
    const ScoreValue kind = scoreValue();
    // A missing class is passed as -1. The later dereference of currentClass_ relies on checkClass
    // refusing that index.
    if (const auto refusal =
            checkClass(doc, kind, currentClass_.value_or(-1), EntryFlow::ByGroup)) {
        showRefusal(host, *refusal);
        return;
    }
    if (!currentGroup_) {
        host.message(kind_ == GroupScoreKind::Reasons
                         ? "You must select a reasons group before entering a score."
                         : "You must select a group before entering a score.",
                     "Error");
        return;
    }
    const int box = scoreBox();
    const std::string typed = host.text(box);
    if (const auto refusal = checkTypedValue(kind, typed, EntryFlow::ByGroup)) {
        refuseScoreBox(host, *refusal);
        return;
    }
    // Reached when the chosen group has no contestants: class and group are set, but choose left
    // the contestant empty.
    if (!currentContestant_) {
        host.setText(box, "");
        host.message(kind_ == GroupScoreKind::Reasons ? "Error:  no member number entered."
                                                      : "Error:  no member number available.",
                     "Warning");
        host.focus(box);
        return;
    }
    const EntryOutcome outcome =
        enterScore(doc, kind, *currentClass_, *currentContestant_, typed, EntryFlow::ByGroup);
    if (outcome.refusal) {
        refuseScoreBox(host, *outcome.refusal);
        return;
    }
    // A passed-over box stores nothing but still shows what the contestant has.
    showLast(host,
             outcome.stored ? outcome.shown : shownScore(doc, *currentContestant_, *currentClass_));
    host.setText(box, "");
    // Whether Enter or a click on Score got here, the next score is typed into the same box.
    host.focus(box);
    // Must come last: after the final contestant it resets the class and contestant that the lines
    // above still read.
    advance(host);
}

void ScoreByGroupDialog::showLast(DialogHost& host, const ShownScore& shown) const {
    if (kind_ == GroupScoreKind::Placings) {
        showPlacingRow(host, shown);
        return;
    }
    host.setNumber(kLastNumber, shown.number);
    if (kind_ == GroupScoreKind::Questions)
        host.setNumber(kLastQuestions, shown.questions);
    else
        host.setNumber(kLastReasons, shown.reasons);
}

// Example with walk_ {4, 9}: the first call moves position_ to 1 and proposes 9; the second makes
// it 2, equal to the size, and the choices are cleared.
void ScoreByGroupDialog::advance(DialogHost& host) {
    ++position_;
    if (position_ < walk_.size()) {
        currentContestant_ = walk_[position_];
        host.setNumber(kNumber, *currentContestant_);
        return;
    }
    clearChoices(host);
}

// Resets the members itself as well as deselecting the lines, so the state is empty whether or not
// the host reports the deselection. The row of the last score stays visible.
void ScoreByGroupDialog::clearChoices(DialogHost& host) {
    host.listSelect(kClassList, -1);
    host.listSelect(kGroupList, -1);
    currentClass_.reset();
    currentGroup_.reset();
    currentContestant_.reset();
    walk_.clear();
    position_ = 0;
    host.setText(kNumber, "");
}

// The dialog ends whatever comes of the save, because its outcome is not looked at here.
void ScoreByGroupDialog::done(DialogHost& host, bool save) {
    if (save)
        saveIfContestHasFile(session_);
    host.endDialog(save ? kIdOk : kIdCancel);
}

}  // namespace scoralis
