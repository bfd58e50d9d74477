/*
 * Wraps a jet::Recordset in an ADO-style object that Qt code can listen to. The open calls get
 * their connection from m_MainConnection, and setInner installs the result and passes its signals
 * on. Most other methods go through requireInner and checked, which turn a missing or failing
 * inner recordset into a false, null or default result with the reason in m_CallError. A call that
 * succeeds leaves m_CallError as it was, so read it only after a failure.
 */
#include "KVRdata/access/cADODBRecordset.h"

#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/modMain.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/registry/Workgroup.h"

#include <cstdio>

namespace {

// One handler serves all recordsets of the process. Until another is set, it writes the bell
// character to stderr.
std::function<void()>& beepHandler()
{
    static std::function<void()> handler = [] { std::fputc('\a', stderr); };
    return handler;
}

jet::Error notSet()
{
    return {jet::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"), QStringLiteral("KVRdata")};
}

jet::Error connectionError(const std::shared_ptr<cConnection>& connection)
{
    // A connection that reports no error of its own still yields a reason, the one for an object
    // that is not set.
    const jet::Error& error = connection->CallError();
    return error ? error : notSet();
}

QStringList namesOf(const QVariant& list)
{
    QStringList names;
    for (const QVariant& v : list.toList())
        names << v.toString();
    return names;
}

} // namespace

cADODBRecordset::cADODBRecordset(QObject* parent)
    : QObject(parent)
    , m_Provider(AdoConnection::jetProvider())
{
    kvrdata::Main();
}

cADODBRecordset::~cADODBRecordset() = default;

void cADODBRecordset::setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

void cADODBRecordset::beep() const
{
    // An empty handler is allowed and silences the beep even where m_BeepRequired is set.
    if (m_BeepRequired && beepHandler())
        beepHandler()();
}

bool cADODBRecordset::failWith(const jet::Error& error)
{
    m_CallError = error;
    return false;
}

bool cADODBRecordset::requireInner()
{
    // Records the error only when there is no inner recordset, so callers can simply return.
    return m_Recordset || failWith(notSet());
}

// The result of a call of the inner recordset, its error kept on failure.
bool cADODBRecordset::checked(bool ok)
{
    // Reads the error from m_Recordset, so it may be used only once requireInner has succeeded.
    return ok || failWith(m_Recordset->lastError());
}

std::shared_ptr<AdoConnection> cADODBRecordset::NewConnection(const QString& systemMdw)
{
    // Without a source there is nothing to open: the result is null and m_CallError stays
    // untouched.
    if (m_Source.isEmpty())
        return nullptr;
    auto connection = std::make_shared<AdoConnection>();
    connection->setCursorLocation(adoUseClient);
    // The chain stops at the first step that fails, so lastError() below belongs to that step. An
    // empty systemMdw means system.mdw of the program folder. A user or password set on this
    // object wins, even an empty one; otherwise the workgroup values of the registry are used.
    const bool ok = connection->setProvider(m_Provider)
        && connection->setProperty(AdoConnection::systemDatabaseProperty(),
                                   systemMdw.isEmpty() ? home::programFile(QStringLiteral("system.mdw")) : systemMdw)
        && connection->setProperty(AdoConnection::engineTypeProperty(), QVariant::fromValue<qint16>(4))
        // The path as a value: in a connection string a ';' of the path would end it.
        && connection->setProperty(QStringLiteral("Data Source"), m_Source)
        // Read only here: a recordset is made for every load, a connection once per file.
        && connection->Open(QString(), m_UserID ? *m_UserID : registry::workgroupUser(),
                            m_Password ? *m_Password : registry::workgroupPassword());
    if (ok)
        return connection;
    const jet::Error error = connection->lastError();
    kvrdata::LogError(QStringLiteral("cADODBRecordset.NewConnection"), error.number, error.description, m_ConnectionErrorShown);
    // The caller hands on why the file did not open (held by another station, damaged, ...).
    failWith(error);
    return nullptr;
}

std::shared_ptr<AdoConnection> cADODBRecordset::openConnection()
{
    // The connection is shared through m_MainConnection, so it is opened only when it is not open
    // yet. A null result has its reason in m_CallError, which the open calls log.
    auto connection = m_MainConnection->Connection();
    if (!connection) {
        failWith(connectionError(m_MainConnection));
        return nullptr;
    }
    if (connection->State() != 1 && !connection->Open(QString(), QString(), QString())) {
        failWith(connection->lastError());
        return nullptr;
    }
    return connection;
}

void cADODBRecordset::setInner(std::shared_ptr<jet::Recordset> recordset)
{
    // Properties() and DataMember() hand out the old recordset, so it may live on elsewhere.
    // Without the disconnect its signals would still be passed on from here.
    if (m_Recordset)
        disconnect(m_Recordset.get(), nullptr, this, nullptr);
    m_Recordset = std::move(recordset);
    // Null is a valid argument: after a failed opening this object has no inner recordset and
    // State() reports closed.
    if (!m_Recordset)
        return;
    jet::Recordset* inner = m_Recordset.get();
    // The status pointer is cast, not copied, so what a listener writes into it reaches the inner
    // recordset. This relies on both enums having the same size and the same values.
    connect(inner, &jet::Recordset::MoveComplete, this, [this](jet::EventReasonEnum reason, jet::EventStatusEnum* status) {
        emit MoveComplete(EventReasonEnum(reason), reinterpret_cast<EventStatusEnum*>(status));
    });
    connect(inner, &jet::Recordset::RecordChangeComplete, this,
            [this](jet::EventReasonEnum reason, int records, jet::EventStatusEnum* status) {
                emit RecordChangeComplete(EventReasonEnum(reason), records, reinterpret_cast<EventStatusEnum*>(status));
            });
    connect(inner, &jet::Recordset::RecordsetChangeComplete, this, [this](jet::EventReasonEnum reason, jet::EventStatusEnum* status) {
        emit RecordsetChangeComplete(EventReasonEnum(reason), reinterpret_cast<EventStatusEnum*>(status));
    });
}

void cADODBRecordset::addDataMember()
{
    // A name is listed once however often the recordset is opened; CloseMe takes it out again.
    if (!m_sDataMember.isEmpty() && !m_DataMembers.contains(m_sDataMember))
        m_DataMembers << m_sDataMember;
}

void cADODBRecordset::OpenRecordset(const QString& SQL, CursorTypeEnum CursorType, LockTypeEnum LockType)
{
    // Without a main connection the call does nothing and reports no error.
    if (!m_MainConnection)
        return;
    const auto connection = openConnection();
    if (connection) {
        jet::Error error;
        const auto options = jet::RecordsetOptions::ado(jet::CursorTypeEnum(CursorType), jet::LockTypeEnum(LockType));
        // Replaces the inner recordset even when the opening fails, so the previous one is not
        // kept as a fallback.
        setInner(jet::Recordset::open(connection->database(), SQL, options, {}, &error));
        if (m_Recordset) {
            addDataMember();
            return;
        }
        failWith(error);
    }
    // Reached from both failures, a connection that is not available and a query that does not
    // open; each has filled m_CallError by now.
    kvrdata::LogError(QStringLiteral("cADODBRecordset.OpenRecordset"), m_CallError.number, m_CallError.description, true);
}

void cADODBRecordset::OpenParametrized(const QString& QueryName, const QVariantList& Parameters)
{
    if (!m_MainConnection)
        return;
    const auto connection = openConnection();
    if (connection) {
        // Read before setInner replaces the recordset, because only a first opening adds the data
        // member.
        const bool existed = m_Recordset != nullptr;
        // The old recordset is closed before the new query runs, since another holder of the
        // pointer could otherwise keep it open.
        if (existed && m_Recordset->State() == jet::ObjectStateEnum::Open)
            m_Recordset->Close();
        jet::Error error;
        setInner(jet::Recordset::open(connection->database(), QueryName, jet::RecordsetOptions::ado(), Parameters, &error));
        if (m_Recordset) {
            if (!existed)
                addDataMember();
            return;
        }
        failWith(error);
    }
    kvrdata::LogError(QStringLiteral("cADODBRecordset.OpenParametrized"), m_CallError.number, m_CallError.description, true);
}

bool cADODBRecordset::EditingRecord()
{
    if (!requireInner())
        return false;
    // The state is tested first, so a closed recordset counts as not being edited and is not asked
    // for its edit mode.
    return State() == adoStateOpen && m_Recordset->EditMode() != jet::EditModeEnum::None;
}

EditModeEnum cADODBRecordset::EditMode()
{
    return requireInner() ? EditModeEnum(m_Recordset->EditMode()) : adoEditNone;
}

int cADODBRecordset::AbsolutePosition()
{
    return requireInner() ? m_Recordset->AbsolutePosition() : 0;
}

bool cADODBRecordset::setAbsolutePosition(int value)
{
    // Positions below 1 are accepted and ignored: the current row stays and the call succeeds,
    // even without an inner recordset.
    if (value < 1)
        return true;
    return requireInner() && checked(m_Recordset->setAbsolutePosition(value));
}

bool cADODBRecordset::AddNew(const QVariant& FieldList, const QVariant& Values)
{
    if (!requireInner())
        return false;
    // Three forms are told apart by FieldList: left out, a list of names with a list of values, or
    // one name with one value. AddNew("Kod", 5) becomes the lists {"Kod"} and {5}.
    if (!FieldList.isValid())
        return checked(m_Recordset->AddNew());
    if (FieldList.typeId() == QMetaType::QVariantList || FieldList.typeId() == QMetaType::QStringList)
        return checked(m_Recordset->AddNew(namesOf(FieldList), Values.toList()));
    return checked(m_Recordset->AddNew({FieldList.toString()}, {Values}));
}

bool cADODBRecordset::Update(const QVariant& FieldList, const QVariant& Values)
{
    if (!requireInner())
        return false;
    // The same three forms as in AddNew; without a field list the inner Update gets no values from
    // here.
    if (!FieldList.isValid())
        return checked(m_Recordset->Update());
    if (FieldList.typeId() == QMetaType::QVariantList || FieldList.typeId() == QMetaType::QStringList)
        return checked(m_Recordset->Update(namesOf(FieldList), Values.toList()));
    return checked(m_Recordset->Update({FieldList.toString()}, {Values}));
}

std::shared_ptr<cADODBRecordset> cADODBRecordset::Clone(LockTypeEnum LockType)
{
    if (!requireInner())
        return nullptr;
    auto clone = std::make_shared<cADODBRecordset>();
    clone->CopyFrom(*this, LockType);
    // CopyFrom returns nothing, so a missing inner recordset is the sign that cloning failed. The
    // reason lies with our own recordset, on which the clone was requested.
    if (!clone->m_Recordset) {
        failWith(m_Recordset->lastError());
        return nullptr;
    }
    return clone;
}

void cADODBRecordset::CopyFrom(cADODBRecordset& source, LockTypeEnum LockType)
{
    // The copy shares the connection of the source but gets a cloned recordset with the requested
    // lock type.
    m_MainConnection = source.m_MainConnection;
    setInner(source.CloneRecordset(LockType));
    m_sDataMember = source.m_sDataMember;
}

std::shared_ptr<jet::Recordset> cADODBRecordset::CloneRecordset(LockTypeEnum LockType)
{
    return m_Recordset ? m_Recordset->Clone(jet::LockTypeEnum(LockType)) : nullptr;
}

bool cADODBRecordset::Delete(AffectEnum AffectRecords, bool AutoMoveNext)
{
    if (!requireInner() || !checked(m_Recordset->Delete(jet::AffectEnum(AffectRecords))))
        return false;
    // The direct move lets the recordset rest at EOF when the last row was deleted, without a beep
    // or a step back. It comes before DataChanged, so listeners already find the new position.
    if (AutoMoveNext)
        MoveNext(true);
    if (!m_sDataMember.isEmpty())
        emit DataChanged(m_sDataMember);
    return true;
}

bool cADODBRecordset::Requery()
{
    if (!requireInner() || !checked(m_Recordset->Requery()))
        return false;
    // Sent even with an empty data member name, unlike the signal in Delete.
    emit DataChanged(m_sDataMember);
    return true;
}

bool cADODBRecordset::Resync(AffectEnum AffectRecords, int ResyncValues)
{
    Q_UNUSED(ResyncValues);   // the rows are always read again with their values
    return requireInner() && checked(m_Recordset->Resync(jet::AffectEnum(AffectRecords)));
}

bool cADODBRecordset::UpdateBatch(AffectEnum AffectRecords)
{
    return requireInner() && checked(m_Recordset->UpdateBatch(jet::AffectEnum(AffectRecords)));
}

bool cADODBRecordset::Cancel()
{
    return requireInner() && checked(m_Recordset->CancelUpdate());
}

bool cADODBRecordset::CancelBatch(AffectEnum AffectRecords)
{
    return requireInner() && checked(m_Recordset->CancelBatch(jet::AffectEnum(AffectRecords)));
}

void cADODBRecordset::MoveFirst()
{
    // Does nothing without an inner recordset, and neither does MoveLast; MoveNext and
    // MovePrevious report an error in that case.
    if (m_Recordset)
        m_Recordset->MoveFirst();
}

void cADODBRecordset::MoveLast()
{
    if (m_Recordset)
        m_Recordset->MoveLast();
}

bool cADODBRecordset::MoveNext(bool DirectMove)
{
    if (!requireInner())
        return false;
    // At EOF no further step is tried, so calling again there is not an error.
    if (!m_Recordset->isEOF() && !m_Recordset->MoveNext())
        return failWith(m_Recordset->lastError());
    // Stepping past the last of 3 rows beeps and returns to row 3, so a form keeps showing a
    // record. With DirectMove the recordset stays at EOF, which a loop that runs until isEOF()
    // needs in order to end. The row count keeps an empty recordset from being moved.
    if (!DirectMove && m_Recordset->RecordCount() > 0 && m_Recordset->isEOF()) {
        beep();
        return checked(m_Recordset->MoveLast());
    }
    return true;
}

bool cADODBRecordset::MovePrevious()
{
    if (!requireInner())
        return false;
    if (!m_Recordset->isBOF() && !m_Recordset->MovePrevious())
        return failWith(m_Recordset->lastError());
    // The mirror of MoveNext, but with no direct form: from the first row it beeps and ends up on
    // the first row again.
    if (m_Recordset->RecordCount() > 0 && m_Recordset->isBOF()) {
        beep();
        return checked(m_Recordset->MoveFirst());
    }
    return true;
}

std::shared_ptr<cFields> cADODBRecordset::Fields()
{
    // Built at the first request; later calls return the same object until CloseMe drops it.
    if (!m_Fields) {
        if (!requireInner())
            return nullptr;
        m_Fields = std::make_shared<cFields>();
        m_Fields->SetFields(m_Recordset);
    }
    return m_Fields;
}

void cADODBRecordset::Find(const QString& Criteria, int SkipRows, int SearchDirection, const QVariant& Start)
{
    if (m_Recordset)
        m_Recordset->Find(Criteria, SkipRows, jet::SearchDirectionEnum(SearchDirection), Start);
}

bool cADODBRecordset::FindKey(const QString& Field, const QVariant& Value)
{
    // A search that runs but finds nothing still returns true from the inner FindKey, so NoMatch()
    // has to be asked as well. A false result leaves m_CallError unchanged.
    return m_Recordset && m_Recordset->FindKey(Field, Value) && !m_Recordset->NoMatch();
}

bool cADODBRecordset::isEOF() const
{
    // Without an inner recordset both isEOF and isBOF are true, as for an empty one, so a loop
    // over the rows ends at once.
    return m_Recordset ? m_Recordset->isEOF() : true;
}

bool cADODBRecordset::isBOF() const
{
    return m_Recordset ? m_Recordset->isBOF() : true;
}

QVariant cADODBRecordset::Bookmark()
{
    return requireInner() ? m_Recordset->Bookmark() : QVariant();
}

bool cADODBRecordset::setBookmark(const QVariant& value)
{
    return requireInner() && checked(m_Recordset->setBookmark(value));
}

int cADODBRecordset::RecordCount() const
{
    // -1 means not open, as distinct from 0 for an open recordset without rows. State() is open
    // only when m_Recordset exists, so the pointer needs no test of its own.
    return State() == adoStateOpen ? m_Recordset->RecordCount() : -1;
}

std::shared_ptr<jet::Recordset> cADODBRecordset::Properties()
{
    // There is no separate property object; the caller gets the inner recordset itself and shares
    // it.
    return requireInner() ? m_Recordset : nullptr;
}

bool cADODBRecordset::Supports(int CursorOptions)
{
    if (!requireInner())
        return false;
    const jet::RecordsetOptions& options = m_Recordset->options();
    // These hold for any recordset; moving back and editing are added below according to the
    // options it was opened with.
    int supported = adoHoldRecords | adoResync | adoNotify | adoFind | adoUpdateBatch;
    if (!options.forwardOnly())
        supported |= adoMovePrevious | adoBookmark | adoApproxPosition;
    if (!options.readOnly())
        supported |= adoAddNew | adoDelete | adoUpdate;
    // All the requested options must be present: adoAddNew | adoBookmark on a read-only recordset
    // is false, although the bookmark alone may be supported.
    return (supported & CursorOptions) == CursorOptions;
}

void cADODBRecordset::CloseMe()
{
    if (State() == adoStateClosed)
        return;
    // The inner recordset is closed but not released, so State() can still ask it and a second
    // CloseMe returns at the top.
    m_Fields.reset();
    m_Recordset->Close();
    if (!m_sDataMember.isEmpty())
        m_DataMembers.removeAll(m_sDataMember);
}

int cADODBRecordset::State() const
{
    return m_Recordset ? int(m_Recordset->State()) : adoStateClosed;
}

QString cADODBRecordset::Sort()
{
    return requireInner() ? m_Recordset->Sort() : QString();
}

bool cADODBRecordset::setSort(const QString& value)
{
    return requireInner() && checked(m_Recordset->setSort(value));
}

QVariant cADODBRecordset::Filter()
{
    return requireInner() ? m_Recordset->Filter() : QVariant();
}

bool cADODBRecordset::setFilter(const QVariant& value)
{
    return requireInner() && checked(m_Recordset->setFilter(value));
}

LockTypeEnum cADODBRecordset::LockType()
{
    return requireInner() ? LockTypeEnum(m_Recordset->LockType()) : adoLockUnspecified;
}

void cADODBRecordset::setLockType(LockTypeEnum value)
{
    // State() reports closed when there is no inner recordset, so this test also guards the
    // pointer.
    if (State() != adoStateClosed)
        m_Recordset->setLockType(jet::LockTypeEnum(value));
}

QVariant cADODBRecordset::neighbour(const QVariant& currentId, const QString& fieldName, bool next)
{
    // 0 stands for no answer throughout this method: nothing open, no clone, no rows, a failed
    // search or an unknown field.
    if (!m_Recordset || State() != adoStateOpen)
        return 0;
    // The search runs on a clone, so the current row stays where it is. The clone is not connected
    // to this object, and its moves raise no signals here.
    const auto clone = m_Recordset->Clone(jet::LockTypeEnum::ReadOnly);
    if (!clone)
        return 0;
    // Wrapped in a lambda so that each early return still passes through the Close below.
    const auto answer = [&]() -> QVariant {
        // Filter and sort are set on the clone before the search, so the neighbour is the one in
        // the order and selection of this recordset.
        if (!clone->setFilter(m_Recordset->Filter()) || !clone->setSort(m_Recordset->Sort()))
            return 0;
        if (clone->RecordCount() == 0)
            return 0;
        if (!clone->FindKey(fieldName, currentId))
            return 0;
        // A search that ends at EOF has no row to step from: next then answers with the last row
        // and previous with the first.
        if (clone->isEOF()) {
            if (next)
                clone->MoveLast();
            else
                clone->MoveFirst();
        } else {
            if (next ? !clone->MoveNext() : !clone->MovePrevious())
                return 0;
            // At either edge the answer is the ID passed in. With IDs 4, 7 and 9, next of 7 is 9,
            // next of 9 is 9 and previous of 4 is 4.
            if (next ? clone->isEOF() : clone->isBOF())
                return currentId;
        }
        if (clone->fieldIndex(fieldName) < 0)
            return 0;
        return clone->value(fieldName);
    }();
    clone->Close();
    return answer;
}

QVariant cADODBRecordset::GetPrevID(const QVariant& CurrentID, const QString& FieldName)
{
    return neighbour(CurrentID, FieldName, false);
}

QVariant cADODBRecordset::GetNextID(const QVariant& CurrentID, const QString& FieldName)
{
    return neighbour(CurrentID, FieldName, true);
}

QString cADODBRecordset::GetString(int NumRows, const QString& ColumnDelimeter, const QString& RowDelimeter,
                                   const QString& NullExpr)
{
    if (!requireInner())
        return {};
    const QString text = m_Recordset->GetString(NumRows, ColumnDelimeter, RowDelimeter, NullExpr);
    // The text is returned even when an error is recorded, so a caller that must tell a partial
    // result has to look at the error.
    if (m_Recordset->lastError())
        failWith(m_Recordset->lastError());
    return text;
}

QList<QVariantList> cADODBRecordset::GetRows(int Rows, const QVariant& Start, const QVariant& FieldList)
{
    if (!requireInner())
        return {};
    QVariantList fields;
    // A single field name is wrapped into a list of one; without FieldList the list stays empty.
    if (FieldList.typeId() == QMetaType::QVariantList || FieldList.typeId() == QMetaType::QStringList)
        fields = FieldList.toList();
    else if (FieldList.isValid())
        fields << FieldList;
    const QList<QVariantList> rows = m_Recordset->GetRows(Rows, Start, fields);
    if (m_Recordset->lastError())
        failWith(m_Recordset->lastError());
    // Reading moves the current row, so the recordset goes back to its first row afterwards,
    // wherever it stood before the call. An empty one is left alone.
    if (m_Recordset->RecordCount() != 0)
        m_Recordset->MoveFirst();
    return rows;
}

std::shared_ptr<jet::Recordset> cADODBRecordset::DataMember(const QString& name) const
{
    // Just the current data member name is answered; another name gives null, and so does the
    // right one before a recordset is opened.
    return name == m_sDataMember ? m_Recordset : nullptr;
}
