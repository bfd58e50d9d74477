// Revision 13, second share: the links of payments to prescriptions and prescription types.
// The old model kept what a payment paid in the payment's prescription columns, the old link
// table and the prescription's Uhrada; all of it is carried into PredpisyPlatby and KUhrade
// before any of it is dropped, so no paid prescription becomes a debt.
#include "KVRdata/upgrades/historic/cAgendaVerzeOldRevize13.h"
#include "KVRdata/upgrades/historic/HistoricFormats.h"

#include "KVRdata/upgrades/historic/HistoricStep.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"

#include <QHash>
#include <QMap>
#include <map>

namespace {

using S = HistoricStep::ColumnSetting;
using vb::Currency;

const QString kPredpisy = QStringLiteral("Predpisy");
const QString kLinks = QStringLiteral("PredpisyPlatby");
const QString kOldLinks = QStringLiteral("PrijatePlatbyVazby");
const QString kPayments = QStringLiteral("PrijatePlatby");

// Predpisy now stores the amount still due, so the paid amount is worked out: a total of 1000 with
// 300 due shows 700 in JizUhrazeno. The RIGHT JOIN keeps prescriptions whose TypPredpisu has no
// row in PredpisyTypy; their Kod and KodPopis are Null.
const char* const kPredpisyArchiveSql =
    "SELECT Predpisy.*, [Predpisy].[Celkem]-[Predpisy].[KUhrade] AS JizUhrazeno, sqlNajemnici.Nazev, "
    "sqlPasporFullPath.Dum, sqlPasporFullPath.Objekt, sqlPasporFullPath.DumID, sqlPasporFullPath.ID AS ObjektID, "
    "PredpisyTypy.Kod, PredpisyTypy.Popis AS KodPopis FROM PredpisyTypy RIGHT JOIN ((Predpisy INNER JOIN "
    "sqlPasporFullPath ON Predpisy.Pasport = sqlPasporFullPath.ID) LEFT JOIN sqlNajemnici ON Predpisy.Najemnik = "
    "sqlNajemnici.ID) ON PredpisyTypy.ID = Predpisy.TypPredpisu ORDER BY Predpisy.Obdobi, sqlNajemnici.Nazev;";

// The joins and level rules are those of the first share's sqlPasporFullPath. This text adds
// Poradi for the unit and PodlaziPoradi for the floor, and Renew uses Poradi to tell whether the
// query already has it.
const char* const kPredpisyFullPathSql =
    "SELECT Pasporty.ID, Pasporty.Caption AS Objekt, Pasporty.Poradi, Pasporty_1.ID AS PodlaziID, Pasporty_1.Caption "
    "AS Podlazi, Pasporty_1.Poradi AS PodlaziPoradi, Pasporty_2.ID AS DumID, Pasporty_2.Caption AS Dum, Pasporty_3.ID "
    "AS BlokID, Pasporty_3.Caption AS Blok, Pasporty.Najemce FROM ((Pasporty INNER JOIN Pasporty AS Pasporty_1 ON "
    "Pasporty.ParentID = Pasporty_1.ID) INNER JOIN Pasporty AS Pasporty_2 ON Pasporty_1.ParentID = Pasporty_2.ID) "
    "LEFT JOIN Pasporty AS Pasporty_3 ON Pasporty_2.ParentID = Pasporty_3.ID Where (((Pasporty.Level) = 5) And "
    "((Pasporty_1.Level) = 4) And ((Pasporty_2.Level) = 3) And ((Pasporty_3.Level) = 2 Or (Pasporty_3.Level) Is "
    "Null)) ORDER BY Pasporty.ID;";

// A Null amount counts as zero, so the sums and comparisons below need no Null checks of their
// own.
Currency Money(const QVariant& value)
{
    return value.isValid() ? vb::CCur(value) : Currency();
}

// What the old model says of one prescription: the amount its pairing recorded as paid
// (none when it was never paired) and how much its payments may cover.
struct Prescription {
    // True when the old Uhrada is above zero. It decides in which pass of Allocate the
    // prescription is served.
    bool recorded = false;
    // The most that payments may cover: the old Uhrada for a recorded prescription, the total for
    // the others.
    Currency target;
    // What Allocate has assigned so far. It grows only by amounts that fit under target, so target
    // less linked is the room still left.
    Currency linked;
};

struct Payment {
    int id = 0;
    // The part of the payment not yet assigned. It starts at the received amount and never falls
    // below zero.
    Currency left;
    // Prescription IDs without duplicates. Their order counts, because within a pass the earlier
    // ones are served first.
    QList<int> prescriptions;
};

using Coverage = std::map<std::pair<int, int>, Currency>; // (payment, prescription) -> amount

// Calls row for each record of the query, from first to last. The end is tested before the first
// call, so an empty result calls nothing, and each MoveNext goes through Check so that a failed
// move is not taken for the end of the data.
template <class Row>
void ForEachRow(HistoricStep& step, const QString& sql, const Row& row)
{
    const auto rs = step.Open(sql);
    for (; !rs->isEOF(); step.Check(*rs, rs->MoveNext()))
        row(*rs);
    rs->Close();
}

QHash<int, Prescription> ReadPrescriptions(HistoricStep& step)
{
    // The Uhrada column is gone once PrescriptionColumns has finished. Every prescription then
    // counts as never paired, with its total as the target.
    const bool paired = step.HasColumn(kPredpisy, QStringLiteral("Uhrada"));
    QHash<int, Prescription> prescriptions;
    ForEachRow(step, QStringLiteral("SELECT * FROM Predpisy;"), [&](const jet::Recordset& rs) {
        Prescription p;
        const Currency paid = paired ? Money(rs.value(QStringLiteral("Uhrada"))) : Currency();
        p.recorded = paid.sign() > 0;
        // With a total of 1000 and an Uhrada of 400 the prescription is recorded and its target is
        // 400. With an Uhrada of 0 it is not recorded and its target is the full 1000.
        p.target = p.recorded ? paid : Money(rs.value(QStringLiteral("Celkem")));
        prescriptions.insert(rs.value(QStringLiteral("ID")).toInt(), p);
    });
    return prescriptions;
}

QHash<int, QList<int>> ReadOldLinks(HistoricStep& step)
{
    QHash<int, QList<int>> links;
    // DropOldLinks may have removed the table in an earlier run; payments then have only the
    // prescriptions named in their own columns.
    if (!step.HasTable(kOldLinks))
        return links;
    // Sorting by ID keeps the links of a payment in the order of their IDs, and Allocate serves
    // them in that order.
    ForEachRow(step, QStringLiteral("SELECT PrijataPlatba, Predpis FROM PrijatePlatbyVazby ORDER BY ID;"),
               [&](const jet::Recordset& rs) { links[rs.value(0).toInt()].append(rs.value(1).toInt()); });
    return links;
}

// Payments in the order they came, each with the prescriptions it names: its own, its second
// and third, then those of the old link table.
QList<Payment> ReadPayments(HistoricStep& step)
{
    const QHash<int, QList<int>> oldLinks = ReadOldLinks(step);
    QList<Payment> payments;
    // The order by date and then ID decides which payment covers a prescription first when several
    // name it. The ID settles ties within a day, so the result does not depend on the order in
    // which Jet returns the rows.
    ForEachRow(step, QStringLiteral("SELECT * FROM PrijatePlatby ORDER BY Datum, ID;"), [&](const jet::Recordset& rs) {
        Payment payment;
        payment.id = rs.value(QStringLiteral("ID")).toInt();
        // A negative payment counts as zero and so covers nothing.
        payment.left = std::max(Money(rs.value(QStringLiteral("Castka"))), Currency());
        QList<int> named;
        for (const char* column : {"PredpisID", "Predpis2", "Predpis3"}) {
            // Predpis2 and Predpis3 may already be dropped, so each column is looked up by name
            // and skipped when it is absent or Null.
            const int index = rs.fieldIndex(QString::fromUtf8(column));
            if (index >= 0 && rs.value(index).isValid())
                named.append(rs.value(index).toInt());
        }
        // A prescription named twice is kept once, at its first place: columns naming 7 and 9 with
        // old links 9 and 4 give 7, 9, 4.
        for (const int id : named + oldLinks.value(payment.id))
            if (!payment.prescriptions.contains(id))
                payment.prescriptions.append(id);
        payments.append(payment);
    });
    return payments;
}

// Recorded pairings take their share first; a prescription never paired is then covered by
// what its payments have left, up to its total.
Coverage Allocate(QHash<int, Prescription>& prescriptions, QList<Payment>& payments)
{
    Coverage coverage;
    // Take a payment of 1000 naming prescription 1 (never paired, total 800) and then prescription
    // 2 (recorded as paid 600). The first pass gives 600 to prescription 2, and the second gives
    // the remaining 400 to prescription 1. A single pass would give 800 to prescription 1 and
    // leave only 200 for 2, losing what the old model recorded.
    for (const bool recorded : {true, false}) {
        for (Payment& payment : payments) {
            for (const int id : payment.prescriptions) {
                const auto it = prescriptions.find(id);
                // An ID with no row in Predpisy is skipped, so each link that gets written names
                // an existing prescription.
                if (it == prescriptions.end() || it->recorded != recorded)
                    continue;
                const Currency amount = std::min(payment.left, it->target - it->linked);
                // Nothing is assigned when the payment is used up, the prescription is fully
                // covered or its target is not positive. No link with a zero or negative amount is
                // created.
                if (amount.sign() <= 0)
                    continue;
                it->linked += amount;
                payment.left -= amount;
                coverage[{payment.id, id}] += amount;
            }
        }
    }
    return coverage;
}

void WriteLinks(HistoricStep& step, const Coverage& coverage)
{
    const auto rs = step.Open(QStringLiteral("SELECT * FROM PredpisyPlatby;"));
    // The map is sorted by payment and then prescription, so the links are inserted in that order.
    // The counter column ID is left for Jet to fill.
    for (const auto& [link, amount] : coverage) {
        step.Check(*rs, rs->AddNew());
        step.Check(*rs, rs->setValue(QStringLiteral("RowGUID"), NewGuidString(false)));
        step.Check(*rs, rs->setValue(QStringLiteral("Platba"), link.first));
        step.Check(*rs, rs->setValue(QStringLiteral("Predpis"), link.second));
        step.Check(*rs, rs->setValue(QStringLiteral("Uhrada"), QVariant::fromValue(amount)));
        // The new record is stored only by Update; the values set before it are lost without this
        // call.
        step.Check(*rs, rs->Update());
    }
    rs->Close();
}

bool HasRows(HistoricStep& step, const QString& sql)
{
    const auto rs = step.Open(sql);
    const bool rows = !rs->isEOF();
    rs->Close();
    return rows;
}

// Runs while anything of the old model is left and the new links are still empty; all of
// the links land in one transaction or none do.
void CarryCoverage(HistoricStep& step)
{
    // Any one of the three traces is enough, because an earlier run may have dropped some of them
    // before it was interrupted.
    const bool oldModel = step.HasTable(kOldLinks) || step.HasColumn(kPayments, QStringLiteral("Predpis2")) ||
        step.HasColumn(kPredpisy, QStringLiteral("Uhrada"));
    // Existing links mean the carrying is already done, since they are written all together or not
    // at all. Running it again would add every link a second time and double the covered amounts.
    if (!oldModel || HasRows(step, QStringLiteral("SELECT ID FROM PredpisyPlatby;")))
        return;
    QHash<int, Prescription> prescriptions = ReadPrescriptions(step);
    QList<Payment> payments = ReadPayments(step);
    // Allocate changes both arguments while it works. They are local copies read from the tables,
    // so the database sees only the links written below.
    const Coverage coverage = Allocate(prescriptions, payments);
    step.InTransaction([&] { WriteLinks(step, coverage); });
}

void LinkTable(HistoricStep& step)
{
    step.AddTable(
        {"PredpisyPlatby",
         {"CREATE TABLE PredpisyPlatby (ID COUNTER NOT NULL, RowGUID TEXT(32), Predpis LONG NOT NULL, "
          "Platba LONG NOT NULL, Uhrada CURRENCY, Poznamka MEMO);",
          "CREATE INDEX ID ON PredpisyPlatby (ID) WITH PRIMARY;", "CREATE INDEX RowGUID ON PredpisyPlatby (RowGUID);",
          "CREATE INDEX Predpis ON PredpisyPlatby (Predpis);", "CREATE INDEX Platba ON PredpisyPlatby (Platba);"},
         {S{"Uhrada", "DefaultValue", 0}, S{"Uhrada", "Format", kStandard}, S{"RowGUID", "Required", false},
          S{"Poznamka", "AllowZeroLength", true}}});
    // The relations come after the table and before CarryCoverage fills it, so links are inserted
    // with both relations already in place.
    step.CreateRelation(QStringLiteral("PredpisyPredpisyPlatby"), kPredpisy, kLinks, QStringLiteral("Predpis"));
    step.CreateRelation(QStringLiteral("PrijatePlatbyPredpisyPlatby"), kPayments, kLinks, QStringLiteral("Platba"));
}

void DropOldLinks(HistoricStep& step)
{
    // The relation has to go first, because Jet refuses to drop a table that still takes part in
    // one.
    step.DeleteRelation(QStringLiteral("PrijatePlatbyPrijatePlatbyVazby"));
    if (step.HasTable(kOldLinks))
        step.ExecuteAll({"DROP INDEX RowGUID ON PrijatePlatbyVazby;", "DROP INDEX PrijataPlatba ON PrijatePlatbyVazby;",
                         "DROP INDEX ID ON PrijatePlatbyVazby;", "DROP TABLE PrijatePlatbyVazby;"});
    // Predpis2 is dropped last because it is the column tested here and in CarryCoverage; until it
    // goes, the old model still counts as present. PredpisID stays, as the saved query
    // sqlPrijatePlatbySum reads it.
    if (step.HasColumn(kPayments, QStringLiteral("Predpis2")))
        step.ExecuteAll({"ALTER TABLE PrijatePlatby DROP COLUMN PredpisPolozky;",
                         "ALTER TABLE PrijatePlatby DROP COLUMN Predpis3;",
                         "ALTER TABLE PrijatePlatby DROP COLUMN Predpis2;"});
}

// KUhrade: the total less what the links cover, or less the recorded pairing where that is
// more (a paid amount whose payment named no prescription).
void FillAmountsDue(HistoricStep& step, bool recorded)
{
    QHash<int, Currency> linked;
    ForEachRow(step, QStringLiteral("SELECT Predpis, Sum(Uhrada) AS Uhrazeno FROM PredpisyPlatby GROUP BY Predpis;"),
               [&](const jet::Recordset& rs) { linked.insert(rs.value(0).toInt(), Money(rs.value(1))); });
    // One transaction covers all the rows, so an interruption cannot leave some amounts due
    // computed and others not.
    step.InTransaction([&] {
        step.EditRows(QStringLiteral("SELECT * FROM Predpisy;"), [&](const jet::Recordset& rs) {
            const QVariant total = rs.value(QStringLiteral("Celkem"));
            // A prescription without links is missing from the hash and gets the default amount,
            // zero.
            Currency covered = linked.value(rs.value(QStringLiteral("ID")).toInt());
            // With a total of 1000, links of 300 and an Uhrada of 450, the larger 450 counts and
            // KUhrade becomes 550. If more was paid than the total, KUhrade is negative.
            if (recorded)
                covered = std::max(covered, Money(rs.value(QStringLiteral("Uhrada"))));
            // A Null total gives a Null KUhrade, so an unknown total does not turn into a debt or
            // a credit.
            return QVariantMap{{QStringLiteral("KUhrade"),
                                total.isValid() ? QVariant::fromValue(Money(total) - covered) : QVariant()}};
        });
    });
}

// The amount still due replaces the amount paid, which goes only once KUhrade holds it.
void PrescriptionColumns(HistoricStep& step)
{
    const bool added = step.AddColumns(
        {"Predpisy",
         "Splatno",
         {"ALTER TABLE Predpisy ADD COLUMN KUhrade CURRENCY;", "ALTER TABLE Predpisy ADD COLUMN Splatno DATETIME;",
          "ALTER TABLE Predpisy ADD COLUMN Doklad Text(10);", "ALTER TABLE Predpisy ADD COLUMN Popis Text(100);",
          "ALTER TABLE Predpisy ADD COLUMN Vystavil Text(50);", "ALTER TABLE Predpisy ADD COLUMN CastecneDeleni BIT;",
          "CREATE INDEX VS ON Predpisy (VS);"},
         {S{"KUhrade", "DefaultValue", 0}, S{"KUhrade", "Format", kStandard},
          S{"Splatno", "Format", QStringLiteral("Short date")}, S{"Doklad", "AllowZeroLength", true},
          S{"Popis", "AllowZeroLength", true}, S{"Vystavil", "AllowZeroLength", true},
          S{"CastecneDeleni", "Format", QStringLiteral("Yes/No")},
          S{"CastecneDeleni", "Description", QStringLiteral("Příznak pro uživatelské rozdělení částečné platby")},
          S{"CastecneDeleni", "DisplayControl", 106}}});
    const bool paid = step.HasColumn(kPredpisy, QStringLiteral("Uhrada"));
    // Amounts are computed only when the columns are new or Uhrada is still there; a run after
    // that leaves KUhrade as it stands. If KUhrade is missing, Uhrada is kept, since nothing has
    // taken over its values.
    if (!step.HasColumn(kPredpisy, QStringLiteral("KUhrade")) || !(added || paid))
        return;
    FillAmountsDue(step, paid);
    if (paid)
        step.Execute(QStringLiteral("ALTER TABLE Predpisy DROP COLUMN Uhrada;"));
}

void PrescriptionTypes(HistoricStep& step)
{
    // The seven types are inserted only when the table has just been created, so a repeated run
    // adds no duplicates. Each tail begins with the quote that closes the GUID literal opened in
    // the first part of the statement.
    if (step.AddTable(
            {"PredpisyTypy",
             {"CREATE TABLE PredpisyTypy (ID COUNTER NOT NULL, RowGUID TEXT(32), Kod TEXT(6), Doklad LONG, "
              "Popis TEXT(50));",
              "CREATE INDEX ID ON PredpisyTypy (ID) WITH PRIMARY;", "CREATE INDEX RowGUID ON PredpisyTypy (RowGUID);"},
             {S{"Kod", "Required", true}, S{"Doklad", "DefaultValue", 0}, S{"Popis", "Required", true},
              S{"RowGUID", "Required", false}}})) {
        // The order gives the IDs 1 to 7 that the rest of the system relies on.
        for (const char* tail :
             {"', 'NAJ', 'Nájemné');", "', 'PS',  'Počátační stav');", "', 'VYC', 'Vyúčtování');",
              "', 'PO',  'Pohledávka');", "', 'PEN', 'Penále');", "', 'POK', 'Pokuta');", "', 'OST', 'Ostatní');"})
            step.ExecuteWithGuid(QStringLiteral("INSERT INTO PredpisyTypy (RowGUID, Kod, Popis) VALUES ('"),
                                 QString::fromUtf8(tail));
    }
    step.CreateRelation(QStringLiteral("PredpisyTypyPredpisy"), QStringLiteral("PredpisyTypy"), kPredpisy,
                        QStringLiteral("TypPredpisu"), HistoricStep::kRightNotEnforced);
}

// A saved query gets its newer text when it lacks the column that text adds.
void Renew(HistoricStep& step, const char* name, const char* column, const char* sql)
{
    const QString query = QString::fromUtf8(name);
    if (!step.QueryHasColumn(query, QString::fromUtf8(column)))
        step.TrySetQuerySql(query, QString::fromUtf8(sql));
}

} // namespace

namespace revize13 {

// The order protects the data. The link table must exist before CarryCoverage fills it, and
// CarryCoverage needs the old columns and the old link table, so it runs before
// PrescriptionColumns drops Uhrada and DropOldLinks removes the rest. The archive query is renewed
// after both KUhrade and PredpisyTypy are in place, because its text reads them.
void PrescriptionLinks(HistoricStep& step)
{
    LinkTable(step);
    CarryCoverage(step);
    PrescriptionColumns(step);
    DropOldLinks(step);
    PrescriptionTypes(step);
    Renew(step, "sqlPredpisyArchiv", "KodPopis", kPredpisyArchiveSql);
    // Predpis is the primary key, so the table holds at most one paid amount per prescription.
    step.AddTable({"tmpPredpisyUhrady",
                   {"CREATE TABLE tmpPredpisyUhrady (Predpis LONG NOT NULL, Uhrazeno CURRENCY);",
                    "CREATE INDEX Predpis ON tmpPredpisyUhrady (Predpis) WITH PRIMARY;"},
                   {S{"Uhrazeno", "DefaultValue", 0}, S{"Uhrazeno", "Format", kStandard}}});
    Renew(step, "sqlPasporFullPath", "Poradi", kPredpisyFullPathSql);
}

} // namespace revize13
