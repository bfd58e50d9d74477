#include "KVR/codebooks/CodeBookList.h"

#include "KVR/codebooks/CodeBookCard.h"
#include "KVR/codebooks/frmAdresyDlg.h"
#include "KVR/codebooks/frmKatUradyDlg.h"
#include "KVR/codebooks/frmObceCRDlg.h"
#include "KVR/shell/ListWindowParts.h"
#include "KVR/shell/MainToolbarTable.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cFindDialog.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/modResourceUtil.h"
#include "KVR/shell/modStartup.h"
#include "KVR/shell/modUtils.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/model/RecordsetModel.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct CodeBookTool {
    const char* Key;   // empty for a separator
    const char* ToolTip;
};

const CodeBookTool kCodeBookTools[] = {
    {"NEW", "Nový záznam"},        {"EDIT", "Upravit údaje záznamu"},
    {"", ""},                      {"PREVIEW", "Náhled sestavy"},
    {"PRINT", "Tisk sestavy"},     {"", ""},
    {"FIND", "Vyhledávání"},       {"", ""},
    {"SORTASC", "Seřadit vzestupně"}, {"SORTDESC", "Seřadit sestupně"},
    {"SORTDEL", "Zruší uživatelské řazení"}, {"", ""},
    {"DELETE", "Odstranění záznamu"},
};

QIcon CodeBookToolIcon(const QString& Key, QStyle* style)
{
    const QIcon shared = ToolButtonIcon(Key, style);
    if (!shared.isNull())
        return shared;
    static const QHash<QString, QStyle::StandardPixmap> own{
        {QStringLiteral("EDIT"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("SORTASC"), QStyle::SP_ArrowUp},
        {QStringLiteral("SORTDESC"), QStyle::SP_ArrowDown},
        {QStringLiteral("SORTDEL"), QStyle::SP_DialogResetButton},
        {QStringLiteral("DELETE"), QStyle::SP_TrashIcon},
    };
    return own.contains(Key) ? style->standardIcon(own.value(Key)) : QIcon();
}

} // namespace

const QList<CodeBookList::Member>& CodeBookList::Members()
{
    static const QList<Member> members{
        {QStringLiteral("frmAdresy"), QStringLiteral("Adresář"), 3000, QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev"),
         QStringLiteral("Adresar"), QStringLiteral("Odstranit aktuální adresu z evidence ?"), QStringLiteral("frmAdresyFind"),
         {{"Název", "Nazev", 3000}, {"IČO", "ICO", 1200}, {"Ulice", "Ulice", 1515}, {"Město", "Mesto", 1515},
          {"Telefon", "Telefon1", 1515}}},
        {QStringLiteral("frmObceCR"), QStringLiteral("Obce ČR"), 3020, QString(), QStringLiteral("ObceCR"),
         QStringLiteral("Odstranit aktuální záznam z evidence ?"), QStringLiteral("frmObceCRFind"),
         {{"Obec", "NazevObce", 3000}, {"PSČ", "PSC", 960}, {"Pošta", "Posta", 1995}, {"Okres", "Okres", 1995}}},
        {QStringLiteral("frmKatUrady"), QStringLiteral("Katastrální úřady"), 3070,
         QStringLiteral("SELECT * FROM KatUrady ORDER BY Nazev"), QStringLiteral("KatUrady"),
         QStringLiteral("Odstranit aktuální záznam z evidence ?"), QStringLiteral("frmKatUradyFind"),
         {{"Název", "Nazev", 3000}, {"Ulice", "Ulice", 2505}, {"Město", "Mesto", 1995}, {"PSČ", "PSC", 720},
          {"Telefon", "Telefon", 1995}}},
    };
    return members;
}

const CodeBookList::Member* CodeBookList::FindMember(const QString& Name)
{
    for (const Member& m : Members())
        if (m.Name == Name)
            return &m;
    return nullptr;
}

QString CodeBookList::PrefixCriterion(const QString& Field, const QString& Text)
{
    // The recordset's search takes % and _ as wildcards; the typed ones stand for themselves.
    QString pattern;
    for (const QChar c : Text)
        pattern += (c == u'%' || c == u'_' || c == u'[') ? u'[' + QString(c) + u']' : QString(c);
    return QStringLiteral("(%1) Like %2").arg(Field, jet::textLiteral(pattern + u'%'));
}

QString CodeBookList::Criterion(const QString& Field, const QString& FindText)
{
    return PrefixCriterion(Field, FindText.endsWith(u'*') ? FindText.chopped(1) : FindText);
}

CodeBookList::CodeBookList(const Member& member, frmMain& Main, std::shared_ptr<cConnection> Connection,
                           const QString& DatabaseName, cAgenda* Agenda, QWidget* parent)
    : QWidget(parent), m_Member(member), m_Main(Main), m_Agenda(Agenda), m_Connection(std::move(Connection)),
      m_DatabaseName(DatabaseName), m_Columns(new DataGridColumnModel(this)), m_Grid(new QTableView(this)),
      m_Toolbar(new QToolBar(this))
{
    setObjectName(member.Name);
    setWindowTitle(member.Caption);
    setWindowIcon(ToolButtonIcon(QStringLiteral("KONTAKTY"), style()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Toolbar);
    layout->addWidget(m_Grid, 1);
    m_Toolbar->setObjectName(QStringLiteral("tlbAdresy"));
    m_Toolbar->setIconSize(QSize(16, 16));
    m_Grid->setObjectName(QStringLiteral("dgdAdresy"));
    m_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Grid->verticalHeader()->setDefaultSectionSize(twips::toPixels(285));
    m_Grid->verticalHeader()->setFixedWidth(twips::toPixels(285));
    m_Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_Grid->setModel(m_Columns);
    connect(m_Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            OpenCurrentCard();
    });
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { GridRowChanged(current.row()); });
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!m_Syncing)
            m_CurrentColumn = current.column();
    });
    BuildToolbar();
    BuildStatusStrip();
    layout->addWidget(m_Status->parentWidget());
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, [this] { ShowHelp(); });
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    Form_Load();
}

CodeBookList::~CodeBookList()
{
    cFindDialog::UnloadFind(m_Find);
    m_Grid->setModel(nullptr);
    if (m_rsADO)
        m_rsADO->CloseMe();
}

// ---- loading

void CodeBookList::BuildToolbar()
{
    for (const CodeBookTool& def : kCodeBookTools) {
        const QString key = QString::fromLatin1(def.Key);
        if (key.isEmpty()) {
            m_Toolbar->addSeparator();
            continue;
        }
        QAction* action = m_Toolbar->addAction(CodeBookToolIcon(key, style()), QString::fromUtf8(def.ToolTip));
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(def.ToolTip));
        connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    }
}

void CodeBookList::BuildStatusStrip()
{
    ListWindowParts::NavigationStrip(this, [this] { return m_rsADO.get(); }, &m_Navigation, &m_Status);
}

void CodeBookList::Form_Load()
{
    m_Columns->RemoveColumn(0);
    for (const Column& c : m_Member.Columns) {
        const int position = m_Columns->columnCount();
        m_Columns->InsertColumn(position, {QString::fromLatin1(c.Field), QString::fromUtf8(c.Caption), kvrGridColAllign_Left, {}});
        m_Grid->setColumnWidth(position, twips::toPixels(c.WidthTwips));
    }
    m_rsADO = std::make_shared<cADODBRecordset>();
    m_rsADO->setSource(m_DatabaseName);
    m_rsADO->setMainConnection(m_Connection);
    m_rsADO->setsDataMember(m_Member.DataMember);
    connect(m_rsADO.get(), &cADODBRecordset::MoveComplete, this, [this] { rsADO_MoveComplete(); });
    connect(m_rsADO.get(), &cADODBRecordset::RecordChangeComplete, this,
            [this](EventReasonEnum reason, int, EventStatusEnum*) { rsADO_RecordChangeComplete(int(reason)); });
    const QString query = m_Member.Query.isEmpty() ? modResourceUtil::LoadResString(3002) : m_Member.Query;
    m_rsADO->OpenRecordset(query, adoOpenStatic, adoLockOptimistic);
    Bind();
}

void CodeBookList::Bind()
{
    const auto rows = m_rsADO->DataMember(m_Member.DataMember);
    if (!m_Rows) {
        m_Rows = new RecordsetModel(rows, this);
        m_Columns->setSourceModel(m_Rows);
    } else {
        m_Rows->setRecordset(rows);
    }
    rsADO_MoveComplete();
}

void CodeBookList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    // Every opening at the design size.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->resize(twips::toPixels(9270), twips::toPixels(4920));
    // The designed widths, widened where the rows in view need more.
    for (int i = 0; i < m_Member.Columns.size(); ++i) {
        m_Grid->resizeColumnToContents(i);
        m_Grid->setColumnWidth(i, qMax(twips::toPixels(m_Member.Columns.at(i).WidthTwips), m_Grid->columnWidth(i)));
    }
}

QAction* CodeBookList::Button(const QString& Key) const
{
    for (QAction* action : m_Toolbar->actions()) {
        if (action->objectName().compare(Key, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

QToolButton* CodeBookList::NavigationButton(const QString& Name) const
{
    for (QToolButton* button : m_Navigation) {
        if (button->objectName() == Name)
            return button;
    }
    return nullptr;
}

// ---- the current row and the status line

void CodeBookList::rsADO_MoveComplete()
{
    const int position = m_rsADO ? m_rsADO->AbsolutePosition() : -1;
    m_Status->setText(ListWindowParts::StatusText(m_rsADO.get()));
    for (const char* key : {"EDIT", "DELETE", "SORTASC", "SORTDESC"})
        Button(QString::fromLatin1(key))->setEnabled(position >= 0);
    Button(QStringLiteral("SORTDEL"))->setEnabled(m_rsADO && !m_rsADO->Sort().isEmpty());
    if (m_Syncing || !m_Rows)
        return;
    m_Syncing = true;
    const int column = qMax(0, m_CurrentColumn);
    if (position > 0)
        m_Grid->setCurrentIndex(m_Columns->index(position - 1, column));
    else
        m_Grid->selectionModel()->clearCurrentIndex();
    m_Syncing = false;
}

void CodeBookList::rsADO_RecordChangeComplete(int Reason)
{
    // Address pickers of other windows see an updated address.
    cAdresar* adresar = m_Agenda ? m_Agenda->Adresar() : nullptr;
    if (Reason == adoRsnUpdate && adresar && adresar->MembersCount() > 0)
        adresar->Requery();
}

void CodeBookList::GridRowChanged(int Row)
{
    if (m_Syncing || Row < 0 || !m_rsADO)
        return;
    m_Syncing = true;
    m_rsADO->setAbsolutePosition(Row + 1);
    m_Syncing = false;
    rsADO_MoveComplete();
}

QVariant CodeBookList::CurrentID() const
{
    const auto rows = m_rsADO ? m_rsADO->innerRecordset() : nullptr;
    return rows && m_rsADO->AbsolutePosition() > 0 ? rows->value(QStringLiteral("ID")) : QVariant();
}

QString CodeBookList::CardKey(const QString& Ident) const
{
    return cMultiForms::MakeKey(m_Member.DataMember, Ident);
}

// ---- toolbar and the main window's protocol

void CodeBookList::ButtonClick(const QString& Key)
{
    if (Key == QLatin1String("NEW"))
        OpenNewCard();
    else if (Key == QLatin1String("EDIT"))
        OpenCurrentCard();
    else if (Key == QLatin1String("PREVIEW") || Key == QLatin1String("PRINT"))
        modStartup::ShowNotAvailable();
    else if (Key == QLatin1String("FIND"))
        ShowFindDialog();
    else if (Key == QLatin1String("SORTASC") || Key == QLatin1String("SORTDESC"))
        Sorting(Key == QLatin1String("SORTDESC"));
    else if (Key == QLatin1String("SORTDEL"))
        RemoveSorting();
    else if (Key == QLatin1String("DELETE"))
        DeleteCurrentRecord();
}

std::optional<int> CodeBookList::MainFormAction(const QString& ActionName)
{
    const QString action = ActionName.toUpper();
    if (action == QLatin1String("NEW"))
        OpenNewCard();
    else if (action == QLatin1String("OPEN"))
        OpenCurrentCard();
    else if (action == QLatin1String("PRINT") || action == QLatin1String("PREVIEW"))
        modStartup::ShowNotAvailable();
    else if (action == QLatin1String("FIND"))
        ShowFindDialog();
    else if (ActionName.startsWith(m_Member.DataMember, Qt::CaseInsensitive)) {
        // A card key: the key word with "NEW" or with a row's ID.
        const QString ident = ActionName.mid(m_Member.DataMember.size());
        bool number = false;
        const int id = ident.toInt(&number);
        if (ident.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0)
            OpenNewCard();
        else if (!number || !OpenCardOf(id))
            return NotHandled;
    } else
        return NotHandled;
    return Handled;
}

bool CodeBookList::HotKeyF3()
{
    OpenCurrentCard();
    return true;
}

bool CodeBookList::HotKeyF5()
{
    OpenNewCard();
    return true;
}

bool CodeBookList::HotKeyF7()
{
    ShowFindDialog();
    return true;
}

bool CodeBookList::HotkeyF8()
{
    if (Button(QStringLiteral("DELETE"))->isEnabled())
        DeleteCurrentRecord();
    return true;
}

void CodeBookList::ShowHelp()
{
    prompt::showHelpTopic(m_Member.HelpContext);
}

void CodeBookList::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    if (now != m_Active) {
        m_Active = now;
        SetTableMenus(now);
    }
}

void CodeBookList::SetTableMenus(bool Visible)
{
    for (const char* key : {"PRINT", "PREVIEW"})
        m_Main.SetToolBar(QString::fromLatin1(key), Visible);
    if (QAction* item = m_Main.MenuItem(QStringLiteral("mnuTable")))
        item->setVisible(Visible);
}

void CodeBookList::closeEvent(QCloseEvent* event)
{
    m_Active = false;
    SetTableMenus(false);
    cFindDialog::UnloadFind(m_Find);
    event->accept();
}

// ---- cards

bool CodeBookList::FocusCard(const QString& Key) const
{
    return ListWindowParts::FocusCard(m_Main, Key);
}

CodeBookCard* CodeBookList::NewCard() const
{
    if (m_Member.DataMember == QLatin1String("ObceCR"))
        return new frmObceCRDlg(m_Main);
    if (m_Member.DataMember == QLatin1String("KatUrady"))
        return new frmKatUradyDlg(m_Main);
    return new frmAdresyDlg(m_Main);
}

void CodeBookList::ShowCard(CodeBookCard* Card, const QString& Key)
{
    ListWindowParts::ShowCard(m_Main, Card, Key);
}

CodeBookCard* CodeBookList::OpenNewCard()
{
    const QString key = CardKey(QStringLiteral("NEW"));
    if (FocusCard(key))
        return qobject_cast<CodeBookCard*>(m_Main.MultiForms().Item(key));
    auto* card = NewCard();
    card->setMultiFormID(key);
    card->AddNew();
    card->setDataSource(m_rsADO);
    ShowCard(card, key);
    return card;
}

CodeBookCard* CodeBookList::OpenCurrentCard()
{
    const QVariant id = CurrentID();
    if (vb::isNullOrEmpty(id))
        return nullptr;
    const QString key = CardKey(QString::number(vb::CLng(id)));
    if (FocusCard(key))
        return qobject_cast<CodeBookCard*>(m_Main.MultiForms().Item(key));
    const ListWindowParts::Busy busy;
    auto* card = NewCard();
    card->setRecordID(id);
    card->setMultiFormID(key);
    card->Edit(m_rsADO->AbsolutePosition());
    card->setDataSource(m_rsADO);
    ShowCard(card, key);
    return card;
}

CodeBookCard* CodeBookList::OpenCardOf(int ID)
{
    if (!m_rsADO->FindKey(QStringLiteral("ID"), ID))
        return nullptr;
    rsADO_MoveComplete();
    return OpenCurrentCard();
}

// ---- deleting

void CodeBookList::DeleteCurrentRecord()
{
    const QVariant id = CurrentID();
    if (vb::isNullOrEmpty(id))
        return;
    const int rowID = vb::CLng(id);
    const QString key = CardKey(QString::number(rowID));
    if (m_Main.MultiForms().Contains(key)) {
        prompt::msgBox(QStringLiteral("Záznam nelze odstranit. Aktuálně je editován !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        FocusCard(key);
        return;
    }
    if (prompt::msgBox(m_Member.DeleteQuestion, prompt::Buttons::YesNo, prompt::Icon::Question, m_Member.Caption, 2)
        != prompt::Answer::Yes)
        return;
    const ListWindowParts::Busy busy;
    const QString sql = QStringLiteral("DELETE * FROM %1 WHERE ID=%2").arg(m_Member.DataMember).arg(rowID);
    if (!m_Connection || !m_Connection->Execute(sql)) {
        const jet::Error error = m_Connection ? m_Connection->CallError() : jet::Error{91, QStringLiteral("Databáze není otevřena.")};
        LogError(QStringLiteral("DeleteCurrentRecord"), error.number, error.description);
    }
    m_rsADO->Requery();
    rsADO_MoveComplete();
}

void CodeBookList::LogError(const QString& Procedure, int Number, const QString& Description) const
{
    modUtils::WriteLog(QStringLiteral("KVR.%1.%2: %3 - %4").arg(m_Member.Name, Procedure).arg(Number).arg(Description),
                       true, 48);
}

// ---- finding

cFindDialog* CodeBookList::FindDialog() const
{
    return m_Find;
}

void CodeBookList::ShowFindDialog()
{
    cFindDialog::ShowFind(m_Find, m_Member.FindDialog, *this, ListWindowParts::FindPlacer(m_Main));
}

int CodeBookList::FindColumnCount() const
{
    return m_Columns->columnCount();
}

QString CodeBookList::FindColumnCaption(int Index) const
{
    return m_Columns->column(Index).Caption;
}

QString CodeBookList::FindColumnDataField(int Index) const
{
    return m_Columns->column(Index).DataField;
}

void CodeBookList::FindActivate()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        m_Main.MdiArea()->setActiveSubWindow(sub);
    m_Grid->setFocus();
}

bool CodeBookList::FindFirst(const QString& FindText, const QString& FieldName)
{
    const QStringList criteria = ListWindowParts::FindCriteria(*this, FindText, FieldName, Criterion);
    return ListWindowParts::FindFirst(*m_rsADO, criteria, !FieldName.isEmpty(), &m_FindCriteria);
}

bool CodeBookList::FindNext()
{
    return ListWindowParts::FindNext(*m_rsADO, m_FindCriteria);
}

// ---- order and re-reading

void CodeBookList::Sorting(bool Descending)
{
    if (m_CurrentColumn < 0 || m_CurrentColumn >= m_Columns->columnCount())
        return;
    ListWindowParts::SortBy(*m_rsADO, FindColumnDataField(m_CurrentColumn), Descending, objectName());
    rsADO_MoveComplete();
}

void CodeBookList::RemoveSorting()
{
    if (ListWindowParts::RemoveSort(*m_rsADO))
        rsADO_MoveComplete();
}

void CodeBookList::RequeryData()
{
    const int position = m_rsADO->AbsolutePosition();
    const ListWindowParts::Busy busy;
    if (!m_rsADO->Requery()) {
        LogError(QStringLiteral("RequeryData"), m_rsADO->CallError().number, m_rsADO->CallError().description);
        return;
    }
    if (position >= 1)
        m_rsADO->setAbsolutePosition(position);
    rsADO_MoveComplete();
    rsADO_RecordChangeComplete(adoRsnUpdate);
}
