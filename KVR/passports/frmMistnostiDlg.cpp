/*
 * Edits one room on two pages: description, use, areas and note on the first, the influence of its
 * position on the second. The second page shows a code book shared through the agenda, and the
 * list follows that collection's events, so adding, editing or reloading entries updates the rows
 * without a direct call. The selected row is the room's choice: Fill selects it and Write reads it
 * back. The constructor must therefore connect the events and load the code book before Fill runs.
 */
#include "KVR/passports/frmMistnostiDlg.h"

#include "KVR/codebooks/frmVlivPolohyMistnostiDlg.h"
#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRZaklad/units/cMistnostiItem.h"
#include "KVRZaklad/units/cVlivPolohyMistnosti.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each row carries two identities: the collection key under this role, used by the events and the
// edit command, and an "ID=n;" tag under Qt::UserRole, used to match and store the room's choice.
constexpr int kMistnostiDlgKeyRole = Qt::UserRole + 1;

struct MistnostiDlgUse {
    const char* Text;
    int Value;
};
// The first entry is the default of a new room and also what Fill shows for a use that is not in
// this table.
constexpr MistnostiDlgUse kMistnostiDlgUses[] = {
    {"obytná místnost", kvrMistnostiPouziti_Obytna},
    {"příslušenství", kvrMistnostiPouziti_Prislusenstvi},
    {"nebytový prostor", kvrMistnostiPouziti_NebytovyProstor},
    {"neurčeno", kvrMistnostiPouziti_Neurceno},
};

// The index of a label is the index of its box in m_Plocha. Fill, Write and Checks use the same
// order, so the areas must be reordered everywhere or nowhere.
const char* const kMistnostiDlgAreaLabels[] = {"celková:", "podlahová:", "započitatelná (TÚV):", "započitatelná (teplo):"};
const char* const kMistnostiDlgAreaNames[] = {"txtPlocha0", "txtPlocha1", "txtPlocha2", "txtPlocha3"};

} // namespace

frmMistnostiDlg::frmMistnostiDlg(cAgenda& Agenda, QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmMistnostiDlg"), QStringLiteral("Místnost"), parent)
{
    m_Page = new QTabWidget(this);
    m_Page->setObjectName(QStringLiteral("tsPage"));
    auto* page1 = new QWidget(m_Page);
    page1->setObjectName(QStringLiteral("fraPage1"));
    auto* page2 = new QWidget(m_Page);
    page2->setObjectName(QStringLiteral("fraPage2"));
    BuildPage1(page1);
    BuildPage2(page2);
    m_Page->addTab(page1, QStringLiteral("Základní údaje"));
    m_Page->addTab(page2, QStringLiteral("Vliv polohy místnosti"));
    m_Page->setTabToolTip(1, QStringLiteral("Vliv polohy místnosti pro účely vyúčtování nákladů na vytápění"));
    // Connected after both tabs are in, because adding the first tab already changes the current
    // page, and PageChanged uses m_Modify, which is created only below.
    connect(m_Page, &QTabWidget::currentChanged, this, &frmMistnostiDlg::PageChanged);

    m_Modify = new QPushButton(QStringLiteral("&Změnit"), this);
    m_Modify->setObjectName(QStringLiteral("cmdModify"));
    m_Modify->hide();
    // Unlocks the list that Fill disabled for a room with a listed influence, so that changing the
    // choice takes a deliberate step.
    connect(m_Modify, &QPushButton::clicked, this, [this] {
        m_Polozky->setEnabled(true);
        m_Polozky->setFocus();
        m_Modify->hide();
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_Page, 0, 0, 1, 4);
    layout->addWidget(m_Modify, 1, 0);
    layout->addWidget(cmdOK, 1, 2);
    layout->addWidget(cmdStorno, 1, 3);
    layout->setColumnStretch(1, 1);
    // The tab order runs through the first page, the note and the buttons, then on to the tabs and
    // the second page.
    const QList<QWidget*> chain{m_Popis,      m_Urceni,   m_Plocha[0], m_Plocha[1], m_Plocha[2], m_Plocha[3],
                                txtPoznamka(), cmdOK,     cmdStorno,   m_Page,      m_Polozky,   m_Modify};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // A failed load of the code book leaves its list empty.
    try {
        m_VlivPolohy = Agenda.Data().VlivPolohyMistnosti();
    } catch (...) {
    }
    // Follow comes before the load, because the rows are added by the DataLoad handler and not by
    // LoadVlivPolohy itself.
    Follow();
    LoadVlivPolohy();
    m_Popis->setFocus();
    resize(520, 360);
}

frmMistnostiDlg::~frmMistnostiDlg()
{
    // The code book stays in the agenda's cache; only its events go quiet.
    m_Connections.DisconnectAll();
}

void frmMistnostiDlg::BuildPage1(QWidget* Page)
{
    auto* mistnost = new QGroupBox(QStringLiteral("Místnost"), Page);
    mistnost->setObjectName(QStringLiteral("fraMistnost"));
    m_Popis = new QLineEdit(mistnost);
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    cFieldKeys::Install(m_Popis, cFieldKeys::Mode::Text);
    m_Urceni = new QComboBox(mistnost);
    m_Urceni->setObjectName(QStringLiteral("cboUrceni"));
    for (const MistnostiDlgUse& use : kMistnostiDlgUses)
        m_Urceni->addItem(QString::fromUtf8(use.Text), use.Value);
    // Selects the first use, so currentData in Write has a value even if the user never touches
    // the list.
    m_Urceni->setCurrentIndex(0);
    cFieldKeys::Install(m_Urceni, cFieldKeys::Mode::Combo);
    auto* grid1 = new QGridLayout(mistnost);
    grid1->addWidget(new QLabel(QStringLiteral("Popis:"), mistnost), 0, 0);
    grid1->addWidget(m_Popis, 0, 1);
    grid1->addWidget(new QLabel(QStringLiteral("Určení:"), mistnost), 1, 0);
    grid1->addWidget(m_Urceni, 1, 1);

    auto* plocha = new QGroupBox(QStringLiteral("Plocha"), Page);
    plocha->setObjectName(QStringLiteral("fraPlocha"));
    auto* grid2 = new QGridLayout(plocha);
    for (int i = 0; i < 4; ++i) {
        m_Plocha[i] = new QLineEdit(plocha);
        m_Plocha[i]->setObjectName(QString::fromLatin1(kMistnostiDlgAreaNames[i]));
        AreaBox(m_Plocha[i]);
        grid2->addWidget(new QLabel(QString::fromUtf8(kMistnostiDlgAreaLabels[i]), plocha), i, 0);
        grid2->addWidget(m_Plocha[i], i, 1);
        grid2->addWidget(new QLabel(QStringLiteral("m2"), plocha), i, 2);
    }
    // Only the total area has this handler, as the other three take their default from it.
    connect(m_Plocha[0], &QLineEdit::editingFinished, this, &frmMistnostiDlg::CelkovaPlocha_Validate);

    auto* grid = new QGridLayout(Page);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->addWidget(mistnost, 0, 0);
    grid->addWidget(plocha, 0, 1);
    grid->addWidget(BuildPoznamkaLabel(), 1, 0, 1, 2);
    grid->addWidget(BuildPoznamka(), 2, 0, 1, 2);
}

void frmMistnostiDlg::BuildPage2(QWidget* Page)
{
    m_Polozky = new QTreeWidget(Page);
    m_Polozky->setObjectName(QStringLiteral("lvwPolozky"));
    m_Polozky->setRootIsDecorated(false);
    m_Polozky->setHeaderLabels({QString(), QStringLiteral("Poloha"), QStringLiteral("Podlaží"), QStringLiteral("Ochl. stěny"),
                                QStringLiteral("Sever"), QStringLiteral("Koeficient")});
    const int widths[] = {240, 1200, 1800, 1080, 600, 1080};
    // Brings the widths down to pixels: 1800 becomes 120 and 240 becomes 16.
    for (int i = 0; i < 6; ++i)
        m_Polozky->setColumnWidth(i, widths[i] / 15);
    m_Polozky->header()->setSectionsClickable(true);
    // The blank first column does not sort. The helper gets the column number raised by one, so
    // "Poloha", section 1, is passed as 2.
    connect(m_Polozky->header(), &QHeaderView::sectionClicked, this, [this](int Column) {
        if (Column > 0)
            DoCmd::ListViewSort(m_Polozky, Column + 1);
    });
    connect(m_Polozky, &QTreeWidget::itemClicked, this, [this] { m_ItemClicked = true; });
    // A double-click edits only when a click on an item came before it, and it uses up that click.
    connect(m_Polozky, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_ItemClicked)
            return;
        m_ItemClicked = false;
        VlivPolohyEdit();
    });

    m_Local = new QMenu(QStringLiteral("Vliv místnosti"), this);
    m_Local->setObjectName(QStringLiteral("mnuLocal"));
    m_Local->addAction(QStringLiteral("Přidej další"), this, &frmMistnostiDlg::VlivPolohyAddNew);
    m_Local->addSeparator();
    m_LocalEdit = m_Local->addAction(QStringLiteral("Uprav záznam"), this, &frmMistnostiDlg::VlivPolohyEdit);
    m_Local->addSeparator();
    m_Local->addAction(QStringLiteral("Aktualizuj seznam"), this, &frmMistnostiDlg::mnuLocalUpdate_Click);
    m_Polozky->setContextMenuPolicy(Qt::CustomContextMenu);
    // The edit command has to be switched on or off before the menu appears, so the preparation
    // runs first.
    connect(m_Polozky, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        PrepareLocalMenu();
        m_Local->popup(m_Polozky->viewport()->mapToGlobal(At));
    });

    auto* hint = new QLabel(QStringLiteral("Označte požadovanou položku ze seznamu dostupných vlivů. Pro úpravy seznamu "
                                           "použijte pravé tlačítko myši."),
                            Page);
    hint->setWordWrap(true);
    auto* box = new QVBoxLayout(Page);
    box->addWidget(m_Polozky);
    box->addWidget(hint);
}

void frmMistnostiDlg::PrepareLocalMenu()
{
    // Editing is offered only if an item was clicked since the flag was last used; opening the
    // menu uses it up, so the next menu needs a new click.
    m_LocalEdit->setEnabled(m_ItemClicked);
    m_ItemClicked = false;
}

void frmMistnostiDlg::VlivPolohyAddNew()
{
    // The new entry is not added to the list here: the NewRecord handler does that when the
    // collection announces it.
    if (m_VlivPolohy)
        frmVlivPolohyMistnostiDlg::PridejDo(*m_VlivPolohy, this, QStringLiteral("KVR.frmMistnostiDlg.VlivPolohyAddNew"));
}

// The code-book row of the selected list row; nothing without one.
void frmMistnostiDlg::VlivPolohyEdit()
{
    const QTreeWidgetItem* row = m_Polozky->currentItem();
    if (m_VlivPolohy && row && row->isSelected())
        frmVlivPolohyMistnostiDlg::UpravV(*m_VlivPolohy, row->data(0, kMistnostiDlgKeyRole).toString(), this,
                                          QStringLiteral("KVR.frmMistnostiDlg.VlivPolohyEdit"));
}

void frmMistnostiDlg::Follow()
{
    // Dropping the old connections first keeps a repeated call from handling each event twice.
    m_Connections.DisconnectAll();
    if (!m_VlivPolohy)
        return;
    cVlivPolohyMistnosti& c = *m_VlivPolohy;
    using ItemPtr = std::shared_ptr<cEntityItem>;
    m_Connections.Add(c.DataLoad.Connect([this] { DataLoad(); }));
    m_Connections.Add(c.NewRecord.Connect([this](const ItemPtr& item, const ItemPtr&) {
        // While LoadData runs, single additions are ignored, since DataLoad appends the whole
        // collection and the rows would otherwise appear twice.
        if (m_NactiVlivPolohy)
            return;
        QTreeWidgetItem* row = AppendRow(static_cast<const cVlivPolohyMistnostiItem&>(*item));
        // The new entry becomes the selected row, and so the room's choice if the dialog is
        // confirmed.
        m_Polozky->setCurrentItem(row);
        m_Polozky->scrollToItem(row);
    }));
    m_Connections.Add(c.ItemChanged.Connect([this](const ItemPtr& item) {
        // A change to an entry that has no row is ignored.
        if (QTreeWidgetItem* row = RowOf(item->Key()))
            FillRow(row, static_cast<const cVlivPolohyMistnostiItem&>(*item));
    }));
    // Deleting a tree item also takes it out of its list, and deleting the null pointer of an
    // unlisted entry does nothing.
    m_Connections.Add(c.ItemDeleted.Connect([this](const ItemPtr& item) { delete RowOf(item->Key()); }));
    m_Connections.Add(c.Cleared.Connect([this] { m_Polozky->clear(); }));
}

void frmMistnostiDlg::LoadVlivPolohy()
{
    if (!m_VlivPolohy)
        return;
    // The flag is up only during the load, so entries added later by the user do get their row
    // from NewRecord.
    m_NactiVlivPolohy = true;
    modUtils::Log().Frame(QStringLiteral("KVR.frmMistnostiDlg.LoadVlivPolohy"), [&] { m_VlivPolohy->LoadData(); });
    m_NactiVlivPolohy = false;
}

void frmMistnostiDlg::mnuLocalUpdate_Click()
{
    if (!m_VlivPolohy)
        return;
    // DataLoad only appends, so the old entries have to go before the reload; the Cleared handler
    // empties the list on screen.
    m_VlivPolohy->Clear();
    LoadVlivPolohy();
}

void frmMistnostiDlg::DataLoad()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmMistnostiDlg.oVlivPolohy_DataLoad"), [&] {
        for (const auto& item : *m_VlivPolohy)
            AppendRow(static_cast<const cVlivPolohyMistnostiItem&>(*item));
    });
    // After a load no row is selected. Write takes the selection as the room's choice, so a row
    // left selected here would be stored although nobody picked it.
    m_Polozky->setCurrentItem(nullptr);
    m_Polozky->clearSelection();
}

void frmMistnostiDlg::FillRow(QTreeWidgetItem* Row, const cVlivPolohyMistnostiItem& Item) const
{
    Row->setText(0, QStringLiteral(" "));
    Row->setText(1, Item.PolohaCaption());
    Row->setText(2, Item.PodlaziCaption());
    Row->setText(3, QString::number(Item.OchlSteny()));
    Row->setText(4, Item.Sever() ? QStringLiteral("ano") : QStringLiteral("ne"));
    Row->setText(5, QStringLiteral("  ") + vb::Format(QVariant(double(Item.Koeficient())), QStringLiteral("0.00")));
    for (int column : {1, 3, 4})
        Row->setTextAlignment(column, Qt::AlignCenter);
    Row->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    // Both identities are written again on each refill, so RowOf and the search in Fill keep
    // working after an entry was edited.
    Row->setData(0, kMistnostiDlgKeyRole, Item.Key());
    Row->setData(0, Qt::UserRole, QStringLiteral("ID=%1;").arg(Item.ID()));
}

QTreeWidgetItem* frmMistnostiDlg::AppendRow(const cVlivPolohyMistnostiItem& Item)
{
    auto* row = new QTreeWidgetItem(m_Polozky);
    FillRow(row, Item);
    return row;
}

// Searches all rows in turn and gives null for a key that is not listed, which the callers rely
// on.
QTreeWidgetItem* frmMistnostiDlg::RowOf(const QString& Key) const
{
    for (int i = 0; i < m_Polozky->topLevelItemCount(); ++i)
        if (m_Polozky->topLevelItem(i)->data(0, kMistnostiDlgKeyRole).toString() == Key)
            return m_Polozky->topLevelItem(i);
    return nullptr;
}

void frmMistnostiDlg::PageChanged(int Index)
{
    // The focus goes to the page's main field; a locked list cannot take it. The unlock button
    // shows only on the second page and only while the list is locked.
    if (Index == 0)
        m_Popis->setFocus();
    else if (m_Polozky->isEnabled())
        m_Polozky->setFocus();
    m_Modify->setVisible(!m_Polozky->isEnabled() && Index == 1);
}

void frmMistnostiDlg::CelkovaPlocha_Validate()
{
    const QString total = m_Plocha[0]->text();
    // Text that gives no area value copies nothing.
    if (modTechnickeUdaje::PlochaHodnota(total).isNull())
        return;
    const QString text = modTechnickeUdaje::PlochaText(modTechnickeUdaje::PlochaHodnota(total));
    // Only empty boxes take the total: with a total of 20, an empty box gets 20 and one holding 15
    // keeps it. A box that shows a zero area is not empty and stays too.
    for (int i = 1; i < 4; ++i)
        if (m_Plocha[i]->text().isEmpty())
            m_Plocha[i]->setText(text);
}

bool frmMistnostiDlg::Checks()
{
    const auto refuse = [this](QWidget* Box, const QString& Text) {
        // The refused boxes are all on the first page, so it is brought up before the message; a
        // field on a hidden page cannot take the focus.
        m_Page->setCurrentIndex(0);
        return Refuse(Box, Text, QStringLiteral("Místnosti bytu"));
    };
    if (m_Popis->text().isEmpty())
        return refuse(m_Popis, QStringLiteral("Musí být uvedeno popis místnosti bytu !"));
    std::array<double, 4> plochy{};
    // A box without a usable value counts as 0 in the check, because a null QVariant converts to
    // 0.
    for (int i = 0; i < 4; ++i)
        plochy[size_t(i)] = modTechnickeUdaje::PlochaHodnota(m_Plocha[i]->text()).toDouble();
    int plocha = 0;
    // The check returns its message and, through plocha, the index of the box at fault, which is
    // why the array must be in box order.
    if (const QString chyba = cMistnostiItem::ChybaPloch(plochy, &plocha); !chyba.isEmpty())
        return refuse(m_Plocha[plocha], chyba);
    return true;
}

void frmMistnostiDlg::Fill(cEntityItem& Item)
{
    const auto& room = static_cast<const cMistnostiItem&>(Item);
    m_Popis->setText(room.Popis());
    setPoznamka(room.Value(cMistnostiItem::Col::Poznamka));
    const float areas[] = {room.Celkova_plocha(), room.Podlahova_plocha(), room.Zapocitatelna_tuv(), room.Zapocitatelna_teplo()};
    for (int i = 0; i < 4; ++i)
        m_Plocha[i]->setText(modTechnickeUdaje::PlochaText(QVariant(double(areas[i]))));
    // findData gives -1 for an unknown use, and qMax turns that into the first entry.
    m_Urceni->setCurrentIndex(qMax(0, m_Urceni->findData(room.Pouziti())));
    // A room without an influence leaves the list unlocked and nothing selected.
    if (room.VlivPolohy().isNull())
        return;
    // The whole tag is compared, closing semicolon included, so "ID=7;" matches neither "ID=17;"
    // nor "ID=70;".
    const QString tag = QStringLiteral("ID=%1;").arg(room.VlivPolohy().toString());
    bool found = false;
    for (int i = 0; i < m_Polozky->topLevelItemCount(); ++i)
        if (m_Polozky->topLevelItem(i)->data(0, Qt::UserRole).toString() == tag) {
            m_Polozky->setCurrentItem(m_Polozky->topLevelItem(i));
            found = true;
        }
    // Only a room whose row is listed locks the list.
    if (found)
        m_Polozky->setEnabled(false);
}

void frmMistnostiDlg::Write(cEntityItem& Item)
{
    auto& room = static_cast<cMistnostiItem&>(Item);
    room.setPopis(m_Popis->text());
    room.SetValue(cMistnostiItem::Col::Poznamka, PoznamkaHodnota());
    float areas[4];
    // A box without a usable value is stored as 0, the same value that Checks tested.
    for (int i = 0; i < 4; ++i)
        areas[i] = modTechnickeUdaje::PlochaHodnota(m_Plocha[i]->text()).toFloat();
    room.setCelkova_plocha(areas[0]);
    room.setPodlahova_plocha(areas[1]);
    room.setZapocitatelna_tuv(areas[2]);
    room.setZapocitatelna_teplo(areas[3]);
    room.setPouziti(m_Urceni->currentData().toInt());
    // A locked list keeps its selection, so a room whose influence was not touched gets the same
    // one back.
    const QList<QTreeWidgetItem*> selected = m_Polozky->selectedItems();
    if (selected.isEmpty()) {
        // No selected row stores a null value, which Fill reads as no influence.
        room.setVlivPolohy(QVariant());
        return;
    }
    // Takes the number out of the row's tag: "ID=7;" gives 7.
    room.setVlivPolohy(GetStringItem(selected.first()->data(0, Qt::UserRole).toString(),
                                                     QStringLiteral("ID"), 0).toInt());
}
