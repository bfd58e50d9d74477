/*
 * Checks the log from text to screen: how error lines and entries are built, what reaches the file
 * and which boxes appear. The ComponentLog tests write real files under the test home and read
 * them back, while the boxes are taken from a recording prompt. Frame is tested with bodies that
 * return, throw and run in debug mode. The ErrObject tests drive the two stacks down to their
 * bottom elements, where error 28 is expected.
 */
#include "platform/core/log/ComponentLog.h"
#include "platform/core/log/HeldMessages.h"
#include "platform/core/log/LogWriter.h"
#include "platform/core/vberror/VbError.h"

#include "platform/testsupport/TestHome.h"
#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kvrlog;

namespace {

// The failure names the file and why.
QString failure(const QString& file, const QString& reason)
{
    return QStringLiteral("Zápis do LOG souboru %1 nebyl proveden: %2 !").arg(kvrtest::path(file), reason);
}

// The VB error number that a call raises, 0 when it raises none.
template <class Call>
int raisedNumber(Call&& call)
{
    // Only VbError is caught; another exception leaves the helper and fails the test. Zero can
    // stand for "nothing raised" because no test here expects an error numbered 0.
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(ErrorLine, SourceLinePartNumberAndDescription)
{
    struct Case { const char* source; int number; const char* description; int line; const char* expected; };
    const Case cases[] = {
        {"KVRZaklad.cNajemneItem.LoadData", 91, "Object not set", 0, "KVRZaklad.cNajemneItem.LoadData: 91 - Object not set"},
        {"KVRdata.cDoubleDatabase.InitDatabase", -2147467259, "Chyba", 0,
         "KVRdata.cDoubleDatabase.InitDatabase: -2147467259 - Chyba"},
        {"KVR.frmMain.Form_Load", 13, "Type mismatch", 120, "KVR.frmMain.Form_Load(120): 13 - Type mismatch"},
        {"KVRVystupy.cX.Y", 0, "", 0, "KVRVystupy.cX.Y: 0 - "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogWriter::ErrorLine(QString::fromUtf8(c.source), c.number, QString::fromUtf8(c.description), c.line),
                  QString::fromUtf8(c.expected));
}

// An entry gets exactly one closing CR LF. "a\r\n" gains no second one, while "a\r\nb" keeps its
// inner break and still gets one at the end. A time of 0:00 disappears, so the TAB follows the
// date directly.
TEST(LogEntry, DateTimeTabMessageCrLfOnce)
{
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(LogWriter::Entry(afternoon, QStringLiteral("zpráva")), QStringLiteral("5.3.2024 14:07:09\tzpráva\r\n"));
    EXPECT_EQ(LogWriter::Entry(afternoon, QStringLiteral("a\r\n")), QStringLiteral("5.3.2024 14:07:09\ta\r\n"));
    EXPECT_EQ(LogWriter::Entry(afternoon, QStringLiteral("a\r\nb")), QStringLiteral("5.3.2024 14:07:09\ta\r\nb\r\n"));
    EXPECT_EQ(LogWriter::Entry(QDateTime(QDate(2024, 12, 31), QTime(0, 0)), QStringLiteral("m")),
              QStringLiteral("31.12.2024\tm\r\n"));
}

TEST(ComponentLog, AppendsUtf8EntriesToItsFileAndShowsOnlyWhenAsked)
{
    const ComponentLog log(QStringLiteral("KVRZaklad"), QStringLiteral("KVR.LOG"));
    EXPECT_EQ(log.FilePath(), kvrtest::path(QStringLiteral("KVR.LOG")));
    EXPECT_TRUE(log.WriteLog(QStringLiteral("první řádek"), false, 48));
    // The first call passed false, so the entry is in the file but no box has come up.
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_TRUE(log.WriteLog(QStringLiteral("druhý"), true, 48));

    const QStringList lines = QString::fromUtf8(kvrtest::readFile(log.FilePath())).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);   // two entries and the empty text after the last CR LF
    // Only the end of the line is compared, since the date and time before the TAB change with
    // every run.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tprvní řádek")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\tdruhý")));
    EXPECT_EQ(lines[2], QString());

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    const auto& box = kvrtest::prompt().shown()[0];
    EXPECT_EQ(box.text, QStringLiteral("druhý"));
    EXPECT_EQ(box.title, QStringLiteral("Chyba"));
    // Style 48 comes out as the exclamation icon with a single OK button.
    EXPECT_EQ(box.icon, prompt::Icon::Exclamation);
    EXPECT_EQ(box.buttons, prompt::Buttons::Ok);
}

// While held, a message with an OK button waits for its owner, who may tell it within its own;
// what the owner leaves is shown as the hold ends, and a question is asked at once.
TEST(ComponentLog, HeldMessagesWaitForTheirOwnerAndQuestionsAreNotHeld)
{
    const ComponentLog log(QStringLiteral("KVRdata"), QStringLiteral("KVRdata.LOG"));
    kvrtest::prompt().clear();
    {
        // From here to the end of the block the hold is alive, and the order of the calls decides
        // what is shown when.
        HeldMessages held;
        EXPECT_TRUE(log.WriteLog(QStringLiteral("vzatá"), true, 48));
        EXPECT_TRUE(log.WriteLog(QStringLiteral("otázka"), true, 4 + 32));
        // "vzatá" came first but waits; the question went past the hold because its style offers
        // more than OK.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("otázka")});
        // Take hands the text over and removes it from the hold, which is why "vzatá" is missing
        // from the shown texts at the end.
        EXPECT_EQ(held.Take(), QStringList{QStringLiteral("vzatá")});
        {
            // A nested hold catches the message while it lives. When it ends it shows what is left
            // itself, and does not pass it to the outer hold.
            HeldMessages inner;
            EXPECT_TRUE(log.WriteLog(QStringLiteral("vnitřní"), true, 48));
        }
        EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{QStringLiteral("otázka"), QStringLiteral("vnitřní")}));
        EXPECT_TRUE(log.WriteLog(QStringLiteral("ponechaná"), true, 48));
        // Still two: with the inner hold gone, the outer one is in force again and keeps
        // "ponechaná" back.
        EXPECT_EQ(kvrtest::prompt().texts().size(), 2);
    }
    // The outer hold has ended, so the message nobody took is shown last, with its own title and
    // icon.
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("otázka"), QStringLiteral("vnitřní"), QStringLiteral("ponechaná")}));
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    EXPECT_EQ(kvrtest::prompt().shown().back().icon, prompt::Icon::Exclamation);
    // Every message went to the log as it came.
    const QString written = QString::fromUtf8(kvrtest::readFile(log.FilePath()));
    for (const char* text : {"vzatá", "otázka", "vnitřní", "ponechaná"})
        EXPECT_TRUE(written.contains(QString::fromUtf8(text))) << text;
    // No hold remains registered once the outermost one is gone, so later messages are shown
    // directly.
    EXPECT_EQ(HeldMessages::Current(), nullptr);
}

TEST(ComponentLog, UnwritableLogShowsOnlyTheFailureMessage)
{
    // A folder standing where the log file should be cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(kvrtest::path(QStringLiteral("KVRdata.Log"))));
    const ComponentLog log(QStringLiteral("KVRdata"), QStringLiteral("KVRdata.Log"));
    // The box for "chyba" was asked for, yet only the write failure is shown, with the critical
    // icon in place of the one style 48 gives.
    EXPECT_FALSE(log.WriteLog(QStringLiteral("chyba"), true, 48));
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, failure(QStringLiteral("KVRdata.Log"), QStringLiteral("na jeho místě je složka")));
    EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::Critical);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
}

// A link planted as the log is not followed: its target stays as it was and the link a link.
TEST(ComponentLog, ALinkInTheLogsPlaceIsNotWrittenThrough)
{
    // The target gets known content first, so that a write through the link would show as a
    // change.
    const QString target = kvrtest::path(QStringLiteral("cizi.txt"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("cizí obsah");
    file.close();
    ASSERT_TRUE(QFile::link(target, kvrtest::path(QStringLiteral("KVR.LOG"))));
    const ComponentLog log(QStringLiteral("KVR"), QStringLiteral("KVR.LOG"));
    EXPECT_FALSE(log.WriteLog(QStringLiteral("chyba"), false, 48));
    EXPECT_EQ(kvrtest::readFile(target), QByteArray("cizí obsah"));
    EXPECT_TRUE(QFileInfo(log.FilePath()).isSymLink());
    // The message was not to be shown, but the failure to write is shown all the same.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, failure(QStringLiteral("KVR.LOG"), QStringLiteral("na jeho místě je symbolický odkaz")));
}

// A body that throws must leave one log entry, one box and the failure value, with nothing left on
// the procedure stack. The log line and the box carry the same error in different order.
TEST(ComponentLog, FrameLogsOnceShowsOnceAndReturnsTheFailureValue)
{
    const ComponentLog log(QStringLiteral("KVRZaklad"), QStringLiteral("KVR.LOG"));
    cErrObject err;
    bool bodyRan = false;
    const int result = log.Frame(QStringLiteral("cNajemneItem.LoadData"), -1, [&]() -> int {
        bodyRan = true;
        // While the body runs, its name is on the stack at index 1, with the component's name put
        // before it.
        EXPECT_EQ(err.ProcTreeItem(1), QStringLiteral("KVRZaklad.cNajemneItem.LoadData"));
        throw vb::VbError(-2147217900, QStringLiteral("Syntax error"));
    }, &err);
    EXPECT_TRUE(bodyRan);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(err.Number(), 0);            // resuming out of the handler empties the current error
    EXPECT_EQ(err.ProcTreeCount(), 0);

    const QString text = QString::fromUtf8(kvrtest::readFile(log.FilePath()));
    // One CR LF means one entry: the error was logged a single time.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\tKVRZaklad.cNajemneItem.LoadData: -2147217900 - Syntax error\r\n")));
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    // The clerk reads the error's sentence first; where it arose and its number follow.
    EXPECT_EQ(kvrtest::prompt().shown()[0].text,
              QStringLiteral("Syntax error\n\n(KVRZaklad.cNajemneItem.LoadData, chyba -2147217900)"));

    // A body that succeeds gives its own 7, not the failure value 0, and the number of boxes stays
    // at 1.
    EXPECT_EQ(log.Frame(QStringLiteral("c.Ok"), 0, [] { return 7; }, &err), 7);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}

// With debug mode on, Frame neither logs nor swallows the error: it reaches the caller and the log
// file is not even created.
TEST(ComponentLog, FrameInDebugModeLetsTheErrorThrough)
{
    ComponentLog log(QStringLiteral("KVRZaklad"), QStringLiteral("KVR.LOG"));
    log.setDebugMode(true);
    EXPECT_THROW(log.Frame(QStringLiteral("c.P"), false, []() -> bool { throw vb::VbError(5, QStringLiteral("x")); }),
                 vb::VbError);
    EXPECT_FALSE(QFile::exists(log.FilePath()));
}

// Index 0 is the empty bottom text and the names follow in the order entered, so A is 1 and B is
// 2.
TEST(ErrObject, ProcedureStack)
{
    cErrObject err;
    err.ProcEnter(QStringLiteral("A"));
    err.ProcEnter(QStringLiteral("B"));
    EXPECT_EQ(err.ProcTreeCount(), 2);
    EXPECT_EQ(err.ProcTreeItem(0), QString());
    EXPECT_EQ(err.ProcTreeItem(1), QStringLiteral("A"));
    EXPECT_EQ(err.ProcTreeItem(2), QStringLiteral("B"));
    // With two names the valid indexes are 0 to 2; -1 and 3 are the nearest ones outside.
    for (int index : {-1, 3})
        EXPECT_EQ(raisedNumber([&] { err.ProcTreeItem(index); }), 9) << index;
    err.ProcExit();
    err.ProcExit();
    EXPECT_EQ(err.ProcTreeCount(), 0);
    // Two exits match the two entries; the third finds only the bottom text and raises 28, which
    // also stays as the current error.
    EXPECT_EQ(raisedNumber([&] { err.ProcExit(); }), 28);
    EXPECT_EQ(err.Number(), 28);
}

// States come back in reverse order: 13 was saved last and returns first, then 91. Clear in
// between empties the current error without touching the saved ones.
TEST(ErrObject, PushAndPopRestoreSavedStates)
{
    cErrObject err;
    auto set = [&](int number, const char* description, const char* helpFile, int helpContext) {
        err.setNumber(number);
        err.setDescription(QString::fromUtf8(description));
        err.setHelpFile(QString::fromUtf8(helpFile));
        err.setHelpContext(helpContext);
    };
    set(91, "first", "a.hlp", 1);
    err.Push();
    set(13, "second", "b.hlp", 2);
    err.Push();
    err.Clear();
    EXPECT_EQ(err.Number(), 0);
    EXPECT_EQ(err.Description(), QString());

    err.Pop();
    EXPECT_EQ(err.Number(), 13);
    EXPECT_EQ(err.Description(), QStringLiteral("second"));
    EXPECT_EQ(err.HelpFile(), QStringLiteral("b.hlp"));
    EXPECT_EQ(err.HelpContext(), 2);
    err.Pop();
    EXPECT_EQ(err.Number(), 91);
    EXPECT_EQ(err.Description(), QStringLiteral("first"));
    EXPECT_EQ(err.HelpContext(), 1);
    // Help context was 1 before this call and is 0 after it, which shows that the empty record was
    // copied before 28 was raised.
    EXPECT_EQ(raisedNumber([&] { err.Pop(); }), 28);   // the current error was emptied first
    EXPECT_EQ(err.HelpContext(), 0);
    err.Clear();
    EXPECT_EQ(err.HelpFile(), QString());
}

// For a body without a result, Frame answers true when it ran to its end and false when it threw.
// An exception that is no VbError is logged under number 5 with its own text.
TEST(ComponentLog, FrameWithoutResultTellsWhetherTheBodyRanThrough)
{
    const ComponentLog log(QStringLiteral("KVRVystupy"), QStringLiteral("KVRVystupy.Log"));
    int steps = 0;
    EXPECT_TRUE(log.Frame(QStringLiteral("cSestava.Tisk"), [&] { ++steps; }));
    EXPECT_FALSE(log.Frame(QStringLiteral("cSestava.Tisk"), [&] {
        ++steps;
        throw std::runtime_error("disk");
    }));
    // Both bodies ran, the second up to its throw.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(QString::fromUtf8(kvrtest::readFile(log.FilePath())).endsWith(QStringLiteral("\tKVRVystupy.cSestava.Tisk: 5 - disk\r\n")));
}
