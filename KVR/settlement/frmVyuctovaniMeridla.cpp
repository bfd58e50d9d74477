/*
 * Lets the clerk enter the invoiced quantity, price, costs and unit of a settlement by meters and
 * shows the figures that follow from them. An edit goes from a box's AfterUpdate through Hodnoty
 * to a VyuctovaniHodnoty function, which works on the open cVyuctovaniItem. In the other direction
 * Vlastnost takes a property name and writes that value of the item into its box. Calculate
 * chooses the engine's routine by the settlement's method, and Soucty supplies the totals for the
 * grid.
 */
#include "KVR/settlement/frmVyuctovaniMeridla.h"

#include "KVR/shell/CommandNames.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/VyuctovaniHodnoty.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace {

QList<cVyuctovaniVodaOkno::Sloupec> MeridlaSloupce()
{
    using W = cVyuctovaniVodaOkno;
    using I = cVyuctovaniPolozkyItem;
    return QList<W::Sloupec>{
               W::SloupecJednotka(),
               W::SloupecPlocha(),
               {"Spotřeba", 960, Qt::AlignHCenter, [](const I& i) { return W::Cislo(i.Mnozstvi_vody()); }},
               {"Náklady", 1200, Qt::AlignRight, [](const I& i) { return W::Castka(i.Naklady()); }},
           }
        + W::SloupceZaver();
}

// An empty box counts as zero, so CCur is not handed a null or empty value.
vb::Currency MeridlaCastka(const ucTextBox* Box)
{
    const QVariant value = Box->NumericValue(6);
    return vb::isNullOrEmpty(value) ? vb::Currency() : vb::CCur(value);
}

} // namespace

frmVyuctovaniMeridla::frmVyuctovaniMeridla(IMainWindow& Main, cAgenda& Agenda)
    : cVyuctovaniVodaOkno(Main, Agenda, cmd::frmVyuctovaniMeridla, QStringLiteral("Vyúčtování podle měřidel: "))
{
    // The box pointers have no value until StrankaZakladni creates the boxes while this call's
    // arguments are built, so PripojVstupy has to come after it.
    Sestav({{StrankaZakladni(), QStringLiteral("Základní údaje a náklady"), nullptr}}, MeridlaSloupce());
    PripojVstupy();
    resize(1000, 660);
}

QWidget* frmVyuctovaniMeridla::StrankaZakladni()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* spotreba = new QGroupBox(QStringLiteral("Spotřeba"));
    spotreba->setObjectName(QStringLiteral("Frame4"));
    auto* g = new QGridLayout(spotreba);
    m_Mnozstvi = CiselnyBox("txtMnozstvi_vody");
    m_Cena = CiselnyBox("txtZakladni_cena_voda");
    m_Naklady = CiselnyBox("txtNaklady_voda");
    // The meter sum and the specific costs are results: PripojVstupy connects no handler to them
    // and Vstupy leaves them out.
    m_Namery = Box("txtPomerove_namery", true, 1);
    m_Merne = Box("txtMerne_naklady_voda", true, 1);
    m_Jednotka = Box("txtMerna_jednotka", false, 2, 10);
    Radek(g, 0, QStringLiteral("Fakturované množství:"), m_Mnozstvi, QStringLiteral("[ m3 ]"));
    Radek(g, 1, QStringLiteral("Fakturovaná cena za jednotku množství:"), m_Cena, QStringLiteral("[Kč/m3]"));
    Radek(g, 2, QStringLiteral("Celkové náklady k vyúčtování:"), m_Naklady, QStringLiteral("[ Kč ]"));
    Radek(g, 3, QStringLiteral("Součet poměrových měřidel:"), m_Namery, QStringLiteral("[ m3 ]"));
    Radek(g, 4, QStringLiteral("Měrné náklady na jednotku množství:"), m_Merne, QStringLiteral("[Kč/m3]"));
    Radek(g, 5, QStringLiteral("Měrná jednotka:"), m_Jednotka, QString());
    g->setRowStretch(6, 1);
    QGroupBox* vyuctovani = RamecVyuctovani();
    vyuctovani->setObjectName(QStringLiteral("Frame1"));
    row->addWidget(vyuctovani, 1);
    row->addWidget(spotreba, 1);
    return page;
}

void frmVyuctovaniMeridla::PripojVstupy()
{
    connect(m_Mnozstvi, &ucTextBox::AfterUpdate, this, [this] {
        const QVariant value = m_Mnozstvi->NumericValue(4);
        const float mnozstvi = vb::isNullOrEmpty(value) ? 0.0f : vb::CSng(value);
        // The number is captured by value, so the change works with what was typed even if it
        // rewrites the boxes on its way.
        Hodnoty([mnozstvi](cVyuctovaniItem& h) { VyuctovaniHodnoty::MnozstviMeridla(h, mnozstvi); });
    });
    connect(m_Naklady, &ucTextBox::AfterUpdate, this, [this] {
        const vb::Currency naklady = MeridlaCastka(m_Naklady);
        Hodnoty([naklady](cVyuctovaniItem& h) { VyuctovaniHodnoty::NakladyMeridla(h, naklady); });
    });
    connect(m_Cena, &ucTextBox::AfterUpdate, this, [this] {
        const vb::Currency cena = MeridlaCastka(m_Cena);
        Hodnoty([cena](cVyuctovaniItem& h) { VyuctovaniHodnoty::CenaMeridla(h, cena); });
    });
    // The unit is plain text with no figures to recompute here, so it goes straight into the item,
    // under the same two conditions that Hodnoty checks.
    connect(m_Jednotka, &ucTextBox::AfterUpdate, this, [this] {
        if (Vyuctovani() && !Zamceno())
            Vyuctovani()->setMerna_jednotka(m_Jednotka->Text());
    });
}

void frmVyuctovaniMeridla::Hodnoty(const std::function<void(cVyuctovaniItem&)>& Zmena)
{
    if (!Vyuctovani() || Zamceno())
        return;
    // An exception must not leave a slot, as Qt does not carry it through the event loop; it ends
    // here as a reported error.
    try {
        Zmena(*Vyuctovani());
    } catch (const std::exception& e) {
        Vyuctovani()->setAllowChangeEvent(false);
        ReportError(QStringLiteral("VypoctiHlavniHodnoty"), QString::fromUtf8(e.what()));
    }
}

// Needs an open settlement, because the item is read without asking whether there is one. A
// property name outside the chain changes nothing.
void frmVyuctovaniMeridla::Vlastnost(const QString& Property)
{
    const cVyuctovaniItem* h = Vyuctovani();
    using C = cVyuctovaniItem::Col;
    if (is(Property, C::Mnozstvi_vody))
        m_Mnozstvi->setText(Cislo(h->Mnozstvi_vody()));
    else if (is(Property, C::Zakladni_cena_voda))
        m_Cena->setText(Castka(h->Zakladni_cena_voda()));
    else if (is(Property, C::Naklady_voda))
        m_Naklady->setText(Castka(h->Naklady_voda()));
    else if (is(Property, C::Pomerove_namery))
        m_Namery->setText(Cislo(h->Pomerove_namery()));
    else if (is(Property, C::Merne_naklady_voda))
        m_Merne->setText(CastkaProsta(h->Merne_naklady_voda()));
    else if (is(Property, C::Merna_jednotka))
        m_Jednotka->setText(h->Merna_jednotka());
}

QList<ucTextBox*> frmVyuctovaniMeridla::Vstupy() const
{
    return {m_Mnozstvi, m_Cena, m_Naklady, m_Jednotka};
}

QString frmVyuctovaniMeridla::SkupinaSestav() const
{
    return QStringLiteral("Sestavy vyúčtování druhu položky ") + txtDruhSluzby()->Text();
}

// The first three totals follow the order of the area, consumption and costs columns in
// MeridlaSloupce. Consumption comes from the item's own meter sum, not from the units' sum. The
// last figure is positive when more was prescribed than spent: 1200 prescribed against costs of
// 1000 gives 200.
QStringList frmVyuctovaniMeridla::Soucty() const
{
    const cVyuctovaniItem* h = Vyuctovani();
    vb::Currency predepsano, naklady, zaplaceno;
    float mereno = 0;
    // Fills the four variables by reference; zaplaceno and mereno are there for the call and go no
    // further.
    h->Polozky()->SumHodnoty(predepsano, naklady, zaplaceno, mereno);
    return {Cislo(h->Podlahova_plocha()), Cislo(h->Pomerove_namery()), Castka(naklady), Castka(predepsano),
            Castka(predepsano - naklady)};
}

void frmVyuctovaniMeridla::Calculate()
{
    // Read once and captured by value. With a method other than the two by meters, the lambda
    // calls no routine of the engine.
    const int metoda = Vyuctovani() ? Vyuctovani()->Metoda() : 0;
    Spocti([metoda](cVyuctovaniService& engine) {
        if (metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer)
            engine.VypocetVyuctovaniMeridlaPomer();
        else if (metoda == kvrDruhSluzbyVyuctovani_MeridlaPrimo)
            engine.VypocetVyuctovaniMeridlaPrimo();
    });
}
