#pragma once
// File > Share on the Network...: starts and stops serving the open contest on the venue
// network, and shows what the officials hand out: the results address with its QR code for
// phones, the station address and the station PIN (shown here only, never in the code), and
// whether the results are published.

#include <QDialog>

#include "app/contest_sharing.h"
#include "platform/session.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace scoralis {

class QrCodeWidget;

class ShareNetworkDialog : public QDialog {
    Q_OBJECT

  public:
    ShareNetworkDialog(QWidget* parent, Session& session, ContestSharing& sharing);

  private:
    void startOrStop();
    void showState();

    Session& session_;
    ContestSharing& sharing_;
    QSpinBox* port_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* resultsAddress_ = nullptr;
    QLabel* stationAddress_ = nullptr;
    QLabel* pin_ = nullptr;
    QCheckBox* showPin_ = nullptr;
    QLabel* note_ = nullptr;
    QCheckBox* publish_ = nullptr;
    QrCodeWidget* code_ = nullptr;
};

// Runs the dialog over the window; sharing goes on after it is closed.
void runShareNetwork(QWidget* owner, Session& session, ContestSharing& sharing);

}  // namespace scoralis
