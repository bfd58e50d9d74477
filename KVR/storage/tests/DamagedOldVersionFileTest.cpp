/*
 * Feeds damaged database files to both the conversion of an agenda and the takeover of the system
 * database. Each call must end in time, return an empty path, tell its refusal once and leave no
 * new file behind.
 */
#include "KVR/storage/cPrevodDat.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/mdb/MdbFile.h"
#include "platform/core/mdb/SourceProcess.h"
#include "platform/testsupport/DamagedJetFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A damaged file of the Windows version, opened as a data file or taken over as the system
// database, ends in the refusal and nothing is made.
TEST(DamagedOldVersionFile, BothTheConversionAndTheTakeOverRefuseIt)
{
    // The limit is static and outlives this test, so the default is put back at the end.
    jet::MdbFile::setSilenceLimit(3000);
    const struct {
        const char* stem;
        bool systemDatabase;
    } callers[] = {{"Agenda", false}, {"KVR", true}};
    for (const auto& caller : callers) {
        for (const auto& damaged : kvrtest::damagedJetFiles(QLatin1String(caller.stem))) {
            // The prompt serves all rounds; without clearing, the counts below would include
            // messages of earlier files.
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(prompt::Answer::Yes);
            // The closure shares ownership of the result, so the string stays alive even if the
            // call outlasts the wait. It starts as "-", so an empty string proves that the call
            // returned one.
            const auto made = std::make_shared<QString>(QStringLiteral("-"));
            ASSERT_TRUE(kvrtest::endsWithin(90, [made, path = damaged.path, system = caller.systemDatabase] {
                *made = system ? cPrevodDat::PrevzitSystemovouDatabazi(path) : cPrevodDat::Preved(path, nullptr);
            })) << damaged.path.toStdString() << " still being read";
            EXPECT_TRUE(made->isEmpty()) << made->toStdString();
            const QStringList told = kvrtest::prompt().texts();
            EXPECT_EQ(told.filter(QStringLiteral("je poškozen, jeho obsah nelze přečíst.")).size(), 1)
                << told.join(u'|').toStdString();
            EXPECT_EQ(told.filter(QStringLiteral("Nebyl vytvořen žádný nový soubor.")).size(), 1);
            const QStringList files = QDir(kvrtest::home()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.MDB")});
            // Only names holding the conversion's mark count; other databases in the folder do not
            // matter.
            EXPECT_TRUE(files.filter(QStringLiteral("převedeno")).isEmpty()) << files.join(u'|').toStdString();
            EXPECT_FALSE(QFileInfo::exists(home::programFile(QStringLiteral("KVR.MDB"))));
        }
    }
    jet::MdbFile::setSilenceLimit(jet::SourceProcess::Options{}.silenceMs);
}

} // namespace
