#include "KVR/reports/SestavyCisla.h"


namespace {

using Set = SestavyCisla::ItemSet;
using Part = SestavyCisla::CallerPart;
using Entry = SestavyCisla::Entry;

Entry e(int number, const char* procedure, const char* name, Set set, Part part = Part::First)
{
    return Entry{number, QString::fromLatin1(procedure), QString::fromLatin1(name), QString(), 0, set, part};
}

Entry wide(int number, const char* name, const char* wideName, int limit)
{
    return Entry{number, QStringLiteral("PredpisyArchiv"), QString::fromLatin1(name), QString::fromLatin1(wideName),
                 limit, Set::B, Part::First};
}

const QList<Entry>& entries()
{
    static const QList<Entry> list = {
        e(1, "PredpisyArchiv", "PredpisyCelkovySoupis", Set::B),
        e(3, "MeridlaVDomePrehled", "MeridlaVDomePrehled", Set::A, Part::Filler),
        e(4, "CelkovyPrehledPlateb", "PrehledyPlateb", Set::A, Part::Filler),
        e(5, "PrehledyUzivatelu", "PrehledyUzivatelu", Set::A, Part::Filler),
        // The month of the statement goes with it: a unit without its prescription names it.
        e(6, "MesicniPredpisUhrad", "MesicniPredpisUhrad", Set::None, Part::First),
        e(7, "VyuctovaniPrehled", "VyuctovaniPrehled", Set::A),
        e(8, "VyuctovaniPrehledOsoby", "VyuctovaniPrehledOsoby", Set::A),
        e(9, "VyuctovaniSouhrnObjekty", "VyuctovaniSouhrnObjekty", Set::A),
        e(10, "VyuctovaniSouhrnOsoby", "VyuctovaniSouhrnOsoby", Set::A),
        e(11, "VyuctovaniSouhrnCelkem", "VyuctovaniSouhrnCelkem", Set::A),
        e(12, "EvidenciListyPasportu", "KmenoveListy", Set::None, Part::NoParameters),
        e(13, "PrijatePlatby", "PrijatePlatbyDoklad", Set::C, Part::FilterItem),
        e(14, "PrijatePlatby", "PrijatePlatbyPrehled", Set::C),
        e(15, "NakladoveFaktury", "Naklady", Set::A),
        e(16, "NajemnikPohyby", "NajemcePohyby", Set::A),
        e(17, "NajemnikPohyby", "NajemcePohybySouhrn", Set::A),
        e(18, "NajemnikObjectsInUse", "NajemceInUseObjects", Set::A),
        e(19, "NajemnikObjectsInUse", "NajemceInUseNames", Set::A),
        e(20, "DruhySluzeb", "DruhySluzeb", Set::A),
        e(21, "PredpisyArchiv", "PredpisyJmennySeznam", Set::B),
        // The table of one house measures itself: its design names the landscape form.
        e(22, "PredpisyArchiv", "PredpisyVypisObjektu", Set::B),
        e(23, "PrehledNeplaticu", "PrehledNeplaticu", Set::A, Part::Filler),
        e(24, "VyuctovaniSouhrnOsoby", "VyuctovaniSouhrnOsoby2", Set::A),
        e(25, "PredpisyArchiv", "PredpisyCelkovySoupisNajemce", Set::B),
        e(26, "PredpisyArchiv", "PredpisyUpominky", Set::B),
        e(27, "PrijatePlatby", "PrijatePlatbySoupisUhrad", Set::C),
        wide(28, "PredpisyVypisObdobi", "PredpisyVypisObdobi27", 13),
        e(29, "RevizeTypy", "RevizeTypy", Set::B),
        e(30, "RevizeTypy", "RevizeKarta", Set::B),
        e(31, "RevizeTypy", "RevizeProsleUmisteni", Set::B),
        e(32, "RevizeTypy", "RevizeBlizkeUmisteni", Set::B),
        e(33, "RevizeTypy", "RevizeSoupis", Set::B),
        e(34, "RevizeTypy", "RevizeSoupisUmisteni", Set::B),
        e(35, "RevizeTypy", "RevizeSoupisTyp", Set::B),
        e(36, "MeridlaProtokoly", "MeridlaProtokoly", Set::B),
        e(37, "MeridlaProtokoly", "MeridlaProtokoly", Set::B),
        e(38, "PrijatePlatby", "PrijatePlatbyChybySIPO", Set::C, Part::Ignored),
        e(39, "PredpisyArchiv", "PredpisySouhrnnyPrehled_1", Set::B),
        e(40, "PredpisyArchiv", "PredpisySouhrnnyPrehled_2", Set::B),
        e(41, "PredpisyArchiv", "PredpisySouhrnnyPrehled_3", Set::B),
        e(42, "PrijatePlatby", "PrijatePlatbySoupisUhradRocni", Set::C),
        wide(43, "PredpisyVypisObdobiRok", "PredpisyVypisObdobiRok27", 13),
        e(44, "Vyuctovani", "VyuctovaniPrehled_TUV_Celkem", Set::A),
        e(45, "Vyuctovani", "VyuctovaniPrehled_TUV_Spotrebitele", Set::A),
        e(46, "Vyuctovani", "Vyuctovani_TUV", Set::A),
        e(47, "Vyuctovani", "VyuctovaniPrehled_Neurceno", Set::A),
        e(48, "Vyuctovani", "VyuctovaniPrehledOsoby_Neurceno", Set::A),
        e(49, "Vyuctovani", "VyuctovaniPrehled_Osoby", Set::A),
        e(50, "Vyuctovani", "VyuctovaniPrehledOsoby_Osoby", Set::A),
        e(51, "Vyuctovani", "VyuctovaniPrehled_Meridla", Set::A),
        e(52, "Vyuctovani", "VyuctovaniPrehledOsoby_Meridla", Set::A),
        e(53, "Vyuctovani", "Vyuctovani_Meridla", Set::A),
        e(54, "Vyuctovani", "VyuctovaniPrehled_Plocha", Set::A),
        e(55, "Vyuctovani", "VyuctovaniPrehledOsoby_Plocha", Set::A),
        e(56, "Vyuctovani", "VyuctovaniPrehled_FixniCastka", Set::A),
        e(57, "Vyuctovani", "VyuctovaniPrehledOsoby_FixniCastka", Set::A),
        e(58, "Vyuctovani", "VyuctovaniPrehled_Rovnomerne", Set::A),
        e(59, "Vyuctovani", "VyuctovaniPrehledOsoby_Rovnomerne", Set::A),
        e(60, "Vyuctovani", "Vyuctovani_pro_spotrebitele", Set::A),
        e(61, "Vyuctovani", "VyuctovaniNulovePolozky", Set::A),
        e(62, "PredpisyArchiv", "PredpisyPrimeZalohy", Set::B),
    };
    return list;
}

} // namespace

const SestavyCisla::Entry* SestavyCisla::Find(int number)
{
    for (const Entry& entry : entries())
        if (entry.number == number)
            return &entry;
    return nullptr;
}
