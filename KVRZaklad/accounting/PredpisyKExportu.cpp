/*
 * Collects one period's prescriptions of type 1 with their items for an accounting export and
 * separates those that have no payer. Nacti gives the list; Neobsazene then moves the rows without
 * a payer out of it, and Vynechane describes them. Odmitni treats a missing payer as a reason to
 * stop the whole export, so Neobsazene has to come first where such rows are merely to be left
 * out. NactiPolozky reads the items of the whole period in one query, keyed by prescription ID.
 * The database is only read here.
 */
#include "KVRZaklad/accounting/PredpisyKExportu.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/cNeobsazeneMesice.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace {

// The items' texts and accounts repeat from prescription to prescription: each is made once a
// read and the items share it.
class PredpisyKExportuTexty {
public:
    // The column as the statement reads it raw.
    QVariant Hodnota(const jet::Statement& rows, int column)
    {
        sqlite3_stmt* stmt = rows.handle();
        // Nulls and numbers bypass the store. The type is asked before the text is fetched,
        // because SQLite leaves it undefined after a conversion.
        if (sqlite3_column_type(stmt, column) != SQLITE_TEXT)
            return jet::columnRaw(stmt, column);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int bytes = sqlite3_column_bytes(stmt, column);
        // The lookup key only borrows SQLite's buffer, so a repeated text costs no copy. The
        // buffer lasts until the statement moves on, which is why the insert below makes its own
        // copy of the bytes.
        const auto found = m_Texty.constFind(QByteArray::fromRawData(text, bytes));
        if (found != m_Texty.constEnd())
            return found.value();
        return m_Texty.insert(QByteArray(text, bytes), QString::fromUtf8(text, bytes)).value();
    }

private:
    QHash<QByteArray, QVariant> m_Texty;
};

} // namespace

QList<PredpisyKExportu::Predpis> PredpisyKExportu::Nacti(jet::Database& Data, const QString& Obdobi, bool OnlyNew)
{
    // Only the period goes to the statement: with the kind or the mark beside it the engine
    // may take their index and walk every prescription of the file for each period.
    auto rows = Data.query(QStringLiteral("SELECT ID, Najemnik, VS, Splatno, Celkem, Pasport, Poznamka, TypPredpisu, "
                                          "Export FROM Predpisy WHERE Obdobi = ?"),
                           jet::Dialect::Ado, {Obdobi});
    EntityCheck::Require(rows != nullptr, Data.lastError());
    QList<Predpis> predpisy;
    while (rows->next()) {
        const QVariant typ = rows->value(7);
        const QVariant exportovan = rows->value(8);
        // With OnlyNew just an explicit false in Export counts as new; a null mark is left out
        // like a true one. A null TypPredpisu is left out in either case.
        if (typ.isNull() || vb::CLng(typ) != 1 || (OnlyNew && (exportovan.isNull() || exportovan.toBool())))
            continue;
        Predpis p;
        p.ID = vb::CLng(rows->value(0));
        // 0 stands for "no payer" from here on; Neobsazene and Nelze both test for it.
        p.Najemnik = rows->value(1).isNull() ? 0 : vb::CLng(rows->value(1));
        p.VS = rows->value(2);
        p.Splatno = rows->value(3);
        p.Celkem = rows->value(4);
        p.Pasport = rows->value(5);
        p.Poznamka = rows->value(6);
        predpisy.push_back(std::move(p));
    }
    EntityCheck::RequireRead(*rows);
    // The statement has no ORDER BY, so the order by ID is made here and does not depend on the
    // index the engine picks.
    std::sort(predpisy.begin(), predpisy.end(), [](const Predpis& a, const Predpis& b) { return a.ID < b.ID; });
    return predpisy;
}

QList<PredpisyKExportu::Predpis> PredpisyKExportu::Neobsazene(QList<Predpis>& Predpisy)
{
    QList<Predpis> neobsazene;
    // Each row is copied before it is dropped. Both lists keep their order and together hold
    // exactly the rows passed in.
    Predpisy.removeIf([&](const Predpis& predpis) {
        if (predpis.Najemnik != 0)
            return false;
        neobsazene << predpis;
        return true;
    });
    return neobsazene;
}

QString PredpisyKExportu::Vynechane(jet::Database& Data, const QList<Predpis>& Neobsazene, const QString& Obdobi)
{
    QList<cNeobsazeneMesice::Predpis> vynechane;
    for (const Predpis& predpis : Neobsazene) {
        auto rows = Data.query(QStringLiteral("SELECT Dum, Objekt FROM sqlPasporFullPath WHERE ID = ?"), jet::Dialect::Ado,
                               {predpis.Pasport});
        EntityCheck::Require(rows != nullptr, Data.lastError());
        QString dum, objekt;
        // A unit the query does not find leaves both names empty; the prescription is still
        // reported, with its Pasport ID passed along.
        if (rows->next()) {
            dum = rows->value(0).toString();
            objekt = rows->value(1).toString();
        }
        EntityCheck::RequireRead(*rows);
        vynechane << cNeobsazeneMesice::Predpis{Obdobi, cNeobsazeneMesice::Jednotka(dum, objekt, vb::CLng(vb::Nz(predpis.Pasport, 0))),
                                                predpis.ID, vb::CCur(vb::Nz(predpis.Celkem, 0))};
    }
    return cNeobsazeneMesice::Text(vynechane, cNeobsazeneMesice::Neexportovany());
}

QString PredpisyKExportu::Nelze(jet::Database& Data, const QList<Predpis>& Predpisy, const QString& Obdobi)
{
    constexpr qsizetype vypsat = 10;
    QSet<qint32> osoby;
    // All person IDs are read once into a set, so checking a prescription needs no query of its
    // own.
    auto rows = Data.query(QStringLiteral("SELECT ID FROM Najemnici"), jet::Dialect::Ado, {});
    EntityCheck::Require(rows != nullptr, Data.lastError());
    while (rows->next())
        osoby.insert(vb::CLng(rows->value(0)));
    EntityCheck::RequireRead(*rows);
    QStringList radky;
    qsizetype pocet = 0;
    for (const Predpis& predpis : Predpisy) {
        // Two cases are reported: no payer at all, and a payer ID that Najemnici does not contain.
        if (predpis.Najemnik != 0 && osoby.contains(predpis.Najemnik))
            continue;
        // Counting goes on after the tenth row: with 13 bad prescriptions 10 are listed and the
        // closing line gives 13 as the total. With exactly 10 that line is not added.
        if (++pocet > vypsat)
            continue;
        const QString vs = predpis.VS.toString();
        QString radek = QStringLiteral("předpis %1 (%2): ")
                            .arg(predpis.ID)
                            .arg(vs.isEmpty() ? QStringLiteral("bez VS") : QStringLiteral("VS ") + vs);
        radek += predpis.Najemnik == 0 ? QStringLiteral("nemá plátce")
                                       : QStringLiteral("plátce (ID %1) není v evidenci osob").arg(predpis.Najemnik);
        radky << radek;
    }
    // The empty text is the sign that the export may go on; Odmitni relies on it.
    if (pocet == 0)
        return QString();
    QString text = QStringLiteral("Předpisy období %1 nelze exportovat, tyto předpisy nemají plátce v evidenci osob:\n\n")
                       .arg(reports::ReportFormat::periodText(Obdobi));
    text += radky.join(QLatin1Char('\n'));
    if (pocet > vypsat)
        text += QStringLiteral("\na další, celkem %1 předpisů").arg(pocet);
    return text + QStringLiteral("\n\nDo účetnictví nebylo nic zapsáno. Doplňte plátce těchto předpisů a export opakujte.");
}

// True means the clerk has been told and the caller must stop. It has to be called before the
// first write, since the message says that nothing was written to the accounting.
bool PredpisyKExportu::Odmitni(jet::Database& Data, const QList<Predpis>& Predpisy, const QString& Obdobi)
{
    const QString duvod = Nelze(Data, Predpisy, Obdobi);
    if (duvod.isEmpty())
        return false;
    prompt::msgBox(duvod, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Export předpisů"));
    return true;
}

// The unary plus before TypPredpisu keeps SQLite from using an index on that column. A
// prescription without items has no entry in the result because of the inner join, so a caller
// must expect missing keys. Osvobozeni adds a sixth column, read as index 5; without it that value
// stays null.
QHash<qint32, QList<PredpisyKExportu::Polozka>> PredpisyKExportu::NactiPolozky(jet::Database& Data, const QString& Obdobi,
                                                                              bool Osvobozeni)
{
    // The period's index finds the prescriptions (a type matches most of the file's rows); the
    // few items of each are put in order here, not the period's rows by the database's sorter.
    auto rows = Data.queryNative(QStringLiteral("SELECT PredpisyPolozky.Predpis, PredpisyPolozky.Poradi, PredpisyPolozky.Castka, "
                                                "PredpisyPolozky.Popis, PredpisyPolozky.UcetZelor%1 FROM Predpisy INNER JOIN "
                                                "PredpisyPolozky ON PredpisyPolozky.Predpis = Predpisy.ID WHERE Predpisy.Obdobi = ?1 "
                                                "AND +Predpisy.TypPredpisu = 1;")
                                     .arg(Osvobozeni ? QStringLiteral(", PredpisyPolozky.Osvobozeni") : QString()),
                                 {Obdobi});
    EntityCheck::Require(rows != nullptr, Data.lastError());
    QHash<qint32, QList<Polozka>> polozky;
    PredpisyKExportuTexty texty;
    while (rows->next()) {
        // An item without Poradi gets minus infinity and so sorts before every numbered one.
        const QVariant poradi = rows->value(1);
        polozky[rows->value(0).toInt()] << Polozka{rows->value(2), texty.Hodnota(*rows, 3), texty.Hodnota(*rows, 4),
                                                   Osvobozeni ? rows->value(5) : QVariant(),
                                                   poradi.isNull() ? -std::numeric_limits<double>::infinity()
                                                                   : poradi.toDouble()};
    }
    EntityCheck::RequireRead(*rows);
    const auto dopredu = [](const Polozka& a, const Polozka& b) { return a.Poradi < b.Poradi; };
    for (QList<Polozka>& seznam : polozky) {
        // The sort is stable, so items of equal Poradi stay as they were read: 2, null, 1, 1
        // becomes null, 1, 1, 2 with the two ones in their old order. A list already in order
        // costs one pass and no sort.
        if (!std::is_sorted(seznam.cbegin(), seznam.cend(), dopredu))
            std::stable_sort(seznam.begin(), seznam.end(), dopredu);
    }
    return polozky;
}
