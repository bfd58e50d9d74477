/*
 * Holds named settings in memory in front of a table or an INI section. Init must set the source
 * before anything is read or written. Lookups try the held fields first, then ReadProperty, which
 * puts what it finds into memory through hold; WriteProperty takes the held field back to the
 * source. Database work runs inside datafiles::Trap, which turns a raised error into the fallback
 * result given to it, so callers see a failed read or write as a return value.
 */
#include "KVR/session/cPropertyFields.h"

#include "KVR/storage/DataFilesLog.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Applied on reading: a longer INI value is held with its first 254 characters.
constexpr int kIniValueLength = 254;

QString cPropertyFieldsSource(const char* procedure)
{
    return QStringLiteral("KVR.cPropertyFields.") + QLatin1String(procedure);
}

QString fold(const QString& name)
{
    // The one form in which names are compared. Keys are stored folded, so each lookup must fold
    // its name too.
    return name.toCaseFolded();
}

// The value converted to the type of its column; a value that does not convert raises 13.
QVariant typedFor(const QString& column, const QVariant& value)
{
    if (vb::isNull(value))
        return column == u"ValueString" ? QVariant(QString()) : QVariant();
    if (column == u"ValueLong")
        return vb::CLng(value);
    if (column == u"ValueDouble")
        return vb::CDbl(value);
    if (column == u"ValueCurrency")
        return QVariant::fromValue(vb::CCur(value));
    if (column == u"ValueDate")
        return vb::CDate(value);
    return vb::CStr(value);
}

} // namespace

std::shared_ptr<cPropertyField> cPropertyFields::find(const QString& name) const
{
    // m_Keys and m_Fields run in parallel: the index of a key is the index of its field. Code that
    // adds or removes an entry must do so in both lists.
    const qsizetype at = m_Keys.indexOf(fold(name));
    return at >= 0 ? m_Fields[at] : nullptr;
}

QString cPropertyFields::fromClause() const
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // A table name cannot be bound as a parameter, so it is checked before it goes into the SQL
    // text. A name with a space, such as "My Table", raises an error. The user ID stays a
    // placeholder, which must be the first parameter of each query built on this clause.
    if (!identifier.match(m_TableName).hasMatch())
        datafiles::Raise(jet::err::InvalidArgument, QStringLiteral("Neplatný název tabulky: ") + m_TableName);
    return QStringLiteral(" FROM [") + m_TableName + QStringLiteral("] WHERE UserID = ?");
}

bool cPropertyFields::Init(const QString& sTableName, int lUserID, std::shared_ptr<cDAODBServices> DAODB,
                           int lTableType, bool AutoRead)
{
    m_TableName = sTableName;
    m_TableType = lTableType;
    m_UserID = lUserID;
    m_AutoUpdate = false;
    m_PropertiesGroup = QStringLiteral("System");
    m_DAODB = std::move(DAODB);
    // The read depends on the members set above, so it comes last. Its outcome is not passed on:
    // Init returns true even when the read fails. Fields held from before stay as well.
    if (AutoRead)
        UpdateFromTable();
    return true;
}

QVariant cPropertyFields::Value(const QString& sName)
{
    return ReadValue(sName).value_or(QVariant());
}

std::optional<QVariant> cPropertyFields::ReadValue(const QString& sName)
{
    // A held value answers without touching the store, even if the row has changed since;
    // StoredValue is the way to a fresh one.
    if (const auto field = find(sName))
        return field->Value();
    switch (ReadProperty(sName, nullptr)) {
    // The lookup cannot miss here, because ReadProperty has just held the row under a key that
    // folds to the same text.
    case Read::Found: return find(sName)->Value();
    case Read::Absent: return QVariant();
    case Read::Failed: break;
    }
    return std::nullopt;
}

std::optional<QVariant> cPropertyFields::StoredValue(const QString& sName)
{
    // A store of no table holds only what it was given.
    if (m_TableName.isEmpty())
        return ReadValue(sName);
    switch (ReadProperty(sName, nullptr)) {
    case Read::Found: return find(sName)->Value();
    case Read::Absent:
        // The row is gone, so the held field is set to Null instead of being removed. It keeps its
        // place in the list, and a later Value gives Null without another query.
        if (const auto field = find(sName))
            field->setValue(QVariant());
        return QVariant();
    case Read::Failed: break;
    }
    return std::nullopt;
}

void cPropertyFields::setValue(const QString& sName, const QVariant& vValue)
{
    if (const auto field = find(sName)) {
        // Only the value changes; the type code stays, and with it the column. A vbLong field
        // given the text "abc" takes it in memory, but the write then fails on conversion.
        field->setValue(vValue);
    } else {
        auto made = std::make_shared<cPropertyField>();
        made->Init(sName, vValue);
        Add(made, sName);
    }
    // The held value is already changed at this point and stays so if the write fails.
    if (m_AutoUpdate)
        WriteProperty(sName);
}

QList<cPropertyFields::Row> cPropertyFields::readRows(const QString& name, bool oneRow)
{
    if (!m_DAODB)
        datafiles::Raise(vb::err::ObjectNotSet, QStringLiteral("Object variable not set"));
    QString sql = QStringLiteral("SELECT *") + fromClause();
    QVariantList parameters{m_UserID};
    // Parameters are bound by position, so the name is added to the list in step with its
    // placeholder.
    if (oneRow) {
        sql += QStringLiteral(" AND ValueName = ?");
        parameters << name;
    }
    const auto rs = m_DAODB->OpenRecordset(sql, int(jet::RecordsetTypeEnum::Snapshot), parameters);
    if (!rs)
        datafiles::Raise(jet::err::InvalidOperation, QStringLiteral("Tabulku nastavení nelze načíst."));
    QList<Row> rows;
    for (; !rs->isEOF(); rs->MoveNext()) {
        Row row;
        row.name = rs->value(QStringLiteral("ValueName")).toString();
        // A row without a type counts as code 0, for which ColumnOf gives ValueString.
        row.code = vb::CLng(vb::Nz(rs->value(QStringLiteral("ValueType")), 0));
        const QString column = cPropertyField::ColumnOf(row.code);
        if (rs->fieldIndex(column) < 0)
            datafiles::Raise(jet::err::FieldNotFound, QStringLiteral("Item not found in this collection: ") + column);
        row.value = rs->value(column);
        // The integer codes share one column and are all brought to a long. Null is kept apart, so
        // that a missing number does not become 0.
        if (row.code == cPropertyField::vbInteger || row.code == cPropertyField::vbLong
            || row.code == cPropertyField::vbBoolean)
            row.value = vb::isNull(row.value) ? QVariant() : QVariant(vb::CLng(row.value));
        rows << row;
        if (oneRow)
            break;
    }
    rs->Close();
    return rows;
}

void cPropertyFields::hold(const Row& row)
{
    auto field = find(row.name);
    if (!field) {
        field = std::make_shared<cPropertyField>();
        // Init derives a code from the value, which setValueTyp below replaces with the stored
        // one. A Null in a date row would otherwise lose its date code.
        field->Init(row.name, row.value);
        Add(field, row.name);
    }
    // The field takes over the spelling of the name in the row; the key is folded and does not
    // change.
    field->setName(row.name);
    field->setValue(row.value);
    field->setValueTyp(row.code);
}

cPropertyFields::Read cPropertyFields::ReadProperty(const QString& name, const QList<Row>* rows)
{
    // A store without a table name has nothing to read, which counts as absent and not as a
    // failure.
    if (m_TableName.isEmpty())
        return Read::Absent;
    return datafiles::Trap(cPropertyFieldsSource("ReadProperty"), Read::Failed, [&] {
        if (isIni()) {
            const ini::IniFile file(m_TableName);
            // INI values are held as text. Once the file has been read the result is Found,
            // whether or not the section has the name.
            hold({name, cPropertyField::vbString, file.getString(m_PropertiesGroup, name).left(kIniValueLength)});
            return Read::Found;
        }
        // Rows handed in by the caller save the query; otherwise one row is fetched. The list own
        // has to outlive the reference from, which may refer to it.
        const QList<Row> own = rows ? QList<Row>() : readRows(name, true);
        const QList<Row>& from = rows ? *rows : own;
        const auto it = std::find_if(from.begin(), from.end(),
                                     [&](const Row& r) { return fold(r.name) == fold(name); });
        if (it == from.end())
            return Read::Absent;
        hold(*it);
        return Read::Found;
    });
}

bool cPropertyFields::UpdateFromTable()
{
    if (m_TableName.isEmpty() || isIni())
        return false;
    return datafiles::Trap(cPropertyFieldsSource("UpdateFromTable"), false, [&] {
        const QList<Row> rows = readRows(QString(), false);
        // The first row of a name stands for it, as a lookup by the name finds it.
        QHash<QString, const Row*> first;
        for (const Row& row : rows) {
            const QString name = fold(row.name);
            if (!first.contains(name))
                first.insert(name, &row);
        }
        for (const Row& row : rows)
            hold(*first.value(fold(row.name)));
        return true;
    });
}

bool cPropertyFields::writeRow(const cPropertyField& field)
{
    const QString column = field.FieldName();
    // Null stays Null on both paths: a data file's text columns refuse an empty text.
    const QVariant typed = vb::isNull(field.Value()) ? QVariant() : typedFor(column, field.Value());
    const auto rs = m_DAODB->OpenRecordset(QStringLiteral("SELECT *") + fromClause() + QStringLiteral(" AND ValueName = ?"),
                                           int(jet::RecordsetTypeEnum::Dynaset), {m_UserID, field.Name()});
    if (!rs)
        datafiles::Raise(jet::err::InvalidOperation, QStringLiteral("Tabulku nastavení nelze otevřít."));
    // An empty result means the name has no row yet, which decides between AddNew and Edit.
    const bool adding = rs->isEOF();
    if (!m_DAODB->BeginTrans())
        datafiles::Raise(m_DAODB->CallError().number, m_DAODB->CallError().description);
    // Each chain stops at the first step that fails, and the whole counts as not written.
    const bool written = adding
        ? rs->AddNew() && rs->setValue(QStringLiteral("UserID"), m_UserID)
              && rs->setValue(QStringLiteral("ValueName"), field.Name())
              && rs->setValue(QStringLiteral("ValueType"), field.ValueTyp()) && rs->setValue(column, typed) && rs->Update()
        : rs->Edit() && rs->setValue(column, typed) && rs->Update();
    if (!written) {
        // The error is taken before the clean-up, whose own calls on the recordset could replace
        // it. CancelUpdate is called only while an edit is pending; if AddNew or Edit itself
        // failed, there is none.
        const jet::Error error = rs->lastError();
        if (rs->EditMode() != jet::EditModeEnum::None)
            rs->CancelUpdate();
        m_DAODB->RollBack();
        datafiles::LogError(cPropertyFieldsSource("WriteProperty"), error.number, error.description, adding);
        return false;
    }
    m_DAODB->CommitTrans(false);
    rs->Close();
    return true;
}

bool cPropertyFields::WriteProperty(const QString& name)
{
    if (m_TableName.isEmpty())
        return false;
    return datafiles::Trap(cPropertyFieldsSource("WriteProperty"), false, [&] {
        // Only held fields can be written. An unknown name raises an error inside the trap, so the
        // caller gets false.
        const auto field = find(name);
        if (!field)
            datafiles::Raise(vb::err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        if (isIni()) {
            // An INI file has no Null, so Null is written as an empty text.
            ini::IniFile(m_TableName).setString(m_PropertiesGroup, name, vb::CStr(vb::Nz(field->Value(), QString())));
            return true;
        }
        if (!m_DAODB)
            datafiles::Raise(vb::err::ObjectNotSet, QStringLiteral("Object variable not set"));
        return writeRow(*field);
    });
}

bool cPropertyFields::UpdateInTable()
{
    if (m_TableName.isEmpty())
        return false;
    // The loop walks its own copy of the list. It stops at the first failure, and the rows written
    // before stay, because writeRow commits each one separately.
    const auto fields = m_Fields;
    for (const auto& field : fields) {
        if (!WriteProperty(field->Name()))
            return false;
    }
    return true;
}

bool cPropertyFields::Delete(const QString& sName, bool Intable)
{
    if (isIni())
        return false;
    // The row goes first: if its deletion fails, the held field stays, so memory does not run
    // ahead of the table.
    if (Intable && !m_TableName.isEmpty()) {
        const bool deleted = datafiles::Trap(cPropertyFieldsSource("Delete") + QStringLiteral("(SQL)"), false, [&] {
            if (!m_DAODB || !m_DAODB->BeginTrans())
                datafiles::Raise(vb::err::ObjectNotSet, QStringLiteral("Object variable not set"));
            m_DAODB->Execute(QStringLiteral("DELETE *") + fromClause() + QStringLiteral(" AND ValueName = ?"),
                             {m_UserID, sName});
            if (!m_DAODB->CommitTrans(false)) {
                m_DAODB->RollBack();
                datafiles::Raise(m_DAODB->CallError().number, m_DAODB->CallError().description);
            }
            return true;
        });
        if (!deleted)
            return false;
    }
    const qsizetype at = m_Keys.indexOf(fold(sName));
    // The final result speaks of the held field: a name that is not held gives false even after
    // the SQL part has succeeded.
    if (at < 0)
        return false;
    m_Keys.removeAt(at);
    m_Fields.removeAt(at);
    return true;
}

int cPropertyFields::PropertyList(QList<QVariantList>& arrProperty) const
{
    // The caller's list is left untouched when -1 is returned.
    if (isIni() || m_Fields.isEmpty())
        return -1;
    arrProperty.clear();
    for (const auto& field : m_Fields)
        arrProperty.append({field->Name(), field->Value(), field->ValueTyp()});
    return Count();
}

std::shared_ptr<cPropertyField> cPropertyFields::Item(const QVariant& Index) const
{
    // A text is taken as a name even if it looks like a number: "2" finds the field named 2, while
    // the number 2 finds the second field.
    if (Index.typeId() == QMetaType::QString)
        return find(Index.toString());
    bool ok = false;
    const int position = Index.toInt(&ok);
    return ok && position >= 1 && position <= Count() ? m_Fields[position - 1] : nullptr;
}

std::shared_ptr<cPropertyField> cPropertyFields::CreateField(const QString& Name, const QVariant& vValue, int ValueType)
{
    auto field = std::make_shared<cPropertyField>();
    // The field is not held by the store until it is passed to Add.
    field->Init(Name, vValue, ValueType);
    return field;
}

bool cPropertyFields::Add(std::shared_ptr<cPropertyField> Item, const QString& Key)
{
    // An item without a key still gets an empty entry in m_Keys, which keeps both lists the same
    // length. Such entries are not checked for duplicates.
    const QString key = Key.isEmpty() ? QString() : fold(Key);
    if (!key.isEmpty() && m_Keys.contains(key))
        return false;
    m_Fields.append(std::move(Item));
    m_Keys.append(key);
    return true;
}
