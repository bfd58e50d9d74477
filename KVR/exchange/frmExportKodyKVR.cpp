/*
 * Rebuilds the KVR codes in the agenda's data file and copies them to the accounting database.
 * cmdExport_Click asks for consent and calls ExportDat, which runs the steps in order and stops at
 * the first failure. Each database is refilled by a pair of helpers: Vyprazdni opens a transaction
 * and deletes, Napln inserts and commits. The data file is committed before the accounting
 * database is opened, so a later failure undoes only the accounting side. CleanUp rolls back what
 * is still open and leaves the connector.
 */
#include "KVR/exchange/frmExportKodyKVR.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVRVystupy/outputs/cKodyKVR.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kKodyKrokyTexty[frmExportKodyKVR::kSteps] = {
    "1) odstranění původních kódů v pomocné databázi",
    "2) vytvoření nových identifikačních a filtračních kódů",
    "3) otevření databáze účetnictví",
    "4) odstranění záznamů v pomocné databázi",
    "5) přenos kódů KVR do databáze účetnictví",
    "6) kontrola výskytu použití neexistujících kódů"};

const QString kKodyMember = QStringLiteral("ExportKodyKVR");
const QString kKodyTitulek = QStringLiteral("Export");
// The help page of the export.
constexpr int kKodyNapoveda = 3901;

// Returns a pointer that owns nothing, or null when the connection, its inner connection or the
// database is missing. It is valid only while something else keeps the database alive.
jet::Database* KodyDatabase(const std::shared_ptr<cConnection>& connection)
{
    const auto ado = connection ? connection->Connection() : nullptr;
    return ado ? ado->database().get() : nullptr;
}

} // namespace

frmExportKodyKVR::frmExportKodyKVR(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Main(Main), m_Agenda(Agenda), m_Prubeh(new QProgressBar(this)),
      m_Export(new QPushButton(QStringLiteral("&Export"), this)), m_Close(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(cmd::frmExportKodyKVR);
    setWindowTitle(QStringLiteral("Export dat"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* nadpis = new QLabel(QStringLiteral("Průběh exportu kódů KVR:"), this);
    nadpis->setObjectName(QStringLiteral("lblNadpis"));
    layout->addWidget(nadpis);
    for (int i = 0; i < kSteps; ++i) {
        m_Step[i] = new QLabel(QString::fromUtf8(kKodyKrokyTexty[i]), this);
        m_Step[i]->setObjectName(QStringLiteral("lblStep%1").arg(i));
        m_Step[i]->setContentsMargins(16, 0, 0, 0);
        layout->addWidget(m_Step[i]);
    }
    m_Prubeh->setObjectName(QStringLiteral("pgbPrubeh"));
    m_Prubeh->setTextVisible(false);
    m_Prubeh->setFixedHeight(14);
    // The bar keeps its place while hidden.
    QSizePolicy keep = m_Prubeh->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_Prubeh->setSizePolicy(keep);
    layout->addSpacing(6);
    layout->addWidget(m_Prubeh);
    m_Export->setObjectName(QStringLiteral("cmdExport"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    m_Export->setAutoDefault(false);
    m_Close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_Export);
    buttons->addWidget(m_Close);
    layout->addLayout(buttons);
    resize(430, 280);
    connect(m_Export, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { reject(); });
    // Comes last because it uses the bar and the Export button and may already show a message and
    // the settings window.
    Form_Load();
}

frmExportKodyKVR::~frmExportKodyKVR()
{
    CleanUp();
}

void frmExportKodyKVR::Form_Load()
{
    m_Prubeh->hide();
    m_Prubeh->setRange(0, 100);
    // A lambda, so that the path is read afresh after the settings window closes; if it is still
    // empty, Export is disabled.
    const auto path = [this] { return vb::CStr(vb::Nz(m_Agenda.ZelorData().Source(0), QString())); };
    if (!path().isEmpty())
        return;
    prompt::msgBox(QStringLiteral("Není definována cesta k účetní databázi !"), prompt::Buttons::Ok,
                   prompt::Icon::Exclamation, windowTitle());
    m_Main.ShowModalWindow(cmd::frmMoznosti);
    if (path().isEmpty())
        m_Export->setEnabled(false);
}

void frmExportKodyKVR::cmdExport_Click()
{
    prompt::Answer answer;
    {
        const prompt::HelpTopic help(kKodyNapoveda);
        answer = prompt::msgBox(QStringLiteral("Odstranit původní kódy a vytvořit nové ?"), prompt::Buttons::YesNo,
                                prompt::Icon::Question, kKodyTitulek);
    }
    if (answer != prompt::Answer::Yes) {
        m_Prubeh->hide();
        return;
    }
    if (ExportDat()) {
        prompt::msgBox(QStringLiteral("Data byla úspěšně exportována !"), prompt::Buttons::Ok, prompt::Icon::Information,
                       kKodyTitulek);
        accept();
        return;
    }
    // The step that failed is not known here, so all captions go back to normal. The dialog stays
    // open and Export remains enabled for another attempt.
    for (int i = 0; i < kSteps; ++i)
        Normal(i);
    m_Prubeh->hide();
    m_Prubeh->setValue(m_Prubeh->minimum());
    m_Close->setText(QStringLiteral("Zavří&t"));
    m_Close->setFocus();
}

// The order of the && chain matters: each step relies on what the earlier ones set up, such as
// m_Zelor from OpenRecordsZelor. The inner block ends the busy cursor, and CleanUp ends any open
// transaction, before the error message waits for the clerk.
bool frmExportKodyKVR::ExportDat()
{
    QString chyba;
    bool result = false;
    {
        const cBusyCursor busy;
        m_Prubeh->setValue(m_Prubeh->minimum());
        m_Prubeh->show();
        m_Data = KodyDatabase(m_Agenda.DataDBConnection());
        if (!m_Data)
            LogError("ExportDat", 3024, QStringLiteral("Datový soubor nelze otevřít."));
        else
            result = DeleteRecordsKVR(chyba) && CreateNewKVRIDRecords(chyba) && OpenRecordsZelor(chyba)
                && DeleteRecordsZelor(chyba) && TransferRecords(chyba);
        CleanUp();
    }
    if (!chyba.isEmpty())
        prompt::msgBox(chyba, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Export - chyba"));
    return result;
}

// On success the transaction on the data file stays open; Napln in CreateNewKVRIDRecords commits
// it, so deleting and refilling take effect together.
bool frmExportKodyKVR::DeleteRecordsKVR(QString& Chyba)
{
    Highlight(0);
    return Vyprazdni(*m_Data, m_DataTrans, "DeleteRecordsKVR",
                     QStringLiteral("Nelze vyprázdnit vnitřní vyrovnávací databázi kódů KVR."), Chyba);
}

bool frmExportKodyKVR::CreateNewKVRIDRecords(QString& Chyba)
{
    Normal(0);
    Highlight(1);
    QList<cKodyKVR::Kod> kody;
    jet::Error error;
    int pasporty = 0;
    if (!cKodyKVR::Vytvor(*m_Data, QDate::currentDate(), &kody, &error, &pasporty)) {
        LogError("CreateNewKVRIDRecords", error.number, error.description);
        Append(Chyba, QStringLiteral("Chyby během přidávání kódů KVR do vnitřní pomocné databáze."));
        return false;
    }
    // The maximum is at least 1, because Qt shows a range of 0 to 0 as a busy indicator rather
    // than an empty bar.
    m_Prubeh->setRange(0, std::max(1, pasporty));
    // A refused row (a caption over the column's width) stops the walk and the step.
    if (!Napln(*m_Data, m_DataTrans, kody, "CreateRecordsRecursive"))
        return false;
    m_Prubeh->setValue(int(kody.size()));
    return true;
}

bool frmExportKodyKVR::OpenRecordsZelor(QString& Chyba)
{
    m_Prubeh->hide();
    m_Prubeh->setValue(m_Prubeh->minimum());
    Normal(1);
    Highlight(2);
    m_Agenda.ZelorData().AddMember(kKodyMember);
    // Noted at once, so that CleanUp leaves the connector whichever way the export ends.
    m_Member = true;
    const std::shared_ptr<cConnection> connection = m_Agenda.ZelorData().Connection();
    bool open = false;
    if (connection) {
        // The wrapper tells the user itself why the table cannot be read.
        cADODBRecordset rows;
        rows.setMainConnection(connection);
        // The query only finds out whether the table can be opened; no record is used and the
        // recordset is closed right away.
        rows.OpenRecordset(QStringLiteral("SELECT * FROM ZelorKVRID;"), adoOpenDynamic, adoLockOptimistic);
        open = rows.State() != 0;
        rows.CloseMe();
    }
    m_Zelor = open ? KodyDatabase(connection) : nullptr;
    if (m_Zelor)
        return true;
    Append(Chyba, QStringLiteral("Databáze účetnictví nepodporuje propojení na textové kódy KVR."));
    return false;
}

bool frmExportKodyKVR::DeleteRecordsZelor(QString& Chyba)
{
    Normal(2);
    Highlight(3);
    // This transaction stays open until TransferRecords commits it, so the accounting database
    // keeps its old codes if the copying fails.
    return Vyprazdni(*m_Zelor, m_ZelorTrans, "DeleteRecordsZelor",
                     QStringLiteral("Nelze vyprázdnit tabulku kódů KVR v databázi účetnictví!"), Chyba);
}

bool frmExportKodyKVR::TransferRecords(QString& Chyba)
{
    Normal(3);
    Highlight(4);
    QList<cKodyKVR::Kod> kody;
    jet::Error error;
    if (!cKodyKVR::Nacti(*m_Data, &kody, &error)) {
        LogError("TransferRecords", error.number, error.description);
        return false;
    }
    // An empty list counts as a failure, so CleanUp rolls back the deletion in the accounting
    // database instead of leaving the table empty.
    if (kody.isEmpty()) {
        Append(Chyba, QStringLiteral("Nejsou exportovány žádné kódy KVR!"));
        return false;
    }
    m_Prubeh->setRange(0, int(kody.size()));
    m_Prubeh->setValue(0);
    m_Prubeh->show();
    if (!Napln(*m_Zelor, m_ZelorTrans, kody, "TransferRecords"))
        return false;
    m_Prubeh->setValue(m_Prubeh->maximum());
    return true;
}

// Begins the transaction and deletes the codes in it. Trans tells CleanUp whether there is
// something to roll back: it stays true when the deletion fails and is false when the transaction
// could not begin.
bool frmExportKodyKVR::Vyprazdni(jet::Database& Db, bool& Trans, const char* Procedure, const QString& Text,
                                 QString& Chyba)
{
    jet::Error error;
    Trans = Db.beginTrans();
    if (Trans && cKodyKVR::Odstran(Db, &error))
        return true;
    // Odstran was not called in this case, so the reason has to come from the database.
    if (!Trans)
        error = Db.lastError();
    LogError(Procedure, error.number, error.description);
    Append(Chyba, Text);
    return false;
}

// Expects the transaction that Vyprazdni opened and ends it by committing. If the insert or the
// commit fails, Trans stays true and CleanUp rolls back the inserted and the deleted rows
// together.
bool frmExportKodyKVR::Napln(jet::Database& Db, bool& Trans, const QList<cKodyKVR::Kod>& Kody, const char* Procedure)
{
    jet::Error error;
    if (cKodyKVR::Vloz(Db, Kody, &error)) {
        if (Db.commitTrans()) {
            Trans = false;
            return true;
        }
        error = Db.lastError();
    }
    LogError(Procedure, error.number, error.description);
    return false;
}

// Can be called repeatedly: ExportDat calls it after each run and the destructor once more, when
// the cleared flags leave it nothing to do. The rollbacks need the database pointers, so they come
// before the pointers are cleared and the connector is left.
void frmExportKodyKVR::CleanUp()
{
    // A failed step leaves its table as it was.
    if (m_DataTrans && m_Data)
        m_Data->rollbackTrans();
    if (m_ZelorTrans && m_Zelor)
        m_Zelor->rollbackTrans();
    m_DataTrans = m_ZelorTrans = false;
    m_Data = m_Zelor = nullptr;
    if (m_Member)
        m_Agenda.ZelorData().RemoveMember(kKodyMember);
    m_Member = false;
}

void frmExportKodyKVR::Highlight(int Step)
{
    QFont font = m_Step[Step]->font();
    font.setBold(true);
    m_Step[Step]->setFont(font);
    // The steps run without returning to the event loop, so the change must be drawn at once.
    // Normal leaves its drawing to the Highlight that follows it or to the event loop.
    repaint();
}

void frmExportKodyKVR::Normal(int Step)
{
    QFont font = m_Step[Step]->font();
    font.setBold(false);
    m_Step[Step]->setFont(font);
}

void frmExportKodyKVR::Append(QString& Chyba, const QString& Text)
{
    if (!Chyba.isEmpty())
        Chyba += QStringLiteral("\r\n");
    Chyba += Text;
}

void frmExportKodyKVR::LogError(const char* Procedure, int Number, const QString& Description)
{
    modUtils::WriteLog(QStringLiteral("%1: %2 - %3")
                           .arg(modUtils::Log().SourceName(QStringLiteral("frmExportKodyKVR.") + QLatin1String(Procedure)))
                           .arg(Number)
                           .arg(Description),
                       true, kvrlog::ComponentLog::kHandlerStyle);
}
