// The Double stage of the sample's peers: DOUBLE's folder in Kamenický, the agenda linked to
// its company of this year, and an account on every prescription that has none.
#include "tools/samplegen/lib/SamplePeers.h"

#include "KVR/session/cPropertyFields.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/kvrfixtures/lib/DoubleFixture.h"

#include <QDate>

namespace samplegen {

namespace {

// Returns false in every case, so a caller can set the message and fail in one statement. A null
// error means the caller wants no text.
bool SampleDoubleFail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Stores the link in the agenda's ParametryKVR properties. Once the database is open, the outcome
// is carried in a flag instead of returned early, so CloseDatabase runs after a failure too.
bool SampleDoubleSettings(const QString& agendaPath, int year)
{
    auto dao = std::make_shared<cDAODBServices>();
    if (!dao->Init(agendaPath))
        return false;
    cPropertyFields vlastnosti;
    bool linked = vlastnosti.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true);
    if (linked) {
        vlastnosti.setValue(QStringLiteral("DOUBLEJOIN"), 1);
        vlastnosti.setValue(QStringLiteral("DOUBLECODEPAGE"), 1);
        vlastnosti.setValue(QStringLiteral("DOUBLEACTIVE"), year);
        // The year is part of the property's name: for 2024 it is DOUBLE2024, matching the value
        // of DOUBLEACTIVE. Its value joins the two company constants with a bar.
        vlastnosti.setValue(QStringLiteral("DOUBLE%1").arg(year), QString::fromLatin1(kvrfixtures::DoubleFirma) + u'|'
                                                                    + QString::fromUtf8(kvrfixtures::DoubleFirmaNazev));
        linked = vlastnosti.UpdateInTable();
    }
    dao->CloseDatabase();
    return linked;
}

// Prescriptions without an account ask to be paid to the administrator's first one.
bool SampleDoubleUcty(const QString& agendaPath)
{
    const auto db = jet::Database::open(agendaPath);
    if (!db)
        return false;
    const auto first = db->query(QStringLiteral("SELECT Min(ID) FROM BankovniUcty;"), jet::Dialect::Ado);
    // Min over an empty table still yields one row, holding Null. An agenda without bank accounts
    // is thus recognised by the null test and counts as success, with the prescriptions left as
    // they are.
    if (!first || !first->next() || first->value(0).isNull())
        return true;
    // The condition keeps accounts already chosen, so running this again changes nothing more.
    return db->execute(QStringLiteral("UPDATE Predpisy SET BankovniUcet = ? WHERE BankovniUcet IS NULL;"),
                       {first->value(0)}, jet::Dialect::Ado);
}

} // namespace

// The steps run in order: the folder, the registry path, the agenda's settings, then the accounts.
// A later failure does not undo the earlier steps. One year value serves both the folder and the
// settings, so they agree.
bool PripojDouble(const QString& agendaPath, const QString& folder, QString* error)
{
    const int year = QDate::currentDate().year();
    const QString doublePath = folder + QStringLiteral("/DOUBLE");
    if (!kvrfixtures::WriteDoubleFolder(doublePath, 1, year, error))
        return false;
    registry::Store::instance().setString(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"), doublePath);
    if (!SampleDoubleSettings(agendaPath, year))
        return SampleDoubleFail(error, QStringLiteral("Propojení na DOUBLE nelze uložit do %1.").arg(agendaPath));
    if (!SampleDoubleUcty(agendaPath))
        return SampleDoubleFail(error, QStringLiteral("Předpisům nelze doplnit bankovní účet."));
    return true;
}

} // namespace samplegen
