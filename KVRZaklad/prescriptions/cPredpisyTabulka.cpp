// cPredpisy: operations over the whole table of prescriptions.
#include "KVRZaklad/prescriptions/cPredpisy.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/prescriptions/PredpisyText.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <optional>

namespace {

// The due date of a period: day Splatnost of its month, or its last day for 0.
QDate DueDate(const QString& Obdobi, int Splatnost)
{
    bool yearOk = false;
    bool monthOk = false;
    // The first four characters are the year and the rest the month, so "202403" gives 2024 and 3.
    // A month part with a separator, as in "2024 / 03", is no number and raises the error below.
    const int year = Obdobi.left(4).toInt(&yearOk);
    const int month = Obdobi.mid(4).toInt(&monthOk);
    // AktualizujDatumySplatnosti collects its dates before it opens a transaction, so one
    // malformed period stops the run with no date written.
    if (!yearOk || !monthOk)
        throw vb::VbError(vb::err::TypeMismatch,
                          QStringLiteral("Období předpisu \"%1\" není ve tvaru RRRRMM.").arg(Obdobi));
    // The day the month's run gives the period, as reminders take it for one stored without.
    return cPredpisyItem::SplatnostObdobi(year, month, Splatnost);
}

// Rows a statement reports as changed; a count left null or empty is taken as 0.
qint64 Affected(const QVariant& affected)
{
    return vb::isNullOrEmpty(affected) ? 0 : affected.toLongLong();
}

} // namespace

// Gives the highest document number the type already has, not the next free one, and an empty text
// when the type has none. "99", "100" and "A7" give "100"; "A7" and "B2" alone give "B2".
QString cPredpisy::PoradoveCislo(int TypPredpisu)
{
    cADODBRecordset rs;
    const QString result = modMain::Trap(Where(QStringLiteral("PoradoveCislo")), QString(), [&] {
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT Predpisy.Doklad FROM Predpisy WHERE (((Predpisy.TypPredpisu)=%1) AND "
                                        "((Predpisy.Doklad) Is Not Null));")
                             .arg(TypPredpisu),
                         adoOpenForwardOnly, adoLockReadOnly);
        // Numbers compare as numbers (99 < 100); texts that are no number only as texts.
        std::optional<qint64> number;
        QString best;
        QString bestText;
        while (!rs.isEOF()) {
            const QString doklad = EntityRows::Text(rs, QStringLiteral("Doklad"));
            bool ok = false;
            // Spaces are trimmed for the comparison only. The text is returned as stored, so
            // "0100" competes as 100 but comes back with its leading zero.
            const qint64 value = doklad.trimmed().toLongLong(&ok);
            if (ok && (!number || value > *number)) {
                number = value;
                best = doklad;
            }
            // An empty document is no number and never beats the empty starting text, so it cannot
            // be chosen.
            if (!ok && doklad > bestText)
                bestText = doklad;
            EntityRows::MoveNext(rs);
        }
        // One numeric document is enough to put all the textual ones aside.
        return number ? best : bestText;
    });
    // The recordset is declared outside the trapped block so that this close is also reached after
    // an error inside it.
    rs.CloseMe();
    return result;
}

// Replaces the content of the collection with the prescriptions listed in one closing. Clear runs
// before the query, so the earlier rows are gone even when the read fails, and listeners get
// DataLoad only after success.
void cPredpisy::NactiDleZaverkyVyuctovani(int ZaverkaID)
{
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(Where(QStringLiteral("NactiDleZaverkyVyuctovani")), [&] {
        Clear();
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT Predpisy.* FROM VyuctovaniZaverkaPolozky INNER JOIN Predpisy ON "
                                        "VyuctovaniZaverkaPolozky.Predpis = Predpisy.ID Where "
                                        "(((VyuctovaniZaverkaPolozky.Zaverka) = %1)) ORDER BY Predpisy.Doklad;")
                             .arg(ZaverkaID));
        // No fill function is passed: the query reads the plain table, not sqlPredpisyArchiv, from
        // which the other loads take the names and houses.
        LoadRowsOf(rs, nullptr);
    });
    rs.CloseMe();
    if (loaded)
        Fire(DataLoad);
}

// Marks in Vyber every prescription that shares its Pasport and Obdobi with another, the first of
// the group included. A group of three and a group of two give PocetZaznamu 5. Marks from an
// earlier run are cleared in the same transaction.
bool cPredpisy::OznacDuplicity(int& PocetZaznamu)
{
    cADODBRecordset rs;
    int count = 0;
    const bool marked = modMain::Trap(Where(QStringLiteral("OznacDuplicity")), false, [&] {
        EntityTransaction transaction(Connection());
        // Every mark cleared; rows already clear are not rewritten.
        Run(QStringLiteral("UPDATE Predpisy SET Predpisy.Vyber = FALSE WHERE (Predpisy.Vyber Is Null) OR "
                           "(Predpisy.Vyber <> FALSE);"));
        // Count of a column skips nulls, so prescriptions without a period count as 0 and are
        // never taken for duplicates. The static cursor keeps the list of groups fixed while the
        // loop updates the table it came from.
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Obdobi, Count(Predpisy.Obdobi) AS Pocet "
                                        "From Predpisy GROUP BY Predpisy.Pasport, Predpisy.Obdobi HAVING "
                                        "(((Count(Predpisy.Obdobi))>1));"),
                         adoOpenStatic, adoLockReadOnly);
        while (!rs.isEOF()) {
            QVariant affected;
            EntityCheck::Require(
                Connection()->Execute(QStringLiteral("UPDATE Predpisy SET Predpisy.Vyber = True WHERE "
                                                     "(((Predpisy.Pasport)=%1) AND ((Predpisy.Obdobi)=%2));")
                                          .arg(EntityRows::Long(rs, QStringLiteral("Pasport")))
                                          .arg(PredpisyText::Literal(EntityRows::Text(rs, QStringLiteral("Obdobi")))),
                                      &affected, 1),
                Connection()->CallError());
            count += int(Affected(affected));
            EntityRows::MoveNext(rs);
        }
        // The cursor is closed before the commit; the close after the block serves the paths that
        // leave early.
        rs.CloseMe();
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    rs.CloseMe();
    // The count grows during the loop, so a run that failed halfway must report 0 and not the
    // groups it had reached.
    PocetZaznamu = marked ? count : 0;
    return marked;
}

// Deletes the prescriptions of type 1 in one period, narrowed by the list's filter when there is
// one. An empty period deletes nothing and still counts as success.
bool cPredpisy::OdstranPredpisyObdobi(const QString& Filter, const QString& Obdobi, int& PocetZaznamu)
{
    PocetZaznamu = 0;
    if (Obdobi.isEmpty())
        return true;
    cADODBRecordset rs;
    const bool deleted = modMain::Trap(Where(QStringLiteral("OdstranPredpisyObdobi")), false, [&] {
        // Without a filter the IDs are all that is read.
        const bool filtered = !Filter.trimmed().isEmpty();
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT sqlPredpisyArchiv.%1 FROM sqlPredpisyArchiv WHERE ((Obdobi)=%2) AND "
                                        "((TypPredpisu)=1);")
                             .arg(filtered ? QStringLiteral("*") : QStringLiteral("ID"), PredpisyText::Literal(Obdobi)),
                         adoOpenStatic, adoLockReadOnly);
        // The list's filter is applied by the recordset's own criteria, never pasted into SQL.
        if (filtered)
            EntityRows::Require(rs.setFilter(Filter), rs);
        // The IDs are gathered and the recordset closed first, so the deletion does not run under
        // an open cursor over the same rows.
        QList<int> ids;
        while (!rs.isEOF()) {
            ids << EntityRows::Long(rs, QStringLiteral("ID"));
            EntityRows::MoveNext(rs);
        }
        rs.CloseMe();
        // A refused deletion returns false with PocetZaznamu still at the 0 set on entry.
        if (!DeletePredpisy(ids, Obdobi.toInt()))
            return false;
        // This is the number of IDs handed over for deletion, not a count reported by the
        // database.
        PocetZaznamu = int(ids.size());
        return true;
    });
    rs.CloseMe();
    return deleted;
}

// Gives a due date to the prescriptions that have none; dates already stored are not touched. It
// works in two passes, first computing all dates, then writing them in one transaction.
bool cPredpisy::AktualizujDatumySplatnosti(int Splatnost, int& PocetZaznamu)
{
    cADODBRecordset rs;
    int count = 0;
    const bool done = modMain::Trap(Where(QStringLiteral("AktualizujDatumySplatnosti")), false, [&] {
        // A negative day becomes 0, which DueDate takes as the last day of the month.
        const int day = qMax(0, Splatnost);
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT Predpisy.ID, Predpisy.Splatno, Predpisy.Obdobi From Predpisy WHERE "
                                        "(((Predpisy.Splatno) Is Null));"),
                         adoOpenStatic, adoLockReadOnly);
        QList<std::pair<int, QDate>> dates;
        while (!rs.isEOF()) {
            const QString obdobi = EntityRows::Text(rs, QStringLiteral("Obdobi"));
            // A row without a period has nothing to derive a date from; it keeps its null and is
            // left out of the count.
            if (!obdobi.isEmpty())
                dates.append({EntityRows::Long(rs, QStringLiteral("ID")), DueDate(obdobi, day)});
            EntityRows::MoveNext(rs);
        }
        rs.CloseMe();
        EntityTransaction transaction(Connection());
        for (const auto& [id, date] : dates)
            Run(QStringLiteral("UPDATE Predpisy SET Predpisy.Splatno=%1 WHERE ((Predpisy.ID)=%2);")
                    .arg(modMain::Utils().SQLDate(QDateTime(date, QTime(0, 0)), true))
                    .arg(id));
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        // Set only after the commit, so a failed run reports 0.
        count = int(dates.size());
        return true;
    });
    rs.CloseMe();
    PocetZaznamu = count;
    return done;
}

// Fills in missing bank accounts in two steps: the account of the prescription's building first,
// then BankovniUcet for the rest. The order matters, because the second update leaves no null for
// the first to find.
bool cPredpisy::AktualizujBankovniUcet(int BankovniUcet, int& PocetZaznamu)
{
    return modMain::Trap(Where(QStringLiteral("AktualizujBankovniUcet")), false, [&] {
        EntityTransaction transaction(Connection());
        QVariant fromBuilding;
        // The IN condition repeats the join of the subquery to pick only rows whose building has
        // an account. Without it the others would be set to null and counted here, then counted
        // again by the second update.
        EntityCheck::Require(
            Connection()->Execute(QStringLiteral("UPDATE Predpisy SET Predpisy.BankovniUcet = (SELECT "
                                                 "Pasporty.BankovniUcet FROM sqlPasporFullPath INNER JOIN Pasporty ON "
                                                 "sqlPasporFullPath.DumID = Pasporty.ID WHERE sqlPasporFullPath.ID = "
                                                 "Predpisy.Pasport) WHERE (((Predpisy.BankovniUcet) Is Null) AND "
                                                 "Predpisy.Pasport IN (SELECT sqlPasporFullPath.ID FROM sqlPasporFullPath "
                                                 "INNER JOIN Pasporty ON sqlPasporFullPath.DumID = Pasporty.ID WHERE "
                                                 "Pasporty.BankovniUcet Is Not Null));"),
                                  &fromBuilding, 1),
            Connection()->CallError());
        QVariant given;
        EntityCheck::Require(Connection()->Execute(QStringLiteral("UPDATE Predpisy SET Predpisy.BankovniUcet = %1 "
                                                                  "WHERE (((Predpisy.BankovniUcet) Is Null));")
                                                       .arg(BankovniUcet),
                                                   &given, 1),
                             Connection()->CallError());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        // The two updates touch different rows, so their counts add up: of 10 prescriptions
        // without an account, 7 from the building and 3 from the argument give 10.
        PocetZaznamu = int(Affected(fromBuilding) + Affected(given));
        return true;
    });
}
