// Revision 5: the Zelor code table, rooms, bathrooms, toilets and heating of a unit, the tenant
// text of a passport, the rent calculation of a flat and the rework of the flat template.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include <QByteArray>

namespace {

using S = HistoricStep::ColumnSetting;

// Creates the table without asking for any relation, so nothing here makes the database check
// Pasport or Najemce against other tables. A row needs Pasport and ItemIDString; Najemce and both
// captions may stay Null. The index on ItemIDString is not unique, so the same code may occur in
// several rows.
void ZelorCodes(HistoricStep& step)
{
    step.AddTable(
        {"ZelorKVRID",
         {"CREATE TABLE ZelorKVRID (ID COUNTER NOT NULL, Pasport LONG NOT NULL, PasportCaption TEXT(50), "
          "Najemce LONG, NajemceCaption TEXT(50), ItemIDString TEXT(25) NOT NULL);",
          "CREATE INDEX ID ON ZelorKVRID (ID) WITH PRIMARY;", "CREATE INDEX Pasport ON ZelorKVRID (Pasport);",
          "CREATE INDEX Najemce ON ZelorKVRID (Najemce);", "CREATE INDEX ItemIDString ON ZelorKVRID (ItemIDString);"},
         {S{"PasportCaption", "AllowZeroLength", true}, S{"NajemceCaption", "AllowZeroLength", true}}});
}

// A room belongs to a passport through Pasport, which is mandatory both in the statement and by
// the Required setting. The areas and Poradi start at 0 instead of Null. The index on Poradi is
// not unique, so several rooms of one passport may share the position 0.
void Rooms(HistoricStep& step)
{
    step.AddTable(
        {"Mistnosti",
         {"CREATE TABLE Mistnosti (ID COUNTER NOT NULL, Pasport LONG NOT NULL, Poradi LONG, Popis TEXT(50), "
          "SkutPlocha SINGLE, ZapPlocha SINGLE, PodlPlocha SINGLE, VytapenaPlocha SINGLE, Poznamka MEMO);",
          "CREATE INDEX ID ON Mistnosti (ID) WITH PRIMARY;", "CREATE INDEX Pasport ON Mistnosti (Pasport);",
          "CREATE INDEX Poradi ON Mistnosti (Poradi);"},
         {S{"Pasport", "Required", true}, S{"Poradi", "DefaultValue", 0}, S{"Popis", "AllowZeroLength", true},
          S{"SkutPlocha", "DefaultValue", 0}, S{"ZapPlocha", "DefaultValue", 0}, S{"PodlPlocha", "DefaultValue", 0},
          S{"VytapenaPlocha", "DefaultValue", 0}, S{"Poznamka", "AllowZeroLength", true}}});
    // Comes after the table, since the relation is built on its Pasport column.
    step.CreatePassportRelation(QStringLiteral("Mistnosti"));
}

// No update statement is passed, so passports that exist already hold Null in Najemce until
// something writes to it, while later writes may also store an empty string. Code that reads the
// column has to expect both. Najemce is text here, unlike the LONG column of the same name in
// ZelorKVRID.
void TenantText(HistoricStep& step)
{
    step.AddColumns({"Pasporty",
                     "Najemce",
                     {"ALTER TABLE Pasporty ADD COLUMN Najemce TEXT(50);"},
                     {S{"Najemce", "AllowZeroLength", true}}});
}

// Widens NajemZakladni by twelve columns. The DefaultValue settings act only on rows inserted
// later, so the closing UPDATE has to bring the existing rows into the new layout.
void RentCalculation(HistoricStep& step)
{
    // The old rent becomes the base rent: a row with Najem 1200 gets NajemZaklad 1200, with
    // discount, location and surcharge at 0. Existing rows get the growth factor 1.093, whereas
    // rows added later start with the default 1, which leaves a multiplied amount unchanged. The
    // two numbers differ, so neither can replace the other.
    step.AddColumns({"NajemZakladni",
                     "KoefRustu",
                     {"ALTER TABLE NajemZakladni ADD COLUMN KoefRustu SINGLE;",
                      "ALTER TABLE NajemZakladni ADD COLUMN NajemM2 CURRENCY;",
                      "ALTER TABLE NajemZakladni ADD COLUMN NajemM2Old CURRENCY;",
                      "ALTER TABLE NajemZakladni ADD COLUMN ZapPlocha SINGLE;",
                      "ALTER TABLE NajemZakladni ADD COLUMN NajemZaklad CURRENCY;",
                      "ALTER TABLE NajemZakladni ADD COLUMN NajemVybaveni CURRENCY;",
                      "ALTER TABLE NajemZakladni ADD COLUMN SlevaKvalita SINGLE;",
                      "ALTER TABLE NajemZakladni ADD COLUMN SlevaKvalitaKC CURRENCY;",
                      "ALTER TABLE NajemZakladni ADD COLUMN Poloha SINGLE;",
                      "ALTER TABLE NajemZakladni ADD COLUMN PolohaKC CURRENCY;",
                      "ALTER TABLE NajemZakladni ADD COLUMN Prirazka SINGLE;",
                      "ALTER TABLE NajemZakladni ADD COLUMN PrirazkaKC CURRENCY;"},
                     {S{"KoefRustu", "DefaultValue", 1}, S{"NajemM2", "DefaultValue", 0},
                      S{"NajemM2", "Format", QStringLiteral("Standard")}, S{"NajemM2Old", "DefaultValue", 0},
                      S{"NajemM2Old", "Format", QStringLiteral("Standard")}, S{"ZapPlocha", "DefaultValue", 0},
                      S{"NajemZaklad", "Format", QStringLiteral("Standard")}, S{"NajemZaklad", "DefaultValue", 0},
                      S{"NajemVybaveni", "Format", QStringLiteral("Standard")}, S{"NajemVybaveni", "DefaultValue", 0},
                      S{"SlevaKvalita", "DefaultValue", 0}, S{"SlevaKvalitaKC", "DefaultValue", 0},
                      S{"SlevaKvalitaKC", "Format", QStringLiteral("Standard")}, S{"Poloha", "DefaultValue", 0},
                      S{"PolohaKC", "DefaultValue", 0}, S{"PolohaKC", "Format", QStringLiteral("Standard")},
                      S{"Prirazka", "DefaultValue", 0}, S{"PrirazkaKC", "DefaultValue", 0},
                      S{"PrirazkaKC", "Format", QStringLiteral("Standard")}},
                     "UPDATE NajemZakladni SET NajemZakladni.NajemZaklad = NajemZakladni.Najem, "
                     "NajemZakladni.KoefRustu = 1.093, NajemZakladni.NajemM2 = 0, NajemZakladni.NajemM2Old = 0, "
                     "NajemZakladni.SlevaKvalita = 0, NajemZakladni.SlevaKvalitaKC = 0, NajemZakladni.ZapPlocha = 0, "
                     "NajemZakladni.Poloha = 0, NajemZakladni.PolohaKC = 0, NajemZakladni.Prirazka = 0, "
                     "NajemZakladni.PrirazkaKC = 0;"});
}

// Bathrooms, toilets and heating share one layout.
void Installation(HistoricStep& step, const QString& table)
{
    // One arg call replaces every %1 in the text, so a statement may name the table more than
    // once. For Koupelna the last one becomes "CREATE INDEX Typ ON Koupelna (Typ);". The name goes
    // in without quoting, so it must be a plain identifier.
    const auto statement = [&table](const char* text) { return QString::fromUtf8(text).arg(table).toUtf8(); };
    // These byte arrays own the text that AddTable gets as raw pointers. They are kept as locals
    // so that the pointers stay valid for the whole call.
    const QByteArray name = table.toUtf8();
    const QByteArray create = statement("CREATE TABLE %1 (ID COUNTER NOT NULL, Pasport LONG NOT NULL, Typ LONG, Plocha "
                                        "SINGLE, PlatiOd DATETIME, PlatiDo DATETIME, Poznamka MEMO);");
    const QByteArray primary = statement("CREATE INDEX ID ON %1 (ID) WITH PRIMARY;");
    const QByteArray pasport = statement("CREATE INDEX Pasport ON %1 (Pasport);");
    const QByteArray platiOd = statement("CREATE INDEX PlatiOd ON %1 (PlatiOd);");
    const QByteArray typ = statement("CREATE INDEX Typ ON %1 (Typ);");
    // CREATE TABLE has to stay first in the list, as the four index statements refer to the table
    // it makes.
    step.AddTable({name.constData(),
                   {create.constData(), primary.constData(), pasport.constData(), platiOd.constData(), typ.constData()},
                   {S{"Pasport", "Required", true}, S{"Typ", "DefaultValue", 0}, S{"Plocha", "DefaultValue", 0},
                    S{"PlatiOd", "Format", QStringLiteral("Short Date")},
                    S{"PlatiDo", "Format", QStringLiteral("Short Date")}, S{"Poznamka", "AllowZeroLength", true}}});
    step.CreatePassportRelation(table);
}

// The head items of the four groups become table items before the deletes, whose patterns
// match the heads too; so the whole rework goes in at once or not at all.
void ReworkFlatTemplate(HistoricStep& step)
{
    // The order carries the logic. BID12000 matches 'BID120*' too, but it has ValueType 64 by the
    // time of the delete and so escapes the filter on 5; an item BID12001 with type 5 is removed.
    // The group BID170 is filtered on 11 instead of 5. BID15000 and BID16000 are only hidden and
    // keep their rows. The stored values in PasportyHodnoty follow the same pattern, update first
    // and delete after. The asterisk is the Jet wildcard.
    static const char* const kStatements[] = {
        "UPDATE PasportyPolozky SET PasportyPolozky.Child = False, PasportyPolozky.ValueType = 64 WHERE "
        "(((PasportyPolozky.TypPasportu)=2) AND ((PasportyPolozky.Key)='BID12000'));",
        "UPDATE PasportyPolozky SET PasportyPolozky.Child = False, PasportyPolozky.ValueType = 64 WHERE "
        "(((PasportyPolozky.TypPasportu)=2) AND ((PasportyPolozky.Key)='BID13000'));",
        "UPDATE PasportyPolozky SET PasportyPolozky.Child = False, PasportyPolozky.ValueType = 64, "
        "PasportyPolozky.Nazev = 'Místnosti bytu' WHERE (((PasportyPolozky.TypPasportu)=2) AND "
        "((PasportyPolozky.Key)='BID14000'));",
        "UPDATE PasportyPolozky SET PasportyPolozky.Show = False WHERE (((PasportyPolozky.TypPasportu)=2) AND "
        "((PasportyPolozky.Key)='BID15000'));",
        "UPDATE PasportyPolozky SET PasportyPolozky.Show = False WHERE (((PasportyPolozky.TypPasportu)=2) AND "
        "((PasportyPolozky.Key)='BID16000'));",
        "UPDATE PasportyPolozky SET PasportyPolozky.Child = False, PasportyPolozky.ValueType = 64 WHERE "
        "(((PasportyPolozky.TypPasportu)=2) AND ((PasportyPolozky.Key)='BID17000'));",
        "DELETE PasportyPolozky.* FROM PasportyPolozky WHERE (((Key) LIKE 'BID120*') AND ((ValueType) = 5));",
        "DELETE PasportyPolozky.* FROM PasportyPolozky WHERE (((Key) LIKE 'BID130*') AND ((ValueType) = 5));",
        "DELETE PasportyPolozky.* FROM PasportyPolozky WHERE (((Key) LIKE 'BID140*') AND ((ValueType) = 5));",
        "DELETE PasportyPolozky.* FROM PasportyPolozky WHERE (((Key) LIKE 'BID170*') AND ((ValueType) = 11));",
        "UPDATE PasportyHodnoty SET PasportyHodnoty.ValueType = 64 WHERE (((PasportyHodnoty.ValueName)='BID12000'));",
        "UPDATE PasportyHodnoty SET PasportyHodnoty.ValueType = 64 WHERE (((PasportyHodnoty.ValueName)='BID13000'));",
        "UPDATE PasportyHodnoty SET PasportyHodnoty.ValueType = 64 WHERE (((PasportyHodnoty.ValueName)='BID14000'));",
        "UPDATE PasportyHodnoty SET PasportyHodnoty.ValueType = 64 WHERE (((PasportyHodnoty.ValueName)='BID17000'));",
        "Delete PasportyHodnoty.ValueName, PasportyHodnoty.ValueType From PasportyHodnoty WHERE "
        "(((PasportyHodnoty.ValueName) Like 'BID120*') AND ((PasportyHodnoty.ValueType)=5)) OR "
        "(((PasportyHodnoty.ValueName) Like 'BID130*') AND ((PasportyHodnoty.ValueType)=5)) OR "
        "(((PasportyHodnoty.ValueName) Like 'BID140*') AND ((PasportyHodnoty.ValueType)=5)) OR "
        "(((PasportyHodnoty.ValueName) Like 'BID170*') AND ((PasportyHodnoty.ValueType)=11));",
    };
    step.InTransaction([&] {
        // The conversion must be fromUtf8, because the new caption 'Místnosti bytu' contains a
        // letter outside ASCII.
        for (const char* sql : kStatements)
            step.Require(QString::fromUtf8(sql));
    });
}

} // namespace

// Opens a step on the data database and hands the work to Run as a lambda, whose parts are called
// in the order written. The result of Run is the result of the revision.
bool cAgendaVerzeOld::Revize_05()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_05"));
    return step.Run([&] {
        ZelorCodes(step);
        Rooms(step);
        TenantText(step);
        RentCalculation(step);
        // Each name becomes a table of its own with the same columns and its own passport
        // relation. A further table of this layout needs only its name here.
        for (const char* table : {"Koupelna", "Klozet", "Vytapeni"})
            Installation(step, QString::fromUtf8(table));
        // Changes rows of PasportyPolozky and PasportyHodnoty, which none of the calls before it
        // touch.
        ReworkFlatTemplate(step);
    });
}
