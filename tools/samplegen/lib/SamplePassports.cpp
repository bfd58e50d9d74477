/*
 * Makes the buildings, flats and spaces of the sample and fills their cards, rooms and equipment.
 * VytvorDomy first plans everything in memory, has the wizard's generator write it, then reads the
 * new units back in plan order to learn their IDs. That leaves context.Domy and context.Jednotky
 * filled, and the later steps work from these lists, so it must run first. Helpers inside
 * VytvorDomy report failure by throwing; the remaining functions return false and stop at the
 * first failure, leaving what was saved before.
 */
#include "tools/samplegen/lib/SamplePassports.h"

#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomuWiz.h"
#include "KVRZaklad/passports/cPasportDumWizPatra.h"
#include "KVRZaklad/passports/cPasportNoveDomy.h"
#include "KVRZaklad/passports/cPasportPredpisyWizard.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/rtf/RtfWriter.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <iterator>

namespace samplegen {

namespace {

const QString kSkupina = QStringLiteral("Sídliště Na Výsluní");

// Turns a false result into a VbError, so that the nested steps of VytvorDomy end at once without
// passing a status through each of them.
void Require(bool ok, const QString& what)
{
    if (!ok)
        throw vb::VbError(vb::err::InvalidProcedureCall, what);
}

// The floor area of a unit: rooms of 12 to 22 m², kitchen, bathroom, hall and toilet.
float PlochaBytu(SampleRandom& random, int pokoje)
{
    // One draw sets the size of every room of the flat: 2 rooms with draws of 15 and 4 give 2 * 15
    // + 22 + 4 = 56 m².
    return float(pokoje * random.Between(12, 22) + 22 + random.Between(0, 6));
}

// An index past the end takes the last value, so a short list serves any number of buildings: {4,
// 6} gives 4, 6, 6, 6. An empty list gives 0.
int ZeSeznamu(const std::vector<int>& hodnoty, int index)
{
    return hodnoty.empty() ? 0 : hodnoty.at(size_t(qMin(index, int(hodnoty.size()) - 1)));
}

// What the sample knows of a unit before the generator writes it: its draws, in plan order.
struct Plan {
    // Its Pasport is not known yet; DoplnDum sets it on a copy once the rows exist.
    Jednotka jednotka;
    // Goes to Celkova_plocha. A flat has 2 to 6 m² more here than its floor area, a space exactly
    // its floor area.
    float celkova = 0;
};

// A building as the clerk plans it in the wizard: its street and numbers, floors from the
// cellar up, the spaces in the cellar or else on the ground floor.
std::shared_ptr<cPasportDomuWiz> NaplanujDum(SampleContext& context, const cPasportDomuWizard& predpisy, int index,
                                             QList<Plan>& jednotky)
{
    // Draws are taken from the shared context.Random in a fixed order, so a draw added or moved
    // here changes what later steps receive.
    Dum dum;
    dum.Mesto = context.Random.Mesto();
    dum.Ulice = context.Random.Ulice();
    dum.CisloPopisne = QString::number(context.Random.Between(100, 2999));
    const QString cisloOrientacni = QString::number(index % 40 + 1);
    dum.Nazev = QStringLiteral("%1 %2/%3, %4").arg(dum.Ulice, dum.CisloPopisne, cisloOrientacni, dum.Mesto.Nazev);
    context.Domy.append(dum);

    const SampleSize& size = context.Size;
    auto wiz = std::make_shared<cPasportDomuWiz>();
    wiz->setID(cPasportDomuWiz::Tag(index + 1));
    wiz->setPoradi(index + 1);
    wiz->VytvorPromenne(*predpisy.Predpisy());
    wiz->setNazev(dum.Nazev.left(50));
    wiz->setUlice(dum.Ulice);
    wiz->setCP(dum.CisloPopisne);
    wiz->setCO(cisloOrientacni);
    const int sklepy = size.Sklep ? 1 : 0;
    // The cellar counts as one more floor: 4 floors with a cellar pass 5 and 1, without it 4 and
    // 0.
    wiz->VytvorPatra(size.Podlazi + sklepy, sklepy, ZeSeznamu(size.BytyNaPodlazi, index));
    const auto prostory = wiz->Pasport()->Patra()->Item(cPasportDomuWiz::KlicPatra(size.Sklep ? -1 : 1));
    prostory->setProstory(ZeSeznamu(size.Prostory, index));

    // Flats and spaces are numbered separately through the whole building, not per floor. The
    // numbers end up in the variable symbol: in the third building flat 7 gets 003007 and space 2
    // gets 003902.
    int cisloBytu = 0, cisloProstoru = 0;
    for (const auto& patro : *wiz->Pasport()->Patra()) {
        // On each floor flats come before spaces. DoplnDum pairs plans with the written rows by
        // position alone, so this order must agree with the Poradi of the written units.
        for (int i = 0; i < patro->Byty() + patro->Prostory(); ++i) {
            Plan plan;
            Jednotka& jednotka = plan.jednotka;
            jednotka.Dum = index;
            jednotka.Byt = i < patro->Byty();
            jednotka.Cislo = jednotka.Byt ? ++cisloBytu : ++cisloProstoru;
            jednotka.Pokoje = jednotka.Byt ? context.Random.Between(1, 4) : 1;
            jednotka.Plocha = jednotka.Byt ? PlochaBytu(context.Random, jednotka.Pokoje) : float(context.Random.Between(30, 90));
            // The building's number and the unit's: flats from 1, spaces from 901.
            jednotka.VS = QStringLiteral("%1%2").arg(index + 1, 3, 10, QLatin1Char('0'))
                              .arg(jednotka.Byt ? jednotka.Cislo : 900 + jednotka.Cislo, 3, 10, QLatin1Char('0'));
            plan.celkova = jednotka.Plocha + (jednotka.Byt ? float(context.Random.Between(2, 6)) : 0.0f);
            jednotky.append(plan);
        }
    }
    return wiz;
}

// The details a clerk fills on the cards after the wizard: post code, areas, variable symbols.
void DoplnDum(SampleContext& context, const cPasportDomuWiz& wiz, int index, QList<Plan>::const_iterator& plan)
{
    // plan is one iterator shared by the calls for successive buildings: each call uses up as many
    // plans as its building has units, so a missing or extra row would shift the details of the
    // units after it.
    Dum& dum = context.Domy[index];
    dum.Pasport = wiz.DumLevelID();
    const QString cisloDomu = QStringLiteral("000%1").arg(index + 1).right(3);
    // Two records are updated for a building: PasportID names its detail row in PasportyDum,
    // DumLevelID its passport in Pasporty. Both get the same three-digit number, 001 for index 0
    // and 012 for index 11.
    Require(context.Connection->Execute(QStringLiteral("UPDATE PasportyDum SET PSC = %1, PocetBudov = 1, CisloDomu = %2 "
                                                       "WHERE ID = %3;")
                                            .arg(jet::textLiteral(dum.Mesto.PSC), jet::textLiteral(cisloDomu))
                                            .arg(wiz.PasportID())),
            QStringLiteral("Dům nelze doplnit."));
    Require(context.Connection->Execute(QStringLiteral("UPDATE Pasporty SET MajetkovaSkupina = %1 WHERE ID = %2;")
                                            .arg(jet::textLiteral(cisloDomu))
                                            .arg(dum.Pasport)),
            QStringLiteral("Dům nelze doplnit."));
    cADODBRecordset rs;
    // The units are the building's grandchildren, with the floors between them. Sorting by the
    // floor's Poradi and then the unit's restores the order in which NaplanujDum made the plans.
    EntityRows::Open(rs, context.Connection,
                     QStringLiteral("SELECT u.ID, u.PasportSource FROM Pasporty AS u INNER JOIN Pasporty AS p ON u.ParentID = "
                                    "p.ID WHERE p.ParentID = %1 ORDER BY p.Poradi, u.Poradi;")
                         .arg(dum.Pasport),
                     adoOpenStatic, adoLockReadOnly);
    for (; !rs.isEOF(); EntityRows::MoveNext(rs), ++plan) {
        Jednotka jednotka = plan->jednotka;
        jednotka.Pasport = EntityRows::Long(rs, QStringLiteral("ID"));
        const int radek = EntityRows::Long(rs, QStringLiteral("PasportSource"));
        const float podlahova = jednotka.Plocha;
        // A flat of 3 rooms is entered as 5 rooms, size 3+1. A space counts no area for hot water.
        // The row to update is the one PasportSource names, in a different table for each kind.
        const QString sql = jednotka.Byt
            ? QStringLiteral("UPDATE PasportyByty SET PocetMistnosti = %1, VelikostBytu = %2, VariabilniSymbol = %3, "
                             "Celkova_plocha = %4, Podlahova_plocha = %5, Zapocitatelna_tuv = %5, Zapocitatelna_teplo = %5 "
                             "WHERE ID = %6;")
                  .arg(jednotka.Pokoje + 2)
                  .arg(jet::textLiteral(QStringLiteral("%1+1").arg(jednotka.Pokoje)), jet::textLiteral(jednotka.VS))
                  .arg(plan->celkova)
                  .arg(podlahova)
                  .arg(radek)
            : QStringLiteral("UPDATE PasportyProstory SET PocetMistnosti = 2, VariabilniSymbol = %1, Celkova_plocha = %2, "
                             "Podlahova_plocha = %3, Zapocitatelna_tuv = 0, Zapocitatelna_teplo = %3 WHERE ID = %4;")
                  .arg(jet::textLiteral(jednotka.VS))
                  .arg(plan->celkova)
                  .arg(podlahova)
                  .arg(radek);
        Require(context.Connection->Execute(sql), QStringLiteral("Jednotku nelze doplnit."));
        // Only now is the unit complete with its passport ID. Later steps go by the position in
        // this list, the choice of SIPO payers among them.
        context.Jednotky.append(jednotka);
    }
    rs.CloseMe();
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

} // namespace

bool NastavSpravuDomu(SampleContext& context)
{
    cBankovniUcty ucty;
    ucty.setConnection(context.Connection);
    if (!ucty.LoadData() || ucty.Count() == 0)
        return false;
    // Only the first building pays to an account of its own, which bears its name (rent and
    // services alike); the others to the account the clerk chooses when the prescriptions are
    // made, and their letters name the rent account, the administrator's first.
    std::shared_ptr<cBankovniUctyItem> vlastni;
    // The account is found by its number; if it is not among the loaded ones, the function fails
    // before changing anything.
    for (const auto& item : ucty) {
        if (static_cast<const cBankovniUctyItem&>(*item).Ucet() == QLatin1String("2700889903"))
            vlastni = std::static_pointer_cast<cBankovniUctyItem>(item);
    }
    if (!vlastni || context.Domy.isEmpty())
        return false;
    const Dum& prvniDum = context.Domy.front();
    vlastni->setNazevUctu(QStringLiteral("Účet domu %1 %2").arg(prvniDum.Ulice, prvniDum.CisloPopisne).trimmed());
    if (!ucty.SaveData(vlastni->Key()))
        return false;
    const int ucet = vlastni->ID();
    bool prvni = true;
    for (const Dum& dum : context.Domy) {
        cPasport pasport;
        pasport.setConnection(context.Connection);
        if (!pasport.LoadData(dum.Pasport, true))
            return false;
        // 0 names no account, and Sirotci passes over it.
        pasport.setBankovniUcet(prvni ? ucet : 0);
        prvni = false;
        // A passport whose templates lack this value is saved without an owner kind; that is no
        // failure.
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

// Every flat gets these four besides its rooms, 17 to 28 m² together.
const Mistnost kPrislusenstvi[] = {{"Kuchyně", kvrMistnostiPouziti_Prislusenstvi, 8, 12},
                                   {"Koupelna", kvrMistnostiPouziti_Prislusenstvi, 4, 6},
                                   {"WC", kvrMistnostiPouziti_Prislusenstvi, 1, 2},
                                   {"Předsíň", kvrMistnostiPouziti_Prislusenstvi, 4, 8}};

// The unit's rooms; Plocha gets their floor area. A space's rooms count no hot water, as the
// space itself.
bool UlozMistnosti(SampleContext& context, const Jednotka& jednotka, float* Plocha = nullptr)
{
    cMistnosti mistnosti;
    mistnosti.setConnection(context.Connection);
    mistnosti.setPasportID(jednotka.Pasport);
    float celkem = 0;
    const auto pridej = [&](const QString& popis, int pouziti, float plocha) {
        auto mistnost = mistnosti.CreateItem();
        mistnost->setPopis(popis);
        mistnost->setPouziti(pouziti);
        mistnost->setCelkova_plocha(plocha);
        mistnost->setPodlahova_plocha(plocha);
        mistnost->setZapocitatelna_tuv(jednotka.Byt ? plocha : 0.0f);
        mistnost->setZapocitatelna_teplo(plocha);
        mistnosti.Add(mistnost, mistnost->Key());
        celkem += plocha;
    };
    if (jednotka.Byt) {
        // The first room is the living room and the rest count from 1, so 3 rooms give Obývací
        // pokoj, Pokoj 1 and Pokoj 2.
        for (int i = 0; i < jednotka.Pokoje; ++i)
            pridej(i == 0 ? QStringLiteral("Obývací pokoj") : QStringLiteral("Pokoj %1").arg(i),
                   kvrMistnostiPouziti_Obytna, float(context.Random.Between(12, 22)));
        for (const Mistnost& m : kPrislusenstvi)
            pridej(QString::fromUtf8(m.Popis), m.Pouziti, float(context.Random.Between(m.Od, m.Do)));
    } else {
        // The two rooms add up to the area already planned: 45 m² splits into 39 and 6. A space
        // therefore keeps its area, while a flat gets a new one from freshly drawn rooms.
        pridej(QStringLiteral("Prodejna"), kvrMistnostiPouziti_NebytovyProstor, jednotka.Plocha - 6);
        pridej(QStringLiteral("Sklad"), kvrMistnostiPouziti_NebytovyProstor, 6);
    }
    if (Plocha)
        *Plocha = celkem;
    return Uloz(context, mistnosti);
}

// The unit's areas are the sums of its rooms, as its card reckons them when saved.
bool PlochyZMistnosti(SampleContext& context, Jednotka& jednotka, float Plocha)
{
    // The unit in memory follows the database, so later steps read the same area. For a space
    // Zapocitatelna_tuv is left out and stays 0, as DoplnDum set it.
    jednotka.Plocha = Plocha;
    const QString sql = jednotka.Byt
        ? QStringLiteral("UPDATE PasportyByty SET Celkova_plocha = %1, Podlahova_plocha = %1, Zapocitatelna_tuv = %1, "
                         "Zapocitatelna_teplo = %1 WHERE ID = (SELECT PasportSource FROM Pasporty WHERE ID = %2);")
        : QStringLiteral("UPDATE PasportyProstory SET Celkova_plocha = %1, Podlahova_plocha = %1, Zapocitatelna_teplo = %1 "
                         "WHERE ID = (SELECT PasportSource FROM Pasporty WHERE ID = %2);");
    return context.Connection->Execute(sql.arg(Plocha).arg(jednotka.Pasport));
}

struct Vybaveni {
    const char* Popis;
    int Typ;
    int Cena;
    float Opotrebeni;   // % a year
};

// At 6.67 % a year a piece is worn out after about 15 years, at 10 % after 10 and at 4 % after 25.
const Vybaveni kVybaveni[] = {{"Kuchyňská linka", 1, 24000, 6.67f},
                              {"Sporák plynový", 2, 9000, 10.0f},
                              {"Vana smaltovaná", 3, 7000, 4.0f},
                              {"Kombinovaný kotel", 5, 32000, 6.67f}};

bool UlozVybaveni(SampleContext& context, const Jednotka& jednotka)
{
    const auto vybaveni = ZaJednotku<cVybaveniBytu>(context, jednotka.Pasport);
    // One date serves all pieces of the flat, as if bought together.
    const QDate porizeni(context.Random.Between(2012, 2024), context.Random.Between(1, 12), 1);
    for (const Vybaveni& v : kVybaveni) {
        const auto item = Zaznam(context, *vybaveni);
        item->setPopis(QString::fromUtf8(v.Popis));
        item->setTypVybaveni(v.Typ);
        item->setPocet(1);
        item->setPorizeni(porizeni);
        item->setPorCena(vb::Currency::fromUnits(v.Cena));
        item->setOpotrebeni(v.Opotrebeni);
        // The rent is reckoned by the item as of 1 January of the sample's year, so its price,
        // date and wear have to be set first.
        item->setNajemne(item->VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                              QVariant(QDate(context.Size.Rok, 1, 1))));
    }
    return Uloz(context, *vybaveni);
}

} // namespace

bool VytvorDomy(SampleContext& context)
{
    return modMain::Trap(QStringLiteral("samplegen.VytvorDomy"), false, [&] {
        // The buildings come from the new-building wizard's generator and the file's templates.
        auto dao = std::make_shared<cDAODBServices>();
        // The generator writes through its own DAO connection to the same file, while the later
        // updates go through context.Connection.
        Require(dao->Init(context.Connection->FileName()), QStringLiteral("Datový soubor nelze otevřít."));
        cPasportDomuWizard predpisy;
        predpisy.setDAODB(dao);
        Require(predpisy.LoadPredpisy(), QStringLiteral("Šablony pasportů nelze načíst."));
        QList<std::shared_ptr<cPasportDomuWiz>> domy;
        QList<Plan> jednotky;
        for (int i = 0; i < context.Size.Domy; ++i)
            domy << NaplanujDum(context, predpisy, i, jednotky);
        // The first houses form a group; the others stand on their own.
        const int veSkupine = domy.size() >= context.Size.DomuVeSkupine ? context.Size.DomuVeSkupine : 0;
        // With DomuVeSkupine 2, five houses give a group of 2 and 3 on their own; a single house
        // is too few and stands alone.
        if (veSkupine)
            Require(cPasportNoveDomy::Zapis(dao, domy.mid(0, veSkupine), kSkupina), QStringLiteral("Skupinu domů nelze zapsat."));
        if (domy.size() > veSkupine)
            Require(cPasportNoveDomy::Zapis(dao, domy.mid(veSkupine), std::nullopt), QStringLiteral("Domy nelze zapsat."));
        // Taken only after the last append, which could move the list's contents and leave the
        // iterator dangling. mid copied pointers, not buildings, so domy[i] is the object that
        // Zapis was given.
        auto plan = jednotky.cbegin();
        for (int i = 0; i < domy.size(); ++i) {
            DoplnDum(context, *domy[i], i, plan);
            PridejPoznamku(context, context.Domy[i].Pasport, i);
        }
        dao->CloseDatabase();
        return true;
    });
}

bool VytvorMistnosti(SampleContext& context)
{
    for (Jednotka& jednotka : context.Jednotky) {
        float plocha = 0;
        if (!UlozMistnosti(context, jednotka, &plocha) || !PlochyZMistnosti(context, jednotka, plocha))
            return false;
        if (jednotka.Byt && !UlozVybaveni(context, jednotka))
            return false;
    }
    return true;
}

bool VytvorMistnostiJednotky(SampleContext& context, const Jednotka& jednotka)
{
    // The sum of the rooms is not asked for, so the unit's own areas stay as they are.
    return UlozMistnosti(context, jednotka) && (!jednotka.Byt || UlozVybaveni(context, jednotka));
}

} // namespace samplegen
