/*
 * Moves one table row between the database and a list of values kept in the order of the shape's
 * columns. LoadData reads the recordset's current row, brings each value to its column's type and
 * remembers the result as the row's last known state. SaveData writes through a recordset and
 * compares a stored row with that state before overwriting it, while Insert and Update run one
 * prepared statement on the connection. These four do their work inside modMain::Trap with false
 * as the fallback result. A rolled-back insert makes the item new again through a callback left
 * with the remembered state.
 */
#include "KVRZaklad/core/entity/cEntityItem.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/guid/modGUID.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace {

// Null becomes empty text for both text types, while Date and Variant pass through untouched, so a
// Null date stays Null. The numeric and Boolean cases count on ReadColumn to have dealt with Null
// first.
QVariant Converted(EntityType type, const QVariant& value)
{
    switch (type) {
    case EntityType::Long:
    case EntityType::LongZeroNull: return vb::CLng(value);
    case EntityType::Integer: return QVariant::fromValue(vb::CInt(value));
    case EntityType::Boolean: return vb::CBool(value);
    case EntityType::Single: return vb::CSng(value);
    case EntityType::Double: return vb::CDbl(value);
    case EntityType::Currency: return QVariant::fromValue(vb::CCur(value));
    case EntityType::Text:
    case EntityType::TextNull: return vb::isNull(value) ? QString() : vb::CStr(value);
    case EntityType::Date:
    case EntityType::Variant: return value;
    }
    return value;
}

// A column read without a default fails on Null, as a conversion of Null does.
QVariant ReadColumn(const EntityColumn& column, const QVariant& value)
{
    // The default is tried before the Null check, so a Null in a Long column with default 5 reads
    // as 5 and raises no error.
    if (column.Default.isValid())
        return Converted(column.Type, vb::Nz(value, column.Default));
    const bool nullAllowed = column.Type == EntityType::Text || column.Type == EntityType::TextNull
        || column.Type == EntityType::Date || column.Type == EntityType::Variant;
    if (vb::isNull(value) && !nullAllowed)
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return Converted(column.Type, value);
}

// Reads a field of the current row by name. A missing field collection raises the recordset's own
// error and an unknown name raises ItemNotFound, so neither can pass for an empty value.
QVariant FieldValue(cADODBRecordset& Recordset, const QString& name)
{
    auto fields = Recordset.Fields();
    EntityCheck::Require(fields != nullptr, Recordset.CallError());
    const jet::RecordsetField field = fields->Item(name);
    if (!field.isValid())
        throw vb::VbError(vb::err::ItemNotFound);
    return field.Value();
}

// Used for the ID and parent columns. Null must fail here, because an ID of 0 means that the item
// has no ID yet.
int RequiredLong(const QVariant& value)
{
    if (vb::isNull(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return vb::CLng(value);
}

} // namespace

// The RowGUID is made at once, before any ID exists, so that a freshly written row can be found
// again by it. m_Layout is declared before m_Values in the class, which the call to InitialRow
// relies on.
cEntityItem::cEntityItem(const EntityShape& shape)
    : m_Shape(&shape)
    , m_RowGUID(NewGuidString(false))
    , m_Layout(shape.Layout())
    , m_Values(m_Layout->InitialRow())
{
    modMain::Started();
}

cEntityItem::~cEntityItem() = default;

void cEntityItem::setParentID(int value)
{
    // Giving the same parent again leaves Changed as it was; SetValue makes no such comparison.
    if (m_ParentID == value)
        return;
    m_ParentID = value;
    m_Changed = true;
}

void cEntityItem::setShape(const EntityShape& shape)
{
    m_Shape = &shape;
    // The layouts are compared by pointer, so two shapes with equal columns but separate layout
    // objects still go through the move below.
    const auto layout = shape.Layout();
    if (layout == m_Layout)
        return;
    // Every held value moves to its place in the new layout; a column the item never held
    // stays unheld.
    QVariantList values(layout->Count());
    // Takes the values whose names the new layout lacks. A value from m_Extra that the new layout
    // does have gets a proper place instead, so switching to another shape and back loses nothing.
    QList<std::pair<QString, QVariant>> extra;
    const auto place = [&](const QString& name, const QVariant& value) {
        if (const int at = layout->IndexOf(name); at >= 0)
            values[at] = value;
        else
            extra.append({name, value});
    };
    for (int i = 0; i < m_Layout->Count(); ++i)
        place(m_Layout->Name(i), m_Values.at(i));
    for (const auto& [name, value] : std::as_const(m_Extra))
        place(name, value);
    // The members are replaced only now, because both loops above still read the old layout,
    // values and extras.
    m_Layout = layout;
    m_Values = values;
    m_Extra = extra;
    // What was known of a row of the other table says nothing about this one.
    m_AsRead.Forget();
}

// The pointer leads into m_Values or m_Extra, so it must not be kept across a SetValue, a load or
// a change of shape.
const QVariant* cEntityItem::Find(const QString& column) const
{
    if (const int at = m_Layout->IndexOf(column); at >= 0)
        return &m_Values.at(at);
    for (const auto& [name, value] : m_Extra) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

// An unknown name gives an invalid QVariant, the same as a column that was never given a value.
QVariant cEntityItem::Value(const QString& column) const
{
    const QVariant* value = Find(column);
    return value ? *value : QVariant();
}

void cEntityItem::SetValue(const QString& column, const QVariant& value)
{
    // The flag is raised even when the new value equals the held one. Loading writes m_Values
    // directly and so does not pass here.
    m_Changed = true;
    if (const int at = m_Layout->IndexOf(column); at >= 0) {
        m_Values[at] = value;
        return;
    }
    for (auto& [name, held] : m_Extra) {
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            held = value;
            return;
        }
    }
    // An unknown name is kept and can be read back, but AppendColumns walks the shape's columns,
    // so it is not written to the table.
    m_Extra.append({column, value});
}

// Null and Empty both read as empty text. The numeric and Boolean getters below have no such check
// and pass the held value straight to the conversion.
QString cEntityItem::Text(const QString& column) const
{
    return vb::isNullOrEmpty(Value(column)) ? QString() : vb::CStr(Value(column));
}

int cEntityItem::Long(const QString& column) const
{
    return vb::CLng(Value(column));
}

bool cEntityItem::Bool(const QString& column) const
{
    return vb::CBool(Value(column));
}

float cEntityItem::Single(const QString& column) const
{
    return vb::CSng(Value(column));
}

vb::Currency cEntityItem::Amount(const QString& column) const
{
    return vb::CCur(Value(column));
}

QString cEntityItem::Where(const QString& procedure) const
{
    return m_Shape->ItemClass + u'.' + procedure;
}

void cEntityItem::SetID(int value)
{
    // The new ID is in place before the hook runs, so an override sees it through ID() and gets
    // the old one as its argument.
    const int previous = m_ID;
    m_ID = value;
    IDAssigned(previous);
}

void cEntityItem::setNewRecord(bool value)
{
    // Going back to new forgets the remembered row; becoming stored takes the held values as the
    // row's content. The ID is cleared without SetID, so IDAssigned is not called.
    m_NewRecord = value;
    if (value)
        m_AsRead.Forget();
    else
        m_AsRead.Set(m_Values);
    if (value)
        m_ID = 0;
}

bool cEntityItem::LoadData(cADODBRecordset& Recordset)
{
    return modMain::Trap(Where(QStringLiteral("LoadData")), false, [&] {
        // Tested before anything is touched, so at the end of the rows the item keeps its ID and
        // values.
        if (Recordset.isEOF())
            return false;
        const int previous = m_ID;
        ReadRow(Recordset);
        m_AsRead.Set(m_Values);
        m_NewRecord = false;
        // Cleared before the two hooks run, so a value set by an override of IDAssigned or
        // RowLoaded marks the item as changed.
        m_Changed = false;
        // The flag spans just the IDAssigned call, which lets an override tell an ID that was
        // loaded from one given by a save. It is down again when RowLoaded runs.
        m_Loading = true;
        IDAssigned(previous);
        m_Loading = false;
        RowLoaded();
        return true;
    });
}

QStringList cEntityItem::ReadNames() const
{
    // The order must match the calls of field() in ReadColumns, which take the positions one after
    // another. With a parent that is read, the first shape column is at index 3; without one, at
    // index 2.
    QStringList names{QStringLiteral("ID"), m_Shape->GuidColumn};
    if (!m_Shape->ParentColumn.isEmpty() && m_Shape->ReadsParent)
        names << m_Shape->ParentColumn;
    for (const EntityColumn& column : m_Shape->Columns)
        names << column.Name;
    return names;
}

void cEntityItem::ReadRow(cADODBRecordset& Recordset)
{
    QString reading;   // the column being read, for the clerk's word on a value that fails
    try {
        ReadColumns(Recordset, reading);
    } catch (const vb::VbError& error) {
        // An error raised before the first column was named, such as a missing field collection,
        // has no column to blame and goes on unchanged.
        if (reading.isEmpty())
            throw;
        const QString reason = jet::messages::unreadableValue(m_Shape->Table, reading, error.number());
        if (!m_Shape->SystemDatabase) {
            QString sentence = reason;
            // The reason is worded to stand inside a longer sentence, so it gets a capital letter
            // when it stands alone.
            sentence[0] = sentence[0].toUpper();
            throw vb::VbError(error.number(), sentence + u'.');
        }
        const auto connection = Recordset.MainConnection();
        throw vb::VbError(error.number(), jet::messages::systemDatabaseDamaged(connection ? connection->FileName() : QString(), reason));
    }
}

void cEntityItem::ReadColumns(cADODBRecordset& Recordset, QString& reading)
{
    const auto fields = Recordset.Fields();
    EntityCheck::Require(fields != nullptr, Recordset.CallError());
    // The fields in the order of ReadNames; one the recordset lacks fails as by its name.
    const QList<int>& positions = fields->Positions(m_Shape, [this] { return ReadNames(); });
    // Each call of field() uses up one position. Leaving out or adding a call here without the
    // same change in ReadNames would shift all later columns by one.
    int next = 0;
    const auto field = [&](const QString& name) {
        // Set before the value is fetched, so that a failed conversion later on is also reported
        // under this column.
        reading = name;
        const int position = positions.at(next++);
        return position >= 0 ? fields->At(position).Value() : FieldValue(Recordset, name);
    };
    m_ID = RequiredLong(field(QStringLiteral("ID")));
    const QVariant guid = field(m_Shape->GuidColumn);
    if (vb::isNull(guid) && !m_Shape->NullRowGUIDAsEmpty)
        throw vb::VbError(vb::err::InvalidUseOfNull);
    m_RowGUID = vb::isNull(guid) ? QString() : vb::CStr(guid);
    if (!m_Shape->ParentColumn.isEmpty() && m_Shape->ReadsParent)
        m_ParentID = RequiredLong(field(m_Shape->ParentColumn));
    for (int i = 0; i < m_Shape->Columns.size(); ++i) {
        const EntityColumn& column = m_Shape->Columns.at(i);
        const QVariant value = field(column.Name);
        // A required column refuses Null even where ReadColumn would accept it, as for text or a
        // column with a default.
        if (vb::isNull(value) && m_Shape->RequiredColumns.contains(column.Name))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        m_Values[i] = ReadColumn(column, value);   // the layout follows the shape's columns
    }
}

bool cEntityItem::SaveData(cADODBRecordset& Recordset, bool BatchUpdate)
{
    // Kept aside because InsertRow clears m_NewRecord, and Stored must still know which kind of
    // write it was.
    const bool inserting = m_NewRecord;
    const bool saved = modMain::Trap(Where(QStringLiteral("SaveData")), false, [&] {
        if (!m_NewRecord)
            return UpdateRow(Recordset);
        InsertRow(Recordset, BatchUpdate);
        return true;
    });
    // A half-made row left by an error is dropped; errors here do not matter.
    if (!BatchUpdate && Recordset.State() == adoStateOpen && Recordset.EditingRecord())
        Recordset.Cancel();
    if (saved) {
        Stored(Recordset.MainConnection().get(), inserting);
        m_Changed = false;
    }
    return saved;
}

void cEntityItem::Stored(const cConnection* connection, bool inserted)
{
    // An update needs no callback: the row existed before the write, so a rollback leaves the item
    // stored.
    if (!inserted) {
        m_AsRead.Set(m_Values, connection);
        return;
    }
    // A row whose insert is rolled back is gone: the item is new again, so that a second save
    // (a dialog kept open after a failure) adds it anew instead of seeking it.
    m_AsRead.Set(m_Values, connection, [this] {
        m_NewRecord = true;
        m_ID = 0;
        m_Changed = true;
    });
}

// LongZeroNull and TextNull part from Long and Text here, at writing; in Converted each pair
// shares a case.
QVariant cEntityItem::StoredValue(const EntityColumn& column) const
{
    const QVariant value = Value(column.Name);
    if (column.Type == EntityType::TextNull)
        return modMain::Utils().StringNull(value);
    if (column.Type == EntityType::LongZeroNull)
        return modMain::Utils().ZeroNull(value);
    if (vb::isEmpty(value))
        return QVariant();   // a value never given is stored as Null
    return value;
}

// The ID is left out because the database assigns it. The parent is written even when the shape
// does not read it back, as ReadsParent is not asked here.
void cEntityItem::InsertFields(QVariantList& names, QVariantList& values) const
{
    names = {m_Shape->GuidColumn};
    values = {m_RowGUID};
    if (!m_Shape->ParentColumn.isEmpty()) {
        names << m_Shape->ParentColumn;
        values << m_ParentID;
    }
    AppendColumns(names, values, false);
}

void cEntityItem::AppendColumns(QVariantList& names, QVariantList& values, bool Updating) const
{
    for (const EntityColumn& column : m_Shape->Columns) {
        // Names and values grow together, so they match by position. Of three stored columns with
        // one insert-only, an insert gets three and an update two.
        if (!column.Stored || (Updating && column.InsertOnly))
            continue;
        names << column.Name;
        values << StoredValue(column);
    }
}

bool cEntityItem::Insert(cConnection& Connection)
{
    return modMain::Trap(Where(QStringLiteral("SaveData")), false, [&] {
        jet::Database* database = &BulkDatabase::Of(Connection);
        QStringList columns;
        QVariantList values;
        InsertColumns(columns, values);
        // The text is the same for every item of the entity, so the engine prepares it once.
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                                .arg(m_Shape->Table, columns.join(QStringLiteral(", ")),
                                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        EntityCheck::Require(database->execute(sql, values, jet::Dialect::Ado), database->lastError());
        // The ID is taken straight after the INSERT, before another insert on the same database
        // can replace it.
        Inserted(Connection, int(database->lastInsertId()));
        return true;
    });
}

void cEntityItem::InsertColumns(QStringList& Columns, QVariantList& Values)
{
    // Runs before the values are gathered, so that whatever an override sets still gets into the
    // row.
    BeforeInsert();
    QVariantList names;
    InsertFields(names, Values);
    Columns.clear();
    Columns.reserve(names.size());
    for (const QVariant& name : names)
        Columns << name.toString();
}

void cEntityItem::Inserted(cConnection& Connection, int NewID)
{
    // The ID is handed on first; then the values are registered with the connection, so that its
    // rollback can make the item new again.
    SetID(NewID);
    m_NewRecord = false;
    Stored(&Connection, true);
    m_Changed = false;
}

bool cEntityItem::Update(cConnection& Connection)
{
    return modMain::Trap(Where(QStringLiteral("SaveData")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection);
        QVariantList names;
        QVariantList values;
        AppendColumns(names, values, true);
        QStringList columns;
        for (const QVariant& name : names)
            columns << name.toString() + QStringLiteral(" = ?");
        const bool byID = m_ID != 0;
        // The key goes last because its placeholder does. With ID 7 and columns A and B the text
        // ends in "SET A = ?, B = ? WHERE ID = ?;" and the values are A, B, 7.
        values << (byID ? QVariant(m_ID) : QVariant(m_RowGUID));
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?;")
                                .arg(m_Shape->Table, columns.join(QStringLiteral(", ")), byID ? QStringLiteral("ID") : m_Shape->GuidColumn);
        qint64 affected = 0;
        EntityCheck::Require(database.execute(sql, values, jet::Dialect::Ado, &affected), database.lastError());
        // No row found is reported as false without an error, and the item stays marked as
        // changed.
        if (affected != 1)
            return false;
        m_Changed = false;
        return true;
    });
}

void cEntityItem::InsertRow(cADODBRecordset& Recordset, bool BatchUpdate)
{
    BeforeInsert();
    QVariantList names;
    QVariantList values;
    InsertFields(names, values);
    EntityCheck::Require(Recordset.AddNew(names, values), Recordset.CallError());
    EntityCheck::Require(Recordset.Update(), Recordset.CallError());
    // In a batch the ID is not read back. While it is 0, UpdateRow and Update find the row by its
    // RowGUID.
    if (!BatchUpdate)
        ReadBackID(Recordset);
    m_NewRecord = false;
}

void cEntityItem::ReadBackID(cADODBRecordset& Recordset)
{
    // The cheap way: the ID is taken from the row the recordset still stands on. If it is Null
    // there, the requery below is used.
    if (m_Shape->IDFromWrittenRow) {
        const QVariant written = FieldValue(Recordset, QStringLiteral("ID"));
        if (!vb::isNull(written)) {
            SetID(vb::CLng(written));
            return;
        }
    }
    // The requery fetches the rows anew, and the RowGUID is the one key the item knew before the
    // insert.
    EntityCheck::Require(Recordset.Requery(), Recordset.CallError());
    if (!Recordset.FindKey(m_Shape->GuidColumn, m_RowGUID))
        throw vb::VbError(jet::err::NoCurrentRecord, QStringLiteral("No current record."));
    SetID(RequiredLong(FieldValue(Recordset, QStringLiteral("ID"))));
}

bool cEntityItem::UpdateRow(cADODBRecordset& Recordset)
{
    // The search comes first because both the comparison and the update work on the recordset's
    // current row. A row not found gives false, not an error.
    if (!(m_ID != 0 ? Recordset.FindKey(QStringLiteral("ID"), m_ID) : Recordset.FindKey(m_Shape->GuidColumn, m_RowGUID)))
        return false;
    // Through the wrapper's own Update, so a refused value (a text too long for its column)
    // reaches the caller as the engine's error; SaveData then drops the half-made edit.
    RequireUnchanged(Recordset);
    QVariantList names;
    QVariantList values;
    AppendColumns(names, values, true);
    EntityCheck::Require(Recordset.Update(names, values), Recordset.CallError());
    return true;
}

void cEntityItem::RequireUnchanged(cADODBRecordset& Recordset) const
{
    // The callback reads from the current row, so the recordset must already stand on this item's
    // row.
    m_AsRead.RequireUnchanged(m_Shape->Columns, [&](const QString& name) { return FieldValue(Recordset, name); });
}
