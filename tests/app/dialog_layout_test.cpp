// `scoralis layout DIALOG`, run as a process on its laptop-sized offscreen screen: where each
// control of each dialog stands when it opens.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <sstream>

#include "app/dialog_forms.h"

namespace scoralis {
namespace {

// One line of the layout command's output: the control's id, its kind as a word and its rectangle.
struct Placed {
    int id = 0;
    std::string kind;
    QRect rect;
};

// Runs the application's layout command for one dialog and reads the rectangles from its standard
// output. A crash sets *code to -1, which no caller accepts.
std::vector<Placed> layoutOf(const std::string& dialog, int* code) {
    QProcess process;
    process.start(SCORALIS_APP, {"layout", QString::fromStdString(dialog)});
    process.waitForFinished(30000);
    *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    std::vector<Placed> placed;
    std::istringstream lines(process.readAllStandardOutput().toStdString());
    Placed p;
    int x = 0, y = 0, w = 0, h = 0;
    // A line such as "1016 listbox 10 20 300 200" fills one entry. Reading stops at the first line
    // that does not have this shape, so damaged output gives a shorter list, which the count check
    // in the test below notices.
    while (lines >> p.id >> p.kind >> x >> y >> w >> h) {
        p.rect = QRect(x, y, w, h);
        placed.push_back(p);
    }
    return placed;
}

class DialogLayoutTest : public ::testing::TestWithParam<DialogForm> {};

// Expects the command to list the controls in template order, which lets the template's entry i be
// compared with the output's entry i.
TEST_P(DialogLayoutTest, EveryControlOnTheScreenAndNoneOverAnother) {
    const DialogForm& form = GetParam();
    const DialogTemplate t = form.makeTemplate();
    int code = 0;
    const std::vector<Placed> placed = layoutOf(form.name, &code);
    ASSERT_EQ(code, 0);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(placed.size(), t.controls.size());
    // The client area, the window frame and title bar left round it.
    const QRect screen(0, 0, 1366 - 16, 768 - 48);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        SCOPED_TRACE(a.id);
        EXPECT_EQ(a.id, t.controls[i].id);
        EXPECT_EQ(a.kind, controlKindName(t.controls[i].kind));
        EXPECT_TRUE(screen.contains(a.rect))
            << a.rect.x() << "," << a.rect.y() << " " << a.rect.width() << "x" << a.rect.height();
        // A label may be small or empty; anything else must be big enough to be seen and used.
        if (t.controls[i].kind != ControlKind::Label) {
            EXPECT_GT(a.rect.width(), 8);
            EXPECT_GT(a.rect.height(), 8);
        }
        // Starting at i + 1 compares each pair once and no control with itself.
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            // A frame holds its controls; it overlaps nothing else.
            if (a.kind == "groupbox" && a.rect.contains(b.rect))
                continue;
            // The same exemption with the roles swapped, since a frame may be listed after the
            // controls it holds. A control that sticks out of its frame is not contained, so it
            // still counts as an overlap.
            if (b.kind == "groupbox" && b.rect.contains(a.rect))
                continue;
            // Rectangles that only touch pass: one at x 0 with width 10 covers 0 to 9, and its
            // neighbour may start at 10.
            EXPECT_FALSE(a.rect.intersects(b.rect)) << a.id << " and " << b.id << " overlap";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLayoutTest, ::testing::ValuesIn(dialogForms()),
                         [](const ::testing::TestParamInfo<DialogForm>& info) {
                             // Hyphens are not allowed in a GoogleTest parameter name, so they are
                             // taken out.
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// Keyed by id for tests that know which controls they compare. A control missing from the output
// makes a later at() throw, which fails the test.
std::map<int, QRect> rectsOf(const std::string& dialog) {
    int code = 0;
    std::map<int, QRect> rects;
    for (const auto& p : layoutOf(dialog, &code))
        rects[p.id] = p.rect;
    EXPECT_EQ(code, 0);
    return rects;
}

// Lists that read as the columns of one table: one top, one height, left to right, touching.
void expectTable(const std::map<int, QRect>& rects, const std::vector<int>& columns, int gap) {
    // Compares neighbours only, which is enough to place the whole row. Written as i + 1 < size so
    // that an empty list does not wrap round below zero.
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
        const QRect a = rects.at(columns[i]);
        const QRect b = rects.at(columns[i + 1]);
        SCOPED_TRACE(columns[i + 1]);
        EXPECT_EQ(b.top(), a.top());
        EXPECT_EQ(b.height(), a.height());
        // left plus width is the first pixel right of column a, one more than QRect::right(). With
        // a at 10 and 100 wide, b must start at 110 exactly when gap is 0, and anywhere from 110
        // to 122 when gap is 12.
        EXPECT_GE(b.left(), a.left() + a.width());
        EXPECT_LE(b.left(), a.left() + a.width() + gap);
    }
}

TEST(DialogLayout, SetupClassesListsStandAsOneTableUnderTheEntryBoxes) {
    const auto rects = rectsOf("setup-classes");
    const std::vector<int> columns = {1016, 1017, 1018, 1019, 1071};
    expectTable(rects, columns, 0);
    // The three cuts boxes on one row, left to right.
    expectTable(rects, {1011, 1012, 1013}, 12);
    // List 1016 can stand for all the columns here, because expectTable has shown that they share
    // one top and one height.
    for (int box : {1008, 1009, 1055, 1010, 1011, 1012, 1013, 1075})
        EXPECT_LE(rects.at(box).bottom(), rects.at(1016).top()) << box;
    for (int button : {1006, 1007, 1005, 1014, 1004, 1003})
        EXPECT_GE(rects.at(button).top(), rects.at(1016).bottom()) << button;
}

TEST(DialogLayout, ListsSideBySide) {
    struct Case {
        const char* dialog;
        std::vector<int> lists;
        int frame;  // the frame holding the last score, or 0
    };
    const Case cases[] = {
        {"setup-teams", {1019, 1060}, 0},        {"input-placings", {1016, 1053}, 1090},
        {"input-questions", {1016, 1053}, 1090}, {"input-reasons", {1016, 1053}, 1090},
        {"round-verification", {1093, 1095}, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.dialog);
        const auto rects = rectsOf(test.dialog);
        // These lists may stand up to 24 pixels apart, unlike the touching columns of Setup
        // Classes.
        expectTable(rects, test.lists, 24);
        if (test.frame != 0) {
            // The last score's boxes stand inside their frame, below the lists.
            for (const auto& [id, rect] : rects) {
                // The map holds only the controls the dialog has, so an id in this range that a
                // dialog lacks is not asked for.
                if (id >= 1030 && id <= 1036) {
                    EXPECT_TRUE(rects.at(test.frame).contains(rect)) << id;
                }
            }
            EXPECT_GT(rects.at(test.frame).top(), rects.at(test.lists.front()).bottom());
        }
    }
}

// Gives the exit code alone, for commands whose output does not matter, and -1 after a crash.
int runDesktop(const QStringList& arguments) {
    QProcess process;
    process.start(SCORALIS_APP, arguments);
    process.waitForFinished(30000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A file that cannot be opened reads as empty, so a contest that vanished differs from its earlier
// bytes.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works on a copy in a temporary folder, and all the dialogs are drawn from that one copy, so a
// command that wrote to it would be caught.
TEST(DialogPictures, ScreenshotDrawsTheDialogAndLeavesTheContestAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString contest = dir.filePath("contest.scl");
    ASSERT_TRUE(QFile::copy(SCORALIS_SOURCE_DIR "/examples/sample-contest.scl", contest));
    const QByteArray before = bytesOf(contest);
    for (const auto& form : dialogForms()) {
        SCOPED_TRACE(form.name);
        const QString picture = dir.filePath(QString(form.name) + ".png");
        ASSERT_EQ(runDesktop({"screenshot", form.name, contest, picture}), 0);
        const QImage image(picture);
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(image.width(), 100);
        EXPECT_GT(image.height(), 80);
        EXPECT_LE(image.width(), 1366 - 16);
        EXPECT_LE(image.height(), 768 - 48);
        // Text, frames and boxes drawn: more than a plain background.
        std::set<QRgb> colours;
        // Looking at every third pixel in both directions reads about a ninth of the picture,
        // enough to tell a drawn dialog from a plain area.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 8u);
        // Compared after each dialog rather than once at the end, so the trace names the one that
        // changed the file.
        EXPECT_EQ(bytesOf(contest), before);
    }
}

TEST(DialogPictures, WrongUsageAndRefusals) {
    QTemporaryDir dir;
    const QString contest = dir.filePath("contest.scl");
    ASSERT_TRUE(QFile::copy(SCORALIS_SOURCE_DIR "/examples/sample-contest.scl", contest));
    struct Case {
        QStringList arguments;
        int code;
    };
    // Wrong usage exits with 2: a missing or surplus argument, or a dialog name that is not known.
    // Correct usage that fails on a file exits with 1, whether the contest is missing or the
    // picture's folder does not exist.
    const Case cases[] = {
        {{"layout"}, 2},
        {{"layout", "no-such-dialog"}, 2},
        {{"layout", "setup-classes", "extra"}, 2},
        {{"screenshot", "setup-classes", contest}, 2},
        {{"screenshot", "no-such-dialog", contest, dir.filePath("a.png")}, 2},
        {{"screenshot", "setup-classes", dir.filePath("missing.scl"), dir.filePath("b.png")}, 1},
        {{"screenshot", "setup-classes", contest, dir.filePath("no/such/folder/c.png")}, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.arguments.join(' ').toStdString());
        EXPECT_EQ(runDesktop(test.arguments), test.code);
    }
}

}  // namespace
}  // namespace scoralis
