/*
 * Turns the archive's current selection into a text file of postal orders. The constructor builds
 * the controls, and Form_Load then asks for the target path and fills the address from the
 * agenda's settings. The filter and the sort order are only stored by their setters and first read
 * by Zapis, so the caller has to set them before the export is started. cmdExport_Click passes the
 * path to Zapis, which opens the rows and lets cSlozenkyCiSoft write them. What a run left out
 * stays in m_Vynechane, from which the closing message is worded.
 */
#include "KVR/exchange/frmPredpisyArchivCiSoft.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cSideLogo.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/outputs/cSlozenkyCiSoft.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// VB's "Path/File access error" for a file that could not be written.
constexpr int kCiSoftFileError = 75;

// Two parallel tables: index i names the setting that fills m_Adresa[i] and, below, that box's
// object name. Nastaveni and Form_Load both run to 4, so the tables and the array must keep the
// same length and order.
const char* const kCiSoftAdresaSettings[] = {"NazevKVR", "Ulice", "PSC", "Mesto"};
const char* const kCiSoftAdresaNames[] = {"txtAdresa0", "txtAdresa1", "txtAdresa2", "txtAdresa3"};

} // namespace

// The two frame builders create m_Adresa, m_Ucel, m_File and m_FileButton, so they have to run
// before the connections that use these pointers.
frmPredpisyArchivCiSoft::frmPredpisyArchivCiSoft(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_Logo(std::make_unique<cSideLogo>()),
      m_Pic(cSideLogo::Banner(this)), m_Export(new QPushButton(QStringLiteral("&Export"), this)),
      m_Close(new QPushButton(QStringLiteral("Zavří&t"), this)), m_Upozorneni(new QLabel(this))
{
    setObjectName(cmd::frmPredpisyArchivCiSoft);
    setWindowTitle(QStringLiteral("Export dat pro Složenky"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("CISOFT"), style()));
    setModal(true);
    m_Export->setObjectName(QStringLiteral("cmdExport"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    // Buttons in a QDialog are auto-default by themselves; left so, Enter in a text box would
    // press one of them instead of moving to the next field.
    m_Export->setAutoDefault(false);
    m_Close->setAutoDefault(false);
    m_Upozorneni->setObjectName(QStringLiteral("lblUpozorneni"));
    m_Upozorneni->setWordWrap(true);

    auto* obsah = new QVBoxLayout;
    obsah->addWidget(Nastaveni());
    obsah->addWidget(VystupniSoubor());
    obsah->addWidget(m_Upozorneni);
    obsah->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_Export);
    buttons->addWidget(m_Close);
    cSideLogo::Rozvrzeni(this, m_Pic, obsah, buttons);
    resize(560, 420);

    connect(m_FileButton, &QPushButton::clicked, this, [this] { cmdFile_Click(); });
    // Follows typed text as well as a path chosen in the dialog, so Export is open exactly while
    // the box holds something.
    connect(m_File, &QLineEdit::textChanged, this, [this] { m_Export->setEnabled(!m_File->text().isEmpty()); });
    connect(m_Export, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { hide(); reject(); });
    // Comes last because it fills the finished controls and opens the save dialog at once: the
    // caller gets the window back only after a file was chosen or the dialog cancelled.
    Form_Load();
}

frmPredpisyArchivCiSoft::~frmPredpisyArchivCiSoft() = default;

// Builds the frame with the address and the purpose; the agenda's method of the same name, which
// reads a setting, is reached through Setting.
QWidget* frmPredpisyArchivCiSoft::Nastaveni()
{
    auto* frame = new QGroupBox(QStringLiteral("Nastavení"), this);
    frame->setObjectName(QStringLiteral("fraNastaveni"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Adresa majitele účtu:"), frame), 0, 0, Qt::AlignTop);
    for (int i = 0; i < 4; ++i) {
        m_Adresa[i] = new QLineEdit(frame);
        m_Adresa[i]->setObjectName(QString::fromLatin1(kCiSoftAdresaNames[i]));
        // Lets eventFilter see the focus arriving, on which the whole text gets selected.
        m_Adresa[i]->installEventFilter(this);
        // Enter moves on, as Tab does.
        connect(m_Adresa[i], &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        grid->addWidget(m_Adresa[i], i, 1);
    }
    // Index 2 is the postcode (PSC in the table above), which needs less room than the other
    // lines.
    m_Adresa[2]->setMaximumWidth(90);
    m_Ucel = new ucTextBox(frame);
    m_Ucel->setObjectName(QStringLiteral("txtUcel"));
    m_Ucel->setMaxLength(35);
    grid->addWidget(new QLabel(QStringLiteral("Účel platby:"), frame), 4, 0);
    grid->addWidget(m_Ucel, 4, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* frmPredpisyArchivCiSoft::VystupniSoubor()
{
    auto* frame = new QGroupBox(QStringLiteral("Výstupní soubor"), this);
    frame->setObjectName(QStringLiteral("fraSoubor"));
    auto* row = new QHBoxLayout(frame);
    m_File = new QLineEdit(frame);
    m_File->setObjectName(QStringLiteral("txtFile"));
    m_FileButton = new QPushButton(QStringLiteral("..."), frame);
    m_FileButton->setObjectName(QStringLiteral("cmdFile"));
    m_FileButton->setAutoDefault(false);
    m_FileButton->setFixedWidth(32);
    row->addWidget(m_File, 1);
    row->addWidget(m_FileButton);
    return frame;
}

// The value can be null, which is why the callers here pass it through Nz. Zapis also hands this
// method to cSlozenkyCiSoft as its source of settings.
QVariant frmPredpisyArchivCiSoft::Setting(const QString& Name) const
{
    return m_Agenda.Nastaveni(Name);
}

void frmPredpisyArchivCiSoft::Form_Load()
{
    m_Logo->setDrawingObject(m_Pic);
    m_Logo->setCaption(QStringLiteral("Složenky ČiSoft"));
    m_Logo->setStartColor(0x008000);   // OLE colours: RGB(0, 128, 0)
    m_Logo->setEndColor(0xE3FFE3);     // RGB(227, 255, 227)
    // Needed although the box drives the button: a cancelled dialog puts an empty text into an
    // empty box, textChanged is then not emitted, and the button would stay enabled.
    m_Export->setEnabled(false);
    cmdFile_Click();
    // A missing setting gives an empty line, and a longer one is cut to 23 characters: a name of
    // 30 loses its last 7.
    for (int i = 0; i < 4; ++i)
        m_Adresa[i]->setText(vb::CStr(vb::Nz(Setting(QString::fromLatin1(kCiSoftAdresaSettings[i])), QString())).left(23));
    m_Upozorneni->setText(
        QStringLiteral("Do výstupního souboru budou přeneseny všechny záznamy dle aktuálního výběru.")
        + QStringLiteral(" Pokud chcete přenést pouze určité zúčtovací období, nastavte nejdříve odpovídající výběr.")
        + QStringLiteral("\r\n\r\n") + QStringLiteral("Exportují se pouze kladné hodnoty předpisů do výše aktuálního nedoplatku !"));
}

// Runs once from Form_Load and again at each click on the "..." button. The dialog starts in the
// folder from the settings, or in the program's folder when none is set.
void frmPredpisyArchivCiSoft::cmdFile_Click()
{
    QString folder = vb::CStr(vb::Nz(Setting(QStringLiteral("CiSoftAdresar")), QString()));
    if (folder.isEmpty())
        folder = home::programFolder();
    const prompt::FileDialog dialog{QStringLiteral("Export předpisů pro Složenky"), folder, QStringLiteral("Slozenky.txt"),
                                    QStringLiteral("Textové soubory (*.txt)"), QStringLiteral("txt")};
    // The result goes in unchecked: an empty one replaces an earlier path and, through
    // textChanged, closes Export.
    m_File->setText(prompt::service().saveFileName(dialog));
}

void frmPredpisyArchivCiSoft::cmdExport_Click()
{
    const QString path = m_File->text();
    // The lambda limits the life of the busy cursor, so the normal one is back before any message
    // box opens.
    const std::optional<QString> chyba = [&]() -> std::optional<QString> {
        const cBusyCursor busy;
        return path.isEmpty() ? QString() : Zapis(path);
    }();
    if (!chyba)
        return;
    // A failure is logged under this method's name with its number and text. The closing message
    // is skipped and the window stays open for another try.
    if (!chyba->isEmpty()) {
        modUtils::WriteLog(modUtils::Log().SourceName(QStringLiteral("frmPredpisyArchivCiSoft.cmdExport_Click"))
                               + QStringLiteral(": ") + *chyba,
                           true, kvrlog::ComponentLog::kHandlerStyle);
        return;
    }
    // The second note needs the settings of the run just finished, which is why Zapis keeps them
    // in m_Nastaveni beside the omissions.
    QStringList poznamky{cNeobsazeneMesice::Text(m_Vynechane.Neobsazene, cNeobsazeneMesice::Neexportovany()),
                         cSlozenkyCiSoft::Poznamka(m_Vynechane, m_Nastaveni)};
    // Either note may be empty; dropping it keeps the join from adding blank lines before or after
    // the one that remains.
    poznamky.removeAll(QString());
    prompt::msgBox(cNeobsazeneMesice::Ukonceni(QStringLiteral("Export dat byl ukončen !"), poznamky.join(QStringLiteral("\n\n"))),
                   prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Složeny"));
    m_Close->setFocus();
}

// Goes from settings to statement, rows, sort and file, and stops at the first failure. The file
// is touched only in the last step, so an error in the filter or the sort leaves an existing file
// alone.
std::optional<QString> frmPredpisyArchivCiSoft::Zapis(const QString& Path)
{
    // The stored settings come first, then the purpose and the four address lines are taken from
    // the boxes as they stand now, so edits made in the window count.
    cSlozenkyCiSoft::Nastaveni nastaveni = cSlozenkyCiSoft::ZNastaveni([this](const QString& name) { return Setting(name); });
    nastaveni.Ucel = m_Ucel->Text();
    for (QLineEdit* adresa : m_Adresa)
        nastaveni.Adresa << adresa->text();
    QString chyba;
    // The archive's criteria reach the statement rebuilt by the engine, never as typed text.
    const QString sql = cSlozenkyCiSoft::Dotaz(m_Filter, &chyba);
    // An empty statement means that the filter could not be turned into criteria; the reason is in
    // chyba and is reported as "number - text".
    if (sql.isEmpty())
        return QStringLiteral("%1 - %2").arg(jet::err::SyntaxError).arg(chyba);
    cADODBRecordset rows;
    rows.setMainConnection(m_Agenda.DataDBConnection());
    rows.OpenRecordset(sql, adoOpenDynamic, adoLockOptimistic);
    if (rows.State() == 0)
        // The data layer has told the user already.
        return std::nullopt;
    // Without an order from the archive the rows keep the order of the statement.
    if (!m_Order.isEmpty() && !rows.setSort(m_Order))
        return QStringLiteral("%1 - %2").arg(rows.CallError().number).arg(rows.CallError().description);
    // Reset for each file so that omissions do not add up over several exports from one window. An
    // earlier return leaves the old values, but the caller reads them for no failed run.
    m_Vynechane = {};
    m_Nastaveni = nastaveni;
    if (!cSlozenkyCiSoft::Zapis(Path, *rows.innerRecordset(), nastaveni, &chyba, &m_Vynechane))
        return QStringLiteral("%1 - %2").arg(kCiSoftFileError).arg(chyba);
    return QString();
}

// Only watches: each event is passed on to QDialog, so the boxes and the banner still handle it
// themselves.
bool frmPredpisyArchivCiSoft::eventFilter(QObject* watched, QEvent* event)
{
    // The logo is drawn to the banner's size and has to be drawn anew when that changes; while the
    // window is minimised the drawing is skipped.
    if (watched == m_Pic && event->type() == QEvent::Resize && !isMinimized())
        m_Logo->Draw();
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* adresa : m_Adresa)
            if (watched == adresa)
                // After the click that brought the focus has placed the caret.
                QTimer::singleShot(0, adresa, [adresa] { DoCmd::SelectAllText(adresa); });
    }
    return QDialog::eventFilter(watched, event);
}
