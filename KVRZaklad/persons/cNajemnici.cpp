/*
 * Keeps one static, read-only result set over sqlNajemnici in step with two things: a connection
 * and a set of registered names. It is open while both are present, so whichever of setConnection
 * and the first AddMember comes second runs Open. FindName and FindItem go through FindRecord to
 * Seek, which moves the one shared current row, so Fields shows the latest lookup no matter who
 * made it. Edits take another path: UlozKartu writes through the card's own recordset, and the
 * lookup sees the change after Requery.
 */
#include "KVRZaklad/persons/cNajemnici.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace {

// Names are compared without regard to case, so "Karta" and "KARTA" are one member.
QString Folded(const QString& MemberName)
{
    return MemberName.toCaseFolded();
}

} // namespace

cNajemnici::cNajemnici()
{
    modMain::Started();
}

cNajemnici::~cNajemnici()
{
    if (m_Recordset)
        m_Recordset->CloseMe();
}

void cNajemnici::setConnection(std::shared_ptr<cConnection> value)
{
    // The old result set is closed before its pointer is dropped, because members may still be
    // registered and its query open.
    if (m_Recordset)
        m_Recordset->CloseMe();
    m_Recordset.reset();
    if (!value)
        return;
    m_Recordset = std::make_shared<cADODBRecordset>();
    m_Recordset->setMainConnection(std::move(value));
    // Registrations outlive a change of connection: members who joined earlier, even before there
    // was a connection, get an open result set here.
    if (!m_Members.isEmpty())
        Open();
}

void cNajemnici::Open()
{
    m_Recordset->setsDataMember(QStringLiteral("NajemciFind"));
    EntityRows::Open(*m_Recordset, m_Recordset->MainConnection(),
                      QStringLiteral("SELECT * FROM sqlNajemnici ORDER BY Nazev;"), adoOpenStatic, adoLockReadOnly);
}

void cNajemnici::AddMember(const QString& MemberName)
{
    modMain::Trap(QStringLiteral("cNajemnici.AddMember"), [&] {
        // The duplicate check comes first, so a refused name neither opens the query nor changes
        // the count.
        if (m_Members.contains(Folded(MemberName)))
            throw vb::VbError(vb::err::KeyAlreadyAssociated);
        if (m_Members.isEmpty() && m_Recordset)
            Open();
        // The name is stored after Open, so if opening throws, the set stays empty and the next
        // AddMember tries again.
        m_Members.insert(Folded(MemberName));
    });
}

void cNajemnici::RemoveMember(const QString& MemberName)
{
    modMain::Trap(QStringLiteral("cNajemnici.RemoveMember"), [&] {
        if (!m_Members.remove(Folded(MemberName)))
            throw vb::VbError(vb::err::InvalidProcedureCall);
        // The recordset is closed but kept, so that a later first member can open it on the same
        // connection.
        if (m_Members.isEmpty() && m_Recordset)
            m_Recordset->CloseMe();
    });
}

bool cNajemnici::Seek(const QString& column, const QVariant& value)
{
    if (!m_Recordset)
        return false;
    // A closed result set is a caller's error (nobody registered), unlike a missing connection,
    // which just finds nothing.
    if (m_Recordset->State() != adoStateOpen)
        throw vb::VbError(vb::err::ObjectNotSet);
    if (m_Recordset->RecordCount() <= 0)
        return false;
    return m_Recordset->FindKey(column, value);
}

void cNajemnici::Requery()
{
    if (m_Recordset && m_Recordset->State() == adoStateOpen)
        EntityRows::Require(m_Recordset->Requery(), *m_Recordset);
}

std::shared_ptr<cFields> cNajemnici::Fields()
{
    if (!m_Recordset)
        throw vb::VbError(vb::err::ObjectNotSet);
    return m_Recordset->Fields();
}

bool cNajemnici::FindRecord(int RecordID, const QString& RowGUID)
{
    if (!RowGUID.isEmpty())
        return Seek(QStringLiteral("RowGUID"), RowGUID);
    return Seek(QStringLiteral("ID"), RecordID);
}

QString cNajemnici::FindName(const QVariant& ID)
{
    if (vb::isNull(ID))
        return QString();
    // Seek would answer false without a connection; here that case raises, so "" for a real ID
    // means no row or no name.
    if (!m_Recordset)
        throw vb::VbError(vb::err::ObjectNotSet);
    if (!FindRecord(vb::CLng(ID)))
        return QString();
    const QVariant name = EntityRows::ColumnValue(*m_Recordset, QStringLiteral("Nazev"));
    return vb::isNullOrEmpty(name) ? QString() : vb::CStr(name);
}

std::shared_ptr<cNajemniciItem> cNajemnici::FindItem(int RecordID)
{
    if (!FindRecord(RecordID))
        return nullptr;
    auto item = std::make_shared<cNajemniciItem>();
    return item->LoadData(*m_Recordset) ? item : nullptr;
}

bool cNajemnici::UlozKartu(cADODBRecordset& Card)
{
    if (!Card.Update())
        return false;
    // Inside a transaction of the card's connection the notice waits for its commit.
    const auto row = Card.innerRecordset();
    // The notice goes out after Update has succeeded; a missing row or a Null ID is announced as
    // 0.
    EntityNotifier::Oznam(Card.MainConnection(), enmZmena::Najemnik, row ? vb::CLng(vb::Nz(row->value(QStringLiteral("ID")), 0)) : 0);
    return true;
}
