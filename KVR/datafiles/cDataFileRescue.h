#pragma once
// What can still be read from a damaged data file, copied into a new one table by table: the
// rows a rowid scan reaches, then the rows the scan missed that an index still names. The
// indexes are built once, after the rows. Each table's rows are counted both as the damaged
// file shows them (its table or any of its indexes) and as the copy holds them.
#include <QList>
#include <QString>

struct sqlite3;

namespace datafiles {

class cDataFileRescue {
public:
    struct Table {
        QString Name;
        qint64 Shown = 0;       // rows the damaged file shows
        qint64 Recovered = 0;   // rows the copy holds
    };

    // Copies what `damaged` still yields into the new file `target`. False with LastError when
    // not even its schema can be read or the copy cannot be written (`target` is then removed).
    bool Copy(const QString& damaged, const QString& target);

    const QList<Table>& Tables() const { return m_Tables; }
    qint64 Shown() const;
    qint64 Recovered() const;
    // The clerk's account of the repair: what was recovered, what was lost, where the damaged
    // original lies.
    QString Report(const QString& keptOriginal) const;
    QString LastError() const { return m_LastError; }

private:
    struct SchemaEntry {
        QString type;
        QString name;
        QString table;
        QString sql;
    };
    bool copyInto(sqlite3* db);
    bool copyTable(sqlite3* db, const QString& name, const QList<SchemaEntry>& schema);
    bool fail(sqlite3* db, const QString& what);

    QString m_Source;
    QList<Table> m_Tables;
    QString m_LastError;
};

} // namespace datafiles
