/*
 * Moves a data file's area figures into four uniformly named columns and widens the settlement
 * tables with quantities, prices and cost shares. Small builders give the field entries their
 * type, default and format, and the steps pass those entries to cUpgradeSchema, with an SQL fill
 * where old rows need values. Run keeps the differences between the three area tables in lists of
 * old column names, and moveAreas does the same work for each. Steps that create tables or drop
 * columns test for them first, so a repeated run does not redo them.
 */
#include "KVRdata/upgrades/cRevize17.h"

#include "KVRdata/upgrades/UpgradeTexts.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"

namespace {

using namespace upgradetext;

const QString single = QStringLiteral("SINGLE");
const QString currency = QStringLiteral("CURRENCY");
const QString unit = QStringLiteral("TEXT(10)");
const QString standard = QStringLiteral("Standard");
const QString unitText = QStringLiteral("Popis měrné jednoty k poli Mereno");
// The codes follow the order of the four area columns made by moveAreas; the default 2 given to
// Typ_plochy below is therefore the floor area, Podlahova_plocha.
const QString areaType = QStringLiteral("Plocha, podle ktere se provadi vypocet: 1-celkova, 2-podlahova, 3-tuv, 4-teplo");

UpgradeField number(const char* name, const QString& description)
{
    // The name goes through QLatin1String, so it must stay within Latin-1, which lacks letters
    // such as ě or ř; Czech text belongs in the description, which comes as a QString.
    return {QLatin1String(name), single, 0, {}, description};
}

UpgradeField money(const char* name, const QString& description)
{
    // CURRENCY is a fixed-point type with four decimals, so amounts do not pick up the binary
    // rounding of SINGLE.
    return {QLatin1String(name), currency, 0, standard, description};
}

UpgradeField measureUnit()
{
    // There is no default, so the unit stays Null in old rows, and the fill statements below leave
    // Merna_jednotka out.
    return {QStringLiteral("Merna_jednotka"), unit, {}, {}, unitText};
}

// One table's areas: the old columns that fill Celkova_plocha, Podlahova_plocha,
// Zapocitatelna_tuv and Zapocitatelna_teplo, and those dropped afterwards.
struct AreaTable {
    QString table;
    // Needs four names, read by position 0 to 3 in the order given above. A name may occur twice
    // when one old column fills two new ones.
    QStringList sources;
    // Must not be empty, since its first entry is the mark that the copy is still owed. A name may
    // stand here once only, as a column can be dropped only once.
    QStringList dropped;
    // False leaves the descriptions of Celkova_plocha and Podlahova_plocha empty; the two
    // Zapocitatelna columns are described either way.
    bool describeAll;
};

void moveAreas(cUpgradeSchema& schema, const AreaTable& t)
{
    const auto described = [&](const char* name, const QString& description) {
        return UpgradeField{QLatin1String(name), single, 0, {}, t.describeAll ? description : QString()};
    };
    // No fill is passed here, as the values come from the old columns below.
    schema.addColumnBlock(
        t.table, {described("Celkova_plocha", QStringLiteral("Celková kostrukční plocha místnosti")),
                  described("Podlahova_plocha", QStringLiteral("Podlahová plcoha místnosti")),
                  number("Zapocitatelna_tuv", QStringLiteral("Započitatelná plocha pro výpočet nákladů na teplou vodu")),
                  number("Zapocitatelna_teplo", QStringLiteral("Započitatelná plocha pro výpočet nákladů na vytápění"))});
    // The old areas go only after their copy succeeded; while they stand the copy is owed.
    if (!schema.hasColumn(t.table, t.dropped.first()))
        return;
    // For Mistnosti this sets Celkova_plocha = [SkutPlocha], Podlahova_plocha = [PodlPlocha],
    // Zapocitatelna_tuv = [ZapPlocha] and Zapocitatelna_teplo = [VytapenaPlocha]. It has to come
    // before the loop below, which removes those source columns for good.
    schema.require(QStringLiteral("UPDATE %1 SET %1.Celkova_plocha = [%2], %1.Podlahova_plocha = [%3], "
                                  "%1.Zapocitatelna_tuv = [%4], %1.Zapocitatelna_teplo = [%5];")
                       .arg(t.table, t.sources.at(0), t.sources.at(1), t.sources.at(2), t.sources.at(3)));
    for (const auto& column : t.dropped)
        schema.require(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2;").arg(t.table, column));
}

void residentsPerService(cUpgradeSchema& schema)
{
    // Guards the table alone; the relations are asked for on each run, so they are still made if
    // an earlier run stopped after the table.
    if (!schema.hasTable(QStringLiteral("PocetObyvatelSluzby")))
        schema.createTable(
            QStringLiteral("PocetObyvatelSluzby"),
            QStringLiteral("CREATE TABLE PocetObyvatelSluzby (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, PocetObyvatel "
                           "LONG NOT NULL, DruhSluzby LONG NOT NULL, Osoby SHORT NOT NULL, Poznamka MEMO );"),
            {QStringLiteral("CREATE INDEX PrimaryKey ON PocetObyvatelSluzby (ID) WITH PRIMARY;"),
             QStringLiteral("CREATE UNIQUE INDEX RowGUID ON PocetObyvatelSluzby (RowGUID);"),
             QStringLiteral("CREATE INDEX PocetObyvatel ON PocetObyvatelSluzby (PocetObyvatel);")},
            {{QStringLiteral("ID"), {}, {}, {}, primaryKey},
             {QStringLiteral("RowGUID"), {}, {}, {}, QStringLiteral("Jednoznačný identifikátor řádku")},
             {QStringLiteral("PocetObyvatel"), {}, {}, {}, QStringLiteral("Hodota pole ID z tabulky PocetObyvatel")},
             {QStringLiteral("DruhSluzby"), {}, {}, {}, QStringLiteral("Hodnota pole ID z tabulky DruhySluzeb")},
             {QStringLiteral("Osoby"), {}, 0, {}, QStringLiteral("Počet obyvatel ke zvolenému druhu služby")},
             {QStringLiteral("Poznamka"), {}, {}, {}, QStringLiteral("Poznámka")}});
    schema.ensureRelation(QStringLiteral("PocetObyvatelPocetObyvatelSluzby"), QStringLiteral("PocetObyvatel"),
                          QStringLiteral("PocetObyvatelSluzby"), 16781312, QStringLiteral("PocetObyvatel"));
    schema.ensureRelation(QStringLiteral("DruhySluzebPocetObyvatelSluzby"), QStringLiteral("DruhySluzeb"),
                          QStringLiteral("PocetObyvatelSluzby"), 16777216, QStringLiteral("DruhSluzby"));
}

void settlementHeader(cUpgradeSchema& schema)
{
    // The fill is written by hand, so a numeric field added to the list needs its own entry in the
    // UPDATE as well, or old settlements keep Null in it. Typ_plochy gets 2, its default, and the
    // other figures 0.
    schema.addColumnBlock(
        QStringLiteral("Vyuctovani"),
        {measureUnit(),
         {QStringLiteral("Typ_plochy"), QStringLiteral("SHORT"), 2, {}, areaType},
         number("Mnozstvi_teplo", QStringLiteral("Množství tepla [GJ] pro vytápění nebo ohřev TUV")),
         number("Mnozstvi_vody", QStringLiteral("Množství vody [m3] pro TUV nebo SV")),
         money("Zakladni_cena_teplo", QStringLiteral("Jednotková cena Kč/GJ")),
         money("Zakladni_cena_voda", QStringLiteral("Jednotková cena Kč/m3")),
         money("Naklady_teplo", QStringLiteral("Celkové náklady na vytápění")),
         money("Naklady_voda", QStringLiteral("Celkové náklady na dovávku studené vody pro TUV nebo SV")),
         number("Podlahova_plocha", QStringLiteral("Celková podlahová plocha ZJ")),
         number("Zapocitatelna_plocha", QStringLiteral("Celková započitatelná plocha ZJ pro teplo nebo TUV")),
         number("Zakladni_slozka_teplo", QStringLiteral("Podíl v % základní složky pro dodávku tepla")),
         number("Spotrebni_slozka_teplo", QStringLiteral("Podíl v % spotřební složky na dodávku tepla")),
         number("Prumerny_pocet_osob", QStringLiteral("Průměrný počet osob v ZJ")),
         number("Pomerove_namery",
                QStringLiteral("Součet náměrů na poměrových měřidlech v bytech a nebytových prostorech")),
         money("Zakladni_slozka", QStringLiteral("Výše celkové základní složky nákladů ZJ")),
         money("Zakladni_slozka_m2", QStringLiteral("Jednotková cena základní složky nákladů na ohřev TUV na m2")),
         money("Spotrebni_slozka", QStringLiteral("Výše celkové spotřební složky nákladů ZJ")),
         money("Spotrebni_slozka_m3", QStringLiteral("Jednotková cena spotřební složky nákladů na ohřev TUV na m3")),
         money("Merne_naklady_voda",
               QStringLiteral("Měrné náklady na dodávku studené vody pro TUV dle poměrových náměrů"))},
        QStringLiteral(
            "UPDATE Vyuctovani SET Vyuctovani.Typ_plochy = 2, Vyuctovani.Mnozstvi_teplo = 0, Vyuctovani.Mnozstvi_vody = 0, "
            "Vyuctovani.Zakladni_cena_teplo = 0, Vyuctovani.Zakladni_cena_voda = 0, Vyuctovani.Naklady_teplo = 0, "
            "Vyuctovani.Naklady_voda = 0, Vyuctovani.Podlahova_plocha = 0, Vyuctovani.Zapocitatelna_plocha = 0, "
            "Vyuctovani.Zakladni_slozka_teplo = 0, Vyuctovani.Spotrebni_slozka_teplo = 0, Vyuctovani.Prumerny_pocet_osob = 0, "
            "Vyuctovani.Pomerove_namery = 0, Vyuctovani.Zakladni_slozka = 0, Vyuctovani.Zakladni_slozka_m2 = 0, "
            "Vyuctovani.Spotrebni_slozka = 0, Vyuctovani.Spotrebni_slozka_m3 = 0, Vyuctovani.Merne_naklady_voda = 0;"));
}

// The unit's figures shared by settlement items and person rows.
QList<UpgradeField> unitFigures()
{
    // zeroFigures sets every entry to 0, so a field added here has to be one that takes 0. Both
    // tables and their fills then pick it up without further change.
    return {number("Mnozstvi_vody", QStringLiteral("Množství vody [m3] pro TUV")),
            number("Podlahova_plocha", QStringLiteral("Podlahová plocha jednotky")),
            number("Zapocitatelna_plocha", QStringLiteral("Započitatelná plocha jednotky pro TUV nebo teplo")),
            number("Prumerny_pocet_osob", QStringLiteral("Průměrný počet osob")),
            money("Zakladni_slozka", QStringLiteral("Základní složka nákladů na ohřev TUV nebo tepla")),
            money("Spotrebni_slozka", QStringLiteral("Spotřební složka nákladů na ohřev TUV nebo tepla")),
            money("Naklady_teplo", QStringLiteral("Celkové náklady na ohřev TUV")),
            money("Naklady_voda", QStringLiteral("Celkové náklady na dovávku studené vody pro TUV"))};
}

QString zeroFigures(const QString& table)
{
    // For VyuctovaniOsoby the text begins VyuctovaniOsoby.Mnozstvi_vody = 0,
    // VyuctovaniOsoby.Podlahova_plocha = 0 and ends without a comma or semicolon; the caller puts
    // UPDATE, SET and its own first assignment in front and closes the statement.
    QStringList sets;
    for (const auto& f : unitFigures())
        sets << QStringLiteral("%1.%2 = 0").arg(table, f.name);
    return sets.join(QStringLiteral(", "));
}

void settlementItems(cUpgradeSchema& schema)
{
    // The list type is spelled out because a bare braced list cannot stand on the left of +. Old
    // items get Zmena_najemce False and the shared figures 0.
    schema.addColumnBlock(QStringLiteral("VyuctovaniPolozky"),
                          QList<UpgradeField>{measureUnit(),
                                              {QStringLiteral("Zmena_najemce"), QStringLiteral("BIT"), QStringLiteral("False"),
                                               QStringLiteral("Yes/No"),
                                               QStringLiteral("Příznak změny nájemce v zúčtovacím období"), 106}}
                              + unitFigures(),
                          QStringLiteral("UPDATE VyuctovaniPolozky SET VyuctovaniPolozky.Zmena_najemce = False, ")
                              + zeroFigures(QStringLiteral("VyuctovaniPolozky")) + u';');
    // The per-period rows get the head count and the water quantity, not the shared figures.
    schema.addColumnBlock(QStringLiteral("VyuctovaniPolozkyObdobi"),
                          {measureUnit(), number("Pocet_osob", QStringLiteral("Počet osob")),
                           number("Mnozstvi_vody", QStringLiteral("Množství vody [m3] pro TUV"))},
                          QStringLiteral("UPDATE VyuctovaniPolozkyObdobi SET VyuctovaniPolozkyObdobi.Pocet_osob = 0, "
                                         "VyuctovaniPolozkyObdobi.Mnozstvi_vody = 0;"));
}

void settlementPersons(cUpgradeSchema& schema)
{
    const QString table = QStringLiteral("VyuctovaniOsoby");
    // Merna_jednotka stands for the whole step: where it exists, the columns, the index and the
    // fill are all skipped, so figures stored later are not zeroed.
    if (schema.hasColumn(table, QStringLiteral("Merna_jednotka")))
        return;
    const QList<UpgradeField> fields =
        QList<UpgradeField>{{QStringLiteral("Polozka"), QStringLiteral("LONG"), 0, {},
                             QStringLiteral("Hodnota pole ID v tabulkce VyuctovaniPolozky")},
                            measureUnit()}
        + unitFigures();
    schema.appendColumns(table, fields);
    // Polozka has to exist before it can be indexed, so the index follows appendColumns.
    schema.require(QStringLiteral("CREATE INDEX Polozka ON VyuctovaniOsoby (Polozka);"));
    schema.setProperties(table, fields);
    // Old person rows get Polozka 0, as no settlement item is looked up for them.
    schema.require(QStringLiteral("UPDATE VyuctovaniOsoby SET VyuctovaniOsoby.Polozka = 0, ") + zeroFigures(table) + u';');
}

void meters(cUpgradeSchema& schema)
{
    schema.addColumnBlock(
        QStringLiteral("DruhySluzeb"),
        {{QStringLiteral("Typ_meridla"), QStringLiteral("SHORT"), 0, {},
          QStringLiteral("Kód typu měřidla: 1-SV, 2-TUV, 3-topení, 4-elektroměr, 5-plynoměr")},
         {QStringLiteral("Typ_plochy"), QStringLiteral("SHORT"), 2, {}, areaType}},
        QStringLiteral("UPDATE DruhySluzeb SET DruhySluzeb.Typ_meridla = 0, DruhySluzeb.Typ_plochy = 2;"));
    schema.addColumnBlock(QStringLiteral("Meridla"),
                          {{QStringLiteral("Merna_jednotka"), unit, {}, {}, QStringLiteral("Popis měrné jednoty")}});
    // A reading taken up to the 15th counts for the month before, a later one for its own month.
    // 10 March 2024 gives 202402, 16 March 2024 gives 202403, and 15 January 2024 gives 202312,
    // because DateAdd steps the year back too. Right('0' & month, 2) keeps the month at two
    // digits: 2 becomes 02, while 12 becomes 012 and then 12.
    schema.addColumnBlock(
        QStringLiteral("MeridlaHodnoty"),
        {{QStringLiteral("OdecetObdobi"), QStringLiteral("TEXT(6)"), {}, {},
          QStringLiteral("Zúčtovací období, pro které se zjištěná hodnota použije")}},
        QStringLiteral("UPDATE MeridlaHodnoty SET MeridlaHodnoty.OdecetObdobi = IIf(Day([Odecet])<=15,Year(DateAdd('m',-1,"
                       "[Odecet])) & Right('0' & Month(DateAdd('m',-1,[Odecet])),2),Year([Odecet]) & Right('0' & "
                       "Month([Odecet]),2));"));
}

void settlementMeters(cUpgradeSchema& schema)
{
    // Polozka is required while Osoba may be Null, so a meter row can belong to a settlement item
    // without naming a person.
    if (!schema.hasTable(QStringLiteral("VyuctovaniMeridla")))
        schema.createTable(
            QStringLiteral("VyuctovaniMeridla"),
            QStringLiteral("CREATE TABLE VyuctovaniMeridla (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Polozka LONG NOT "
                           "NULL, Osoba LONG, Vyrobni_cislo TEXT(20), Popis TEXT(100), Pocatecni_stav SINGLE, Konecny_stav "
                           "SINGLE, Spotreba SINGLE, Obdobi TEXT(6));"),
            {QStringLiteral("CREATE UNIQUE INDEX PrimaryKey ON VyuctovaniMeridla (ID);"),
             QStringLiteral("CREATE UNIQUE INDEX RowGUID ON VyuctovaniMeridla (RowGUID);"),
             QStringLiteral("CREATE INDEX Osoba ON VyuctovaniMeridla (Osoba);"),
             QStringLiteral("CREATE INDEX Polozka ON VyuctovaniMeridla (Polozka);")},
            {{QStringLiteral("ID"), {}, {}, {}, primaryKey},
             {QStringLiteral("RowGUID"), {}, {}, {}, QStringLiteral("Jednoznačný identifikátor")},
             {QStringLiteral("Polozka"), {}, 0, {}, QStringLiteral("Relační vazba na tabulku VyuctovaniPolozky")},
             {QStringLiteral("Osoba"), {}, {}, {}, QStringLiteral("Relační vazba na tabulku VyuctovaniOsoby")},
             {QStringLiteral("Vyrobni_cislo"), {}, {}, {}, QStringLiteral("Výrobní číslo měřidla")},
             {QStringLiteral("Popis"), {}, {}, {}, QStringLiteral("Popis měřidla")},
             number("Pocatecni_stav", QStringLiteral("Počáteční stav měřidlo na začátku zúčtovacího období")),
             number("Konecny_stav", QStringLiteral("Konečný stav ke konci zúčtovacího období")),
             number("Spotreba", QStringLiteral("Naměřená spotřeba")),
             {QStringLiteral("Obdobi"), {}, {}, {}, QStringLiteral("Měsíc v zúčtovacím období mimořádného odečtu")}});
    // Polozka alone gets a relation here; Osoba has an index and no relation.
    schema.ensureRelation(QStringLiteral("VyuctovaniPolozkyVyuctovaniMeridla"), QStringLiteral("VyuctovaniPolozky"),
                          QStringLiteral("VyuctovaniMeridla"), 16781312, QStringLiteral("Polozka"));
}

} // namespace

void cRevize17::Run(cUpgradeSchema& schema)
{
    schema.addColumnBlock(QStringLiteral("Spolubydlici"), {{QStringLiteral("Vztah"), QStringLiteral("TEXT(20)"), {}, {},
                                                            QStringLiteral("Popis vztahu spolubydlící osoby k nájemci")}});
    // The position in this list and the two below decides the target: total area, floor area, area
    // counted for hot water, area counted for heating.
    const QStringList rooms{QStringLiteral("SkutPlocha"), QStringLiteral("PodlPlocha"), QStringLiteral("ZapPlocha"),
                            QStringLiteral("VytapenaPlocha")};
    const QStringList flats{QStringLiteral("CelkovaPlocha"), QStringLiteral("PodlahovaPlocha"), QStringLiteral("ObytnaPlocha"),
                            QStringLiteral("OtapenaPlocha")};
    // One old heated area fills both counted areas: an OtapenaPlocha of 40 becomes
    // Zapocitatelna_tuv 40 and Zapocitatelna_teplo 40.
    const QStringList spaces{QStringLiteral("CelkovaPlocha"), QStringLiteral("PodlahovaPlocha"),
                             QStringLiteral("OtapenaPlocha"), QStringLiteral("OtapenaPlocha")};
    moveAreas(schema, {QStringLiteral("Mistnosti"), rooms, rooms, true});
    moveAreas(schema, {QStringLiteral("PasportyByty"), flats, flats, false});
    // mid(0, 3) gives CelkovaPlocha, PodlahovaPlocha and OtapenaPlocha. With the whole list the
    // loop in moveAreas would try to drop OtapenaPlocha a second time, when it is already gone.
    moveAreas(schema, {QStringLiteral("PasportyProstory"), spaces, spaces.mid(0, 3), false});
    residentsPerService(schema);
    settlementHeader(schema);
    settlementItems(schema);
    settlementPersons(schema);
    meters(schema);
    settlementMeters(schema);
}
