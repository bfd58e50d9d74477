/*
 * Backs up, repairs, restores and describes an agenda's data file, and starts the bulk corrections
 * on it. The file work is left to cDataFileArchive; the code here asks the questions, closes the
 * agenda first when the path is its own file, and reports the result. A restore unpacks into a
 * side folder, derives the destination from the archived name, converts an old data file if
 * needed, and then either replaces a file that is not the agenda's or swaps the open agenda's file
 * with a way back. The corrections work on m_DAODataDB, and the prescription updates also need a
 * cConnection to the same file; without them the result is -1.
 */
#include "KVR/session/cAgendaTools.h"

#include "KVR/helpers/cLongWork.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaDataCorrections.h"
#include "KVR/session/cPredpisyBulkUpdates.h"
#include "KVR/session/cUser.h"
#include "KVR/session/frmDatabaseInfo.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/cDataFileArchive.h"
#include "KVR/storage/cPrevodDat.h"
#include "KVR/storage/cSouboryProgramu.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbVariant.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {

const QString kUdrzba = QStringLiteral("Údržba databáze");
const QString kObnova = QStringLiteral("Obnova databáze");
const QString kZaloha = QStringLiteral("Záloha");
// Name of the stored setting with the last backup folder. chooseArchive writes it and ZalohaSlozka
// reads it for both the backup and the restore dialog, so renaming it loses the folder already
// remembered.
const QString kZalohaSlozka = QStringLiteral("ZalohaSlozka");

// Where a backup is proposed: the folder of the last one, else the clerk's documents folder where
// the desktop gives one of its own (not the home folder itself), else the program folder.
QString ZalohaSlozka()
{
    // The remembered folder may have been deleted or its drive unplugged since, so it counts only
    // while it is still a directory.
    const QString posledni = registry::Store::instance().getString(registry::configKey(), kZalohaSlozka, QString());
    if (!posledni.isEmpty() && QFileInfo(posledni).isDir())
        return posledni;
    const QFileInfo dokumenty(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Canonical paths resolve symbolic links, so a documents folder that merely links to the home
    // folder is passed over too. isDir() comes first because a missing path has an empty canonical
    // form.
    if (dokumenty.isDir() && dokumenty.canonicalFilePath() != QFileInfo(QDir::homePath()).canonicalFilePath())
        return dokumenty.absoluteFilePath();
    return home::programFolder();
}

// A backup of another data file than the chosen one goes beside the program under its own name:
// the clerk learns where, and that the chosen file was not replaced.
QString ObnovenoText(const QString& destination, const QString& target, bool targetNamed)
{
    if (targetNamed)
        return QStringLiteral("Obnova databáze úspěšně ukončena !");
    const QString where = QDir::toNativeSeparators(destination);
    if (target.isEmpty())
        return QStringLiteral("Obnova databáze úspěšně ukončena !\n\nDatabáze byla obnovena do souboru %1.").arg(where);
    const QString chosen = QFileInfo(target).fileName();
    // One arg() call with three values fills all the places in a single pass, so a file name that
    // itself contains "%1" is not substituted again.
    return QStringLiteral("Záloha obsahuje databázi %1, ne %2: byla obnovena do souboru %3.\n\nDatabáze %2 nahrazena "
                          "nebyla, zůstala, jak byla.")
        .arg(QFileInfo(destination).fileName(), chosen, where);
}

QString kilobytes(qint64 bytes, bool rounded)
{
    // Adding 512 before the division rounds to the nearest kilobyte: 1536 bytes give 2 rounded and
    // 1 cut off, while 1535 bytes give 1 either way.
    const qint64 kb = rounded ? (bytes + 512) / 1024 : bytes / 1024;
    return QLocale().toString(kb);
}

QString RepairStageText(datafiles::cDataFileArchive::RepairStage stage)
{
    using Stage = datafiles::cDataFileArchive::RepairStage;
    // There is no default label, so a compiler can warn when a new stage lacks its text. Finish
    // leaves the switch and takes the text below it.
    switch (stage) {
    case Stage::Repair:
        return QStringLiteral("Oprava databáze ...");
    case Stage::Compact:
        return QStringLiteral("Komprimace databáze ...");
    case Stage::Recover:
        return QStringLiteral("Obnova čitelných dat ...");
    case Stage::Finish:
        break;
    }
    return QStringLiteral("Dokončení komprimace ...");
}

bool sameFile(const QString& a, const QString& b)
{
    // Compares absolute paths as text, ignoring case and not resolving links. An empty first path
    // matches nothing; without that test two empty paths could pass for the same file when no
    // agenda is open.
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString cAgendaTools::RevisionText(const QVariant& revision)
{
    if (vb::isNull(revision) || !revision.isValid())
        return QStringLiteral("nezjištěna");
    // The last two digits go after the dot, padded to three places: 1234 gives 12 and 34, shown as
    // "12.034", and 1205 gives "12.005".
    const int v = revision.toInt();
    return QString::number(v / 100) + u'.' + QStringLiteral("%1").arg(v % 100, 3, 10, QLatin1Char('0'));
}

QString cAgendaTools::rowCount(const QString& table)
{
    // A table name cannot be a query parameter, so it is joined into the text. Pass only fixed
    // names, as DatabaseInfo does with its own list.
    auto rs = m_DAODataDB->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS Pocet FROM ") + table, 4);
    const qint64 count = (rs && !rs->isEOF()) ? rs->fields()[QStringLiteral("Pocet")].Value().toLongLong() : 0;
    if (count == 0)
        return QStringLiteral("žádný záznam");
    return QLocale().toString(count) + QStringLiteral(" z.");
}

QList<QPair<QString, QString>> cAgendaTools::DatabaseInfo()
{
    QList<QPair<QString, QString>> rows;
    if (!m_DAODataDB)
        return rows;
    return datafiles::Trap(QStringLiteral("KVR.cAgendaTools.DatabaseInfo"), rows, [&] {
        // Seven steps match the seven rows below, three single ones and four tables, since add
        // steps once per row. Adding a row or a table means raising this number.
        cLongWork work(7);
        auto rs = m_DAODataDB->OpenRecordset(
            QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = ?"), 4, {QStringLiteral("Revize")});
        // A missing parameter row leaves an invalid QVariant, which RevisionText shows as
        // "nezjištěna".
        const QVariant revision = (rs && !rs->isEOF()) ? rs->fields()[QStringLiteral("ValueLong")].Value() : QVariant();
        const QString path = m_DAODataDB->DatabaseName();
        const auto add = [&](const QString& description, const QString& value) {
            rows << qMakePair(description, value);
            work.Step();
        };
        add(QStringLiteral("Revize databáze"), RevisionText(revision));
        add(QStringLiteral("Velikost databáze"), kilobytes(QFileInfo(path).size(), false) + QStringLiteral(" kB"));
        add(QStringLiteral("Umístění databáze"), path);
        for (const char* table : {"Pasporty", "PasportyHodnoty", "Predpisy", "PrijatePlatby"})
            add(QStringLiteral("Tabulka: ") + QLatin1String(table), rowCount(QLatin1String(table)));
        return rows;
    }, true);
}

QString cAgendaTools::agendaFile() const
{
    // Empty without an agenda; sameFile then matches no path, so backup and repair skip closing
    // and a restore treats its destination as an ordinary file.
    return m_Agenda ? m_Agenda->DataDBName() : QString();
}

std::shared_ptr<cConnection> cAgendaTools::connection()
{
    // While these tools work on the agenda's own database object, the agenda's connection is
    // shared rather than a second one opened to the same file.
    if (m_Agenda && m_Agenda->DAODataDB() == m_DAODataDB)
        return m_Agenda->DataDBConnection();
    if (!m_DAODataDB)
        return nullptr;
    // The tools' own connection is kept between calls and rebuilt once the database object points
    // to another file.
    if (!m_Connection || m_Connection->FileName() != m_DAODataDB->DatabaseName()) {
        m_Connection = std::make_shared<cConnection>();
        // A connection that could not take the file is dropped, so the caller gets null now and
        // the next call tries again.
        if (!m_Connection->setFileName(m_DAODataDB->DatabaseName()))
            m_Connection.reset();
    }
    return m_Connection;
}

int cAgendaTools::PriraditNajemceKPasportu(cUser* user)
{
    // The corrections object lives for this one call. Without a database the answer is -1 straight
    // away, with no question or message.
    return m_DAODataDB ? cAgendaDataCorrections(m_DAODataDB, user).PriraditNajemceKPasportu() : -1;
}

int cAgendaTools::PriraditDruhySluzeb(cUser* user)
{
    return m_DAODataDB ? cAgendaDataCorrections(m_DAODataDB, user).PriraditDruhySluzeb() : -1;
}

int cAgendaTools::PoradovaCislaDefinicAPredpisu(cUser* user)
{
    return m_DAODataDB ? cAgendaDataCorrections(m_DAODataDB, user).PoradovaCislaDefinicAPredpisu() : -1;
}

// Common frame of the three prescription updates: it gets the connection, builds both helpers on
// it and hands them to call. They are locals, so call must not keep references to them after it
// returns. The question, the check of the right and the outcome message belong to
// cAgendaDataCorrections.
template <class Call>
int cAgendaTools::predpisyUpdate(cUser* user, Call&& call)
{
    const std::shared_ptr<cConnection> link = connection();
    if (!link)
        return -1;
    cPredpisyBulkUpdates predpisy(link);
    cAgendaDataCorrections corrections(m_DAODataDB, user);
    return call(corrections, predpisy);
}

int cAgendaTools::DoplnitDatumSplatnostiKPredpisum(cUser* user, int Splatnost)
{
    return predpisyUpdate(user, [Splatnost](cAgendaDataCorrections& c, IPredpisyBulkUpdates& p) {
        return c.DoplnitDatumSplatnostiKPredpisum(p, Splatnost);
    });
}

int cAgendaTools::DoplnitBankovniUcetKPredpisum(cUser* user, int UcetID)
{
    return predpisyUpdate(user, [UcetID](cAgendaDataCorrections& c, IPredpisyBulkUpdates& p) {
        return c.DoplnitBankovniUcetKPredpisum(p, UcetID);
    });
}

int cAgendaTools::UhradyPredpisuPodlePlateb(cUser* user)
{
    return predpisyUpdate(user, [](cAgendaDataCorrections& c, IPredpisyBulkUpdates& p) { return c.UhradyPredpisuPodlePlateb(p); });
}

void cAgendaTools::ShowDatabaseInfo(QWidget* parent)
{
    // One window serves the whole program. QPointer turns null when the window is deleted, so the
    // next call builds a new one instead of using a dangling pointer.
    static QPointer<frmDatabaseInfo> window;
    // Inside a main window with child windows it is one of them; elsewhere a window of its own.
    auto* main = qobject_cast<QMainWindow*>(parent);
    QMdiArea* area = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
    if (!window) {
        // Inside an MDI area the window starts without a parent, because addSubWindow wraps it in
        // a frame that becomes its parent. Deleting that frame on close deletes the window as
        // well.
        window = new frmDatabaseInfo(area ? nullptr : parent);
        if (area)
            area->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Filled on every call, also when the window is already open, so repeating the command
    // refreshes the counts and the file name.
    window->setRows(DatabaseInfo());
    window->setFileName(agendaFile());
    // The frame is looked up from the window itself, so a window left from an earlier call is
    // found in its frame even though area was not used this time.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame->show();
        frame->mdiArea()->setActiveSubWindow(frame);
        return;
    }
    window->show();
    window->raise();
}

// Closes both ways the agenda holds its file, the connection and then the database object. Call it
// before the file is renamed, replaced, packed or compacted. The agenda object itself stays;
// replaceAgendaFile calls Reopen on it afterwards. With no open database there is nothing to do.
void cAgendaTools::closeAgendaFile()
{
    if (!m_Agenda || !m_Agenda->DAODataDB())
        return;
    if (auto connection = m_Agenda->DataDBConnection())
        connection->CloseConnection();
    m_Agenda->DAODataDB()->CloseDatabase();
}

namespace {

// Holds the action that ends the session when the logged-in user has been removed. The reference
// to a function-local static lets setKonecRelace swap it, and building it at first use avoids
// depending on the initialisation order of other statics.
std::function<void()>& konecRelace()
{
    static std::function<void()> konec = [] {
        // After the message box has gone: the windows close as at the program's end.
        QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); });
    };
    return konec;
}

} // namespace

// Returns the previous action so the caller can put it back later. An empty function is allowed:
// MayUse then shows its message and ends nothing.
std::function<void()> cAgendaTools::setKonecRelace(std::function<void()> konec)
{
    return std::exchange(konecRelace(), std::move(konec));
}

QString cAgendaTools::Odmitnuti(const QString& right)
{
    return QStringLiteral("Nemáte oprávnění „%1“ !").arg(kvrdata::SystemRightCaption(right));
}

// Returns true only when the user exists and has the right; otherwise one message is shown. A
// missing user gets the plain refusal. Removal is looked at only after Allows has refused, and it
// also starts the end of the session.
bool cAgendaTools::MayUse(cUser* user, const QString& right)
{
    if (user && user->Allows(right))
        return true;
    if (user && user->Removed()) {
        prompt::msgBox(QStringLiteral("Uživatel „%1“ byl mezitím odstraněn z evidence uživatelů, práce v programu pod jeho "
                                      "jménem proto končí. Přihlaste se prosím znovu pod svým jménem.")
                           .arg(user->FullName()),
                       prompt::Buttons::Ok, prompt::Icon::Critical, QStringLiteral("Zabezpečení"));
        // Runs after the message has been closed. The default action only queues the closing of
        // the windows, so this function still returns false to its caller before they go.
        if (konecRelace())
            konecRelace()();
        return false;
    }
    prompt::msgBox(Odmitnuti(right), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Zabezpečení"));
    return false;
}

// quiet drops the question and the message of success, but not those of failure or damage; ask set
// to false drops only the question. Returns true also for a damaged file that was repaired.
bool cAgendaTools::RepairCompactDatabase(const QString& path, bool quiet, bool ask)
{
    if (!quiet && ask
        && prompt::msgBox(QStringLiteral("Provést opravu a komprimaci databáze ?"), prompt::Buttons::YesNo,
                          prompt::Icon::Question, kUdrzba, 2) != prompt::Answer::Yes)
        return false;
    // The archive needs the file to itself. Another holder in the program is still possible, and
    // the isOpen test after a failure tells that case from the others.
    if (sameFile(path, agendaFile()))
        closeAgendaFile();
    datafiles::cDataFileArchive archive;
    qint64 before = 0;
    qint64 after = 0;
    bool repaired = false;
    {
        cLongWork work(2);
        repaired = archive.RepairCompact(path, &before, &after, [&work](datafiles::cDataFileArchive::RepairStage stage) {
            using Stage = datafiles::cDataFileArchive::RepairStage;
            // Compact means the repair is over and Finish that the compaction is, which makes the
            // two steps given to cLongWork. Repair and Recover change only the status text.
            if (stage == Stage::Compact || stage == Stage::Finish)
                work.Step();
            work.Status(RepairStageText(stage));
        });
    }
    if (!repaired) {
        // The log has the details; the clerk is told what to do.
        const QString text = jet::Database::isOpen(path)
            ? QStringLiteral("Údržbu databáze nelze provést, databázi právě používá jiná část programu.\r\n\r\n"
                             "Zavřete všechna okna, zavřete a znovu otevřete databázi a spusťte údržbu znovu.")
            : QStringLiteral("Údržba databáze nebyla provedena !\r\n\r\n%1\r\n\r\nDatabáze zůstala beze změny.")
                  .arg(archive.LastError());
        prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, kUdrzba);
        return false;
    }
    const QString sizes = QStringLiteral("Původní velikost souboru: %1 kB\r\nNová velikost souboru: %2 kB\r\n")
                              .arg(kilobytes(before, true), kilobytes(after, true));
    // A damaged file is told even to callers that want no message: the clerk must know what was lost.
    if (archive.WasDamaged())
        prompt::msgBox(archive.Rescue().Report(archive.KeptOriginal()) + QStringLiteral("\r\n") + sizes,
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, kUdrzba);
    else if (!quiet)
        prompt::msgBox(QStringLiteral("Údržba databáze dokončena\r\n\r\n") + sizes, prompt::Buttons::Ok,
                       prompt::Icon::Information, kUdrzba);
    return true;
}

// Returns the chosen archive path, or an empty one when the dialog is cancelled.
QString cAgendaTools::chooseArchive(const QString& path)
{
    prompt::FileDialog dialog;
    dialog.title = QStringLiteral("Záložní soubory - záloha");
    dialog.directory = ZalohaSlozka();
    dialog.fileName = datafiles::cDataFileArchive::ArchiveName(path, QDate::currentDate());
    dialog.filter = QStringLiteral("Záložní soubory (*.zip);;Všechny soubory (*)");
    // The backup asks itself about an existing archive, once.
    dialog.confirmOverwrite = false;
    QString target = prompt::service().saveFileName(dialog);
    // A name without an extension gets one, "sprava" becoming "sprava.zip", while "sprava.bak"
    // stays. This has to happen before ZalohaDatabaze tests for an existing file, or it would test
    // another name than the one written.
    if (!target.isEmpty() && QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".zip");
    // Remembered as soon as the dialog is confirmed, so the folder is proposed next time even if
    // the overwrite is then declined or the backup fails.
    if (!target.isEmpty())
        registry::Store::instance().setString(registry::configKey(), kZalohaSlozka, QFileInfo(target).absolutePath());
    return target;
}

// Returns true only when the archive was written. A cancelled dialog ends without a message; a
// failed backup is reported.
bool cAgendaTools::ZalohaDatabaze(const QString& path, bool chooseAgain)
{
    QString target;
    for (;;) {
        target = chooseArchive(path);
        if (target.isEmpty())
            return false;
        if (!QFileInfo::exists(target))
            break;
        // Yes goes on with this name. No returns to the file dialog when chooseAgain is set;
        // Cancel, or No without it, gives up before the agenda has been closed.
        const prompt::Answer answer = prompt::msgBox(QStringLiteral("Cílový soubor již existuje! Přepsat?"),
                                                     prompt::Buttons::YesNoCancel, prompt::Icon::Question, kZaloha);
        if (answer == prompt::Answer::Yes)
            break;
        if (answer != prompt::Answer::No || !chooseAgain)
            return false;
    }
    // The old archive stays until the new one is complete.
    if (sameFile(path, agendaFile()))
        closeAgendaFile();
    datafiles::cDataFileArchive archive;
    bool done = false;
    {
        cLongWork work(100);
        work.Status(QStringLiteral("Archivace databáze ..."));
        int shown = 0;
        // The archive reports a percentage, while cLongWork counts single steps; shown holds how
        // many were made. Reports of 3 and then 10 make 3 and 7 steps, and a repeated or lower
        // value makes none.
        done = archive.Backup(path, target, [&work, &shown](int percent) {
            for (; shown < percent; ++shown)
                work.Step();
        });
    }
    if (!done) {
        prompt::msgBox(QStringLiteral("Archivace neúspěšná!"), prompt::Buttons::Ok, prompt::Icon::Exclamation, kZaloha);
        return false;
    }
    prompt::msgBox(QStringLiteral("Archivace dokončena.\nZáloha je uložena v souboru:\n%1").arg(QDir::toNativeSeparators(target)),
                   prompt::Buttons::Ok, prompt::Icon::Information, kZaloha);
    return true;
}

// Both dates are modification times, so the clerk can see which file is newer. ObnovaDatabaze
// copies the archived file's time to a converted one for this reason; otherwise the time of the
// conversion would show here.
bool cAgendaTools::PotvrdPrepsani(const QString& existing, const QString& extracted)
{
    const QString format = QStringLiteral("d.M.yyyy  hh:mm");
    const QString text = QStringLiteral("Přepsat stávající soubor záložním souborem ?\r\n\r\nsoubor:    %1\r\nstávající: %2\r\n"
                                        "záloha:    %3")
                             .arg(QDir::toNativeSeparators(existing), QFileInfo(existing).lastModified().toString(format),
                                  QFileInfo(extracted).lastModified().toString(format));
    return prompt::msgBox(text, prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Přepsání"), 2)
        == prompt::Answer::Yes;
}

// The open agenda's file gives way to the restored one, kept aside until the restored file opens
// and put back when it does not: a restore never leaves the agenda without its file.
// The failure with its reason, as the log has it.
QString cAgendaTools::NeuspesnaObnova(const datafiles::cDataFileArchive& archive)
{
    return archive.LastError().isEmpty() ? QStringLiteral("Obnova neúspěšná !")
                                         : QStringLiteral("Obnova neúspěšná !\r\n\r\n") + archive.LastError();
}

// Call it only when destination is the open agenda's own file, since m_Agenda is used unchecked.
// Every failure shows its message here, so the caller must not add another. The unpacked file is
// left to the caller on failure.
bool cAgendaTools::replaceAgendaFile(datafiles::cDataFileArchive& archive, const QString& extracted, const QString& destination)
{
    const auto refused = [](const QString& text) {
        prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, kObnova);
        return false;
    };
    const QString aside = destination + QStringLiteral(".pred_obnovou");
    // QFile::rename does not overwrite, so a file left under this name would block setting the
    // current one aside.
    QFile::remove(aside);
    closeAgendaFile();
    // Told why and what to do: another part of the program still holds the file.
    if (jet::Database::isOpen(destination)) {
        // The file has not been touched, but the agenda's handles are already closed, so the
        // agenda has to be opened again before the refusal.
        m_Agenda->Reopen();
        return refused(QStringLiteral("Obnovu databáze nelze provést, databázi právě používá jiná část programu.\r\n\r\n"
                                      "Zavřete všechna okna a spusťte obnovu znovu."));
    }
    if (!QFile::rename(destination, aside)) {
        m_Agenda->Reopen();
        return refused(QStringLiteral("Obnova neúspěšná !"));
    }
    if (!archive.Replace(extracted, destination, aside)) {
        // The old file returns to its name before Reopen, which would otherwise find no agenda
        // file to open.
        QFile::rename(aside, destination);
        m_Agenda->Reopen();
        return refused(NeuspesnaObnova(archive));
    }
    // Opening the agenda is the test of the restored file. The old one is deleted only after it
    // succeeds; until then it is the way back.
    if (m_Agenda->Reopen()) {
        QFile::remove(aside);
        return true;
    }
    // The restored file must go first, because the rename back cannot overwrite it.
    QFile::remove(destination);
    QFile::rename(aside, destination);
    // The agenda gets a new database object on the old file, and only if that object could open
    // it.
    auto db = std::make_shared<cDAODBServices>();
    if (db->Init(destination))
        m_Agenda->setDAODataDB(db);
    return refused(QStringLiteral("Obnovenou databázi %1 nelze otevřít ! Obnova nebyla provedena, databáze zůstala, jak byla.")
                       .arg(QFileInfo(destination).fileName()));
}

// An empty archivePath asks for the archive and an empty target means the open agenda's file.
// uvolni is called only when that file is about to be replaced: returning false cancels the
// restore, and an empty function counts as consent.
bool cAgendaTools::ObnovaDatabaze(QString archivePath, QString target, const std::function<bool()>& uvolni)
{
    if (target.isEmpty())
        target = agendaFile();
    if (archivePath.isEmpty()) {
        prompt::FileDialog dialog;
        dialog.title = QStringLiteral("Záložní soubory - obnova");
        // Where the last backup went.
        dialog.directory = ZalohaSlozka();
        dialog.filter = QStringLiteral("Záložní soubory (*.zip);;Všechny soubory (*)");
        archivePath = prompt::service().openFileName(dialog);
        if (archivePath.isEmpty())
            return false;
    }
    datafiles::cDataFileArchive archive;
    // rmdir removes only an empty folder, so the exits below delete the unpacked file themselves
    // before returning.
    const QString folder = home::programFile(QStringLiteral("Extr"));
    // The unpacking folder goes with the restore, however it ends, unless something is left in it.
    const auto removeFolder = qScopeGuard([&folder] { QDir().rmdir(folder); });
    QString extracted;
    {
        // The unpacked file is checked whole before anything is replaced: on a large agenda a while.
        cLongWork work;
        work.Status(QStringLiteral("Obnova databáze: rozbalení a kontrola zálohy ..."));
        extracted = archive.Extract(archivePath, folder);
    }
    if (extracted.isEmpty()) {
        prompt::msgBox(archive.LastError(), prompt::Buttons::Ok, prompt::Icon::Exclamation, kObnova);
        return false;
    }
    const QString archived = QFileInfo(extracted).fileName();
    // The archived name is compared as a name, never as a pattern.
    const bool targetNamed = !target.isEmpty()
        && QFileInfo(target).fileName().compare(archived, Qt::CaseInsensitive) == 0;
    // The archived name decides. With target "D:/data/A.db", an archive holding "a.db" is restored
    // over it, while one holding "B.db" goes to "B.db" in the program folder and A.db is left
    // alone.
    const QString destination = targetNamed ? target : home::programFile(archived);
    // A file the program keeps for itself is no agenda, wherever the register or the settings put it.
    if (const QString own = cSouboryProgramu::Popis(destination); !own.isEmpty()) {
        // Tested before the conversion and the overwrite question, so neither is started for a
        // destination that is refused anyway.
        QFile::remove(extracted);
        prompt::msgBox(QStringLiteral("Zálohu nelze obnovit do souboru \"%1\": je to %2, ne soubor dat správy ! Obnova nebyla "
                                      "provedena.")
                           .arg(QDir::toNativeSeparators(destination), own),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, kObnova);
        return false;
    }
    // A backup of the Windows version: its data file is converted and restored in the new form
    // under the archived name.
    if (cPrevodDat::JeStaraVerze(extracted)) {
        const QString jetFile = extracted;
        // Read now, because the old file is deleted before its time is given to the converted one.
        const QDateTime made = QFileInfo(jetFile).lastModified();
        const QString converted = cPrevodDat::PrevedZeZalohy(jetFile, archived);
        QFile::remove(jetFile);
        if (converted.isEmpty())
            return false;
        // The converted file moves to the unpacking folder under a name of its own, so from here
        // on both kinds of backup follow the same path and the same clean-up.
        extracted = jetFile + QStringLiteral(".prevedeno");
        if (!QFile::rename(converted, extracted)) {
            QFile::remove(converted);
            return false;
        }
        QFile file(extracted);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(made, QFileDevice::FileModificationTime);
    }
    const bool ownFile = sameFile(destination, agendaFile());
    // The order matters: the clerk confirms the overwrite first, and only then is uvolni asked to
    // release the open agenda. A declined question thus leaves the agenda as it is.
    if ((QFileInfo::exists(destination) && !PotvrdPrepsani(destination, extracted)) || (ownFile && uvolni && !uvolni())) {
        QFile::remove(extracted);
        return false;
    }
    const bool replaced = ownFile ? replaceAgendaFile(archive, extracted, destination) : archive.Replace(extracted, destination);
    if (!replaced) {
        QFile::remove(extracted);
        // replaceAgendaFile has already told why it failed, so only the plain replacement is
        // reported here.
        if (!ownFile)
            prompt::msgBox(NeuspesnaObnova(archive), prompt::Buttons::Ok, prompt::Icon::Exclamation, kObnova);
        return false;
    }
    prompt::msgBox(ObnovenoText(destination, target, targetNamed), prompt::Buttons::Ok, prompt::Icon::Information,
                   kObnova);
    return true;
}
