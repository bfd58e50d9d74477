#include "KVRdata/schema/CreateDataFile.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/PassportTemplates.h"
#include "KVRdata/schema/ScratchFile.h"
#include "KVRdata/schema/TemplateQueries.h"
#include "KVRdata/schema/TemplateTables.h"
#include "KVRdata/schema/cDatabaseCreate.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "KVRdata/upgrades/historic/HistoricSchema.h"
#include "platform/core/jet/Database.h"

#include <QFileInfo>

namespace kvrdata {

namespace {

bool Fail(const jet::Error& engineError, jet::Error* error)
{
    if (error)
        *error = engineError;
    return false;
}

// Runs the upgrade steps from `revision` up to `lastRevision`; the revision reached.
int Upgrade(const std::shared_ptr<cDAODBServices>& db, int revision, int lastRevision)
{
    cAgendaVerze check;
    check.setDAODataDB(db);
    check.setRevize(revision);
    check.setLastRevision(lastRevision);
    check.ProverVerziDatabaze();
    check.setDAODataDB(nullptr);
    return check.Revize();
}

// Schema, template queries and every upgrade step in one transaction of the scratch file, made at
// `madeAt` and named `name` for the register; false when the file does not reach the current revision.
bool Build(const QString& file, const QString& name, int madeAt, jet::Error* error)
{
    const std::optional<NewDataFile> built = BuildUpgradedDataFile(file, madeAt, cAgendaVerze::CurrentRevision, error);
    if (!built)
        return false;
    if (built->revision < cAgendaVerze::CurrentRevision)
        return Fail(jet::Error{jet::err::InvalidOperation,
                               QStringLiteral("Datový soubor nelze převést: krok Revize_%1 se nezdařil.").arg(built->revision + 1)},
                    error);
    const auto& db = built->db;
    // The revision is stored as the program stores it when it opens the file.
    if (!db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, "
                                    "'Revize', 3, %1);")
                         .arg(built->revision)))
        return Fail(jet::Error{db->LastError(), db->ErrorDescription()}, error);
    // Every data file has a name for the register and the information window.
    if (!db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, "
                                    "'NazevKVR', 8, ?);"),
                     QVariantList{name}))
        return Fail(jet::Error{db->LastError(), db->ErrorDescription()}, error);
    db->CloseDatabase();
    return built->engine->commitTrans() || Fail(built->engine->lastError(), error);
}

} // namespace

std::optional<NewDataFile> BuildDataFile(const QString& file, int lastRevision, jet::Error* error)
{
    cDatabaseCreate creator;
    if (!creator.Create(file, error))
        return std::nullopt;
    NewDataFile built;
    jet::Error openError;
    // Held open for the whole build: the services below share this connection and its transaction.
    built.engine = jet::Database::open(file, &openError);
    if (!built.engine || !ScratchFile::unsynced(*built.engine) || !built.engine->beginTrans()) {
        Fail(built.engine ? built.engine->lastError() : openError, error);
        return std::nullopt;
    }
    built.db = std::make_shared<cDAODBServices>();
    if (!built.db->Init(file)) {
        Fail(jet::Error{jet::err::FileNotFound, QStringLiteral("Soubor nebyl nalezen: ") + file}, error);
        return std::nullopt;
    }
    if (!CreateTemplateQueries(*built.db, error) || !CreateTemplateTables(*built.db, error)
        || !CreatePassportTemplates(*built.db, error))
        return std::nullopt;
    // An older revision than the base schema's is made by taking away what the later steps add,
    // so that those steps still run (with their fixes of the rows) on the file's rows.
    if (lastRevision < HistoricSchema::BaseRevision) {
        if (!HistoricSchema::TakeBackTo(*built.engine, qMax(lastRevision, 0), error))
            return std::nullopt;
        built.revision = qMax(lastRevision, 0);
        return built;
    }
    built.revision = Upgrade(built.db, HistoricSchema::BaseRevision, lastRevision);
    const int wanted = qMin(lastRevision, cAgendaVerze::CurrentRevision);
    if (built.revision < wanted) {
        Fail(jet::Error{jet::err::InvalidOperation,
                        QStringLiteral("Nový datový soubor nelze dokončit: krok Revize_%1 se nezdařil "
                                       "(soubor došel jen k revizi %2 z %3).")
                            .arg(QString::number(built.revision + 1), QString::number(built.revision),
                                 QString::number(wanted))},
             error);
        return std::nullopt;
    }
    return built;
}

std::optional<NewDataFile> BuildUpgradedDataFile(const QString& file, int madeAt, int lastRevision, jet::Error* error)
{
    std::optional<NewDataFile> built = BuildDataFile(file, madeAt, error);
    if (built && built->revision < lastRevision)
        built->revision = Upgrade(built->db, built->revision, lastRevision);
    return built;
}

bool CreateUpgradedDataFile(const QString& path, int madeAt, jet::Error* error)
{
    ScratchFile scratch(path);
    if (!scratch.create(error) || !Build(scratch.fileName(), QFileInfo(path).completeBaseName(), madeAt, error))
        return false;
    return scratch.publish(true, error);
}

bool CreateDataFile(const QString& path, jet::Error* error)
{
    return CreateUpgradedDataFile(path, cAgendaVerze::CurrentRevision, error);
}

} // namespace kvrdata
