/*
 * Edits one residents record on two tabs: the counts with validity and note, and a table of
 * further persons per kind of service. Fill() loads the boxes and lets Follow() subscribe to the
 * record's row collection; from then on the table is redrawn by the collection's events, not by
 * the actions that change it. Row changes reach the collection at once, whereas the counts wait in
 * their boxes until Checks() passes and Write() copies them. On a cancelled edit the owning window
 * therefore has to read the rows back.
 */
#include "KVR/passports/frmPocetObyvatelDlg.h"

#include "KVR/passports/frmPocetObyvatelDalsi.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cPocetObyvatelItem.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 of each table line keeps the row's key under this role; RowOf() and OsobyAction() find
// the collection's row through it.
constexpr int kObyvateleKeyRole = Qt::UserRole + 1;
constexpr int kObyvateleSingle = 4;
const QString kObyvateleTitle = QStringLiteral("Obyvatelé bytu");

QString ObyvateleOsoby(float Osoby)
{
    return vb::Format(QVariant(double(Osoby)), QStringLiteral("#0.0"));
}

// Tells an empty box from an entered 0: the first is no number here, the second is.
bool ObyvateleCislo(const ucTextBox* Box)
{
    const QString text = Box->Text();
    return !text.isEmpty() && vb::IsNumeric(QVariant(text));
}

// A negative count would take money off every per-person line.
bool ObyvateleZaporne(const ucTextBox* Box)
{
    return Box->NumericValue(kObyvateleSingle).toDouble() < 0;
}

} // namespace

frmPocetObyvatelDlg::frmPocetObyvatelDlg(cAgenda& Agenda, QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmPocetObyvatelDlg"), QStringLiteral("Počet obyvatel"), parent), m_Agenda(Agenda)
{
    m_Tabs = new QTabWidget(this);
    m_Tabs->setObjectName(QStringLiteral("tsOsoby"));
    auto* page1 = new QWidget(m_Tabs);
    page1->setObjectName(QStringLiteral("fraOsoby1"));
    auto* page2 = new QWidget(m_Tabs);
    page2->setObjectName(QStringLiteral("fraOsoby2"));
    // Both pages are built before the tab chain below, which names the boxes created in them.
    BuildPage1(page1);
    BuildPage2(page2);
    m_Tabs->addTab(page1, QStringLiteral("Základní údaje"));
    m_Tabs->addTab(page2, QStringLiteral("Další osoby pro vyúčtování"));
    // Connected only after the tabs are added: the first addTab makes its page current and emits
    // currentChanged, which would call PageChanged during construction.
    connect(m_Tabs, &QTabWidget::currentChanged, this, &frmPocetObyvatelDlg::PageChanged);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_Tabs, 0, 0, 1, 3);
    layout->addWidget(cmdOK, 1, 1);
    layout->addWidget(cmdStorno, 1, 2);
    layout->setColumnStretch(0, 1);
    const QList<QWidget*> chain{m_Pocet, m_Vytah, txtDatum(0), txtDatum(1), txtPoznamka(), cmdOK, cmdStorno, m_Tabs, m_Osoby};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    m_Pocet->setFocus();
    resize(440, 300);
}

frmPocetObyvatelDlg::~frmPocetObyvatelDlg()
{
    // The handlers capture this dialog, and the row collection is shared and may outlive it; an
    // event arriving later would reach a destroyed object.
    m_Connections.DisconnectAll();
}

void frmPocetObyvatelDlg::BuildPage1(QWidget* Page)
{
    const auto number = [Page](const QString& Name) {
        auto* box = new ucTextBox(Page);
        box->setObjectName(Name);
        box->setNumericOnly(true);
        box->setAlignment(1);
        box->setMaximumWidth(90);
        return box;
    };
    m_Pocet = number(QStringLiteral("txtPocet"));
    m_Vytah = number(QStringLiteral("txtVytah"));
    connect(m_Pocet, &ucEditControl::AfterUpdate, this, &frmPocetObyvatelDlg::txtPocet_AfterUpdate);
    auto* grid = new QGridLayout(Page);
    grid->addWidget(new QLabel(QStringLiteral("Počet obyvatel:"), Page), 0, 0);
    grid->addWidget(m_Pocet, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Osoby na výtah:"), Page), 1, 0);
    grid->addWidget(m_Vytah, 1, 1);
    QGroupBox* plati = BuildPlati();
    plati->setParent(Page);
    grid->addWidget(plati, 0, 2, 3, 1);
    QLabel* poznamka = BuildPoznamkaLabel();
    poznamka->setParent(Page);
    grid->addWidget(poznamka, 3, 0, 1, 3);
    QPlainTextEdit* text = BuildPoznamka();
    text->setParent(Page);
    grid->addWidget(text, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
}

void frmPocetObyvatelDlg::BuildPage2(QWidget* Page)
{
    m_Toolbar = new QToolBar(Page);
    m_Toolbar->setObjectName(QStringLiteral("tbOsoby"));
    m_Toolbar->setIconSize(QSize(16, 16));
    const std::pair<const char*, const char*> buttons[] = {
        {"NEW", "Nový záznam"}, {"EDIT", "Upravit záznam"}, {"DELETE", "Odstranit záznam"}};
    for (const auto& [key, tip] : buttons) {
        const QString tag = QString::fromLatin1(key);
        QIcon icon = ToolButtonIcon(tag, style());
        // A missing picture is replaced by a standard one from the style: the information view for
        // EDIT, the trash can for any other tag.
        if (icon.isNull())   // the main toolbar has no edit or delete picture
            icon = style()->standardIcon(tag == QLatin1String("EDIT") ? QStyle::SP_FileDialogInfoView : QStyle::SP_TrashIcon);
        QAction* action = m_Toolbar->addAction(icon, QString::fromUtf8(tip));
        // Button() finds the action by this name, and OsobyAction() receives the same tag, so the
        // keys in the table above must stay equal to the strings used there.
        action->setObjectName(tag);
        connect(action, &QAction::triggered, this, [this, tag] { OsobyAction(tag); });
    }
    m_Osoby = new QTreeWidget(Page);
    m_Osoby->setObjectName(QStringLiteral("lvOsoby"));
    m_Osoby->setRootIsDecorated(false);
    m_Osoby->setAllColumnsShowFocus(true);
    m_Osoby->setHeaderLabels({QStringLiteral("Použití"), QStringLiteral("Počet osob")});
    m_Osoby->setColumnWidth(0, 220);
    m_Osoby->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // A click marks a row as chosen and enables the row buttons; the double click and the context
    // menu rely on the same flag.
    connect(m_Osoby, &QTreeWidget::itemClicked, this, [this] {
        m_RowSelected = true;
        EnableRowActions(true);
    });
    connect(m_Osoby, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_RowSelected)
            OsobyAction(QStringLiteral("EDIT"));
    });
    m_Menu = new QMenu(QStringLiteral("Osoby"), this);
    m_Menu->setObjectName(QStringLiteral("mnuOsoby"));
    m_MenuEdit = m_Menu->addAction(QStringLiteral("Upravit"), this, [this] { OsobyAction(QStringLiteral("EDIT")); });
    m_Menu->addSeparator();
    m_Menu->addAction(QStringLiteral("Přidej"), this, [this] { OsobyAction(QStringLiteral("NEW")); });
    m_Menu->addSeparator();
    m_MenuDelete = m_Menu->addAction(QStringLiteral("Odstranit"), this, [this] { OsobyAction(QStringLiteral("DELETE")); });
    m_Osoby->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_Osoby, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        // The entries are enabled before exec(), which blocks until the menu closes. The flag is
        // cleared afterwards, so the next menu offers Upravit and Odstranit only after a new click
        // on a row.
        PrepareMenu();
        m_Menu->exec(m_Osoby->viewport()->mapToGlobal(At));
        m_RowSelected = false;
    });
    auto* box = new QVBoxLayout(Page);
    box->addWidget(m_Toolbar);
    box->addWidget(m_Osoby);
    // Has to follow the filling of the toolbar, since the buttons looked up by name are used
    // without a null test.
    EnableRowActions(false);
}

void frmPocetObyvatelDlg::PrepareMenu()
{
    m_MenuEdit->setEnabled(m_RowSelected);
    m_MenuDelete->setEnabled(m_RowSelected);
}

QAction* frmPocetObyvatelDlg::Button(const QString& Key) const
{
    return m_Toolbar->findChild<QAction*>(Key);
}

void frmPocetObyvatelDlg::EnableRowActions(bool Enabled)
{
    Button(QStringLiteral("EDIT"))->setEnabled(Enabled);
    Button(QStringLiteral("DELETE"))->setEnabled(Enabled);
}

void frmPocetObyvatelDlg::PageChanged(int Index)
{
    // The page's first field takes the focus.
    (Index == 0 ? static_cast<QWidget*>(m_Pocet) : m_Osoby)->setFocus();
}

// Proposes the number of residents as the number of persons for the lift, but only into an empty
// box. Entering 3 first gives 3 in both; correcting the residents to 4 later leaves the lift at 3,
// so a figure already there is never overwritten.
void frmPocetObyvatelDlg::txtPocet_AfterUpdate()
{
    if (m_Vytah->Text().isEmpty() && ObyvateleCislo(m_Pocet))
        m_Vytah->setText(m_Pocet->Text());
}

// For a new record the count boxes are left unfilled, so Checks() insists on an entry instead of
// accepting a preset value.
void frmPocetObyvatelDlg::Fill(cEntityItem& Item)
{
    auto& zaznam = static_cast<cPocetObyvatelItem&>(Item);
    if (!zaznam.NewRecord()) {
        // CStr is used rather than the one-decimal format of the table: a stored 2.25 put through
        // that format would be rounded, and OK would write the rounded number back.
        m_Pocet->setText(vb::CStr(zaznam.PocetObyvatel()));
        m_Vytah->setText(vb::CStr(zaznam.OsobyVytah()));
        FillPlati(Item);
    }
    // Subscribing comes before loading, because the table is filled only by the events the load
    // raises. A new record is followed as well, so that rows added to it show up, but its stored
    // rows are not loaded.
    Follow(zaznam.OsobySluzby());
    if (!zaznam.NewRecord())
        m_OsobySluzby->LoadData(zaznam.ID());
}

// Once the collection is dropped, OsobyAction() returns at once, so the row buttons do nothing
// until another record is filled in.
void frmPocetObyvatelDlg::ItemReleased()
{
    m_Connections.DisconnectAll();
    m_OsobySluzby.reset();
}

// Ties the table to the row collection, which must not be null. Old connections go first;
// otherwise a second call would leave two handlers on the same collection and each new row would
// appear twice.
void frmPocetObyvatelDlg::Follow(const std::shared_ptr<cPocetObyvatelSluzby>& Rows)
{
    m_Connections.DisconnectAll();
    m_OsobySluzby = Rows;
    cPocetObyvatelSluzby& rows = *Rows;
    using ItemPtr = cEntityCollectionBase::ItemPtr;
    m_Connections.Add(rows.NewRecord.Connect([this](const ItemPtr& Row, const ItemPtr&) {
        AppendRow(*cPocetObyvatelSluzby::Typed(Row));
    }));
    m_Connections.Add(rows.DataLoad.Connect([this] {
        // Rows already listed one by one through NewRecord would be doubled by a full fill, so
        // this fills an empty table only.
        if (m_Osoby->topLevelItemCount() > 0)
            return;
        for (const ItemPtr& held : *m_OsobySluzby)
            if (!cPocetObyvatelSluzby::Typed(held)->Deleted())
                AppendRow(*cPocetObyvatelSluzby::Typed(held));
    }));
    m_Connections.Add(rows.ItemChanged.Connect([this](const ItemPtr& Row) {
        const auto row = cPocetObyvatelSluzby::Typed(Row);
        QTreeWidgetItem* shown = RowOf(row->Key());
        // A row marked as deleted or not listed in the table has nothing to refresh.
        if (row->Deleted() || !shown)
            return;
        shown->setText(0, row->Nazev());
        shown->setText(1, ObyvateleOsoby(row->Osoby()));
    }));
    m_Connections.Add(rows.ItemRemoved.Connect([this](const ItemPtr& Row) {
        // Deleting the item also takes it out of the tree, and deleting null does nothing if the
        // row was not shown. The choice is then reset, so editing or deleting needs a new click.
        delete RowOf(Row->Key());
        m_RowSelected = false;
        EnableRowActions(false);
    }));
    m_Connections.Add(rows.Cleared.Connect([this] { m_Osoby->clear(); }));
}

void frmPocetObyvatelDlg::AppendRow(const cPocetObyvatelSluzbyItem& Row)
{
    // Passing the table as parent appends the line at the end and gives the table ownership of it.
    auto* shown = new QTreeWidgetItem(m_Osoby, {Row.Nazev(), ObyvateleOsoby(Row.Osoby())});
    shown->setData(0, kObyvateleKeyRole, Row.Key());
    shown->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

// Gives null when no line carries the key; callers have to allow for that.
QTreeWidgetItem* frmPocetObyvatelDlg::RowOf(const QString& Key) const
{
    for (int i = 0; i < m_Osoby->topLevelItemCount(); ++i)
        if (m_Osoby->topLevelItem(i)->data(0, kObyvateleKeyRole).toString() == Key)
            return m_Osoby->topLevelItem(i);
    return nullptr;
}

// Runs the row dialog modally and returns true only when it closed with style 1. The row then
// already holds the new values, as the dialog writes into the shared object; letting go of the row
// before returning does not undo them.
bool frmPocetObyvatelDlg::EditRow(const std::shared_ptr<cPocetObyvatelSluzbyItem>& Row)
{
    frmPocetObyvatelDalsi dalsi(m_Agenda, this);
    dalsi.setPocetObyvatelSluzbyItem(Row);
    dalsi.exec();
    dalsi.setPocetObyvatelSluzbyItem(nullptr);
    return dalsi.CloseStyle() == 1;
}

// Common handler of the toolbar, the menu and the double click. It changes only the collection and
// leaves the table to the event handlers set up in Follow().
void frmPocetObyvatelDlg::OsobyAction(const QString& Action)
{
    if (!m_OsobySluzby)
        return;
    const QString action = Action.toUpper();
    const QTreeWidgetItem* current = m_Osoby->currentItem();
    // The current line can remain current without being selected; it then counts as no choice, and
    // with an empty key EDIT and DELETE do nothing.
    const QString key = current && current->isSelected() ? current->data(0, kObyvateleKeyRole).toString() : QString();
    if (action == QLatin1String("NEW")) {
        const auto row = m_OsobySluzby->CreateItem();
        // The new row starts from the residents entered on the first page: with 3 there, 3 persons
        // are proposed. It joins the collection only after OK, so a cancelled row leaves no trace.
        row->setOsoby(m_Pocet->NumericValue(kObyvateleSingle).toFloat());
        if (EditRow(row))
            m_OsobySluzby->Add(row, row->Key());
    } else if (action == QLatin1String("EDIT")) {
        const auto row = key.isEmpty() ? nullptr : m_OsobySluzby->Item(key);
        if (row && EditRow(row))
            m_OsobySluzby->UpdateItem(row);
    } else if (action == QLatin1String("DELETE")) {
        // Tested before the question, so the clerk is never asked about a row that does not exist.
        if (key.isEmpty() || !m_OsobySluzby->Item(key))
            return;
        if (prompt::msgBox(QStringLiteral("Odstranit zvolený záznam z evidence ?"), prompt::Buttons::YesNo,
                           prompt::Icon::Question, QStringLiteral("Počet osob"))
            == prompt::Answer::Yes)
            m_OsobySluzby->MarkDeleted(key);
    }
}

// Each box is tested for a number before its sign, so an empty box gets the message that a value
// is missing. The first refusal ends the checks; 0 passes both tests, and the validity comes last.
bool frmPocetObyvatelDlg::Checks()
{
    if (!ObyvateleCislo(m_Pocet))
        return Refuse(m_Pocet, QStringLiteral("Musí být uveden počet obyvatel bytu !"), kObyvateleTitle);
    if (ObyvateleZaporne(m_Pocet))
        return Refuse(m_Pocet, QStringLiteral("Počet obyvatel nesmí být záporný !"), kObyvateleTitle);
    if (!ObyvateleCislo(m_Vytah))
        return Refuse(m_Vytah, QStringLiteral("Musí být uveden počet osob na výtah !"), kObyvateleTitle);
    if (ObyvateleZaporne(m_Vytah))
        return Refuse(m_Vytah, QStringLiteral("Počet osob na výtah nesmí být záporný !"), kObyvateleTitle);
    return CheckPlatiOd(kObyvateleTitle);
}

// Expects Checks() to have passed, since the boxes are converted without further tests. The
// further-persons rows are not written here because their collection already holds the changes.
void frmPocetObyvatelDlg::Write(cEntityItem& Item)
{
    auto& zaznam = static_cast<cPocetObyvatelItem&>(Item);
    zaznam.setPocetObyvatel(m_Pocet->NumericValue(kObyvateleSingle).toFloat());
    zaznam.setOsobyVytah(m_Vytah->NumericValue(kObyvateleSingle).toFloat());
    WritePlati(Item);
}
