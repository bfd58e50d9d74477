#include "KVRZaklad/persons/cNajemnici.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace {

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
    if (m_Recordset)
        m_Recordset->CloseMe();
    m_Recordset.reset();
    if (!value)
        return;
    m_Recordset = std::make_shared<cADODBRecordset>();
    m_Recordset->setMainConnection(std::move(value));
    if (!m_Members.isEmpty())
        Open();
}

void cNajemnici::Open()
{
    EntityRows::Open(*m_Recordset, m_Recordset->MainConnection(),
                      QStringLiteral("SELECT * FROM sqlNajemnici ORDER BY Nazev;"), adoOpenStatic, adoLockReadOnly);
}

void cNajemnici::AddMember(const QString& MemberName)
{
    modMain::Trap(QStringLiteral("cNajemnici.AddMember"), [&] {
        if (m_Members.contains(Folded(MemberName)))
            throw vb::VbError(vb::err::KeyAlreadyAssociated);
        if (m_Members.isEmpty() && m_Recordset)
            Open();
        m_Members.insert(Folded(MemberName));
    });
}

void cNajemnici::RemoveMember(const QString& MemberName)
{
    modMain::Trap(QStringLiteral("cNajemnici.RemoveMember"), [&] {
        if (!m_Members.remove(Folded(MemberName)))
            throw vb::VbError(vb::err::InvalidProcedureCall);
        if (m_Members.isEmpty() && m_Recordset)
            m_Recordset->CloseMe();
    });
}

bool cNajemnici::Seek(const QVariant& ID)
{
    if (!m_Recordset || m_Recordset->State() != adoStateOpen)
        throw vb::VbError(vb::err::ObjectNotSet);
    if (m_Recordset->RecordCount() <= 0)
        return false;
    m_Recordset->MoveFirst();
    m_Recordset->Find(QStringLiteral("ID=%1").arg(vb::CLng(ID)), 0, 1);
    return !m_Recordset->isEOF();
}

QString cNajemnici::FindName(const QVariant& ID)
{
    if (vb::isNull(ID)) {
        if (!m_Recordset || m_Recordset->State() != adoStateOpen)
            throw vb::VbError(vb::err::ObjectNotSet);
        return QString();
    }
    if (!Seek(ID))
        return QString();
    const QVariant name = EntityRows::ColumnValue(*m_Recordset, QStringLiteral("Nazev"));
    return vb::isNullOrEmpty(name) ? QString() : vb::CStr(name);
}

std::shared_ptr<cNajemniciItem> cNajemnici::FindItem(int RecordID)
{
    if (!m_Recordset || !Seek(RecordID))
        return nullptr;
    auto item = std::make_shared<cNajemniciItem>();
    return item->LoadData(*m_Recordset) ? item : nullptr;
}
