/*
 * Lets the user put together the conditions for selecting inspected devices and carries them in
 * and out as one Podminky value. The constructor builds the fields and loads the device types,
 * while the firms and persons arrive through setDodavatel and setRevizeOsoby, which also attach
 * the checks of their combos. Confirming runs the attached checks and closes with m_CloseStyle 1;
 * every cancelling goes through reject(), which sets 2. Podminky() reads the widgets directly, so
 * nothing is stored between confirming and reading.
 */
#include "KVR/inspections/frmRevizeFilter.h"

#include "KVR/inspections/cRevizeCombo.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/inspections/cRevizeOsoby.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Adding the boxes to the frame's layout makes the frame their Qt parent, although they were
// created as children of the dialog.
QGroupBox* RevizeFilterRange(QWidget* parent, const QString& caption, ucDateBox* from, ucDateBox* to)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("od:"), frame));
    row->addWidget(from);
    row->addWidget(new QLabel(QStringLiteral("do:"), frame));
    row->addWidget(to);
    row->addStretch(1);
    return frame;
}

} // namespace

frmRevizeFilter::frmRevizeFilter(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_Podminka(new QCheckBox(QStringLiteral("&Platí současně"), this)),
      m_Vyber(new QPushButton(QStringLiteral("&Výběr"), this)), m_Storno(new QPushButton(QStringLiteral("Storno"), this)),
      m_Clear(new QPushButton(QStringLiteral("&Zrušit výběr"), this)), m_Kalendar(new cRevizeKalendar(this, false))
{
    setObjectName(QStringLiteral("frmRevizeFilter"));
    setWindowTitle(QStringLiteral("Technická zařízení - podmínky výběru"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* zarizeni = new QGroupBox(QStringLiteral("Zařízení"), this);
    m_Nazev = new ucTextBox(zarizeni);
    m_Nazev->setObjectName(QStringLiteral("txtNazev"));
    m_Typ = cRevizeCombo::Create(zarizeni, "cboTypZarizeni");
    m_Umisteni = new ucTextBox(zarizeni);
    m_Umisteni->setObjectName(QStringLiteral("txtUmisteni"));
    auto* grid = new QGridLayout(zarizeni);
    grid->addWidget(new QLabel(QStringLiteral("Název zařízení:"), zarizeni), 0, 0);
    grid->addWidget(m_Nazev, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Typ zařízení:"), zarizeni), 1, 0);
    grid->addWidget(m_Typ, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Umístění:"), zarizeni), 2, 0);
    grid->addWidget(m_Umisteni, 2, 1);
    grid->setColumnStretch(1, 1);

    auto* odpovednost = new QGroupBox(QStringLiteral("Odpovědnost"), this);
    m_Osoba = cRevizeCombo::Create(odpovednost, "cboOsoba");
    m_Adresa = cRevizeCombo::Create(odpovednost, "dcAdresa");
    auto* grid2 = new QGridLayout(odpovednost);
    grid2->addWidget(new QLabel(QStringLiteral("Odpovědná osoba:"), odpovednost), 0, 0);
    grid2->addWidget(m_Osoba, 0, 1);
    grid2->addWidget(new QLabel(QStringLiteral("Revizní firma:"), odpovednost), 1, 0);
    grid2->addWidget(m_Adresa, 1, 1);
    grid2->setColumnStretch(1, 1);

    // The index fixes the meaning everywhere below: 0 and 1 are the last inspection from and to, 2
    // and 3 the next inspection from and to. Podminky() and setPodminky() rely on the same order.
    for (int i = 0; i < 4; ++i) {
        m_Datum[i] = new ucDateBox(this);
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        m_Datum[i]->setMaxLength(10);
        m_Datum[i]->setFixedWidth(twips::toPixels(1200));
        m_Kalendar->Attach(m_Datum[i]);
    }
    QGroupBox* posledni = RevizeFilterRange(this, QStringLiteral("Poslední revize"), m_Datum[0], m_Datum[1]);
    posledni->setObjectName(QStringLiteral("fraDatum"));
    QGroupBox* pristi = RevizeFilterRange(this, QStringLiteral("Příští revize"), m_Datum[2], m_Datum[3]);
    auto* dates = new QHBoxLayout;
    dates->addWidget(posledni);
    dates->addWidget(pristi);

    m_Podminka->setObjectName(QStringLiteral("chkPodminka"));
    m_Podminka->setChecked(true);
    m_Vyber->setObjectName(QStringLiteral("cmdVyber"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Clear->setObjectName(QStringLiteral("cmdClear"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Podminka);
    buttons->addStretch(1);
    buttons->addWidget(m_Clear);
    buttons->addWidget(m_Vyber);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zarizeni);
    layout->addWidget(odpovednost);
    layout->addLayout(dates);
    layout->addLayout(buttons);
    setMinimumWidth(twips::toPixels(7200));

    connect(m_Vyber, &QPushButton::clicked, this, [this] {
        // A check is null until its combo has a source, so the dialog can be confirmed without
        // firms or persons. The first Leave() that returns false stops the confirming: the dialog
        // stays open and the later combos are not checked.
        for (cRevizeCombo* check : {m_TypCheck, m_OsobaCheck, m_AdresaCheck})
            if (check && !check->Leave())
                return;
        m_CloseStyle = 1;
        accept();
    });
    // Goes through the override below, so the button behaves the same as Escape, calendar handling
    // included.
    connect(m_Storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_Clear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });

    if (const auto typy = m_Agenda.Data().RevizeTypy()) {
        // The combo is tied to the type list before the list is loaded; setRevizeOsoby keeps the
        // same order for the persons.
        cRevizeCombo::SledujTypy(m_Typ, typy, this);
        typy->LoadData();
    }
    m_TypCheck = cRevizeCombo::Attach(m_Typ, [](QComboBox* box) { return cRevizeCombo::VyberTyp(box, QStringLiteral("Přijatá platba")); });
}

frmRevizeFilter::~frmRevizeFilter() = default;

void frmRevizeFilter::setDodavatel(std::shared_ptr<cADODBRecordset> value)
{
    // The dialog keeps its share of the recordset because the check attached below reads it again
    // each time it runs, long after the combo was filled.
    m_Dodavatel = std::move(value);
    if (!m_Dodavatel)
        return;
    cRevizeCombo::NaplnFirmy(m_Adresa, *m_Dodavatel);
    m_AdresaCheck = cRevizeCombo::Attach(m_Adresa, [this](QComboBox* box) { return cRevizeCombo::VyberFirmu(box, *m_Dodavatel); });
}

void frmRevizeFilter::setRevizeOsoby(cRevizeOsoby* value)
{
    // A plain pointer without ownership: the check dereferences it whenever it runs, so the list
    // must live as long as this dialog can be used.
    m_Osoby = value;
    if (!m_Osoby)
        return;
    cRevizeCombo::SledujOsoby(m_Osoba, *m_Osoby, this);
    m_Osoby->LoadData();
    m_OsobaCheck = cRevizeCombo::Attach(m_Osoba, [this](QComboBox* box) { return cRevizeCombo::VyberOsobu(box, *m_Osoby); });
}

int frmRevizeFilter::TypZarizeni() const
{
    const int index = m_Typ->currentIndex();
    // In an editable combo the index can stay on the old item while the user types over its text.
    // Comparing both makes the type count only when they agree: with an item of ID 3 chosen and
    // its text then altered, the index still points to it, but the result is 0.
    return index >= 0 && m_Typ->currentText() == m_Typ->itemText(index) ? m_Typ->itemData(index).toInt() : 0;
}

void frmRevizeFilter::setTypZarizeni(int value)
{
    if (value == 0)
        return;
    // An ID not in the list makes findData return -1, which leaves the combo with no type
    // selected.
    m_Typ->setCurrentIndex(m_Typ->findData(value));
}

int frmRevizeFilter::AdresaID() const
{
    return cRevizeCombo::FirmaID(m_Adresa);
}

void frmRevizeFilter::setAdresaID(int value)
{
    if (value != 0)
        cRevizeCombo::NastavFirmu(m_Adresa, value);
}

cRevizeFiltr::Podminky frmRevizeFilter::Podminky() const
{
    // Type and firm go out as IDs, with 0 for a type that is not chosen, but the person goes out
    // as the text in the combo, whether or not it matches a listed one.
    cRevizeFiltr::Podminky p;
    p.Nazev = m_Nazev->Text();
    p.TypZarizeni = TypZarizeni();
    p.PosledniOd = m_Datum[0]->FormattedText();
    p.PosledniDo = m_Datum[1]->FormattedText();
    p.PristiOd = m_Datum[2]->FormattedText();
    p.PristiDo = m_Datum[3]->FormattedText();
    p.Umisteni = m_Umisteni->Text();
    p.Osoba = m_Osoba->currentText();
    p.AdresaID = AdresaID();
    p.Soucasne = m_Podminka->isChecked();
    return p;
}

void frmRevizeFilter::setPodminky(const cRevizeFiltr::Podminky& value)
{
    m_Nazev->setText(value.Nazev);
    setTypZarizeni(value.TypZarizeni);
    // Must stay in the order of m_Datum. Empty dates are skipped, as are a type or firm of 0, so
    // on an already filled dialog those fields keep their earlier content, while name, place and
    // person are overwritten even by an empty text.
    const QString dates[] = {value.PosledniOd, value.PosledniDo, value.PristiOd, value.PristiDo};
    for (int i = 0; i < 4; ++i)
        if (!dates[i].isEmpty())
            m_Datum[i]->setText(dates[i]);
    m_Umisteni->setText(value.Umisteni);
    m_Osoba->setEditText(value.Osoba);
    setAdresaID(value.AdresaID);
}

void frmRevizeFilter::cmdClear_Click()
{
    // Any answer other than Yes leaves every field as it was.
    if (prompt::msgBox(QStringLiteral("Zrušit podmínky výběru ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Podmínky výběru"))
        != prompt::Answer::Yes)
        return;
    m_Nazev->setText(QString());
    // Index and edit text are separate in an editable combo, so both are reset. The person needs
    // only its text emptied, since Podminky() reads nothing else from that combo.
    m_Typ->setCurrentIndex(-1);
    m_Typ->setEditText(QString());
    m_Umisteni->setText(QString());
    m_Adresa->setCurrentIndex(-1);
    m_Adresa->setEditText(QString());
    m_Osoba->setEditText(QString());
    for (ucDateBox* box : m_Datum)
        box->setText(QString());
    // The dialog stays open after clearing; the focus moves to the confirming button, as the
    // emptied conditions take effect only through it.
    m_Vyber->setFocus();
}

void frmRevizeFilter::reject()
{
    // When the calendar's Close() returns true, the request is used up there: the dialog stays
    // open and m_CloseStyle is not touched. Only a further request, with Close() returning false,
    // cancels the dialog.
    if (m_Kalendar->Close())
        return;
    m_CloseStyle = 2;
    QDialog::reject();
}
