/*
 * Lets the clerk pick a payment file and stores its payments through the SIPO importer. Choosing a
 * file also looks up its accompanying file, and the import button works only while both paths are
 * filled. ImportujSoubor first asks about a foreign organisation's file and about a document
 * already stored, then runs the importer with a callback that drives the line count and the
 * progress bar. The result decides which message or log entry follows.
 */
#include "KVR/payments/frmPrijatePlatbyImport.h"

#include "KVR/helpers/cLongWork.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>

namespace {

// The count of lines read is shown this often: a repaint for every line of a large file would
// take longer than reading it.
constexpr qint64 kPocetMs = 100;

QString SipoImportVlastnost(cAgenda& agenda, const QString& name)
{
    return agenda.NastaveniText(name);
}

// A path box that takes no typing: the paths come from the file dialog alone.
QLineEdit* SipoImportPath(QWidget* parent, const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setToolTip(tip);
    box->setMinimumWidth(380);
    return box;
}

} // namespace

frmPrijatePlatbyImport::frmPrijatePlatbyImport(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent)
    , m_Agenda(Agenda)
{
    setWindowTitle(QStringLiteral("Import souboru SIPO 2000"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("IMPORT"), style()));
    m_File = SipoImportPath(this, QStringLiteral("Název a cesta k vstupním souboru pro import"));
    m_Pruvodka = SipoImportPath(this, QString());
    m_Count = new QLineEdit(this);
    m_Count->setReadOnly(true);
    m_Count->setToolTip(QStringLiteral("Počet přečtených záznamů"));
    m_Count->setAlignment(Qt::AlignRight);
    m_Count->setMaximumWidth(100);
    m_FileImport = new QPushButton(QStringLiteral("..."), this);
    m_FileImport->setToolTip(QStringLiteral("Výběr vstupního souboru pro import"));
    m_FileImport->setAutoDefault(false);
    m_Import = new QPushButton(QStringLiteral("&Import"), this);
    // Starts disabled because both paths are empty and no textChanged has come yet to call
    // EnableImport.
    m_Import->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("Zavří&t"), this);
    close->setAutoDefault(false);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_File, 1);
    fileRow->addWidget(m_FileImport);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Vstupní soubor:"), fileRow);
    form->addRow(QStringLiteral("Průvodka:"), m_Pruvodka);
    form->addRow(QStringLiteral("Počet přečtených záznamů:"), m_Count);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_Import);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // textChanged also fires when setText fills the box from code; textEdited would not, and the
    // read-only boxes take no typing.
    connect(m_File, &QLineEdit::textChanged, this, &frmPrijatePlatbyImport::EnableImport);
    connect(m_Pruvodka, &QLineEdit::textChanged, this, &frmPrijatePlatbyImport::EnableImport);
    connect(m_FileImport, &QPushButton::clicked, this, [this] { SelectImportFile(); });
    connect(m_Import, &QPushButton::clicked, this, [this] { ImportujSoubor(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

frmPrijatePlatbyImport::~frmPrijatePlatbyImport() = default;

void frmPrijatePlatbyImport::EnableImport()
{
    m_Import->setEnabled(!m_File->text().isEmpty() && !m_Pruvodka->text().isEmpty());
}

// Returns false only when the clerk cancels. A missing accompanying file still gives true, with a
// warning and the import button disabled.
bool frmPrijatePlatbyImport::SelectImportFile()
{
    prompt::FileDialog request;
    request.title = QStringLiteral("Soubory zaplacených plateb");
    // A relative folder lies in the program folder; while the folder is not there the dialog starts
    // in the program folder, never in the one the program was started from.
    const QString folder = SipoImportVlastnost(m_Agenda, QStringLiteral("SIPOPATH"));
    // An empty or absolute setting is taken as it is, anything else is placed under the program
    // folder: "Sipo/In" becomes that subfolder. An empty one then falls through to the program
    // folder below.
    const QString slozka = folder.isEmpty() || QDir::isAbsolutePath(folder) ? folder : home::programFile(folder);
    request.directory = !slozka.isEmpty() && QFileInfo(slozka).isDir() ? slozka : home::programFolder();
    request.filter = cPrijatePlatbySipo::Filtr(SipoImportVlastnost(m_Agenda, QStringLiteral("SIPO")));
    const QString path = prompt::service().openFileName(request);
    // Cancelling keeps the paths chosen before.
    if (path.isEmpty())
        return false;
    m_File->setText(path);
    const QString pruvodka = cPrijatePlatbySipo::Pruvodka(path);
    // Set even when empty, so that the accompanying file of an earlier choice cannot stay beside
    // the new path and keep the button enabled.
    m_Pruvodka->setText(pruvodka);
    if (pruvodka.isEmpty())
        prompt::msgBox(QStringLiteral("Chybí průvodní soubor !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Import SIPO"));
    return true;
}

// Returns the importer's count, or -1 when there is nothing to import or the clerk refuses one of
// the questions. The payments object has to be set beforehand.
int frmPrijatePlatbyImport::ImportujSoubor()
{
    if (!m_PrijatePlatby || m_File->text().isEmpty())
        return -1;
    const QString path = m_File->text();
    // Another organisation's file would give its payments to this agenda's payers.
    if (const QString dotaz = cPrijatePlatbySipo::DotazCiziOrganizace(path, SipoImportVlastnost(m_Agenda, QStringLiteral("SIPO")));
        !dotaz.isEmpty()
        && prompt::msgBox(dotaz, prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("SIPO 2000"), 2) != prompt::Answer::Yes)
        return -1;
    const QString doklad = cPrijatePlatbySipo::Doklad(path);
    // Without a document number there is nothing to look up, so the count is zero and the
    // duplicate question is skipped.
    const int pocetDokladu = doklad.isEmpty() ? 0 : m_PrijatePlatby->PocetDokladuSIPO(doklad);
    if (pocetDokladu >= 1
        && prompt::msgBox(QStringLiteral("V archivu přijatých plateb se vyskytují záznamy ze souboru, který chcete importovat !"
                                         "\r\n\r\nPokračováním může dojít ke vzniku duplicitních záznamů o přijatých platbách !"
                                         "\r\n\r\nPokračovat ?"),
                          prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Duplicita záznamů SIPO 2000"), 2)
               != prompt::Answer::Yes) {
        prompt::msgBox(QStringLiteral("Soubor nebyl z důvodu duplicity načten !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("SIPO 2000"));
        return -1;
    }
    // Begins only after the questions above have been answered.
    const cLongWork busy;
    cPrijatePlatbySipo::Platci platci;
    // Without the tenants' object the import still runs, with an empty set of payers.
    if (m_Najemnici)
        platci = cPrijatePlatbySipo::NactiPlatce(*m_Najemnici);
    cPrijatePlatbySipo import;
    import.setPocetDokladu(pocetDokladu);
    // Left empty at first because the bar needs the total, which the callback learns only after
    // the file's lines have been read.
    std::optional<cLongWork> progress;
    QElapsedTimer sinceShown;
    const int count = import.Importuj(*m_PrijatePlatby, platci, path, [&](int precteno, int ulozeno, int celkem) {
        if (celkem == 0) {
            // Still reading the file's lines: the count moves and the windows paint.
            if (!sinceShown.isValid() || sinceShown.elapsed() >= kPocetMs) {
                // An unstarted timer is invalid, so the first call shows its count at once; later
                // ones wait until kPocetMs has passed.
                sinceShown.start();
                m_Count->setText(QString::number(precteno));
                // Painting goes on, but clicks and keys are held back, so the clerk cannot close
                // the dialog or start a second import from inside this one.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            return;
        }
        // The main window's bar counts both halves: the lines read, then the payments stored.
        if (!progress)
            progress.emplace(2 * celkem);
        // Each call with a known total moves the bar by one. With celkem 500 the bar is made for
        // 1000 steps, and the first half ends at 500.
        progress->Step();
        // The last line ignores the time limit: if 1234 lines were read and the box last showed
        // 1200, it still ends at 1234. Once payments are being stored the count stands still.
        if (ulozeno == 0 && (precteno == celkem || !sinceShown.isValid() || sinceShown.elapsed() >= kPocetMs)) {
            sinceShown.start();
            m_Count->setText(QString::number(precteno));
            m_Count->repaint();
        }
    });
    // Ends the bar before a message box opens, otherwise it would stay up until the clerk
    // answered.
    progress.reset();
    // Zero also counts as success; only a negative count leads to the error branches. Remarks from
    // the importer are added to the success message and change its icon.
    if (count >= 0 && !import.Zprava().isEmpty())
        prompt::msgBox(QStringLiteral("Import souboru byl úspěšně dokončen !\r\n\r\n") + import.Zprava(), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("SIPO 2000"));
    else if (count >= 0)
        prompt::msgBox(QStringLiteral("Import souboru byl úspěšně dokončen !"), prompt::Buttons::Ok,
                       prompt::Icon::Information, QStringLiteral("SIPO 2000"));
    else if (import.Odmitnut()) {
        // A refused file is logged and explained in a plain message, apart from the failures
        // handled in the next branch.
        modUtils::WriteLog(QStringLiteral("KVR.frmPrijatePlatbyImport.ImportujSoubor: ") + import.Chyba(), false, 48);
        prompt::msgBox(import.Chyba(), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("SIPO 2000"));
    } else if (!import.Chyba().isEmpty()) {
        // The log keeps where it happened; the clerk reads what happened.
        modUtils::WriteLog(QStringLiteral("KVR.frmPrijatePlatbyImport.ImportujSoubor: ") + import.Chyba(), true, 48, import.Chyba());
    }
    // Negative when the import was refused or failed, so the caller can tell that from a file with
    // no payments.
    return count;
}
