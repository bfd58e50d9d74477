/*
 * Builds a frameless window of labels with the program's name, version and build, plus a message
 * line that stays empty until setMessage fills it. The caller drives it through Show, setMessage
 * and Unload while start-up work blocks the event loop, so Show and setMessage each force their
 * own painting through repaintNow. A key or mouse press closes it the same way as Unload.
 */
#include "KVR/app/frmSplash.h"

#include "KVR/helpers/AppVersion.h"
#include "KVR/windowparts/HouseIcon.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(AppVersion::Title());
    setCursor(Qt::WaitCursor);
    // Closing must only hide the window: main holds it as a local object, and modStartup::Main may
    // still call setMessage and Unload after a key press has closed it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    outer->addWidget(Frame1);

    imgLogo = new QLabel(Frame1);
    imgLogo->setPixmap(HouseIcon::Pixmap(96));
    lblProductName = new QLabel(AppVersion::Title(), Frame1);
    QFont title = lblProductName->font();
    title.setPointSize(28);
    title.setBold(true);
    lblProductName->setFont(title);
    lblVersion = new QLabel(AppVersion::VersionText(), Frame1);
    lblBuild = new QLabel(AppVersion::BuildText(), Frame1);
    lblCompany = new QLabel(QStringLiteral("Tomvik\r\nPraha"), Frame1);
    lblPlatform = new QLabel(QStringLiteral("Linux"), Frame1);
    lblMessage = new QLabel(Frame1);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    QFont big = lblVersion->font();
    big.setPointSize(big.pointSize() + 2);
    lblVersion->setFont(big);

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(18, 18, 18, 12);
    grid->addWidget(imgLogo, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblProductName, 0, 1, Qt::AlignRight);
    grid->addWidget(lblVersion, 1, 1, Qt::AlignRight);
    grid->addWidget(lblPlatform, 2, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(lblCompany, 3, 0, Qt::AlignBottom);
    grid->addWidget(lblBuild, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(lblMessage, 4, 0, 1, 2);
    grid->setRowStretch(2, 1);
    resize(460, 260);
}

frmSplash::~frmSplash() = default;

QString frmSplash::Message() const
{
    return lblMessage->text();
}

void frmSplash::setMessage(const QString& text)
{
    lblMessage->setText(text);
    repaintNow();
}

void frmSplash::Show()
{
    // Half the window's size is taken from the screen's centre: with 1920 by 1080 available and a
    // 460 by 260 window, (959, 539) - (229, 129) puts the corner at (730, 410).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaintNow();
}

void frmSplash::Unload()
{
    unsetCursor();
    close();
}

QString frmSplash::VersionLabel() const
{
    return lblVersion->text();
}

QString frmSplash::BuildLabel() const
{
    return lblBuild->text();
}

void frmSplash::repaintNow()
{
    repaint();
    // User input stays queued here, so keyPressEvent and mousePressEvent cannot run in the middle
    // of the caller's work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSplash::keyPressEvent(QKeyEvent*)
{
    Unload();
}

void frmSplash::mousePressEvent(QMouseEvent*)
{
    Unload();
}
