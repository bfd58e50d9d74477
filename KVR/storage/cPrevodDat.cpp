/*
 * Leads the clerk through the conversion of an old Jet file: check, question, conversion,
 * registration, report. The public methods for data files all end in Prevod, which tells an
 * ordinary file from one out of a backup by the Jmeno it is given; the system database has a
 * shorter path of its own. Every path opens the old file through OpenSource, so a reader set by
 * setSource replaces the Jet one for all of them. An empty returned path means that there is no
 * new file to open, and that the clerk has already been told of a failure.
 */
#include "KVR/storage/cPrevodDat.h"

#include "KVR/helpers/cLongWork.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/modSecurity.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/conversion/cDataFileConversion.h"
#include "KVRdata/conversion/cSystemDatabaseConversion.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/mdb/MdbFile.h"
#include "platform/core/prompt/Prompt.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Převod dat z předchozí verze");

cPrevodDat::Source& source()
{
    // One reader for the whole process, built on first use; while it is empty, OpenSource falls
    // back to the Jet file.
    static cPrevodDat::Source given;
    return given;
}

std::unique_ptr<jet::TableSource> OpenSource(const QString& path, jet::Error* error)
{
    if (source())
        return source()(path, error);
    return jet::MdbFile::open(path, error);
}

// How the clerk knows the file converted: a data file by its path, the data file of a backup by
// its name there, never by the folder it was unpacked into.
struct Jmeno {
    QString path;
    QString archived;   // empty for a data file opened or attached

    // The archived name alone decides which wording the messages take, so it must stay empty for a
    // file outside a backup.
    bool zeZalohy() const { return !archived.isEmpty(); }
    // The engine's words name the file by the path it read.
    QString vZprave(QString text) const
    {
        // The path may appear in the text with native or with plain separators, so both forms are
        // replaced. Where the two are the same, the second pass finds nothing.
        if (zeZalohy())
            text.replace(QDir::toNativeSeparators(path), archived).replace(path, archived);
        return text;
    }
};

void Chyba(const Jmeno& jmeno, const jet::Error& error)
{
    // The log gets the real path even for a backup, while the message box shows only the name in
    // the backup.
    datafiles::LogError(QStringLiteral("KVR.cPrevodDat"), error.number,
                        QStringLiteral("Soubor \"%1\" nelze převést: %2").arg(QDir::toNativeSeparators(jmeno.path), error.description));
    const QString text = jmeno.zeZalohy()
        ? QStringLiteral("Databázi „%1“ v záložním souboru nelze převést.\n\n%2\n\nObnova nebyla provedena.")
              .arg(jmeno.archived, jmeno.vZprave(error.description))
        : QStringLiteral("Soubor \"%1\" nelze převést.\n\n%2\n\nNebyl vytvořen žádný nový soubor.")
              .arg(QDir::toNativeSeparators(jmeno.path), error.description);
    datafiles::Warn(text, QStringLiteral("Chyba"));
}

bool Souhlas(const Jmeno& jmeno, const QString& target)
{
    const QString text = jmeno.zeZalohy()
        ? QStringLiteral("Databáze „%1“ v záložním souboru je datovým souborem předchozí verze programu (pro Windows).\n\n"
                         "Obnoví se převedená do podoby tohoto programu; záložní soubor zůstane beze změny.\n\n"
                         "Převést soubor ?")
              .arg(jmeno.archived)
        : QStringLiteral("Soubor \"%1\" je datovým souborem předchozí verze programu (pro Windows).\n\n"
                         "Bude převeden do nového souboru \"%2\" ve stejné složce; původní soubor "
                         "zůstane beze změny.\n\nPřevést soubor ?")
              .arg(QDir::toNativeSeparators(jmeno.path), QFileInfo(target).fileName());
    return prompt::msgBox(text, prompt::Buttons::YesNo, prompt::Icon::Question, kTitle, 1) == prompt::Answer::Yes;
}

void Prevedeno(const Jmeno& jmeno, const QString& target, const QString& report)
{
    const QString text = jmeno.zeZalohy()
        ? QStringLiteral("Databáze „%1“ ze záložního souboru byla převedena.\n\n%2").arg(jmeno.archived, report)
        : QStringLiteral("Soubor byl převeden do \"%1\".\n\n%2").arg(QDir::toNativeSeparators(target), report);
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, kTitle);
}

void ZapisDoSeznamu(cDAODBServices* systemDb, const QString& path, const QString& target)
{
    // Without a system database there is no register to change. The rows are matched by the exact
    // path text, and so is the last opened file below: the same file written another way keeps its
    // old entry.
    if (systemDb)
        systemDb->Execute(QStringLiteral("UPDATE SeznamKVR SET Location = ? WHERE Location = ?"), {target, path});
    if (modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("LastKVRData")).toString() == path)
        modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("LastKVRData"), target, modAPI::REG_SZ);
}

} // namespace

bool cPrevodDat::JeStaraVerze(const QString& path)
{
    // No file named yet (the first start): nothing to open and nothing to warn about.
    return !path.isEmpty() && jet::MdbFile::isJetFile(path);
}

namespace {

// Declining returns an empty path without a message; a failure returns one after Chyba has shown
// the reason. The register is touched only once the new file is complete.
QString Prevod(const Jmeno& jmeno, cDAODBServices* systemDb)
{
    const QString& path = jmeno.path;
    const QString target = cDataFileConversion::TargetFor(path);
    // Asked only about a file that can be converted: its tables and revision are read first.
    jet::Error error;
    const auto old = OpenSource(path, &error);
    cDataFileConversion conversion;
    // When the file cannot be opened, Check is skipped and error still holds the reason from
    // OpenSource; otherwise it holds the one from Check. Either way Chyba has something to show.
    if (!old || !conversion.Check(*old, &error)) {
        Chyba(jmeno, error);
        return {};
    }
    if (!Souhlas(jmeno, target))
        return {};
    // Declared outside the block so that the result outlives cLongWork, which ends at the closing
    // brace, before any message box opens.
    bool converted = false;
    {
        const QList<jet::SourceTable> tables = old->tables();
        cLongWork work(int(tables.size()));
        int shown = -1;
        // The callback refers to work and shown, both local to this block, so Convert has to run
        // inside it.
        conversion.setProgress([&](const QString& table, int index, int, qint64 rows) {
            // Catches up with the table index: from -1, index 0 makes one step; a jump from 0 to 3
            // makes three; further reports on the same table make none and only refresh the row
            // count.
            for (; shown < index; ++shown)
                work.Step();
            work.Status(QStringLiteral("Převod dat: %1 (%2 záznamů)").arg(table).arg(rows));
        });
        converted = conversion.Convert(*old, target, &error);
    }
    if (!converted) {
        Chyba(jmeno, error);
        return {};
    }
    // Done before the report is shown, so the register already names the new file while the clerk
    // reads.
    ZapisDoSeznamu(systemDb, path, target);
    // The report may mention the path it read, so it too goes through vZprave.
    Prevedeno(jmeno, target, jmeno.vZprave(conversion.LastReport().Text()));
    return target;
}

} // namespace

QString cPrevodDat::Preved(const QString& path, cDAODBServices* systemDb)
{
    return Prevod({path, {}}, systemDb);
}

QString cPrevodDat::PrevedZeZalohy(const QString& path, const QString& archived)
{
    // No system database is passed: the unpacked file is not one the register knows, so no row may
    // be rewritten for it.
    return Prevod({path, archived}, nullptr);
}

QString cPrevodDat::ProOtevreni(const QString& path, cDAODBServices* systemDb)
{
    // An empty path is not an old version and comes back empty, so the caller sees the same result
    // as for a declined conversion.
    return JeStaraVerze(path) ? Preved(path, systemDb) : path;
}

QString cPrevodDat::PrevzitSystemovouDatabazi(const QString& path)
{
    const QString local = home::programFile(QStringLiteral("KVR.MDB"));
    // An existing KVR.MDB in the program folder is not chosen as the target; the name then comes
    // from the old file's path, as for a data file.
    const QString target = QFileInfo::exists(local) ? cDataFileConversion::TargetFor(path) : local;
    if (prompt::msgBox(QStringLiteral("Soubor \"%1\" je systémovou databází předchozí verze programu (pro Windows).\n\n"
                                      "Uživatelé s jejich právy, seznam datových souborů a číselníky budou převzaty do nové "
                                      "systémové databáze \"%2\"; původní soubor zůstane beze změny. Hesla uživatelů se "
                                      "uloží jen v zašifrované podobě.\n\nPřevzít systémovou databázi ?")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(target)),
                       prompt::Buttons::YesNo, prompt::Icon::Question, kTitle, 1)
        != prompt::Answer::Yes)
        return {};
    // Unlike in Prevod, the file is opened only after the clerk agreed, so an unreadable file is
    // reported after the question.
    jet::Error error;
    const auto old = OpenSource(path, &error);
    cSystemDatabaseConversion conversion(modSecurity::PasswordEncode, modSecurity::IsPlainPassword);
    if (!old || !conversion.Convert(*old, target, &error)) {
        Chyba({path, {}}, error);
        return {};
    }
    prompt::msgBox(QStringLiteral("Systémová databáze byla převzata do \"%1\".\n\nUživatelů: %2\nDatových souborů v seznamu: %3\n\n"
                                  "Datové soubory předchozí verze se převedou při svém prvním otevření.")
                       .arg(QDir::toNativeSeparators(target))
                       .arg(conversion.Users())
                       .arg(conversion.DataFiles()),
                   prompt::Buttons::Ok, prompt::Icon::Information, kTitle);
    return target;
}

void cPrevodDat::setSource(Source given)
{
    // Setting an empty function brings the Jet reader back.
    source() = std::move(given);
}
