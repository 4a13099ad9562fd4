/*
 * Ties each dialog template to the Designer form that draws it, through one static table holding a
 * name, a template id, a template maker and a setup function. A caller looks up its entry by id or
 * by name and lets the entry's setup build the widgets on a window. After that the widgets are
 * known only by object name, which controlName and labelName form from the control's id.
 * widgetFitsControl tests a found widget against the kind its template asks for, and
 * linkListsInStep works on a window whose lists already exist, so it comes after setup.
 */
#include "app/dialog_forms.h"

#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "app/list_box_widget.h"
#include "dialogs/edit_contestants_dialog.h"
#include "dialogs/lookup_scores_dialog.h"
#include "dialogs/placings_by_group_dialog.h"
#include "dialogs/questions_by_group_dialog.h"
#include "dialogs/reasons_by_group_dialog.h"
#include "dialogs/setup_classes_dialog.h"
#include "dialogs/setup_contest_dialog.h"
#include "dialogs/setup_teams_dialog.h"
#include "reasons/reasons_class_dialog.h"
#include "reasons/reasons_order_edit_dialog.h"
#include "reports/round_verification_dialog.h"
#include "results/custom_report_dialog.h"
#include "scorecards/score_cards_dialog.h"
#include "ui_contestant-score-cards.h"
#include "ui_custom-report.h"
#include "ui_edit-contestants.h"
#include "ui_edit-reasons-order.h"
#include "ui_input-placings.h"
#include "ui_input-questions.h"
#include "ui_input-reasons.h"
#include "ui_lookup-scores.h"
#include "ui_reasons-score-sheets.h"
#include "ui_round-verification.h"
#include "ui_setup-classes.h"
#include "ui_setup-contest.h"
#include "ui_setup-teams.h"
#include "ui_team-score-cards.h"

namespace scoralis {

namespace {

// The generated class only builds the widgets; they belong to the window.
template <class Form>
void setupForm(QDialog* window) {
    // The form's member pointers go when this call returns, so later code has to search the window
    // for its widgets.
    Form form;
    form.setupUi(window);
}

}  // namespace

// Built on the first call and constant from then on, so the pointers findDialogForm returns into
// it stay valid. Each id is read from the template itself, which leaves no second copy of the
// number to keep in step.
const std::vector<DialogForm>& dialogForms() {
    static const std::vector<DialogForm> forms = {
        {"setup-contest", setupContestTemplate().id, [] { return setupContestTemplate(); },
         setupForm<Ui::SetupContestForm>},
        {"setup-classes", setupClassesTemplate().id, [] { return setupClassesTemplate(); },
         setupForm<Ui::SetupClassesForm>},
        {"setup-teams", setupTeamsTemplate().id, [] { return setupTeamsTemplate(); },
         setupForm<Ui::SetupTeamsForm>},
        {"custom-report", customReportDialogTemplate().id, customReportDialogTemplate,
         setupForm<Ui::CustomReportForm>},
        {"edit-contestants", editContestantsDialogTemplate().id, editContestantsDialogTemplate,
         setupForm<Ui::EditContestantsForm>},
        {"input-placings", placingsByGroupDialogTemplate().id, placingsByGroupDialogTemplate,
         setupForm<Ui::InputPlacingsForm>},
        {"input-questions", questionsByGroupDialogTemplate().id, questionsByGroupDialogTemplate,
         setupForm<Ui::InputQuestionsForm>},
        {"input-reasons", reasonsByGroupDialogTemplate().id, reasonsByGroupDialogTemplate,
         setupForm<Ui::InputReasonsForm>},
        {"lookup-scores", lookupScoresDialogTemplate().id, lookupScoresDialogTemplate,
         setupForm<Ui::LookupScoresForm>},
        {"edit-reasons-order", reasonsOrderEditDialogTemplate().id, reasonsOrderEditDialogTemplate,
         setupForm<Ui::EditReasonsOrderForm>},
        // Shared by the score sheets and the reasons verification commands.
        {"reasons-score-sheets", reasonsClassDialogTemplate().id, reasonsClassDialogTemplate,
         setupForm<Ui::ReasonsScoreSheetsForm>},
        {"round-verification", roundVerificationDialogTemplate().id,
         roundVerificationDialogTemplate, setupForm<Ui::RoundVerificationForm>},
        {"contestant-score-cards", scoreCardsDialogTemplate(ScoreCardsFor::Contestants).id,
         [] { return scoreCardsDialogTemplate(ScoreCardsFor::Contestants); },
         setupForm<Ui::ContestantScoreCardsForm>},
        {"team-score-cards", scoreCardsDialogTemplate(ScoreCardsFor::Teams).id,
         [] { return scoreCardsDialogTemplate(ScoreCardsFor::Teams); },
         setupForm<Ui::TeamScoreCardsForm>},
    };
    return forms;
}

// The first match wins, so two entries with one template id would hide the second.
const DialogForm* findDialogForm(int templateId) {
    for (const auto& form : dialogForms())
        if (form.templateId == templateId)
            return &form;
    // Null means that no form is drawn for this template; the caller has to test for it.
    return nullptr;
}

// Compares the characters, not the pointers, and is case-sensitive.
const DialogForm* findDialogForm(const std::string& name) {
    for (const auto& form : dialogForms())
        if (name == form.name)
            return &form;
    return nullptr;
}

// The digits are plain decimal without grouping, and the result has to equal the object name in
// the .ui file exactly.
QString controlName(int id) {
    return QStringLiteral("c%1").arg(id);
}

QString labelName(int id) {
    return QStringLiteral("l%1").arg(id);
}

// Each mark is dropped and the character after it copied unexamined, which is how a doubled mark
// leaves one: "Fish && &Chips" becomes "Fish & Chips".
QString withoutMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bound keeps the next read inside the text; a single mark at the very end has nothing
        // to underline and is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// A null widget fits no kind, since a cast of null gives null. Classes derived from the expected
// one do fit.
bool widgetFitsControl(const QWidget* widget, const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::Label:
            return qobject_cast<const QLabel*>(widget) != nullptr;
        case ControlKind::GroupBox:
            return qobject_cast<const QGroupBox*>(widget) != nullptr;
        case ControlKind::Edit:
            // The same kind is drawn as two unrelated widget classes, so the style bit decides
            // which one is right.
            return (control.styles & kStyleMultiLine)
                       ? qobject_cast<const QPlainTextEdit*>(widget) != nullptr
                       : qobject_cast<const QLineEdit*>(widget) != nullptr;
        case ControlKind::Button:
            return qobject_cast<const QPushButton*>(widget) != nullptr;
        case ControlKind::CheckBox:
            return qobject_cast<const QCheckBox*>(widget) != nullptr;
        case ControlKind::Radio:
            return qobject_cast<const QRadioButton*>(widget) != nullptr;
        case ControlKind::ListBox:
            // dynamic_cast goes by the C++ type, so this test does not depend on the class
            // declaring Q_OBJECT.
            return dynamic_cast<const ListBoxWidget*>(widget) != nullptr;
        case ControlKind::DropDown:
            return qobject_cast<const QComboBox*>(widget) != nullptr;
    }
    return false;
}

// Call it once for a window: a second call would make every connection again. Three lists with one
// name get six connections, one for each ordered pair, so scrolling whichever list moves the other
// two.
void linkListsInStep(QWidget* window) {
    std::map<QString, std::vector<QListWidget*>> tables;
    for (auto* list : window->findChildren<QListWidget*>()) {
        // A list without the property gives an empty string here and is left to scroll alone.
        const QString table = list->property("inStep").toString();
        if (!table.isEmpty())
            tables[table].push_back(list);
    }
    for (const auto& [name, lists] : tables) {
        for (QListWidget* from : lists) {
            for (QListWidget* to : lists) {
                if (from == to)
                    continue;
                // Setting the value a bar already has sends nothing, so the links settle.
                QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged,
                                 to->verticalScrollBar(), &QScrollBar::setValue);
            }
        }
    }
}

}  // namespace scoralis
