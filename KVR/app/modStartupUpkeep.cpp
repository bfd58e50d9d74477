/*
 * Prepares the program folder during the start: applies .rg setting files, moves .new files over
 * the data files they replace, clears left-over temporaries and repairs the report database from
 * time to time. What must last between starts is kept in the configuration, as the repair counter
 * and its limit, and in the file names: a handled .rg or .new file is deleted or renamed so that
 * the next start does not pick it up again. Import and replacement problems go to the log; a
 * failed repair or compaction also shows a message.
 */
#include "KVR/app/modStartupUpkeep.h"

#include "KVR/helpers/modAPI.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/cDataFileArchive.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace modStartupUpkeep {

namespace {

const QString RunCount = QStringLiteral("RunCount");
const QString RunCountMax = QStringLiteral("RunCountMax");
// The value 1 asks for a repair at the next start whatever the counter says; it returns to 0 once
// that start's upkeep succeeds.
const QString AutoRepair = QStringLiteral("AutoRepair");
const QString ReportFile = QStringLiteral("Sestavy.mdb");
constexpr int kFileError = 75;   // path/file access error

// A whole number of 32 bits written as a DWORD (negative values as their two's complement).
std::optional<qint64> dwordOf(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    // The range joins signed and unsigned 32-bit numbers, so both -1 and 4294967295 are accepted,
    // while 4294967296 is refused.
    if (!ok || number < -2147483648LL || number > 4294967295LL)
        return std::nullopt;
    return number;
}

QString itemText(const QString& line, const char* name, const QString& defaultValue)
{
    return vb::CStr(GetStringItem(line, QLatin1String(name), defaultValue));
}

// Records the program folder as the place of the help file and of its contents file. An .rg line
// with Type 0 and ValueName HELP triggers it.
void registerHelp()
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\Help");
    modAPI::SaveRegValue(key, QStringLiteral("KVR.HLP"), home::programFolder(), modAPI::REG_SZ);
    modAPI::SaveRegValue(key, QStringLiteral("KVR.CNT"), home::programFolder(), modAPI::REG_SZ);
}

bool importFile(const QString& path, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("soubor nelze otevřít");
        return false;
    }
    // Splitting at the line feed leaves the carriage return of Windows line ends in place;
    // trimmed() removes it in both loops below.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();
    // Every line is checked before any is written: a file applies whole or not at all.
    for (int i = 0; i < lines.size(); ++i) {
        QString lineProblem;
        if (!CheckRegLine(lines[i].trimmed(), &lineProblem)) {
            *problem = QStringLiteral("řádek %1: %2").arg(i + 1).arg(lineProblem);
            return false;
        }
    }
    for (const QString& line : lines) {
        QString lineProblem;
        ApplyRegLine(line.trimmed(), &lineProblem);
    }
    // The settings are already written at this point. Reporting a failure hands the file to
    // setAside, whose renaming keeps it from being applied again.
    if (!QFile::remove(path)) {
        *problem = QStringLiteral("soubor nelze smazat");
        return false;
    }
    return true;
}

// A failing file is logged and set aside so that the next start does not apply it again.
void setAside(const QString& path, const QString& problem)
{
    const QString bad = path + QStringLiteral(".bad");
    // QFile::rename does not overwrite, so a .bad file from an earlier start has to go first.
    QFile::remove(bad);
    const bool moved = QFile::rename(path, bad);
    datafiles::LogError(QStringLiteral("modMain.ImportRegFiles"), kFileError,
                        QStringLiteral("%1: %2%3").arg(QFileInfo(path).fileName(), problem,
                                                       moved ? QStringLiteral(" (uložen jako .rg.bad)") : QString()));
}

// The existing file of the folder that `name` names, whatever its letter case; else `name`.
QString existingSpelling(const QDir& dir, const QString& name)
{
    // Where the file system tells letter case apart, sestavy.mdb and Sestavy.mdb are two files.
    // Taking the spelling found on disk makes the update replace that file instead of landing
    // beside it.
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

void newFileError(int number, const QString& description, const QString& target)
{
    const QString line = QStringLiteral("modMain.NewStartupFiles: %1 - %2 (%3)").arg(number).arg(description, target);
    datafiles::WriteLog(line, true);
}

QString report(const QString& what, const QString& path, const jet::Error& error)
{
    return QStringLiteral("%1 ERR - %2 - %3 - %4").arg(what, path).arg(error.number).arg(error.description);
}

// Said only when the log took it.
QString zaznamenano(bool logged)
{
    return logged ? QStringLiteral(" Číslo chyby bylo zaznamenáno do LOG souboru") : QString();
}

void showDatabaseError(const QStringList& lines)
{
    prompt::msgBox(lines.join(QStringLiteral("\r\n")), prompt::Buttons::Ok, prompt::Icon::Critical,
                   QStringLiteral("Chyba databáze"));
}

// Whether the repair is due, with the counter's new value.
bool repairDue(qint32& runCount, qint32 runCountMax, qint32 autoRepair)
{
    const bool asked = autoRepair == 1;
    // A negative counter switches the periodic repair off and stays as it is; only an explicit
    // request then leads to a repair.
    if (runCount < 0)
        return asked;
    if (asked) {
        runCount = 0;
        return true;
    }
    // With a limit of 10 and a counter of 0, ten starts raise it to 10 without a repair; the
    // eleventh finds 10, sets 0 and repairs. A limit of 0 makes the repair due at each start.
    if (runCount < runCountMax) {
        ++runCount;
        return false;
    }
    runCount = 0;
    return true;
}

// Repair, compaction into _Sestavy.mdb and the atomic swap; false after a reported failure.
bool repairReportFile()
{
    const QString path = home::programFile(ReportFile);
    jet::Error error;
    if (!jet::Database::repairDatabase(path, &error)) {
        const bool logged = datafiles::WriteLog(report(QStringLiteral("REPAIR"), path, error), true);
        showDatabaseError({QStringLiteral("Chyba při opravě databáze sestav !"), QStringLiteral("Databáze nebyla opravena !"),
                           QStringLiteral("Během opravy databáze se vyskytla chyba.") + zaznamenano(logged)});
        return false;
    }
    datafiles::WriteLog(QStringLiteral("REPAIR OK - ") + path);
    const QString copy = home::programFile(QStringLiteral("_") + ReportFile);
    // An interrupted run may have left a copy behind; it is removed so that compaction begins
    // without a target file.
    QFile::remove(copy);
    if (!jet::Database::compactDatabase(path, copy, &error)) {
        QFile::remove(copy);
        const bool logged = datafiles::WriteLog(report(QStringLiteral("COMPACT"), path, error), true);
        showDatabaseError({QStringLiteral("Chyba při komprimaci databáze sestav !"),
                           QStringLiteral("Databáze nebyla zkomprimována !"),
                           QStringLiteral("Během komprimace databáze se vyskytla chyba.") + zaznamenano(logged)});
        return false;
    }
    datafiles::WriteLog(QStringLiteral("COMPACT OK - ") + path);
    std::error_code ec;
    // Renaming within one folder replaces the old file in a single step, so the report database is
    // never missing or half written. Compaction has written only to the copy until now.
    std::filesystem::rename(copy.toStdString(), path.toStdString(), ec);
    if (ec) {
        datafiles::WriteLog(QStringLiteral("modMain.ReportFileRepair: %1 - %2 (%3)")
                                .arg(kFileError).arg(QString::fromStdString(ec.message()), path),
                            true);
        return false;
    }
    return true;
}

// One line of a .rg file, checked and, with `apply`, written.
bool regLine(const QString& line, QString* problem, bool apply)
{
    // A line without Type counts as type 0, which writes nothing unless ValueName is HELP.
    const QString typeText = itemText(line, "Type", QStringLiteral("0"));
    const auto type = dwordOf(typeText);
    if (!type) {
        *problem = QStringLiteral("neplatný Type '%1'").arg(typeText);
        return false;
    }
    const QString key = itemText(line, "KeyName", modAPI::ConfigKey);
    const QString name = itemText(line, "ValueName", QStringLiteral("x"));
    if (*type == modAPI::REG_SZ) {
        const QString value = itemText(line, "Value", QString());
        // An empty text is passed over, so a line of this type cannot clear an existing setting.
        if (apply && !value.isEmpty())
            modAPI::SaveRegValue(key, name, value, modAPI::REG_SZ);
    } else if (*type == modAPI::REG_DWORD) {
        const QString text = itemText(line, "Value", QStringLiteral("0"));
        const auto value = dwordOf(text);
        if (!value) {
            *problem = QStringLiteral("hodnota '%1' není číslo").arg(text);
            return false;
        }
        // The cast to quint32 wraps the number into 32 bits: 4294967295 becomes 0xFFFFFFFF and is
        // handed over as -1, exactly like a written -1.
        if (apply)
            modAPI::SaveRegValue(key, name, qint32(quint32(*value)), modAPI::REG_DWORD);
    } else if (apply && *type == 0 && name == u"HELP") {
        registerHelp();
    }
    // An unknown numeric type passes the check and writes nothing, so it does not cause the whole
    // file to be refused.
    return true;
}

} // namespace

bool ApplyRegLine(const QString& line, QString* problem)
{
    return regLine(line, problem, true);
}

bool CheckRegLine(const QString& line, QString* problem)
{
    return regLine(line, problem, false);
}

void ImportRegFiles()
{
    const QDir dir(home::programFolder());
    // Files are applied in name order, so when two set the same value the later name wins. The
    // pattern does not match files set aside as .rg.bad.
    const QStringList files = dir.entryList({QStringLiteral("*.rg")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QString problem;
        if (!importFile(dir.filePath(name), &problem))
            setAside(dir.filePath(name), problem);
    }
    // A value that reads as 1 is written back as a DWORD, whatever type it was stored with. The
    // default of -1 keeps a missing setting missing.
    const QVariant filter = modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("PredpisFilterStartSelect"), -1);
    if (vb::CStr(filter) == u"1")
        modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("PredpisFilterStartSelect"), 1, modAPI::REG_DWORD);
}

// The list limits what a .new file may overwrite. Letter case is ignored because existingSpelling
// returns the name as it stands on disk.
bool IsReplaceableDataFile(const QString& fileName)
{
    static const QStringList files = {QStringLiteral("KVR.MDB"), QStringLiteral("vzor.mdb"), QStringLiteral("Ukazka.mdb"),
                                      QStringLiteral("Sestavy.mdb"), QStringLiteral("Konstrukce.txt")};
    return files.contains(fileName, Qt::CaseInsensitive);
}

void NewStartupFiles(const QString& Folder)
{
    const QDir dir(Folder.isEmpty() ? home::programFolder() : home::programFolder() + u'/' + Folder);
    const QStringList files = dir.entryList({QStringLiteral("*.new")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString stem = name.chopped(4);
        // The shortest usable stem is one character of name and three of extension. A shorter one
        // ends the run, and the files after it in name order stay for the next start.
        if (stem.size() < 4) {
            newFileError(kFileError, QStringLiteral("Název aktualizace je příliš krátký"), dir.filePath(name));
            return;
        }
        // The stem carries the extension without its dot: Sestavymdb.new gives the stem
        // Sestavymdb, split into Sestavy and mdb, so the target is Sestavy.mdb.
        const QString target = existingSpelling(dir, stem.chopped(3) + u'.' + stem.right(3));
        if (!IsReplaceableDataFile(target)) {
            newFileError(kFileError, QStringLiteral("Aktualizace smí nahradit jen datový soubor programu"),
                         dir.filePath(target));
            // A refused file gets a name that no longer matches *.new, so it is reported once; the
            // loop then goes on with the next file.
            QFile::remove(dir.filePath(name) + QStringLiteral(".bad"));
            QFile::rename(dir.filePath(name), dir.filePath(name) + QStringLiteral(".bad"));
            continue;
        }
        std::error_code ec;
        // This rename replaces an existing target, which QFile::rename would refuse to do, and it
        // uses up the .new file in the same step.
        std::filesystem::rename(dir.filePath(name).toStdString(), dir.filePath(target).toStdString(), ec);
        if (ec) {
            newFileError(kFileError, QString::fromStdString(ec.message()), dir.filePath(target));
            return;
        }
    }
}

void RemoveStaleTemporaries()
{
    datafiles::cDataFileArchive::RemoveStaleTemporaries(home::programFolder());
    datafiles::cDataFileArchive::RemoveStaleTemporaries(home::programFile(QStringLiteral("Extr")));
}

void ReportFileRepair(const std::function<void(const QString&)>& message)
{
    auto say = [&](const QString& text) {
        if (message)
            message(text);
    };
    datafiles::Trap(QStringLiteral("modMain.ReportFileRepair"), false, [&] {
        qint32 runCount = vb::CLng(vb::Nz(modAPI::GetRegSetting(modAPI::ConfigKey, RunCount, 0), 0));
        qint32 runCountMax = vb::CLng(vb::Nz(modAPI::GetRegSetting(modAPI::ConfigKey, RunCountMax, -1), -1));
        const qint32 autoRepair = vb::CLng(vb::Nz(modAPI::GetRegSetting(modAPI::ConfigKey, AutoRepair, 0), 0));
        // Here -1 stands for a limit that was never set; the default of 10 is stored so that it
        // can be changed in the configuration.
        if (runCountMax == -1) {
            runCountMax = 10;
            modAPI::SaveRegValue(modAPI::ConfigKey, RunCountMax, runCountMax, modAPI::REG_DWORD);
        }
        if (repairDue(runCount, runCountMax, autoRepair)) {
            say(QStringLiteral("probíhá údržba souboru sestav ..."));
            if (!repairReportFile())
                return false;
        }
        // A failed repair returns before these lines, so the stored counter and request stay as
        // they were: a counter of 10 with a limit of 10 is still due at the next start, which
        // tries again.
        modAPI::SaveRegValue(modAPI::ConfigKey, RunCount, runCount, modAPI::REG_DWORD);
        modAPI::SaveRegValue(modAPI::ConfigKey, AutoRepair, 0, modAPI::REG_DWORD);
        return true;
    }, true);
    // The empty text clears the message line, after a failed repair as well.
    say(QString());
}

} // namespace modStartupUpkeep
