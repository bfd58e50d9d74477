/*
 * Puts the payments list's import and export commands into the registry. RegisterListAction wraps
 * each one: at run time it finds the agenda and the open list and passes them on as references, so
 * the command functions need no null checks of their own. The imports and the export work on the
 * list's own payments. The one piece of shared state is the mail program's name, which PrenosyMail
 * reads at each call.
 */
#include "KVR/payments/modPlatbyPrenosy.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyImport.h"
#include "KVR/payments/frmPrijatePlatbyImportPohoda.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

namespace modPlatbyPrenosy {

namespace {

constexpr int kSipoHelp = 4011;

QString& MailProgram()
{
    // Built at the first call and kept until the program ends; the reference returned lets
    // setMailProgram replace the value.
    static QString program = QStringLiteral("xdg-email");
    return program;
}

void ImportSIPO2000(cAgenda& agenda, frmPrijatePlatby& list)
{
    // A setting made only of spaces counts as not set.
    if (agenda.NastaveniText(QStringLiteral("SIPO")).trimmed().isEmpty()) {
        const prompt::HelpTopic help(kSipoHelp);
        prompt::msgBox(QStringLiteral("Není nastaven SIPO kód organizace !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
        return;
    }
    // The window lives on the stack with the list as its parent; exec returns only when it is
    // closed, so it is gone before this function ends.
    frmPrijatePlatbyImport window(agenda, &list);
    window.setPrijatePlatby(list.PrijatePlatby());
    window.setNajemnici(list.Najemnici());
    // Without a file selected the window is never shown.
    if (!window.SelectImportFile())
        return;
    window.exec();
}

void ImportPohoda(cAgenda& agenda, frmPrijatePlatby& list)
{
    frmPrijatePlatbyImportPohoda window(agenda, &list);
    // The refusal is known once the window is constructed, so it is asked before exec and a
    // refused window never appears.
    if (!window.Odmitnut())
        window.exec();
}

// The agenda is not used; the parameter is there because RegisterListAction takes commands of this
// one signature.
void Uhrady_Import(cAgenda&, frmPrijatePlatby& list)
{
    prompt::FileDialog request;
    request.title = QStringLiteral("Soubory exportovaných přijatých plateb");
    request.directory = home::programFile(QStringLiteral("Exporty"));
    request.filter = QStringLiteral("Soubory úhrad (Uhrady*.txt)|Uhrady*.txt");
    request.defaultSuffix = QStringLiteral("TXT");
    const QString path = prompt::service().openFileName(request);
    if (path.isEmpty())
        return;
    PrijatePlatbyPrenos::Pocty pocty;
    // The counts are filled in through the pointer and reported only when the import returns true.
    if (list.PrijatePlatby()->Uhrady_Import(path, &pocty))
        prompt::msgBox(PrijatePlatbyPrenos::Zprava(path, pocty), prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Import úhrad"));
}

// Hands the file to the desktop's mail program; 0 when it took it. A program still running
// after a few seconds holds the mail dialog and is left to the clerk.
int PrenosyMail(const QString& path)
{
    const QString today = vb::DateFormat::shortDate(QDate::currentDate());
    // On the heap and without a parent, because the mail program may still be running when this
    // function returns; the finished signal then disposes of the object.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // The arguments go as a list, with no shell between, so spaces in the path or the subject need
    // no quoting.
    process->start(MailProgram(), {QStringLiteral("--subject"), QStringLiteral("Nové záznamy o přijatých platbách Kaveron ze dne ") + today,
                                   QStringLiteral("--body"),
                                   QStringLiteral("Exportovaný soubor úhrad ze systému Kaveron provedený dne: ") + today,
                                   QStringLiteral("--attach"), path});
    // A program that cannot be started emits no finished signal, so the object is deleted here by
    // hand.
    if (!process->waitForStarted(5000)) {
        delete process;
        return -1;
    }
    if (!process->waitForFinished(5000))
        return 0;
    // The object is still valid here even though finished has fired, as deleteLater waits for the
    // event loop. A normal exit with code 3 gives 3; a crash has no usable exit code and gives -3.
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -3;
}

void Uhrady_Export(cAgenda&, frmPrijatePlatby& list)
{
    if (prompt::msgBox(QStringLiteral("Vytvořit nový exportní soubor ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Export dat"))
        != prompt::Answer::Yes)
        return;
    const QString path = list.PrijatePlatby()->Uhrady_Export(home::programFolder());
    // An empty path means there is no file to mail or announce, so the command ends quietly.
    if (path.isEmpty())
        return;
    if (prompt::msgBox(QStringLiteral("Odeslat nový soubor pomocí elektronické pošty ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question)
        == prompt::Answer::Yes) {
        // The mail program's answer cannot tell a sent mail from an opened one: only a failure
        // is worth a line, and the clerk is told where the file lies either way.
        const int code = PrenosyMail(path);
        if (code != 0)
            modUtils::WriteLog(QStringLiteral("KVR.frmPrijatePlatby.Uhrady_Export - MAPISendMail: ") + QString::number(code),
                               false, 0);
    }
    prompt::msgBox(QStringLiteral("Nově exportované záznamy jsou uloženy v souboru:\r\n\r\n") + QDir::toNativeSeparators(path),
                   prompt::Buttons::Ok, prompt::Icon::Information);
}

// The command runs over the open payments list of the main window; one that stores payments is
// refused on a file that can only be read before it asks for anything.
void RegisterListAction(cCommandName Name, void (*Command)(cAgenda&, frmPrijatePlatby&), bool Stores = false)
{
    // The list is looked up at each run, not at registration, since it can be closed and opened
    // again in between. With no agenda or no open list the command does nothing.
    cCommandRegistry::instance().RegisterAction(Name, [Command, Stores](IMainWindow& Main) {
        if (Stores && cReadOnlyCard::Refuses(Main))
            return;
        cAgenda* agenda = Main.Agenda();
        frmPrijatePlatby* list = agenda ? ListWindowParts::OpenWindow<frmPrijatePlatby>(Main) : nullptr;
        if (list)
            Command(*agenda, *list);
    });
}

} // namespace

void RegisterActions()
{
    RegisterListAction(cmd::frmPrijatePlatbyImport, &ImportSIPO2000, true);
    RegisterListAction(cmd::PrijatePlatbyUhradyImport, &Uhrady_Import, true);
    // Stores stays false here, so the export also runs on a file that can only be read.
    RegisterListAction(cmd::PrijatePlatbyUhradyExport, &Uhrady_Export);
    RegisterListAction(cmd::frmPrijatePlatbyImportPohoda, &ImportPohoda, true);
}

void setMailProgram(const QString& Program)
{
    // Takes effect from the next mail on; a program already started is not touched.
    MailProgram() = Program;
}

} // namespace modPlatbyPrenosy
