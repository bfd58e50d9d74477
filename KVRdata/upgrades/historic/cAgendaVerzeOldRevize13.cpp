// Revision 13, first share: rent, tenants and the saved queries built on them.
#include "KVRdata/upgrades/historic/cAgendaVerzeOldRevize13.h"

#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Field.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbRound.h"
#include "platform/core/vberror/VbError.h"

#include <QMap>

namespace {

using S = HistoricStep::ColumnSetting;

// The level numbers in the queries below are positions in the Pasporty tree, where each row points
// to its parent through ParentID.
const QString kPasporty = QStringLiteral("Pasporty");
const QString kAreas = QStringLiteral("NajemZakladni");

// Both joins are LEFT joins, so a tenant with no Najemce row is still listed, with InUse and the
// two dates Null. A tenant with several Najemce rows appears once for each of them.
const char* const kTenantsObjectSql =
    "SELECT sqlNajemnici2.*, IIf([Dum] Is Null,Null,[Dum] & ' / ' & [Objekt]) AS InUse, Najemce.PlatiOd, "
    "Najemce.PlatiDo FROM (sqlNajemnici2 LEFT JOIN Najemce ON sqlNajemnici2.ID = Najemce.Najemnik) LEFT JOIN "
    "sqlPasporFullPath ON Najemce.Pasport = sqlPasporFullPath.ID ORDER BY sqlNajemnici2.Nazev, sqlPasporFullPath.Dum;";

// Pasporty is joined to itself three times to climb from a unit (level 5) through its floor (4)
// and building (3) to the block (2). Floor and building are inner joins, so a unit without either
// is left out. The block is optional: the Is Null test keeps a building that has no parent row,
// while one whose parent sits at a level other than 2 drops out.
const char* const kFullPathSql =
    "SELECT Pasporty.ID, Pasporty.Caption AS Objekt, Pasporty_1.ID AS PodlaziID, Pasporty_1.Caption AS Podlazi, "
    "Pasporty_2.ID AS DumID, Pasporty_2.Caption AS Dum, Pasporty_3.ID AS BlokID, Pasporty_3.Caption AS Blok, "
    "Pasporty.Najemce FROM ((Pasporty INNER JOIN Pasporty AS Pasporty_1 ON Pasporty.ParentID = Pasporty_1.ID) "
    "INNER JOIN Pasporty AS Pasporty_2 ON Pasporty_1.ParentID = Pasporty_2.ID) LEFT JOIN Pasporty AS Pasporty_3 ON "
    "Pasporty_2.ParentID = Pasporty_3.ID WHERE (((Pasporty.Level) = 5) And ((Pasporty_1.Level) = 4) And "
    "((Pasporty_2.Level) = 3) And ((Pasporty_3.Level) = 2 Or (Pasporty_3.Level) Is Null)) ORDER BY Pasporty.ID;";

// The block is optional here too. FullName is "Block / Building" when the parent has a caption and
// the building's caption alone otherwise. ORDER BY repeats the whole expression because Jet does
// not resolve a select alias there.
const char* const kBuildingsSql =
    "SELECT Pasporty.ID AS DumID, Pasporty.Caption AS Dum, Pasporty_1.ID AS BlokID, Pasporty_1.Caption AS Blok, "
    "IIf([Pasporty_1].[Caption] Is Null,\"\",[Pasporty_1].[Caption] & \" / \") & [Pasporty].[Caption] AS FullName "
    "FROM Pasporty LEFT JOIN Pasporty AS Pasporty_1 ON Pasporty.ParentID = Pasporty_1.ID Where (((Pasporty.Level) "
    "= 3) And ((Pasporty_1.Level) = 2 Or (Pasporty_1.Level) Is Null)) ORDER BY IIf([Pasporty_1].[Caption] Is "
    "Null,\"\",[Pasporty_1].[Caption] & \" / \") & [Pasporty].[Caption];";

// This text reads Predpisy.Uhrada, which the second share drops. That share then gives the query a
// text based on KUhrade, so this one serves only until then. A prescription whose Pasport is not
// in sqlPasporFullPath is left out by the inner join, but one without a known tenant stays.
const char* const kArchiveSql =
    "SELECT Predpisy.*, [Predpisy].[Celkem]-[Predpisy].[Uhrada] AS Rozdil, sqlNajemnici.Nazev, sqlPasporFullPath.Dum, "
    "sqlPasporFullPath.Objekt, sqlPasporFullPath.DumID, sqlPasporFullPath.ID AS ObjektID FROM (Predpisy INNER JOIN "
    "sqlPasporFullPath ON Predpisy.Pasport = sqlPasporFullPath.ID) LEFT JOIN sqlNajemnici ON Predpisy.Najemnik = "
    "sqlNajemnici.ID ORDER BY Predpisy.Obdobi, sqlNajemnici.Nazev;";

// Prescriptions come out as Typ 1 and payments as Typ 2, in one list per tenant. UNION ALL
// matters: a plain UNION would merge two identical payments made on the same day into one. The
// column names come from the first SELECT, and the ORDER BY sorts the combined result.
const char* const kMovementsSql =
    "SELECT Pasport, Najemnik, Datum, Castka, Obdobi, 1 As Typ FROM sqlPredpisyDatum UNION ALL SELECT PasportID As "
    "Pasport, NajemnikID As Najemnik, Datum, Castka, Obdobi, 2 As Typ FROM PrijatePlatby ORDER BY Najemnik, Obdobi, "
    "Datum;";

// Payments with no PredpisID fall into one group of their own, whose key is Null.
const char* const kPaymentSumSql =
    "SELECT PrijatePlatby.PredpisID, Sum(PrijatePlatby.Castka) AS PlatbyUhrada, Max(PrijatePlatby.Datum) AS "
    "PlatbyDatum From PrijatePlatby GROUP BY PrijatePlatby.PredpisID ORDER BY PrijatePlatby.PredpisID;";

// LEFT joins keep a payment in the list even when its tenant or unit cannot be found; the joined
// columns are then Null.
const char* const kPaymentsSql =
    "SELECT PrijatePlatby.*, sqlNajemnici.Nazev, sqlPasporFullPath.Dum, sqlPasporFullPath.Objekt, "
    "sqlPasporFullPath.DumID, sqlPasporFullPath.ID AS ObjektID FROM (PrijatePlatby LEFT JOIN sqlNajemnici ON "
    "PrijatePlatby.NajemnikID = sqlNajemnici.ID) LEFT JOIN sqlPasporFullPath ON PrijatePlatby.PasportID = "
    "sqlPasporFullPath.ID ORDER BY PrijatePlatby.Datum, PrijatePlatby.Doklad;";

void CreateQuery(HistoricStep& step, const char* name, const char* sql)
{
    step.CreateQuery(QString::fromUtf8(name), QString::fromUtf8(sql));
}

// The names are filled in only when AddColumns reports that it added the column, so a later run
// does not overwrite short names edited since.
void ServiceShortNames(HistoricStep& step)
{
    if (!step.AddColumns({"DruhySluzeb",
                          "NazevShort",
                          {"ALTER TABLE DruhySluzeb ADD COLUMN NazevShort TEXT(20);"},
                          {S{"NazevShort", "AllowZeroLength", true}}}))
        return;
    step.EditRows(QStringLiteral("SELECT * FROM DruhySluzeb;"), [](const jet::Recordset& rs) {
        // The cut matches the TEXT(20) column: a name of 25 characters keeps its first 20.
        return QVariantMap{{QStringLiteral("NazevShort"), rs.value(QStringLiteral("Nazev")).toString().left(20)}};
    });
}

// The areas move to PodlahovaPlocha; ZapPlocha goes only once its copy has succeeded. A
// column left by an interrupted run gets the areas where it has none yet.
void FloorAreas(HistoricStep& step)
{
    const bool added =
        step.AddColumns({"NajemZakladni",
                         "PodlahovaPlocha",
                         {"ALTER TABLE NajemZakladni ADD COLUMN PodlahovaPlocha SINGLE;"},
                         {S{"PodlahovaPlocha", "DefaultValue", 0}, S{"PodlahovaPlocha", "DecimalPlaces", 0},
                          S{"PodlahovaPlocha", "Format", QStringLiteral("Standard")},
                          S{"PodlahovaPlocha", "Description",
                            QStringLiteral("Podlahová plocha, ze které se vypočítává základní nájemné")}}});
    // Once ZapPlocha is gone the copy has been made, and there is nothing left to read from.
    if (!step.HasColumn(kAreas, QStringLiteral("ZapPlocha")))
        return;
    // A column added just now holds no areas worth keeping, so every row is copied. For a column
    // found already in place only rows with Null or 0 are filled: a row holding 52 keeps it, while
    // a row holding 0 takes its ZapPlocha.
    step.ExecuteOrFail(added ? QStringLiteral("UPDATE NajemZakladni SET NajemZakladni.PodlahovaPlocha = [ZapPlocha];")
                             : QStringLiteral("UPDATE NajemZakladni SET NajemZakladni.PodlahovaPlocha = [ZapPlocha] "
                                              "WHERE Nz([PodlahovaPlocha],0) = 0;"));
    step.Execute(QStringLiteral("ALTER TABLE NajemZakladni DROP COLUMN ZapPlocha;"));
}

void AreasOfPassports(HistoricStep& step)
{
    step.TableAddFieldGUID(kAreas);
    // The clean-up belongs to the creation of the relation, so with the relation in place neither
    // is repeated.
    if (step.HasRelation(QStringLiteral("PasportyNajemZakladni")))
        return;
    // The relation refuses rows of no passport; those rows were never reachable.
    step.Execute(
        QStringLiteral("DELETE DISTINCTROW NajemZakladni.*, Pasporty.ID FROM NajemZakladni LEFT JOIN Pasporty ON "
                       "NajemZakladni.Pasport = Pasporty.ID WHERE (((Pasporty.ID) Is Null));"));
    step.CreatePassportRelation(kAreas);
}

// The tenant text as the tenant's ID: a number whole (halves to even), anything else none.
// A number beyond a 32-bit ID stops the step, naming the passport, before anything is dropped.
QVariantMap TenantId(HistoricStep& step, const jet::Recordset& rs)
{
    const QVariant text = rs.value(QStringLiteral("Najemce"));
    // Blank or non-numeric text returns an empty map, so this row supplies no NajemceID. Text such
    // as "none" therefore does not stop the upgrade, unlike a number that is too large.
    if (text.toString().trimmed().isEmpty() || !vb::IsNumeric(text))
        return {};
    try {
        // Twelve and a half becomes 12 and thirteen and a half becomes 14, since CLng rounds
        // halves to the even number.
        return {{QStringLiteral("NajemceID"), vb::CLng(text)}};
    } catch (const vb::VbError&) {
        // The conversion error is replaced by a message holding the text and the passport's ID, so
        // the user can find the row, correct it and run the upgrade again. Nothing is returned
        // after this call, so Fail has to leave by an exception.
        step.Fail(vb::err::Overflow,
                  QStringLiteral("Nájemce \"%1\" pasportu %2 není platné číslo nájemce; "
                                 "opravte jej a spusťte převod znovu.")
                      .arg(text.toString(), rs.value(QStringLiteral("ID")).toString()));
    }
}

// Pasporty.Najemce from text to LONG through NajemceID. Each destructive statement runs
// only after the one before it succeeded; a run interrupted between them resumes there.
void TenantNumbers(HistoricStep& step)
{
    const QString tenant = QStringLiteral("Najemce");
    const QString carrier = QStringLiteral("NajemceID");
    // The columns themselves record how far an earlier run got. NajemceID present means the
    // conversion had started; NajemceID present with Najemce missing means the text is already
    // dropped and NajemceID holds the only copy of the tenants.
    const bool resumed = step.HasColumn(kPasporty, carrier);
    const bool dropped = resumed && !step.HasColumn(kPasporty, tenant);
    // The type test separates the old text column from one already converted. If Najemce is
    // already a number while NajemceID still exists, only the copy and the final drop below are
    // repeated. The dropped test must come first, because the column cannot be looked up once it
    // is gone.
    if (!dropped && step.Column(kPasporty, tenant)->Type() == jet::DataType::Text) {
        if (!resumed)
            step.Execute(QStringLiteral("ALTER TABLE Pasporty ADD COLUMN NajemceID LONG;"));
        // The result is not used; the call looks the carrier column up after the ALTER TABLE and
        // before any row is written to it.
        step.Column(kPasporty, carrier);
        // Rows with a Null tenant are not visited, so they get nothing in NajemceID. On a resumed
        // run the text column is still complete, so converting all rows again gives the same
        // numbers.
        step.EditRows(QStringLiteral("SELECT Pasporty.* FROM Pasporty WHERE ((Not (Pasporty.Najemce) Is Null));"),
                      [&step](const jet::Recordset& rs) { return TenantId(step, rs); });
        // From here until the UPDATE below, NajemceID is the only place that holds the tenants.
        step.ExecuteOrFail(QStringLiteral("ALTER TABLE Pasporty DROP COLUMN Najemce;"));
    }
    // With no carrier column there is nothing to bring back: Najemce was a number from the start
    // of this run.
    if (!step.HasColumn(kPasporty, carrier))
        return;
    if (!step.HasColumn(kPasporty, tenant))
        step.ExecuteOrFail(QStringLiteral("ALTER TABLE Pasporty ADD COLUMN Najemce LONG;"));
    // This can be repeated without harm, because the carrier keeps its values until the last
    // statement drops it.
    step.ExecuteOrFail(QStringLiteral("UPDATE Pasporty SET Pasporty.Najemce = [NajemceID];"));
    // The absence of NajemceID is what tells a later run that the conversion is complete.
    step.Execute(QStringLiteral("ALTER TABLE Pasporty DROP COLUMN NajemceID;"));
}

void PassportQueries(HistoricStep& step)
{
    CreateQuery(step, "sqlNajemniciObjekt", kTenantsObjectSql);
    const QString fullPath = QStringLiteral("sqlPasporFullPath");
    // The query is rewritten only when it lacks Najemce, so a newer text that already has this
    // column is kept.
    if (!step.QueryHasColumn(fullPath, QStringLiteral("Najemce")))
        step.TrySetQuerySql(fullPath, QString::fromUtf8(kFullPathSql));
}

// The default value applies only to rows inserted later, so the closing UPDATE gives the existing
// discounts kind 1.
void RentDiscountKinds(HistoricStep& step)
{
    step.AddColumns({"NajemneSlevy",
                     "UrceniSlevy",
                     {"ALTER TABLE NajemneSlevy ADD COLUMN UrceniSlevy SHORT;"},
                     {S{"UrceniSlevy", "DefaultValue", 1},
                      S{"UrceniSlevy", "Description",
                        QStringLiteral("1=Sleva za kvalitu, 2=Úprava za polohu, 3=Obchodní přirážka")}},
                     "UPDATE NajemneSlevy SET NajemneSlevy.UrceniSlevy = 1;"});
}

// Rent of one piece: the item's rent over its count, to two decimals, halves to even.
QVariantMap PieceRent(HistoricStep& step, const jet::Recordset& rs)
{
    const QVariant rent = rs.value(QStringLiteral("Najemne"));
    const QVariant count = rs.value(QStringLiteral("Pocet"));
    // A Null rent counts as zero, so such an item gets a piece rent of 0.
    const double total = rent.isValid() ? rent.value<vb::Currency>().toDouble() : 0.0;
    try {
        const double pieces = count.isValid() ? vb::CDbl(count) : 1.0;
        // A rent of 100 for 3 pieces gives 33.33. A rent of 0.25 for 2 pieces is 0.125, a tie, and
        // gives 0.12 because halves go to the even digit.
        return {{QStringLiteral("NajemneKS"),
                 QVariant::fromValue(vb::Currency::fromDouble(vb::RoundHalfEven(total / pieces, 2)))}};
    } catch (const vb::VbError& error) {
        // A VbError from the conversion or the arithmetic is passed on with its own number and
        // text, so the step stops instead of storing a wrong rent.
        step.Fail(error.number(), error.description());
    }
}

void EquipmentPieceRent(HistoricStep& step)
{
    // The UPDATE first puts 1 in every row; the pass below then replaces it wherever there is a
    // count to divide by. Both run only for a newly added column, which protects piece rents
    // entered later.
    if (!step.AddColumns(
            {"VybaveniBytu",
             "NajemneKS",
             {"ALTER TABLE VybaveniBytu ADD COLUMN NajemneKS CURRENCY;"},
             {S{"NajemneKS", "DefaultValue", 0}, S{"NajemneKS", "Description", QStringLiteral("Cena za jeden kus")}},
             "UPDATE VybaveniBytu SET VybaveniBytu.NajemneKS = 1;"}))
        return;
    // Leaving out rows with a zero count avoids a division by zero in PieceRent. Those rows keep
    // the 1 set above.
    step.EditRows(QStringLiteral("SELECT * FROM VybaveniBytu WHERE ((Pocet)<>0);"),
                  [&step](const jet::Recordset& rs) { return PieceRent(step, rs); });
}

// Existing prescriptions all become type 1, rent. The second share relates this column to
// PredpisyTypy.ID, so the four numbers in the description must agree with the order in which
// PrescriptionTypes inserts its rows.
void PrescriptionKinds(HistoricStep& step)
{
    step.AddColumns({"Predpisy",
                     "TypPredpisu",
                     {"ALTER TABLE Predpisy ADD COLUMN TypPredpisu SHORT;"},
                     {S{"TypPredpisu", "DefaultValue", 1},
                      S{"TypPredpisu", "Description",
                        QStringLiteral("1=předpis nájemného; 2=počáteční stav; 3=vyúčtování; 4=jiná pohledávka")}},
                     "UPDATE Predpisy SET Predpisy.TypPredpisu = 1;"});
}

} // namespace

namespace revize13 {

void RentAndTenants(HistoricStep& step)
{
    // This comes first because the archive query created further down joins sqlPasporFullPath.
    PassportQueries(step);
    ServiceShortNames(step);
    FloorAreas(step);
    AreasOfPassports(step);
    step.DeleteProperty(kPasporty, QStringLiteral("Caption"), QStringLiteral("Caption"));
    TenantNumbers(step);
    CreateQuery(step, "sqlPasportyDomy", kBuildingsSql);
    CreateQuery(step, "sqlPredpisyArchiv", kArchiveSql);
    const QString movements = QStringLiteral("sqlNajemcePohyby");
    // The test is on the SQL text, not on a column: a query that already contains UNION ALL is
    // left as it is.
    if (!step.QuerySql(movements).contains(QStringLiteral("UNION ALL")))
        step.TrySetQuerySql(movements, QString::fromUtf8(kMovementsSql));
    RentDiscountKinds(step);
    EquipmentPieceRent(step);
    step.TableAddFieldGUID(QStringLiteral("NajemneSlevy"));
    step.TableAddFieldGUID(QStringLiteral("VybaveniBytu"));
    // The TypPredpisu column must exist before the second share runs, since that share creates a
    // relation on it.
    PrescriptionKinds(step);
    CreateQuery(step, "sqlPrijatePlatbySum", kPaymentSumSql);
    CreateQuery(step, "sqlPrijatePlatby", kPaymentsSql);
}

} // namespace revize13

// Runs the three shares inside one HistoricStep and returns what Run reports. The step gets only a
// raw pointer to the database; m_DAODataDB keeps the ownership. The order matters: the second
// share relates the TypPredpisu column added by the first and replaces two of its saved queries,
// sqlPredpisyArchiv and sqlPasporFullPath.
bool cAgendaVerzeOld::Revize_13()
{
    // The step's error lines carry the bare class name.
    HistoricStep step(m_DAODataDB.get(), QString());
    return step.Run([&] {
        revize13::RentAndTenants(step);
        revize13::PrescriptionLinks(step);
        revize13::SettlementClosing(step);
    });
}
