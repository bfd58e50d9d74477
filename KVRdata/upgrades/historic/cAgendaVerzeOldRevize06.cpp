// Revision 6: exemption of rent definitions, keys of service kinds, flat types, flat data and
// the membership data of tenants.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

namespace {

using S = HistoricStep::ColumnSetting;

// Names the table TypBytu in its two relations. FlatData adds a column with the same name to
// PasportyByty, which is a separate thing and spelled out there.
const QString kTypBytu = QStringLiteral("TypBytu");

// The new column is Null in the service kinds that exist already, so FillKeys follows to supply
// their keys. It runs only when AddColumns answers true, that is, not on every pass through the
// revision.
void ServiceKeys(HistoricStep& step)
{
    if (step.AddColumns(
            {"DruhySluzeb",
             "IDKey",
             {"ALTER TABLE DruhySluzeb ADD COLUMN IDKey TEXT(32);", "CREATE INDEX IDKey ON DruhySluzeb (IDKey);"},
             {S{"IDKey", "Required", false}}}))
        step.FillKeys(QStringLiteral("DruhySluzeb"), QStringLiteral("IDKey"));
}

// Creates the code list first and then the table that refers to it, because the relation at the
// end needs both. TypBytu records the type of a passport with a period from PlatiOd to PlatiDo, so
// one passport can have several rows over time.
void FlatTypes(HistoricStep& step)
{
    step.AddTable({"TypyBytuKody",
                   {"CREATE TABLE TypyBytuKody (ID COUNTER NOT NULL, IDKey TEXT(32), Kod TEXT(10), Popis TEXT(50), "
                    "Poznamka MEMO);",
                    "CREATE INDEX ID ON TypyBytuKody (ID) WITH PRIMARY;", "CREATE INDEX Kod ON TypyBytuKody (Kod);",
                    "CREATE INDEX IDKey ON TypyBytuKody (IDKey);"},
                   {S{"Kod", "Required", true}, S{"Popis", "AllowZeroLength", true},
                    S{"Poznamka", "AllowZeroLength", true}, S{"IDKey", "Required", false}}});
    step.AddTable(
        {"TypBytu",
         {"CREATE TABLE TypBytu (ID COUNTER NOT NULL, Pasport LONG NOT NULL, IDKey TEXT(32), Typ LONG, "
          "PlatiOd DATETIME, PlatiDo DATETIME, Poznamka MEMO);",
          "CREATE INDEX ID ON TypBytu (ID) WITH PRIMARY;", "CREATE INDEX Pasport ON TypBytu (Pasport);",
          "CREATE INDEX PlatiOd ON TypBytu (PlatiOd);", "CREATE INDEX Typ ON TypBytu (Typ);",
          "CREATE INDEX IDKey ON TypBytu (IDKey);"},
         {S{"Pasport", "Required", true}, S{"Typ", "DefaultValue", 0},
          S{"PlatiOd", "Format", QStringLiteral("Short Date")}, S{"PlatiDo", "Format", QStringLiteral("Short Date")},
          S{"Poznamka", "AllowZeroLength", true}, S{"IDKey", "Required", false}}});
    step.CreatePassportRelation(kTypBytu);
    // Typ defaults to 0, while a Jet COUNTER starts at 1, so a row without a chosen type matches
    // no row of TypyBytuKody. An enforced relation would refuse such a row, hence the flag in the
    // last argument.
    step.CreateRelation(QStringLiteral("TypyBytuKodyTypBytu"), QStringLiteral("TypyBytuKody"), kTypBytu,
                        QStringLiteral("Typ"), HistoricStep::kLeftNotEnforced);
}

// No update statement is passed, so flats that exist already have Null in all seven new columns;
// the default 0 of the three areas reaches only flats added later. Sums over the areas have to
// allow for Null. The two indexes stand last, since they need their columns.
void FlatData(HistoricStep& step)
{
    step.AddColumns({"PasportyByty",
                     "VelikostBytu",
                     {"ALTER TABLE PasportyByty ADD COLUMN VelikostBytu TEXT(10);",
                      "ALTER TABLE PasportyByty ADD COLUMN ObytnaPlocha SINGLE;",
                      "ALTER TABLE PasportyByty ADD COLUMN OtapenaPlocha SINGLE;",
                      "ALTER TABLE PasportyByty ADD COLUMN CelkovaPlocha SINGLE;",
                      "ALTER TABLE PasportyByty ADD COLUMN VariabilniSymbol TEXT(20);",
                      "ALTER TABLE PasportyByty ADD COLUMN CisloBytu TEXT(20);",
                      "ALTER TABLE PasportyByty ADD COLUMN TypBytu LONG;",
                      "CREATE INDEX VelikostBytu ON PasportyByty (VelikostBytu);",
                      "CREATE INDEX TypBytu ON PasportyByty (TypBytu);"},
                     {S{"VelikostBytu", "AllowZeroLength", true}, S{"VariabilniSymbol", "AllowZeroLength", true},
                      S{"ObytnaPlocha", "DefaultValue", 0}, S{"CelkovaPlocha", "DefaultValue", 0},
                      S{"OtapenaPlocha", "DefaultValue", 0}}});
}

// As with the flats, existing tenants keep Null in the new columns, while tenants added later
// start with DruhClenstvi and ClenskyPodil at 0. A query for tenants without a membership kind
// therefore has to look for both 0 and Null.
void Membership(HistoricStep& step)
{
    step.AddColumns(
        {"Najemnici",
         "ClenskeCislo",
         {"ALTER TABLE Najemnici ADD COLUMN ClenskeCislo TEXT(10);",
          "ALTER TABLE Najemnici ADD COLUMN VariabilniSymbol TEXT(20);",
          "ALTER TABLE Najemnici ADD COLUMN DruhClenstvi LONG;",
          "ALTER TABLE Najemnici ADD COLUMN DatumClenstviOd DATETIME;",
          "ALTER TABLE Najemnici ADD COLUMN DatumClenstviDo DATETIME;",
          "ALTER TABLE Najemnici ADD COLUMN ClenskyPodil CURRENCY;",
          "CREATE INDEX ClenskeCislo ON Najemnici (ClenskeCislo);",
          "CREATE INDEX DruhClenstvi ON Najemnici (DruhClenstvi);",
          "CREATE INDEX DatumClenstviOd ON Najemnici (DatumClenstviOd);"},
         {S{"ClenskeCislo", "AllowZeroLength", true}, S{"VariabilniSymbol", "AllowZeroLength", true},
          S{"DruhClenstvi", "DefaultValue", 0}, S{"DatumClenstviOd", "Format", QStringLiteral("Short Date")},
          S{"DatumClenstviDo", "Format", QStringLiteral("Short Date")},
          S{"ClenskyPodil", "Format", QStringLiteral("Standard")}, S{"ClenskyPodil", "DefaultValue", 0}}});
}

} // namespace

// Works through Run like the revisions before it; the column of rent definitions is added in place
// because it needs no follow-up.
bool cAgendaVerzeOld::Revize_06()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_06"));
    return step.Run([&] {
        // The default 0 covers new definitions and the UPDATE covers those already stored, so no
        // definition is left with Null here.
        step.AddColumns({"NajemneDefinice",
                         "Osvobozeni",
                         {"ALTER TABLE NajemneDefinice ADD COLUMN Osvobozeni LONG;"},
                         {S{"Osvobozeni", "DefaultValue", 0}},
                         "UPDATE NajemneDefinice SET NajemneDefinice.Osvobozeni = 0;"});
        ServiceKeys(step);
        FlatTypes(step);
        FlatData(step);
        Membership(step);
    });
}
