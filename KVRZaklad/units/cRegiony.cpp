/*
 * Keeps the table Regiony in a keyed collection, answers names and fills the picker from it, and
 * carries inserts and deletes to both the table and the collection. Items lie under "ID" and the
 * identity, the key that FindName, AddRegion and RemoveRecord rely on. SelectRegion remembers the
 * kind it lists, and AddNewRecord writes a row of that kind. The connection has to be set before
 * the first load. Database work runs inside modMain::Trap, mostly with the answer to give when it
 * fails.
 */
#include "KVRZaklad/units/cRegiony.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/CodeBookText.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"
#include "KVRZaklad/units/IRegionyVyber.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"

namespace {

// One factory serves all collections. As a local static it is constructed on the first call, so
// installing a picker does not depend on the initialisation order of other units.
cRegiony::PickerFactory& Factory()
{
    static cRegiony::PickerFactory factory;
    return factory;
}

// One limit for the three name columns; AddRegion checks it before the insert.
const int kNameSize = 50;

// The result is dereferenced without a check by its callers, so a missing connection raises
// ObjectNotSet here instead of returning null. Call it inside a Trap, as the methods below do.
std::shared_ptr<jet::Database> Database(const std::shared_ptr<cConnection>& connection)
{
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    const auto ado = connection->Connection();
    if (!ado || !ado->database())
        EntityCheck::Require(false, connection->CallError());
    return ado->database();
}

// Runs one statement with bound values; the number of rows it changed.
qint64 Run(const std::shared_ptr<cConnection>& connection, const QString& sql, const QVariantList& values)
{
    const auto database = Database(connection);
    qint64 affected = 0;
    EntityCheck::Require(database->execute(sql, values, jet::Dialect::Ado, &affected), database->lastError());
    return affected;
}

} // namespace

void cRegiony::setPickerFactory(PickerFactory factory)
{
    Factory() = std::move(factory);
}

// AddRegion puts this text straight into its SQL, because a column name cannot be bound as a
// value. The fixed list is what keeps other text out of the statement.
QString cRegiony::KindColumn(int Kind)
{
    switch (Kind) {
    case kvrRegionKraj: return QStringLiteral("Kraj");
    case kvrRegionOkres: return QStringLiteral("Okres");
    case kvrRegionObec: return QStringLiteral("Obec");
    default: return QString();
    }
}

bool cRegiony::LoadData()
{
    // Declared outside the lambda so that CloseMe below also runs when the reading fails halfway.
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(QStringLiteral("cRegiony.LoadData"), false, [&] {
        rs.setsDataMember(QStringLiteral("Regiony"));
        EntityRows::Open(rs, m_Connection, QStringLiteral("SELECT * FROM Regiony ORDER BY Kraj, Okres, Obec;"), adoOpenStatic,
                         adoLockOptimistic);
        while (!rs.isEOF()) {
            auto item = std::make_shared<cRegion>();
            item->setID(EntityRows::Long(rs, QStringLiteral("ID")));
            item->setKraj(EntityRows::ColumnValue(rs, QStringLiteral("Kraj")));
            item->setObec(EntityRows::ColumnValue(rs, QStringLiteral("Obec")));
            item->setOkres(EntityRows::ColumnValue(rs, QStringLiteral("Okres")));
            Add(item, Key(item->ID()));
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    return loaded;
}

void cRegiony::LoadWhenEmpty()
{
    // The count is the only sign that the table was read: an empty table is queried again on each
    // call, and a single item already present prevents the load.
    if (Count() == 0)
        LoadData();
}

QString cRegiony::FindName(const QVariant& ID)
{
    if (ID.isNull() || !ID.isValid())
        return QString();
    LoadWhenEmpty();
    bool ok = false;
    const qlonglong id = ID.toLongLong(&ok);
    if (!ok)
        return QString();
    // The key is built from the 64-bit number, not with Key(), whose int parameter could narrow a
    // large identity to that of another row. Identity 7 gives "ID7".
    const ItemPtr item = m_Items.Find(QStringLiteral("ID") + QString::number(id));
    if (!item)
        return QString();
    for (const QVariant& name : {item->Kraj(), item->Obec(), item->Okres()}) {
        // Only Null passes on to the next column; an empty string counts as a name and ends the
        // search.
        if (!name.isNull() && name.isValid())
            return name.toString();
    }
    return QString();
}

QVariant cRegiony::SelectRegion(int& Kind, const QVariant& OldValue)
{
    if (!Factory())
        return OldValue;
    LoadWhenEmpty();
    // Both live outside the lambda: the picker so that it can be detached after a failure, the
    // result so that it can be replaced.
    std::unique_ptr<IRegionyVyber> picker;
    QVariant result;
    const bool shown = modMain::Trap(QStringLiteral("cRegiony.SelectRegion"), [&] {
        picker = Factory()();
        picker->setRegiony(this);
        picker->ListClear();
        const QString column = KindColumn(Kind);
        for (const ItemPtr& item : *this) {
            // Any kind other than Kraj and Okres reads Obec here, so the test of the column below
            // is what leaves the list empty for an unknown kind such as 5.
            const QVariant name = Kind == kvrRegionKraj ? item->Kraj() : Kind == kvrRegionOkres ? item->Okres() : item->Obec();
            if (!column.isEmpty() && !name.isNull() && name.isValid())
                picker->AddItem(name.toString(), item->ID());
        }
        // Set before the modal window opens, so that AddNewRecord called while it is shown writes
        // a row of the listed kind.
        m_Kind = Kind;
        picker->ShowModal();
        QString text;
        result = picker->CloseStyle() == 1 ? picker->SelectedItem(text) : OldValue;
    });
    // A failure answers an invalid variant, not OldValue, even when the result was already
    // assigned.
    if (!shown)
        result = QVariant();
    // The picker holds a plain pointer to this collection, which is withdrawn before the picker is
    // destroyed. There is no picker when the factory itself failed.
    if (picker)
        picker->setRegiony(nullptr);
    return result;
}

int cRegiony::AddNewRecord(const QString& Name)
{
    // Before the first SelectRegion the kind is 0, which has no column, so nothing is inserted and
    // the answer is 0.
    return AddRegion(m_Kind, Name);
}

int cRegiony::AddRegion(int Kind, const QString& Name)
{
    const QString column = KindColumn(Kind);
    if (column.isEmpty())
        return 0;
    return modMain::Trap(QStringLiteral("cRegiony.AddNewRecord"), 0, [&] {
        // Loading must come first: with the new item already in an empty collection, LoadWhenEmpty
        // would never read the other rows.
        LoadWhenEmpty();
        CodeBookText::RequireFits(Name, kNameSize);
        if (Run(m_Connection, QStringLiteral("INSERT INTO Regiony (%1) VALUES (?);").arg(column), {Name}) <= 0) {
            prompt::msgBox(QStringLiteral("Záznam nebyl vytvořen !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("Chyba"));
            return 0;
        }
        // The row just written, by its own identity: names may repeat within a kind.
        auto item = std::make_shared<cRegion>();
        // Has to be read before another insert runs on this database, which would replace the
        // identity.
        item->setID(int(Database(m_Connection)->lastInsertId()));
        if (Kind == kvrRegionKraj)
            item->setKraj(Name);
        else if (Kind == kvrRegionOkres)
            item->setOkres(Name);
        else
            item->setObec(Name);
        Add(item, Key(item->ID()));
        return item->ID();
    });
}

QString cRegiony::Blokace(int ID) const
{
    // The fallback is a refusal text and not "", because "" means the row may be deleted; a failed
    // check therefore blocks the deletion.
    return modMain::Trap(QStringLiteral("cRegiony.Blokace"), QStringLiteral("Záznam nelze odstranit !"), [&] {
        return cCiselnikPouziti::Blokace(*Database(m_Connection), QStringLiteral("Regiony"), ID);
    });
}

bool cRegiony::RemoveRecord(int ID)
{
    // Asks cCiselnikPouziti directly, not through Blokace, so a failed check leaves this Trap with
    // False before the DELETE is reached.
    return modMain::Trap(QStringLiteral("cRegiony.RemoveRecord"), false, [&] {
        // A region a building names stays: the building would name nothing.
        if (const QString blokace = cCiselnikPouziti::Blokace(*Database(m_Connection), QStringLiteral("Regiony"), ID);
            !blokace.isEmpty()) {
            prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Regiony"));
            return false;
        }
        if (Run(m_Connection, QStringLiteral("DELETE * FROM Regiony WHERE ID=?;"), {ID}) <= 0) {
            prompt::msgBox(QStringLiteral("Záznam nebyl odstraněn !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("Chyba"));
            return false;
        }
        // The collection follows only after the row is gone from the table. It may never have been
        // loaded, hence the test before removing the item.
        if (m_Items.Contains(Key(ID)))
            m_Items.Remove(Key(ID));
        return true;
    });
}
