/*
 * Puts one question to the user during the bulk change and returns the choice as a number. The
 * constructor builds the whole window in code, and its answering buttons hand their number to
 * Answer, which stores it in m_ButtonChoice and ends the modal loop. Closing by Esc or by the
 * frame takes the same path with 2, so Ask finds a stored choice however the window was left.
 * Nothing about the rent itself is read or changed here; acting on the number is left to the
 * caller.
 */
#include "KVR/rent/frmZmenyHodnotMsg.h"
#include "KVR/shell/frmNapoveda.h"

#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

frmZmenyHodnotMsg::frmZmenyHodnotMsg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZmenyHodnotMsg"));
    setWindowTitle(QStringLiteral("Změny hodnot"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Positions and sizes are given in twips and turned into pixels one by one.
    const auto at = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
    };
    auto* imgExclam = new QLabel(this);
    imgExclam->setObjectName(QStringLiteral("imgExclam"));
    imgExclam->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(twips::toPixels(480)));
    at(imgExclam, 240, 240, 480, 480);
    m_lblNadpis = new QLabel(QStringLiteral("Chybné období"), this);
    QFont bold = m_lblNadpis->font();
    bold.setBold(true);
    m_lblNadpis->setFont(bold);
    at(m_lblNadpis, 960, 240, 1590, 240);
    m_lblPopis = new QLabel(this);
    m_lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblPopis->setText(QStringList{
        QStringLiteral("Platnost aktualizovaného předpisu je omezena datem, které je pozdější, než platnost nové sazby zvoleného druhu služby!"),
        QString(), QStringLiteral("Tento předpis můžete aktualizovat kliknutím na tlačítko >Opravit<"),
        QStringLiteral("(oprava změní záznam od jeho počátku, po celou dobu jeho platnosti, ne až od data nové sazby)."),
        QStringLiteral("Můžete opravit všechny podobné předpisy kliknutím na tlačítko >Opravit vše<"),
        QStringLiteral("Kliknutím na tlačítko >Neopravovat< ponecháte tento předpis v původní podobě."),
        QStringLiteral("Tlačítkem >Přerušit< ukončíte zpracování aktualizace předpisů")}
                            .join(QStringLiteral("\r\n")));
    // The explanation keeps its lines whole: the window widens when the font needs it.
    m_lblPopis->setWordWrap(false);
    // The size hint is taken after the text is set and wrapping is off, so it measures the longest
    // whole line. When the hint is within 6975 by 1695 twips both extras are 0 and the layout
    // stays as designed; otherwise the surplus moves the buttons and enlarges the window.
    const int textWidth = qMax(twips::toPixels(6975), m_lblPopis->sizeHint().width());
    const int textHeight = qMax(twips::toPixels(1695), m_lblPopis->sizeHint().height());
    m_lblPopis->setGeometry(twips::toPixels(960), twips::toPixels(600), textWidth, textHeight);
    const int extraWidth = textWidth - twips::toPixels(6975);
    const int extraHeight = textHeight - twips::toPixels(1695);
    const auto button = [&](const char* name, const char* caption, const char* tip, int left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, a focused button does not take over Enter, which stays with the
        // one default button set below.
        b->setAutoDefault(false);
        if (tip)
            b->setToolTip(QString::fromUtf8(tip));
        at(b, left, 2400, 1215, 375);
        // Half the extra width keeps the row of buttons centred; the full extra height keeps it
        // below the taller text.
        b->move(b->x() + extraWidth / 2, b->y() + extraHeight);
        return b;
    };
    m_cmdOpravit = button("cmdOpravit", "&Opravit", "Opravit předpis nájemného", 840);
    m_cmdOpravitVse = button("cmdOpravitVse", "Opravit &vše", "Opravit všechny podobné předpisy", 2160);
    m_cmdNeopravovat = button("cmdNeopravovat", "&Neopravovat", "Neopravovat aktuální předpis", 3480);
    m_cmdPrerusit = button("cmdPrerusit", "&Přerušit", "Přerušit proces aktualizace hodnot", 4800);
    m_cmdNapoveda = button("cmdNapoveda", "Nápově&da", nullptr, 6120);
    m_cmdOpravit->setDefault(true);
    setFixedSize(twips::toPixels(8190) + extraWidth, twips::toPixels(2865) + extraHeight);
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    connect(m_cmdOpravit, &QPushButton::clicked, this, [this] { Answer(1); });
    connect(m_cmdOpravitVse, &QPushButton::clicked, this, [this] { Answer(6); });
    connect(m_cmdNeopravovat, &QPushButton::clicked, this, [this] { Answer(7); });
    connect(m_cmdPrerusit, &QPushButton::clicked, this, [this] { Answer(2); });
    // Help gives no answer, so the question stays open behind it.
    connect(m_cmdNapoveda, &QPushButton::clicked, this, [this] { frmNapoveda::ZobrazOkno(this); });
}

int frmZmenyHodnotMsg::Ask(QWidget* parent)
{
    // The dialog lives on the stack, so the choice must be read before the function returns and
    // destroys it.
    frmZmenyHodnotMsg question(parent);
    question.exec();
    return question.ButtonChoice();
}

void frmZmenyHodnotMsg::Answer(int Choice)
{
    // The choice is stored before done ends exec, because Ask reads it as soon as exec returns.
    m_ButtonChoice = Choice;
    hide();
    done(Choice);
}

void frmZmenyHodnotMsg::reject()
{
    // Qt calls reject for Esc; without this override the window would close past Answer.
    Answer(2);
}

void frmZmenyHodnotMsg::closeEvent(QCloseEvent* event)
{
    // The frame interrupts as Přerušit does.
    event->ignore();
    Answer(2);
}
