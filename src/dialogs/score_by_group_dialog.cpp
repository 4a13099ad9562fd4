#include "dialogs/score_by_group_dialog.h"

#include <cstdio>

#include "dialogs/score_entry_helpers.h"

namespace scoralis {

using namespace score_controls;
using namespace score_by_group;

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
        listedClasses_.push_back(static_cast<int32_t>(i));
        host.listAdd(kClassList, classListLine(doc, static_cast<int32_t>(i)));
    }
    host.listClear(kGroupList);
    char line[32];
    if (kind_ == GroupScoreKind::Reasons) {
        const size_t groups = doc.reasonsOrder.table.empty() ? 0 : doc.reasonsOrder.table[0].size();
        for (size_t g = 0; g < groups; ++g) {
            std::snprintf(line, sizeof line, "   %d   ", static_cast<int>(g + 1));
            host.listAdd(kGroupList, line);
        }
    } else {
        for (char letter : doc.groupLetters) {
            std::snprintf(line, sizeof line, "   %c   ", letter);
            host.listAdd(kGroupList, line);
        }
    }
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

void ScoreByGroupDialog::escape(DialogHost& host) {
    done(host, kind_ == GroupScoreKind::Placings);
}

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

void ScoreByGroupDialog::choose(DialogHost& host) {
    if (!currentClass_ || !currentGroup_)
        return;
    const ContestDocument& doc = session_.document;
    if (kind_ == GroupScoreKind::Reasons) {
        walk_ = reasonsColumnWalk(doc.reasonsOrder, *currentGroup_);
    } else {
        const auto g = static_cast<size_t>(*currentGroup_);
        walk_ = g < doc.groupLetters.size() ? groupLetterMembers(doc, doc.groupLetters[g])
                                            : std::vector<int32_t>{};
    }
    position_ = 0;
    if (walk_.empty()) {
        currentContestant_.reset();
        host.setText(kNumber, "");
        return;
    }
    currentContestant_ = walk_[0];
    if (reenter(host))
        host.setNumber(kNumber, walk_[0]);
    else
        clearChoices(host);
    host.focus(scoreBox());
}

bool ScoreByGroupDialog::reenter(DialogHost& host) const {
    const ContestDocument& doc = session_.document;
    const auto entered = [&](int32_t number) {
        const ScoreEntry& entry = scoreOf(doc, number, *currentClass_);
        switch (kind_) {
            case GroupScoreKind::Placings:
                return entry.placingScore != 0;
            case GroupScoreKind::Questions:
                return entry.questionsScore != 0;
            case GroupScoreKind::Reasons:
                return entry.reasonsScore != 0;
        }
        return false;
    };
    int size = 0;
    int count = 0;
    if (kind_ == GroupScoreKind::Reasons) {
        // Over the whole column, past an empty slot too.
        for (const auto& row : doc.reasonsOrder.table) {
            const auto g = static_cast<size_t>(*currentGroup_);
            if (g >= row.size() || row[g] == -1 || contestantName(doc, row[g]).empty())
                continue;
            ++size;
            count += entered(row[g]) ? 1 : 0;
        }
    } else {
        for (int32_t number : walk_) {
            ++size;
            count += entered(number) ? 1 : 0;
        }
    }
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

bool ScoreByGroupDialog::checkScoreBox(DialogHost& host) const {
    const int box = scoreBox();
    const std::string text = host.text(box);
    std::optional<std::string> error;
    const char* caption = "Error";
    if (kind_ == GroupScoreKind::Placings) {
        error = placingBoxError(text);
        caption = "Warning";
    } else if (!text.empty()) {
        const auto value = host.number(box);
        if (!value || *value > 50)
            error = kind_ == GroupScoreKind::Questions ? "Questions Score must be between 0 and 50."
                                                       : "Reasons Score must be between 0 and 50.";
    }
    if (!error)
        return true;
    host.message(*error, caption);
    host.setText(box, "");
    host.focus(box);
    return false;
}

void ScoreByGroupDialog::score(DialogHost& host) {
    if (!currentClass_) {
        host.message("You must select a class before entering a score.", "Error");
        return;
    }
    if (!currentGroup_) {
        host.message(kind_ == GroupScoreKind::Reasons
                         ? "You must select a reasons group before entering a score."
                         : "You must select a group before entering a score.",
                     "Error");
        return;
    }
    if (!checkScoreBox(host))
        return;
    const int box = scoreBox();
    if (!currentContestant_) {
        host.setText(box, "");
        host.message(kind_ == GroupScoreKind::Reasons ? "Error:  no member number entered."
                                                      : "Error:  no member number available.",
                     "Warning");
        host.focus(box);
        return;
    }
    store(host, *currentContestant_);
    showLast(host, *currentContestant_);
    host.setText(box, "");
    // Whether Enter or a click on Score got here, the next score is typed into the same box.
    host.focus(box);
    advance(host);
}

void ScoreByGroupDialog::store(DialogHost& host, int32_t number) const {
    const std::string text = host.text(scoreBox());
    if (text.empty())
        return;  // passed over: keeps what it had
    ContestDocument& doc = session_.document;
    if (kind_ == GroupScoreKind::Placings) {
        storePlacing(doc, number, *currentClass_, text[0]);
        return;
    }
    const auto value = static_cast<int32_t>(host.number(scoreBox()).value_or(0));
    ScoreEntry& entry = storeScore(doc, number, *currentClass_);
    if (kind_ == GroupScoreKind::Questions)
        entry.questionsScore = value;
    else
        entry.reasonsScore = value;
}

void ScoreByGroupDialog::showLast(DialogHost& host, int32_t number) const {
    const ContestDocument& doc = session_.document;
    if (kind_ == GroupScoreKind::Placings) {
        showPlacingRow(host, doc, number, *currentClass_);
        return;
    }
    const ScoreEntry& entry = scoreOf(doc, number, *currentClass_);
    host.setNumber(kLastNumber, number);
    if (kind_ == GroupScoreKind::Questions)
        host.setNumber(kLastQuestions, entry.questionsScore);
    else
        host.setNumber(kLastReasons, entry.reasonsScore);
}

void ScoreByGroupDialog::advance(DialogHost& host) {
    ++position_;
    if (position_ < walk_.size()) {
        currentContestant_ = walk_[position_];
        host.setNumber(kNumber, *currentContestant_);
        return;
    }
    clearChoices(host);
}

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

void ScoreByGroupDialog::done(DialogHost& host, bool save) {
    if (save)
        saveIfContestHasFile(session_);
    host.endDialog(save ? kIdOk : kIdCancel);
}

}  // namespace scoralis
