#include "KVR/shell/cKVRApplication.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/IAgenda.h"
#include "KVR/session/cAgenda.h"
#include "KVR/storage/cPrevodDat.h"
#include "KVR/storage/cSouboryProgramu.h"
#include "KVRVystupy/outputs/cKVRVystupy.h"
#include "KVRZaklad/core/cKVRZaklad.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

int firstYear()
{
    const int year = registry::Store::instance().getLong(registry::configKey(), QStringLiteral("YearBegin"), 1999);
    return qBound(1995, year, 2003);
}

// The start goes on without an agenda: `told` names the last data file and why it is not opened.
void NotOpened(const QString& told)
{
    modUtils::WriteLog(QStringLiteral("KVR.cKVRApplication.PripojDataKVR: ") + told, false, 48);
    prompt::msgBox(told + QStringLiteral("\nProgram pokračuje bez otevřené agendy; otevřete ji v okně Připojení dat."),
                   prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Připojení dat"));
}

QString CannotOpen(const QString& path, const QString& why)
{
    return QStringLiteral("Datový soubor \"%1\" nelze otevřít%2 !").arg(path, why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

} // namespace

cKVRApplication::cKVRApplication()
    : m_Zaklad(std::make_unique<cKVRZaklad>()),
      m_Vystupy(std::make_unique<cKVRVystupy>()),
      m_AgendaFactory([] { return std::make_shared<cAgenda>(); })
{
}

cKVRApplication::~cKVRApplication()
{
    if (m_Agenda)
        m_Agenda->Close();
}

QString cKVRApplication::SystemDBName() const
{
    return m_DAOSystemDB ? m_DAOSystemDB->DatabaseName() : QString();
}

bool cKVRApplication::IsSystemDatabase(cDAODBServices& db)
{
    if (!QFileInfo::exists(db.DatabaseName()) || !db.OpenDatabase())
        return false;
    jet::TableDefs* tables = db.TableDefs();
    return tables && tables->contains(QStringLiteral("Uzivatele")) && tables->contains(QStringLiteral("SeznamKVR"));
}

bool cKVRApplication::setDAOSystemDB(std::shared_ptr<cDAODBServices> value)
{
    if (!value) {
        m_DAOSystemDB.reset();
        m_SystemConnection.reset();
        m_SIPOKody.reset();
        return true;
    }
    if (!IsSystemDatabase(*value)) {
        modUtils::WriteLog(QStringLiteral("Soubor %1 není systémová databáze.").arg(value->DatabaseName()), false, 48);
        return false;
    }
    m_DAOSystemDB = std::move(value);
    m_SystemConnection.reset();
    SystemVersionChecker();
    return true;
}

void cKVRApplication::SystemVersionChecker()
{
    if (!m_DAOSystemDB)
        return;
    cAgendaVerze checker;
    checker.setYearBegin(firstYear());
    checker.setDAODataDB(m_DAOSystemDB);
    checker.ProverVerziSystemoveDatabaze();
    checker.setDAODataDB(nullptr);
}

void cKVRApplication::setAgenda(std::shared_ptr<IAgenda> value)
{
    if (!value && m_Agenda)
        m_Agenda->Close();
    m_Agenda = std::move(value);
}

std::shared_ptr<cConnection> cKVRApplication::SystemDBConnection()
{
    if (!m_DAOSystemDB)
        return nullptr;
    if (!m_SystemConnection) {
        auto connection = std::make_shared<cConnection>();
        if (!connection->setFileName(m_DAOSystemDB->DatabaseName())) {
            modUtils::LogError(QStringLiteral("KVR.cKVRApplication.SystemDBConnection(PropertyGet)"));
            return nullptr;
        }
        m_SystemConnection = std::move(connection);
    }
    return m_SystemConnection;
}

std::shared_ptr<cSipoKody> cKVRApplication::SIPOKody()
{
    if (!m_SIPOKody) {
        const std::shared_ptr<cConnection> connection = SystemDBConnection();
        if (!connection)
            return nullptr;
        auto codes = std::make_shared<cSipoKody>();
        codes->setConnection(connection);
        // A code's uses lie in the agenda open when it is removed.
        codes->setDataConnection([this]() -> std::shared_ptr<cConnection> {
            auto* agenda = dynamic_cast<cAgenda*>(m_Agenda.get());
            return agenda ? agenda->DataDBConnection() : nullptr;
        });
        codes->setEnableEvents(false);
        codes->LoadData();
        codes->setEnableEvents(true);
        m_SIPOKody = std::move(codes);
    }
    return m_SIPOKody;
}

void cKVRApplication::stampLastUse(const QString& path, const QString& name)
{
    if (!m_DAOSystemDB)
        return;
    auto rs = m_DAOSystemDB->OpenRecordset(QStringLiteral("SELECT * FROM SeznamKVR ORDER BY Location"), 2);
    if (!rs)
        return;
    // A file opened by its path alone (first start, a path set beside the program) joins the
    // register, so the register never misses the open data file.
    if (rs->FindFirst(modUtils::SQLString(QStringLiteral("Location"), path)) && !rs->NoMatch()) {
        rs->Edit();
    } else {
        rs->AddNew();
        rs->setValue(QStringLiteral("Nazev"), name.isEmpty() ? QFileInfo(path).completeBaseName() : name);
        rs->setValue(QStringLiteral("Location"), path);
    }
    rs->setValue(QStringLiteral("LastUse"), QDateTime::currentDateTime());
    rs->Update();
    rs->Close();
}

bool cKVRApplication::PripojDataKVR(const std::function<void()>& OfferDataFiles)
{
    // Whatever keeps the last data file from opening is told once, naming it; the register is
    // then offered.
    const auto offer = [&OfferDataFiles](bool result) {
        if (OfferDataFiles)
            OfferDataFiles();
        return result;
    };
    QString path = registry::Store::instance().getString(registry::configKey(), QStringLiteral("LastKVRData"));
    // A pipe, a device or a folder is refused before anything opens it: reading a pipe would
    // wait for a writer for good.
    if (const QFileInfo named(path); !path.isEmpty() && named.exists() && !named.isFile()) {
        NotOpened(CannotOpen(path, QStringLiteral("není to soubor")));
        return offer(false);
    }
    // A copy of the template is refused as the attaching refuses it: opening it would write it.
    if (!path.isEmpty() && !cSouboryProgramu::OdmitnutiKopieVzoru(path).isEmpty()) {
        NotOpened(CannotOpen(path, QStringLiteral("je to kopie vzorové databáze programu, ze které se vytvářejí nové soubory "
                                                  "dat, ne soubor dat správy")));
        return offer(false);
    }
    // The last file may be one of the Windows version: it is converted before it opens.
    if (cPrevodDat::JeStaraVerze(path))
        path = cPrevodDat::Preved(path, m_DAOSystemDB.get());
    if (path.isEmpty())
        return offer(true);
    // A last agenda moved or deleted since is named before the register is offered.
    if (!QFileInfo::exists(path)) {
        NotOpened(QStringLiteral("Soubor dat \"%1\", se kterým program naposledy pracoval, nebyl nalezen (byl přesunut, "
                                 "přejmenován nebo smazán).")
                      .arg(QDir::toNativeSeparators(path)));
        return offer(true);
    }
    // One that cannot be read is refused by the agenda, which says why.
    auto db = std::make_shared<cDAODBServices>();
    db->Init(path);
    std::shared_ptr<IAgenda> agenda = m_AgendaFactory ? m_AgendaFactory() : nullptr;
    if (!agenda || !agenda->setDAODataDB(db)) {
        // The agenda has told its refusal; one it did not tell is told here.
        const QString told = agenda ? agenda->Refusal() : QString();
        if (agenda)
            agenda->Close();
        if (told.isEmpty())
            NotOpened(CannotOpen(path, QString()));
        return offer(false);
    }
    m_Agenda = std::move(agenda);
    stampLastUse(path, m_Agenda->NazevKVR());
    return true;
}
