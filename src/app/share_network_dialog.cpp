/*
 * Starts and stops the sharing of the open contest and shows the addresses, the code and the PIN
 * that belong to it. The server lives in the ContestSharing object passed in, so the dialog holds
 * no running state of its own: startOrStop changes the sharing and showState then redraws the
 * widgets from it. The publish box works both ways, with a click going to the server and a timer
 * bringing back changes made elsewhere.
 */
#include "app/share_network_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/qr_code.h"
#include "app/qt_text.h"
#include "file/contest_writer.h"

namespace scoralis {

namespace {

constexpr int kDefaultPort = 8080;

// A label whose text can be copied with the mouse. Plain text is set because paths and messages
// are shown in such labels, and Qt could otherwise take a "<" in them for markup.
QLabel* selectableLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

ShareNetworkDialog::ShareNetworkDialog(QWidget* parent, Session& session, ContestSharing& sharing)
    : QDialog(parent), session_(session), sharing_(sharing) {
    setWindowTitle(QStringLiteral("Share on the Network"));

    port_ = new QSpinBox;
    port_->setObjectName("port");
    port_->setRange(0, 65535);
    // The special text replaces the lowest value of the range, so it appears for 0, and 0 is what
    // start then receives as the port.
    port_->setSpecialValueText(QStringLiteral("any free port"));
    port_->setValue(kDefaultPort);
    start_ = new QPushButton;
    start_->setObjectName("start");
    status_ = selectableLabel("status");
    auto* portLabel = new QLabel(QStringLiteral("&Port:"));
    portLabel->setBuddy(port_);
    auto* top = new QHBoxLayout;
    top->addWidget(portLabel);
    top->addWidget(port_);
    top->addWidget(start_);
    top->addStretch();

    code_ = new QrCodeWidget;
    code_->setObjectName("qr");
    resultsAddress_ = selectableLabel("resultsAddress");
    auto* phones = new QGroupBox(QStringLiteral("Results for phones (no PIN)"));
    auto* phonesLayout = new QVBoxLayout(phones);
    phonesLayout->addWidget(code_, 1);
    phonesLayout->addWidget(resultsAddress_, 0, Qt::AlignHCenter);
    publish_ = new QCheckBox(QStringLiteral("Publish results"));
    publish_->setObjectName("publish");
    phonesLayout->addWidget(publish_);

    stationAddress_ = selectableLabel("stationAddress");
    pin_ = selectableLabel("pin");
    QFont big = pin_->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    pin_->setFont(big);
    auto* stations = new QGroupBox(QStringLiteral("Data-entry stations"));
    auto* stationsLayout = new QFormLayout(stations);
    stationsLayout->addRow(QStringLiteral("Address:"), stationAddress_);
    // Hidden until asked for: the dialog may be on a screen the room can see, for the code.
    showPin_ = new QCheckBox(QStringLiteral("Sho&w"));
    showPin_->setObjectName("showPin");
    // Showing or hiding the PIN needs no code of its own: showState reads the box and writes the
    // label again.
    connect(showPin_, &QCheckBox::toggled, this, &ShareNetworkDialog::showState);
    auto* pinRow = new QHBoxLayout;
    pinRow->addWidget(pin_);
    pinRow->addWidget(showPin_);
    pinRow->addStretch();
    stationsLayout->addRow(QStringLiteral("Station PIN:"), pinRow);

    note_ = selectableLabel("note");
    note_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName("close");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(status_);
    layout->addWidget(phones, 1);
    layout->addWidget(stations);
    layout->addWidget(note_);
    layout->addWidget(buttons);

    connect(start_, &QPushButton::clicked, this, &ShareNetworkDialog::startOrStop);
    // While nothing is shared the box only holds the wish, which startOrStop passes to start.
    connect(publish_, &QCheckBox::toggled, this, [this](bool on) {
        if (sharing_.running())
            sharing_.server()->setPublished(on);
    });
    // A station may publish or withdraw the results while the dialog is open.
    auto* follow = new QTimer(this);
    connect(follow, &QTimer::timeout, this, [this] {
        if (sharing_.running() && publish_->isChecked() != sharing_.server()->published()) {
            // Without the blocker, setChecked would fire toggled and send the value just read from
            // the server back to it.
            const QSignalBlocker quiet(publish_);
            publish_->setChecked(sharing_.server()->published());
        }
    });
    follow->start(500);
    // Sharing may still be running from an earlier opening of the dialog, so the box starts from
    // the server's state.
    if (sharing_.running())
        publish_->setChecked(sharing_.server()->published());
    showState();
    resize(460, 620);
}

// One button does both, and sharing_.running() decides which. Each way out ends in showState, so
// the widgets also match the sharing after a failed stop or a refused start.
void ShareNetworkDialog::startOrStop() {
    if (sharing_.running()) {
        if (!sharing_.stop())
            session_.messages.show(kFileSaveErrorText, kFileSaveErrorCaption);
        showState();
        return;
    }
    // The stations key into the contest file: a new contest is saved first.
    if (session_.currentPath.empty() && !saveContest(session_, true)) {
        showState();
        return;
    }
    // start gives back a text only when it refuses; no value means the contest is now shared.
    if (const auto refused =
            sharing_.start(session_.currentPath, port_->value(), publish_->isChecked())) {
        session_.messages.show("The contest cannot be shared: " + toCodePage(fromPath(*refused)),
                               "Share on the Network");
        showState();
        return;
    }
    showState();
}

// Brings the widgets in line with the sharing and can be called at any time. The stopped case
// returns early, because sharing_.server() is used only while sharing runs; it also clears the
// addresses, the PIN and the code, so nothing of an ended sharing stays on the screen.
void ShareNetworkDialog::showState() {
    const bool on = sharing_.running();
    start_->setText(on ? QStringLiteral("S&top sharing") : QStringLiteral("&Start sharing"));
    port_->setEnabled(!on);
    if (!on) {
        status_->setText(QStringLiteral("The contest is not shared."));
        resultsAddress_->clear();
        stationAddress_->clear();
        pin_->clear();
        code_->setText(std::string());
        note_->setText(QStringLiteral(
            "Start sharing to let phones read the results and stations key scores on the "
            "venue's network."));
        start_->setDefault(true);
        return;
    }
    ContestServer& server = *sharing_.server();
    // The port really in use replaces the one asked for, which matters after "any free port". The
    // box keeps it once sharing stops, so the next start asks for the same port again.
    port_->setValue(server.port());
    const std::string address = server.address();
    status_->setText(QStringLiteral("Shared on the network: ") + fromPath(sharing_.servedPath()));
    resultsAddress_->setText(QString::fromStdString(address));
    // The address is joined to "station/" as it is, so it has to end in a slash itself.
    stationAddress_->setText(QString::fromStdString(address + "station/"));
    // The stars are as many as the PIN has characters: a PIN of six shows six.
    pin_->setText(showPin_->isChecked()
                      ? QString::fromStdString(server.pin())
                      : QString(static_cast<int>(server.pin().size()), QLatin1Char('*')));
    // The phones' address only: the PIN stays with the officials.
    code_->setText(address);
    QString note = QStringLiteral(
        "The network is plain HTTP: tell the PIN only to the officials at the data-entry "
        "tables, and do not show it on a screen the room can see.");
    // A recovery message goes on a line above the standing advice, so it is read first.
    if (!server.recoveryMessage().empty())
        note = fromPath(server.recoveryMessage()) + QLatin1Char('\n') + note;
    note_->setText(note);
    start_->setDefault(false);
}

void runShareNetwork(QWidget* owner, Session& session, ContestSharing& sharing) {
    ShareNetworkDialog dialog(owner, session, sharing);
    dialog.exec();
}

}  // namespace scoralis
