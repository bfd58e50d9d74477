/*
 * Asks at the first start whether the computer works alone or in a network. LocateSystemDB runs it
 * modally, then reads CloseStyle and, after 1, LokalniStanice. Only cmdNext_Click sets the close
 * style to 1; the other ways out set 2, which the caller takes as a cancelled start. The side
 * banner is a label that m_Logo paints and that eventFilter has redrawn when its size changes.
 */
#include "KVR/app/frmWelcomeWiz.h"
#include "KVR/helpers/CenteredPlacement.h"
#include "KVR/shell/frmNapoveda.h"

#include "KVR/windowparts/cSideLogo.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Red 192, green 0, blue 192 as an OLE colour (0x00BBGGRR).
constexpr quint32 kBannerPurple = 0x00C000C0;

// The left margin of 22 indents the text below its radio button, and word wrap lets the long
// sentences follow the window's width.
QLabel* explanation(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setContentsMargins(22, 0, 0, 8);
    return label;
}

} // namespace

frmWelcomeWiz::frmWelcomeWiz(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWelcomeWiz"));
    setWindowTitle(QStringLiteral("První nastavení programu Kaveron"));
    picLogo = cSideLogo::Banner(this, 64, 20, true);
    // m_Logo draws on picLogo but does not own it. As a member it is destroyed before the base
    // class deletes the child widgets, so the label outlives its painter.
    m_Logo = std::make_unique<cSideLogo>();
    m_Logo->setDrawingObject(picLogo);
    m_Logo->setCaption(QStringLiteral("Kaveron"));
    m_Logo->setStartColor(kBannerPurple);

    auto* frame = new QGroupBox(this);
    auto* heading = new QLabel(QStringLiteral("Počáteční nastavení"), frame);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    m_optStanice[0] = new QRadioButton(QStringLiteral("Samostatný počítač"), frame);
    m_optStanice[1] = new QRadioButton(QStringLiteral("Síťová pracovní stanice"), frame);
    m_optStanice[0]->setObjectName(QStringLiteral("optStanice0"));
    m_optStanice[1]->setObjectName(QStringLiteral("optStanice1"));
    // Buttons of one parent exclude each other, so from here on exactly one is checked and
    // LokalniStanice has a definite answer.
    m_optStanice[0]->setChecked(true);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(heading);
    frameLayout->addSpacing(8);
    frameLayout->addWidget(m_optStanice[0]);
    frameLayout->addWidget(explanation(
        QStringLiteral("Tento program nebo počítač bude používán samostatně bez sdílení databáze správy."), frame));
    frameLayout->addWidget(m_optStanice[1]);
    frameLayout->addWidget(explanation(QStringLiteral("Tento program (počítač) je součástí sítě a data jsou umístěna "
                                                      "jinde, než na tomto počítači."),
                                       frame));
    frameLayout->addStretch();

    cmdNext = new QPushButton(QStringLiteral("Pokračovat"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    cmdNext->setAutoDefault(true);
    cmdHelp = new QPushButton(QStringLiteral("Nápo&věda"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // Without auto-default the help button does not take over Enter when it has the focus; Enter
    // still means cmdNext.
    cmdHelp->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdNext);

    auto* right = new QVBoxLayout;
    right->addWidget(frame);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picLogo);
    right->setContentsMargins(0, 11, 11, 11);
    layout->addLayout(right);
    resize(480, 300);
    connect(cmdNext, &QPushButton::clicked, this, &frmWelcomeWiz::cmdNext_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { frmNapoveda::ZobrazTema(HelpContextID); });
    cmdNext->setFocus();
}

// Defined here because the header only declares cSideLogo, and unique_ptr needs the complete type
// to delete it.
frmWelcomeWiz::~frmWelcomeWiz() = default;

// Spontaneous show events come from the window system, for instance when a minimized window is
// restored; skipping them keeps the window where the user moved it.
void frmWelcomeWiz::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // It comes before any other window: the middle of the screen is where it opens.
    if (!event->spontaneous())
        PlaceCentred(*this);
}

// The banner takes the window's full height and is drawn again at every new size.
bool frmWelcomeWiz::eventFilter(QObject* watched, QEvent* event)
{
    // The label already has its new size when the filter sees the event. The event is only
    // observed and goes on to the base class, so the label still handles it.
    if (watched == picLogo && event->type() == QEvent::Resize && !isMinimized())
        m_Logo->Draw();
    return QDialog::eventFilter(watched, event);
}

bool frmWelcomeWiz::LokalniStanice() const
{
    return m_optStanice[0]->isChecked();
}

void frmWelcomeWiz::cmdNext_Click()
{
    m_CloseStyle = 1;
    accept();
}

void frmWelcomeWiz::reject()
{
    m_CloseStyle = 2;
    QDialog::reject();
}

// Closing by the window frame comes here first; the base class then calls reject for a visible
// dialog, which sets the same value again.
void frmWelcomeWiz::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}
