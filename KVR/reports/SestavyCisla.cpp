/*
 * Holds the fixed table that tells ReportService how to open each report: the design's name, the
 * procedure name for the log frame, the set of administrator items and what is taken from the
 * caller. Two small builders make the entries, and the list is built once, on first use. Find
 * hands out pointers into that list, so they stay valid while the program runs and need no
 * release. A report can be requested through ReportService::Show only when it has an entry here.
 */
#include "KVR/reports/SestavyCisla.h"

namespace {

using Set = SestavyCisla::ItemSet;
using Part = SestavyCisla::CallerPart;
using Entry = SestavyCisla::Entry;

// Makes an entry with a single design. The empty wide name makes ReportService::ReportName return
// the name at once, so the limit of 0 is not compared with anything and the caller needs no Sluzby
// item. Without a part given it is First, which passes on the caller's items together with the
// administrator's and the filler's.
Entry e(Sestava sestava, const char* procedure, const char* name, Set set, Part part = Part::First)
{
    return Entry{sestava, QString::fromLatin1(procedure), QString::fromLatin1(name), QString(), 0, set, part};
}

// Makes an entry with two designs, chosen by the number of services the caller gives in Sluzby.
// The limit is the highest count that the normal design still takes: with 13, a request with 13
// services opens PredpisyVypisObdobi and one with 14 opens PredpisyVypisObdobi27. The caller's
// items are needed for that choice, and the procedure, set B and the part First are the same for
// both entries made here.
Entry wide(Sestava sestava, const char* name, const char* wideName, int limit)
{
    return Entry{sestava, QStringLiteral("PredpisyArchiv"), QString::fromLatin1(name), QString::fromLatin1(wideName),
                 limit, Set::B, Part::First};
}

// Find stops at the first match, so a report must be listed once; a second entry for it would have
// no effect there. Design names may repeat, as with the two MeridlaProtokoly reports, which differ
// only in their report value. The design name need not match the report value either:
// NajemceObjekty opens NajemceInUseObjects. A design name has to exist in the report library, or
// Run tells the clerk that the report can't be shown.
const QList<Entry>& entries()
{
    // An entry with Part::Filler raises error 5 unless a filler was registered through
    // setTableFiller before the request. A filler registered for an entry with the part First runs
    // as well, but isn't required. The set must cover the items the design prints: the postcode
    // PSC comes only with set B, and DIC only with set C. With Set::None no setting is read, so
    // the request can't fail for want of one.
    static const QList<Entry> list = {
        e(Sestava::PredpisyCelkovySoupis, "PredpisyArchiv", "PredpisyCelkovySoupis", Set::B),
        e(Sestava::MeridlaVDomePrehled, "MeridlaVDomePrehled", "MeridlaVDomePrehled", Set::A, Part::Filler),
        e(Sestava::PrehledyPlateb, "CelkovyPrehledPlateb", "PrehledyPlateb", Set::A, Part::Filler),
        e(Sestava::PrehledyUzivatelu, "PrehledyUzivatelu", "PrehledyUzivatelu", Set::A, Part::Filler),
        // The month of the statement goes with it: a unit without its prescription names it.
        e(Sestava::MesicniPredpisUhrad, "MesicniPredpisUhrad", "MesicniPredpisUhrad", Set::None, Part::First),
        e(Sestava::VyuctovaniPrehled, "VyuctovaniPrehled", "VyuctovaniPrehled", Set::A),
        e(Sestava::VyuctovaniPrehledOsoby, "VyuctovaniPrehledOsoby", "VyuctovaniPrehledOsoby", Set::A),
        e(Sestava::VyuctovaniSouhrnObjekty, "VyuctovaniSouhrnObjekty", "VyuctovaniSouhrnObjekty", Set::A),
        e(Sestava::VyuctovaniSouhrnOsoby, "VyuctovaniSouhrnOsoby", "VyuctovaniSouhrnOsoby", Set::A),
        e(Sestava::VyuctovaniSouhrnCelkem, "VyuctovaniSouhrnCelkem", "VyuctovaniSouhrnCelkem", Set::A),
        e(Sestava::KmenoveListy, "EvidenciListyPasportu", "KmenoveListy", Set::None, Part::NoParameters),
        e(Sestava::PrijatePlatbyDoklad, "PrijatePlatby", "PrijatePlatbyDoklad", Set::C, Part::FilterItem),
        e(Sestava::PrijatePlatbyPrehled, "PrijatePlatby", "PrijatePlatbyPrehled", Set::C),
        e(Sestava::Naklady, "NakladoveFaktury", "Naklady", Set::A),
        e(Sestava::NajemcePohyby, "NajemnikPohyby", "NajemcePohyby", Set::A),
        e(Sestava::NajemcePohybySouhrn, "NajemnikPohyby", "NajemcePohybySouhrn", Set::A),
        e(Sestava::NajemceObjekty, "NajemnikObjectsInUse", "NajemceInUseObjects", Set::A),
        e(Sestava::NajemceJmena, "NajemnikObjectsInUse", "NajemceInUseNames", Set::A),
        e(Sestava::DruhySluzeb, "DruhySluzeb", "DruhySluzeb", Set::A),
        e(Sestava::PredpisyJmennySeznam, "PredpisyArchiv", "PredpisyJmennySeznam", Set::B),
        // The table of one house measures itself: its design names the landscape form.
        e(Sestava::PredpisyVypisObjektu, "PredpisyArchiv", "PredpisyVypisObjektu", Set::B),
        e(Sestava::PrehledNeplaticu, "PrehledNeplaticu", "PrehledNeplaticu", Set::A, Part::Filler),
        e(Sestava::VyuctovaniSouhrnOsobyZaverka, "VyuctovaniSouhrnOsoby", "VyuctovaniSouhrnOsoby2", Set::A),
        e(Sestava::PredpisyCelkovySoupisNajemce, "PredpisyArchiv", "PredpisyCelkovySoupisNajemce", Set::B),
        e(Sestava::PredpisyUpominky, "PredpisyArchiv", "PredpisyUpominky", Set::B),
        e(Sestava::PrijatePlatbySoupisUhrad, "PrijatePlatby", "PrijatePlatbySoupisUhrad", Set::C),
        wide(Sestava::PredpisyVypisObdobi, "PredpisyVypisObdobi", "PredpisyVypisObdobi27", 13),
        e(Sestava::RevizeTypy, "RevizeTypy", "RevizeTypy", Set::B),
        e(Sestava::RevizeKarta, "RevizeTypy", "RevizeKarta", Set::B),
        e(Sestava::RevizeProsleUmisteni, "RevizeTypy", "RevizeProsleUmisteni", Set::B),
        e(Sestava::RevizeBlizkeUmisteni, "RevizeTypy", "RevizeBlizkeUmisteni", Set::B),
        e(Sestava::RevizeSoupis, "RevizeTypy", "RevizeSoupis", Set::B),
        e(Sestava::RevizeSoupisUmisteni, "RevizeTypy", "RevizeSoupisUmisteni", Set::B),
        e(Sestava::RevizeSoupisTyp, "RevizeTypy", "RevizeSoupisTyp", Set::B),
        e(Sestava::MeridlaProtokolAktualni, "MeridlaProtokoly", "MeridlaProtokoly", Set::B),
        e(Sestava::MeridlaProtokolyPosledni, "MeridlaProtokoly", "MeridlaProtokoly", Set::B),
        e(Sestava::PrijatePlatbyChybySIPO, "PrijatePlatby", "PrijatePlatbyChybySIPO", Set::C, Part::Ignored),
        e(Sestava::PredpisySouhrnObdobi, "PredpisyArchiv", "PredpisySouhrnnyPrehled_1", Set::B),
        e(Sestava::PredpisySouhrnRok, "PredpisyArchiv", "PredpisySouhrnnyPrehled_2", Set::B),
        e(Sestava::PredpisySouhrnRokMesice, "PredpisyArchiv", "PredpisySouhrnnyPrehled_3", Set::B),
        e(Sestava::PrijatePlatbySoupisUhradRocni, "PrijatePlatby", "PrijatePlatbySoupisUhradRocni", Set::C),
        wide(Sestava::PredpisyVypisObdobiRok, "PredpisyVypisObdobiRok", "PredpisyVypisObdobiRok27", 13),
        e(Sestava::VyuctovaniTUVCelkem, "Vyuctovani", "VyuctovaniPrehled_TUV_Celkem", Set::A),
        e(Sestava::VyuctovaniTUVSpotrebitele, "Vyuctovani", "VyuctovaniPrehled_TUV_Spotrebitele", Set::A),
        // The letters to tenants give the administrator's postcode, as the reminder does.
        e(Sestava::VyuctovaniTUV, "Vyuctovani", "Vyuctovani_TUV", Set::B),
        e(Sestava::VyuctovaniNeurcenoCelkem, "Vyuctovani", "VyuctovaniPrehled_Neurceno", Set::A),
        e(Sestava::VyuctovaniNeurcenoSpotrebitele, "Vyuctovani", "VyuctovaniPrehledOsoby_Neurceno", Set::A),
        e(Sestava::VyuctovaniOsobyCelkem, "Vyuctovani", "VyuctovaniPrehled_Osoby", Set::A),
        e(Sestava::VyuctovaniOsobySpotrebitele, "Vyuctovani", "VyuctovaniPrehledOsoby_Osoby", Set::A),
        e(Sestava::VyuctovaniMeridlaCelkem, "Vyuctovani", "VyuctovaniPrehled_Meridla", Set::A),
        e(Sestava::VyuctovaniMeridlaSpotrebitele, "Vyuctovani", "VyuctovaniPrehledOsoby_Meridla", Set::A),
        e(Sestava::VyuctovaniMeridla, "Vyuctovani", "Vyuctovani_Meridla", Set::B),
        e(Sestava::VyuctovaniPlochaCelkem, "Vyuctovani", "VyuctovaniPrehled_Plocha", Set::A),
        e(Sestava::VyuctovaniPlochaSpotrebitele, "Vyuctovani", "VyuctovaniPrehledOsoby_Plocha", Set::A),
        e(Sestava::VyuctovaniFixniCastkaCelkem, "Vyuctovani", "VyuctovaniPrehled_FixniCastka", Set::A),
        e(Sestava::VyuctovaniFixniCastkaSpotrebitele, "Vyuctovani", "VyuctovaniPrehledOsoby_FixniCastka", Set::A),
        e(Sestava::VyuctovaniRovnomerneCelkem, "Vyuctovani", "VyuctovaniPrehled_Rovnomerne", Set::A),
        e(Sestava::VyuctovaniRovnomerneSpotrebitele, "Vyuctovani", "VyuctovaniPrehledOsoby_Rovnomerne", Set::A),
        e(Sestava::VyuctovaniProSpotrebitele, "Vyuctovani", "Vyuctovani_pro_spotrebitele", Set::B),
        e(Sestava::VyuctovaniNulovePolozky, "Vyuctovani", "VyuctovaniNulovePolozky", Set::A),
        e(Sestava::PredpisyPrimeZalohy, "PredpisyArchiv", "PredpisyPrimeZalohy", Set::B),
    };
    return list;
}

} // namespace

// Searches the list from the top and returns the address of the entry itself, not of a copy; that
// is why the loop variable is a reference. The list is const and static, so the address doesn't
// move.
const SestavyCisla::Entry* SestavyCisla::Find(Sestava sestava)
{
    for (const Entry& entry : entries())
        if (entry.sestava == sestava)
            return &entry;
    // A value without an entry is no error here: the null result makes Show return without opening
    // a report or telling the clerk, so callers must test the pointer before using it.
    return nullptr;
}

// Gives the whole table in its listed order, as the same list that Find searches, so an entry
// reached here has the same address as one that Find returns.
const QList<SestavyCisla::Entry>& SestavyCisla::Entries()
{
    return entries();
}
