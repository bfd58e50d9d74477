/*
 * Draws 40000 GUIDs on two threads and checks that they are distinct and of version 4, then checks
 * the dashed form. QUuid serves as an independent judge of the version and variant bits.
 */
#include "platform/core/guid/modGUID.h"

#include <QSet>
#include <QStringList>
#include <QUuid>
#include <gtest/gtest.h>
#include <thread>

namespace {

QStringList Guids(int count)
{
    QStringList guids;
    for (int i = 0; i < count; ++i)
        guids << NewGuidString();
    return guids;
}

} // namespace

// Every new GUID is a random one of version 4 and differs from all others, those of another
// thread too.
TEST(NewGuid, RandomOfVersionFourAndNeverRepeated)
{
    // The second thread matters because the generator is thread-local: each thread seeds its own,
    // and equal seeds would give equal GUIDs. join has to come before other is read.
    QStringList guids = Guids(20000);
    QStringList other;
    std::thread thread([&] { other = Guids(20000); });
    thread.join();
    guids << other;
    EXPECT_EQ(QSet<QString>(guids.begin(), guids.end()).size(), guids.size());
    for (const QString& guid : guids) {
        ASSERT_TRUE(IsGuidString(guid)) << guid.toStdString();
        // QUuid parses only the dashed form, so the 32 digits are cut at 8, 12, 16 and 20.
        const QUuid id = QUuid::fromString(guid.left(8) + u'-' + guid.mid(8, 4) + u'-' + guid.mid(12, 4) + u'-' +
                                           guid.mid(16, 4) + u'-' + guid.mid(20));
        ASSERT_EQ(id.version(), QUuid::Random) << guid.toStdString();
        ASSERT_EQ(id.variant(), QUuid::DCE) << guid.toStdString();
    }
}

TEST(NewGuid, WithDashesInFiveGroups)
{
    const QString guid = NewGuidString(true);
    const QStringList groups = guid.split(u'-');
    ASSERT_EQ(groups.size(), 5) << guid.toStdString();
    EXPECT_EQ(groups.at(0).size(), 8);
    EXPECT_EQ(groups.at(4).size(), 12);
    EXPECT_TRUE(IsGuidString(QString(guid).remove(u'-')));
    // The third group starts with byte 6, whose high half holds the version.
    EXPECT_EQ(groups.at(2).at(0), u'4');
}
