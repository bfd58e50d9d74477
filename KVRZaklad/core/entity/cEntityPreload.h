#pragma once
// The rows of every parent of one entity read by one SELECT, for a run that loads the same
// collection of many units. While a preload lives, a collection of its shape on its connection
// that loads takes its parent's rows from here (none when the parent has none) instead of a
// SELECT of its own. Once the file's data may have changed (a write on the connection, a
// rollback, another workstation's commit) the preload serves nothing and the collections read
// the file again. Used on the thread of its connection.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class cADODBRecordset;
class cConnection;
struct EntityShape;
namespace jet {
class Database;
}

class cEntityPreload {
public:
    // Reads the rows now; Loaded() tells whether that worked (a shape without a preload SQL
    // reads nothing and serves nothing).
    cEntityPreload(const std::shared_ptr<cConnection>& connection, const EntityShape& shape);
    // The rows of the parents given only, read by `sql` (ordered by the parent, then as the
    // collection orders its rows, then by ID); a collection of any other parent reads the file
    // itself.
    cEntityPreload(const std::shared_ptr<cConnection>& connection, const EntityShape& shape, const QString& sql,
                   const QList<int>& parents);
    ~cEntityPreload();
    cEntityPreload(const cEntityPreload&) = delete;
    cEntityPreload& operator=(const cEntityPreload&) = delete;

    bool Loaded() const { return m_Loaded; }
    int RowCount() const { return m_RowCount; }

    // The preload of that shape on that connection still in force; null when none.
    static cEntityPreload* Find(const cConnection* connection, const EntityShape& shape);
    // Hands each row of the parent, in load order, to `row`; false (nothing handed) when the
    // data may have changed since the rows were read.
    bool Serve(int parent, const std::function<void(cADODBRecordset&)>& row);

    // "SELECT ... ORDER BY <parent>, <order>, ID": the shape's own preload SQL, or one made from
    // its table, parent and order column when it loads by the default SELECT; "" for none.
    static QString SQL(const EntityShape& shape);

private:
    struct Range {
        int First = 0;   // position from 1
        int Count = 0;
    };
    void Start(const std::shared_ptr<cConnection>& connection, const QString& sql);
    bool Read(const QString& sql);
    bool Current();

    const cConnection* m_Key;
    const EntityShape& m_Shape;
    std::shared_ptr<jet::Database> m_Database;
    std::unique_ptr<cADODBRecordset> m_Rows;
    QHash<int, Range> m_Parents;
    // The parents served when the preload is limited to them.
    std::optional<QSet<int>> m_Covered;
    quint64 m_Generation = 0;
    int m_RowCount = 0;
    bool m_Loaded = false;
};
