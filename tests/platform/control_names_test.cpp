/*
 * Checks how controlName turns a label into a name, then that these names identify controls in the
 * real dialogs. The second test runs each catalogue command with a runner that cancels every
 * dialog and keeps its template, and only afterwards examines the collected templates.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dialogs/dialog_catalog.h"
#include "platform/dialog_template.h"
#include "platform/session_file.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

// Each run of other characters becomes one hyphen, with none left at either end: "Score (A-X)
// (Z=zero)" gives "score-a-x-z-zero". A line feed separates words too, and a label without letters
// or digits, such as "%", gives an empty name.
TEST(ControlNames, TheLabelInLowerCaseWithHyphens) {
    const struct {
        ControlTemplate control;
        const char* name;
    } cases[] = {
        {{1062, ControlKind::Button, "Delete Member"}, "delete-member"},
        {{1040, ControlKind::Edit, "Total Number per Team (with alternates)"},
         "total-number-per-team-with-alternates"},
        {{1027, ControlKind::Edit, "Score (A-X) (Z=zero)"}, "score-a-x-z-zero"},
        {{1053, ControlKind::ListBox, "Reasons\nGroup"}, "reasons-group"},
        {{1, ControlKind::Button, "&OK"}, "ok"},
        {{1044, ControlKind::CheckBox, "%"}, ""},
        {{1004, ControlKind::Button, "Score", kStyleDefault, 0, 0, "score"}, "score"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controlName(c.control), c.name) << c.control.label;
}

// Notes the templates of the dialogs a command opens and closes each at once.
class NotingRunner : public DialogRunner {
  public:
    // Keyed by template id and held by value, so the templates outlast the commands; emplace keeps
    // the first one when an id is opened again.
    std::map<int, DialogTemplate> opened;
    int run(const DialogTemplate& dialogTemplate, Dialog&) override {
        opened.emplace(dialogTemplate.id, dialogTemplate);
        return kIdCancel;
    }
};

TEST(ControlNames, EveryControlOfEveryDialogHasANameOfItsOwn) {
    NotingRunner runner;
    for (const auto& command : dialogCatalog().commands()) {
        // A new session for each command keeps one command's changes from reaching the next.
        testing::FakeSession fake;
        ASSERT_TRUE(readContest(fake.session, SCORALIS_SOURCE_DIR "/examples/sample-contest.scl"));
        // Reading the sample sets the current path; clearing it keeps the commands from finding
        // the sample file there.
        fake.currentPath.clear();
        command.run(fake.session, runner);
    }
    // With nothing collected, the loop below would pass without checking anything.
    ASSERT_FALSE(runner.opened.empty());
    for (const auto& [id, dialog] : runner.opened) {
        SCOPED_TRACE(dialog.caption);
        std::set<std::string> names;
        for (const ControlTemplate& control : dialog.controls) {
            if (control.kind == ControlKind::Label)
                continue;
            const std::string name = controlName(control);
            EXPECT_FALSE(name.empty()) << "control " << control.id << " has no name";
            EXPECT_TRUE(names.insert(name).second) << "two controls are named " << name;
            // A name is never a number, so a script's word is one or the other.
            EXPECT_FALSE(!name.empty() && name.find_first_not_of("-0123456789") == std::string::npos)
                << name;
            // Compares addresses, so named must return the element inside dialog.controls, and the
            // loop must take its controls by reference.
            EXPECT_EQ(dialog.named(name), &control);
        }
    }
}

}  // namespace
}  // namespace scoralis
