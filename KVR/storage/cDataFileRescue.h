#pragma once
// What can still be read from a damaged data file, copied into a new one table by table: the
// rows a rowid scan reaches, then the rows the scan missed that an index still names. The
// indexes are built once, after the rows. Each table's rows are counted both as the damaged
// file shows them (its table or any of its indexes) and as the copy holds them. Damage the
// check found where no count can see it (cells a page no longer counts, pages no tree reaches)
// is told as a possible loss beyond the counts.
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace datafiles {

class cDataFileRescue {
public:
    struct Table {
        QString Name;
        qint64 Shown = 0;       // rows the damaged file shows
        qint64 Recovered = 0;   // rows the copy holds
        bool Unseen = false;    // its own pages are damaged: rows may be lost beyond the counts
    };

    // Copies what `damaged` still yields into the new file `target`; `problems` are the lines of
    // the file's integrity check. False with LastError when not even its schema can be read or
    // the copy cannot be written (`target` is then removed).
    bool Copy(const QString& damaged, const QString& target, const QStringList& problems = {});

    const QList<Table>& Tables() const { return m_Tables; }
    qint64 Shown() const;
    qint64 Recovered() const;
    // Whether the check found damage that the counts cannot measure.
    bool UnseenDamage() const;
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
    bool copyInto(sqlite3* db, const QStringList& problems);
    bool copyTable(sqlite3* db, const QString& name, const QList<SchemaEntry>& schema);
    bool fail(sqlite3* db, const QString& what);
    // Marks the tables whose own pages the problems name; damage at a place no table owns
    // counts against the file as a whole.
    void weigh(sqlite3* db, const QStringList& problems, const QList<SchemaEntry>& schema);
    QString unseenDamageReport() const;

    QString m_Source;
    QList<Table> m_Tables;
    bool m_UnplacedDamage = false;
    QString m_LastError;
};

} // namespace datafiles
