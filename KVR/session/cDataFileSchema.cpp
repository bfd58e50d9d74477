#include "KVR/session/cDataFileSchema.h"

#include "KVR/storage/DataFilesLog.h"
#include "KVRdata/schema/FileRevision.h"
#include "KVRdata/schema/SchemaDifferences.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QDir>

namespace {

// The program adds the repair fund's table itself when a file lacks it.
const QStringList kAddedAtOpening{QStringLiteral("FondOprav")};
// Differences told by name before the rest are counted.
constexpr int kDifferencesTold = 5;

QString Shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

QString Mismatch(const QString& fileName, const QStringList& differences)
{
    return QStringLiteral("Databáze souboru dat %1 neodpovídá databázi programu: %2.")
        .arg(Shown(fileName), kvrdata::DifferencesText(differences, kDifferencesTold));
}

QString RevisionsText(const QList<int>& revisions)
{
    QStringList numbers;
    for (const int revision : revisions)
        numbers << QString::number(revision);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

std::optional<QVariant> cDataFileSchema::StoredMarker(jet::Database& db)
{
    return kvrdata::StoredRevisionMarker(db);
}

std::optional<int> cDataFileSchema::MarkerRevision(const std::optional<QVariant>& marker)
{
    return kvrdata::MarkerRevision(marker);
}

QString cDataFileSchema::MarkerText(const std::optional<QVariant>& marker, const QString& fileName)
{
    if (!marker || marker->isNull())
        return QStringLiteral("Soubor dat %1 neuvádí svou revizi").arg(Shown(fileName));
    if (const std::optional<int> revision = MarkerRevision(marker))
        return QStringLiteral("Soubor dat %1 uvádí revizi %2").arg(Shown(fileName)).arg(*revision);
    // A blob or an empty text would read as nothing between the quotes.
    if (marker->typeId() == QMetaType::QByteArray)
        return QStringLiteral("Soubor dat %1 uvádí místo své revize binární data").arg(Shown(fileName));
    if (marker->toString().trimmed().isEmpty())
        return QStringLiteral("Soubor dat %1 uvádí místo své revize prázdný text").arg(Shown(fileName));
    return QStringLiteral("Soubor dat %1 uvádí neplatnou revizi „%2“").arg(Shown(fileName), marker->toString());
}

std::optional<cDataFileSchema::Revision> cDataFileSchema::Determine(jet::Database& db, const QString& fileName,
                                                                    const std::optional<QVariant>& marker, bool writable,
                                                                    QString* refusal)
{
    const cBusyCursor busy;
    jet::Error error;
    const auto found = kvrdata::RevisionOfFile(db, marker, kAddedAtOpening, &error);
    if (!found) {
        *refusal = QStringLiteral("Revizi souboru dat %1 nelze ověřit (%2).").arg(Shown(fileName), error.description);
        return std::nullopt;
    }
    if (found->marked)
        return Revision{found->revision, {}};
    if (found->revision >= 0)
        return Revision{found->revision,
                        MarkerText(marker, fileName)
                            + QStringLiteral(". Podle tabulek a sloupců jeho databáze je to soubor revize %1: program s ním "
                                             "tak bude pracovat%2.")
                                  .arg(found->revision)
                                  .arg(writable ? QStringLiteral(" a revizi %1 do něj zapíše").arg(found->revision) : QString())};
    const QList<int>& shown = found->shown;
    const QString why = shown.isEmpty()
        ? QStringLiteral("tabulky a sloupce jeho databáze neodpovídají žádné revizi databáze programu")
        : QStringLiteral("tabulky a sloupce jeho databáze odpovídají revizím %1 a nelze z nich poznat, kterou z nich je")
              .arg(RevisionsText(shown));
    *refusal = MarkerText(marker, fileName)
        + QStringLiteral(" a %1. Soubor proto nelze otevřít ani převést na novou revizi; zůstal beze změny. Obnovte jej ze "
                         "zálohy.")
              .arg(why);
    return std::nullopt;
}

void cDataFileSchema::CheckCurrent(jet::Database& db, const QString& fileName, bool readOnly)
{
    const QString source = QStringLiteral("KVR.cDataFileSchema.CheckCurrent");
    std::optional<cBusyCursor> busy(std::in_place);
    jet::Error error;
    const auto differences = kvrdata::SchemaDifferences(db, cAgendaVerze::CurrentRevision, kAddedAtOpening, &error);
    if (!differences) {
        datafiles::LogError(source, error.number, error.description);
        return;
    }
    if (differences->isEmpty())
        return;
    const std::optional<int> missing = kvrdata::MissingIndexesAndTriggers(db, cAgendaVerze::CurrentRevision, &error);
    busy.reset();
    if (!missing || *missing == 0) {
        prompt::msgBox(Mismatch(fileName, *differences) + QStringLiteral(" Obnovte jej ze zálohy."), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation);
        return;
    }
    if (readOnly) {
        prompt::msgBox(Mismatch(fileName, *differences)
                           + QStringLiteral(" Soubor lze jen číst, proto chybějící indexy a spouště vztahů nelze vytvořit znovu."),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation);
        return;
    }
    const QString question = Mismatch(fileName, *differences)
        + QStringLiteral("\n\nBez indexů a spouští vztahů program neuhlídá vazby mezi záznamy ani jejich jedinečnost. "
                         "Vytvořit chybějící indexy a spouště vztahů nyní znovu?");
    if (prompt::msgBox(question, prompt::Buttons::YesNo, prompt::Icon::Question) != prompt::Answer::Yes)
        return;
    busy.emplace();
    const std::optional<int> made = kvrdata::MakeMissingIndexesAndTriggers(db, cAgendaVerze::CurrentRevision, &error);
    const auto remaining = made ? kvrdata::SchemaDifferences(db, cAgendaVerze::CurrentRevision, kAddedAtOpening, &error)
                                : std::nullopt;
    busy.reset();
    // Another station's write is only a moment's wait: nothing was made, and the offer comes
    // again at the next opening.
    if (!made && error.number == jet::err::Locked) {
        datafiles::LogError(source, error.number, jet::messages::writeBusy(), true);
        return;
    }
    if (!made) {
        // Rows that a unique index would refuse came in while it was missing.
        const QString why = error.number == jet::err::DuplicateKey
            ? QStringLiteral("v souboru jsou záznamy se stejnou hodnotou, kterou má jedinečný index hlídat")
            : error.description;
        datafiles::LogError(source, error.number,
                            QStringLiteral("Chybějící indexy a spouště vztahů nelze vytvořit znovu: %1. Soubor dat zůstal, jak "
                                           "byl; obnovte jej ze zálohy.")
                                .arg(why),
                            true);
        return;
    }
    const QString done = QStringLiteral("Chybějící indexy a spouště vztahů byly vytvořeny znovu.");
    if (remaining && !remaining->isEmpty())
        prompt::msgBox(done + u' ' + Mismatch(fileName, *remaining) + QStringLiteral(" Obnovte jej ze zálohy."),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation);
    else
        prompt::msgBox(done, prompt::Buttons::Ok, prompt::Icon::Information);
}
