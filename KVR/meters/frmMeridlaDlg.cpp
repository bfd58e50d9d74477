/*
 * Edits one meter on two tabs, its data and its room. The opener hands over the rooms, then the
 * meter, and a store; setMeridlo copies the meter into the fields, and they are written back only
 * after accept has passed its checks and given ZapisMeridlo to the store holder. The final state
 * can be typed, raised to the initial state on a new meter, or proposed from the readings. The
 * reading method decides whether the state fields are open to typing, and done drops a proposal
 * when the card does not end as accepted.
 */
#include "KVR/meters/frmMeridlaDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaTexty.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/technical/cEvidenceDialog.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaItem.h"
#include "KVRZaklad/core/PoradiDat.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A MaxLength of 0 sets no limit. Numeric also makes the box required, which is why the
// coefficient box is built with false and gets its numeric input and alignment separately.
ucTextBox* MeridloBox(QWidget* parent, const QString& Name, int MaxLength, bool Numeric)
{
    auto* box = new ucTextBox(parent);
    box->setObjectName(Name);
    if (MaxLength > 0)
        box->setMaxLength(MaxLength);
    if (Numeric) {
        box->setNumericOnly(true);
        box->setRequired(true);
        box->setAlignment(1);
    }
    return box;
}

// Gives two decimals and at least one whole digit, so 12.5 shows 12 and 50 hundredths, and zero
// still shows its leading 0.
QString MeridloArea(float value)
{
    return vb::Format(QVariant(double(value)), QStringLiteral("#0.00"));
}

// Never fails on typed text: what is no number, or lies outside the 32-bit range, gives 0. The
// range is tested before CLng, so 3000000000 ends as 0 and is not converted.
int WholeNumber(const QString& Text)
{
    const std::optional<double> number = vb::TryCDbl(Text);
    if (!number || *number > 2147483647.0 || *number < -2147483648.0)
        return 0;
    return vb::CLng(*number);
}

// The bound of 3.4e38 lies just under the largest float, about 3.4028e38, so the narrowing cannot
// overflow. Text that is no number and values beyond the bound give 0.
float SingleNumber(const QString& Text)
{
    const std::optional<double> number = vb::TryCDbl(Text);
    return number && std::abs(*number) <= 3.4e38 ? float(*number) : 0.0f;
}

} // namespace

frmMeridlaDlg::frmMeridlaDlg(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmMeridlaDlg"), QStringLiteral("Měřidlo"), false, parent)
{
    m_Page = new QTabWidget(this);
    m_Page->setObjectName(QStringLiteral("tsPage"));
    m_Page->addTab(BuildZakladni(), QStringLiteral("Základní údaje"));
    m_Page->addTab(BuildUmisteni(), QStringLiteral("Umístnění měřidla"));
    m_Modify = new QPushButton(QStringLiteral("&Změnit"), this);
    m_Modify->setObjectName(QStringLiteral("cmdModify"));
    m_Modify->setAutoDefault(false);
    m_Modify->hide();
    connect(m_Modify, &QPushButton::clicked, this, &frmMeridlaDlg::ModifyClick);
    // Connected once both pages and the button exist, because PageClick uses fields of both pages
    // and m_Modify.
    connect(m_Page, &QTabWidget::currentChanged, this, &frmMeridlaDlg::PageClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Modify);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Page);
    layout->addLayout(buttons);
    // The method's value travels as item data. MetodaClick, setMeridlo and ZapisMeridlo go by that
    // value, not by the position; position 0 only serves as the default.
    m_Metoda->addItem(QStringLiteral("kumulovaně"), int(kvrMeridlaMetodaOdectu_Kumulovane));
    m_Metoda->addItem(QStringLiteral("za období"), int(kvrMeridlaMetodaOdectu_Obdobi));
    connect(m_Metoda, &QComboBox::currentIndexChanged, this, &frmMeridlaDlg::MetodaClick);
    m_Metoda->setCurrentIndex(0);
    // The first item added to an empty combo box becomes current by itself, so setting index 0
    // changes nothing and emits no signal. This call brings the state fields in line with the
    // method.
    MetodaClick();
    resize(520, 430);
}

frmMeridlaDlg::~frmMeridlaDlg() = default;

QWidget* frmMeridlaDlg::BuildZakladni()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPage1"));
    auto* meridlo = new QGroupBox(QStringLiteral("Měřidlo"), page);
    meridlo->setObjectName(QStringLiteral("Frame1"));
    m_Popis = MeridloBox(meridlo, QStringLiteral("txtPopis"), 100, false);
    // Index 0 is the mounting date and index 1 the removal date; loading, checking and writing all
    // rely on this.
    for (int i = 0; i < 2; ++i) {
        m_Datum[i] = new ucDateBox(meridlo);
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        m_Datum[i]->setMaxLength(10);
    }
    m_VyrobniCislo = MeridloBox(meridlo, QStringLiteral("txtVyrobniCislo"), 20, false);
    m_Koeficient = MeridloBox(meridlo, QStringLiteral("txtKoeficient_UF"), 0, false);
    m_Koeficient->setNumericOnly(true);
    m_Koeficient->setAlignment(1);
    m_lblKoeficient = new QLabel(QStringLiteral("Koeficient U&F:"), meridlo);
    m_lblKoeficient->setBuddy(m_Koeficient);
    // An explicitly hidden widget stays hidden when its page is shown. The coefficient and its
    // label appear only when setMeridlo gets a heating meter.
    m_Koeficient->hide();
    m_lblKoeficient->hide();
    auto* g1 = new QGridLayout(meridlo);
    g1->addWidget(new QLabel(QStringLiteral("Popis (typ):"), meridlo), 0, 0);
    g1->addWidget(m_Popis, 0, 1, 1, 3);
    g1->addWidget(new QLabel(QStringLiteral("Datum montáže:"), meridlo), 1, 0);
    g1->addWidget(m_Datum[0], 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("Datum odstranění:"), meridlo), 1, 2);
    g1->addWidget(m_Datum[1], 1, 3);
    g1->addWidget(new QLabel(QStringLiteral("Výrobní číslo:"), meridlo), 2, 0);
    g1->addWidget(m_VyrobniCislo, 2, 1);
    g1->addWidget(m_lblKoeficient, 2, 2);
    g1->addWidget(m_Koeficient, 2, 3);

    auto* revize = new QGroupBox(QStringLiteral("Revize"), page);
    revize->setObjectName(QStringLiteral("Frame2"));
    m_RokOvereni = MeridloBox(revize, QStringLiteral("txtRokOvereni"), 0, true);
    m_DobaPlatnosti = MeridloBox(revize, QStringLiteral("txtDobaPlatnosti"), 0, true);
    auto* g2 = new QGridLayout(revize);
    g2->addWidget(new QLabel(QStringLiteral("Rok ověření:"), revize), 0, 0);
    g2->addWidget(m_RokOvereni, 0, 1);
    g2->addWidget(new QLabel(QStringLiteral("Doba platnosti:"), revize), 1, 0);
    g2->addWidget(m_DobaPlatnosti, 1, 1);

    auto* odecet = new QGroupBox(QStringLiteral("Odečet"), page);
    odecet->setObjectName(QStringLiteral("Frame3"));
    m_Metoda = new QComboBox(odecet);
    m_Metoda->setObjectName(QStringLiteral("cboMetodaOdectu"));
    m_PocStav = MeridloBox(odecet, QStringLiteral("txtPocStav"), 0, true);
    m_KonStav = MeridloBox(odecet, QStringLiteral("txtKonStav"), 0, true);
    m_lblPocStav = new QLabel(QStringLiteral("Počáteční stav:"), odecet);
    m_lblKonStav = new QLabel(QStringLiteral("Konečný stav:"), odecet);
    m_Stav = new QPushButton(QStringLiteral("..."), odecet);
    m_Stav->setObjectName(QStringLiteral("cmdStav"));
    m_Stav->setToolTip(QStringLiteral("Výpočet konečného stavu"));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // start the calculation.
    m_Stav->setAutoDefault(false);
    m_Stav->setFixedWidth(28);
    m_MernaJednotka = MeridloBox(odecet, QStringLiteral("txtMernaJednotka"), 10, false);
    auto* g3 = new QGridLayout(odecet);
    g3->addWidget(new QLabel(QStringLiteral("Způsob odečtů:"), odecet), 0, 0);
    g3->addWidget(m_Metoda, 0, 1, 1, 2);
    g3->addWidget(m_lblPocStav, 1, 0);
    g3->addWidget(m_PocStav, 1, 1, 1, 2);
    g3->addWidget(m_lblKonStav, 2, 0);
    g3->addWidget(m_KonStav, 2, 1);
    g3->addWidget(m_Stav, 2, 2);
    g3->addWidget(new QLabel(QStringLiteral("Měrná jednotka:"), odecet), 3, 0);
    g3->addWidget(m_MernaJednotka, 3, 1, 1, 2);
    connect(m_Stav, &QPushButton::clicked, this, &frmMeridlaDlg::cmdStav_Click);
    // Only the mounting date is watched, because only it can supply the year of verification.
    connect(m_Datum[0], &ucDateBox::AfterUpdate, this, &frmMeridlaDlg::DatumValidate);
    connect(m_PocStav, &ucTextBox::AfterUpdate, this, &frmMeridlaDlg::PocStavAfterUpdate);

    m_Poznamka = new QPlainTextEdit(page);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_Poznamka->setTabChangesFocus(true);
    // Enter moves on here too, as in every field of the card.
    for (QWidget* field : {static_cast<QWidget*>(m_Poznamka), static_cast<QWidget*>(m_Metoda)})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    auto* layout = new QGridLayout(page);
    layout->addWidget(meridlo, 0, 0, 1, 2);
    layout->addWidget(revize, 1, 0);
    layout->addWidget(odecet, 1, 1, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Poznámka:"), page), 3, 0, 1, 2);
    layout->addWidget(m_Poznamka, 4, 0, 1, 2);
    // Row 2 takes the spare height. The reading group spans it, while the lower revision group
    // ends in row 1.
    layout->setRowStretch(2, 1);
    return page;
}

QWidget* frmMeridlaDlg::BuildUmisteni()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPage2"));
    m_Mistnosti = new QTreeWidget(page);
    m_Mistnosti->setObjectName(QStringLiteral("lvwMistnosti"));
    m_Mistnosti->setRootIsDecorated(false);
    m_Mistnosti->setAllColumnsShowFocus(true);
    m_Mistnosti->setHeaderLabels({QStringLiteral("Popis"), QStringLiteral("Celková pl."), QStringLiteral("Podlahová pl."),
                                  QStringLiteral("Započ. (TÚV)"), QStringLiteral("Započ. (teplo)")});
    m_Mistnosti->setColumnWidth(0, 140);
    for (int c = 1; c < 5; ++c) {
        m_Mistnosti->setColumnWidth(c, 82);
        m_Mistnosti->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_Nedostupne = new QLabel(QStringLiteral("údaje o místnostech nejsou dostupné"), page);
    m_Nedostupne->setObjectName(QStringLiteral("Label7"));
    m_Nedostupne->setAlignment(Qt::AlignCenter);
    auto* stack = new QStackedLayout(page);
    stack->addWidget(m_Nedostupne);
    stack->addWidget(m_Mistnosti);
    // With StackAll both widgets lie in the same place and the current index does not hide either
    // of them. The label and the list are therefore switched by hand: the list stays hidden until
    // setMistnosti has filled it.
    stack->setStackingMode(QStackedLayout::StackAll);
    m_Mistnosti->hide();
    return page;
}

// Without rooms the label about unavailable data stays in view. Rows are added to those already
// there, so rooms are to be handed over once per card; a second call would list them twice.
void frmMeridlaDlg::setMistnosti(std::shared_ptr<cMistnosti> value)
{
    m_Rooms = std::move(value);
    if (!m_Rooms)
        return;
    for (const auto& held : *m_Rooms) {
        const auto& room = static_cast<const cMistnostiItem&>(*held);
        auto* row = new QTreeWidgetItem(m_Mistnosti);
        row->setText(0, room.Popis());
        row->setText(1, MeridloArea(room.Celkova_plocha()));
        row->setText(2, MeridloArea(room.Podlahova_plocha()));
        row->setText(3, MeridloArea(room.Zapocitatelna_tuv()));
        row->setText(4, MeridloArea(room.Zapocitatelna_teplo()));
        for (int c = 1; c < 5; ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        row->setData(0, Qt::UserRole, room.Key());
        // The hidden text keeps the room's ID under a name; setMeridlo and ZapisMeridlo take it
        // out again with GetStringItem.
        row->setData(0, Qt::UserRole + 1,
                     JoinStringItems({QStringLiteral("ID"), room.ID(), QStringLiteral("Poradi"), room.Poradi()}));
    }
    if (m_Mistnosti->topLevelItemCount() > 0) {
        // No room may stay marked after filling: ZapisMeridlo takes a current and selected row as
        // the meter's room and would store one that nobody chose.
        m_Mistnosti->setCurrentItem(nullptr);
        m_Mistnosti->clearSelection();
        m_Nedostupne->hide();
        m_Mistnosti->show();
    }
}

// A null meter leaves the fields as they are, and accept then creates a new one.
void frmMeridlaDlg::setMeridlo(std::shared_ptr<cMeridlaItem> value)
{
    m_Meridlo = std::move(value);
    if (!m_Meridlo)
        return;
    const cMeridlaItem& m = *m_Meridlo;
    m_Popis->setText(m.Popis());
    m_Datum[0]->setText(MeridlaTexty::Datum(m.Montaz()));
    m_Datum[1]->setText(MeridlaTexty::Datum(m.Demontaz()));
    m_VyrobniCislo->setText(m.VyrobniCislo());
    m_RokOvereni->setText(QString::number(m.RokOvereni()));
    m_DobaPlatnosti->setText(QString::number(m.DobaPlatnosti()));
    m_MernaJednotka->setText(m.Merna_jednotka());
    m_PocStav->setText(MeridlaTexty::Cislo(m.PocatecniStav()));
    m_KonStav->setText(MeridlaTexty::Cislo(m.KonecnyStav()));
    m_Poznamka->setPlainText(m.Poznamka());
    const bool topeni = m.Urceni() == kvrMeridlaUrceni_Topeni;
    m_Koeficient->setVisible(topeni);
    m_lblKoeficient->setVisible(topeni);
    if (topeni)
        m_Koeficient->setText(MeridlaTexty::Cislo(m.Koeficient_UF()));
    const int index = m_Metoda->findData(m.MetodaOdectu());
    // A method not found among the items shows as the first one, and OK then stores that one.
    m_Metoda->setCurrentIndex(index >= 0 ? index : 0);
    // The combo box signals only a real change, so a meter with the method already shown would
    // otherwise not pass through here.
    MetodaClick();
    const QVariant mistnost = m.Mistnost();
    if (mistnost.isNull())
        return;
    for (int i = 0; i < m_Mistnosti->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_Mistnosti->topLevelItem(i);
        const QVariant id = GetStringItem(row->data(0, Qt::UserRole + 1).toString(), QStringLiteral("ID"), 0);
        // The fallbacks differ, 0 for the row and -1 for the meter, so two values that are both
        // unreadable do not count as the same room.
        if (vb::TryCDbl(id).value_or(0) == vb::TryCDbl(mistnost).value_or(-1)) {
            m_Mistnosti->setCurrentItem(row);
            // The meter's room is locked once found. PageClick reads this disabled state to offer
            // the button, and ModifyClick lifts it.
            m_Mistnosti->setEnabled(false);
            return;
        }
    }
}

// Initial state, final state and "..." are open only for cumulative reading. Disabled boxes keep
// their text, and ZapisMeridlo stores it under either method.
void frmMeridlaDlg::MetodaClick()
{
    const bool kumulovane = m_Metoda->currentData().toInt() == kvrMeridlaMetodaOdectu_Kumulovane;
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblPocStav, m_lblKonStav, m_PocStav, m_KonStav, m_Stav})
        w->setEnabled(kumulovane);
}

void frmMeridlaDlg::PageClick(int Index)
{
    // m_Shown starts at 0, the tab the card opens on, so a signal for the page already shown does
    // not move the focus.
    if (Index == m_Shown)
        return;
    m_Shown = Index;
    if (Index == 0)
        m_Popis->setFocus();
    // The button belongs to the room tab and appears only while the list is locked.
    m_Modify->setVisible(!m_Mistnosti->isEnabled() && Index == 1);
}

void frmMeridlaDlg::ModifyClick()
{
    m_Mistnosti->setEnabled(true);
    m_Mistnosti->setFocus();
    m_Modify->hide();
}

// Proposes the verification year from the mounting date, so a date in March 2021 gives 2021. It
// fills an empty box only: a year already there stays, and so does the 0 that setMeridlo writes
// for a meter without one.
void frmMeridlaDlg::DatumValidate()
{
    if (m_RokOvereni->Text().isEmpty()) {
        const QVariant datum = m_Datum[0]->Value();
        if (!datum.isNull())
            m_RokOvereni->setText(QString::number(datum.toDate().year()));
    }
}

// Keeps the final state of a new meter from lying below the initial one: an initial 150 over a
// final 0 makes both 150, while a final 200 stays. The typed text is copied, not the float, so no
// digits change. Meters already stored are left alone.
void frmMeridlaDlg::PocStavAfterUpdate()
{
    if (!m_Meridlo || !m_Meridlo->NewRecord())
        return;
    const float konecny = m_KonStav->NumericValue(4).toFloat();
    const float pocatecni = m_PocStav->NumericValue(4).toFloat();
    if (konecny < pocatecni)
        m_KonStav->setText(m_PocStav->Text());
}

void frmMeridlaDlg::cmdStav_Click()
{
    if (!m_Meridlo)
        return;
    const cBusyCursor busy(this);
    modUtils::Log().Frame(QStringLiteral("frmMeridlaDlg.cmdStav_Click"), [&] {
        const auto hodnoty = m_Meridlo->Hodnoty();
        // Readings that carry no meter number yet take this meter's ID before they are asked for a
        // proposal.
        if (hodnoty->Meridlo() == 0)
            hodnoty->setMeridlo(m_Meridlo->ID());
        const float konecny = hodnoty->NavrhKonecnehoStavu(m_PocStav->Text(), m_Datum[0]->Value());
        m_KonStav->setText(MeridlaTexty::Cislo(konecny));
        m_KonStav->setFocus();
        // Compared as text, so only an initial state of exactly "0" is replaced. It has to follow
        // the proposal, since the header lets that call supply a missing initial reading.
        if (m_PocStav->Text() == QLatin1String("0"))
            m_PocStav->setText(MeridlaTexty::Cislo(hodnoty->PocatecniStav()));
    });
}

// A missing designation and a removal before mounting are refused; a missing mounting date only
// needs a Yes. Each of these turns to the first tab before the field gets the focus, because the
// user may be on the room tab.
void frmMeridlaDlg::accept()
{
    // Opened for reading: nothing is checked or stored.
    if (ForReading())
        return;
    if (m_Popis->Text().isEmpty()) {
        m_Page->setCurrentIndex(0);
        cEvidenceDialog::Refuse(m_Popis, QStringLiteral("Musí být uvedeno označení měřidla !"), QStringLiteral("Měřidla"));
        return;
    }
    if (m_Datum[0]->Value().isNull()
        && prompt::msgBox(QStringLiteral("Není uvedeno datum montáže měřidla! Pokračovat?"), prompt::Buttons::YesNo,
                          prompt::Icon::Question, QStringLiteral("Měřidlo"))
               != prompt::Answer::Yes) {
        m_Page->setCurrentIndex(0);
        m_Datum[0]->setFocus();
        return;
    }
    // A meter removed before it was mounted counts on no day and drops out of the readings.
    if (!PoradiDat::VPoradi(m_Datum[0]->Value().toDate(), m_Datum[1]->Value().toDate())) {
        m_Page->setCurrentIndex(0);
        cEvidenceDialog::Refuse(m_Datum[1], QStringLiteral("Datum odstranění nesmí být dříve než datum montáže !"),
                                QStringLiteral("Měřidla"));
        return;
    }
    // The zeros go into the boxes themselves, so a card that stays open shows the values that were
    // handed over.
    for (ucTextBox* box : {m_RokOvereni, m_DobaPlatnosti, m_PocStav, m_KonStav}) {
        if (box->Text().isEmpty())
            box->setText(QStringLiteral("0"));
    }
    // Created only after the checks. If the store then fails, the next OK writes into this same
    // meter.
    if (!m_Meridlo)
        m_Meridlo = std::make_shared<cMeridlaItem>();
    if (!m_Store.Commit(m_Meridlo.get(), [this] { ZapisMeridlo(); }))
        return;
    cOkStornoDialog::accept();
}

void frmMeridlaDlg::ZapisMeridlo()
{
    cMeridlaItem& m = *m_Meridlo;
    m.setPopis(m_Popis->Text());
    m.setMontaz(m_Datum[0]->Value());
    m.setDemontaz(m_Datum[1]->Value());
    // The coefficient box is hidden for other meters, so their stored coefficient is left
    // untouched.
    if (m.Urceni() == kvrMeridlaUrceni_Topeni)
        m.setKoeficient_UF(m_Koeficient->NumericValue(5).toDouble());
    m.setVyrobniCislo(m_VyrobniCislo->Text());
    m.setRokOvereni(WholeNumber(m_RokOvereni->Text()));
    m.setDobaPlatnosti(WholeNumber(m_DobaPlatnosti->Text()));
    m.setPocatecniStav(SingleNumber(m_PocStav->Text()));
    m.setKonecnyStav(SingleNumber(m_KonStav->Text()));
    m.setMerna_jednotka(m_MernaJednotka->Text());
    m.setPoznamka(m_Poznamka->toPlainText());
    m.setMetodaOdectu(m_Metoda->currentData().toInt());
    // isVisible is false while the first tab is in front, so the row count is what lets the room
    // be stored from there. Without any listed rooms the meter keeps the room it has.
    if (m_Mistnosti->isVisible() || m_Mistnosti->topLevelItemCount() > 0) {
        const QTreeWidgetItem* row = m_Mistnosti->currentItem();
        // A row can be current without being selected, so both are needed. With no selected room
        // the meter's room is cleared to null.
        if (row && row->isSelected())
            m.setMistnost(GetStringItem(row->data(0, Qt::UserRole + 1).toString(), QStringLiteral("ID"), 0));
        else
            m.setMistnost(QVariant());
    }
}

// In QDialog both accept and reject end here, so one place covers OK, Storno and closing the
// window. The readings belong to the meter, which can outlive the card, and would otherwise keep
// the proposal.
void frmMeridlaDlg::done(int result)
{
    // A proposal of "..." counts only with a confirmed card.
    if (result != QDialog::Accepted && m_Meridlo)
        m_Meridlo->Hodnoty()->ZrusNavrh();
    cOkStornoDialog::done(result);
}
