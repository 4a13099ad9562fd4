// How the dialogs look when they open, with real widgets: a label keeps its distance from the box
// it names, parallel lists show one font, no dialog opens wider than its controls need, and a
// list that takes the focus by Tab shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <set>

#include "app/dialog_forms.h"
#include "app/list_box_widget.h"
#include "app/qt_dialog_host.h"
#include "dialogs/setup_classes_dialog.h"
#include "file/contest_reader.h"
#include "platform/session_file.h"
#include "support/fake_services.h"

namespace scoralis {

void PrintTo(const DialogForm& form, std::ostream* os);

namespace {

QString withoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

QRect rectIn(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

class DialogLooksTest : public ::testing::TestWithParam<DialogForm> {
  protected:
    void SetUp() override {
        host = std::make_unique<QtDialogHost>(GetParam().makeTemplate(), nullptr);
        host->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->window()));
    }
    std::unique_ptr<QtDialogHost> host;
};

// "Team Name" touching its box reads as one word with it.
TEST_P(DialogLooksTest, EveryLabelBesideItsBoxKeepsItsDistance) {
    QWidget* window = host->window();
    for (auto* label : window->findChildren<QLabel*>()) {
        QWidget* box = label->buddy();
        if (!box || !label->isVisible())
            continue;
        const QRect l = rectIn(label, window);
        const QRect b = rectIn(box, window);
        const bool beside = l.top() < b.bottom() && b.top() < l.bottom() && b.left() > l.left();
        if (!beside)
            continue;
        const int textRight =
            l.left() + label->contentsRect().left() + label->margin() +
            label->fontMetrics().horizontalAdvance(withoutMnemonic(label->text()));
        EXPECT_GE(b.left() - textRight, 10) << label->text().toStdString() << " ends at "
                                            << textRight << ", its box starts at " << b.left();
        // Room for the last letter, which some screens draw wider than the font measures it.
        EXPECT_GE(
            l.width() - label->fontMetrics().boundingRect(withoutMnemonic(label->text())).width(),
            3)
            << label->text().toStdString() << " has no room for its last letter";
    }
}

// Lists that stand side by side as the columns of one table show one font.
TEST_P(DialogLooksTest, ListsSideBySideShowOneFont) {
    QWidget* window = host->window();
    const auto lists = window->findChildren<QListWidget*>();
    for (auto* a : lists)
        for (auto* b : lists) {
            if (a == b || rectIn(a, window).top() != rectIn(b, window).top())
                continue;
            const QFontInfo fa(a->font()), fb(b->font());
            EXPECT_EQ(fa.family().toStdString(), fb.family().toStdString())
                << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            EXPECT_EQ(fa.pixelSize(), fb.pixelSize());
            EXPECT_EQ(fa.fixedPitch(), fb.fixedPitch());
        }
}

// Pixels of the list's frame, where the focus mark goes, that differ between the two pictures.
int frameDifference(const QImage& a, const QImage& b, int ring) {
    int differ = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const bool onFrame =
                x < ring || y < ring || x >= a.width() - ring || y >= a.height() - ring;
            if (onFrame && a.pixel(x, y) != b.pixel(x, y))
                ++differ;
        }
    return differ;
}

// A list reached by Tab, with no line current, showed nothing to tell the official where the
// keys now go.
TEST_P(DialogLooksTest, AListTakingTheFocusByTabShowsIt) {
    QWidget* window = host->window();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    if (window->findChildren<ListBoxWidget*>().empty())
        GTEST_SKIP() << "no list";
    std::set<QWidget*> seen;
    for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
        QWidget* now = QApplication::focusWidget();
        auto* list = dynamic_cast<ListBoxWidget*>(now);
        if (list && !seen.insert(list).second)
            break;
        if (!list) {
            QTest::keyClick(now, Qt::Key_Tab);
            continue;
        }
        QApplication::processEvents();
        const QImage focused = list->grab().toImage();
        QTest::keyClick(list, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), list);
        QApplication::processEvents();
        const QImage left = list->grab().toImage();
        EXPECT_GT(frameDifference(focused, left, list->frameWidth() + 1), 0)
            << list->objectName().toStdString() << " looks the same with the focus and without";
    }
    EXPECT_FALSE(seen.empty()) << "Tab reached no list";
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLooksTest, ::testing::ValuesIn(dialogForms()),
                         [](const ::testing::TestParamInfo<DialogForm>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace scoralis

namespace scoralis {
namespace {

// Lookup opened at 850 pixels with the right half of its upper part empty: the row of boxes of
// the last score stays no wider than the rest needs.
TEST(DialogLooks, LookupOpensNoWiderThanItsUpperPart) {
    const DialogForm* form = findDialogForm("lookup-scores");
    ASSERT_NE(form, nullptr);
    QtDialogHost host(form->makeTemplate(), nullptr);
    QWidget* window = host.window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The size it asks for is the size it opens at.
    window->resize(window->sizeHint());
    QApplication::processEvents();
    int upperRight = 0;
    for (const char* name : {"c1026", "c1027", "c1028", "c1056", "c1016", "c1003", "c1004"})
        if (auto* w = window->findChild<QWidget*>(name))
            upperRight = std::max(upperRight, rectIn(w, window).right());
    ASSERT_GT(upperRight, 0);
    EXPECT_LT(window->width() - upperRight, window->width() / 4)
        << "opens " << window->width() << " wide, its upper part ends at " << upperRight;
}

}  // namespace
}  // namespace scoralis

namespace scoralis {
namespace {

// The font a list draws its line in: the line's own, where it has one, else the list's.
QFont drawnFont(const QListWidget* list, int row) {
    const QVariant own = list->item(row)->data(Qt::FontRole);
    return own.isValid() ? own.value<QFont>() : list->font();
}

// Setup Classes on a real contest: the Category column's lines were said to show another font
// than the columns beside them. Each column's lines, as filled by the dialog, are drawn in the
// one fixed-pitch font.
TEST(DialogLooks, SetupClassesColumnsDrawTheirLinesInOneFont) {
    testing::FakeSession fake;
    ASSERT_TRUE(readContest(fake.session,
                            std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl"));
    SetupClassesDialog dialog(fake.session);
    QtDialogHost host(setupClassesTemplate(), nullptr);
    host.open(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    using namespace setup_classes;
    auto* names = qobject_cast<QListWidget*>(host.widget(kNameList));
    ASSERT_NE(names, nullptr);
    ASSERT_GT(names->count(), 0);
    const QFontInfo first(drawnFont(names, 0));
    EXPECT_TRUE(first.fixedPitch());
    for (int id : {kNameList, kFlagsList, kOfficialList, kCutsList, kCategoryList}) {
        auto* list = qobject_cast<QListWidget*>(host.widget(id));
        ASSERT_NE(list, nullptr) << id;
        ASSERT_EQ(list->count(), names->count()) << id;
        for (int row = 0; row < list->count(); ++row) {
            const QFontInfo line(drawnFont(list, row));
            EXPECT_EQ(line.family().toStdString(), first.family().toStdString()) << id << row;
            EXPECT_EQ(line.pixelSize(), first.pixelSize()) << id << row;
            EXPECT_EQ(line.fixedPitch(), first.fixedPitch()) << id << row;
        }
    }
    host.endDialog(kIdCancel);
}

}  // namespace
}  // namespace scoralis
