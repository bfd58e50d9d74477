/*
 * Reads the rows of many parents in one static recordset and notes for each parent where its block
 * starts and how long it is, so that Serve can jump there without another SELECT. A preload that
 * was read to the end joins a static list, where Find looks it up until the destructor removes it.
 * Serve first checks that the database's data generation is still the one noted before reading.
 */
#include "KVRZaklad/core/entity/cEntityPreload.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cFields.h"
#include "KVRZaklad/core/entity/EntityShape.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QList>

namespace {

// The preloads in force; a run holds a handful at most.
QList<cEntityPreload*>& PreloadsInForce()
{
    static QList<cEntityPreload*> preloads;
    return preloads;
}

} // namespace

cEntityPreload::cEntityPreload(const std::shared_ptr<cConnection>& connection, const EntityShape& shape)
    : m_Key(connection.get()), m_Shape(shape)
{
    Start(connection, SQL(shape));
}

cEntityPreload::cEntityPreload(const std::shared_ptr<cConnection>& connection, const EntityShape& shape, const QString& sql,
                               const QList<int>& parents)
    : m_Key(connection.get()), m_Shape(shape), m_Covered(QSet<int>(parents.cbegin(), parents.cend()))
{
    Start(connection, sql);
}

void cEntityPreload::Start(const std::shared_ptr<cConnection>& connection, const QString& sql)
{
    // Without an open connection or any SQL, m_Loaded stays false, and Current then returns before
    // it touches m_Database.
    const auto ado = connection && connection->State() == vsStateOpen ? connection->Connection() : nullptr;
    m_Database = ado ? ado->database() : nullptr;
    if (!m_Database || sql.isEmpty())
        return;
    m_Rows = std::make_unique<cADODBRecordset>();
    m_Rows->setMainConnection(connection);
    m_Loaded = Read(sql);
    if (m_Loaded)
        PreloadsInForce().append(this);
}

cEntityPreload::~cEntityPreload()
{
    // The list holds bare pointers, so the entry must go before the object does; for a preload
    // never listed this does nothing.
    PreloadsInForce().removeOne(this);
    if (m_Rows)
        m_Rows->CloseMe();
}

QString cEntityPreload::SQL(const EntityShape& shape)
{
    if (shape.BulkSQL)
        return shape.BulkSQL();
    // A shape with its own LoadSQL but no BulkSQL gets no preload, since the default SELECT would
    // not match its loading.
    if (shape.LoadSQL || shape.ParentColumn.isEmpty())
        return QString();
    const QString order = shape.OrderColumn.isEmpty() ? QString() : shape.Table + u'.' + shape.OrderColumn + u',';
    return QStringLiteral("SELECT * FROM %1 ORDER BY %1.%2, %3 %1.ID;").arg(shape.Table, shape.ParentColumn, order);
}

bool cEntityPreload::Read(const QString& sql)
{
    // Noted before the query opens, so a change during the reading already makes the preload
    // stale.
    m_Generation = m_Database->dataGeneration();
    m_Rows->OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
    if (m_Rows->State() != adoStateOpen)
        return false;
    int position = 1;
    for (; !m_Rows->isEOF(); ++position) {
        const auto fields = m_Rows->Fields();
        if (!fields)
            return false;
        const QVariant parent = fields->Item(m_Shape.ParentColumn).Value();
        if (!vb::isNull(parent)) {
            // Rows of one parent must be adjacent. Parents 4, 4, 7 give First 1, Count 2 for 4 and
            // First 3, Count 1 for 7. A row with a Null parent takes a position but joins no
            // range.
            Range& range = m_Parents[vb::CLng(parent)];
            if (range.Count == 0)
                range.First = position;
            ++range.Count;
        }
        if (!m_Rows->MoveNext(true))
            return false;
    }
    m_RowCount = position - 1;
    return true;
}

bool cEntityPreload::Current()
{
    return m_Loaded && m_Database->dataGeneration() == m_Generation;
}

cEntityPreload* cEntityPreload::Find(const cConnection* connection, const EntityShape& shape)
{
    // The shape is matched by address, so callers must pass the same object, not a copy.
    for (cEntityPreload* preload : PreloadsInForce())
        if (preload->m_Key == connection && &preload->m_Shape == &shape)
            return preload;
    return nullptr;
}

bool cEntityPreload::Serve(int parent, const std::function<void(cADODBRecordset&)>& row)
{
    if (!Current() || (m_Covered && !m_Covered->contains(parent)))
        return false;
    const Range range = m_Parents.value(parent);
    // True without any row means the parent is known to have none; false sends the collection to
    // the file.
    if (range.Count == 0)
        return true;
    if (!m_Rows->setAbsolutePosition(range.First))
        return false;
    for (int i = 0; i < range.Count; ++i) {
        row(*m_Rows);
        m_Rows->MoveNext(true);
    }
    return true;
}
