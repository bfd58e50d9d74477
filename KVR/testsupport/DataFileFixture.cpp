/*
 * New data files come as copies of one template, so the slow creation runs once per process. The
 * shipped kind starts as such a copy, gets its own name by SQL while still writable, then moves to
 * the share folder as read-only.
 */
#include "KVR/testsupport/DataFileFixture.h"

#include "KVRdata/schema/CreateDataFile.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace datafiletest {

QString NewDataFile(const QString& name)
{
    static QTemporaryDir made;
    static const QString templatePath = [] {
        const QString path = made.filePath(QStringLiteral("vzor.mdb"));
        EXPECT_TRUE(kvrdata::CreateDataFile(path));
        return path;
    }();
    const QString path = kvrtest::path(name);
    // QFile::copy never overwrites, so asking twice for one name in the same folder fails here.
    EXPECT_TRUE(QFile::copy(templatePath, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QString ShippedDataFile(const QString& name, const QString& nazev)
{
    const QString made = NewDataFile(QStringLiteral("made-") + name);
    // The handle ends with this if/else, before the file is moved.
    if (const auto db = jet::Database::open(made))
        EXPECT_TRUE(db->execute(QStringLiteral("UPDATE ParametryKVR SET ValueString = %1 WHERE ValueName = 'NazevKVR'")
                                    .arg(jet::textLiteral(nazev))));
    else
        ADD_FAILURE() << "cannot open " << made.toStdString();
    EXPECT_TRUE(QDir().mkpath(home::shareFolder()));
    const QString path = home::shareFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(QFile::rename(made, path));
    // Comes last, because the UPDATE above needs a writable file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return path;
}

} // namespace datafiletest
