#include "KVR/persons/frmNajemnici.h"

#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/MainToolbarTable.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cFindDialog.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/modStartup.h"
#include "KVR/shell/modUtils.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnik.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/jet/SqlLiteral.h"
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
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDataMember = QStringLiteral("Najemnici");
const QString kNewCard = QStringLiteral("NajemniNEW");
const QString kCardKind = QStringLiteral("Najemnik");
const QString kSearchTitle = QStringLiteral("Vyhledávání");

struct ToolDef {
    const char* Key;        // empty for a separator
    const char* ToolTip;
};

const ToolDef kButtons[] = {
    {"NEW", "Nový nájemník"},
    {"EDIT", "Upravit údaje nájemníka"},
    {"", ""},
    {"PREVIEW", "Náhled sestavy"},
    {"PRINT", "Tisk sestavy"},
    {"", ""},
    {"FIND", "Vyhledávání"},
    {"", ""},
    {"SORTASC", "Setřídit vzestupně"},
    {"SORTDESC", "Setřídit sestupně"},
    {"SORTDEL", "Zruší uživatelské řazení"},
    {"", ""},
    {"FILTER", "Zapne / vypne aktivní výběr"},
    {"FILTEREDIT", "Nastavení výběrových podmínek"},
    {"FILTERSELECT", "Výběr podle aktivní položky"},
    {"", ""},
    {"EXCEL", "Exportovat do tabulky Excel"},
    {"CISOFT", "Export adresáře do programu Složenky ČiSoft"},
    {"", ""},
    {"DELETE", "Odstranění nájemníka"},
    {"SEPHOUSE", ""},
    {"HOUSE", "Zobrazit dle příslušnosti k objektům"},
    {"", ""},
    {"HELP", "Zobrazí nápovědu pro evidenci nájemníků"},
};

bool SettingIsOne(cAgenda& agenda, const QString& name)
{
    cPropertyFields* settings = agenda.DataProperties();
    const QVariant value = settings ? settings->Value(name) : QVariant();
    const auto number = vb::isNullOrEmpty(value) ? std::nullopt : vb::TryCDbl(value);
    return number && *number == 1;
}

void SearchInfo(const QString& text)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, kSearchTitle);
}

// A begins-with criterion of the recordset's search, whose wildcard is "%"; the typed text is
// taken as it stands, but a text that starts with "*" is looked for anywhere in the value.
QString Criterion(const QString& Field, const QString& FindString)
{
    QString text = FindString;
    const bool anywhere = text.size() > 1 && text.startsWith(u'*');
    if (anywhere)
        text.remove(0, 1);
    if (text.endsWith(u'*'))
        text.chop(1);
    QString pattern = anywhere ? QStringLiteral("%") : QString();
    for (const QChar c : text)
        pattern += (c == u'%' || c == u'_' || c == u'[') ? u'[' + QString(c) + u']' : QString(c);
    return QStringLiteral("(%1) Like %2").arg(Field, jet::textLiteral(pattern + u'%'));
}

// The hourglass for the length of a command.
struct Busy {
    Busy() { DoCmd::SetBusyCursor(true); }
    ~Busy() { DoCmd::SetBusyCursor(false); }
};

} // namespace

frmNajemnici::frmNajemnici(frmMain& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Columns(new DataGridColumnModel(this)),
      m_Grid(new QTableView(this)), m_Toolbar(new QToolBar(this))
{
    setObjectName(QStringLiteral("frmNajemnici"));
    setWindowTitle(QStringLiteral("Osoby"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("DLG_NAJEMNICI"), style()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Toolbar);
    layout->addWidget(m_Grid, 1);
    m_Toolbar->setObjectName(QStringLiteral("tlbNajemnici"));
    m_Toolbar->setIconSize(QSize(16, 16));
    m_Grid->setObjectName(QStringLiteral("dgdNajemnici"));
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
    // The column the user chose last: the sort's column; none until a cell is chosen.
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!m_Syncing)
            m_CurrentColumn = current.column();
    });
    BuildToolbar();
    BuildStatusStrip();
    layout->addWidget(m_Status->parentWidget());
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    Form_Load();
}

frmNajemnici::~frmNajemnici()
{
    cFindDialog::UnloadFind(m_Find);
    m_Grid->setModel(nullptr);
    if (m_rsADO)
        m_rsADO->CloseMe();
}

// ---- loading

void frmNajemnici::BuildToolbar()
{
    for (const ToolDef& def : kButtons) {
        const QString key = QString::fromLatin1(def.Key);
        if (key.isEmpty()) {
            m_Toolbar->addSeparator();
            continue;
        }
        if (key == QLatin1String("SEPHOUSE")) {
            m_Toolbar->addSeparator()->setObjectName(key);
            continue;
        }
        QAction* action = m_Toolbar->addAction(ListButtonIcon(key, style()), QString::fromUtf8(def.ToolTip));
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(def.ToolTip));
        connect(action, &QAction::triggered, this, [this, key] { tlbNajemnici_ButtonClick(key); });
    }
    // The export for the postal-order program only where the data file is joined to it.
    Button(QStringLiteral("CISOFT"))->setVisible(false);
    Button(QStringLiteral("CISOFT"))->setEnabled(false);
}

void frmNajemnici::BuildStatusStrip()
{
    auto* strip = new QWidget(this);
    strip->setFixedHeight(twips::toPixels(300));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto navigation = [&](const char* name, QStyle::StandardPixmap picture, auto move) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(picture));
        button->setFixedSize(twips::toPixels(345), twips::toPixels(300));
        connect(button, &QToolButton::clicked, this, move);
        m_Navigation << button;
        return button;
    };
    row->addWidget(navigation("cmdFirst", QStyle::SP_MediaSkipBackward, [this] { m_rsADO->MoveFirst(); }));
    row->addWidget(navigation("cmdPrevious", QStyle::SP_MediaSeekBackward, [this] { m_rsADO->MovePrevious(); }));
    m_Status = new QLabel(strip);
    m_Status->setObjectName(QStringLiteral("lblStatus"));
    m_Status->setAlignment(Qt::AlignCenter);
    m_Status->setFrameShape(QFrame::StyledPanel);
    row->addWidget(m_Status, 1);
    // Next may leave the list past its last row: no current row until the user moves back.
    row->addWidget(navigation("cmdNext", QStyle::SP_MediaSeekForward, [this] { m_rsADO->MoveNext(true); }));
    row->addWidget(navigation("cmdLast", QStyle::SP_MediaSkipForward, [this] { m_rsADO->MoveLast(); }));
}

void frmNajemnici::AddColumn(const DataGridColumnModel::Column& Column, int WidthTwips)
{
    const int position = m_Columns->columnCount();
    m_Columns->InsertColumn(position, Column);
    m_Widths << twips::toPixels(WidthTwips);
    m_Grid->setColumnWidth(position, m_Widths.last());
}

void frmNajemnici::FitColumns()
{
    // The designed widths, widened where the rows in view need more.
    for (int i = 0; i < m_Widths.size(); ++i) {
        m_Grid->resizeColumnToContents(i);
        m_Grid->setColumnWidth(i, qMax(m_Widths.at(i), m_Grid->columnWidth(i)));
    }
}

void frmNajemnici::Form_Load()
{
    m_Columns->RemoveColumn(0);
    AddColumn({QStringLiteral("Nazev"), QStringLiteral("Jméno"), kvrGridColAllign_Left, {}}, 3000);
    AddColumn({QStringLiteral("RCICO"), QStringLiteral("RČ / IČO"), kvrGridColAllign_Left, {}}, 1200);
    AddColumn({QStringLiteral("UliceFull"), QStringLiteral("Ulice"), kvrGridColAllign_Left, {}}, 1515);
    AddColumn({QStringLiteral("Obec"), QStringLiteral("Město"), kvrGridColAllign_Left, {}}, 1515);
    AddColumn({QStringLiteral("SIPO"), QStringLiteral("SIPO"), kvrGridColAllign_Left, {}}, 1005);
    if (SettingIsOne(m_Agenda, QStringLiteral("Druzstvo")))
        AddColumn({QStringLiteral("ClenskeCislo"), QStringLiteral("Členské číslo"), kvrGridColAllign_Center, {}}, 1200);
    if (SettingIsOne(m_Agenda, QStringLiteral("CiSoftJoin"))) {
        Button(QStringLiteral("CISOFT"))->setVisible(true);
        Button(QStringLiteral("CISOFT"))->setEnabled(true);
    }
    m_rsADO = std::make_shared<cADODBRecordset>();
    m_rsADO->setSource(m_Agenda.DataDBName());
    m_rsADO->setMainConnection(m_Agenda.DataDBConnection());
    connect(m_rsADO.get(), &cADODBRecordset::MoveComplete, this, [this] { rsADO_MoveComplete(); });
    OpenList(QStringLiteral("SELECT * FROM sqlNajemnici2"));
    m_AddressTemplate = std::make_unique<cNajemnik>();
    const QString doublePath = registry::Store::instance().getString(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"));
    m_DoubleJoined = m_Agenda.DoubleData().JoinConfigTable(doublePath);
}

void frmNajemnici::OpenList(const QString& SQL)
{
    m_rsADO->setsDataMember(kDataMember);
    m_rsADO->OpenRecordset(SQL, adoOpenStatic, adoLockOptimistic);
    Bind();
}

void frmNajemnici::Bind()
{
    const auto rows = m_rsADO->DataMember(kDataMember);
    if (!m_Rows) {
        m_Rows = new RecordsetModel(rows, this);
        m_Columns->setSourceModel(m_Rows);
    } else {
        m_Rows->setRecordset(rows);
    }
    rsADO_MoveComplete();
}

void frmNajemnici::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    DefaultSize();
    FitColumns();
}

bool frmNajemnici::DefaultSize()
{
    QWidget* frame = Frame();
    if (frame != this)
        frame->setGeometry(m_Main.MdiArea()->viewport()->rect());
    return true;
}

QWidget* frmNajemnici::Frame() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<frmNajemnici*>(this);
}

QAction* frmNajemnici::Button(const QString& Key) const
{
    for (QAction* action : m_Toolbar->actions()) {
        if (action->objectName().compare(Key, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

// ---- the current row and the status line

void frmNajemnici::rsADO_MoveComplete()
{
    const int position = m_rsADO ? m_rsADO->AbsolutePosition() : -1;
    m_Status->setText(position < 0 ? QStringLiteral("žádný záznam")
                                    : QStringLiteral("Záznam: %1 / %2").arg(position).arg(m_rsADO->RecordCount()));
    for (const char* key : {"EDIT", "DELETE", "SORTASC", "SORTDESC"})
        Button(QString::fromLatin1(key))->setEnabled(position >= 0);
    Button(QStringLiteral("SORTDEL"))->setEnabled(m_rsADO && !m_rsADO->Sort().isEmpty());
    // The grid shows the recordset's row.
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

void frmNajemnici::GridRowChanged(int Row)
{
    if (m_Syncing || Row < 0 || !m_rsADO)
        return;
    m_Syncing = true;
    m_rsADO->setAbsolutePosition(Row + 1);
    m_Syncing = false;
    rsADO_MoveComplete();
}

QVariant frmNajemnici::CurrentValue(const QString& Field) const
{
    const auto rows = m_rsADO ? m_rsADO->innerRecordset() : nullptr;
    return rows && m_rsADO->AbsolutePosition() > 0 ? rows->value(Field) : QVariant();
}

QString frmNajemnici::CurrentCardKey() const
{
    const QVariant id = CurrentValue(QStringLiteral("ID"));
    return vb::isNullOrEmpty(id) ? QString() : cMultiForms::MakeKey(kCardKind, QString::number(vb::CLng(id)));
}

// ---- toolbar and the main window's protocol

void frmNajemnici::tlbNajemnici_ButtonClick(const QString& Key)
{
    const QString key = Key.toUpper();
    if (key == QLatin1String("NEW"))
        OpenNewCard();
    else if (key == QLatin1String("EDIT"))
        OpenCurrentCard();
    else if (key == QLatin1String("DELETE"))
        DeleteCurrent();
    else if (key == QLatin1String("FIND"))
        ShowFind();
    else if (key == QLatin1String("SORTASC") || key == QLatin1String("SORTDESC"))
        Sorting(key == QLatin1String("SORTDESC"));
    else if (key == QLatin1String("SORTDEL"))
        RemoveSorting();
    else if (key == QLatin1String("FILTER"))
        FilterButton();
    else if (key == QLatin1String("HOUSE"))
        ShowInUse();
    else if (key == QLatin1String("HELP"))
        ShowHelp();
    else
        // The reports, the filter conditions and the exports of the list come with their own commands.
        modStartup::ShowNotAvailable();
}

std::optional<int> frmNajemnici::MainFormAction(const QString& ActionName)
{
    const QString action = ActionName.toUpper();
    if (action == QLatin1String("NEW"))
        OpenNewCard();
    else if (action == QLatin1String("OPEN"))
        OpenCurrentCard();
    else if (action == QLatin1String("FIND"))
        ShowFind();
    else if (action == QLatin1String("PRINT") || action == QLatin1String("PREVIEW"))
        modStartup::ShowNotAvailable();
    else
        return NotHandled;
    return Handled;
}

bool frmNajemnici::HotKeyF3()
{
    OpenCurrentCard();
    return true;
}

bool frmNajemnici::HotKeyF5()
{
    OpenNewCard();
    return true;
}

bool frmNajemnici::HotKeyF7()
{
    ShowFind();
    return true;
}

bool frmNajemnici::HotkeyF8()
{
    if (Button(QStringLiteral("DELETE"))->isEnabled())
        DeleteCurrent();
    return true;
}

void frmNajemnici::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    if (now != m_Active) {
        m_Active = now;
        SetToolbarPrintPreviewFind(now);
    }
}

void frmNajemnici::SetToolbarPrintPreviewFind(bool Enabled)
{
    for (const char* key : {"PRINT", "PREVIEW", "FIND"})
        m_Main.SetToolBar(QString::fromLatin1(key), Enabled);
    for (const char* name : {"mnuTable", "mnuWinDefaultSize"}) {
        if (QAction* item = m_Main.MenuItem(QString::fromLatin1(name)))
            item->setVisible(Enabled);
    }
}

void frmNajemnici::closeEvent(QCloseEvent* event)
{
    m_Active = false;
    SetToolbarPrintPreviewFind(false);
    cFindDialog::UnloadFind(m_Find);
    event->accept();
}

void frmNajemnici::FilterButton()
{
    if (!m_FilterActive) {
        // The conditions dialog and applying kept conditions come with the list's filter.
        modStartup::ShowNotAvailable();
        return;
    }
    const Busy busy;
    m_rsADO->setFilter(QString());
    m_rsADO->Requery();
    Button(QStringLiteral("FILTER"))->setIcon(ListButtonIcon(QStringLiteral("FILTER"), style()));
    m_FilterActive = false;
}

cPasporty* frmNajemnici::PasportyDomy()
{
    if (!m_PasportyDomy) {
        m_PasportyDomy = std::make_unique<cPasporty>();
        m_PasportyDomy->setConnection(m_Agenda.DataDBConnection());
        m_PasportyDomy->NactiDomy();
    }
    return m_PasportyDomy.get();
}

// ---- cards

bool frmNajemnici::FocusCard(const QString& Key) const
{
    QWidget* card = m_Main.MultiForms().Item(Key);
    if (!card)
        return false;
    QWidget* frame = card->parentWidget() ? card->parentWidget() : card;
    if (frame->isMinimized())
        frame->showNormal();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame))
        m_Main.MdiArea()->setActiveSubWindow(sub);
    card->setFocus();
    return true;
}

void frmNajemnici::ShowCard(frmNajemniciDlg* Card, const QString& Key)
{
    QMdiSubWindow* sub = m_Main.MdiArea()->addSubWindow(Card, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    Card->setAttribute(Qt::WA_DeleteOnClose);
    m_Main.MultiForms().Add(Key, QString(), Card);
    Card->show();
    m_Main.MdiArea()->setActiveSubWindow(sub);
}

frmNajemniciDlg* frmNajemnici::OpenNewCard()
{
    if (FocusCard(kNewCard))
        return qobject_cast<frmNajemniciDlg*>(m_Main.MultiForms().Item(kNewCard));
    auto* card = new frmNajemniciDlg(m_Main, m_Agenda);
    card->setMultiFormID(kNewCard);
    card->setDoubleData(m_DoubleJoined);
    card->AddNew();
    card->setDataSource(m_rsADO);
    card->setNajemnikAdresa(m_AddressTemplate.get());
    ShowCard(card, kNewCard);
    return card;
}

void frmNajemnici::OpenCurrentCard()
{
    const QString key = CurrentCardKey();
    if (key.isEmpty() || FocusCard(key))
        return;
    const Busy busy;
    auto* card = new frmNajemniciDlg(m_Main, m_Agenda);
    card->setDoubleData(m_DoubleJoined);
    card->setRecordID(vb::CLng(CurrentValue(QStringLiteral("ID"))));
    card->setMultiFormID(key);
    card->Edit(m_rsADO->AbsolutePosition());
    card->setDataSource(m_rsADO);
    ShowCard(card, key);
}

// ---- finding

cFindDialog* frmNajemnici::FindDialog() const
{
    return m_Find;
}

void frmNajemnici::ShowFind()
{
    cFindDialog::ShowFind(m_Find, QStringLiteral("frmNajemniciFind"), *this, [this](QWidget* dialog) {
        QMdiSubWindow* sub = m_Main.MdiArea()->addSubWindow(dialog, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    });
}

int frmNajemnici::FindColumnCount() const
{
    return m_Columns->columnCount();
}

QString frmNajemnici::FindColumnCaption(int Index) const
{
    return m_Columns->column(Index).Caption;
}

QString frmNajemnici::FindColumnDataField(int Index) const
{
    return m_Columns->column(Index).DataField;
}

void frmNajemnici::FindActivate()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        m_Main.MdiArea()->setActiveSubWindow(sub);
    m_Grid->setFocus();
}

bool frmNajemnici::SearchFromTop(const QString& Criteria)
{
    m_FindCriteria = Criteria;
    if (m_rsADO->RecordCount() <= 0)
        return false;
    m_rsADO->MoveFirst();
    m_rsADO->Find(Criteria, 0, 1);
    return !m_rsADO->isEOF();
}

bool frmNajemnici::FindFirst(const QString& FindString, const QString& FindField)
{
    const Busy busy;
    bool found = false;
    if (!FindField.isEmpty()) {
        found = SearchFromTop(Criterion(FindField, FindString));
        if (!found) {
            m_rsADO->MoveFirst();
            SearchInfo(QStringLiteral("Záznam nebyl nalezen !"));
        }
        return found;
    }
    for (int i = 0; i < FindColumnCount() && !found; ++i)
        found = SearchFromTop(Criterion(FindColumnDataField(i), FindString));
    if (!found) {
        m_rsADO->MoveFirst();
        SearchInfo(QStringLiteral("Nebyl nalezen žádný odpovídající záznam !"));
    }
    return found;
}

bool frmNajemnici::FindNext()
{
    if (m_rsADO->isEOF() || m_FindCriteria.isEmpty())
        return false;
    const Busy busy;
    m_rsADO->Find(m_FindCriteria, 1, 1);
    if (m_rsADO->isEOF()) {
        m_rsADO->MoveLast();
        SearchInfo(QStringLiteral("Nebyl nalezen žádný další vyhovující záznam !"));
        return false;
    }
    return true;
}

// ---- order and re-reading

void frmNajemnici::Sorting(bool Descending)
{
    const int column = m_CurrentColumn;
    if (column < 0 || column >= m_Columns->columnCount())
        return;
    const Busy busy;
    const QString field = FindColumnDataField(column);
    if (!m_rsADO->setSort(Descending ? field + QStringLiteral(" DESC") : field))
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemnici.Sorting: %1 - %2")
                               .arg(m_rsADO->CallError().number)
                               .arg(m_rsADO->CallError().description),
                           true, 48);
    rsADO_MoveComplete();
}

void frmNajemnici::RemoveSorting()
{
    if (m_rsADO->Sort().isEmpty())
        return;
    const Busy busy;
    m_rsADO->setSort(QString());
    m_rsADO->Requery();
    rsADO_MoveComplete();
}

void frmNajemnici::RequeryData(const QString& RowGUID)
{
    QString keep = RowGUID;
    if (keep.isEmpty() && !m_rsADO->isEOF() && m_rsADO->AbsolutePosition() > 0)
        keep = vb::CStr(modUtils::Nz(CurrentValue(QStringLiteral("RowGUID")), QString()));
    const Busy busy;
    if (!m_rsADO->Requery()) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemnici.RequeryData: %1 - %2")
                               .arg(m_rsADO->CallError().number)
                               .arg(m_rsADO->CallError().description),
                           true, 48);
        return;
    }
    if (keep.isEmpty())
        return;
    m_rsADO->MoveFirst();
    m_rsADO->Find(QStringLiteral("RowGUID=%1").arg(jet::textLiteral(keep)), 0, 1);
    if (m_rsADO->isEOF())
        m_rsADO->MoveFirst();
}

// ---- deleting

QString frmNajemnici::Blokace(int ID) const
{
    static const struct {
        const char* Sql;
        const char* Zprava;
    } kReferences[] = {
        {"SELECT Count(Najemce.Najemnik) AS Pocet From Najemce WHERE (((Najemce.Najemnik)=?));",
         "Záznam nelze odstranit. Existuje záznam v tabulce uživatelů bytových a nebytových prostor!"},
        {"SELECT Count(Predpisy.Najemnik) AS Pocet From Predpisy WHERE (((Predpisy.Najemnik)=?));",
         "Záznam nelze odstranit. Existuje záznam v tabulce předpisů!"},
        {"SELECT Count(PrijatePlatby.NajemnikID) AS Pocet From PrijatePlatby WHERE (((PrijatePlatby.NajemnikID)=?));",
         "Záznam nelze odstranit. Existuje záznam v tabulce přijatých plateb!"},
    };
    const auto db = m_Agenda.DAODataDB();
    for (const auto& reference : kReferences) {
        const auto rs = db ? db->OpenRecordset(QString::fromLatin1(reference.Sql), 4, {ID}) : nullptr;
        // A count that cannot be read keeps the person as a reference does.
        const QVariant pocet = rs && !rs->isEOF() ? rs->value(QStringLiteral("Pocet")) : QVariant();
        if (rs)
            rs->Close();
        const auto number = vb::isNullOrEmpty(pocet) ? std::nullopt : vb::TryCDbl(pocet);
        if (!number || *number != 0)
            return QString::fromUtf8(reference.Zprava);
    }
    return {};
}

void frmNajemnici::DeleteCurrent()
{
    const QString key = CurrentCardKey();
    if (key.isEmpty())
        return;
    if (m_Main.MultiForms().Contains(key)) {
        prompt::msgBox(QStringLiteral("Záznam nelze odstranit. Aktuálně je editován !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        FocusCard(key);
        return;
    }
    const int id = vb::CLng(CurrentValue(QStringLiteral("ID")));
    QString blokace;
    {
        const Busy busy;
        blokace = Blokace(id);
    }
    if (!blokace.isEmpty()) {
        prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        return;
    }
    prompt::Answer answer;
    {
        const prompt::HelpTopic topic(910);
        answer = prompt::msgBox(QStringLiteral("Odstranit aktuální osobu z evidence ?"), prompt::Buttons::YesNo,
                                prompt::Icon::Question, QStringLiteral("Osoby"), 2);
    }
    if (answer != prompt::Answer::Yes)
        return;
    const Busy busy;
    const auto db = m_Agenda.DAODataDB();
    if (!db || !db->Execute(QStringLiteral("DELETE * FROM Najemnici WHERE ID=?"), {id}))
        // The engine has told the user why; the person stays in the list.
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemnici.DeleteCurrent: osobu %1 nelze odstranit").arg(id), false, 48);
    m_rsADO->Requery();
    rsADO_MoveComplete();
}

// ---- objects view and help

void frmNajemnici::ShowInUse()
{
    const Busy busy;
    const QString sql = QStringLiteral("SELECT * FROM sqlNajemniciObjekt;");
    m_rsADO->CloseMe();
    m_rsADO->setsDataMember(kDataMember);
    m_rsADO->OpenRecordset(sql, adoOpenStatic, adoLockOptimistic);
    if (!m_rsADO->DataMember(kDataMember)) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemnici.ShowInUse: 3078 - Přehled osob podle objektů nelze otevřít."),
                           true, 48);
        // Back to the plain list, so that the window stays usable.
        OpenList(QStringLiteral("SELECT * FROM sqlNajemnici2"));
        return;
    }
    AddColumn({QStringLiteral("InUse"), QStringLiteral("Objekt"), kvrGridColAllign_Left, {}}, 2400);
    AddColumn({QStringLiteral("PlatiOd"), QStringLiteral("Užívá od"), kvrGridColAllign_Center, QStringLiteral("dd.mm.yyyy")}, 960);
    AddColumn({QStringLiteral("PlatiDo"), QStringLiteral("Užívá do"), kvrGridColAllign_Center, QStringLiteral("dd.mm.yyyy")}, 960);
    Bind();
    FitColumns();
    m_InUseView = true;
    // The new list carries no criteria: the kept conditions stay, switched off.
    if (m_FilterActive) {
        m_FilterActive = false;
        Button(QStringLiteral("FILTER"))->setIcon(ListButtonIcon(QStringLiteral("FILTER"), style()));
    }
    Button(QStringLiteral("HOUSE"))->setVisible(false);
    Button(QStringLiteral("SEPHOUSE"))->setVisible(false);
}

void frmNajemnici::ShowHelp()
{
    m_Main.ShowHelpTopic(HelpContextID);
}
