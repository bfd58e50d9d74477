/*
 * Lists the data files registered in table SeznamKVR of the system database and opens the chosen
 * one as the program's agenda through the host window. The table is the source of the list:
 * commands that attach or create a file add a row to it and reload, and the new row comes back
 * selected. Most commands then work on the selected row, whose ID, path and plain name travel in
 * its item data. Work on a file that is the open agenda first asks the host to release it. The
 * dialog is accepted only after a file was really opened, and it saves its place and size however
 * it closes.
 */
#include "KVR/datafiles/frmPripojeniDat.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/shell/frmNapoveda.h"

#include "KVR/datafiles/IDataFileHost.h"
#include "KVR/datafiles/frmPripojeniDatFirst.h"
#include "KVR/datafiles/frmPripojeniDatNew.h"
#include "KVR/datafiles/frmPripojeniDatProperty.h"
#include "KVR/helpers/CenteredPlacement.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/cDataFileArchive.h"
#include "KVR/storage/cDataFileIntegrity.h"
#include "KVR/storage/cPrevodDat.h"
#include "KVR/storage/cSouboryProgramu.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cUmisteniDat.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kSelectAll = QStringLiteral("SELECT * FROM SeznamKVR ORDER BY Nazev;");
constexpr int kLocationRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;   // the entry's name; the text adds the file to a name shared


// Gives the procedure name under which the error traps and the log report a failure in this
// dialog.
QString frmPripojeniDatSource(const char* procedure)
{
    return QStringLiteral("KVR.frmPripojeniDat.") + QLatin1String(procedure);
}

// The key becomes the action's object name, by which the toolbar actions are looked up later, and
// the tooltip is also the action's text.
struct Button {
    const char* key;
    QStyle::StandardPixmap icon;
    const char* tooltip;
};

// The order here is the order on the toolbar. The keys are repeated in buildToolbar and
// setEntryCommands, which use the action found without a test, so a key renamed here must be
// renamed there too.
const Button kButtons[] = {
    {"NEW", QStyle::SP_FileIcon, "Vytvoření nové databáze"},
    {"OPEN", QStyle::SP_DialogOpenButton, "Připojení zvolené databáze"},
    {"JOIN", QStyle::SP_FileLinkIcon, "Připojení existující databáze"},
    {"BACKUP", QStyle::SP_DriveFDIcon, "Záloha databáze"},
    {"RESTORE", QStyle::SP_BrowserReload, "Obnova databáze"},
    {"TAKEOVER", QStyle::SP_ArrowUp, "Převzetí systémové databáze předchozí verze"},
    {"TOOLS", QStyle::SP_DriveHDIcon, "Údržba databáze"},
    {"PRINT", QStyle::SP_FileDialogDetailedView, "Tisk seznamu správ"},
    {"PROPERTY", QStyle::SP_FileDialogInfoView, "Nastavení vlastností databáze"},
    {"DELETE", QStyle::SP_TrashIcon, "Smazání aktuální databáze"},
};

// The name a data file gives itself; nullopt when it is no data file of this system.
std::optional<QString> DataFileName(const QString& path)
{
    // The content is tested before the file is opened as a database, so a foreign file is turned
    // away without a connection to it.
    if (!datafiles::cDataFileArchive::IsDataFile(path))
        return std::nullopt;
    auto db = std::make_shared<cDAODBServices>();
    if (!db->Init(path) || !db->OpenDatabase())
        return std::nullopt;
    // This stands when the name's row is missing or holds Null; a stored empty text is returned as
    // it is.
    QString name = QStringLiteral("bez názvu");
    if (auto rs = db->OpenRecordset(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = ?"), 4,
                                    {QStringLiteral("NazevKVR")});
        rs && !rs->isEOF()) {
        const QVariant value = rs->fields()[QStringLiteral("ValueString")].Value();
        if (!value.isNull())
            name = value.toString();
        rs->Close();
    }
    db->CloseDatabase();
    return name;
}

// The shortest ends of the paths, folder by folder, that tell them apart ("…/kopie/Byty.mdb").
QStringList DistinctEnds(const QStringList& paths)
{
    // Each path is cut at its slashes, and the ends grow by one folder per round. For
    // /data/a/Byty.mdb and /data/b/Byty.mdb the first round gives "…/Byty.mdb" twice; the second
    // gives "…/a/Byty.mdb" and "…/b/Byty.mdb", which differ and are returned.
    QList<QStringList> parts;
    qsizetype longest = 0;
    for (const QString& path : paths) {
        parts << path.split(u'/');
        longest = std::max(longest, parts.last().size());
    }
    for (qsizetype kept = 1;; ++kept) {
        QStringList ends;
        for (const QStringList& part : parts)
            ends << (part.size() > kept ? QStringLiteral("…/") : QString()) + part.mid(std::max<qsizetype>(0, part.size() - kept)).join(u'/');
        // The set drops duplicates, so equal sizes mean that all ends differ. The test against the
        // longest path ends the loop even when two entries have the same path and can never be
        // told apart.
        if (kept >= longest || QSet<QString>(ends.begin(), ends.end()).size() == ends.size())
            return ends;
    }
}

} // namespace

frmPripojeniDat::frmPripojeniDat(IDataFileHost& host, QWidget* parent)
    : QDialog(parent)
    , m_Host(host)
{
    setObjectName(cmd::frmPripojeniDat);
    setWindowTitle(QStringLiteral("Připojení dat"));
    m_tlbData = new QToolBar(this);
    m_tlbData->setObjectName(QStringLiteral("tlbData"));
    m_lvwData = new QTreeWidget(this);
    m_lvwData->setObjectName(QStringLiteral("lvwData"));
    m_lvwData->setHeaderLabels({QStringLiteral("Název správy"), QStringLiteral("Poslední použití"), QStringLiteral("Poznámka")});
    m_lvwData->setRootIsDecorated(false);
    m_lvwData->setTextElideMode(Qt::ElideMiddle);
    m_lvwData->setColumnWidth(0, 220);
    m_lvwData->setColumnWidth(1, 120);
    m_lvwData->setMinimumSize(400, 217);
    // Mouse events of an item view arrive at its viewport, so the filter for the right-click menu
    // has to sit there and not on the list itself.
    m_lvwData->viewport()->installEventFilter(this);
    m_cmdOpen = new QPushButton(QStringLiteral("Připojit"), this);
    m_cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    m_cmdOpen->setDefault(true);
    auto* cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    auto* cmdHelp = new QPushButton(QStringLiteral("Nápověd&a"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* side = new QVBoxLayout;
    side->addWidget(m_cmdOpen);
    side->addWidget(cmdStorno);
    side->addStretch();
    side->addWidget(cmdHelp);
    auto* body = new QHBoxLayout;
    body->addWidget(m_lvwData, 1);
    body->addLayout(side);
    m_lblPrubeh = new QLabel(this);
    m_lblPrubeh->setObjectName(QStringLiteral("lblPrubeh"));
    m_lblPrubeh->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_tlbData);
    layout->addLayout(body);
    layout->addWidget(m_lblPrubeh);
    buildToolbar();
    m_tmrAutoOpen = new QTimer(this);
    m_tmrAutoOpen->setSingleShot(true);

    connect(m_cmdOpen, &QPushButton::clicked, this, &frmPripojeniDat::cmdOpen_Click);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { frmNapoveda::ZobrazOkno(this); });
    connect(m_tmrAutoOpen, &QTimer::timeout, this, &frmPripojeniDat::autoOpen);
    // A click on a row is what enables the commands that need an entry, and the flag tells the
    // context menu that a row was hit.
    connect(m_lvwData, &QTreeWidget::itemClicked, this, [this] {
        m_ItemClicked = true;
        setEntryCommands(true);
    });
    connect(m_lvwData, &QTreeWidget::itemDoubleClicked, this, &frmPripojeniDat::cmdOpen_Click);

    resize(640, 320);
    // Place and size are stored multiplied by 15, as savePosition writes them, and 0 stands for a
    // value not stored. A stored width of 9600 gives 640 pixels.
    const int values[4] = {
        modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("PripojeniDatTop"), 0).toInt(),
        modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("PripojeniDatLeft"), 0).toInt(),
        modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("PripojeniDatWidth"), 0).toInt(),
        modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("PripojeniDatHeight"), 0).toInt(),
    };
    // Width and height are judged one by one: where only one is stored, the other keeps the
    // default size set just above.
    if (values[2] != 0 || values[3] != 0)
        resize(values[2] != 0 ? values[2] / 15 : width(), values[3] != 0 ? values[3] / 15 : height());
    // Remembered for the first showing, which centres the window when neither coordinate was
    // stored.
    m_PlaceStored = values[0] != 0 || values[1] != 0;
    if (m_PlaceStored)
        move(values[1] != 0 ? values[1] / 15 : x(), values[0] != 0 ? values[0] / 15 : y());
    LoadData(QString());
    // LoadData sets these commands itself, but not when the list could not be read; this call
    // covers that case too.
    setEntryCommands(false);
}

frmPripojeniDat::~frmPripojeniDat() = default;

void frmPripojeniDat::buildToolbar()
{
    for (const Button& button : kButtons) {
        QAction* action = m_tlbData->addAction(style()->standardIcon(button.icon), QString::fromUtf8(button.tooltip));
        action->setObjectName(QLatin1String(button.key));
        action->setToolTip(QString::fromUtf8(button.tooltip));
    }
    connect(ToolbarAction(QStringLiteral("NEW")), &QAction::triggered, this, &frmPripojeniDat::CreateNewKVRData);
    // Goes through the button, whose click() does nothing while it is disabled, so the toolbar and
    // the button obey the same state.
    connect(ToolbarAction(QStringLiteral("OPEN")), &QAction::triggered, this, [this] { m_cmdOpen->click(); });
    connect(ToolbarAction(QStringLiteral("JOIN")), &QAction::triggered, this, [this] { PripojExistujici(false); });
    connect(ToolbarAction(QStringLiteral("BACKUP")), &QAction::triggered, this, &frmPripojeniDat::ZalohaDatabaze);
    connect(ToolbarAction(QStringLiteral("RESTORE")), &QAction::triggered, this, &frmPripojeniDat::ObnovaDatabaze);
    connect(ToolbarAction(QStringLiteral("TAKEOVER")), &QAction::triggered, this, &frmPripojeniDat::PrevzitSystemovouDatabazi);
    connect(ToolbarAction(QStringLiteral("TOOLS")), &QAction::triggered, this, &frmPripojeniDat::UdrzbaDatabase);
    connect(ToolbarAction(QStringLiteral("PRINT")), &QAction::triggered, this,
            [] { prompt::msgBox(QStringLiteral("Tisk seznamu evidovaných databází")); });
    connect(ToolbarAction(QStringLiteral("PROPERTY")), &QAction::triggered, this, &frmPripojeniDat::Vlastnosti);
    connect(ToolbarAction(QStringLiteral("DELETE")), &QAction::triggered, this, &frmPripojeniDat::Odstranit);
}

// Compares without regard to letter case and returns null for an unknown key; the callers here
// pass keys from the table and do not test the result.
QAction* frmPripojeniDat::ToolbarAction(const QString& key) const
{
    for (QAction* action : m_tlbData->actions())
        if (action->objectName().compare(key, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

// These commands make no sense without a chosen row. "DELETE" stays enabled and tests the
// selection itself, and "RESTORE" may run with no row chosen.
void frmPripojeniDat::setEntryCommands(bool enabled)
{
    for (const char* key : {"OPEN", "PROPERTY", "BACKUP", "TOOLS"})
        ToolbarAction(QLatin1String(key))->setEnabled(enabled);
    m_cmdOpen->setEnabled(enabled);
}

// The tree can keep a current item after its selection was cleared, so a row counts as chosen only
// when it is both current and selected. The removal and the reload rely on this when they clear
// the selection.
QTreeWidgetItem* frmPripojeniDat::current() const
{
    QTreeWidgetItem* item = m_lvwData->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

QString frmPripojeniDat::currentLocation() const
{
    return current() ? current()->data(0, kLocationRole).toString() : QString();
}

// Gives 0 when no row is chosen. The ID is read from the selection at the moment of the call, so a
// statement that uses it needs the right row still selected.
int frmPripojeniDat::currentID() const
{
    return current() ? current()->data(0, kIdRole).toInt() : 0;
}

// Rebuilds the whole list and selects the row whose path equals the given one, letter case aside;
// an empty path selects nothing. Item pointers taken before the call are dead after it, because
// the old rows are deleted.
void frmPripojeniDat::LoadData(const QString& location)
{
    datafiles::Trap(frmPripojeniDatSource("LoadData"), false, [&] {
        // The records are opened before the list is cleared, so a failed read leaves the rows
        // shown so far in place.
        auto rs = m_Host.DAOSystemDB() ? m_Host.DAOSystemDB()->OpenRecordset(kSelectAll, 4) : nullptr;
        if (!rs) {
            datafiles::Warn(QStringLiteral("Nelze načíst seznam spravovaných dat !"), QStringLiteral("Chyba"));
            return false;
        }
        m_lvwData->clear();
        QTreeWidgetItem* remembered = nullptr;
        for (; !rs->isEOF(); rs->MoveNext()) {
            auto fields = rs->fields();
            const QDateTime lastUse = fields[QStringLiteral("LastUse")].Value().toDateTime();
            const QVariant note = fields[QStringLiteral("Note")].Value();
            auto* item = new QTreeWidgetItem(m_lvwData, {fields[QStringLiteral("Nazev")].Value().toString(),
                                                         lastUse.isValid() ? lastUse.toString(QStringLiteral("d.M.yyyy hh:mm")) : QString(),
                                                         note.isNull() ? QString() : note.toString()});
            const QString itemLocation = fields[QStringLiteral("Location")].Value().toString();
            item->setData(0, kLocationRole, itemLocation);
            item->setData(0, kIdRole, fields[QStringLiteral("ID")].Value().toInt());
            // The bare name is put aside before twins get their file appended to the visible text;
            // the properties dialog edits this one.
            item->setData(0, kNameRole, item->text(0));
            item->setToolTip(0, QDir::toNativeSeparators(itemLocation));
            if (!location.isEmpty() && itemLocation.compare(location, Qt::CaseInsensitive) == 0)
                remembered = item;
        }
        rs->Close();
        // Runs after the last row is in, since a twin may come anywhere in the list, and it needs
        // the tips already filled with the paths.
        NameTwinsByTheirFile();
        m_lvwData->clearSelection();
        if (remembered) {
            m_lvwData->setCurrentItem(remembered);
            remembered->setSelected(true);
        }
        setEntryCommands(remembered != nullptr);
        return true;
    }, true);
}

// Entries of one name (a copy of an agenda attached beside it) are told apart by their file: as
// much of its path as tells them apart (the full path in the tip).
void frmPripojeniDat::NameTwinsByTheirFile()
{
    // Grouped by the exact visible text, so names that differ in letter case are not twins. Two
    // rows "Byty" may end as "Byty (…/a/Byty.mdb)" and "Byty (…/b/Byty.mdb)". It must run once per
    // load, as a second pass would read the extended texts as the names.
    QHash<QString, QList<QTreeWidgetItem*>> names;
    for (int i = 0; i < m_lvwData->topLevelItemCount(); ++i)
        names[m_lvwData->topLevelItem(i)->text(0)] << m_lvwData->topLevelItem(i);
    for (const QList<QTreeWidgetItem*>& twins : std::as_const(names)) {
        if (twins.size() < 2)
            continue;
        QStringList files;
        for (const QTreeWidgetItem* item : twins)
            files << item->toolTip(0);
        const QStringList told = DistinctEnds(files);
        for (qsizetype i = 0; i < twins.size(); ++i)
            twins[i]->setText(0, QStringLiteral("%1 (%2)").arg(twins[i]->text(0), told[i]));
    }
}

void frmPripojeniDat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window can be shown again later, yet the centring and the welcome belong to the first
    // time only.
    if (m_FirstActivation) {
        m_FirstActivation = false;
        // With no place stored it opens in the middle, not in the screen's corner.
        if (!m_PlaceStored)
            PlaceCentred(*this);
        // Put off to the event loop, so that this event is finished before another modal dialog
        // opens over the window.
        QTimer::singleShot(0, this, &frmPripojeniDat::firstActivation);
    }
}

// Offers a start to a station with an empty list: a new file or the sample. With at least one
// entry registered it does nothing.
void frmPripojeniDat::firstActivation()
{
    if (m_lvwData->topLevelItemCount() > 0)
        return;
    frmPripojeniDatFirst first(this);
    first.exec();
    switch (first.SelectedAction()) {
    case frmPripojeniDatFirst::CreateNew:
        CreateNewKVRData();
        break;
    case frmPripojeniDatFirst::OpenSample:
        ZobrazPrubeh(QStringLiteral("Připojují se ukázková data, čekejte prosím…"));
        PripojExistujici(true);
        // The list was empty before, so a row in it now means the sample was attached, and the
        // reload has selected it. The progress text then stays up until the opening replaces it;
        // after a cancel or a failure it is cleared here.
        if (m_lvwData->topLevelItemCount() > 0) {
            m_cmdOpen->setFocus();
            m_tmrAutoOpen->start(200);
        } else {
            ZobrazPrubeh(QString());
        }
        break;
    default:
        break;
    }
}

// The dialog is usable during the short delay, so the state is tested again: the sample must still
// be the single entry and still be selected.
void frmPripojeniDat::autoOpen()
{
    if (m_lvwData->topLevelItemCount() == 1 && current())
        cmdOpen_Click();
}

// A refusal, a failure or a declined question leaves the dialog open for another choice.
void frmPripojeniDat::cmdOpen_Click()
{
    if (OtevriDatabazi() == Opened)
        accept();
}

// Works in two parts. First the path is settled, which can mean looking for a moved file or
// converting an old one, and the user may decline; only then is the open agenda closed and the new
// one set. Declined means the user stopped it, Failed that the file could not or must not be
// opened.
int frmPripojeniDat::OtevriDatabazi()
{
    QString location = currentLocation();
    if (location.isEmpty())
        return Failed;
    // Read now, while the row surely exists; a conversion below reloads the list and replaces the
    // items.
    const QString nazev = current()->text(0);
    // Refused before the open agenda is closed for it.
    if (const QString own = cSouboryProgramu::Odmitnuti(location); !own.isEmpty()) {
        datafiles::Warn(own + QStringLiteral(" Jako agendu jej program neotevře; odstraňte jej ze seznamu."),
                        QStringLiteral("Otevření databáze"));
        return Failed;
    }
    // Only a missing file with a Windows path is searched for. Another missing path goes on and is
    // reported by the file test further down.
    if (!QFileInfo::exists(location) && cUmisteniDat::JeCestaWindows(location)) {
        location = NajdiPresunutySoubor(location);
        if (location.isEmpty())
            return Declined;
    }
    // A file of the Windows version is converted first; its new file takes the entry's place.
    if (cPrevodDat::JeStaraVerze(location)) {
        location = cPrevodDat::Preved(location, m_Host.DAOSystemDB().get());
        if (location.isEmpty())
            return Declined;
        // The reload selects the row by its new path. The time of last use is written later to the
        // ID of the selected row, so the selection has to be restored here.
        LoadData(location);
    }
    if (m_Host.Agenda() && m_Host.Agenda()->DAODataDB()
        && prompt::msgBox(QStringLiteral("Uzavřít stávající databázi a otevřít zvolenou ?"), prompt::Buttons::YesNo,
                          prompt::Icon::Question, QStringLiteral("Otevření databáze"), 2)
            != prompt::Answer::Yes)
        return Declined;
    setCursor(Qt::WaitCursor);
    ZobrazPrubeh(QStringLiteral("Otevírá se databáze „%1“, čekejte prosím…").arg(nazev));
    // Tells a failure before the old agenda was dropped from one after it. In the first case the
    // host still has its agenda, and its surroundings need no renewal.
    bool closed = false;
    const int result = datafiles::Trap(frmPripojeniDatSource("OtevriDatabazi"), int(Failed), [&] {
        m_Host.UnloadAllForms();
        auto db = std::make_shared<cDAODBServices>();
        if (!QFileInfo(location).isFile() || !db->Init(location)) {
            datafiles::Warn(QStringLiteral("Zvolenou databázi nelze otevřít !"), QStringLiteral("Chyba"));
            return int(Failed);
        }
        // From here there is no way back to the old agenda: if the new one cannot take its
        // database, the host is left with none.
        m_Host.setAgenda(nullptr);
        closed = true;
        auto agenda = std::make_shared<cAgenda>();
        // The new agenda reaches the host only once it has accepted the database, so the host
        // never holds a half-opened one.
        if (!agenda->setDAODataDB(db))
            return int(Failed);
        m_Host.setAgenda(agenda);
        // The last file and its time of use are recorded only after the agenda is set, so a failed
        // attempt does not change what is remembered.
        modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("LastKVRData"), location, modAPI::REG_SZ);
        m_Host.DAOSystemDB()->Execute(QStringLiteral("UPDATE SeznamKVR SET LastUse = ? WHERE ID = ?"),
                                      {QDateTime::currentDateTime(), currentID()});
        m_Host.NastavProstredi();
        m_Host.AgendaOpened();
        return int(Opened);
    }, true);
    // The old agenda is gone: the main window must not offer its menus or show its name.
    if (closed && result != Opened)
        m_Host.NastavProstredi();
    // The progress line and the cursor are put back outside the trapped block, so this happens
    // after a failure as well.
    ZobrazPrubeh(QString());
    unsetCursor();
    return result;
}

// An empty text hides the line. User input is held back while the events are processed, so a click
// cannot start another command between the message and the work it announces.
void frmPripojeniDat::ZobrazPrubeh(const QString& text)
{
    m_lblPrubeh->setText(text);
    m_lblPrubeh->setVisible(!text.isEmpty());
    // The line shows before the work that follows keeps the event loop from painting it.
    if (!text.isEmpty())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// An entry taken over from the Windows version names its file by a Windows path: the file is
// looked for by its name beside the system database and in the program folder, else the clerk
// finds it. The entry keeps the path found.
QString frmPripojeniDat::NajdiPresunutySoubor(const QString& location)
{
    // The folder of the system database comes first in the search, the program folder second;
    // without a system database only the latter is searched.
    const QString systemDb = m_Host.DAOSystemDB() ? m_Host.DAOSystemDB()->DatabaseName() : QString();
    QStringList folders;
    if (!systemDb.isEmpty())
        folders << QFileInfo(systemDb).absolutePath();
    folders << home::programFolder();
    QString found = cUmisteniDat::Najdi(location, folders);
    if (found.isEmpty()) {
        const QString name = cUmisteniDat::NazevSouboru(location);
        prompt::FileDialog dialog;
        dialog.directory = home::programFolder();
        dialog.title = QStringLiteral("Vyhledání databáze \"%1\"").arg(current()->text(0));
        dialog.fileName = name.isEmpty() ? QStringLiteral("*.mdb") : name;
        dialog.filter = QStringLiteral("Databáze Kaveron (*.mdb *.MDB);;Všechny soubory (*)");
        // The picker offers the bare file name taken from the old path. A cancel returns an empty
        // path, which the caller treats as declined, and the entry keeps its old location.
        found = prompt::service().openFileName(dialog);
        if (found.isEmpty())
            return {};
    }
    datafiles::Trap(frmPripojeniDatSource("NajdiPresunutySoubor"), false, [&] {
        return m_Host.DAOSystemDB()->Execute(QStringLiteral("UPDATE SeznamKVR SET Location = ? WHERE ID = ?"),
                                             {found, currentID()});
    }, true);
    current()->setData(0, kLocationRole, found);
    return found;
}

// The name of the entry of this file: its location in other letter case, or the same file by
// another path (a link, a folder named twice).
std::optional<QString> frmPripojeniDat::RegisteredName(const QString& path)
{
    // The canonical path is empty for a file that does not exist. The test for empty in the loop
    // keeps two missing files from passing as the same one.
    const QString file = QFileInfo(path).canonicalFilePath();
    const auto rs = m_Host.DAOSystemDB()->OpenRecordset(QStringLiteral("SELECT Nazev, Location FROM SeznamKVR"), 4);
    // A failed query raises an error and does not return nullopt, which would read as "not
    // registered" and let the file be listed twice.
    if (!rs)
        datafiles::Raise(m_Host.DAOSystemDB()->LastError(), m_Host.DAOSystemDB()->ErrorDescription());
    for (; !rs->isEOF(); rs->MoveNext()) {
        const QString location = rs->fields()[QStringLiteral("Location")].Value().toString();
        if (location.compare(path, Qt::CaseInsensitive) == 0
            || (!file.isEmpty() && QFileInfo(location).canonicalFilePath() == file))
            return rs->fields()[QStringLiteral("Nazev")].Value().toString();
    }
    return std::nullopt;
}

// "Poslední použití" stays empty until the file is first opened.
bool frmPripojeniDat::addEntry(const QString& name, const QString& location, const QVariant& note)
{
    // The values go in as parameters, so a quote in a name cannot break the statement. The result
    // is false on failure, and the callers raise the database's error from it.
    return m_Host.DAOSystemDB()->Execute(
        QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location, Note) VALUES (?, ?, ?)"), {name, location, note});
}

// Takes a file through a chain of tests and adds it to the list only when all have passed; the
// first that fails tells the reason and ends the attempt. The sample is taken from the program
// folder without asking, and the picker opens only when it is not there.
void frmPripojeniDat::PripojExistujici(bool ukazka)
{
    QString path;
    const QString sample = home::programFile(QStringLiteral("Ukazka.mdb"));
    if (ukazka && QFileInfo(sample).isFile()) {
        path = sample;
    } else {
        prompt::FileDialog dialog;
        dialog.directory = home::programFolder();
        dialog.title = ukazka ? QStringLiteral("Připojení ukázkové databáze") : QStringLiteral("Připojení existující databáze");
        dialog.fileName = ukazka ? sample : QStringLiteral("*.mdb");
        dialog.filter = ukazka ? QStringLiteral("Ukázková databáze (Ukazka.mdb)")
                               : QStringLiteral("Databáze Kaveron (*.mdb);;Všechny soubory (*)");
        path = prompt::service().openFileName(dialog);
        if (path.isEmpty())
            return;
    }
    datafiles::Trap(frmPripojeniDatSource("PripojExistujici"), false, [&] {
        // The program's own files are never opened as an agenda: opening one would write it.
        // A copy of the template under another name is told by its content.
        for (const QString& own : {cSouboryProgramu::Odmitnuti(path), cSouboryProgramu::OdmitnutiKopieVzoru(path)}) {
            if (!own.isEmpty()) {
                datafiles::Warn(own + QStringLiteral(" Připojte soubor dat."), QStringLiteral("Připojení dat"));
                return false;
            }
        }
        // Asked before any conversion, so a file already in the list is not converted just to be
        // refused afterwards.
        if (const std::optional<QString> known = RegisteredName(path)) {
            datafiles::Warn(QStringLiteral("Tato databáze je již připojena pod názvem \"%1\" !").arg(*known),
                            QStringLiteral("Připojení dat"));
            return false;
        }
        if (cPrevodDat::JeStaraVerze(path)) {
            // The file has no entry yet, so no system database is handed over, unlike when a
            // listed file is opened. From here on the path is that of the converted file, and this
            // is the one registered below.
            path = cPrevodDat::Preved(path, nullptr);
            if (path.isEmpty())
                return false;
        }
        // A damaged file would read as another program's, or open to fail in the windows.
        if (datafiles::cDataFileIntegrity::IsDamaged(path)) {
            datafiles::LogError(frmPripojeniDatSource("PripojExistujici"), 3049, QStringLiteral("Soubor dat je poškozen: ") + path);
            datafiles::Warn(QStringLiteral("Soubor dat \"%1\" je poškozen, proto nebyl připojen. Obnovte jej ze zálohy.")
                                .arg(QDir::toNativeSeparators(path)),
                            QStringLiteral("Připojení dat"));
            return false;
        }
        // Only a data file of this system is registered: its settings table and revision.
        const std::optional<QString> name = DataFileName(path);
        if (!name) {
            // The log keeps the source and the number; the clerk reads the sentence alone.
            datafiles::LogError(frmPripojeniDatSource("PripojExistujici"), 3343,
                                QStringLiteral("Soubor není databází programu Kaveron: ") + path);
            datafiles::Warn(QStringLiteral("Soubor \"%1\" není databází programu Kaveron!").arg(QDir::toNativeSeparators(path)),
                            QStringLiteral("Připojení dat"));
            return false;
        }
        if (!addEntry(*name, path, QVariant()))
            datafiles::Raise(m_Host.DAOSystemDB()->LastError(), m_Host.DAOSystemDB()->ErrorDescription());
        // The sample shows its overdue inspections at the next start, unless the clerk chose.
        if (ukazka && !modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("RevizeStartup"), QVariant()).isValid())
            modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("RevizeStartup"), 1, modAPI::REG_DWORD);
        // Selecting the new row here is what lets the first start open the sample by itself.
        LoadData(path);
        return true;
    }, true);
}

void frmPripojeniDat::PrevzitSystemovouDatabazi()
{
    // It decides which users the station knows from the next start.
    if (!cAgendaTools::MayUse(m_Host.CurrentUser(), QStringLiteral("DefineUser")))
        return;
    prompt::FileDialog dialog;
    dialog.directory = home::programFolder();
    dialog.title = QStringLiteral("Systémová databáze předchozí verze");
    dialog.fileName = QStringLiteral("KVR.MDB");
    dialog.filter = QStringLiteral("Systémová databáze (KVR.MDB);;Databáze Access (*.mdb *.MDB);;Všechny soubory (*)");
    const QString path = prompt::service().openFileName(dialog);
    if (path.isEmpty())
        return;
    // The choice is tested before anything is converted, and the station's setting changes only
    // when the takeover returns a path. A refusal or a failure leaves the station on its present
    // system database.
    if (!cPrevodDat::JeStaraVerze(path)) {
        datafiles::Warn(QStringLiteral("Zvolený soubor není databází předchozí verze programu !"), QStringLiteral("Převzetí dat"));
        return;
    }
    const QString taken = cPrevodDat::PrevzitSystemovouDatabazi(path);
    if (taken.isEmpty())
        return;
    // The open system database serves this session; the taken-over one from the next start.
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("SystemDB"), taken, modAPI::REG_SZ);
    prompt::msgBox(QStringLiteral("Převzatá systémová databáze se použije od příštího spuštění programu."),
                   prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Převzetí dat"));
}

void frmPripojeniDat::CreateNewKVRData()
{
    frmPripojeniDatNew dialog(this);
    dialog.exec();
    // Any other close style ends here, before the list or the file is touched.
    if (dialog.CloseStyle() != 1)
        return;
    datafiles::Trap(frmPripojeniDatSource("CreateNewKVRData"), false, [&] {
        const QString name = dialog.Nazev();
        const QString file = dialog.NewFileName();
        // The name is written into the file as well as into the list, so that the file brings it
        // along when attached elsewhere. With an empty name the file keeps the one it has, and the
        // entry is listed as "bez jména".
        if (!name.isEmpty()) {
            auto db = std::make_shared<cDAODBServices>();
            if (db->Init(file) && db->OpenDatabase()) {
                db->Execute(QStringLiteral("UPDATE ParametryKVR SET ValueString = ? WHERE ValueName = 'NazevKVR'"), {name});
                db->CloseDatabase();
            }
        }
        // An empty note is stored as Null, not as an empty text.
        const QVariant note = dialog.Poznamka().isEmpty() ? QVariant() : QVariant(dialog.Poznamka());
        if (!addEntry(name.isEmpty() ? QStringLiteral("bez jména") : name, file, note))
            datafiles::Raise(m_Host.DAOSystemDB()->LastError(), m_Host.DAOSystemDB()->ErrorDescription());
        LoadData(file);
        return true;
    }, true);
}

// Takes the entry out of the list only; the data file stays on the disk and can be attached again.
void frmPripojeniDat::Odstranit()
{
    QTreeWidgetItem* item = current();
    if (!item || !cAgendaTools::MayUse(m_Host.CurrentUser(), QStringLiteral("DataTools")))
        return;
    if (prompt::msgBox(QStringLiteral("Odstranit zvolenou databázi z evidence ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Odstranění databáze"), 2)
        != prompt::Answer::Yes)
        return;
    datafiles::Trap(frmPripojeniDatSource("Odstranit"), false, [&] {
        auto db = m_Host.DAOSystemDB();
        // A statement that ran but deleted no row means the ID is no longer in the table. That is
        // reported like a failure, and the row stays in the list.
        if (!db->Execute(QStringLiteral("DELETE FROM SeznamKVR WHERE ID = ?"), {currentID()}) || db->RecordsAffected() == 0) {
            datafiles::Warn(QStringLiteral("Záznam nelze odstranit ! V databázi nebyl nalezen !"), QStringLiteral("Chyba"));
            return false;
        }
        // Deleting the item also takes it out of the tree, so it comes only after the table has
        // lost the record. The selection is then cleared, because a neighbouring row could
        // otherwise become the target of the next command.
        delete item;
        m_lvwData->clearSelection();
        setEntryCommands(false);
        return true;
    }, true);
}

void frmPripojeniDat::Vlastnosti()
{
    // The entry's location is where every station looks for the file.
    QTreeWidgetItem* item = current();
    if (!item || !cAgendaTools::MayUse(m_Host.CurrentUser(), QStringLiteral("DataTools")))
        return;
    frmPripojeniDatProperty dialog(this);
    // The plain name is used and not the visible text, which for a twin carries its file in
    // brackets and would be saved as part of the name.
    dialog.setNazev(item->data(0, kNameRole).toString());
    dialog.setLocation(item->data(0, kLocationRole).toString());
    dialog.setPoznamka(item->text(2).isEmpty() ? QVariant() : QVariant(item->text(2)));
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return;
    // The visible text gets the plain name; if it matches another entry's, the file is added to it
    // at the next load.
    item->setText(0, dialog.Nazev());
    item->setData(0, kNameRole, dialog.Nazev());
    item->setData(0, kLocationRole, dialog.Location());
    item->setToolTip(0, QDir::toNativeSeparators(dialog.Location()));
    item->setText(2, dialog.Poznamka().toString());
    datafiles::Trap(frmPripojeniDatSource("Vlastnosti"), false, [&] {
        return m_Host.DAOSystemDB()->Execute(
            QStringLiteral("UPDATE SeznamKVR SET Nazev = ?, Location = ?, Note = ? WHERE ID = ?"),
            {dialog.Nazev(), dialog.Location(), dialog.Poznamka(), currentID()});
    }, true);
}

// A backup needs a chosen row and the right to make one. If the file is the open agenda, the host
// must let go of it first, and its refusal ends the command without a backup.
void frmPripojeniDat::ZalohaDatabaze()
{
    if (!cAgendaTools::MayUse(m_Host.CurrentUser(), QStringLiteral("Backup")) || !current())
        return;
    const QString location = currentLocation();
    if (!UvolniAgendu(location, QStringLiteral("Záloha")))
        return;
    // The agenda is asked for after the release, so that no pointer from before it is used.
    cAgendaTools(m_Host.Agenda()).ZalohaDatabaze(location, true);
}

void frmPripojeniDat::ObnovaDatabaze()
{
    if (!cAgendaTools::MayUse(m_Host.CurrentUser(), QStringLiteral("Backup")))
        return;
    // Whether the agenda's own file is restored is known once the archive is unpacked.
    cAgendaTools(m_Host.Agenda()).ObnovaDatabaze(QString(), currentLocation(), [this] {
        return m_Host.UvolniDataFile(QStringLiteral("Obnova databáze"));
    });
}

// Returns true when there is nothing to release: no agenda is open, or it works with another file.
// Otherwise the host decides, and on false the callers must leave the file alone.
bool frmPripojeniDat::UvolniAgendu(const QString& Location, const QString& Titulek)
{
    cAgenda* agenda = m_Host.Agenda();
    if (!agenda || agenda->DataDBName().compare(Location, Qt::CaseInsensitive) != 0)
        return true;
    return m_Host.UvolniDataFile(Titulek);
}

void frmPripojeniDat::UdrzbaDatabase()
{
    if (!cAgendaTools::MayUse(m_Host.CurrentUser(), QStringLiteral("DataTools")) || !current())
        return;
    if (prompt::msgBox(QStringLiteral("Provést opravu a komprimaci databáze \"%1\" ?").arg(current()->text(0)),
                       prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Údržba databáze"), 2)
        != prompt::Answer::Yes)
        return;
    // The path is copied before the release and used after it, so the work does not depend on the
    // list staying as it was.
    const QString location = currentLocation();
    if (!UvolniAgendu(location, QStringLiteral("Údržba databáze")))
        return;
    // Created after the question and the release, so their windows keep the normal cursor; it
    // lasts until the function ends.
    const cBusyCursor busy(this);
    cAgendaTools(m_Host.Agenda()).RepairCompactDatabase(location, false, false);
}

bool frmPripojeniDat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lvwData->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            showPopup(mouse->globalPosition().toPoint());
        // The filter sees the release before the list does. The flag is therefore cleared first,
        // and a click on a row sets it again afterwards through itemClicked, ready for the next
        // right click.
        m_ItemClicked = false;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPripojeniDat::showPopup(const QPoint& at)
{
    QMenu menu(this);
    // Both conditions are needed for the entry menu: a row clicked since the last release and
    // still selected. Otherwise only the attaching of a file is offered.
    if (m_ItemClicked && current()) {
        menu.setObjectName(QStringLiteral("mnuPripoj"));
        menu.addAction(QStringLiteral("Připojit"), this, &frmPripojeniDat::cmdOpen_Click);
        menu.addSeparator();
        menu.addAction(QStringLiteral("Připojit novou ..."), this, [this] { PripojExistujici(false); });
        menu.addSeparator();
        menu.addAction(QStringLiteral("Odstranit..."), this, &frmPripojeniDat::Odstranit);
        menu.addSeparator();
        menu.addAction(QStringLiteral("Vlastnosti..."), this, &frmPripojeniDat::Vlastnosti);
    } else {
        menu.setObjectName(QStringLiteral("mnuEmpty"));
        menu.addAction(QStringLiteral("Připoj novou ..."), this, [this] { PripojExistujici(false); });
    }
    menu.exec(at);
}

// Multiplies by the same 15 the constructor divides by, so 640 pixels are stored as 9600 and come
// back as 640. The two must change together.
void frmPripojeniDat::savePosition()
{
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatTop"), y() * 15, modAPI::REG_DWORD);
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatLeft"), x() * 15, modAPI::REG_DWORD);
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatWidth"), width() * 15, modAPI::REG_DWORD);
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatHeight"), height() * 15, modAPI::REG_DWORD);
}

// Accepting, cancelling and closing a QDialog all pass through done(), so the place is saved on
// each of these ways, and while the window is still shown.
void frmPripojeniDat::done(int result)
{
    savePosition();
    QDialog::done(result);
}
