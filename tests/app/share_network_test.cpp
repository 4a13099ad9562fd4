// File > Share on the Network... in the desktop program: the dialog driven from a timer, and real
// stations keying over HTTP into the window's own server while the window runs its event loop.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#define ZX_USE_UTF8 1  // the read text as UTF-8
#include <ZXing/ReadBarcode.h>
#include <atomic>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/contest_sharing.h"
#include "app/main_window.h"
#include "app/qr_code.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "app/share_network_dialog.h"
#include "file/contest_reader.h"
#include "platform/menu_commands.h"
#include "reports/report_catalog.h"
#include "platform/session_file.h"
#include "server/change_journal.h"
#include "support/fake_services.h"
#include "file/companion_path.h"

namespace scoralis {
namespace {

using nlohmann::json;
using testing::readFileBytes;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
constexpr int32_t kNumber = 101;

// What the dialog showed when the timer found it.
struct Seen {
    bool found = false;
    QString status, results, stations, pin, startText;
    std::string code;
    bool publish = false;
};

// Opens the dialog from the menu; `act` works it and the dialog is then closed. A dialog that
// never opens, or stays open, fails after a few seconds instead of hanging.
Seen runShareDialog(MainWindow& window, const std::function<void(QDialog&)>& act) {
    Seen seen;
    QTimer watcher;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (clock.elapsed() > 5000) {
            watcher.stop();
            if (dialog)
                dialog->reject();
            ADD_FAILURE() << "the share dialog did not close in time";
            return;
        }
        if (!dialog || seen.found)
            return;
        seen.found = true;
        watcher.stop();
        act(*dialog);
        seen.status = dialog->findChild<QLabel*>("status")->text();
        seen.results = dialog->findChild<QLabel*>("resultsAddress")->text();
        seen.stations = dialog->findChild<QLabel*>("stationAddress")->text();
        seen.pin = dialog->findChild<QLabel*>("pin")->text();
        seen.startText = dialog->findChild<QPushButton*>("start")->text();
        seen.code = dialog->findChild<QrCodeWidget*>("qr")->text();
        seen.publish = dialog->findChild<QCheckBox*>("publish")->isChecked();
        QTest::mouseClick(dialog->findChild<QPushButton*>("close"), Qt::LeftButton);
    });
    watcher.start(10);
    window.action(command::kShareNetwork)->trigger();
    watcher.stop();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return seen;
}

void startFromDialog(QDialog& dialog) {
    dialog.findChild<QSpinBox*>("port")->setValue(0);  // any free port
    QTest::mouseClick(dialog.findChild<QPushButton*>("start"), Qt::LeftButton);
}

// Runs the event loop until `ready` or a few seconds have passed.
bool waitUntil(const std::function<bool()>& ready) {
    QElapsedTimer clock;
    clock.start();
    while (!ready() && clock.elapsed() < 5000)
        QTest::qWait(5);
    return ready();
}

// A station keying one placing over HTTP from its own thread, as a laptop at a table would.
struct Station {
    Station(int port, std::string pin) : port(port), pin(std::move(pin)) {}
    int port;
    std::string pin;
    std::atomic<bool> done{false};
    int status = 0;
    std::thread thread;

    void key(int32_t number, const std::string& value) {
        thread = std::thread([this, number, value] {
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(10);
            const auto session = c.Post("/api/session", json{{"pin", pin}, {"station", "T"}}.dump(),
                                        "application/json");
            if (session && session->status == 200) {
                const std::string token = json::parse(session->body)["token"];
                const auto keyed = c.Post("/api/scores", {{"Authorization", "Bearer " + token}},
                                          json{{"kind", "placing"},
                                               {"class", 1},
                                               {"number", number},
                                               {"value", value},
                                               {"replace", true}}
                                              .dump(),
                                          "application/json");
                status = keyed ? keyed->status : -1;
            }
            done = true;
        });
    }
    // The window's event loop runs meanwhile: it is the server's owner.
    void wait() {
        EXPECT_TRUE(waitUntil([this] { return done.load(); }));
        thread.join();
    }
};

class ShareNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shareBindAddress() = "127.0.0.1";
        messageBoxHook().arm();
        fileChooserHook().arm();
        writeFileBytes(contest, readFileBytes(kSample));
        window.openAtStart(contest);
        ASSERT_EQ(window.session().currentPath, contest);
        window.show();
    }
    void TearDown() override {
        window.sharing().stop();
        messageBoxHook() = {};
        fileChooserHook() = {};
        shareBindAddress() = "0.0.0.0";
    }
    ContestServer& server() { return *window.sharing().server(); }
    std::string report(const char* name) {
        ReportText text;
        reportCatalog().find(name)->run(window.session().document, ReportArgs{}, text);
        return text.text();
    }
    ContestDocument savedContest() {
        ContestDocument saved;
        EXPECT_FALSE(parseContest(readFileBytes(contest), saved, kAnyResetDate));
        return saved;
    }

    testing::TempDir dir;
    std::string contest = dir.file("contest.scl");
    MainWindow window;
};

TEST_F(ShareNetworkTest, TheDialogStartsSharingAndShowsTheAddressesTheCodeAndTheHiddenPin) {
    const Seen before = runShareDialog(window, [](QDialog&) {});
    ASSERT_TRUE(before.found);
    EXPECT_EQ(before.status, "The contest is not shared.");
    EXPECT_EQ(before.startText, "&Start sharing");
    EXPECT_TRUE(before.code.empty());

    const Seen seen = runShareDialog(window, startFromDialog);
    ASSERT_TRUE(window.sharing().running());
    const std::string address = "http://127.0.0.1:" + std::to_string(server().port()) + "/";
    EXPECT_EQ(seen.status.toStdString(), "Shared on the network: " + contest);
    EXPECT_EQ(seen.results.toStdString(), address);
    EXPECT_EQ(seen.stations.toStdString(), address + "station/");
    EXPECT_EQ(seen.startText, "S&top sharing");
    EXPECT_EQ(seen.pin, "******");
    EXPECT_EQ(server().pin().size(), 6u);
    EXPECT_EQ(seen.code, address);
    EXPECT_FALSE(seen.publish);
    EXPECT_FALSE(server().published());

    // Shown on asking; publishing takes effect at once and follows a station's change.
    const Seen shown = runShareDialog(window, [](QDialog& d) {
        d.findChild<QCheckBox*>("showPin")->setChecked(true);
        d.findChild<QCheckBox*>("publish")->setChecked(true);
    });
    EXPECT_EQ(shown.pin.toStdString(), server().pin());
    EXPECT_TRUE(server().published());
    server().setPublished(false);
    EXPECT_FALSE(runShareDialog(window, [](QDialog&) { QTest::qWait(700); }).publish);

    // Stopping from the dialog saves and leaves nothing beside the contest.
    const Seen stopped = runShareDialog(window, [](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("start"), Qt::LeftButton);
    });
    EXPECT_EQ(stopped.status, "The contest is not shared.");
    EXPECT_FALSE(window.sharing().running());
    EXPECT_FALSE(std::filesystem::exists(journalFileOf(contest)));
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

// The drawn code reads back, with a real reader, as the results address and nothing else.
TEST_F(ShareNetworkTest, TheDrawnCodeReadsAsTheResultsAddressWithoutThePin) {
    ASSERT_FALSE(window.sharing().start(contest, 0, false));
    QrCodeWidget widget;
    widget.resize(300, 300);
    widget.setText(server().address());
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(image.bytesPerLine()));
    const ZXing::Result read = ZXing::ReadBarcode(view, ZXing::DecodeHints().setTryHarder(true));
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.format(), ZXing::BarcodeFormat::QRCode);
    EXPECT_EQ(read.text(), server().address());
    EXPECT_EQ(read.text().find(server().pin()), std::string::npos);
    EXPECT_TRUE(qrModules("").empty());
}

TEST_F(ShareNetworkTest, AStationsScoreRefreshesTheShownReportAndClosingSavesIt) {
    runShareDialog(window, startFromDialog);
    ASSERT_TRUE(window.sharing().running());
    window.action(command::kTotalSummaryReport)->trigger();  // where 101 is the first line
    const std::string before = window.session().report.text();
    ASSERT_EQ(before, report("total-summary"));
    const int linesBefore = window.view().metrics().lineCount();

    Station station(server().port(), server().pin());
    station.key(kNumber, "X");
    station.wait();
    EXPECT_EQ(station.status, 200);
    EXPECT_EQ(scoreOf(window.session().document, kNumber, 0).placingLetter, 'X');
    // The view follows within a moment, from the window's own event loop.
    EXPECT_TRUE(waitUntil([&] { return window.session().report.text() != before; }));
    EXPECT_EQ(window.session().report.text(), report("total-summary"));
    EXPECT_EQ(window.view().metrics().lineCount(), linesBefore);

    window.close();
    EXPECT_FALSE(window.sharing().running());
    EXPECT_EQ(scoreOf(savedContest(), kNumber, 0).placingLetter, 'X');
    EXPECT_FALSE(std::filesystem::exists(journalFileOf(contest)));
}

// The share dialog may stay open at the officials' table: the report behind it follows the
// stations all the same. Another dialog puts up its own text, which the stations' changes leave
// alone, and the stations are answered while it is open.
TEST_F(ShareNetworkTest, TheReportFollowsBehindTheShareDialogAndAfterAnotherDialog) {
    ASSERT_FALSE(window.sharing().start(contest, 0, false));
    window.action(command::kTotalSummaryReport)->trigger();
    const std::string before = window.session().report.text();
    bool followed = false;
    runShareDialog(window, [&](QDialog&) {
        Station station(server().port(), server().pin());
        station.key(kNumber, "X");
        station.wait();
        EXPECT_EQ(station.status, 200);
        followed = waitUntil([&] { return window.session().report.text() != before; });
    });
    EXPECT_TRUE(followed);
    EXPECT_EQ(window.session().report.text(), report("total-summary"));

    bool answered = false, heldBack = false;
    QTimer::singleShot(50, [&] {
        auto* lookup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(lookup);
        Station station(server().port(), server().pin());
        station.key(kNumber, "W");
        station.wait();
        answered = station.status == 200;
        QTest::qWait(400);
        heldBack = window.session().report.isWelcome();
        lookup->reject();
    });
    window.action(command::kLookupScores)->trigger();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(heldBack);
    EXPECT_EQ(scoreOf(window.session().document, kNumber, 0).placingLetter, 'W');
    QTest::qWait(400);
    EXPECT_TRUE(window.session().report.isWelcome());
}

// The window's save holds what the stations keyed: the journal is emptied, so a later recovery
// never puts a station's older value over the window's.
TEST_F(ShareNetworkTest, TheWindowsSaveEmptiesTheJournalAndSaveAsElsewhereStopsSharing) {
    ASSERT_FALSE(window.sharing().start(contest, 0, false));
    Station station(server().port(), server().pin());
    station.key(kNumber, "X");
    station.wait();
    ASSERT_EQ(station.status, 200);
    {
        ChangeJournal journal;
        ASSERT_FALSE(journal.open(journalFileOf(contest)));
        EXPECT_EQ(journal.changes().size(), 1u);
    }
    window.action(command::kSaveContest)->trigger();
    EXPECT_FALSE(server().unsaved());
    {
        ChangeJournal journal;
        ASSERT_FALSE(journal.open(journalFileOf(contest)));
        EXPECT_TRUE(journal.changes().empty());
    }
    EXPECT_EQ(scoreOf(savedContest(), kNumber, 0).placingLetter, 'X');
    EXPECT_TRUE(messageBoxHook().shown.empty());

    const std::string other = dir.file("other.scl");
    fileChooserHook().answers = {other};
    window.action(command::kSaveContestAs)->trigger();
    EXPECT_FALSE(window.sharing().running());
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "Sharing on the network stopped: the contest was saved to another file.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Share on the Network");
}

// A program that ignores the lock writes the file while the window shares it: the server's
// saves never go over it. The window says so once, without a modal question, the journal keeps
// the stations' scores, and Reload brings the file in with those scores kept.
TEST_F(ShareNetworkTest, AFileChangedBehindTheSharingWindowIsNeverSavedOverAndReloadKeepsTheScores) {
    ASSERT_FALSE(window.sharing().start(contest, 0, false));
    Station station(server().port(), server().pin());
    station.key(kNumber, "X");
    station.wait();
    ASSERT_EQ(station.status, 200);
    {
        testing::FakeSession other;  // no guard: ignores the lock
        ASSERT_TRUE(readContest(other.session, contest));
        other.document.settings.contestName = "Changed elsewhere";
        ASSERT_TRUE(saveContest(other.session, false));
    }
    const std::string theirs = readFileBytes(contest);

    // The timed save comes a few seconds after the station's score, and is refused.
    ASSERT_TRUE(waitUntil([] { return !messageBoxHook().shown.empty(); }));
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "The contest file was changed by another program since it was opened, so the "
              "stations' scores are not saved over it; the journal beside it keeps them. Choose "
              "File > Save Contest to reload the file (the stations' scores are kept) or to save "
              "the contest under another name.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Share on the Network");
    EXPECT_EQ(messageBoxHook().shown[0].buttons, MessageButtons::Ok);
    QTest::qWait(1200);  // the saves tried meanwhile say nothing more
    EXPECT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(readFileBytes(contest), theirs);
    EXPECT_TRUE(server().unsaved());
    {
        ChangeJournal journal;
        ASSERT_FALSE(journal.open(journalFileOf(contest)));
        EXPECT_EQ(journal.changes().size(), 1u);
    }

    // Save Contest asks Reload, Save As or Cancel; reloaded, the station's score goes back in
    // and is saved with the other program's change.
    messageBoxHook().shown.clear();
    messageBoxHook().answers = {MessageAnswer::Reload};
    window.action(command::kSaveContest)->trigger();
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].buttons, MessageButtons::ReloadSaveAsCancel);
    EXPECT_EQ(window.session().document.settings.contestName, "Changed elsewhere");
    EXPECT_EQ(scoreOf(window.session().document, kNumber, 0).placingLetter, 'X');
    EXPECT_TRUE(window.sharing().stop());
    EXPECT_EQ(savedContest().settings.contestName, "Changed elsewhere");
    EXPECT_EQ(scoreOf(savedContest(), kNumber, 0).placingLetter, 'X');
    EXPECT_FALSE(std::filesystem::exists(journalFileOf(contest)));
    EXPECT_EQ(messageBoxHook().shown.size(), 1u);
}

TEST_F(ShareNetworkTest, OpeningAnotherContestOrANewOneStopsSharingAndSaves) {
    const std::string second = dir.file("second.scl");
    writeFileBytes(second, readFileBytes(kSample));
    for (const int id : {command::kOpenContest, command::kNewContest}) {
        window.openAtStart(contest);
        ASSERT_FALSE(window.sharing().start(contest, 0, false)) << id;
        Station station(server().port(), server().pin());
        station.key(kNumber, id == command::kOpenContest ? "X" : "W");
        station.wait();
        ASSERT_EQ(station.status, 200);
        fileChooserHook().answers = {second};
        window.action(id)->trigger();
        EXPECT_FALSE(window.sharing().running()) << id;
        EXPECT_EQ(scoreOf(savedContest(), kNumber, 0).placingLetter,
                  id == command::kOpenContest ? 'X' : 'W');
        EXPECT_EQ(window.session().currentPath, id == command::kOpenContest ? second : "");
    }
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

// A server killed before its save leaves the journal; the desktop opening the file applies it.
TEST_F(ShareNetworkTest, OpeningAContestWithAJournalAppliesItSavesAndSaysSo) {
    {
        ChangeJournal journal;
        ASSERT_FALSE(journal.open(journalFileOf(contest)));
        ASSERT_TRUE(journal.append({{ScoreValue::Placing, 0, kNumber, 'X', "Table 2"}}));
    }
    // The fixture's window lets go of the contest, as a laptop that died has.
    window.action(command::kNewContest)->trigger();
    messageBoxHook().shown.clear();
    MainWindow reopened;
    reopened.openAtStart(contest);
    EXPECT_EQ(scoreOf(reopened.session().document, kNumber, 0).placingLetter, 'X');
    EXPECT_EQ(scoreOf(savedContest(), kNumber, 0).placingLetter, 'X');
    EXPECT_FALSE(std::filesystem::exists(journalFileOf(contest)));
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              contest + ": 1 change from the journal applied and saved");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Information");
}

}  // namespace
}  // namespace scoralis
