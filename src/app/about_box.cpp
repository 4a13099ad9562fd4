/*
 * Builds a modal dialog with a picture on the left and a column of text and the OK button on the
 * right, and returns when the user closes it.
 */
#include "app/about_box.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell_resources.h"
#include "version.h"

namespace scoralis {

void runAboutBox(QWidget* owner) {
    // Comes before the pixmap below, whose ":/" path is looked up among Qt's compiled-in
    // resources.
    initShellResources();
    // On the stack and parent of the widgets made here, so they are all destroyed on return.
    QDialog box(owner);
    box.setObjectName("AboutBox");
    box.setWindowTitle("About Scoralis");
    auto* layout = new QHBoxLayout(&box);
    auto* picture = new QLabel(&box);
    picture->setPixmap(QPixmap(":/scoralis/about.png"));
    layout->addWidget(picture, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel("Scoralis Initial Version", &box));
    column->addWidget(new QLabel("November 11, 2008", &box));
    // The release, beside the original lines.
    auto* version = new QLabel(QString("Version %1").arg(SCORALIS_VERSION), &box);
    version->setObjectName("version");
    column->addWidget(version);
    column->addStretch();
    auto* ok = new QPushButton("OK", &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(column);
    box.exec();
}

}  // namespace scoralis
