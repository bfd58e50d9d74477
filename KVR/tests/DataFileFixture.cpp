/*
 * Builds one template data file on first use and hands each caller an owner-writable copy of it
 * under the requested name.
 */
#include "KVR/tests/DataFileFixture.h"

#include "KVRdata/schema/CreateDataFile.h"
#include "platform/testsupport/TestHome.h"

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
    // QFile::copy does not overwrite, so a name already present in the folder fails this
    // expectation.
    EXPECT_TRUE(QFile::copy(templatePath, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace datafiletest
