/*
 * Lets the user edit the conditions for listing persons and records in a close style how the
 * dialog ended. The house and unit combos are run by a cPredpisPickers object, so the ID accessors
 * only forward to it, while name, street, town and the check box are read and preset through their
 * controls. Every button ends in Close, which sets the style before it finishes the dialog. The
 * caller shows the dialog and reads the conditions back only when the style is 1.
 */
#include "KVR/persons/frmNajemniciFilter.h"

#include "KVR/persons/cPredpisPickers.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRControls/controls/ucTextBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmNajemniciFilter::frmNajemniciFilter(IMainWindow& Main, QWidget* parent)
    : QDialog(parent),
      m_Nazev(new ucTextBox(this)),
      m_Ulice(new ucTextBox(this)),
      m_Mesto(new ucTextBox(this)),
      m_Objekt(new QGroupBox(QStringLiteral("Objekt"), this)),
      m_Dum(new QComboBox(this)),
      m_Jednotka(new QComboBox(this)),
      m_Podminka(new QCheckBox(QStringLiteral("&Platí současně"), this)),
      m_Vyber(new QPushButton(QStringLiteral("&Výběr"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this)),
      m_Clear(new QPushButton(QStringLiteral("&Zrušit výběr"), this))
{
    setObjectName(QStringLiteral("frmNajemniciFilter"));
    setWindowTitle(QStringLiteral("Podmínky výběru"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("FILTEREDIT"), style()));
    m_Nazev->setObjectName(QStringLiteral("txtNazev"));
    m_Ulice->setObjectName(QStringLiteral("txtUlice"));
    m_Mesto->setObjectName(QStringLiteral("txtMesto"));
    m_Objekt->setObjectName(QStringLiteral("fraObjekt"));
    m_Dum->setObjectName(QStringLiteral("cboDum"));
    m_Jednotka->setObjectName(QStringLiteral("cboObjekt"));
    m_Podminka->setObjectName(QStringLiteral("chkPodminka"));
    m_Podminka->setChecked(true);
    m_Vyber->setObjectName(QStringLiteral("cmdVyber"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Clear->setObjectName(QStringLiteral("cmdClear"));
    m_Clear->setToolTip(QStringLiteral("Zruší aktuální definici podmínek"));
    // Push buttons in a dialog are auto-default, so Enter in a field would press one of them. With
    // that off, Enter stays free for moving on to the next field.
    for (QPushButton* button : {m_Vyber, m_Storno, m_Clear})
        button->setAutoDefault(false);

    auto* osoba = new QGroupBox(QStringLiteral("Osoba"), this);
    auto* osobaForm = new QFormLayout(osoba);
    osobaForm->addRow(QStringLiteral("&Název:"), m_Nazev);
    osobaForm->addRow(QStringLiteral("&Ulice:"), m_Ulice);
    osobaForm->addRow(QStringLiteral("Město:"), m_Mesto);
    auto* objektForm = new QFormLayout(m_Objekt);
    objektForm->addRow(QStringLiteral("dům:"), m_Dum);
    objektForm->addRow(QStringLiteral("jednotka:"), m_Jednotka);
    m_Dum->setMinimumWidth(260);
    auto* frames = new QVBoxLayout;
    frames->addWidget(osoba);
    frames->addWidget(m_Objekt);
    frames->addWidget(m_Podminka);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_Vyber);
    buttons->addWidget(m_Storno);
    buttons->addWidget(m_Clear);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);
    // Each call places the second widget right after the first, so the pairs must be linked in
    // this sequence. The check box comes last, after the buttons, although it is laid out above
    // them.
    const QList<QWidget*> order{m_Nazev, m_Ulice, m_Mesto, m_Dum, m_Jednotka, m_Vyber, m_Storno, m_Clear, m_Podminka};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The pickers also serve a tenant; this dialog has none, so theirs stays hidden and empty.
    auto* zadnyNajemce = new QComboBox(this);
    zadnyNajemce->hide();
    // The ID accessors and the clear button all go through this object, which works on the combos
    // created above.
    m_Pickers = new cPredpisPickers(Main, m_Dum, m_Jednotka, zadnyNajemce, QStringLiteral("KVR.frmNajemniciFilter"));
    // Enter moves on in the combos and the check box too; the text boxes do it by themselves.
    for (QWidget* field : std::initializer_list<QWidget*>{m_Dum, m_Jednotka, m_Podminka})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    connect(m_Vyber, &QPushButton::clicked, this, [this] { Close(1); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { Close(2); });
    // Clearing counts as a confirmation: the conditions are emptied first and the dialog then
    // closes with style 1, so the caller takes over the empty ones. The check box keeps its state.
    connect(m_Clear, &QPushButton::clicked, this, [this] {
        m_Pickers->Clear();
        for (ucTextBox* box : {m_Nazev, m_Ulice, m_Mesto})
            box->setText(QString());
        Close(1);
    });
}

frmNajemniciFilter::~frmNajemniciFilter() = default;

void frmNajemniciFilter::Close(int Style)
{
    // Set before accept or reject, because both emit signals and a connected slot may already ask
    // for CloseStyle.
    m_CloseStyle = Style;
    Style == 1 ? accept() : reject();
}

void frmNajemniciFilter::closeEvent(QCloseEvent* event)
{
    // The close box does not pass through Close, so the style is set here before the base class
    // handles the event.
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}

void frmNajemniciFilter::setPasportyDomy(cPasporty* value)
{
    m_Pickers->setPasportyDomy(value);
}

qint32 frmNajemniciFilter::DumID() const
{
    return m_Pickers->DumID();
}

void frmNajemniciFilter::setDumID(qint32 value)
{
    m_Pickers->setDumID(value);
}

qint32 frmNajemniciFilter::ObjektID() const
{
    return m_Pickers->ObjektID();
}

void frmNajemniciFilter::setObjektID(qint32 value)
{
    // Set the house first: its choice loads the units, and an ID that is not listed chooses none.
    m_Pickers->setObjektID(value);
}
