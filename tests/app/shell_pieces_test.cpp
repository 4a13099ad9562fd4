// Small pieces of the shell: title, default extension, filters.
#include <gtest/gtest.h>

#include <QPixmap>

#include "app/qt_file_chooser.h"
#include "app/shell_resources.h"
#include "app/window_title.h"

namespace scoralis {
namespace {

// Checks how the shell builds its window title, completes a chosen file name, turns filter pairs
// into Qt name filters and loads its pictures. Each test calls its function directly, without a
// main window.
TEST(WindowTitle, BaseAloneOrWithPathAndContest) {
    EXPECT_EQ(windowTitleOf(false, "/x.scl", "Fair"), "Scoralis");
    EXPECT_EQ(windowTitleOf(true, "/x.scl", "Fair"), "Scoralis - /x.scl - Fair");
    EXPECT_EQ(windowTitleOf(true, "", "Judging Contest"), "Scoralis -  - Judging Contest");
    // The name holds é as the single byte 0xE9, which is not valid UTF-8 on its own, yet the title
    // must show the letter.
    EXPECT_EQ(windowTitleOf(true, "/a", "Caf\xe9"), QString::fromUtf8("Scoralis - /a - Caf\u00e9"));
    // Uncut, this title would have 11 + 601 + 7 = 619 characters; it is cut to 499.
    EXPECT_EQ(windowTitleOf(true, "/" + std::string(600, 'p'), "Fair").size(), 499);
}

// Only a dot in the last path component counts as an extension, so the one in /home/a.b does not
// stop .scl being added. A path ending in a slash has no file name to complete and comes back
// unchanged.
TEST(FileChooser, DefaultExtensionOnlyWhenTheNameHasNone) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/home/a/contest", "/home/a/contest.scl"},
        {"/home/a/contest.scl", "/home/a/contest.scl"},
        {"/home/a/contest.txt", "/home/a/contest.txt"},
        {"/home/a.b/contest", "/home/a.b/contest.scl"},
        {"contest", "contest.scl"},
        {"/home/a/", "/home/a/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultExtension(c.path, "scl"), c.expected) << c.path;
    FileChooserRequest request;
    request.filters = {{"Scoralis", "*.scl"}, {"All", "*.*"}};
    EXPECT_EQ(nameFiltersOf(request), QStringList({"Scoralis (*.scl)", "All (*.*)"}));
}

TEST(ShellResources, EveryPictureLoads) {
    initShellResources();
    for (const char* name : {":/scoralis/icon-large.png", ":/scoralis/icon-small.png",
                             ":/scoralis/about.png", ":/scoralis/startup.png"})
        EXPECT_FALSE(QPixmap(name).isNull()) << name;
    EXPECT_EQ(QPixmap(":/scoralis/icon-small.png").width(), 16);
}

}  // namespace
}  // namespace scoralis
