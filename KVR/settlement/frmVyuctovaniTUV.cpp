/*
 * Window for settling hot water: two pages of header values, a list of the units' shares with
 * totals, and the wiring between them. One table, kTuvPole, ties each header property to its text
 * box, its display format and whether it is typed. A typed value is written to the settlement and
 * the header values are recalculated through VyuctovaniHodnoty; Vlastnost carries single
 * properties the other way, from the settlement to the boxes. The pages have to be built before
 * the inputs are connected, because both work through the boxes registered in m_Pole. Calculate
 * runs the separate calculation of the service.
 */
#include "KVR/settlement/frmVyuctovaniTUV.h"

#include "KVR/shell/CommandNames.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/VyuctovaniHodnoty.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <cmath>

namespace {

// Selects the conversion and formatter in Vlastnost: Cislo goes through a single, the other two
// through currency and differ only in the formatter called.
enum class TuvTvar { Cislo, Castka, CastkaProsta };

struct TuvPole {
    // Serves three purposes, so it must be spelled alike everywhere: the settlement's property,
    // the key in m_Pole and, after "txt", the object name of the box.
    const char* Name;
    TuvTvar Tvar;
    // Decides which boxes PripojVstupy connects and Vstupy returns. The page builders pass the
    // same choice to Pridej separately, so a change here has to be made there as well.
    bool Vstup;
};

// The header's values on the window, how they show and whether the clerk types them.
const TuvPole kTuvPole[] = {
    {"Zakladni_slozka_teplo", TuvTvar::Cislo, true}, {"Spotrebni_slozka_teplo", TuvTvar::Cislo, true},
    {"Podlahova_plocha", TuvTvar::Cislo, false},     {"Zapocitatelna_plocha", TuvTvar::Cislo, false},
    {"Prumerny_pocet_osob", TuvTvar::Cislo, false},  {"Mnozstvi_teplo", TuvTvar::Cislo, true},
    {"Zakladni_cena_teplo", TuvTvar::Castka, true},  {"Naklady_teplo", TuvTvar::Castka, false},
    {"Zakladni_slozka_m2", TuvTvar::Castka, false},  {"Spotrebni_slozka_m3", TuvTvar::Castka, false},
    {"Mnozstvi_vody", TuvTvar::Cislo, true},         {"Zakladni_cena_voda", TuvTvar::Castka, true},
    {"Naklady_voda", TuvTvar::Castka, false},        {"Pomerove_namery", TuvTvar::Cislo, false},
    {"Merne_naklady_voda", TuvTvar::CastkaProsta, false},
};

// Ignores case, so callers should go on with the Name of the entry found and not with their own
// spelling. Returns null for a property that has no box on this window.
const TuvPole* TuvNajdi(const QString& Property)
{
    for (const TuvPole& p : kTuvPole) {
        if (Property.compare(QLatin1String(p.Name), Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

// Columns of the list: the shared ones for the unit and its area come first and the shared closing
// ones last, with the hot water values between them. Each lambda formats one value of a row's
// item.
QList<cVyuctovaniVodaOkno::Sloupec> TuvSloupce()
{
    using W = cVyuctovaniVodaOkno;
    using I = cVyuctovaniPolozkyItem;
    const Qt::Alignment c = Qt::AlignHCenter, r = Qt::AlignRight;
    return QList<W::Sloupec>{
               W::SloupecJednotka(),
               W::SloupecPlocha(),
               {"Zap.plocha", 960, c, [](const I& i) { return W::Cislo(i.Zapocitatelna_plocha()); }},
               {"Spotřeba", 960, c, [](const I& i) { return W::Cislo(i.Mnozstvi_vody()); }},
               {"Základní složka", 1320, r, [](const I& i) { return W::Castka(i.Zakladni_slozka()); }},
               {"Spotřební složka", 1320, r, [](const I& i) { return W::Castka(i.Spotrebni_slozka()); }},
               {"Voda", 1200, r, [](const I& i) { return W::Castka(i.Naklady_voda()); }},
               {"Celkem", 1200, r, [](const I& i) { return W::Castka(i.Naklady()); }},
           }
        + W::SloupceZaver();
}

// Created without a parent; the layout of the page adopts it. The starting value is set before any
// handler is connected, so it triggers no calculation.
QSpinBox* TuvUpDown(const char* Name, int Value)
{
    auto* ud = new QSpinBox;
    ud->setObjectName(QString::fromLatin1(Name));
    ud->setRange(0, 100);
    ud->setValue(Value);
    ud->setFixedWidth(56);
    return ud;
}

} // namespace

// The order matters. Both pages must exist before Sestav, as Pole finds the heat quantity box only
// after StrankaNaklady has registered it, and PripojVstupy looks up every typed box.
frmVyuctovaniTUV::frmVyuctovaniTUV(IMainWindow& Main, cAgenda& Agenda)
    : cVyuctovaniVodaOkno(Main, Agenda, cmd::frmVyuctovaniTUV, QStringLiteral("Vyúčtování TUV: "))
{
    QWidget* zakladni = StrankaZakladni();
    QWidget* naklady = StrankaNaklady();
    Sestav({{zakladni, QStringLiteral("Základní údaje"), txtOznaceni()},
            {naklady, QStringLiteral("Náklady"), Pole(QStringLiteral("Mnozstvi_teplo"))}},
           TuvSloupce());
    PripojVstupy();
    resize(1060, 700);
}

// Creates the box and registers it under the bare name, so "txtMnozstvi_vody" is found as
// "Mnozstvi_vody". Typed boxes come from CiselnyBox, the others from Box.
ucTextBox* frmVyuctovaniTUV::Pridej(const char* Name, bool Vstup)
{
    ucTextBox* box = Vstup ? CiselnyBox((QByteArray("txt") + Name).constData()) : Box((QByteArray("txt") + Name).constData(), true, 1);
    m_Pole.insert(QString::fromLatin1(Name), box);
    return box;
}

// Null for a name that no page has registered.
ucTextBox* frmVyuctovaniTUV::Pole(const QString& Name) const
{
    return m_Pole.value(Name);
}

QWidget* frmVyuctovaniTUV::StrankaZakladni()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* nastaveni = new QGroupBox(QStringLiteral("Nastavení výpočtu"));
    auto* g = new QGridLayout(nastaveni);
    // The starting percentages add up to 100, as the two components split the whole heating cost.
    m_udZakladni = TuvUpDown("udZakladni_slozka_teplo", 30);
    m_udSpotrebni = TuvUpDown("udSpotrebni_slozka_teplo", 70);
    Zamykat(m_udZakladni);
    Zamykat(m_udSpotrebni);
    auto* zakladni = new QHBoxLayout;
    zakladni->addWidget(Pridej("Zakladni_slozka_teplo", true));
    zakladni->addWidget(m_udZakladni);
    auto* spotrebni = new QHBoxLayout;
    spotrebni->addWidget(Pridej("Spotrebni_slozka_teplo", true));
    spotrebni->addWidget(m_udSpotrebni);
    g->addWidget(new QLabel(QStringLiteral("Základní složka nákladů na ohřev TUV:")), 0, 0);
    g->addLayout(zakladni, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("[ % ]")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Spotřební složka nákladů na ohřev TUV:")), 1, 0);
    g->addLayout(spotrebni, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("[ % ]")), 1, 2);
    Radek(g, 2, QStringLiteral("Podlahová plocha zúčtovací jednotky:"), Pridej("Podlahova_plocha", false), QStringLiteral("[ m2 ]"));
    Radek(g, 3, QStringLiteral("Započitatelná podlahová plocha ZJ:"), Pridej("Zapocitatelna_plocha", false), QStringLiteral("[ m2 ]"));
    Radek(g, 4, QStringLiteral("Průměrný počet obyvatel v ZJ za období:"), Pridej("Prumerny_pocet_osob", false), QString());
    g->setRowStretch(5, 1);
    row->addWidget(RamecVyuctovani(), 1);
    row->addWidget(nastaveni, 1);
    return page;
}

QWidget* frmVyuctovaniTUV::StrankaNaklady()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* teplo = new QGroupBox(QStringLiteral("Náklady na ohřev TUV"));
    auto* g1 = new QGridLayout(teplo);
    Radek(g1, 0, QStringLiteral("Spotřeba tepla pro ohřev TUV celé ZJ:"), Pridej("Mnozstvi_teplo", true), QStringLiteral("[ GJ ]"));
    Radek(g1, 1, QStringLiteral("Cena tepla pro TUV:"), Pridej("Zakladni_cena_teplo", true), QStringLiteral("[Kč/GJ]"));
    Radek(g1, 2, QStringLiteral("Celkové náklady na teplo pro ohřev TUV:"), Pridej("Naklady_teplo", false), QStringLiteral("[ Kč ]"));
    // Despite sharing its label with the percentage on the first page, this is a calculated rate
    // per square metre; the row below is likewise the rate per cubic metre.
    Radek(g1, 3, QStringLiteral("Základní složka nákladů na ohřev TUV:"), Pridej("Zakladni_slozka_m2", false), QStringLiteral("[Kč/m2]"));
    Radek(g1, 4, QStringLiteral("Spotřební složka nákladů na ohřev TUV:"), Pridej("Spotrebni_slozka_m3", false), QStringLiteral("[Kč/m3]"));
    auto* voda = new QGroupBox(QStringLiteral("Studená voda pro přípravu TUV"));
    auto* g2 = new QGridLayout(voda);
    Radek(g2, 0, QStringLiteral("Množství studené vody pro přípravu TUV:"), Pridej("Mnozstvi_vody", true), QStringLiteral("[ m3 ]"));
    Radek(g2, 1, QStringLiteral("Cena studené vody pro přípravu TUV:"), Pridej("Zakladni_cena_voda", true), QStringLiteral("[Kč/m3]"));
    Radek(g2, 2, QStringLiteral("Celkové náklady na studenou vodu:"), Pridej("Naklady_voda", false), QStringLiteral("[ Kč ]"));
    Radek(g2, 3, QStringLiteral("Součet poměrových měřidel:"), Pridej("Pomerove_namery", false), QStringLiteral("[ m3 ]"));
    Radek(g2, 4, QStringLiteral("Měrné náklady na vodu:"), Pridej("Merne_naklady_voda", false), QStringLiteral("[Kč/m3]"));
    row->addWidget(teplo, 1);
    row->addWidget(voda, 1);
    return page;
}

// Connects the typed boxes and the two up-downs. Every typed entry of kTuvPole must already have
// its box, because the lookup result is used without a check.
void frmVyuctovaniTUV::PripojVstupy()
{
    for (const TuvPole& p : kTuvPole) {
        if (!p.Vstup)
            continue;
        ucTextBox* box = Pole(QString::fromLatin1(p.Name));
        connect(box, &ucTextBox::AfterUpdate, this, [this, box] {
            if (!Vyuctovani() || Zamceno())
                return;
            // Drops the "txt" prefix: "txtZakladni_cena_voda" becomes "Zakladni_cena_voda".
            const QString name = box->objectName().mid(3);
            const QVariant value = box->NumericValue(5);
            // An emptied box counts as zero.
            const double cislo = vb::isNullOrEmpty(value) ? 0.0 : vb::CDbl(value);
            cVyuctovaniItem* h = Vyuctovani();
            // The percentages depend on each other, so they take their own path through Procenta,
            // which does its own calculation; running Prepocti as well is not needed.
            if (name == QLatin1String("Zakladni_slozka_teplo") || name == QLatin1String("Spotrebni_slozka_teplo")) {
                Procenta(name.startsWith(QLatin1String("Zakladni")), cislo);
                return;
            }
            // A new typed property needs its own branch here. Without one the header would be
            // recalculated but the typed value never stored. Prices are read again and converted
            // to currency directly, not taken from the double.
            if (name == QLatin1String("Mnozstvi_teplo"))
                h->setMnozstvi_teplo(float(cislo));
            else if (name == QLatin1String("Mnozstvi_vody"))
                h->setMnozstvi_vody(float(cislo));
            else if (name == QLatin1String("Zakladni_cena_teplo"))
                h->setZakladni_cena_teplo(vb::CCur(box->NumericValue(6)));
            else if (name == QLatin1String("Zakladni_cena_voda"))
                h->setZakladni_cena_voda(vb::CCur(box->NumericValue(6)));
            Prepocti();
        });
    }
    // An up-down steps its percentage; the other follows as the complement.
    connect(m_udZakladni, &QSpinBox::valueChanged, this, [this](int value) { Procenta(true, value); });
    connect(m_udSpotrebni, &QSpinBox::valueChanged, this, [this](int value) { Procenta(false, value); });
}

// Checks for a settlement and the lock itself because the up-downs call it directly, without the
// checks made in the handler of the boxes.
void frmVyuctovaniTUV::Procenta(bool Zakladni, double Hodnota)
{
    if (!Vyuctovani() || Zamceno())
        return;
    // A failed calculation is reported here and goes no further, since Qt does not support
    // exceptions thrown out of a slot through its signal delivery.
    try {
        if (Zakladni)
            VyuctovaniHodnoty::ZakladniSlozkaTUV(*Vyuctovani(), Hodnota, Zaokrouhleni());
        else
            VyuctovaniHodnoty::SpotrebniSlozkaTUV(*Vyuctovani(), Hodnota, Zaokrouhleni());
    } catch (const std::exception& e) {
        Vyuctovani()->setAllowChangeEvent(false);
        ReportError(QStringLiteral("VypoctiHlavniHodnoty"), QString::fromUtf8(e.what()));
    }
}

// Has no check of its own: the caller must have made sure that a settlement is loaded and not
// locked, as the handler of the boxes does.
void frmVyuctovaniTUV::Prepocti()
{
    try {
        VyuctovaniHodnoty::HlavniHodnotyTUV(*Vyuctovani(), Zaokrouhleni());
    } catch (const std::exception& e) {
        Vyuctovani()->setAllowChangeEvent(false);
        ReportError(QStringLiteral("VypoctiHlavniHodnoty"), QString::fromUtf8(e.what()));
    }
}

// Shows one property of the settlement in its box; a property without a box is ignored. A
// settlement must be loaded, as its value is read straight away. A null value is shown as zero.
void frmVyuctovaniTUV::Vlastnost(const QString& Property)
{
    const TuvPole* pole = TuvNajdi(Property);
    if (!pole)
        return;
    const QVariant value = Vyuctovani()->Value(QString::fromLatin1(pole->Name));
    ucTextBox* box = Pole(QString::fromLatin1(pole->Name));
    switch (pole->Tvar) {
    case TuvTvar::Cislo: box->setText(Cislo(vb::CSng(vb::Nz(value, 0)))); break;
    case TuvTvar::Castka: box->setText(Castka(vb::CCur(vb::Nz(value, 0)))); break;
    case TuvTvar::CastkaProsta: box->setText(CastkaProsta(vb::CCur(vb::Nz(value, 0)))); break;
    }
    // The up-downs stay in step with their boxes without running their handlers.
    QSpinBox* ud = is(Property, cVyuctovaniItem::Col::Zakladni_slozka_teplo)    ? m_udZakladni
                   : is(Property, cVyuctovaniItem::Col::Spotrebni_slozka_teplo) ? m_udSpotrebni
                                                                               : nullptr;
    if (ud) {
        // The up-down holds whole percents while the box may hold fractions. With 33.4 the up-down
        // goes to 33; unblocked, its signal would call Procenta with 33 and overwrite the 33.4
        // just shown. The blocker lasts to the end of this block.
        const QSignalBlocker blocker(ud);
        // Rounds to the nearest whole number, halves away from zero, then limits it to the
        // up-down's range: 33.5 gives 34 and 120 gives 100.
        ud->setValue(qBound(0, int(std::lround(vb::CDbl(vb::Nz(value, 0)))), 100));
    }
}

// Typed boxes in the order of kTuvPole, which differs from their order on the pages only in what
// stands between them. The up-downs are not included.
QList<ucTextBox*> frmVyuctovaniTUV::Vstupy() const
{
    QList<ucTextBox*> vstupy;
    for (const TuvPole& p : kTuvPole) {
        if (p.Vstup)
            vstupy << Pole(QString::fromLatin1(p.Name));
    }
    return vstupy;
}

QString frmVyuctovaniTUV::SkupinaSestav() const
{
    return QStringLiteral("Sestavy vyúčtování druhu položky (TUV)");
}

// Totals in the order of the columns from the area to Celkem, then the prescribed sum and the
// balance, so keep it in step with TuvSloupce. The areas and the metered total come from the
// header; the cost components are added up from the items.
QStringList frmVyuctovaniTUV::Soucty() const
{
    const cVyuctovaniItem* h = Vyuctovani();
    vb::Currency zakladni, spotrebni, voda, predepsano, naklady, zaplaceno;
    float mereno = 0;
    for (const auto& held : *h->Polozky()) {
        const auto item = cVyuctovaniPolozky::Typed(held);
        zakladni += item->Zakladni_slozka();
        spotrebni += item->Spotrebni_slozka();
        voda += item->Naklady_voda();
    }
    // Fills all four variables, though the paid and measured sums are not shown here. The balance
    // is prescribed minus cost: 12000 prescribed against 10500 gives 1500, and a negative result
    // means the costs were higher.
    h->Polozky()->SumHodnoty(predepsano, naklady, zaplaceno, mereno);
    return {Cislo(h->Podlahova_plocha()), Cislo(h->Zapocitatelna_plocha()), Cislo(h->Pomerove_namery()), Castka(zakladni),
            Castka(spotrebni), Castka(voda), Castka(naklady), Castka(predepsano), Castka(predepsano - naklady)};
}

// Spocti supplies the service; the lambda only picks the hot water calculation.
void frmVyuctovaniTUV::Calculate()
{
    Spocti([](cVyuctovaniService& engine) { engine.VypocetVyuctovaniTeplaVoda(); });
}
