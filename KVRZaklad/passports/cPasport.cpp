/*
 * Loads and saves one Pasporty row with its tree of typed values, and hands out the records and
 * collections tied to the node. LoadData fills the head fields through GetDataRS and the tree
 * through LoadValues, which descends group by group; VytvorPromenne builds a tree from templates
 * instead. SaveData runs WriteRow and SaveValues inside one transaction, and both compare the
 * stored data with what was last read before overwriting it. Failures inside a Trap come back as
 * false or an empty pointer, while path access and FullPathName have no Trap of their own.
 */
#include "KVRZaklad/passports/cPasport.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityStoredValue.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportDumWizPatra.h"
#include "KVRZaklad/passports/cPasportPredpisy.h"
#include "KVRZaklad/passports/cPasportProstor.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

using EntityRows::ColumnValue;

namespace {

QString RowSQL(const QString& table, int id)
{
    return QStringLiteral("SELECT * FROM %1 WHERE ((ID)=%2);").arg(table).arg(id);
}

// The columns of Pasporty a save writes, in the order of RowValues.
const QList<EntityColumn>& RowColumns()
{
    // Update pairs names and values by position, so a column added, removed or moved here needs
    // the same change in RowValues. Level, ParentID, PasportType and PasportSource are read by
    // GetDataRS but are not among the columns written.
    static const QList<EntityColumn> columns{{QStringLiteral("Caption"), EntityType::TextNull},
                                             {QStringLiteral("Note"), EntityType::TextNull},
                                             {QStringLiteral("Cislo"), EntityType::TextNull},
                                             {QStringLiteral("Najemce"), EntityType::TextNull},
                                             {QStringLiteral("MajetkovaSkupina"), EntityType::TextNull},
                                             {QStringLiteral("Poradi"), EntityType::Long, 0},
                                             {QStringLiteral("BankovniUcet"), EntityType::LongZeroNull}};
    return columns;
}

// The value columns refuse the empty text; whatever type the value has, empty is Null.
QVariant StoredForm(const QVariant& value)
{
    const bool empty = !vb::isNull(value) && value.typeId() == QMetaType::QString && value.toString().isEmpty();
    return empty ? QVariant() : value;
}

// How a value's column is compared with what its row holds now.
EntityColumn ValueColumn(const cPasportValue& value)
{
    switch (value.ValueTyp()) {
    case kvrLong: return {value.FieldName(), EntityType::Long};
    case kvrDouble: return {value.FieldName(), EntityType::Double};
    case kvrCurrency: return {value.FieldName(), EntityType::Currency};
    case kvrDate: return {value.FieldName(), EntityType::Date};
    case kvrBoolean: return {value.FieldName(), EntityType::Boolean};
    case kvrString:
    case kvrMemo: return {value.FieldName(), EntityType::TextNull};
    default: return {value.FieldName(), EntityType::Variant};
    }
}

// The filter of the members of a group (Null: the top of the tree).
QString GroupFilter(const QVariant& group)
{
    if (vb::isNull(group))
        return QStringLiteral("((GroupID) = Null)");
    return QStringLiteral("((GroupID)=%1)").arg(vb::CLng(group));
}

QString TextOf(const QVariant& value)
{
    // Null becomes the empty text before the conversion, so a Null column does not reach CStr.
    return vb::CStr(vb::Nz(value, QString()));
}

} // namespace

// The node stores its own address in m_Self, and the handlers connected in Collaborator keep only
// a weak reference to it.
cPasport::cPasport()
    : m_ParentID(vb::Empty()),
      m_Caption(vb::Empty()),
      m_PasportSource(vb::Empty()),
      m_Note(vb::Empty()),
      m_Cislo(vb::Empty()),
      m_Najemce(vb::Empty()),
      m_Self(std::make_shared<cPasport*>(this))
{
    modMain::Started();
}

cPasport::~cPasport() = default;

QString cPasport::Key() const
{
    return EntityRows::Key(m_ID);
}

std::shared_ptr<cPasportValue> cPasport::ValueByPath(const QString& Name) const
{
    std::shared_ptr<cPasportValues> values = m_Values;
    QString rest = Name;
    for (;;) {
        // Covers both a node without a tree, on the first pass, and a path that goes on below a
        // value without members.
        if (!values)
            throw vb::VbError(vb::err::ObjectNotSet);
        // Each pass takes one key off the front. For "A\B" the slash is at 1, so the members of
        // "A" become the current collection and "B" is left; the next pass finds no slash and
        // returns item "B".
        const int slash = int(rest.indexOf(u'\\'));
        if (slash < 0)
            return values->Item(rest);
        values = values->Item(rest.left(slash))->Values();
        rest = rest.mid(slash + 1);
    }
}

QVariant cPasport::Value(const QString& Name) const
{
    return ValueByPath(Name)->Value();
}

void cPasport::setValue(const QString& Name, const QVariant& value)
{
    ValueByPath(Name)->setValue(value);
}

std::shared_ptr<cPasportValue> cPasport::ValueObject(const QString& Name) const
{
    return ValueByPath(Name);
}

void cPasport::GetDataRS(cADODBRecordset& Recordset)
{
    m_ID = vb::CLng(ColumnValue(Recordset, QStringLiteral("ID")));
    m_Level = vb::CLng(ColumnValue(Recordset, QStringLiteral("Level")));
    m_PasportType = enmTypyPasportu(vb::CLng(ColumnValue(Recordset, QStringLiteral("PasportType"))));
    m_ParentID = ColumnValue(Recordset, QStringLiteral("ParentID"));
    m_Caption = ColumnValue(Recordset, QStringLiteral("Caption"));
    m_PasportSource = ColumnValue(Recordset, QStringLiteral("PasportSource"));
    m_Note = ColumnValue(Recordset, QStringLiteral("Note"));
    m_Cislo = ColumnValue(Recordset, QStringLiteral("Cislo"));
    m_Najemce = ColumnValue(Recordset, QStringLiteral("Najemce"));
    m_MajetkovaSkupina = TextOf(ColumnValue(Recordset, QStringLiteral("MajetkovaSkupina")));
    m_Poradi = vb::CLng(vb::Nz(ColumnValue(Recordset, QStringLiteral("Poradi")), 0));
    m_BankovniUcet = vb::CLng(vb::Nz(ColumnValue(Recordset, QStringLiteral("BankovniUcet")), 0));
    // The baseline for the check in WriteRow is taken in the form a save would write, not as the
    // raw columns, so it must come after all the fields above are set.
    m_AsRead.Set(RowValues());
    if (!m_Connection)
        m_Connection = Recordset.MainConnection();
}

bool cPasport::LoadData(std::optional<int> RecordID, bool AutoLoadValues)
{
    // The ID is stored before anything is read, so it stays changed even when the load fails.
    if (RecordID)
        m_ID = *RecordID;
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(QStringLiteral("cPasport.LoadData"), false, [&] {
        EntityRows::Open(rs, m_Connection, RowSQL(QStringLiteral("Pasporty"), m_ID));
        GetDataRS(rs);
        rs.CloseMe();
        // With AutoLoadValues false the present tree is left as it was. On a node that never had
        // one, Values stays empty and a full SaveData then fails; such a node can only be saved
        // with HeadOnly.
        if (!AutoLoadValues)
            return true;
        m_Values = std::make_shared<cPasportValues>();
        // A group of buildings carries the attributes of a building.
        const int kind = m_PasportType == kvrTypPasportuBlok ? int(kvrTypPasportuDum) : int(m_PasportType);
        // One query fetches the values of all levels at once, and LoadValues sorts them into the
        // tree by filtering on GroupID. The Null group passed below starts it at the top.
        EntityRows::Open(
            rs, m_Connection,
            QStringLiteral("SELECT * FROM sqlPasportPolozky WHERE (((PasportID)=%1) AND ((TypPasportu)=%2));")
                .arg(m_ID)
                .arg(kind));
        return LoadValues(*m_Values, QVariant(), rs);
    });
    rs.CloseMe();
    return loaded;
}

bool cPasport::LoadValues(cPasportValues& values, const QVariant& group, cADODBRecordset& rs)
{
    std::shared_ptr<cADODBRecordset> copy;
    const bool loaded = modMain::Trap(QStringLiteral("cPasport.LoadValues"), false, [&] {
        // Each level of the recursion works on its own clone, because the filter and the position
        // of the outer level must survive while the members of a group are read. Deeper calls
        // therefore get the original rs, not this filtered copy.
        copy = rs.Clone(adoLockUnspecified);
        EntityRows::Require(copy != nullptr, rs);
        EntityRows::Require(copy->setFilter(GroupFilter(group)), *copy);
        while (!copy->isEOF()) {
            const auto value = std::make_shared<cPasportValue>();
            ReadValue(*value, *copy);
            values.Add(value, value->Name());
            // The RecordID of a group is the GroupID of its members: a group with ID 7 has its
            // members read with the filter ((GroupID)=7). A failure at any depth ends the whole
            // load with false.
            if (value->ValueTyp() == kvrGroup) {
                value->setValues(std::make_shared<cPasportValues>());
                if (!LoadValues(*value->Values(), value->RecordID(), rs))
                    return false;
            }
            EntityRows::MoveNext(*copy);
        }
        return true;
    });
    // Stands outside the Trap so that the clone is closed after a failure as well.
    if (copy)
        copy->CloseMe();
    return loaded;
}

void cPasport::ReadValue(cPasportValue& value, cADODBRecordset& row)
{
    value.setName(vb::CStr(ColumnValue(row, QStringLiteral("ValueName"))));
    value.setCaption(ColumnValue(row, QStringLiteral("Nazev")));
    value.setRecordID(vb::CLng(ColumnValue(row, QStringLiteral("ID"))));
    value.setRozmer(ColumnValue(row, QStringLiteral("Rozmer")));
    value.setShow(vb::CBool(vb::Nz(ColumnValue(row, QStringLiteral("Show")), false)));
    value.setSourceID(vb::CLng(vb::Nz(ColumnValue(row, QStringLiteral("SourceID")), -1)));
    // The type is set before FieldName is asked for the column to read.
    value.setValueTyp(VarType_Const(vb::CLng(ColumnValue(row, QStringLiteral("ValueType")))));
    value.setValue(ColumnValue(row, value.FieldName()));
    // Stored keeps the value as read, and WriteValue later compares the row with it to notice a
    // change made by someone else.
    value.setStored(value.Value());
}

bool cPasport::SaveData(bool HeadOnly)
{
    // The row and its values go together or not at all.
    std::optional<EntityTransaction> transaction;
    // Drops pointers left by a save that failed, since the early return below does not clear the
    // list.
    m_Written.clear();
    const bool saved = modMain::Trap(QStringLiteral("cPasport.SaveData"), false, [&] {
        // Started inside the Trap so that an error here also ends as false, but held outside it
        // because the commit follows in a second step.
        transaction.emplace(m_Connection);
        WriteRow();
        if (HeadOnly)
            return true;
        cADODBRecordset rs;
        // Only this passport's rows: its values are all it writes.
        EntityRows::Open(rs, m_Connection,
                         QStringLiteral("SELECT * FROM PasportyHodnoty WHERE PasportID = %1 ORDER BY ID;").arg(m_ID));
        // Values with a pending change are written at any depth. A missing tree is an error, not
        // an empty save.
        const bool written = SaveValues(m_Values.get(), rs);
        rs.CloseMe();
        return written;
    });
    // Leaves without Commit, and the Stored values remain as they were, so a later attempt
    // compares against the same baseline.
    if (!saved)
        return false;
    const bool committed = modMain::Trap(QStringLiteral("cPasport.SaveData"), false, [&] {
        EntityCheck::Require(transaction->Commit(), m_Connection->CallError());
        return true;
    });
    // Only a committed value is what its row holds.
    if (committed) {
        // The baseline takes the written form: an empty text was stored as Null, so Null is what
        // the next comparison must expect.
        for (cPasportValue* value : m_Written)
            value->setStored(StoredForm(value->Value()));
    }
    m_Written.clear();
    return committed;
}

void cPasport::WriteRow()
{
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection, RowSQL(QStringLiteral("Pasporty"), m_ID));
    // A row that was read before and is gone now is refused as a conflict; a node that was never
    // read gets the plain error below. No row is ever inserted here.
    if (rs.isEOF() && m_AsRead.Known())
        EntityRowAsRead::Refuse();   // deleted meanwhile
    if (rs.isEOF())
        throw vb::VbError(jet::err::NoCurrentRecord, QStringLiteral("No current record."));
    // Must run before Update, while rs still shows what the table holds now.
    m_AsRead.RequireUnchanged(RowColumns(), [&](const QString& name) { return ColumnValue(rs, name); });
    QStringList columns;
    for (const EntityColumn& column : RowColumns())
        columns << column.Name;
    const QVariantList values = RowValues();
    EntityRows::Require(rs.Update(columns, values), rs);
    m_AsRead.Set(values, m_Connection.get());
    rs.CloseMe();
}

QVariantList cPasport::RowValues() const
{
    const cUtils& utils = modMain::Utils();
    // The order follows RowColumns. A BankovniUcet of 0 is written as Null, and GetDataRS turns
    // that Null back into 0.
    return {utils.StringNull(m_Caption),
            utils.StringNull(m_Note),
            utils.StringNull(m_Cislo),
            utils.StringNull(m_Najemce),
            utils.StringNull(m_MajetkovaSkupina),
            m_Poradi,
            m_BankovniUcet == 0 ? QVariant() : QVariant(m_BankovniUcet)};
}

bool cPasport::SaveValues(const cPasportValues* values, cADODBRecordset& rs)
{
    const bool saved = modMain::Trap(QStringLiteral("cPasport.SaveValues"), false, [&] {
        if (!values)
            throw vb::VbError(vb::err::ObjectNotSet);
        for (const auto& value : *values) {
            // A group is entered whether or not it has a change of its own, so a changed value
            // below an unchanged group is still written.
            if (value->Update())
                WriteValue(*value, rs);
            if (value->Values() && !SaveValues(value->Values().get(), rs))
                return false;
        }
        return true;
    });
    // An update that failed halfway can leave the record in edit mode; the pending edit is dropped
    // before the recordset is used or closed.
    if (rs.EditingRecord())
        rs.Cancel();
    return saved;
}

void cPasport::WriteValue(cPasportValue& value, cADODBRecordset& rs)
{
    // A value without a row (one of a new tree) is passed over.
    if (!rs.FindKey(QStringLiteral("ID"), value.RecordID()))
        return;
    // A value without a Stored baseline skips the comparison and is written as it is.
    if (value.Stored() && !EntityStoredValue::Same(ValueColumn(value), *value.Stored(), ColumnValue(rs, value.FieldName())))
        EntityRowAsRead::Refuse();
    EntityRows::Require(rs.Update(value.FieldName(), StoredForm(value.Value())), rs);
    // Only noted here, because the transaction can still fail. The raw pointers rely on the tree
    // staying unchanged until SaveData has finished with them.
    m_Written.push_back(&value);
}

QString cPasport::FullPathName() const
{
    // Levels 0 to 4 need no query. From level 5 on the path is read from the database, with the
    // caption as the result when the query returns no row.
    if (m_Level < 5)
        return TextOf(m_Caption);
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection, QStringLiteral("SELECT * FROM sqlPasporFullPath WHERE ID=%1;").arg(m_ID),
                      adoOpenStatic, adoLockReadOnly);
    QString path = TextOf(m_Caption);
    if (!rs.isEOF()) {
        path = QStringList{TextOf(ColumnValue(rs, QStringLiteral("Objekt"))), TextOf(ColumnValue(rs, QStringLiteral("Podlazi"))),
                           TextOf(ColumnValue(rs, QStringLiteral("Dum")))}
                   .join(QStringLiteral(" / "));
        // The group part is added only when there is one, so a building outside a group does not
        // end in a dangling separator.
        const QVariant blok = ColumnValue(rs, QStringLiteral("Blok"));
        if (!vb::isNull(blok))
            path += QStringLiteral(" / ") + TextOf(blok);
    }
    rs.CloseMe();
    return path;
}

void cPasport::VytvorPromenne(const cPasportPredpisy& oPredpisy)
{
    m_Values = BuildValueTree(oPredpisy);
}

// Recurses through the nested templates and sets only name and type. The values have no row yet,
// so a save passes over them.
std::shared_ptr<cPasportValues> cPasport::BuildValueTree(const cPasportPredpisy& oPredpisy)
{
    auto values = std::make_shared<cPasportValues>();
    for (const auto& predpis : oPredpisy) {
        auto value = std::make_shared<cPasportValue>();
        value->setName(predpis->Key());
        value->setValueTyp(predpis->ValueType());
        // A template marked Child but without nested templates still gets an empty collection, so
        // a path through it fails on the missing key and not on a missing collection.
        if (predpis->Child())
            value->setValues(predpis->Predpisy() ? BuildValueTree(*predpis->Predpisy())
                                                 : std::make_shared<cPasportValues>());
        values->Add(value, value->Name());
    }
    return values;
}

// Makes a fresh record on every call and keeps none, so two calls give two independent objects.
// The record receives a shared pointer to the node, which requires that the node is itself owned
// by one.
template <class R>
std::shared_ptr<R> cPasport::Record(const QString& procedure, enmTypyPasportu type)
{
    return modMain::Trap(procedure, std::shared_ptr<R>(), [&] {
        if (m_PasportType != type)
            return std::shared_ptr<R>();
        auto record = std::make_shared<R>();
        record->setConnection(m_Connection);
        record->setPasport(shared_from_this());
        return record;
    });
}

std::shared_ptr<cPasportBytu> cPasport::PasportBytu()
{
    return Record<cPasportBytu>(QStringLiteral("cPasport.PasportBytu"), kvrTypPasportuByt);
}

std::shared_ptr<cPasportProstor> cPasport::PasportProstor()
{
    return Record<cPasportProstor>(QStringLiteral("cPasport.PasportProstor"), kvrTypPasportuProstor);
}

// Shared by the three collections below. The first call creates, binds and loads the object; later
// calls return the same one without reading again, even if the node's ID or connection has changed
// since.
template <class C>
std::shared_ptr<C> cPasport::Collaborator(std::shared_ptr<C>& held, EntityEvent<> cPasport::*changed)
{
    if (held)
        return held;
    held = std::make_shared<C>();
    held->setConnection(m_Connection);
    held->setPasport(m_ID);
    // Events are off during the load, and the handlers are connected only afterwards, so filling
    // the collection is not reported as a change.
    held->setEnableEvents(false);
    held->LoadData(0);
    held->setEnableEvents(true);
    // A caller may keep the collection longer than the node lives. The weak reference then fails
    // to lock and the handler does nothing, where a captured this would point to a destroyed node.
    const std::weak_ptr<cPasport*> self = m_Self;
    const auto relay = [self, changed] {
        if (const auto node = self.lock())
            ((*node)->*changed).Raise();
    };
    // The three events differ in their arguments but all end in the same argument-free event of
    // the node.
    held->NewRecord.Connect([relay](const auto&, const auto&) { relay(); });
    held->ItemChanged.Connect([relay](const auto&) { relay(); });
    held->ItemDeleted.Connect([relay](const auto&) { relay(); });
    return held;
}

std::shared_ptr<cMajetkovaSkupina> cPasport::MajetkovaSkupinaObj()
{
    return Collaborator(oMajetkovaSkupina, &cPasport::MajetkovaSkupinaChanged);
}

std::shared_ptr<cNajemce> cPasport::NajemceObj()
{
    return Collaborator(oNajemce, &cPasport::NajemceChanged);
}

std::shared_ptr<cPocetObyvatel> cPasport::PocetObyvatel()
{
    return Collaborator(oPocetObyvatel, &cPasport::PocetObyvatelChanget);
}
