// Revision 7: the persons query, the Zelor settings per year, use of services, meter data,
// RowGUID keys, reading protocols, report marks of rents and the owners' voting records.
#include "KVRdata/upgrades/historic/HistoricQueries.h"
#include "KVRdata/upgrades/historic/HistoricFormats.h"
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "platform/core/jet/recordset/Recordset.h"

#include <QByteArray>

namespace {

using S = HistoricStep::ColumnSetting;

// Meaning of the codes in Pouziti: 0 undetermined, 1 direct payment, 2 advance. It is stored as
// the column's Description in the four tables that get Pouziti, so a new code has to be added to
// this text as well.
const QString kUseText = QStringLiteral("0 - neurčeno, 1-přímá platba, 2-záloha");

// The data path of the Zelor link; a data file without the row has none.
QString ZelorPath(HistoricStep& step)
{
    const auto rs = step.Open(QStringLiteral("SELECT * FROM ParametryKVR ORDER BY ValueName;"));
    // A search without a hit is reported by NoMatch and leaves no row to read, so the value may be
    // fetched only after that test.
    step.Check(*rs, rs->FindFirst(QStringLiteral("((ValueName)='ZELOR')")));
    const QString path = rs->NoMatch() ? QString() : rs->value(QStringLiteral("ValueString")).toString();
    rs->Close();
    return path;
}

// Reads the path before it adds the settings, because two of them depend on it. With a path,
// ZELOR2000 takes it over and ZELORJOIN becomes 1; without one, ZELOR2000 gets a null variant
// instead of an empty text and ZELORJOIN becomes 0. The rows for 1999 and 2001 carry no value in
// either case, and ZELORACTIVE is 2000 in both.
void ZelorSettings(HistoricStep& step)
{
    const QString path = ZelorPath(step);
    step.AddSettings({{"ZELOR1999", 1},
                      {"ZELOR2000", 1, QVariant(), path.isEmpty() ? QVariant() : QVariant(path)},
                      {"ZELOR2001", 1},
                      {"ZELORJOIN", 3, path.isEmpty() ? 0 : 1},
                      {"ZELORACTIVE", 3, 2000}});
}

// Rent components and definitions share their group: the equipment flag guards the use.
void RentUseColumns(HistoricStep& step, const QString& table)
{
    // The single arg call fills all three places of %1 in the UPDATE; for NajemneSlozky it gives
    // "UPDATE NajemneSlozky SET NajemneSlozky.VybaveniBytu = False, NajemneSlozky.Pouziti = 0;".
    const auto text = [&table](const char* sql) { return QString::fromUtf8(sql).arg(table).toUtf8(); };
    // The column group refers to its texts by raw pointer, so these arrays must outlive the
    // AddColumns call.
    const QByteArray name = table.toUtf8();
    const QByteArray flag = text("ALTER TABLE %1 ADD COLUMN VybaveniBytu BIT;");
    const QByteArray use = text("ALTER TABLE %1 ADD COLUMN Pouziti LONG;");
    const QByteArray index = text("CREATE INDEX Pouziti ON %1 (Pouziti);");
    const QByteArray update = text("UPDATE %1 SET %1.VybaveniBytu = False, %1.Pouziti = 0;");
    // The index comes after both ALTER statements, as it needs Pouziti. The defaults serve later
    // rows and the UPDATE the present ones, so both end up with the same start values.
    step.AddColumns({name.constData(),
                     "VybaveniBytu",
                     {flag.constData(), use.constData(), index.constData()},
                     {S{"Pouziti", "DefaultValue", 0}, S{"Pouziti", "Description", kUseText},
                      S{"VybaveniBytu", "Format", QStringLiteral("Yes/No")}, S{"VybaveniBytu", "DefaultValue", kFalse}},
                     update.constData()});
}

// Gives Pouziti to rent components, rent definitions, service kinds and prescription items, with
// the same default and Description in each. Rows that exist already are set to 0, undetermined,
// and not derived from other data.
void UseOfServices(HistoricStep& step)
{
    for (const char* table : {"NajemneSlozky", "NajemneDefinice"})
        RentUseColumns(step, QString::fromUtf8(table));
    // Service kinds and prescription items get no VybaveniBytu, so their groups are led by Pouziti
    // itself and can't go through RentUseColumns.
    step.AddColumns(
        {"DruhySluzeb",
         "Pouziti",
         {"ALTER TABLE DruhySluzeb ADD COLUMN Pouziti LONG;", "CREATE INDEX Pouziti ON DruhySluzeb (Pouziti);"},
         {S{"Pouziti", "DefaultValue", 0}, S{"Pouziti", "Description", kUseText}},
         "UPDATE DruhySluzeb SET DruhySluzeb.Pouziti = 0;"});
    step.AddColumns(
        {"PredpisyPolozky",
         "Pouziti",
         {"ALTER TABLE PredpisyPolozky ADD COLUMN Pouziti LONG;", "CREATE INDEX Pouziti ON PredpisyPolozky (Pouziti);"},
         {S{"Pouziti", "DefaultValue", 0}, S{"Pouziti", "Description", kUseText}},
         "UPDATE PredpisyPolozky SET PredpisyPolozky.Pouziti = 0;"});
}

// Extends the meters and their readings. The UPDATE of the meters sets the four numeric columns to
// 0 and leaves out VyrobniCislo and Demontaz, which stay Null for the meters already stored: a
// missing date can't be replaced by a number without turning into a real date.
void MeterData(HistoricStep& step)
{
    // The index on Urceni covers a column that is not among those added here, so Meridla must
    // already have it or that statement fails.
    step.AddColumns(
        {"Meridla",
         "VyrobniCislo",
         {"ALTER TABLE Meridla ADD COLUMN VyrobniCislo TEXT(20);", "ALTER TABLE Meridla ADD COLUMN RokOvereni LONG;",
          "ALTER TABLE Meridla ADD COLUMN DobaPlatnosti LONG;", "ALTER TABLE Meridla ADD COLUMN PocatecniStav SINGLE;",
          "ALTER TABLE Meridla ADD COLUMN KonecnyStav SINGLE;", "ALTER TABLE Meridla ADD COLUMN Demontaz DATETIME;",
          "CREATE INDEX Urceni ON Meridla (Urceni);", "CREATE INDEX Demontaz ON Meridla (Demontaz);"},
         {S{"VyrobniCislo", "AllowZeroLength", true}, S{"RokOvereni", "DefaultValue", 0},
          S{"DobaPlatnosti", "DefaultValue", 0}, S{"PocatecniStav", "DefaultValue", 0},
          S{"KonecnyStav", "DefaultValue", 0}, S{"Demontaz", "Format", QStringLiteral("Short Date")}},
         "UPDATE Meridla SET Meridla.RokOvereni = 0, Meridla.DobaPlatnosti = 0, Meridla.PocatecniStav = 0, "
         "Meridla.KonecnyStav = 0;"});
    // Protokol has neither a default nor a part in the UPDATE, so readings taken before this
    // revision hold Null there, not 0.
    step.AddColumns({"MeridlaHodnoty",
                     "PrvniHodnota",
                     {"ALTER TABLE MeridlaHodnoty ADD COLUMN PrvniHodnota BIT;",
                      "ALTER TABLE MeridlaHodnoty ADD COLUMN Protokol LONG;",
                      "CREATE INDEX Protokol ON MeridlaHodnoty (Protokol);"},
                     {S{"PrvniHodnota", "Format", QStringLiteral("Yes/No")}, S{"PrvniHodnota", "DefaultValue", kFalse}},
                     "UPDATE MeridlaHodnoty SET MeridlaHodnoty.PrvniHodnota = FALSE;"});
}

// True only when every table got its RowGUID; the first that fails ends the additions.
void ReadingProtocols(HistoricStep& step)
{
    // The table is created with its own RowGUID column and index, which is why it is absent from
    // the list given to TableAddFieldGUIDs in Revize_07.
    step.AddTable(
        {"MeridlaProtokol",
         {"CREATE TABLE MeridlaProtokol (ID COUNTER NOT NULL, RowGUID TEXT(32), Pasport LONG NOT NULL, "
          "TypMeridla LONG, DatumOdectu DATETIME, Poznamka MEMO);",
          "CREATE INDEX ID ON MeridlaProtokol (ID) WITH PRIMARY;", "CREATE INDEX RowGUID ON MeridlaProtokol (RowGUID);",
          "CREATE INDEX Pasport ON MeridlaProtokol (Pasport);",
          "CREATE INDEX DatumOdectu ON MeridlaProtokol (DatumOdectu);",
          "CREATE INDEX TypMeridla ON MeridlaProtokol (TypMeridla);"},
         {S{"Pasport", "Required", true}, S{"TypMeridla", "DefaultValue", 0},
          S{"DatumOdectu", "Format", QStringLiteral("Short Date")}, S{"Poznamka", "AllowZeroLength", true},
          S{"RowGUID", "Required", false}}});
    step.CreatePassportRelation(QStringLiteral("MeridlaProtokol"));
}

// Adds an indexed yes/no column that reports use to pick rents, as its Description says. Besides
// the data settings it gets several that concern only the display of the column in a datasheet.
// The UPDATE leaves all present rents unmarked.
void ReportMark(HistoricStep& step)
{
    step.AddColumns(
        {"Najemne",
         "Marked",
         {"ALTER TABLE Najemne ADD COLUMN Marked BIT;", "CREATE INDEX Marked ON Najemne (Marked);"},
         {S{"Marked", "Format", QStringLiteral("Yes/No")},
          S{"Marked", "Description", QStringLiteral("Označení použití záznamu pro sestavy")},
          S{"Marked", "ColumnWidth", -1}, S{"Marked", "ColumnOrder", 0}, S{"Marked", "ColumnHidden", kFalse},
          S{"Marked", "DisplayControl", 106}, S{"Marked", "DefaultValue", kFalse}},
         "UPDATE Najemne SET Najemne.Marked = False;"});
}

// Builds four tables and links them: a group has participants and questions, and an answer joins
// one question with one participant. Nazev of a group and Otazka of a question are declared
// without NOT NULL and become mandatory only through the Required setting, so dropping that
// setting would let Null in.
void VotingTables(HistoricStep& step)
{
    const HistoricStep::NewTable tables[] = {
        {"HlasovaniUcastnici",
         {"CREATE TABLE HlasovaniUcastnici (ID COUNTER NOT NULL, RowGUID TEXT(32), Skupina LONG NOT NULL, "
          "Pasport LONG, Najemce LONG, PocetHlasu LONG, PlatiOd DATETIME, PlatiDo DATETIME, Smazano BIT, "
          "Poznamka MEMO);",
          "CREATE INDEX ID ON HlasovaniUcastnici (ID) WITH PRIMARY;",
          "CREATE INDEX RowGUID ON HlasovaniUcastnici (RowGUID);",
          "CREATE INDEX Skupina ON HlasovaniUcastnici (Skupina);",
          "CREATE INDEX Smazano ON HlasovaniUcastnici (Smazano);",
          "CREATE INDEX PlatiOd ON HlasovaniUcastnici (PlatiOd);"},
         {S{"RowGUID", "Required", false}, S{"Skupina", "Required", true}, S{"PocetHlasu", "DefaultValue", 0},
          S{"PlatiOd", "Format", QStringLiteral("Short Date")}, S{"PlatiDo", "Format", QStringLiteral("Short Date")},
          S{"Smazano", "Format", QStringLiteral("Yes/No")}, S{"Smazano", "DisplayControl", 106},
          S{"Smazano", "DefaultValue", kFalse}, S{"Poznamka", "AllowZeroLength", true}}},
        {"HlasovaniSkupiny",
         {"CREATE TABLE HlasovaniSkupiny (ID COUNTER NOT NULL, RowGUID TEXT(32), Nazev TEXT(100), PocetHlasu "
          "LONG, Poznamka MEMO);",
          "CREATE INDEX ID ON HlasovaniSkupiny (ID) WITH PRIMARY;",
          "CREATE INDEX RowGUID ON HlasovaniSkupiny (RowGUID);", "CREATE INDEX Nazev ON HlasovaniSkupiny (Nazev);"},
         {S{"RowGUID", "Required", false}, S{"Nazev", "Required", true}, S{"PocetHlasu", "DefaultValue", 0},
          S{"Poznamka", "AllowZeroLength", true}}},
        {"HlasovaniOtazky",
         {"CREATE TABLE HlasovaniOtazky (ID COUNTER NOT NULL, RowGUID TEXT(32), Skupina LONG NOT NULL, Otazka "
          "TEXT(100), Popis MEMO, DatumHlasovani DATETIME, Vysledek LONG, Poznamka MEMO);",
          "CREATE INDEX ID ON HlasovaniOtazky (ID) WITH PRIMARY;", "CREATE INDEX RowGUID ON HlasovaniOtazky (RowGUID);",
          "CREATE INDEX Skupina ON HlasovaniOtazky (Skupina);", "CREATE INDEX Otazka ON HlasovaniOtazky (Otazka);",
          "CREATE INDEX DatumHlasovani ON HlasovaniOtazky (DatumHlasovani);"},
         {S{"RowGUID", "Required", false}, S{"Skupina", "Required", true}, S{"Otazka", "Required", true},
          S{"Popis", "AllowZeroLength", true}, S{"DatumHlasovani", "Format", QStringLiteral("Short Date")},
          S{"Vysledek", "DefaultValue", 0}, S{"Poznamka", "AllowZeroLength", true}}},
        {"HlasovaniVysledky",
         {"CREATE TABLE HlasovaniVysledky (ID COUNTER NOT NULL, RowGUID TEXT(32), Otazka LONG NOT NULL, "
          "Ucastnik LONG NOT NULL, Vysledek LONG);",
          "CREATE INDEX ID ON HlasovaniVysledky (ID) WITH PRIMARY;",
          "CREATE INDEX RowGUID ON HlasovaniVysledky (RowGUID);", "CREATE INDEX Otazka ON HlasovaniVysledky (Otazka);",
          "CREATE INDEX Ucastnik ON HlasovaniVysledky (Ucastnik);",
          "CREATE INDEX Vysledek ON HlasovaniVysledky (Vysledek);"},
         {S{"RowGUID", "Required", false}, S{"Vysledek", "DefaultValue", 0}}},
    };
    // All tables are made before the first relation, because a relation needs both its ends. The
    // array therefore needn't list parents before children, and in fact participants stand before
    // groups.
    for (const HistoricStep::NewTable& table : tables)
        step.AddTable(table);
    const QString groups = QStringLiteral("HlasovaniSkupiny");
    const QString participants = QStringLiteral("HlasovaniUcastnici");
    const QString questions = QStringLiteral("HlasovaniOtazky");
    const QString answers = QStringLiteral("HlasovaniVysledky");
    const QString group = QStringLiteral("Skupina");
    // The relation name is the parent's name followed by the child's, here
    // HlasovaniSkupinyHlasovaniUcastnici. Keep to this pattern, as a relation name has to be
    // unique in the database.
    step.CreateRelation(groups + participants, groups, participants, group);
    step.CreateRelation(groups + questions, groups, questions, group);
    // Otazka is a LONG in the answers and refers to the question's row, while the column of the
    // same name in HlasovaniOtazky holds the question's text.
    step.CreateRelation(questions + answers, questions, answers, QStringLiteral("Otazka"));
    // A participant's answers outlive the participant.
    step.CreateRelation(participants + answers, participants, answers, QStringLiteral("Ucastnik"), 2);
}

} // namespace

// Uses RunChecked, whose lambda returns a bool, where the revisions before pass a lambda without a
// result to Run. This lets the outcome of the RowGUID additions reach the runner.
bool cAgendaVerzeOld::Revize_07()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_07"));
    return step.RunChecked([&] {
        step.CreateQuery(QString::fromUtf8(HistoricQueries::sqlNajemnici2Name),
                         QString::fromUtf8(HistoricQueries::sqlNajemnici2));
        ZelorSettings(step);
        UseOfServices(step);
        MeterData(step);
        // The answer is kept and returned at the end, so a failure here doesn't keep the
        // protocols, the mark and the voting tables from being added. Returning at once would skip
        // them.
        const bool guids = step.TableAddFieldGUIDs({"Meridla", "MeridlaHodnoty", "Najemne", "NajemneSlozky"});
        ReadingProtocols(step);
        ReportMark(step);
        VotingTables(step);
        return guids;
    });
}
