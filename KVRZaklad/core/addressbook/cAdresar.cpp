/*
 * Keeps one lookup recordset over table Adresar open for as long as named members are registered,
 * and runs the program's selection dialog. setConnection must come first: it makes the closed
 * recordset that the first AddMember opens and the last RemoveMember closes. While it is closed,
 * lookups answer false or an empty name. Changes of state and the dialog run inside modMain::Trap
 * under a name made by Where.
 */
#include "KVRZaklad/core/addressbook/cAdresar.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <limits>

namespace {

const QString kLookupSQL = QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev;");

QString Where(const char* procedure)
{
    return QStringLiteral("cAdresar.") + QLatin1String(procedure);
}

// One dialog shared by all cAdresar objects and made on first use; it is empty until setDialog,
// and ShowDialog raises ObjectNotSet while it is.
cAdresar::Dialog& AdresarDialog()
{
    static cAdresar::Dialog dialog;
    return dialog;
}

} // namespace

cAdresar::cAdresar()
{
    modMain::Started();
    m_ErrObject = modMain::ErrObject();
}

cAdresar::~cAdresar()
{
    if (m_rsFind)
        m_rsFind->CloseMe();
}

void cAdresar::setConnection(std::shared_ptr<cConnection> value)
{
    modMain::Trap(Where("Connection"), [&] {
        if (m_rsFind) {
            m_rsFind->CloseMe();
            m_rsFind.reset();
        }
        if (!value)
            return;
        m_rsFind = std::make_unique<cADODBRecordset>();
        m_rsFind->setMainConnection(std::move(value));
        m_rsFind->setsDataMember(QStringLiteral("AdresarFind"));
    });
}

bool cAdresar::IsOpen() const
{
    return m_rsFind && m_rsFind->State() == adoStateOpen;
}

bool cAdresar::Requery()
{
    return IsOpen() && m_rsFind->Requery();
}

bool cAdresar::FindRecord(int RecordID)
{
    if (!IsOpen())
        return false;
    return m_rsFind->FindKey(QStringLiteral("ID"), RecordID);
}

QString cAdresar::FindName(const QVariant& RecordID)
{
    if (vb::isNull(RecordID))
        return QString();
    const auto id = vb::TryCDbl(RecordID);
    // The range is tested before CLng, so that a number such as 3000000000 gives an empty name
    // instead of overflowing an int.
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max()
        || !FindRecord(vb::CLng(*id)))
        return QString();
    const QVariant name = m_rsFind->Fields()->Item(QStringLiteral("Nazev")).Value();
    return vb::isNull(name) ? QString() : vb::CStr(name);
}

int cAdresar::IndexOfMember(const QString& MemberName) const
{
    for (int i = 0; i < m_Members.size(); ++i) {
        // Names that differ only in case are the same member: "Okno" and "OKNO" cannot both be
        // registered.
        if (m_Members.at(i).MemberName().compare(MemberName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void cAdresar::AddMember(const QString& MemberName)
{
    modMain::Trap(Where("AddMember"), [&] {
        if (IndexOfMember(MemberName) >= 0)
            throw vb::VbError(vb::err::KeyAlreadyAssociated);
        if (m_Members.isEmpty()) {
            if (!m_rsFind)
                throw vb::VbError(vb::err::ObjectNotSet);
            // Opened before the name is added: when opening fails the list stays empty, and the
            // next AddMember tries again.
            m_rsFind->OpenRecordset(kLookupSQL, adoOpenDynamic, adoLockOptimistic);
            // The data access layer has already reported why it did not open.
            if (!IsOpen())
                return;
        }
        m_Members.append(cAdresarMember(MemberName));
    });
}

void cAdresar::RemoveMember(const QString& MemberName)
{
    modMain::Trap(Where("RemoveMember"), [&] {
        const int at = IndexOfMember(MemberName);
        if (at < 0)
            throw vb::VbError(vb::err::SubscriptOutOfRange);
        m_Members.removeAt(at);
        // The recordset is closed but kept together with its connection, so a later AddMember can
        // open it again.
        if (m_Members.isEmpty() && m_rsFind)
            m_rsFind->CloseMe();
    });
}

void cAdresar::setDialog(Dialog value)
{
    AdresarDialog() = std::move(value);
}

void cAdresar::ShowDialog(const QVariant& DefaultItem)
{
    Q_UNUSED(DefaultItem);
    const bool shown = modMain::Trap(Where("ShowDialog"), [&] {
        if (!m_rsFind || !AdresarDialog())
            throw vb::VbError(vb::err::ObjectNotSet);
        const std::optional<Vyber> picked = AdresarDialog()(m_rsFind->MainConnection());
        // 1 is a pick, 2 a cancel. A cancel keeps the earlier SelectedRecord and SelectedName, so
        // callers look at CloseStyle first.
        m_CloseStyle = picked ? 1 : 2;
        if (picked) {
            m_SelectedRecord = picked->ID;
            m_SelectedName = picked->Nazev;
        }
    });
    // A dialog that failed counts as cancelled.
    if (!shown)
        m_CloseStyle = 2;
}
