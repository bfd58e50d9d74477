/*
 * Runs SELECT statements and hands their rows back as maps by column name, as a plain list or
 * sorted by an integer key. Cti, Prvni and the path step of Jednotky go through
 * SestavyCteniProjdi, which feeds rows one at a time to a callback and reports a failure as error
 * 3078. Podle groups rows already in memory, and Jednotky applies it to what Cti read. Nothing is
 * kept between calls.
 */
#include "KVR/reports/SestavyCteni.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/log/CurrentError.h"

namespace SestavyCteni {

namespace {

// Steps through a statement's rows without keeping them; a statement that cannot be run raises
// with the engine's reason.
void SestavyCteniProjdi(cDAODBServices& db, const QString& sql, const QVariantList& parametry,
                        const std::function<void(const jet::Statement&)>& radek)
{
    // A database already open is used as it is; otherwise it is opened first. If that fails the
    // pointer is null, the query is skipped and the error below is raised.
    const auto database = db.Database() || db.OpenDatabase() ? db.Database() : nullptr;
    const auto rows = database ? database->query(sql, jet::Dialect::Dao, parametry) : nullptr;
    if (rows)
        while (rows->next())
            radek(*rows);
    // Checked after the loop too, because stepping can stop on an error partway, when the callback
    // has already received some rows.
    if (!rows || rows->error()) {
        const QString reason = rows ? rows->error().description : database ? database->lastError().description : QString();
        kvrlog::CurrentError::raise(3078, QStringLiteral("Data sestavy nelze načíst.")
                                              + (reason.isEmpty() ? QString() : u' ' + reason));
    }
}

Radek SestavyCteniRadek(const jet::Statement& rows, const QStringList& names)
{
    Radek row;
    for (int c = 0; c < names.size(); ++c)
        row.insert(names.at(c), rows.value(c));
    return row;
}

} // namespace

QList<Radek> Cti(cDAODBServices& db, const QString& sql, const QVariantList& parametry)
{
    QList<Radek> out;
    QStringList names;
    SestavyCteniProjdi(db, sql, parametry, [&](const jet::Statement& rows) {
        // The names are read once, at the first row, so a statement without rows gives an empty
        // list.
        if (names.isEmpty())
            names = rows.columnNames();
        out.append(SestavyCteniRadek(rows, names));
    });
    return out;
}

QHash<int, Radek> Prvni(cDAODBServices& db, const QString& sql, const QString& key, const QString& Sloupec,
                        const std::function<bool(int, const QVariant&)>& Plati, const QVariantList& parametry)
{
    QHash<int, Radek> out;
    QStringList names;
    qsizetype klic = -1;
    qsizetype sloupec = -1;
    SestavyCteniProjdi(db, sql, parametry, [&](const jet::Statement& rows) {
        if (names.isEmpty()) {
            names = rows.columnNames();
            klic = names.indexOf(key, 0);
            sloupec = names.indexOf(Sloupec, 0);
        }
        const int k = rows.value(int(klic)).toInt();
        // A key already taken is not offered to Plati again, while a refused row leaves its key
        // open. With rows 7/a, 7/b, 7/c and b accepted, Plati sees a and b, and c is skipped.
        if (!out.contains(k) && Plati(k, rows.value(int(sloupec))))
            out.insert(k, SestavyCteniRadek(rows, names));
    });
    return out;
}

QHash<int, QList<Radek>> Podle(const QList<Radek>& rows, const QString& key)
{
    QHash<int, QList<Radek>> out;
    // A Null or non-numeric key converts to 0, so such rows gather under key 0.
    for (const Radek& row : rows)
        out[row.value(key).toInt()].append(row);
    return out;
}

QString Text(const Radek* row, const QString& column)
{
    return row ? row->value(column).toString() : QString();
}

QHash<int, QList<Radek>> Jednotky(cDAODBServices& db, const QString& Kde)
{
    auto out = Podle(Cti(db, QStringLiteral("SELECT Pasporty.ID, Pasporty.PasportType, Pasporty.PasportSource FROM Pasporty"
                                            " WHERE %1;")
                                 .arg(Kde)),
                     QStringLiteral("ID"));
    // The path query read whole and matched by key: joined to the units it is scanned again for
    // every unit.
    const QString dumId = QStringLiteral("DumID");
    SestavyCteniProjdi(db, QStringLiteral("SELECT ID, DumID FROM sqlPasporFullPath;"), {}, [&](const jet::Statement& rows) {
        // Paths of units outside Kde are passed over. A unit without a path row keeps no DumID
        // entry.
        const auto it = out.find(rows.value(0).toInt());
        if (it != out.end())
            for (Radek& row : *it)
                row.insert(dumId, rows.value(1));
    });
    return out;
}

QString Pronajimatel(const std::function<QVariant(const QString&)>& Nastaveni)
{
    const auto value = [&Nastaveni](const char* name) { return Nastaveni(QString::fromLatin1(name)).toString(); };
    return value("NazevKVR") + QStringLiteral("\r\n") + value("Ulice") + QStringLiteral("\r\n") + value("PSC") + u' '
        + value("Mesto");
}

} // namespace SestavyCteni
