/*
 * Edits one piece of equipment and works out its rent while the clerk types. Changes to price,
 * wear, count or dates lead to VypoctiMesicniNajemne, which asks the record's rule for the rent of
 * one piece and multiplies it by the count. m_Vlastni marks a piece rent typed by the clerk and
 * switches the rule off until another kind is chosen or a record is filled in. m_Plneni keeps the
 * kind handler quiet while Fill loads the boxes. Write stores what the boxes hold at that moment,
 * together with the m_Vlastni flag.
 */
#include "KVR/passports/frmVybaveniBytuDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/cVybaveniBytuItem.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// These type codes tell NumericValue how to read a box: the callers take a float after the first
// and a vb::Currency after the second.
constexpr int kVybaveniSingle = 4;
constexpr int kVybaveniCurrency = 6;
constexpr int kVybaveniHelpVyhlaska = 10110;

struct VybaveniDruh {
    const char* Text;
    const char* Opotrebeni;   // the default yearly wear as typed; empty for none
};
constexpr VybaveniDruh kVybaveniDruhy[] = {
    {"sporák, vařič", "6.6"},
    {"kuchyňská linka", "5"},
    {"vestavěná skříň", "5"},
    {"el. boiler", "10"},
    {"průtokový ohřívač vody", "10"},
    {"zdroj tepla užívaný jednotlivým nájemcem bytu k vytápění", "5"},
    {"měřící a regulační zařízení pro tepelnou energii a vodu", "12.5"},
    {"ostatní", ""},
};

QString VybaveniStandard(const QVariant& Value)
{
    return vb::Format(Value, QStringLiteral("Standard"));
}

// One decimal also hides the float's inexact tail: 6.6 widened to double is about 6.5999999, yet
// it shows as 6.6.
QString VybaveniDesetiny(float Value)
{
    return vb::Format(QVariant(double(Value)), QStringLiteral("#0.0"));
}

// A box's date, or Null when its text is no date.
QVariant VybaveniDatum(const MaskEdBox* Box)
{
    return modUtils::DateTimeNull(Box->Text());
}

} // namespace

frmVybaveniBytuDlg::frmVybaveniBytuDlg(QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmVybaveniBytuDlg"), QStringLiteral("Vybavení bytu"), parent)
{
    auto* vybaveni = new QGroupBox(QStringLiteral("Vybavení"), this);
    vybaveni->setObjectName(QStringLiteral("fraVybaveni"));
    m_Popis = new ucTextBox(vybaveni);
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    m_Popis->setMaxLength(50);
    m_Pocet = NumberBox(QStringLiteral("txtPocetKusu"));
    m_Porizeni = NewDateBox(vybaveni, QStringLiteral("txtDatum2"));
    m_Typ = new QComboBox(vybaveni);
    m_Typ->setObjectName(QStringLiteral("cboTypVybaveni"));
    for (int i = 0; i < int(std::size(kVybaveniDruhy)); ++i)
        m_Typ->addItem(QString::fromUtf8(kVybaveniDruhy[i].Text), i + 1);
    cFieldKeys::Install(m_Typ, cFieldKeys::Mode::Combo);
    auto* g1 = new QGridLayout(vybaveni);
    const QList<std::pair<const char*, QWidget*>> rows1{
        {"Popis:", m_Popis}, {"Počet kusů:", m_Pocet}, {"Datum pořízení:", m_Porizeni}, {"Typ vybavení:", m_Typ}};
    for (int i = 0; i < rows1.size(); ++i) {
        g1->addWidget(new QLabel(QString::fromUtf8(rows1[i].first), vybaveni), i, 0);
        g1->addWidget(rows1[i].second, i, 1);
    }

    auto* naklady = new QGroupBox(QStringLiteral("Náklady"), this);
    naklady->setObjectName(QStringLiteral("fraNaklady"));
    m_PorCena = NumberBox(QStringLiteral("txtPorCena"));
    m_Opotrebeni = NumberBox(QStringLiteral("txtOpotrebeni"));
    m_Opotrebeni->setToolTip(QStringLiteral("Roční % opotřebení"));
    m_NajemneKS = NumberBox(QStringLiteral("txtNajemneKS"));
    m_Najemne = NumberBox(QStringLiteral("txtNajemne"));
    auto* g2 = new QGridLayout(naklady);
    const QList<std::tuple<const char*, QWidget*, const char*>> rows2{{"Pořizovací cena:", m_PorCena, "Kč"},
                                                                     {"Roční opotřebení:", m_Opotrebeni, "%"},
                                                                     {"Nájemné / kus:", m_NajemneKS, "Kč"},
                                                                     {"Měsíční nájemné:", m_Najemne, "Kč"}};
    for (int i = 0; i < rows2.size(); ++i) {
        g2->addWidget(new QLabel(QString::fromUtf8(std::get<0>(rows2[i])), naklady), i, 0);
        // NumberBox makes its boxes children of the dialog; here they move into the group that
        // shows them.
        std::get<1>(rows2[i])->setParent(naklady);
        g2->addWidget(std::get<1>(rows2[i]), i, 1);
        g2->addWidget(new QLabel(QString::fromUtf8(std::get<2>(rows2[i])), naklady), i, 2);
    }

    QGridLayout* layout = LayOut(2);
    layout->addWidget(vybaveni, 0, 0, 1, 2);
    layout->addWidget(naklady, 0, 2, 1, 2);
    auto* vyhlaska = new QPushButton(QStringLiteral("§"), this);
    vyhlaska->setObjectName(QStringLiteral("cmdVyhlaska"));
    connect(vyhlaska, &QPushButton::clicked, this, [] { prompt::showHelpTopic(kVybaveniHelpVyhlaska); });
    vyhlaska->setFixedWidth(32);
    layout->addWidget(vyhlaska, 4, 0, Qt::AlignLeft);
    setTabOrder(m_Popis, m_Pocet);
    setTabOrder(m_Pocet, m_Porizeni);
    setTabOrder(m_Porizeni, m_Typ);
    setTabOrder(m_Typ, m_PorCena);
    setTabOrder(m_PorCena, m_Opotrebeni);
    setTabOrder(m_Opotrebeni, m_NajemneKS);
    setTabOrder(m_NajemneKS, m_Najemne);
    TabsFrom(m_Najemne);
    // The § button is put between the note and OK in the tab chain, so this must follow TabsFrom,
    // which links the boxes before it.
    setTabOrder(txtPoznamka(), vyhlaska);
    setTabOrder(vyhlaska, cmdOK);

    for (ucTextBox* box : {m_PorCena, m_Opotrebeni, m_Pocet})
        connect(box, &ucEditControl::AfterUpdate, this, &frmVybaveniBytuDlg::VypoctiMesicniNajemne);
    for (QLineEdit* box : {static_cast<QLineEdit*>(m_Porizeni), static_cast<QLineEdit*>(txtDatum(0)),
                           static_cast<QLineEdit*>(txtDatum(1))})
        connect(box, &QLineEdit::editingFinished, this, &frmVybaveniBytuDlg::VypoctiMesicniNajemne);
    connect(m_NajemneKS, &ucEditControl::AfterUpdate, this, &frmVybaveniBytuDlg::txtNajemneKS_AfterUpdate);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. A kind
    // set in code therefore leaves the wear alone unless the handler is called directly, as it is
    // just below.
    connect(m_Typ, qOverload<int>(&QComboBox::activated), this, &frmVybaveniBytuDlg::cboTypVybaveni_Click);

    // The first kind: its wear goes into the box, nothing is computed before showing.
    m_Typ->setCurrentIndex(0);
    cboTypVybaveni_Click();
    m_Popis->setFocus();
    resize(640, 300);
}

ucTextBox* frmVybaveniBytuDlg::NumberBox(const QString& Name)
{
    auto* box = new ucTextBox(this);
    box->setObjectName(Name);
    box->setNumericOnly(true);
    box->setAlignment(1);
    box->setMinimumWidth(90);
    return box;
}

// Puts the default wear of the chosen kind into its box and hands the piece rent back to the rule.
// The rent is recomputed only once the dialog is visible, so the call from the constructor sets
// the wear alone.
void frmVybaveniBytuDlg::cboTypVybaveni_Click()
{
    if (m_Plneni)
        return;
    if (m_Typ->currentIndex() >= 0) {
        // A new kind withdraws a rent typed by hand; with the flag still set, the computation
        // below would skip the rule.
        m_Vlastni = false;
        const char* opotrebeni = kVybaveniDruhy[m_Typ->currentIndex()].Opotrebeni;
        // An empty default clears the box: index 6 gives 12.5, while index 7, the last kind,
        // leaves no wear at all.
        m_Opotrebeni->setText(*opotrebeni ? vb::Format(QVariant(QString::fromLatin1(opotrebeni).toDouble())) : QString());
    }
    if (isVisible())
        VypoctiMesicniNajemne();
}

// Rounds after multiplying, with halves going away from zero: 2.5 pieces at 10.25 make 25.625,
// which becomes 25.63.
vb::Currency frmVybaveniBytuDlg::Mnozstvi() const
{
    const double kusy = m_Pocet->NumericValue(kVybaveniSingle).toFloat();
    const vb::Currency kus = m_NajemneKS->NumericValue(kVybaveniCurrency).value<vb::Currency>();
    return (kus * kusy).roundHalfAway(2);
}

// Refreshes the rent of one piece from the rule unless it was typed, then always the monthly rent.
// A monthly figure typed by hand lasts only until the next run.
void frmVybaveniBytuDlg::VypoctiMesicniNajemne()
{
    const auto* item = static_cast<const cVybaveniBytuItem*>(Item().get());
    modUtils::Log().Frame(QStringLiteral("KVR.frmVybaveniBytuDlg.VypoctiMesicniNajemne"), [&] {
        if (!m_Vlastni) {
            // With no record held yet, an empty one lends its rule. Either way the inputs come
            // from the boxes, so unsaved changes count at once.
            cVybaveniBytuItem scratch;
            const cVybaveniBytuItem& rule = item ? *item : scratch;
            const QVariant od = VybaveniDatum(txtDatum(0));
            // The kind is passed as index + 1, as it is stored. A start that is no date is
            // replaced by today, so a rent can be computed before the period is filled in.
            const vb::Currency kus = rule.VypoctiNajemne(VybaveniDatum(m_Porizeni), m_PorCena->NumericValue(kVybaveniSingle),
                                                         QVariant(m_Typ->currentIndex() + 1),
                                                         m_Opotrebeni->NumericValue(kVybaveniSingle),
                                                         od.isNull() ? QVariant(QDate::currentDate()) : od, QVariant(false));
            // A zero result leaves the piece rent box as it was, and the monthly rent below is
            // then computed from that older figure.
            if (kus != vb::Currency())
                m_NajemneKS->setText(VybaveniStandard(QVariant::fromValue(kus)));
        }
        m_Najemne->setText(VybaveniStandard(QVariant::fromValue(Mnozstvi())));
    });
}

void frmVybaveniBytuDlg::txtNajemneKS_AfterUpdate()
{
    // From here on, changes of price, wear or dates no longer replace this rent; only the
    // multiplication by the count goes on.
    m_Vlastni = true;
    m_Najemne->setText(vb::Format(QVariant::fromValue(Mnozstvi())));
}

cUnitRecordDialog::ItemPtr frmVybaveniBytuDlg::NewItem() const
{
    return std::make_shared<cVybaveniBytuItem>();
}

// Only the description and the start can stop OK here; the number boxes are not tested.
bool frmVybaveniBytuDlg::Checks()
{
    if (m_Popis->Text().isEmpty())
        return Refuse(m_Popis, QStringLiteral("Musí být uvedeno popis vybavení bytu !"), QStringLiteral("Vybavení"));
    return CheckPlatiOd(QStringLiteral("Vybavení"));
}

void frmVybaveniBytuDlg::Fill(cEntityItem& Item)
{
    const auto& kus = static_cast<const cVybaveniBytuItem&>(Item);
    // Stays set until every box is loaded. Without it, a run of the kind handler would replace the
    // stored wear by the kind's default and clear the typed-rent flag.
    m_Plneni = true;
    m_Popis->setText(kus.Popis());
    m_Porizeni->setText(modTechnickeUdaje::DatumText(kus.Porizeni()));
    m_Pocet->setText(VybaveniDesetiny(kus.Pocet()));
    m_PorCena->setText(VybaveniStandard(QVariant::fromValue(kus.PorCena())));
    // Stored kinds count from 1 and the list from 0: kind 7 selects index 6. Kind 0 would give -1
    // and is raised to the first entry.
    m_Typ->setCurrentIndex(qMax(0, kus.TypVybaveni() - 1));
    m_Opotrebeni->setText(VybaveniDesetiny(kus.Opotrebeni()));
    m_NajemneKS->setText(VybaveniStandard(QVariant::fromValue(kus.NajemneKS())));
    m_Najemne->setText(VybaveniStandard(QVariant::fromValue(kus.Najemne())));
    FillPlati(Item);
    // Taken after the boxes are filled, so the record's own flag has the last word over anything
    // the filling set off.
    m_Vlastni = kus.VlastniHodnota();
    m_Plneni = false;
}

// Copies the boxes back without computing anything, so both rents are stored as they are
// displayed. A purchase date that cannot be read is stored as Null.
void frmVybaveniBytuDlg::Write(cEntityItem& Item)
{
    auto& kus = static_cast<cVybaveniBytuItem&>(Item);
    kus.setPopis(m_Popis->Text());
    kus.setPorizeni(VybaveniDatum(m_Porizeni));
    kus.setPocet(m_Pocet->NumericValue(kVybaveniSingle).toFloat());
    kus.setPorCena(m_PorCena->NumericValue(kVybaveniCurrency).value<vb::Currency>());
    kus.setTypVybaveni(m_Typ->currentIndex() + 1);
    kus.setOpotrebeni(m_Opotrebeni->NumericValue(kVybaveniSingle).toFloat());
    kus.setNajemneKS(m_NajemneKS->NumericValue(kVybaveniCurrency).value<vb::Currency>());
    kus.setNajemne(m_Najemne->NumericValue(kVybaveniCurrency).value<vb::Currency>());
    WritePlati(Item);
    // Stored with the record so that Fill can restore it; a typed rent then stays exempt from the
    // rule when the piece is opened again.
    kus.setVlastniHodnota(m_Vlastni);
}
