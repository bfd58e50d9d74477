#include "KVRZaklad/accounting/cPohodaData.h"

#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/outside/OutsideFile.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <QFileInfo>

namespace {

enmPohodaDataType DataTypeOf(const QString& access)
{
    if (access.isEmpty())
        return kvrPohodaAccess_97;
    return access == QLatin1String("NET") ? kvrPohodaAccess_2000 : kvrPohodaAccess_CHYBA;
}

// A failed call of the connection raises its error.
void Check(const cConnection& connection, bool ok)
{
    if (!ok)
        throw vb::VbError(connection.CallError().number, connection.CallError().description);
}

} // namespace

cPohodaData::cPohodaData()
    : cAccountingLink({QStringLiteral("cPohodaData"), QStringLiteral("POHODAUctovaOsnova"),
                       QStringLiteral("SELECT pOS.* FROM pOS ORDER BY Ucet;")})
{
}

cPohodaData::~cPohodaData() = default;

void cPohodaData::CloseMe()
{
    DropConnection();
}

void cPohodaData::setIniFile(const QString& value)
{
    m_IniFile = value;
    const ini::IniFile ini(value);
    m_DataType = DataTypeOf(ini.getString(QStringLiteral("Pohoda"), QStringLiteral("Access"), QString(), 255));
}

void cPohodaData::PrepareConnection(cConnection& connection)
{
    connection.setCursorLocation(adoUseClient);
    Check(connection, connection.setProvider(AdoConnection::jetProvider()));
    Check(connection, connection.setProperties(AdoConnection::engineTypeProperty(),
                                               m_DataType == kvrPohodaAccess_2000 ? 5 : 4));
    // The path goes in as the provider's Data Source, never pasted into the connection text,
    // where a ';' of the path would start a setting of its own.
    Check(connection, connection.setProperties(QStringLiteral("Data Source"), DataFile()));
    if (connection.OpenConnection(QString()))
        return;
    // The clerk is told which file and what it means, not the engine's own words.
    const int number = connection.CallError().number;
    const QString file = QDir::toNativeSeparators(DataFile());
    if (file.isEmpty())
        throw vb::VbError(number, QStringLiteral("Soubor účetnictví POHODA není zadán."));
    if (!QFileInfo::exists(DataFile()))
        throw vb::VbError(number, QStringLiteral("Soubor účetnictví POHODA %1 nebyl nalezen.").arg(file));
    if (const QString kind = outside::OutsideFile::Kind(DataFile()); !kind.isEmpty())
        throw vb::VbError(number, QStringLiteral("Soubor účetnictví POHODA %1 není soubor, ale %2; nelze jej otevřít.").arg(file, kind));
    throw vb::VbError(number, QStringLiteral("Soubor účetnictví POHODA %1 je poškozen nebo to není databáze POHODA; "
                                             "nelze jej otevřít.").arg(file));
}
