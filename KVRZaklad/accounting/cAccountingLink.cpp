/*
 * Ties the life of one database connection to a list of registered names: the first AddMember
 * makes it and has the derived class open it through PrepareConnection, and RemoveMember closes it
 * once the list is empty. UctovaOsnova reads the chart over that same connection, so the first
 * read counts on a registered member. Once read, the chart is served from memory and outlasts the
 * connection. Errors raised inside these three calls end in Trap, while the calls for the yearly
 * paths run without it.
 */
#include "KVRZaklad/accounting/cAccountingLink.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>

namespace {

// The collection is keyed by text, so year 2026 is filed under "R2026".
QString SourceKey(int Rok)
{
    return QStringLiteral("R") + QString::number(Rok);
}

// The error a recordset left, or 91 when it has none to tell.
[[noreturn]] void RaiseNotOpen(const cADODBRecordset& rs)
{
    const jet::Error& error = rs.CallError();
    if (error)
        throw vb::VbError(error.number, error.description);
    throw vb::VbError(vb::err::ObjectNotSet);
}

} // namespace

cAccountingLink::cAccountingLink(Peer peer)
    : m_Peer(std::move(peer)), m_ErrObject(modMain::ErrObject())
{
}

cAccountingLink::~cAccountingLink()
{
    // Closes the connection even when names are still registered.
    DropConnection();
}

QString cAccountingLink::Where(const char* procedure) const
{
    return m_Peer.className + QLatin1Char('.') + QLatin1String(procedure);
}

QVariant cAccountingLink::Source(int Rok) const
{
    if (Rok == 0)
        return m_BasePath.isEmpty() ? QVariant() : QVariant(m_BasePath);
    const auto path = m_Sources.Find(SourceKey(Rok));
    return path ? path->Path() : QVariant();
}

void cAccountingLink::setSource(int Rok, const QVariant& value)
{
    if (Rok == 0) {
        m_BasePath = vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
        return;
    }
    // An entry is made the first time a year is set and changed in place afterwards, so a year
    // keeps one entry however often its path changes.
    auto path = m_Sources.Find(SourceKey(Rok));
    if (!path) {
        path = std::make_shared<cFilePath>();
        m_Sources.Add(path, SourceKey(Rok));
    }
    path->setPath(value);
}

void cAccountingLink::AddMember(const QString& MemberName)
{
    modMain::Trap(Where("AddMember"), [&] {
        // Tested before the name is added. When PrepareConnection raises, the name stays out and
        // the count stays 0, so the next AddMember starts again with a new connection.
        if (m_Members.Count() == 0) {
            // Held from the moment it is made, also when it then fails to open.
            m_Connection = std::make_shared<cConnection>();
            PrepareConnection(*m_Connection);
        }
        m_Members.Add(std::make_shared<cAdresarMember>(MemberName), MemberName);
    });
}

void cAccountingLink::RemoveMember(const QString& MemberName)
{
    modMain::Trap(Where("RemoveMember"), [&] {
        m_Members.Remove(MemberName);
        if (m_Members.Count() == 0)
            DropConnection();
    });
}

int cAccountingLink::MembersCount() const
{
    return m_Members.Count();
}

void cAccountingLink::DropConnection()
{
    if (!m_Connection)
        return;
    m_Connection->CloseConnection();
    m_Connection.reset();
}

std::shared_ptr<cUctovaOsnova> cAccountingLink::UctovaOsnova()
{
    return modMain::Trap(Where("UctovaOsnova"), std::shared_ptr<cUctovaOsnova>(), [&] {
        if (!m_UctovaOsnova) {
            auto chart = std::make_shared<cUctovaOsnova>();
            ReadChart(*chart);
            m_UctovaOsnova = std::move(chart);
        }
        return m_UctovaOsnova;
    });
}

void cAccountingLink::ReadChart(cUctovaOsnova& chart) const
{
    cADODBRecordset rs;
    rs.setMainConnection(m_Connection);
    rs.setsDataMember(m_Peer.chartDataMember);
    rs.OpenRecordset(m_Peer.chartSql, adoOpenDynamic, adoLockOptimistic);
    if (rs.State() != adoStateOpen)
        RaiseNotOpen(rs);
    const auto fields = rs.Fields();
    while (!rs.isEOF()) {
        auto item = std::make_shared<cUctovaOsnovaItem>();
        item->setUcet(vb::CStr(fields->Item(QStringLiteral("Ucet")).Value()));
        item->setNazev(vb::CStr(fields->Item(QStringLiteral("Nazev")).Value()));
        chart.Add(item, item->Key());
        // A failed step raises rather than ending the loop, otherwise UctovaOsnova would keep a
        // chart cut short as if it were complete.
        if (!rs.MoveNext(true))
            RaiseNotOpen(rs);
    }
    rs.CloseMe();
}

int cAccountingLink::LastSourceYear()
{
    // Follows the computer's clock: during 2026 it gives 2027.
    return QDate::currentDate().year() + 1;
}
