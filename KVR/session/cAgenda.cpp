#include "KVR/session/cAgenda.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/reports/ReportAgenda.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyNeprirazene.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaDataCorrections.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/session/cDataFileSchema.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/cDataFileIntegrity.h"
#include "KVR/storage/cSouboryProgramu.h"
#include "KVRVystupy/outputs/cVystupyExport.h"
#include "KVRZaklad/accounting/cAccountingLink.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "KVRdata/schema/ValuesOfAnotherKind.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/SharedFileLocks.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/log/HeldMessages.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QDir>
#include <QFileInfo>
#include <future>

namespace {


const QString kRevize = QStringLiteral("Revize");
const QString kParametryKVR = QStringLiteral("ParametryKVR");

// The agenda as the report engine reads it: the file and its settings.
class AgendaReportSource : public ReportAgenda {
public:
    explicit AgendaReportSource(cAgenda& agenda) : m_Agenda(agenda) { }
    QString DataDBName() const override { return m_Agenda.DataDBName(); }
    bool DataProperty(const QString& name, QVariant* value) const override
    {
        cPropertyFields* properties = m_Agenda.DataProperties();
        if (!properties)
            return false;
        const std::optional<QVariant> stored = properties->ReadValue(name);
        if (!stored || !properties->Item(name))
            return false;
        *value = *stored;
        return true;
    }

private:
    cAgenda& m_Agenda;
};

// A setting as text, Null as "".
QString settingText(cPropertyFields& properties, const QString& name)
{
    const QVariant value = properties.Value(name);
    return vb::isNull(value) ? QString() : value.toString();
}

// A file on a mount that keeps its locks to this machine is said once a run: the clerk may go on,
// but should know that two stations on it overwrite each other.
void WarnOfLocalLocks(const QString& path)
{
    static QStringList warned;
    if (warned.contains(path))
        return;
    const QString mount = jet::SharedFileLocks::missingLocks(path);
    if (mount.isEmpty())
        return;
    warned.append(path);
    prompt::msgBox(jet::SharedFileLocks::warning(path, mount), prompt::Buttons::Ok, prompt::Icon::Exclamation);
}

// A file that bears the engine's mark and is no database is a damaged one.
bool OpenedDamaged(const QString& file, const jet::Error& error)
{
    return error.number == jet::err::NotADatabase && datafiles::cDataFileIntegrity::BearsEngineMark(file);
}

// Why a data file did not open: another station's write is only a moment's wait.
QString OpenRefusal(const QString& file, const jet::Error& error)
{
    if (error.number == jet::err::Locked)
        return jet::messages::openBusy(file);
    const QString refusal = QStringLiteral("Soubor nelze otevřít: ") + file;
    if (OpenedDamaged(file, error))
        return refusal + QStringLiteral(". ") + jet::messages::damaged();
    // The engine's sentence that names the file says it whole; the one it says without the name
    // (a file it may not read) is said with it.
    if (error.description.startsWith(QStringLiteral("Soubor dat %1 ").arg(QDir::toNativeSeparators(file))))
        return error.description;
    if (error.description == jet::messages::cannotOpen(QString()))
        return jet::messages::cannotOpen(file);
    return error.description.isEmpty() ? refusal : refusal + QStringLiteral(". ") + error.description;
}

int OpenRefusalNumber(const QString& file, const jet::Error& error)
{
    return OpenedDamaged(file, error) ? jet::err::Corrupt : error.number;
}

} // namespace

cAgenda::cAgenda() : m_ZelorData(std::make_unique<cZelorData>()), m_PohodaData(std::make_unique<cPohodaData>()) { }

cAgenda::~cAgenda()
{
    // The code books and the services go before the file they were read from.
    if (m_Data)
        m_Data->Clear();
    m_Data.reset();
    if (m_Adresar)
        m_Adresar->setConnection(nullptr);
    if (m_Najemnici)
        m_Najemnici->setConnection(nullptr);
    ClearReport();
    Close();
}

bool cAgenda::Refuse(const QString& source, int number, const QString& text)
{
    m_Refusal = text;
    datafiles::LogError(source, number, text, true);
    return false;
}

bool cAgenda::Refuse(const cDataFileSchema::Refusal& refusal)
{
    return Refuse(refusal.source, refusal.number, refusal.text);
}

bool cAgenda::setDAODataDB(std::shared_ptr<cDAODBServices> db)
{
    Close();
    m_Refusal.clear();
    if (!db)
        return true;
    const QString source = QStringLiteral("KVR.cAgenda.DAODataDB(PropertySet)");
    // Opening writes a file: the program's own files (the template of new agendas above all) stay as they are.
    if (const QString own = cSouboryProgramu::Odmitnuti(db->DatabaseName()); !own.isEmpty())
        return Refuse(source, 3343, own + QStringLiteral(" Jako agendu jej program neotevře."));
    if (!QFileInfo(db->DatabaseName()).isFile() || !db->OpenDatabase()) {
        const jet::Error& error = db->CallError();
        return Refuse(source, OpenRefusalNumber(db->DatabaseName(), error), OpenRefusal(db->DatabaseName(), error));
    }
    // Checked before anything is read: a damaged file reads as another program's, or as one that
    // can only be read.
    // The texts of the file's value columns are read on connections of their own while it is
    // checked, telling nothing and taken only once it is found sound; nothing is written before
    // both are done.
    const auto file = db->Database();
    std::future<bool> damage = std::async(std::launch::async, [file] {
        return file && datafiles::cDataFileIntegrity::IsDamaged(*file);
    });
    kvrdata::SpelledValuesAhead ahead = file ? kvrdata::ReadSpelledValuesAhead(*file) : kvrdata::SpelledValuesAhead{};
    const bool damaged = damage.get();
    if (ahead.found.valid())
        ahead.found.wait();
    if (damaged) {
        db->CloseDatabase();
        return Refuse(source, jet::err::Corrupt,
                      QStringLiteral("Soubor nelze otevřít: %1. %2").arg(db->DatabaseName(), jet::messages::damaged()));
    }
    jet::TableDefs* tables = db->TableDefs();
    if (!tables || !tables->contains(kParametryKVR)) {
        db->CloseDatabase();
        return Refuse(source, 3343, QStringLiteral("Soubor není datovým souborem programu: ") + db->DatabaseName());
    }
    m_DAODataDB = std::move(db);
    if (!VersionChecker()) {
        Close();
        return false;
    }
    cAgendaDataCorrections::DoplnChybejiciTabulky(*m_DAODataDB);
    cDataFileSchema::Refusal refusal;
    if (const auto engine = m_DAODataDB->Database();
        engine
        && (!cDataFileSchema::CheckCurrent(*engine, m_DAODataDB->DatabaseName(), !ReadOnlyReason().isEmpty(), &refusal)
            || !cDataFileSchema::CheckValues(*engine, m_DAODataDB->DatabaseName(), !ReadOnlyReason().isEmpty(), &refusal,
                                             &ahead))) {
        Close();
        return Refuse(refusal);
    }
    wireServices();
    WarnOfLocalLocks(m_DAODataDB->DatabaseName());
    // Said before the clerk types anything; the cards then open for reading alone. A damaged
    // value read meanwhile was told as it was read.
    if (const QString reason = ReadOnlyReason(); !reason.isEmpty() && m_DAODataDB->Database()->damage().isEmpty())
        prompt::msgBox(jet::messages::readOnly(m_DAODataDB->DatabaseName(), reason), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation);
    return true;
}

QString cAgenda::ReadOnlyReason() const
{
    const auto database = m_DAODataDB ? m_DAODataDB->Database() : nullptr;
    return database ? database->readOnlyReason() : QString();
}

void cAgenda::wireServices()
{
    const std::shared_ptr<cConnection> connection = DataDBConnection();
    m_Adresar = std::make_unique<cAdresar>();
    m_Adresar->setConnection(connection);
    m_Najemnici = std::make_unique<cNajemnici>();
    m_Najemnici->setConnection(connection);
    m_Regiony = std::make_shared<cRegiony>();
    m_Regiony->setConnection(connection);
    cPropertyFields& settings = *DataProperties();
    const int firstYear = modStartup::YearBegin();
    const int lastYear = cAccountingLink::LastSourceYear();
    m_ZelorData->setSource(0, settingText(settings, QStringLiteral("ZELOR")));
    m_PohodaData->setIniFile(settingText(settings, QStringLiteral("POHODAINI")));
    m_PohodaData->setDataFile(settingText(settings, QStringLiteral("POHODA")));
    m_PohodaData->setSource(0, settingText(settings, QStringLiteral("POHODA")));
    for (int year = firstYear; year <= lastYear; ++year) {
        m_ZelorData->setSource(year, settings.Value(QStringLiteral("ZELOR%1").arg(year)));
        m_PohodaData->setSource(year, settings.Value(QStringLiteral("POHODA%1").arg(year)));
    }
}

bool cAgenda::Reopen()
{
    if (!m_DAODataDB)
        return false;
    auto db = std::make_shared<cDAODBServices>();
    const QString path = m_DAODataDB->DatabaseName();
    Close();
    if (!db->Init(path) || !setDAODataDB(db))
        return false;
    // The code books were read from the content that was replaced.
    if (m_Data) {
        m_Data->Clear();
        m_Data->setDAODB(m_DAODataDB);
        m_Data->setConnection(m_DataDBConnection);
    }
    return true;
}

cVystupyExport& cAgenda::Export()
{
    if (!m_Export) {
        m_Export = std::make_unique<cVystupyExport>();
        m_Export->setDAODB(m_DAODataDB);
    }
    return *m_Export;
}

void cAgenda::Close()
{
    ClearReport();
    m_Export.reset();
    if (m_Tools)
        m_Tools->setDAODataDB(nullptr);
    m_DataProperties.reset();
    if (m_Regiony)
        m_Regiony->setConnection(nullptr);
    m_Regiony.reset();
    if (m_DataDBConnection)
        m_DataDBConnection->CloseConnection();
    m_DataDBConnection.reset();
    Relay();
    if (m_DAODataDB)
        m_DAODataDB->CloseDatabase();
    m_DAODataDB.reset();
}

std::shared_ptr<cConnection> cAgenda::DataDBConnection()
{
    if (!m_DAODataDB)
        return nullptr;
    if (!m_DataDBConnection) {
        auto connection = std::make_shared<cConnection>();
        if (!connection->setFileName(m_DAODataDB->DatabaseName())) {
            datafiles::LogError(QStringLiteral("KVR.cAgenda.DataDBConnection(PropertyGet)"), 3024,
                                QStringLiteral("Spojení nelze otevřít: ") + m_DAODataDB->DatabaseName(), true);
            return nullptr;
        }
        m_DataDBConnection = std::move(connection);
        Relay();
    }
    return m_DataDBConnection;
}

void cAgenda::setDataDBConnection(std::shared_ptr<cConnection> value)
{
    m_DataDBConnection = std::move(value);
    Relay();
}

void cAgenda::Relay()
{
    QObject::disconnect(m_Relay);
    if (m_DataDBConnection)
        m_Relay = QObject::connect(&EntityNotifier::Of(m_DataDBConnection), &EntityNotifier::Zmena, m_Zmeny.get(),
                                   &EntityNotifier::Posli);
}

QString cAgenda::DataDBName() const
{
    return m_DAODataDB ? m_DAODataDB->DatabaseName() : QString();
}

cPropertyFields* cAgenda::DataProperties()
{
    if (!m_DAODataDB)
        return nullptr;
    if (!m_DataProperties) {
        m_DataProperties = std::make_unique<cPropertyFields>();
        m_DataProperties->Init(kParametryKVR, 0, m_DAODataDB, cPropertyFields::TableShared, true);
    }
    return m_DataProperties.get();
}

QVariant cAgenda::Nastaveni(const QString& Name)
{
    cPropertyFields* settings = DataProperties();
    return settings ? settings->Value(Name) : QVariant();
}

QString cAgenda::NastaveniText(const QString& Name)
{
    const QVariant value = Nastaveni(Name);
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

std::optional<double> cAgenda::NastaveniCislo(const QString& Name)
{
    const QVariant value = Nastaveni(Name);
    return vb::isNullOrEmpty(value) ? std::nullopt : vb::TryCDbl(value);
}

bool cAgenda::NastaveniZapnuto(const QString& Name)
{
    // A switch is a number (-1 or 0 as the options store it), or a Boolean typed as text.
    if (const auto number = NastaveniCislo(Name))
        return *number != 0;
    return NastaveniText(Name).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString cAgenda::NazevKVR() const
{
    if (!m_DataProperties)
        return {};
    const QVariant value = m_DataProperties->Value(QStringLiteral("NazevKVR"));
    return vb::isNull(value) ? QString() : value.toString();
}

cAgendaTools& cAgenda::Tools()
{
    if (!m_Tools)
        m_Tools = std::make_unique<cAgendaTools>(this);
    m_Tools->setDAODataDB(m_DAODataDB);
    return *m_Tools;
}

cAgendaData& cAgenda::Data()
{
    if (!m_Data) {
        m_Data = std::make_unique<cAgendaData>();
        m_Data->setDAODB(m_DAODataDB);
        m_Data->setConnection(m_DataDBConnection);
    }
    return *m_Data;
}

cDoubleDatabase& cAgenda::DoubleData()
{
    if (!m_DoubleData) {
        m_DoubleData = std::make_unique<cDoubleDatabase>();
        // Without the link database the DOUBLE windows report their own failures.
        m_DoubleData->InitDatabase(home::programFile(QStringLiteral("ConnectDouble.mdb")));
    }
    return *m_DoubleData;
}

ReportService& cAgenda::Sestavy()
{
    if (!m_Sestavy) {
        const cBusyCursor busy;
        m_Sestavy = std::make_unique<ReportService>();
        m_Sestavy->setAgenda(std::make_shared<AgendaReportSource>(*this));
        m_Sestavy->JoinTables();
        SestavyNeprirazene::Registruj(*m_Sestavy, [this] { return DataDBConnection(); });
    }
    return *m_Sestavy;
}

void cAgenda::ClearReport()
{
    if (!m_Sestavy)
        return;
    m_Sestavy->setAgenda(nullptr);
    m_Sestavy.reset();
}

bool cAgenda::storeRevision(int revision)
{
    // A marker of another kind (a text, bytes) or one beside another, told already by the
    // revision's own rules, gives way before the settings read its row, where it would be damage.
    if (const auto engine = m_DAODataDB->Database();
        !engine
        || !engine->executeNative(QStringLiteral("UPDATE ParametryKVR SET ValueLong = NULL WHERE UserID = 0 AND ValueName = ? "
                                                 "AND typeof(ValueLong) NOT IN ('integer', 'null')"),
                                  {kRevize})
        || !engine->executeNative(QStringLiteral("DELETE FROM ParametryKVR WHERE UserID = 0 AND ValueName = ?1 AND rowid > "
                                                 "(SELECT min(rowid) FROM ParametryKVR WHERE UserID = 0 AND ValueName = ?1)"),
                                  {kRevize}))
        return false;
    DataProperties()->setValue(kRevize, QVariant(qint32(revision)));
    if (const auto field = m_DataProperties->Item(kRevize))
        field->setValueTyp(cPropertyField::vbLong);
    return m_DataProperties->UpdateInTable();
}

// Brings the file to the current revision. A revision that cannot be read stops the opening:
// an upgrade from the start over a newer file would damage it. The marker is taken only where the
// schema agrees with it or cannot tell.
bool cAgenda::VersionChecker()
{
    const QString source = QStringLiteral("KVR.cAgenda.VersionChecker");
    const QString shown = QDir::toNativeSeparators(m_DAODataDB->DatabaseName());
    const QString unreadable = QStringLiteral("Revizi souboru dat %1 nelze přečíst; soubor nebyl otevřen.").arg(shown);
    const QString unwritable = QStringLiteral("Revizi souboru dat %1 nelze zapsat; soubor nebyl otevřen.").arg(shown);
    const auto engine = m_DAODataDB->Database();
    if (!engine)
        return Refuse(source, 3049, unreadable);
    const std::optional<QVariant> marker = cDataFileSchema::StoredMarker(*engine);
    const std::optional<int> marked = cDataFileSchema::MarkerRevision(marker);
    // The steps of every opening would write into a file whose shape this program does not know.
    if (marked > cAgendaVerze::CurrentRevision)
        return Refuse(source, 3343,
                      QStringLiteral("Soubor dat %1 pochází z novější verze programu (revize %2, tento program zná revize "
                                     "do %3). Otevřete jej novější verzí programu.")
                          .arg(shown, QString::number(*marked), QString::number(cAgendaVerze::CurrentRevision)));
    // A marker the settings cannot hold (stored under another type) leaves the file unusable.
    if (marked && !DataProperties()->ReadValue(kRevize))
        return Refuse(source, 3049, unreadable);
    QString refusal;
    const std::optional<cDataFileSchema::Revision> found =
        cDataFileSchema::Determine(*engine, m_DAODataDB->DatabaseName(), marker, ReadOnlyReason().isEmpty(), &refusal);
    if (!found)
        return Refuse(source, 3049, refusal);
    int revision = found->revision;
    // Before anything is written: a trigger the program did not make would run at each write.
    if (cDataFileSchema::Refusal foreign;
        ReadOnlyReason().isEmpty() && !cDataFileSchema::CheckTriggers(*engine, m_DAODataDB->DatabaseName(), revision, &foreign))
        return Refuse(foreign);
    if (!found->notice.isEmpty())
        prompt::msgBox(found->notice, prompt::Buttons::Ok, prompt::Icon::Exclamation);
    // An older file is upgraded in place, and every opening completes the settings' rows: a
    // file that can only be read is left as it is, and one of an older revision cannot be used.
    if (!ReadOnlyReason().isEmpty()) {
        m_Revize = revision;
        if (revision >= cAgendaVerze::CurrentRevision)
            return true;
        return Refuse(source, jet::err::ReadOnly,
                      jet::messages::readOnly(m_DAODataDB->DatabaseName(), ReadOnlyReason())
                          + QStringLiteral(" Soubor je ze starší verze programu a bez zápisu jej nelze převést."));
    }
    if (marked != revision && !storeRevision(revision))
        return Refuse(source, 3027, unwritable);
    cAgendaVerze upgrade;
    upgrade.setYearBegin(modStartup::YearBegin());
    upgrade.setDAODataDB(m_DAODataDB);
    upgrade.setMAX_YEAR(qint16(cAccountingLink::LastSourceYear()));
    upgrade.setRevize(revision);
    // A step that fails says why within the refusal; the other messages of the steps are shown
    // as they were.
    QStringList failures;
    {
        kvrlog::HeldMessages held;
        upgrade.ProverVerziDatabaze();
        if (upgrade.Revize() < cAgendaVerze::CurrentRevision)
            failures = held.Take();
    }
    revision = upgrade.Revize();
    upgrade.setDAODataDB(nullptr);
    const std::optional<QVariant> after = m_DataProperties->ReadValue(kRevize);
    const int held = (!after || vb::isNull(*after)) ? -1 : after->toInt();
    if (held != revision && !storeRevision(revision))
        return Refuse(source, 3027, unwritable);
    m_Revize = revision;
    if (revision < cAgendaVerze::CurrentRevision) {
        const QStringList told = QStringList{QStringLiteral("Soubor dat %1 nelze převést na revizi %2 programu: krok Revize_%3 "
                                                            "se nezdařil. Soubor nebyl otevřen.")
                                                 .arg(shown, QString::number(cAgendaVerze::CurrentRevision),
                                                      QString::number(revision + 1))}
            + failures;
        return Refuse(source, 3049, told.join(QStringLiteral("\n\n")));
    }
    return true;
}
