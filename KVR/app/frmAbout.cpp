/*
 * Builds the whole dialog in its constructor: the icon and three texts in a grid, a line, then the
 * legal notice beside the button. The texts are read back from the labels, so callers get exactly
 * what is shown.
 */
#include "KVR/app/frmAbout.h"

#include "KVR/helpers/AppVersion.h"
#include "KVR/helpers/modResourceUtil.h"
#include "KVR/windowparts/HouseIcon.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("O aplikaci ") + AppVersion::Title());
    setWindowIcon(HouseIcon::Icon());
    auto* picIcon = new QLabel(this);
    picIcon->setPixmap(HouseIcon::Pixmap(48));
    lblTitle = new QLabel(AppVersion::Title(), this);
    QFont font = lblTitle->font();
    // The title grows with the desktop's font: 10 points become 16.
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    lblTitle->setFont(font);
    lblVersion = new QLabel(AppVersion::FullVersionText(), this);
    lblDescription = new QLabel(modResourceUtil::LoadResString(101), this);
    lblDescription->setWordWrap(true);
    auto* line0 = new QFrame(this);
    line0->setFrameShape(QFrame::HLine);
    line0->setFrameShadow(QFrame::Sunken);
    auto* legal = new QLabel(QStringLiteral("Upozornění: tento program je chráněn autorským právem. Jeho šíření "
                                            "bez souhlasu autora je zakázáno."), this);
    legal->setWordWrap(true);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    // Enter closes the dialog through this button.
    cmdOK->setDefault(true);
    // No System Information program on this platform: the button stays hidden.
    m_SystemInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    m_SystemInfo->setVisible(false);

    auto* grid = new QGridLayout;
    // The text column takes all extra width, so the icon stays at its own size.
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(16);
    // The icon spans the three text rows and stays at the top when the description wraps.
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(legal, 1);
    buttons->addWidget(cmdOK, 0, Qt::AlignTop);
    // Made with the dialog as parent, it becomes the dialog's layout; the grid and the button row
    // are nested in it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(line0);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Only the size at opening: the clerk can still resize the dialog.
    resize(500, 260);
}

QString frmAbout::VersionText() const
{
    return lblVersion->text();
}

QString frmAbout::Description() const
{
    return lblDescription->text();
}
