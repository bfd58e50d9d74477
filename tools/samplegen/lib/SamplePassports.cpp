#include "tools/samplegen/lib/SamplePassports.h"

#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/rtf/RtfWriter.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <iterator>

namespace samplegen {

namespace {

constexpr int kPodlaziTyp = 4;

// The recordsets of the tree and detail tables, each open on no rows for adding.
struct Tabulky {
    cADODBRecordset Pasporty, Domy, Patra, Byty, Prostory;

    explicit Tabulky(const std::shared_ptr<cConnection>& connection)
    {
        for (auto [rs, table] : {std::pair{&Pasporty, "Pasporty"}, std::pair{&Domy, "PasportyDum"},
                                 std::pair{&Patra, "PasportyPatra"}, std::pair{&Byty, "PasportyByty"},
                                 std::pair{&Prostory, "PasportyProstory"}})
            EntityRows::Open(*rs, connection, QStringLiteral("SELECT * FROM %1 WHERE ID=0;").arg(QLatin1String(table)));
    }
};

// Adds a row and gives its ID; the recordset stays on it.
int Pridej(cADODBRecordset& rs, const QStringList& columns, const QVariantList& values)
{
    QVariantList names;
    for (const QString& column : columns)
        names << column;
    EntityRows::Require(rs.AddNew(names, values) && rs.Update(), rs);
    return vb::CLng(EntityRows::ColumnValue(rs, QStringLiteral("ID")));
}

QString DveCislice(int cislo)
{
    return QStringLiteral("%1").arg(cislo % 100, 2, 10, QLatin1Char('0'));
}

int PridejUzel(Tabulky& t, int level, const QVariant& parent, const QString& caption, int typ, const QVariant& source,
               int poradi, const QVariant& cislo = QVariant(), const QVariant& skupina = QVariant())
{
    return Pridej(t.Pasporty,
                  {QStringLiteral("Level"), QStringLiteral("ParentID"), QStringLiteral("Caption"),
                   QStringLiteral("PasportType"), QStringLiteral("PasportSource"), QStringLiteral("Poradi"),
                   QStringLiteral("Cislo"), QStringLiteral("MajetkovaSkupina")},
                  {level, parent, caption, typ, source, poradi, cislo, skupina});
}

// The floor area of a unit: rooms of 12 to 22 m², kitchen, bathroom, hall and toilet.
float PlochaBytu(SampleRandom& random, int pokoje)
{
    return float(pokoje * random.Between(12, 22) + 22 + random.Between(0, 6));
}

void PridejJednotku(SampleContext& context, Tabulky& t, int dum, int patroUzel, int patroRadek, bool byt, int cislo,
                    int poradi)
{
    Jednotka jednotka;
    jednotka.Dum = dum;
    jednotka.Byt = byt;
    jednotka.Cislo = cislo;
    jednotka.Pokoje = byt ? context.Random.Between(1, 4) : 1;
    jednotka.Plocha = byt ? PlochaBytu(context.Random, jednotka.Pokoje) : float(context.Random.Between(30, 90));
    // The building's number and the unit's: flats from 1, spaces from 901.
    jednotka.VS = QStringLiteral("%1%2").arg(dum + 1, 3, 10, QLatin1Char('0')).arg(byt ? cislo : 900 + cislo, 3, 10,
                                                                                    QLatin1Char('0'));
    const QString nazev = (byt ? QStringLiteral("byt č. ") : QStringLiteral("prostor č. ")) + DveCislice(cislo);
    const float podlahova = jednotka.Plocha;
    const float celkova = podlahova + (byt ? float(context.Random.Between(2, 6)) : 0.0f);
    const int radek = byt ? Pridej(t.Byty,
                                   {QStringLiteral("LevelID"), QStringLiteral("Nazev"), QStringLiteral("Cislo"),
                                    QStringLiteral("CisloBytu"), QStringLiteral("PocetMistnosti"),
                                    QStringLiteral("VelikostBytu"), QStringLiteral("VariabilniSymbol"),
                                    QStringLiteral("Celkova_plocha"), QStringLiteral("Podlahova_plocha"),
                                    QStringLiteral("Zapocitatelna_tuv"), QStringLiteral("Zapocitatelna_teplo")},
                                   {patroRadek, nazev, cislo, DveCislice(cislo), float(jednotka.Pokoje + 2),
                                    QStringLiteral("%1+1").arg(jednotka.Pokoje), jednotka.VS, celkova, podlahova,
                                    podlahova, podlahova})
                          : Pridej(t.Prostory,
                                   {QStringLiteral("LevelID"), QStringLiteral("Nazev"), QStringLiteral("Cislo"),
                                    QStringLiteral("CisloProstoru"), QStringLiteral("PocetMistnosti"),
                                    QStringLiteral("VariabilniSymbol"), QStringLiteral("Celkova_plocha"),
                                    QStringLiteral("Podlahova_plocha"), QStringLiteral("Zapocitatelna_tuv"),
                                    QStringLiteral("Zapocitatelna_teplo")},
                                   {patroRadek, nazev, cislo, DveCislice(cislo), 2.0f, jednotka.VS, celkova, podlahova,
                                    0.0f, podlahova});
    jednotka.Pasport = PridejUzel(t, 5, patroUzel, nazev, byt ? kvrTypPasportuByt : kvrTypPasportuProstor, radek,
                                  poradi, DveCislice(cislo));
    context.Jednotky.append(jednotka);
}

void PridejPatro(SampleContext& context, Tabulky& t, int dum, int uroven, int poradi, int byty, int prostory,
                 int& cisloBytu, int& cisloProstoru)
{
    const QString nazev = QStringLiteral("%1. podlaží").arg(uroven);
    const int uzel = PridejUzel(t, 4, context.Domy[dum].Pasport, nazev, kPodlaziTyp, QVariant(), poradi);
    const QString klic = QStringLiteral("P") + QStringLiteral("000%1").arg(uroven).right(3);
    const int radek = Pridej(t.Patra,
                             {QStringLiteral("PasportID"), QStringLiteral("Nazev"), QStringLiteral("Level"),
                              QStringLiteral("Key"), QStringLiteral("Byty"), QStringLiteral("Prostory")},
                             {uzel, nazev, uroven, klic, byty, prostory});
    // The tree recordset still stands on the floor's node.
    EntityRows::Require(t.Pasporty.Update(QStringLiteral("PasportSource"), radek), t.Pasporty);
    int jednotka = 0;
    for (int i = 0; i < byty; ++i)
        PridejJednotku(context, t, dum, uzel, radek, true, ++cisloBytu, ++jednotka);
    for (int i = 0; i < prostory; ++i)
        PridejJednotku(context, t, dum, uzel, radek, false, ++cisloProstoru, ++jednotka);
}

int ZeSeznamu(const std::vector<int>& hodnoty, int index)
{
    return hodnoty.empty() ? 0 : hodnoty.at(size_t(qMin(index, int(hodnoty.size()) - 1)));
}

// The first buildings carry a note, as the clerks write them in the passport tree.
void PridejPoznamku(SampleContext& context, int pasport, int index)
{
    static const char* const poznamky[] = {"Výměna oken proběhla v roce 2024.",
                                           "Revize hromosvodu každé tři roky; klíče od půdy má domovník.",
                                           "Fasáda zateplena, záruka do roku 2031."};
    if (index >= int(std::size(poznamky)))
        return;
    rtf::RtfParagraph odstavec;
    rtf::RtfRun text;
    text.text = QString::fromUtf8(poznamky[index]);
    text.font = QStringLiteral("Arial");
    odstavec.runs << text;
    const QString rtf = QString::fromLatin1(rtf::RtfWriter::write(rtf::RtfDocument{{odstavec}}));
    if (!context.Connection->Execute(
            QStringLiteral("UPDATE Pasporty SET Pasporty.[Note] = %1 WHERE ID = %2;").arg(jet::textLiteral(rtf)).arg(pasport)))
        throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Poznámku pasportu nelze uložit."));
}

void PridejDum(SampleContext& context, Tabulky& t, int index)
{
    Dum dum;
    dum.Mesto = context.Random.Mesto();
    dum.Ulice = context.Random.Ulice();
    dum.CisloPopisne = QString::number(context.Random.Between(100, 2999));
    const QString cisloOrientacni = QString::number(index % 40 + 1);
    dum.Nazev = QStringLiteral("%1 %2/%3, %4").arg(dum.Ulice, dum.CisloPopisne, cisloOrientacni, dum.Mesto.Nazev);
    const QString cisloDomu = QStringLiteral("000%1").arg(index + 1).right(3);
    const int radek = Pridej(t.Domy,
                             {QStringLiteral("Nazev"), QStringLiteral("Group"), QStringLiteral("Ulice"),
                              QStringLiteral("CisloPopisne"), QStringLiteral("CisloOrientacni"),
                              QStringLiteral("CisloDomu"), QStringLiteral("PSC"), QStringLiteral("PocetBudov")},
                             {dum.Nazev.left(100), false, dum.Ulice, dum.CisloPopisne, cisloOrientacni, cisloDomu,
                              dum.Mesto.PSC, 1});
    dum.Pasport = PridejUzel(t, 3, QVariant(), dum.Nazev.left(50), kvrTypPasportuDum, radek, index + 1, QVariant(),
                             cisloDomu);
    context.Domy.append(dum);
    PridejPoznamku(context, dum.Pasport, index);

    const SampleSize& size = context.Size;
    const int byty = ZeSeznamu(size.BytyNaPodlazi, index);
    const int prostory = ZeSeznamu(size.Prostory, index);
    int cisloBytu = 0, cisloProstoru = 0, poradi = 0;
    // The spaces lie in the cellar when there is one, else on the ground floor among the flats.
    if (size.Sklep)
        PridejPatro(context, t, index, -1, ++poradi, 0, prostory, cisloBytu, cisloProstoru);
    for (int uroven = 1; uroven <= size.Podlazi; ++uroven)
        PridejPatro(context, t, index, uroven, ++poradi, byty, !size.Sklep && uroven == 1 ? prostory : 0, cisloBytu,
                    cisloProstoru);
}

} // namespace

bool NastavSpravuDomu(SampleContext& context)
{
    cBankovniUcty ucty;
    ucty.setConnection(context.Connection);
    if (!ucty.LoadData() || ucty.Count() == 0)
        return false;
    const int ucet = ucty.Item(1)->ID();
    for (const Dum& dum : context.Domy) {
        cPasport pasport;
        pasport.setConnection(context.Connection);
        if (!pasport.LoadData(dum.Pasport, true))
            return false;
        pasport.setBankovniUcet(ucet);
        const auto ostatni = pasport.Values() ? pasport.Values()->Find(QStringLiteral("OSTATNIUDAJE")) : nullptr;
        if (ostatni && ostatni->Values() && ostatni->Values()->Contains(QStringLiteral("VLASTNIK")))
            ostatni->Values()->Item(QStringLiteral("VLASTNIK"))->setValue(1);
        if (!pasport.SaveData(false))
            return false;
    }
    return true;
}

namespace {

struct Mistnost {
    const char* Popis;
    int Pouziti;
    int Od, Do;   // area, m²
};

const Mistnost kPrislusenstvi[] = {{"Kuchyně", kvrMistnostiPouziti_Prislusenstvi, 8, 12},
                                   {"Koupelna", kvrMistnostiPouziti_Prislusenstvi, 4, 6},
                                   {"WC", kvrMistnostiPouziti_Prislusenstvi, 1, 2},
                                   {"Předsíň", kvrMistnostiPouziti_Prislusenstvi, 4, 8}};

bool UlozMistnosti(SampleContext& context, const Jednotka& jednotka)
{
    cMistnosti mistnosti;
    mistnosti.setConnection(context.Connection);
    mistnosti.setPasportID(jednotka.Pasport);
    const auto pridej = [&](const QString& popis, int pouziti, float plocha) {
        auto mistnost = mistnosti.CreateItem();
        mistnost->setPopis(popis);
        mistnost->setPouziti(pouziti);
        mistnost->setCelkova_plocha(plocha);
        mistnost->setPodlahova_plocha(plocha);
        mistnost->setZapocitatelna_tuv(plocha);
        mistnost->setZapocitatelna_teplo(plocha);
        mistnosti.Add(mistnost, mistnost->Key());
    };
    if (jednotka.Byt) {
        for (int i = 0; i < jednotka.Pokoje; ++i)
            pridej(i == 0 ? QStringLiteral("Obývací pokoj") : QStringLiteral("Pokoj %1").arg(i),
                   kvrMistnostiPouziti_Obytna, float(context.Random.Between(12, 22)));
        for (const Mistnost& m : kPrislusenstvi)
            pridej(QString::fromUtf8(m.Popis), m.Pouziti, float(context.Random.Between(m.Od, m.Do)));
    } else {
        pridej(QStringLiteral("Prodejna"), kvrMistnostiPouziti_NebytovyProstor, jednotka.Plocha - 6);
        pridej(QStringLiteral("Sklad"), kvrMistnostiPouziti_NebytovyProstor, 6);
    }
    return Uloz(context, mistnosti);
}

struct Vybaveni {
    const char* Popis;
    int Typ;
    int Cena;
    float Opotrebeni;   // % a year
};

const Vybaveni kVybaveni[] = {{"Kuchyňská linka", 1, 24000, 6.67f},
                              {"Sporák plynový", 2, 9000, 10.0f},
                              {"Vana smaltovaná", 3, 7000, 4.0f},
                              {"Kombinovaný kotel", 5, 32000, 6.67f}};

bool UlozVybaveni(SampleContext& context, const Jednotka& jednotka)
{
    const auto vybaveni = ZaJednotku<cVybaveniBytu>(context, jednotka.Pasport);
    const QDate porizeni(context.Random.Between(2012, 2024), context.Random.Between(1, 12), 1);
    for (const Vybaveni& v : kVybaveni) {
        const auto item = Zaznam(context, *vybaveni);
        item->setPopis(QString::fromUtf8(v.Popis));
        item->setTypVybaveni(v.Typ);
        item->setPocet(1);
        item->setPorizeni(porizeni);
        item->setPorCena(vb::Currency::fromUnits(v.Cena));
        item->setOpotrebeni(v.Opotrebeni);
        item->setNajemne(item->VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                              QVariant(QDate(context.Size.Rok, 1, 1))));
    }
    return Uloz(context, *vybaveni);
}

} // namespace

bool VytvorDomy(SampleContext& context)
{
    return modMain::Trap(QStringLiteral("samplegen.VytvorDomy"), false, [&] {
        Tabulky tabulky(context.Connection);
        for (int i = 0; i < context.Size.Domy; ++i)
            PridejDum(context, tabulky, i);
        return true;
    });
}

bool VytvorMistnosti(SampleContext& context)
{
    for (const Jednotka& jednotka : context.Jednotky) {
        if (!UlozMistnosti(context, jednotka))
            return false;
        if (jednotka.Byt && !UlozVybaveni(context, jednotka))
            return false;
    }
    return true;
}

} // namespace samplegen
