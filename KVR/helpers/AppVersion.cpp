/*
 * Turns the build header's version constants into numbers, a date and Czech display texts. The
 * texts take their numbers and date from the functions here, so a change to DateText() reaches
 * every text that shows the date.
 */
#include "KVR/helpers/AppVersion.h"

#include "KvrBuildVersion.h"

namespace AppVersion {

int Major() { return KVR_VERSION_MAJOR; }
int Minor() { return KVR_VERSION_MINOR; }
int Revision() { return KVR_VERSION_REVISION; }

QDate BuildDate()
{
    // Reads the form yyyy-MM-dd: 2026-12-28 becomes the 28.12.2026 of DateText(). Text that is no
    // ISO date gives an invalid QDate, which prints as empty.
    return QDate::fromString(QStringLiteral(KVR_BUILD_DATE), Qt::ISODate);
}

QString Commit()
{
    return QStringLiteral(KVR_BUILD_COMMIT);
}

QString VersionText()
{
    return QStringLiteral("Verze %1.%2").arg(Major()).arg(Minor());
}

namespace {

QString DateText()
{
    return BuildDate().toString(QStringLiteral("d.M.yyyy"));
}

} // namespace

QString BuildVersionText()
{
    return QStringLiteral("Verze %1.%2.%3").arg(Major()).arg(Minor()).arg(Revision());
}

QString FullVersionText()
{
    return QStringLiteral("%1 z %2").arg(BuildVersionText(), DateText());
}

QString BuildText()
{
    return QStringLiteral("Build %1 z %2").arg(Revision()).arg(DateText());
}

QString VersionLine()
{
    QString origin = DateText();
    // Without a commit the brackets hold the date alone, and the changed mark is left out too.
    if (!Commit().isEmpty())
        origin += QStringLiteral(", revize ") + Commit() + (KVR_BUILD_CHANGED ? QStringLiteral(" s úpravami") : QString());
    return QStringLiteral("%1 %2.%3.%4 (%5)").arg(Title()).arg(Major()).arg(Minor()).arg(Revision()).arg(origin);
}

QString Title()
{
    return QStringLiteral("Kaveron");
}

} // namespace AppVersion
