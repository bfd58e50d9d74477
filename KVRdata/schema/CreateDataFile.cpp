#include "KVRdata/schema/CreateDataFile.h"

#include <QFileInfo>

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/TemplateQueries.h"
#include "KVRdata/schema/TemplateTables.h"
#include "KVRdata/schema/cDatabaseCreate.h"
#include "KVRdata/upgrades/cAgendaVerze.h"

namespace kvrdata {

namespace {

// The base schema holds everything up to this revision.
constexpr int BaseRevision = 7;

bool Fail(const jet::Error& engineError, jet::Error* error)
{
    if (error)
        *error = engineError;
    return false;
}

// Runs every upgrade step from the base revision; the revision reached.
int Upgrade(const std::shared_ptr<cDAODBServices>& db)
{
    cAgendaVerze check;
    check.setDAODataDB(db);
    check.setRevize(BaseRevision);
    check.ProverVerziDatabaze();
    check.setDAODataDB(nullptr);
    return check.Revize();
}

} // namespace

bool CreateDataFile(const QString& path, jet::Error* error)
{
    cDatabaseCreate creator;
    if (!creator.Create(path, error))
        return false;
    const auto db = std::make_shared<cDAODBServices>();
    if (!db->Init(path))
        return Fail(jet::Error{jet::err::FileNotFound, QStringLiteral("Soubor nebyl nalezen: ") + path}, error);
    if (!CreateTemplateQueries(*db, error) || !CreateTemplateTables(*db, error))
        return false;
    // The revision is stored as the program stores it when it opens the file, so that a chain
    // that stopped early runs on from there.
    const int revision = Upgrade(db);
    if (!db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, "
                                    "'Revize', 3, %1);")
                         .arg(revision)))
        return Fail(jet::Error{db->LastError(), db->ErrorDescription()}, error);
    // Every data file has a name for the register and the information window.
    if (!db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, "
                                    "'NazevKVR', 8, ?);"),
                     {QFileInfo(path).completeBaseName()}))
        return Fail(jet::Error{db->LastError(), db->ErrorDescription()}, error);
    db->CloseDatabase();
    return true;
}

} // namespace kvrdata
