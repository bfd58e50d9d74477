#include "KVRdata/upgrades/cAgendaVerze.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/modMain.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/guid/modGUID.h"
#include "KVRdata/upgrades/cRevize16.h"
#include "KVRdata/upgrades/cRevize17.h"
#include "KVRdata/upgrades/cRevize18.h"
#include "KVRdata/upgrades/cRevize19.h"
#include "KVRdata/upgrades/cRevize20.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"
#include "platform/core/vberror/VbError.h"

#include <array>

namespace {

constexpr int LastHistoricRevision = 15;

int runHistoricSteps(const std::shared_ptr<cDAODBServices>& services, int revision, int lastRevision)
{
    cAgendaVerzeOld old;
    old.setDAODataDB(services);
    old.setLastRevision(qMin(lastRevision, LastHistoricRevision));
    return old.ProverVerziDatabaze(revision);
}

std::shared_ptr<jet::Recordset> openDynaset(cDAODBServices& services, const QString& sql)
{
    auto rs = services.OpenRecordset(sql, 2);
    if (!rs)
        throw vb::VbError(91);
    return rs;
}

void logError(const QString& procedure, const vb::VbError& e)
{
    kvrdata::LogError(QStringLiteral("cAgendaVerze.") + procedure, e.number(), e.description(), true);
}

} // namespace

cAgendaVerze::cAgendaVerze()
    : m_HistoricSteps([this](const std::shared_ptr<cDAODBServices>& services, int revision) {
          return runHistoricSteps(services, revision, m_LastRevision);
      })
{
    kvrdata::Main();
}

cAgendaVerze::~cAgendaVerze() = default;

void cAgendaVerze::ProverVerziDatabaze()
{
    if (!m_DAODataDB)
        return kvrdata::LogError(QStringLiteral("cAgendaVerze.ProverVerziDatabaze"), 91,
                                 vb::ErrorText(91), true);
    if (m_Revize < LastHistoricRevision && m_Revize < m_LastRevision)
        m_Revize = m_HistoricSteps(m_DAODataDB, m_Revize);
    // A step that failed must not be passed over by a later one, or it would never run again.
    const int last = qMin(m_LastRevision, CurrentRevision);
    for (int revision = LastHistoricRevision + 1; m_Revize >= LastHistoricRevision && revision <= last; ++revision) {
        if (m_Revize < revision && !runStep(revision))
            break;
    }
    Revize_Obdobi();
    Revize_Nastaveni();
    KontrolujUhrady();
}

bool cAgendaVerze::runStep(int revision)
{
    using Step = void (*)(cUpgradeSchema&);
    static constexpr std::array<Step, 5> steps{&cRevize16::Run, &cRevize17::Run, &cRevize18::Run, &cRevize19::Run,
                                               &cRevize20::Run};
    cUpgradeSchema schema(*m_DAODataDB);
    try {
        steps.at(std::size_t(revision - LastHistoricRevision - 1))(schema);
    } catch (const vb::VbError& e) {
        logError(QStringLiteral("Revize_%1").arg(revision), e);
        return false;
    }
    m_Revize = revision;
    return true;
}

void cAgendaVerze::Revize_Obdobi()
{
    if (m_YearBegin > m_MaxYear)
        return;
    // Some eighty rows on a file that has none of them yet (the sample's first opening): one
    // commit, not one each, which a disk that flushes slowly makes the clerk wait for.
    ZapisParametry(QStringLiteral("Revize_Obdobi"), [this](jet::Recordset& rs) {
        for (qint32 year = m_YearBegin; year <= m_MaxYear; ++year) {
            for (const char* prefix : {"ZELOR", "POHODA", "DOUBLE"})
                cUpgradeSchema::ensureSetting(rs, QLatin1String(prefix) + QString::number(year), 1);
        }
    });
}

void cAgendaVerze::Revize_Nastaveni()
{
    // Settings that the program reads (the administrator's items of the reports among them) and
    // that no step creates: each gets its row, empty, so that no reader ever finds none.
    struct Setting {
        const char* name;
        int valueType;   // 1 a text kept in ValueString, 3 a whole number kept in ValueLong
    };
    static constexpr Setting settings[] = {
        {"Ulice", 1}, {"Mesto", 1},    {"PSC", 1},   {"ICO", 1},          {"DIC", 1},
        {"SIPO", 1},  {"SIPOPATH", 1}, {"ZELOR", 1}, {"ZELOR_SYSTEM", 1}, {"Druzstvo", 3},
        {"PasShowNajemce", 3},
    };
    ZapisParametry(QStringLiteral("Revize_Nastaveni"), [](jet::Recordset& rs) {
        for (const Setting& setting : settings)
            cUpgradeSchema::ensureSetting(rs, QString::fromLatin1(setting.name), setting.valueType,
                                          setting.valueType == 3 ? QVariant(0) : QVariant());
    });
}

// The settings rows written by Zapis, all or none, inside whatever transaction the file is
// already in.
void cAgendaVerze::ZapisParametry(const QString& Procedura, const std::function<void(jet::Recordset&)>& Zapis)
{
    if (!m_DAODataDB->BeginTrans())
        return logError(Procedura, vb::VbError(m_DAODataDB->CallError().number, m_DAODataDB->CallError().description));
    try {
        const auto rs = openDynaset(*m_DAODataDB, QStringLiteral("SELECT * FROM ParametryKVR ORDER BY ValueName;"));
        Zapis(*rs);
        rs->Close();
        if (!m_DAODataDB->CommitTrans())
            throw vb::VbError(m_DAODataDB->CallError().number, m_DAODataDB->CallError().description);
    } catch (const vb::VbError& e) {
        m_DAODataDB->RollBack();
        logError(Procedura, e);
    }
}

void cAgendaVerze::KontrolujUhrady()
{
    try {
        // A file of a revision before the payments' keys has none to fill: its step adds them.
        if (cUpgradeSchema schema(*m_DAODataDB); !schema.hasColumn(QStringLiteral("PrijatePlatby"), QStringLiteral("RowGUID")))
            return;
        const auto rs = openDynaset(
            *m_DAODataDB, QStringLiteral("SELECT PrijatePlatby.RowGUID FROM PrijatePlatby WHERE (((RowGUID) Is Null));"));
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
            if (!rs->Edit() || !rs->setValue(0, NewGuidString(false)) || !rs->Update())
                throw vb::VbError(rs->lastError().number, rs->lastError().description);
        }
        rs->Close();
    } catch (const vb::VbError& e) {
        logError(QStringLiteral("KontrolujUhrady"), e);
    }
}

bool cAgendaVerze::ProverVerziSystemoveDatabaze()
{
    if (!m_DAODataDB)
        return false;
    cUpgradeSchema schema(*m_DAODataDB);
    try {
        schema.TableAddFieldGUID(QStringLiteral("SIPOKody"));
        // The land-office card keeps a fax number beside the telephone.
        if (schema.hasTable(QStringLiteral("KatUrady")) && !schema.hasColumn(QStringLiteral("KatUrady"), QStringLiteral("Fax")))
            schema.appendColumns(QStringLiteral("KatUrady"), {{QStringLiteral("Fax"), QStringLiteral("TEXT(50)")}});
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}
