/*
 * Shows the agenda's registered documents by kind, one tab per kind, and lets the user insert,
 * open, edit and delete them or create them from templates. The cDokumenty collection is the
 * source: its events add, rename and remove the list entries, so the code here changes the
 * collection and lets the list follow. The handlers must therefore be connected before the first
 * load. Tab position plus one is the document kind, and new documents take the kind of the tab.
 * File locations come from the agenda's settings, and actions that change the register first check
 * whether the agenda may be written.
 */
#include "KVR/persons/frmDokumenty.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/persons/frmDokumentyDlg.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/persons/cDokumentySoubory.h"
#include "KVRZaklad/persons/enmKVRTypDokumentu.h"
#include "KVRdata/access/modMain.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kDokumentyTitle = QStringLiteral("Dokumenty");
// Keys of the two fixed pictures in m_Images; the other keys there are made from file extensions.
const QString kDokumentyNoMask = QStringLiteral("FILEDOCNOMASK");
const QString kDokumentyBreak = QStringLiteral("FILEDOCBREAK");
// An entry carries the collection key of its document, used to look it up again, and the key of
// the picture it shows.
constexpr int kDokumentyKeyRole = Qt::UserRole;
constexpr int kDokumentyIconRole = Qt::UserRole + 1;

struct DokumentyTool {
    const char* Caption;
    const char* Key;     // empty for a separator
    const char* ToolTip;
};

// An empty caption turns the entry into a separator. VZORYSEP is a separator with a key
// nevertheless, so that it can be found and shown together with VZORYNEW. The other keys must
// match the ones BuildToolbar compares.
const DokumentyTool kDokumentyTools[] = {
    {"Vlož nový", "JOIN", "Vložit nový dokument"},
    {"Dle vzoru", "WIZARD", "Nový dokument na základě vzoru dokumentu"},
    {"Vlastnosti", "PROPERTY", "Vlastnosti"},
    {"", "", ""},
    {"Otevřít", "OPEN", "Otevřít dokument"},
    {"Odstranit", "DELETE", "Odstraní informaci o dokumentu"},
    {"", "VZORYSEP", ""},
    {"Novinky", "VZORYNEW", "Načti nové vzory"},
};

QIcon DokumentyToolIcon(const QString& Key, QStyle* style)
{
    static const QHash<QString, QStyle::StandardPixmap> pictures{
        {QStringLiteral("JOIN"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("WIZARD"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("PROPERTY"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("OPEN"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("DELETE"), QStyle::SP_TrashIcon},
        {QStringLiteral("VZORYNEW"), QStyle::SP_ArrowDown},
    };
    // A key without a picture of its own gets the plain file icon.
    return style->standardIcon(pictures.value(Key, QStyle::SP_FileIcon));
}

// The generic document with a red cross: its file is gone.
QIcon DokumentyBrokenIcon(QStyle* style)
{
    QPixmap picture = style->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(3, 3, 13, 13);
    painter.drawLine(13, 3, 3, 13);
    return QIcon(picture);
}

void DokumentyMessage(const QString& Text, prompt::Icon Icon = prompt::Icon::Exclamation,
                      const QString& Title = kDokumentyTitle)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, Icon, Title);
}

QString DokumentySetting(cAgenda& Agenda, const char* Name)
{
    return Agenda.NastaveniText(QString::fromLatin1(Name));
}


} // namespace

frmDokumenty::frmDokumenty(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Dokumenty(std::make_unique<cDokumenty>()),
      m_Toolbar(new QToolBar(this)), m_Tabs(new QTabBar(this)), m_List(new QListWidget(this)),
      m_Poznamka(new QPlainTextEdit(this))
{
    setObjectName(cmd::frmDokumenty);
    setWindowTitle(kDokumentyTitle);
    setWindowIcon(ToolButtonIcon(QStringLiteral("SVITEK"), style()));
    m_Toolbar->setObjectName(QStringLiteral("tlbDokumenty"));
    m_Toolbar->setIconSize(QSize(16, 16));
    m_Toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_Tabs->setObjectName(QStringLiteral("tsDokumenty"));
    m_Tabs->setExpanding(false);
    const struct {
        const char* Caption;
        const char* ToolTip;
    } tabs[] = {{"Texty", "Textové dokumenty"}, {"Tabulky", "Tabulkové dokumenty"},
                {"Obrázky", "Grafické dokumenty"}, {"Vzory", "Vzory dokumentů"}};
    // The tab order has to follow the kinds' numbers, since position plus one is passed on as the
    // kind. Adding the first tab already changes the current index; the signal is connected
    // further down, so this loads nothing.
    for (const auto& tab : tabs) {
        const int index = m_Tabs->addTab(QString::fromUtf8(tab.Caption));
        m_Tabs->setTabToolTip(index, QString::fromUtf8(tab.ToolTip));
    }
    m_List->setObjectName(QStringLiteral("lvDokumenty"));
    m_List->setViewMode(QListView::ListMode);
    m_List->setFlow(QListView::TopToBottom);
    m_List->setWrapping(true);
    m_List->setResizeMode(QListView::Adjust);
    m_List->setIconSize(QSize(16, 16));
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setAcceptDrops(true);
    m_List->viewport()->setAcceptDrops(true);
    m_List->setDragDropMode(QAbstractItemView::DropOnly);
    // An item view receives its mouse and drag events on the viewport, so a filter on the list
    // itself would miss them.
    m_List->viewport()->installEventFilter(this);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_Poznamka->setFixedHeight(twips::toPixels(1200));

    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(6, 6, 6, 6);
    pageLayout->setSpacing(8);
    pageLayout->addWidget(m_List, 1);
    pageLayout->addWidget(m_Poznamka);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Toolbar);
    layout->addWidget(m_Tabs);
    layout->addWidget(page, 1);

    // Toolbar and fallback pictures come before the load at the end: SetButtons uses the buttons
    // without a null check, and SetIcon takes the pictures from m_Images.
    BuildToolbar();
    m_Images.insert(kDokumentyNoMask, style()->standardIcon(QStyle::SP_FileIcon));
    m_Images.insert(kDokumentyBreak, DokumentyBrokenIcon(style()));
    connect(m_Tabs, &QTabBar::currentChanged, this, [this](int index) { tsDokumenty_Click(index + 1); });
    // currentChanged stays silent when the current tab is clicked again; this still moves the
    // focus to the list.
    connect(m_Tabs, &QTabBar::tabBarClicked, this, [this] { m_List->setFocus(); });
    connect(m_List, &QListWidget::itemClicked, this, [this](QListWidgetItem* entry) {
        // Remembers that an entry was clicked, which the double click in eventFilter asks for.
        m_Click = true;
        if (const auto item = m_Dokumenty->Item(entry->data(kDokumentyKeyRole)))
            m_Poznamka->setPlainText(item->Poznamka());
    });
    // Covers selection by keyboard and by code, where no click arrives. The entry is null when the
    // list runs empty.
    connect(m_List, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* entry) {
        const auto item = entry ? m_Dokumenty->Item(entry->data(kDokumentyKeyRole)) : nullptr;
        if (item)
            m_Poznamka->setPlainText(item->Poznamka());
    });

    // Connected first, because the entries are created by the events of this very load.
    ConnectDokumenty();
    m_Dokumenty->setConnection(m_Agenda.DataDBConnection());
    m_Dokumenty->LoadData(kvrDokumentyTypDokumentu_Text);
}

frmDokumenty::~frmDokumenty() = default;

void frmDokumenty::BuildToolbar()
{
    for (const DokumentyTool& tool : kDokumentyTools) {
        const QString key = QString::fromLatin1(tool.Key);
        if (*tool.Caption == 0) {
            QAction* separator = m_Toolbar->addSeparator();
            separator->setObjectName(key);
            continue;
        }
        QAction* action = m_Toolbar->addAction(DokumentyToolIcon(key, style()), QString::fromUtf8(tool.Caption));
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(tool.ToolTip));
        // The key is captured by value, since the loop variable is gone when the button is
        // pressed.
        connect(action, &QAction::triggered, this, [this, key] {
            if (key == QLatin1String("JOIN")) VlozDokument(QString());
            else if (key == QLatin1String("WIZARD")) NovyDleVzoru();
            else if (key == QLatin1String("PROPERTY")) VlastnostiDokumentu();
            else if (key == QLatin1String("OPEN")) OtevriDokument();
            else if (key == QLatin1String("DELETE")) DeleteItem();
            else if (key == QLatin1String("VZORYNEW")) NactiNoveVzory();
        });
    }
    // Both belong to the templates tab; tsDokumenty_Click shows and hides them.
    Button(QStringLiteral("VZORYSEP"))->setVisible(false);
    Button(QStringLiteral("VZORYNEW"))->setVisible(false);
}

// Gives null for an unknown key, while the callers use the result directly. Renaming a key in the
// table means renaming it at the callers too.
QAction* frmDokumenty::Button(const QString& Key) const
{
    for (QAction* action : m_Toolbar->actions()) {
        if (action->objectName() == Key)
            return action;
    }
    return nullptr;
}

void frmDokumenty::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    // Sized at the first show, when the window already sits in its MDI frame, which it does not in
    // the constructor. Later shows keep the size the user gave it.
    m_Placed = true;
    // The top left corner of the main window's work area.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setGeometry(0, 0, twips::toPixels(9540), twips::toPixels(6540));
}

// ---- the collection's events

void frmDokumenty::ConnectDokumenty()
{
    m_Dokumenty->Cleared.Connect([this] {
        m_List->clear();
        m_Poznamka->clear();
    });
    m_Dokumenty->DataLoad.Connect([this] { SetButtons(); });
    // The second argument is the document the new one belongs in front of, or null for the end.
    m_Dokumenty->NewRecord.Connect([this](const auto& item, const auto& before) {
        OnNewRecord(cDokumenty::Typed(item), cDokumenty::Typed(before));
    });
    m_Dokumenty->ItemChanged.Connect([this](const auto& changed) {
        const auto item = cDokumenty::Typed(changed);
        // A document without a list entry is passed over. The note is rewritten just for the
        // selected one, as the field shows a single document.
        if (QListWidgetItem* entry = Entry(item->Key())) {
            entry->setText(item->Popis());
            if (entry->isSelected())
                m_Poznamka->setPlainText(item->Poznamka());
        }
    });
    // Deleting a QListWidgetItem takes it out of its list, and deleting null does nothing, so a
    // document reported by both events causes no trouble.
    const auto removed = [this](const auto& item) { delete Entry(item->Key()); };
    m_Dokumenty->ItemRemoved.Connect(removed);
    m_Dokumenty->ItemDeleted.Connect(removed);
}

void frmDokumenty::SetButtons()
{
    const bool any = m_Dokumenty->Count() > 0;
    for (const char* key : {"PROPERTY", "DELETE", "OPEN"})
        Button(QString::fromLatin1(key))->setEnabled(any);
    // Creating from a template needs a template, so the button works on that tab alone and not
    // while it is empty.
    Button(QStringLiteral("WIZARD"))->setEnabled(any && Kind() == kvrDokumentyTypDokumentu_Vzory);
}

void frmDokumenty::OnNewRecord(const cDokumenty::TypedPtr& Item, const cDokumenty::TypedPtr& BeforeItem)
{
    auto* entry = new QListWidgetItem(Item->Popis());
    entry->setData(kDokumentyKeyRole, Item->Key());
    // If the neighbour has no entry in the list, the new one goes to the end.
    QListWidgetItem* before = BeforeItem ? Entry(BeforeItem->Key()) : nullptr;
    if (before)
        m_List->insertItem(m_List->row(before), entry);
    else
        m_List->addItem(entry);
    // The first document of an empty list shows its note without waiting for a click.
    if (m_Dokumenty->Count() == 1)
        m_Poznamka->setPlainText(Item->Poznamka());
    SetIcon(entry, Umisteni(*Item));
}

QListWidgetItem* frmDokumenty::Entry(const QString& Key) const
{
    for (int row = 0; row < m_List->count(); ++row) {
        if (m_List->item(row)->data(kDokumentyKeyRole).toString() == Key)
            return m_List->item(row);
    }
    return nullptr;
}

QString frmDokumenty::IconKey(const QListWidgetItem* Entry)
{
    return Entry ? Entry->data(kDokumentyIconRole).toString() : QString();
}

// Picks one of three pictures: the crossed one when the file is missing, the one for its
// extension, or the plain one if the desktop offers none. The first "a.txt" stores the picture
// under "FileExt_txt", and a later "b.txt" takes it from m_Images without asking again.
void frmDokumenty::SetIcon(QListWidgetItem* Entry, const QString& FileName)
{
    QString key = kDokumentyNoMask;
    if (!QFileInfo(FileName).isFile()) {
        key = kDokumentyBreak;
    } else {
        const QString extension = QStringLiteral("FileExt_") + kvrdata::ParseFileName(FileName, kvrdata::PFN_FILEEXT);
        const QString made = m_Images.contains(extension) ? extension : NactiIkonuSouboru(FileName, extension);
        if (!made.isEmpty())
            key = made;
    }
    Entry->setIcon(m_Images.value(key));
    // The key is kept beside the picture, because IconKey cannot read it back from a QIcon.
    Entry->setData(kDokumentyIconRole, key);
}

QString frmDokumenty::NactiIkonuSouboru(const QString& FileName, const QString& Key)
{
    // The desktop's icon of the file's type, asked once per extension while the window lives.
    static QFileIconProvider provider;
    const QIcon icon = provider.icon(QFileInfo(FileName));
    if (icon.isNull())
        return {};
    m_Images.insert(Key, QIcon(icon.pixmap(16, 16)));
    return Key;
}

// ---- tabs and selection

int frmDokumenty::Kind() const
{
    return m_Tabs->currentIndex() + 1;
}

// Takes the kind, not the tab position. Called for another tab, it just switches, and the work
// happens in the second call that the switch triggers. Called for the kind already loaded, it sets
// the focus and reloads nothing.
void frmDokumenty::tsDokumenty_Click(int Index)
{
    if (m_Tabs->currentIndex() != Index - 1) {
        m_Tabs->setCurrentIndex(Index - 1);   // comes back here through currentChanged
        return;
    }
    if (Index != m_Dokumenty->TypDokumentu()) {
        {
            // The block ends the busy cursor as soon as the loading is over.
            const cBusyCursor busy;
            ++m_Reloads;
            // Clear empties the list and the note through the Cleared event; LoadData then fills
            // the list through NewRecord.
            m_Dokumenty->Clear();
            m_Dokumenty->LoadData(Index);
        }
        const bool vzory = Index == kvrDokumentyTypDokumentu_Vzory;
        Button(QStringLiteral("VZORYSEP"))->setVisible(vzory);
        Button(QStringLiteral("VZORYNEW"))->setVisible(vzory);
    }
    m_List->setFocus();
}

cDokumenty::TypedPtr frmDokumenty::SelectedItem() const
{
    if (m_Dokumenty->Count() == 0)
        return nullptr;
    const QList<QListWidgetItem*> selected = m_List->selectedItems();
    // Goes by selection, not by the current item, and gives null when nothing is selected. Callers
    // have to test for it.
    return selected.isEmpty() ? nullptr : m_Dokumenty->Item(selected.first()->data(kDokumentyKeyRole));
}

bool frmDokumenty::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_List->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // False hands the event on to the list itself; true ends its handling here.
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList paths;
        for (const QUrl& url : drop->mimeData()->urls()) {
            // Links to web pages and the like are left out; a drop holding nothing else is not
            // accepted.
            if (url.isLocalFile())
                paths << url.toLocalFile();
        }
        if (paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Each file asks in its own dialog: not while the desktop waits for the drop to end.
        QTimer::singleShot(0, this, [this, paths] { VlozSoubory(paths); });
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The click on an entry that precedes a double click sets the flag, and it is used up
        // here. The dialog opens from the event loop, not from inside the filter. The event is
        // swallowed in either case.
        if (m_Click) {
            m_Click = false;
            QTimer::singleShot(0, this, [this] { VlastnostiDokumentu(); });
        }
        return true;
    default:
        return false;
    }
}

// ---- files

cDokumentySoubory frmDokumenty::Soubory() const
{
    // The settings are read anew at each call, so a changed folder counts from the next action on.
    const QString adresare = DokumentySetting(m_Agenda, "DokumentyAdresare");
    bool number = false;
    const double value = adresare.toDouble(&number);
    // A setting that reads as the number 1 turns the flag on; empty text, other numbers or words
    // leave it off.
    return cDokumentySoubory({number && value == 1, DokumentySetting(m_Agenda, "DokumentyTexty"),
                              DokumentySetting(m_Agenda, "DokumentyTabulky"),
                              DokumentySetting(m_Agenda, "DokumentyObrazky"),
                              DokumentySetting(m_Agenda, "DokumentyVzory"), Zaklad()});
}

QString frmDokumenty::Zaklad() const
{
    const QString soubor = m_Agenda.DataDBName();
    return soubor.isEmpty() ? QString() : QFileInfo(soubor).absolutePath();
}

QString frmDokumenty::Umisteni(const cDokumentyItem& Item) const
{
    return Soubory().Umisteni(Item.FileName());
}

// Shows its own message on refusal, so callers just stop.
bool frmDokumenty::Povolen(const QString& Path) const
{
    if (!cDokumentySoubory::JeProgram(Path))
        return true;
    DokumentyMessage(QStringLiteral("Nelze vkládat programové soubory !"));
    return false;
}

void frmDokumenty::VlozSoubory(const QStringList& Paths)
{
    // Refused once for the whole drop.
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    for (const QString& path : Paths)
        VlozDokument(path);
}

// An empty path means the toolbar button, and the user is asked for the file; a drop or the
// template import passes the path in. Order matters: the dialog comes first, then the copying,
// then the saving, so that cancelling leaves neither a file nor a record.
void frmDokumenty::VlozDokument(const QString& Path)
{
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    const int kind = Kind();
    // Empty when no storage folder applies to this kind; the file is then registered where it
    // lies.
    const QString folder = Soubory().UlozneAdresar(kind);
    QString source = Path;
    if (source.isEmpty()) {
        const QString start = cDokumentySoubory::PocatecniAdresar(kind);
        QDir().mkpath(start);
        source = prompt::service().openFileName(
            {QStringLiteral("Vložit dokument"), start, QString(), cDokumentySoubory::Filtr(kind)});
        if (source.isEmpty())
            return;
    }
    if (!Povolen(source))
        return;
    const auto item = m_Dokumenty->CreateItem();
    item->setTypDokumentu(kind);
    item->setFileName(source);
    item->setPopis(kvrdata::ParseFileName(source, kvrdata::PFN_FILENAME));
    item->setInsertDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    item->setLastUseDate(QDateTime::currentDateTime());
    // A proposal for the dialog: copying is preset when there is a folder to copy to. The item is
    // read again after the dialog, so the user's choice counts.
    item->setKopie(!folder.isEmpty());
    frmDokumentyDlg dialog(this);
    dialog.setDokumentItem(item, Umisteni(*item));
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return;
    // Stays empty unless a copy was really made here. Uloz deletes the file named by it when
    // saving fails, so the user's own source must not get in.
    QString copy;
    if (!folder.isEmpty() && item->Kopie()) {
        const QString target = cDokumentySoubory::CilKopie(folder, source);
        if (cDokumentySoubory::Zkopiruj(source, target)) {
            copy = target;
            item->setFileName(target);
        } else {
            const auto answer = prompt::msgBox(QStringLiteral("Soubor nelze překopírovat do určeného adresáře!\n\n"
                                                              "Připojit se stávajícím umístěním?"),
                                               prompt::Buttons::YesNo, prompt::Icon::Question, kDokumentyTitle, 2);
            if (answer != prompt::Answer::Yes)
                return;
            // Registered where it lies: the file is not the program's copy.
            item->setKopie(false);
        }
    }
    if (Uloz(item, copy))
        SetButtons();
}

// Saves a new document, with an empty key and the item itself; one already in the collection is
// saved by its key elsewhere. Copy names a file created for this document, or is empty. On failure
// the message is shown here, and the caller just stops.
bool frmDokumenty::Uloz(const cDokumenty::TypedPtr& Item, const QString& Copy)
{
    Item->setLastUseDate(QDateTime::currentDateTime());
    if (m_Dokumenty->SaveData(QString(), Item))
        return true;
    // Nothing registered: neither a row nor an entry nor a copy of ours stays behind.
    if (!Copy.isEmpty())
        QFile::remove(Copy);
    m_Dokumenty->Remove(Item->Key());
    DokumentyMessage(QStringLiteral("Dokument se nepodařilo uložit do evidence !"));
    return false;
}

void frmDokumenty::VlastnostiDokumentu()
{
    const auto item = SelectedItem();
    if (!item)
        return;
    frmDokumentyDlg dialog(this);
    dialog.setDokumentItem(item, Umisteni(*item));
    // Applied after the item is filled in and before the dialog opens, so that a read-only agenda
    // is respected from the start.
    cReadOnlyCard::ApplyDialog(&m_Agenda, dialog, {dialog.cmdStorno()});
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return;
    item->setLastUseDate(QDateTime::currentDateTime());
    if (!m_Dokumenty->SaveData(item->Key()))
        DokumentyMessage(QStringLiteral("Změny dokumentu se nepodařilo uložit !"));
}

void frmDokumenty::OtevriDokument()
{
    const auto item = SelectedItem();
    if (!item)
        return;
    if (!modDokumenty::OtevriSeZpravou(Umisteni(*item),
                                       QStringLiteral("Nebyla nalezena aplikace, která otevírá zvolený dokument !")))
        return;
    // The day of its last use is only a note: a file that can only be read goes without it.
    if (!m_Agenda.ReadOnlyReason().isEmpty())
        return;
    item->setLastUseDate(QDateTime::currentDateTime());
    // The result is not checked: the document is already open, and a missed date is no reason to
    // disturb the user.
    m_Dokumenty->SaveData(item->Key());
}

void frmDokumenty::DeleteItem()
{
    const auto item = SelectedItem();
    if (!item || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    QString question = QStringLiteral("Odstranit zvolený dokument z evidence ?\n\n") + item->Popis();
    if (!item->Poznamka().isEmpty())
        question += QStringLiteral("\n\n") + item->Poznamka();
    if (prompt::msgBox(question, prompt::Buttons::YesNo, prompt::Icon::Question, kDokumentyTitle, 2)
        != prompt::Answer::Yes)
        return;
    // Cleared before the deletion, because removing the entry can make a neighbour current, whose
    // note then fills the field. Clearing afterwards would wipe that note.
    m_Poznamka->clear();
    if (!m_Dokumenty->DeleteRecord(item->Key()))
        modUtils::WriteLog(QStringLiteral("KVR.frmDokumenty.DeleteItem: dokument %1 nelze odstranit").arg(item->ID()),
                           true, 48);
}

// ---- templates

void frmDokumenty::NactiNoveVzory()
{
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    // The chosen file stands for its whole folder: files there with the same extension are taken
    // in name order. Choosing "b.dot" beside "a.dot" and "c.doc" handles "a.dot" and "b.dot" and
    // leaves "c.doc" out.
    const QString chosen = prompt::service().openFileName(
        {QStringLiteral("Nové vzorové dokumenty"), home::programFolder(), QString(), cDokumentySoubory::FiltrVzory()});
    if (chosen.isEmpty() || !Povolen(chosen))
        return;
    const QFileInfo info(chosen);
    const QString extension = kvrdata::ParseFileName(chosen, kvrdata::PFN_FILEEXT);
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        const auto vzor = m_Dokumenty->FindItem(0, name);
        if (!vzor) {
            // An unknown name goes the normal way of inserting, with its dialog. The kind comes
            // from the current tab, which is the templates tab, since the button is visible only
            // there.
            VlozDokument(path);
            continue;
        }
        const QString text =
            QStringLiteral("Nový vzor: \"%1\" již v evidenci existuje!\n\nStávající vzor byl aktualizován: %2\n"
                           "Nový vzor byl vytvořen dne:      %3\n\nNahradit stávající vzor novým ?")
                .arg(name, vb::DateFormat::shortDate(QFileInfo(Umisteni(*vzor)).lastModified().date()),
                     vb::DateFormat::shortDate(QFileInfo(path).lastModified().date()));
        const auto answer = prompt::msgBox(text, prompt::Buttons::YesNoCancel, prompt::Icon::Question,
                                           QStringLiteral("Nové vzory"), 2);
        // Cancel ends the whole run, No skips this file. Templates already handled stay, and the
        // closing message appears in both cases.
        if (answer == prompt::Answer::Cancel)
            break;
        if (answer == prompt::Answer::Yes && Povolen(path))
            NahradVzor(vzor, path);
    }
    DokumentyMessage(QStringLiteral("Načtení nových vzorů dokončeno."), prompt::Icon::Information);
}

void frmDokumenty::NahradVzor(const cDokumenty::TypedPtr& Vzor, const QString& Path)
{
    const QString target = Umisteni(*Vzor);
    // If the new template is the registered file itself, there is nothing to copy, and the steps
    // below would remove the source. A missing target has an empty canonical path, so it differs
    // and is copied in.
    if (QFileInfo(target).canonicalFilePath() != QFileInfo(Path).canonicalFilePath()) {
        // Through a new file beside the old one, so that a failed copy leaves the old template.
        const QString fresh = target + QStringLiteral(".novy");
        // QFile::copy does not overwrite, so a leftover from an earlier attempt would make the
        // copy fail.
        QFile::remove(fresh);
        if (!QFile::copy(Path, fresh))
            return;
        // QFile::rename does not replace an existing file either, so the old template has to go
        // first.
        QFile::remove(target);
        if (!QFile::rename(fresh, target))
            return;
    }
    Vzor->setLastUseDate(QDateTime::currentDateTime());
    m_Dokumenty->SaveData(Vzor->Key());
}

// Finds the path for a document made from a template, without creating anything. An empty result
// means the user cancelled or the name was refused with a message, so the caller stays silent.
// Ulozne tells whether the path lies in the storage folder.
QString frmDokumenty::CilDleVzoru(const cDokumenty::TypedPtr& Vzor, bool Tabulka, bool& Ulozne)
{
    const QString source = Umisteni(*Vzor);
    const QString extension = kvrdata::ParseFileName(source, kvrdata::PFN_FILEEXT);
    const QString folder = Soubory().UlozneAdresar(Tabulka ? kvrDokumentyTypDokumentu_Tabulka : kvrDokumentyTypDokumentu_Text);
    const QString title = QStringLiteral("Nový dokument");
    Ulozne = !folder.isEmpty();
    // Without a storage folder the user picks the place in a save dialog; with one, a bare name is
    // enough.
    if (!Ulozne) {
        return prompt::service().saveFileName(
            {title, home::programFolder(), QString(), cDokumentySoubory::FiltrNovy(Tabulka), extension});
    }
    const auto answer = prompt::service().inputBox(
        QStringLiteral("Zadejte název nového souboru, který se vytvoří na základě vzoru \"%1\":").arg(source), title,
        QString());
    if (!answer || answer->isEmpty())
        return {};
    // A name with a directory part could lead out of the storage folder, so it is refused before
    // the path is put together.
    if (!cDokumentySoubory::PlatnyNazev(*answer)) {
        DokumentyMessage(QStringLiteral("Název souboru nesmí obsahovat adresář ani \"..\" !"),
                         prompt::Icon::Exclamation, title);
        return {};
    }
    const QString target = cDokumentySoubory::CilDleVzoru(folder, *answer, extension);
    if (QFileInfo::exists(target)) {
        DokumentyMessage(QStringLiteral("Zadaný název souboru je již přiřazen jinému dokumentu!"),
                         prompt::Icon::Exclamation, title);
        return {};
    }
    return target;
}

// Copies the template to a new file, registers it as a text or table document depending on the
// template's file, switches to that tab, then opens the file and its properties. Steps that fail
// before the saving leave the register untouched.
void frmDokumenty::NovyDleVzoru()
{
    const auto vzor = SelectedItem();
    if (!vzor || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    const QString source = Umisteni(*vzor);
    const bool tabulka = cDokumentySoubory::JeTabulka(source);
    const QString title = QStringLiteral("Nový dokument");
    bool ulozne = false;
    const QString target = CilDleVzoru(vzor, tabulka, ulozne);
    if (target.isEmpty())
        return;
    // Possible through the save dialog, where the user may pick the template itself.
    if (target == source) {
        DokumentyMessage(QStringLiteral("Nelze vytvořit nový dokument dle vzoru, který má stejný název jako vzor!"),
                         prompt::Icon::Exclamation, title);
        return;
    }
    if (!cDokumentySoubory::Zkopiruj(source, target)) {
        DokumentyMessage(QStringLiteral("Soubor \"%1\" nelze vytvořit: již existuje, nebo vzor nelze přečíst.").arg(target),
                         prompt::Icon::Exclamation, title);
        return;
    }
    const auto item = m_Dokumenty->CreateItem();
    const int kind = tabulka ? kvrDokumentyTypDokumentu_Tabulka : kvrDokumentyTypDokumentu_Text;
    item->setTypDokumentu(kind);
    item->setFileName(target);
    item->setPopis(vzor->Popis());
    item->setPoznamka(vzor->Poznamka());
    item->setInsertDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    // Just a file in the storage folder counts as the program's copy; one the user placed
    // elsewhere does not.
    item->setKopie(ulozne);
    // The new file is handed over as the copy, so it is deleted again if the document cannot be
    // saved.
    if (!Uloz(item, target))
        return;
    // Not a template: out of the template list at once.
    m_Dokumenty->Remove(item->Key());
    // The tab switch reloads the collection for the new kind, which brings the saved document back
    // under its own tab.
    tsDokumenty_Click(kind);
    if (QListWidgetItem* entry = Entry(item->Key())) {
        // The two calls below work on SelectedItem, so the new entry must be selected first. If it
        // is not in the list, nothing is selected by this step.
        m_List->setCurrentItem(entry);
        entry->setSelected(true);
    }
    OtevriDokument();
    VlastnostiDokumentu();
}
