// The Pohoda payments stage of the sample's peers: payments of the exported invoices recorded
// in the stand-in Pohoda file, so that the Pohoda import window lists something in each of its
// states. An agenda not yet linked to Pohoda is linked here; a file holding payments already
// is left as it is.
#include "tools/samplegen/lib/SamplePeers.h"

#include "KVR/session/cPropertyFields.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace samplegen {

namespace {

// Returns false on every path, so a failing step can store its text and leave in one return
// statement; a null error pointer only drops the text.
bool UhradyChyba(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The agenda's Pohoda data file, linked now when the agenda names none.
QString UhradyPohodaSoubor(const QString& agendaPath, const QString& folder)
{
    auto dao = std::make_shared<cDAODBServices>();
    // An empty path is this function's sign of failure, and the caller tests for it.
    if (!dao->Init(agendaPath))
        return QString();
    cPropertyFields vlastnosti;
    QString data;
    if (vlastnosti.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true)) {
        data = vlastnosti.Value(QStringLiteral("POHODA")).toString();
        // A stored path whose file is gone counts as no link, so the agenda is linked again to
        // Pohoda.mdb in the given folder.
        if (data.isEmpty() || !QFile::exists(data)) {
            data = QDir(folder).filePath(QStringLiteral("Pohoda.mdb"));
            const QString ini = QDir(folder).filePath(QStringLiteral("pohoda.ini"));
            // A Pohoda.mdb already in the folder is kept and only linked; pohoda.ini is written in
            // both cases, because it has to name the data file.
            if ((QFile::exists(data) || kvrfixtures::WritePohodaDatabase(data))
                && kvrfixtures::WritePohodaIni(ini, kvrfixtures::PohodaIni::Access2000, data)) {
                vlastnosti.setValue(QStringLiteral("POHODAJOIN"), -1);
                vlastnosti.setValue(QStringLiteral("POHODAINI"), ini);
                vlastnosti.setValue(QStringLiteral("POHODA"), data);
                // The path is also stored under a key with the current year, so in 2024 both
                // POHODA and POHODA2024 hold it.
                vlastnosti.setValue(QStringLiteral("POHODA%1").arg(QDate::currentDate().year()), data);
                if (!vlastnosti.UpdateInTable())
                    data.clear();
            } else {
                // Without this the caller would get the path of a file that could not be prepared
                // or linked.
                data.clear();
            }
        }
    }
    // The settings are closed here, before the caller opens the same agenda file through
    // jet::Database.
    dao->CloseDatabase();
    return data;
}

// First column of the first row. A failed query and an empty result both give an invalid QVariant,
// which callers read as null, 0 or an empty text.
QVariant UhradyScalar(jet::Database& db, const QString& sql, const QVariantList& parameters = {})
{
    auto rows = db.query(sql, jet::Dialect::Ado, parameters);
    return rows && rows->next() ? rows->value(0) : QVariant();
}

// A prescription as read before anything is written. It holds no invoice number, so the later
// steps ask the agenda for PohodaFA again.
struct UhradyPredpis {
    int ID = 0;
    int Najemnik = 0;
    QString Obdobi;
    // May be empty; UhradyFaktury then makes a symbol from the ID.
    QString VS;
    QVariant Celkem;
    QVariant KUhrade;
    // The tenant's RowGUID, written as IoID of the address-book row.
    QString Guid;
    QString Nazev;
};

// The rent prescriptions still due of the last period that has some, with their payers' keys.
QList<UhradyPredpis> UhradyPredpisy(jet::Database& agenda)
{
    QList<UhradyPredpis> list;
    // Periods are texts of the form yyyyMM, so the greatest text is also the latest month.
    const QString obdobi =
        UhradyScalar(agenda, QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1 AND KUhrade > 0;")).toString();
    // The inner join leaves out prescriptions without a tenant row. The order by ID matters,
    // because UhradyPlatby varies amounts, dates and documents by position.
    auto rows = agenda.query(QStringLiteral("SELECT p.ID, p.Najemnik, p.Obdobi, p.VS, p.Celkem, p.KUhrade, n.RowGUID, n.Prijmeni, "
                                            "p.PohodaFA FROM Predpisy AS p INNER JOIN Najemnici AS n ON p.Najemnik = n.ID "
                                            "WHERE p.TypPredpisu = 1 AND p.KUhrade > 0 AND p.Obdobi = ? ORDER BY p.ID;"),
                             jet::Dialect::Ado, {obdobi});
    while (rows && rows->next())
        list << UhradyPredpis {rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toString(),
                               rows->value(3).toString(), rows->value(4), rows->value(5), rows->value(6).toString(),
                               rows->value(7).toString()};
    return list;
}

// Invoices of the prescriptions that no export gave one: their address-book rows and the mark.
bool UhradyFaktury(jet::Database& agenda, jet::Database& pohoda, const QList<UhradyPredpis>& predpisy)
{
    // Tenant ID to address-book row ID, so a tenant with several prescriptions gets one AD row in
    // this run.
    QHash<int, int> adresy;
    for (const UhradyPredpis& p : predpisy) {
        // A prescription that already has an invoice keeps it; a second one would replace the link
        // in PohodaFA.
        if (!UhradyScalar(agenda, QStringLiteral("SELECT PohodaFA FROM Predpisy WHERE ID = ?;"), {p.ID}).isNull())
            continue;
        if (!adresy.contains(p.Najemnik)) {
            if (!pohoda.execute(QStringLiteral("INSERT INTO AD (IoID, Firma) VALUES (?, ?);"), {p.Guid, p.Nazev}, jet::Dialect::Ado))
                return false;
            // The ID has to be taken before the invoice is inserted, since lastInsertId then
            // refers to the FA row. That later value is what goes into PohodaFA.
            adresy.insert(p.Najemnik, int(pohoda.lastInsertId()));
        }
        const QDate datum = QDate::fromString(p.Obdobi + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
        // A missing symbol becomes the prescription's ID padded to ten digits: 42 gives
        // 0000000042.
        const QString vs = p.VS.isEmpty() ? QStringLiteral("%1").arg(p.ID, 10, 10, QLatin1Char('0')) : p.VS;
        // Under the contract of its period, as the invoice export files an invoice.
        if (!pohoda.execute(QStringLiteral("INSERT INTO FA (RelCR, Cislo, VarSym, RefAD, Datum, Firma, KcCelkem, CisloZAK) "
                                           "VALUES (1, ?, ?, ?, ?, ?, ?, ?);"),
                            {QStringLiteral("NA%1").arg(p.ID), vs, adresy.value(p.Najemnik), datum, p.Nazev, p.Celkem,
                             QStringLiteral("KVR") + p.Obdobi},
                            jet::Dialect::Ado)
            || !agenda.execute(QStringLiteral("UPDATE Predpisy SET PohodaFA = ? WHERE ID = ?;"),
                               {pohoda.lastInsertId(), p.ID}, jet::Dialect::Ado))
            return false;
    }
    return true;
}

// A payment of no invoice under a symbol that several due prescriptions of one payer carry.
bool UhradyViceKandidatu(jet::Database& agenda, jet::Database& pohoda, const QString& sql)
{
    // Grouping by symbol and tenant keeps out a symbol shared only between different tenants. The
    // ordering makes TOP 1 the lowest such symbol, so the choice is repeatable.
    const QVariant vs = UhradyScalar(agenda, QStringLiteral("SELECT TOP 1 VS FROM Predpisy WHERE TypPredpisu = 1 AND KUhrade > 0 "
                                                           "AND VS Is Not Null GROUP BY VS, Najemnik HAVING Count(*) > 1 ORDER BY VS;"));
    // No such symbol is not a failure; the sample just goes without this payment.
    if (vs.isNull())
        return true;
    const QVariant obdobi = UhradyScalar(agenda, QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE VS = ?;"), {vs});
    const QDate datum = QDate::fromString(obdobi.toString() + QStringLiteral("20"), QStringLiteral("yyyyMMdd"));
    // The zero invoice ID and empty invoice number leave the symbol as the only lead to a
    // prescription.
    return pohoda.execute(sql,
                          {datum, 0, QString(), vs, 28, 0, QStringLiteral("PD-000001"), 500,
                           QStringLiteral("Hotovostní úhrada bez faktury")},
                          jet::Dialect::Ado);
}

// One payment of each invoice: most pay what is due, the first of every seven a crown more, and one
// names an invoice Pohoda no longer holds.
bool UhradyPlatby(jet::Database& agenda, jet::Database& pohoda, const QList<UhradyPredpis>& predpisy)
{
    // Counts the payments written, not the prescriptions passed, so skipped ones leave no gap in
    // the BV numbers or the patterns below.
    int n = 0;
    // Shared by the three kinds of payment. Nine values are bound in column order; RelAgH and
    // BZavaz are fixed in the text, so lists of values must leave them out.
    const QString sql = QStringLiteral("INSERT INTO Uhrady (DatumU, RelAgH, RelIDH, CisloH, VarSymH, RelAgU, RelIDU, CisloU, KcU, "
                                       "BZavaz, Pozn) VALUES (?, 18, ?, ?, ?, ?, ?, ?, ?, False, ?);");
    for (const UhradyPredpis& p : predpisy) {
        // Read afresh because UhradyFaktury may have set it after the list was loaded.
        const QVariant fa = UhradyScalar(agenda, QStringLiteral("SELECT PohodaFA FROM Predpisy WHERE ID = ?;"), {p.ID});
        auto faktura = pohoda.query(QStringLiteral("SELECT Cislo, VarSym FROM FA WHERE ID = ?;"), jet::Dialect::Ado, {fa});
        if (fa.isNull() || !faktura || !faktura->next())
            continue;
        ++n;
        const vb::Currency due = vb::CCur(p.KUhrade);
        // Payments 1, 8, 15 and so on exceed the amount due: 5000 due is paid by 5001.
        const vb::Currency kc = n % 7 == 1 ? due + vb::Currency::fromUnits(1) : due;
        // Adds 9 to 23 days to the first of the month, so payments fall from the 10th to the 24th:
        // the first on the 11th, the fifteenth on the 10th.
        const QDate datum = QDate::fromString(p.Obdobi + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).addDays(9 + n % 15);
        if (!pohoda.execute(sql,
                            {datum, fa, faktura->value(0), faktura->value(1), n % 3 == 0 ? 28 : 27, n,
                             QStringLiteral("BV-%1").arg(n, 6, 10, QLatin1Char('0')), QVariant::fromValue(kc),
                             QStringLiteral("Úhrada nájemného")},
                            jet::Dialect::Ado))
            return false;
    }
    if (!UhradyViceKandidatu(agenda, pohoda, sql))
        return false;
    // The period comes from the first prescription, so an empty list has to skip this payment.
    if (!predpisy.isEmpty()) {
        // The 28th exists in every month, so the date is valid for any period.
        const QDate datum = QDate::fromString(predpisy.first().Obdobi + QStringLiteral("28"), QStringLiteral("yyyyMMdd"));
        return pohoda.execute(sql,
                              {datum, 999999999, QStringLiteral("NA0"), QStringLiteral("9999999999"), 27, 0,
                               QStringLiteral("BV-999999"), 1234, QStringLiteral("Úhrada neznámé faktury")},
                              jet::Dialect::Ado);
    }
    return true;
}

} // namespace

// Finds or makes the link, then writes invoices and payments in one go. The link is stored before
// the transactions begin, so it stays even when the writing fails and is rolled back.
bool PripojPohoduUhrady(const QString& agendaPath, const QString& folder, QString* error)
{
    const QString data = UhradyPohodaSoubor(agendaPath, folder);
    if (data.isEmpty())
        return UhradyChyba(error, QStringLiteral("Nelze propojit %1 s účetnictvím Pohoda.").arg(agendaPath));
    const auto agenda = jet::Database::open(agendaPath);
    const auto pohoda = jet::Database::open(data);
    if (!agenda || !pohoda)
        return UhradyChyba(error, QStringLiteral("Nelze otevřít %1 nebo %2.").arg(agendaPath, data));
    // Makes a repeated run harmless to the data: with one payment present, no invoice or payment
    // is added.
    if (UhradyScalar(*pohoda, QStringLiteral("SELECT Count(*) FROM Uhrady;")).toInt() > 0)
        return true;
    const QList<UhradyPredpis> predpisy = UhradyPredpisy(*agenda);
    // Both files need a transaction, because each new invoice in one is paired with a PohodaFA
    // mark in the other; undoing just one would break the pairs.
    agenda->beginTrans();
    pohoda->beginTrans();
    // Invoices come first, since UhradyPlatby skips a prescription without one. A failure in the
    // first step keeps the second from running.
    if (!UhradyFaktury(*agenda, *pohoda, predpisy) || !UhradyPlatby(*agenda, *pohoda, predpisy)) {
        pohoda->rollbackTrans();
        agenda->rollbackTrans();
        return UhradyChyba(error, QStringLiteral("Nelze zapsat úhrady do %1.").arg(data));
    }
    pohoda->commitTrans();
    agenda->commitTrans();
    return true;
}

} // namespace samplegen
