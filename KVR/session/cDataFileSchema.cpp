/*
 * Decides, while a data file is being opened, whether the program may work on it, and puts right
 * what it can. The checks share no state: each gets the open database, leaves the reading and
 * repairing to kvrdata and hands a refusal back to its caller. The revision that Determine finds
 * is what CheckTriggers compares the file with, while CheckCurrent measures against the program's
 * current revision. Schema repairs wait for the clerk's Yes; values spelled as text are rewritten
 * without a question and told afterwards. A busy cursor covers the slow reads and is taken down
 * before a question appears.
 */
#include "KVR/session/cDataFileSchema.h"

#include "KVR/storage/DataFilesLog.h"
#include "KVRdata/schema/FileRevision.h"
#include "KVRdata/schema/SchemaDifferences.h"
#include "KVRdata/schema/ValuesOfAnotherKind.h"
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
    // Both values go into one arg call, which fills the places in a single pass, so a "%2" inside
    // the file's path is not taken for the place of the differences.
    return QStringLiteral("Databáze souboru dat %1 neodpovídá databázi programu: %2.")
        .arg(Shown(fileName), kvrdata::DifferencesText(differences, kDifferencesTold));
}

QString LacksTables(const QString& fileName, const QStringList& tables)
{
    // The noun follows the count: one name gives "tabulka", two or more give "tabulky" with the
    // names joined by commas.
    return QStringLiteral("Soubor dat %1 je poškozen: chybí v něm %2 %3. Soubor nelze otevřít; zůstal beze změny. Obnovte "
                          "jej ze zálohy.")
        .arg(Shown(fileName), tables.size() == 1 ? QStringLiteral("tabulka") : QStringLiteral("tabulky"),
             tables.join(QStringLiteral(", ")));
}

// The question on what the file holds that the program did not make: %1 the file, %2 the list.
QString ForeignQuestion(const kvrdata::ForeignTriggersFound& foreign)
{
    // One question has to cover everything found, so the kinds are tested from the widest repair
    // down. A file with a foreign column and a foreign trigger gets this first text, which
    // announces the removal of both. The places %1 and %2 stay open for CheckTriggers to fill.
    if (!foreign.shape.isEmpty())
        return QStringLiteral("Databáze souboru dat %1 se liší od databáze programu: %2. Program by v ní nenašel, co zapisuje "
                              "a čte, nebo by v ní zůstalo, co nikdy nečte.\n\nOpravit tabulky podle databáze programu "
                              "(jejich záznamy zůstanou, chybějící sloupce dostanou výchozí hodnotu, sloupce, tabulky a "
                              "pohledy navíc budou odstraněny) a cizí indexy, spouště a vztahy odstranit? Jinak soubor "
                              "nebude otevřen.");
    if (!foreign.tables.isEmpty())
        return QStringLiteral("Databáze souboru dat %1 obsahuje určení tabulek, indexy, spouště nebo vztahy, které program "
                              "nevytvořil: %2. Při zápisu do souboru by odmítaly správné záznamy nebo počítaly, co program "
                              "nenapsal.\n\nOpravit tabulky podle databáze programu (jejich záznamy zůstanou) a cizí indexy, "
                              "spouště a vztahy odstranit? Jinak soubor nebude otevřen.");
    // With shape, tables and relations all empty the text can speak of triggers alone.
    if (foreign.relations.isEmpty())
        return QStringLiteral("Databáze souboru dat %1 obsahuje spouště, které program nevytvořil: %2. Spouštěly by se při "
                              "zápisu do souboru a mohly by měnit nebo mazat jeho záznamy.\n\nOdstranit je a spouště programu "
                              "vytvořit znovu? Jinak soubor nebude otevřen.");
    return QStringLiteral("Databáze souboru dat %1 obsahuje spouště nebo vztahy, které program nevytvořil: %2. Spouště "
                          "vztahů by program vytvořil při převodu souboru na novou revizi; spouštěly by se při zápisu do "
                          "souboru a mohly by měnit nebo mazat jeho záznamy.\n\nOdstranit je a spouště i vztahy programu "
                          "vytvořit znovu? Jinak soubor nebude otevřen.");
}

// What the file holds of its own, as the refusal names it ("obsahuje cizí spouště").
QString ForeignKinds(const kvrdata::ForeignTriggersFound& foreign)
{
    // The tests go in the same order as in ForeignQuestion, so the refusal names the kind the
    // clerk was just asked about. The results are sentence parts that follow the word "cizí".
    if (!foreign.shape.isEmpty())
        return QStringLiteral("tabulky nebo sloupce, které se liší od databáze programu");
    if (!foreign.tables.isEmpty())
        return QStringLiteral("určení tabulek nebo indexy");
    return foreign.relations.isEmpty() ? QStringLiteral("spouště") : QStringLiteral("spouště nebo vztahy");
}

// Fills the caller's refusal and returns false, so that a check can refuse in one return
// statement. The pointer is written without a test and must not be null.
bool Refused(cDataFileSchema::Refusal* refusal, const QString& source, int number, const QString& text)
{
    *refusal = {source, number, text};
    return false;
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

// Returns the opening of a sentence without a full stop, because Determine continues it either
// with a new sentence or with " a …". The order of the tests matters: each kind that would print
// badly is taken out before the last line quotes the marker as it is.
QString cDataFileSchema::MarkerText(const std::optional<QVariant>& marker, const QString& fileName)
{
    if (!marker || marker->isNull())
        return QStringLiteral("Soubor dat %1 neuvádí svou revizi").arg(Shown(fileName));
    if (const std::optional<int> revision = MarkerRevision(marker))
        return QStringLiteral("Soubor dat %1 uvádí revizi %2").arg(Shown(fileName)).arg(*revision);
    // A list holds several stored markers. It has to be caught before the text tests, since
    // toString() of a list is empty and it would be reported as an empty text. The values Null and
    // 7 are told as "(prázdná, 7)".
    if (marker->typeId() == QMetaType::QVariantList) {
        QStringList values;
        for (const QVariant& value : marker->toList())
            values << (value.isNull() ? QStringLiteral("prázdná") : value.toString());
        return QStringLiteral("Soubor dat %1 uvádí svou revizi vícekrát (%2)").arg(Shown(fileName), values.join(QStringLiteral(", ")));
    }
    // A blob or an empty text would read as nothing between the quotes.
    if (marker->typeId() == QMetaType::QByteArray)
        return QStringLiteral("Soubor dat %1 uvádí místo své revize binární data").arg(Shown(fileName));
    if (marker->toString().trimmed().isEmpty())
        return QStringLiteral("Soubor dat %1 uvádí místo své revize prázdný text").arg(Shown(fileName));
    // What is left prints readably but is no revision, for example 2.5, which is quoted as „2.5“.
    return QStringLiteral("Soubor dat %1 uvádí neplatnou revizi „%2“").arg(Shown(fileName), marker->toString());
}

// There are four outcomes: the marker agrees with the tables, the marker stands although the
// tables differ in part, the tables decide against the marker, or nothing decides and the file is
// refused. Only the third sets a notice. The refusal is written just when nullopt is returned.
std::optional<cDataFileSchema::Revision> cDataFileSchema::Determine(jet::Database& db, const QString& fileName,
                                                                    const std::optional<QVariant>& marker, bool writable,
                                                                    QString* refusal)
{
    // A plain local is enough here, because this method shows no message and the cursor may last
    // until it returns.
    const cBusyCursor busy;
    jet::Error error;
    const auto found = kvrdata::RevisionOfFile(db, marker, kAddedAtOpening, &error);
    // A failed read is kept apart from a file whose revision cannot be told: here the engine's
    // error is the reason, and nothing is said of the tables.
    if (!found) {
        *refusal = QStringLiteral("Revizi souboru dat %1 nelze ověřit (%2).").arg(Shown(fileName), error.description);
        return std::nullopt;
    }
    // The empty notice tells the caller that the marker holds and need not be written anew.
    if (found->marked && found->shown.contains(found->revision))
        return Revision{found->revision, {}};
    // The current revision's marker over tables that are not all of it: a file that was changed
    // is opened, and the comparison then tells what differs; one without a table of it is
    // damaged, since the program's work would fail on it.
    if (found->marked) {
        // Three results are possible: an empty list opens the file, a list with names refuses it
        // as damaged, and nullopt means the tables could not be read, so the engine's error is
        // told instead.
        const auto lacked = kvrdata::MissingTables(db, found->revision, kAddedAtOpening, &error);
        if (lacked && lacked->isEmpty())
            return Revision{found->revision, {}};
        *refusal = lacked ? LacksTables(fileName, *lacked)
                          : QStringLiteral("Revizi souboru dat %1 nelze ověřit (%2).").arg(Shown(fileName), error.description);
        return std::nullopt;
    }
    // The tables decided, so the clerk is told which revision is used. For revision 12 in a
    // writable file the text ends "soubor revize 12: program s ním tak bude pracovat a revizi 12
    // do něj zapíše." The writing is only announced here; the caller has to do it.
    if (found->revision >= 0)
        return Revision{found->revision,
                        MarkerText(marker, fileName)
                            + QStringLiteral(". Podle tabulek a sloupců jeho databáze je to soubor revize %1: program s ním "
                                             "tak bude pracovat%2.")
                                  .arg(found->revision)
                                  .arg(writable ? QStringLiteral(" a revizi %1 do něj zapíše").arg(found->revision) : QString())};
    // Below zero no single revision came out. An empty list means that no known revision fits;
    // with 11 and 12 in it the text names "11, 12" and says that they cannot be told apart.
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

// Finding nothing foreign returns true without a word to the clerk. Otherwise the file is accepted
// only after a Yes and a successful removal; every other way out fills the refusal. The revision
// must be the one the file really is of, since it decides what counts as foreign.
bool cDataFileSchema::CheckTriggers(jet::Database& db, const QString& fileName, int revision, Refusal* refusal)
{
    const QString source = QStringLiteral("KVR.cDataFileSchema.CheckTriggers");
    // The optional lets the cursor end before the question and start again for the removal, which
    // a plain local could not do within one scope.
    std::optional<cBusyCursor> busy(std::in_place);
    jet::Error error;
    const std::optional<kvrdata::ForeignTriggersFound> foreign = kvrdata::ForeignTriggers(db, revision, &error);
    busy.reset();
    // An unreadable answer refuses the file, unlike in CheckCurrent, because a foreign trigger
    // that was not noticed would run at the program's writes.
    if (!foreign)
        return Refused(refusal, source, error.number,
                       QStringLiteral("Spouště souboru dat %1 nelze ověřit (%2).").arg(Shown(fileName), error.description));
    if (foreign->isEmpty())
        return true;
    // The four lists share one limit of names told, and the differences of shape come first in the
    // joined list, ahead of triggers, relations and tables.
    const QString listed = kvrdata::DifferencesText(foreign->shape + foreign->triggers + foreign->relations + foreign->tables,
                                                     kDifferencesTold);
    const QString question = ForeignQuestion(*foreign).arg(Shown(fileName), listed);
    // The test is for Yes, so any other answer leaves the file untouched and refuses it.
    if (prompt::msgBox(question, prompt::Buttons::YesNo, prompt::Icon::Question) != prompt::Answer::Yes)
        return Refused(refusal, source, jet::err::Corrupt,
                       QStringLiteral("Soubor dat %1 nebyl otevřen, protože obsahuje cizí %2; zůstal beze změny. "
                                      "Obnovte jej ze zálohy.")
                           .arg(Shown(fileName), ForeignKinds(*foreign)));
    busy.emplace();
    const std::optional<int> dropped = kvrdata::DropForeignTriggers(db, revision, &error);
    busy.reset();
    // Only the presence of a result counts, not the number dropped. A lock held by another station
    // gets its own message without the advice to restore a backup; for other errors the sentence
    // opens with tables or with triggers, depending on what was to be repaired.
    if (!dropped)
        return Refused(refusal, source, error.number,
                       error.number == jet::err::Locked
                           ? jet::messages::openBusy(fileName)
                           : QStringLiteral("%1: %2. Soubor dat %3 nebyl otevřen a zůstal, jak byl; obnovte jej ze zálohy.")
                                 .arg(foreign->tables.isEmpty() && foreign->shape.isEmpty()
                                          ? QStringLiteral("Cizí spouště nelze odstranit")
                                          : QStringLiteral("Tabulky a indexy nelze uvést do podoby databáze programu"),
                                      error.description, Shown(fileName)));
    return true;
}

namespace {

// What the clerk is asked and told of a repair: missing indexes and triggers made again, or the
// file's relations, queries and triggers put right as well.
struct RepairTexts {
    // This text and the question are appended to the Mismatch sentence, so they bring their own
    // leading space or line breaks.
    QString readOnly;
    QString question;
    // A whole sentence: it is shown alone, or followed by what still differs after the repair.
    QString done;
    // Has no full stop, because CheckCurrent continues it with a colon and the reason.
    QString failed;
};

RepairTexts TextsOf(const kvrdata::SchemaRepairs& repairs)
{
    // When only indexes or triggers are missing, the clerk is promised just their creation. A
    // single relation, query, foreign trigger or table to repair switches to the wider texts,
    // since the repair then changes things that already exist in the file.
    if (repairs.relations == 0 && repairs.queries == 0 && repairs.foreignTriggers == 0 && repairs.tables == 0)
        return {QStringLiteral(" Soubor lze jen číst, proto chybějící indexy a spouště vztahů nelze vytvořit znovu."),
                QStringLiteral("\n\nBez indexů a spouští vztahů program neuhlídá vazby mezi záznamy ani jejich jedinečnost. "
                               "Vytvořit chybějící indexy a spouště vztahů nyní znovu?"),
                QStringLiteral("Chybějící indexy a spouště vztahů byly vytvořeny znovu."),
                QStringLiteral("Chybějící indexy a spouště vztahů nelze vytvořit znovu")};
    // Each kind of repair adds its own reason before the common question. With one relation, two
    // queries and no table the first and the third sentence are joined. The test above makes sure
    // that at least one reason is there.
    QStringList why;
    if (repairs.missing > 0 || repairs.relations > 0 || repairs.foreignTriggers > 0)
        why << QStringLiteral("Bez vztahů, indexů a spouští databáze programu neuhlídá program vazby mezi záznamy ani jejich "
                              "jedinečnost.");
    if (repairs.tables > 0)
        why << QStringLiteral("S určením tabulek a indexy, které program nevytvořil, by zápis odmítal správné záznamy.");
    if (repairs.queries > 0)
        why << QStringLiteral("S uloženými dotazy, které chybí nebo se liší od dotazů programu, by program četl jiné záznamy, než má.");
    return {QStringLiteral(" Soubor lze jen číst, proto jej program nemůže uvést do podoby databáze programu. Obnovte jej ze "
                           "zálohy."),
            QStringLiteral("\n\n") + why.join(u' ')
                + QStringLiteral(" Uvést vztahy, uložené dotazy, indexy a spouště nyní do podoby databáze programu?"),
            QStringLiteral("Vztahy, uložené dotazy, indexy a spouště byly uvedeny do podoby databáze programu."),
            QStringLiteral("Vztahy, uložené dotazy, indexy a spouště nelze uvést do podoby databáze programu")};
}

} // namespace

// Meant for a file already at the current revision. It mostly informs: a difference is told or
// offered for repair and the file is opened all the same. The one refusal comes when the clerk
// declines a repair that includes saved queries.
bool cDataFileSchema::CheckCurrent(jet::Database& db, const QString& fileName, bool readOnly, Refusal* refusal)
{
    const QString source = QStringLiteral("KVR.cDataFileSchema.CheckCurrent");
    std::optional<cBusyCursor> busy(std::in_place);
    jet::Error error;
    const auto differences = kvrdata::SchemaDifferences(db, cAgendaVerze::CurrentRevision, kAddedAtOpening, &error);
    // A comparison that cannot be made is logged and does not stop the opening.
    if (!differences) {
        datafiles::LogError(source, error.number, error.description);
        return true;
    }
    if (differences->isEmpty())
        return true;
    // Not every difference can be repaired from the program's schema. When none can, or when that
    // cannot be found out, the clerk is told of the mismatch and advised to restore a backup, with
    // nothing to decide.
    const std::optional<kvrdata::SchemaRepairs> repairs = kvrdata::RepairsNeeded(db, cAgendaVerze::CurrentRevision, &error);
    busy.reset();
    if (!repairs || repairs->total() == 0) {
        prompt::msgBox(Mismatch(fileName, *differences) + QStringLiteral(" Obnovte jej ze zálohy."), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation);
        return true;
    }
    const RepairTexts texts = TextsOf(*repairs);
    // A repair would have to write, so a read-only file gets the explanation in place of the
    // question.
    if (readOnly) {
        prompt::msgBox(Mismatch(fileName, *differences) + texts.readOnly, prompt::Buttons::Ok, prompt::Icon::Exclamation);
        return true;
    }
    // The program's reads go through its saved queries: with other ones it would show and book
    // other records than it means, so a file whose queries are kept is not worked on.
    const bool queries = repairs->queries > 0;
    // The warning added to the question and the result of a No hang on the same flag and must stay
    // in step. Without differing queries a No returns true and Refused is not called; with them
    // the refusal is filled in and its false is returned.
    if (prompt::msgBox(Mismatch(fileName, *differences) + texts.question
                           + (queries ? QStringLiteral(" Jinak soubor nebude otevřen.") : QString()),
                       prompt::Buttons::YesNo, prompt::Icon::Question)
        != prompt::Answer::Yes)
        return !queries
            || Refused(refusal, source, jet::err::Corrupt,
                       QStringLiteral("Soubor dat %1 nebyl otevřen, protože se jeho uložené dotazy liší od dotazů "
                                      "programu; zůstal beze změny. Obnovte jej ze zálohy.")
                           .arg(Shown(fileName)));
    busy.emplace();
    const std::optional<int> made = kvrdata::RepairFromProgramSchema(db, cAgendaVerze::CurrentRevision, &error);
    // The schema is compared once more after a successful repair, because the repair may not cover
    // every difference found at first; the closing message then names what is left.
    const auto remaining = made ? kvrdata::SchemaDifferences(db, cAgendaVerze::CurrentRevision, kAddedAtOpening, &error)
                                : std::nullopt;
    busy.reset();
    // Another station's write is only a moment's wait: nothing was made, and the offer comes
    // again at the next opening.
    if (!made && error.number == jet::err::Locked) {
        datafiles::LogError(source, error.number, jet::messages::writeBusy(), true);
        return true;
    }
    if (!made) {
        // Rows that a unique index would refuse came in while it was missing.
        const QString why = error.number == jet::err::DuplicateKey
            ? QStringLiteral("v souboru jsou záznamy se stejnou hodnotou, kterou má jedinečný index hlídat")
            : error.description;
        datafiles::LogError(source, error.number,
                            texts.failed + QStringLiteral(": %1. Soubor dat zůstal, jak byl; obnovte jej ze zálohy.").arg(why),
                            true);
        return true;
    }
    // Differences that outlast the repair are told together with its success, so the clerk does
    // not take the file for fully matching.
    if (remaining && !remaining->isEmpty())
        prompt::msgBox(texts.done + u' ' + Mismatch(fileName, *remaining) + QStringLiteral(" Obnovte jej ze zálohy."),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation);
    else
        prompt::msgBox(texts.done, prompt::Buttons::Ok, prompt::Icon::Information);
    return true;
}

// Stricter than CheckCurrent: values that cannot be read or rewritten keep the file closed,
// because sums and filters over them would be wrong without anyone noticing. The clerk is not
// asked, as the rewrite keeps what the values say and changes only how they are stored.
bool cDataFileSchema::CheckValues(jet::Database& db, const QString& fileName, bool readOnly, Refusal* refusal,
                                  kvrdata::SpelledValuesAhead* ahead)
{
    const QString source = QStringLiteral("KVR.cDataFileSchema.CheckValues");
    std::optional<cBusyCursor> busy(std::in_place);
    jet::Error error;
    const auto spelled = kvrdata::ValuesSpelledAsText(db, &error, ahead);
    if (!spelled)
        return Refused(refusal, source, error.number,
                       QStringLiteral("Hodnoty souboru dat %1 nelze ověřit (%2).").arg(Shown(fileName), error.description));
    if (spelled->isEmpty())
        return true;
    // Made before the rewrite from the values as they were found, and used in whichever message
    // follows: the read-only refusal, the failed rewrite or the closing notice.
    const QString listed = kvrdata::DifferencesText(kvrdata::SpelledValuesText(*spelled), kDifferencesTold);
    if (readOnly)
        return Refused(refusal, source, jet::err::Corrupt,
                       QStringLiteral("Soubor dat %1 je poškozen: %2. Výpočty a výběry by vzaly text místo hodnoty a "
                                      "soubor lze jen číst, proto jej program nemůže přepsat. Soubor nebyl otevřen; "
                                      "obnovte jej ze zálohy.")
                           .arg(Shown(fileName), listed));
    // The cursor from the start still covers this step, as no question comes between reading and
    // rewriting. It ends just after, before the notice is shown.
    const bool rewritten = kvrdata::RewriteSpelledValues(db, *spelled, &error);
    busy.reset();
    // A locked file is reported as busy, since a later opening may succeed; with other errors the
    // message names the values and the engine's reason.
    if (!rewritten)
        return Refused(refusal, source, error.number,
                       error.number == jet::err::Locked
                           ? jet::messages::openBusy(fileName)
                           : QStringLiteral("V souboru dat %1 %2. Hodnoty nelze přepsat (%3); soubor nebyl otevřen a "
                                            "zůstal, jak byl. Obnovte jej ze zálohy.")
                                 .arg(Shown(fileName), listed, error.description));
    prompt::msgBox(QStringLiteral("V souboru dat %1 byla čísla a data zapsaná jako text: %2. Výpočty a výběry by s nimi "
                                  "počítaly jako s textem, proto je program přepsal na hodnoty, které vyjadřují.")
                       .arg(Shown(fileName), listed),
                   prompt::Buttons::Ok, prompt::Icon::Information);
    return true;
}
