/*
 * Lists the payments read from the accounting file as rows with ticks and has the ticked ones
 * written as payments received. The constructor registers the window with the agenda's accounting
 * connector, gives the reader object its connections and subscribes to its events; those events,
 * not the button handlers, create, refresh and delete the rows. An item key, held in each row and
 * in m_Rows, ties a row to its payment. A reading lets window events through while it runs, so
 * m_Reading makes the other actions refuse until it ends. The destructor silences the event
 * handlers first, then drops the reader and the registration.
 */
#include "KVR/payments/frmPrijatePlatbyImportPohoda.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/payments/frmPrijatePlatbyImportPohodaPr.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/payments/cPohodaUhrady.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// One name serves as the window's object name and as its member name at the accounting connector,
// so AddMember and RemoveMember must both use it.
const QString kImportPohodaName = cmd::frmPrijatePlatbyImportPohoda;
constexpr int kImportPohodaKey = Qt::UserRole;
// The comparable value behind a formatted cell. Only the amount and date columns carry it.
constexpr int kImportPohodaSort = Qt::UserRole + 1;

// Rows sort by their values (amounts as numbers, dates as dates), not by the text shown.
class ImportPohodaRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // As text "1 000,00" would come before "200,00"; by the stored values 200 comes first. A
    // column without stored values on both sides falls back to the base comparison of the texts.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, kImportPohodaSort);
        const QVariant theirs = other.data(column, kImportPohodaSort);
        if (mine.isValid() && theirs.isValid())
            return QVariant::compare(mine, theirs) == QPartialOrdering::Less;
        return QTreeWidgetItem::operator<(other);
    }
};

QPushButton* ImportPohodaButton(const QString& Name, const QString& Text, QWidget* parent)
{
    auto* button = new QPushButton(Text, parent);
    button->setObjectName(Name);
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter would then
    // press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmPrijatePlatbyImportPohoda::frmPrijatePlatbyImportPohoda(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_Uhrady(std::make_unique<cPohodaUhrady>())
{
    setObjectName(kImportPohodaName);
    setWindowTitle(QStringLiteral("Import úhrad nájemného z účetnictví POHODA"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("POHODA"), style()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_lvwPlatby = new QTreeWidget(this);
    m_lvwPlatby->setObjectName(QStringLiteral("lvwPlatby"));
    m_lvwPlatby->setRootIsDecorated(false);
    m_lvwPlatby->setAllColumnsShowFocus(true);
    m_lvwPlatby->setUniformRowHeights(true);
    m_lvwPlatby->setHeaderLabels({QStringLiteral("Stav"), QStringLiteral("Období"), QStringLiteral("Částka"),
                                  QStringLiteral("V S"), QStringLiteral("Datum úhrady"), QStringLiteral("Nájemce"),
                                  QStringLiteral("Objekt")});
    m_lvwPlatby->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_lvwPlatby->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_lvwPlatby->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    // Six widths for seven columns: the last one, "Objekt", takes the rest because a tree's header
    // stretches its last section.
    const int widths[] = {115, 75, 95, 95, 95, 170};
    for (int i = 0; i < 6; ++i)
        m_lvwPlatby->setColumnWidth(i, widths[i]);
    m_lvwPlatby->header()->setSectionsClickable(true);
    m_lvwPlatby->setContextMenuPolicy(Qt::CustomContextMenu);
    // The header counts columns from 0 and the sorting helper is given them from 1, so a click on
    // "Stav" passes 1.
    connect(m_lvwPlatby->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { DoCmd::ListViewSort(m_lvwPlatby, column + 1); });
    connect(m_lvwPlatby, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { VyberPredpis(row); });
    connect(m_lvwPlatby, &QWidget::customContextMenuRequested, this, &frmPrijatePlatbyImportPohoda::PopupMenu);

    m_mnuPredpis = new QMenu(QStringLiteral("Předpisy"), this);
    m_mnuPredpis->setObjectName(QStringLiteral("mnuPredpis"));
    QAction* vyber = m_mnuPredpis->addAction(QStringLiteral("Vyber předpis"));
    vyber->setObjectName(QStringLiteral("mnuPredpisVyber"));
    connect(vyber, &QAction::triggered, this, [this]() { VyberPredpis(m_lvwPlatby->currentItem()); });

    m_pbStatus = new QProgressBar(this);
    m_pbStatus->setObjectName(QStringLiteral("pbStatus"));
    m_pbStatus->setVisible(false);
    m_cmdImport = ImportPohodaButton(QStringLiteral("cmdImport"), QStringLiteral("&Načíst platby"), this);
    m_cmdSave = ImportPohodaButton(QStringLiteral("cmdSave"), QStringLiteral("&Zapsat do evidence"), this);
    m_cmdSave->setEnabled(false);
    m_cmdClose = ImportPohodaButton(QStringLiteral("cmdClose"), QStringLiteral("Zavří&t"), this);
    connect(m_cmdImport, &QPushButton::clicked, this, &frmPrijatePlatbyImportPohoda::NactiPlatby);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmPrijatePlatbyImportPohoda::ZapisPlatby);
    connect(m_cmdClose, &QPushButton::clicked, this, [this]() { Zavri(2); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pbStatus, 1);
    buttons->addStretch();
    buttons->addWidget(m_cmdImport);
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lvwPlatby, 1);
    layout->addLayout(buttons);
    resize(980, 480);

    // A connector that cannot open its file says so itself; nothing is read then.
    const int members = m_Agenda.PohodaData().MembersCount();
    m_Agenda.PohodaData().AddMember(kImportPohodaName);
    // The registration is judged by the count alone: from 2 members to 3 it succeeded, still 2
    // means the connector refused. Only a registration made here is undone in Uvolni.
    m_Registered = m_Agenda.PohodaData().MembersCount() > members;
    if (m_Registered)
        m_Uhrady->setConnection(m_Agenda.PohodaData().Connection());
    // Two sources meet in the reader: the payments come through the accounting connection, while
    // prescriptions and payments received use the agenda's own data connection.
    m_Uhrady->Predpisy().setConnection(m_Agenda.DataDBConnection());
    m_Uhrady->PrijatePlatby().setConnection(m_Agenda.DataDBConnection());
    ConnectUhrady();
    // A file without the payments' tables, or damaged, is told as the window loads.
    m_Odmitnut = !m_Registered || !m_Uhrady->Citelny();
}

// The flag is lowered before the reader is destroyed, so an event raised during its destruction
// finds guard() false and leaves the rows and widgets alone.
frmPrijatePlatbyImportPohoda::~frmPrijatePlatbyImportPohoda()
{
    *m_Alive = false;
    Uvolni();
}

void frmPrijatePlatbyImportPohoda::ConnectUhrady()
{
    // The handlers hold the flag weakly, so they do not prolong its life. guard() fails both when
    // the flag is false and when it is already gone.
    const std::weak_ptr<bool> alive = m_Alive;
    const auto guard = [alive]() {
        const auto living = alive.lock();
        return living && *living;
    };
    m_Uhrady->Cleared.Connect([this, guard]() {
        if (!guard())
            return;
        // m_Rows holds bare pointers to rows the tree owns, so both have to be emptied together; a
        // pointer left behind would lead to a deleted row.
        m_Rows.clear();
        m_lvwPlatby->clear();
    });
    m_Uhrady->NewRecord.Connect([this, guard](const cPohodaUhrady::ItemPtr& item) {
        if (!guard())
            return;
        // Giving the tree as parent appends the row at once, so ShowRow already works on a listed
        // row.
        auto* row = new ImportPohodaRow(m_lvwPlatby);
        m_Rows.insert(item->Key(), row);
        ShowRow(row, *item);
        ++m_Added;
        // The list fills visibly and the window answers while a long reading runs.
        if (m_lvwPlatby->topLevelItemCount() < 15)
            m_lvwPlatby->viewport()->repaint();
        // Every fifth row lets waiting events run, clicks included. That is why the buttons are
        // disabled during a reading and why the handlers test m_Reading.
        if (m_Added % 5 == 0)
            QApplication::processEvents();
    });
    m_Uhrady->ItemChanged.Connect([this, guard](const cPohodaUhrady::ItemPtr& item) {
        if (QTreeWidgetItem* row = guard() ? Row(item->Key()) : nullptr)
            ShowRow(row, *item);
    });
    m_Uhrady->ItemRemoved.Connect([this, guard](const cPohodaUhrady::ItemPtr& item) {
        // The pointer leaves the map before the row is deleted; deleting a tree item also takes it
        // out of its tree.
        if (QTreeWidgetItem* row = guard() ? m_Rows.take(item->Key()) : nullptr)
            delete row;
    });
    m_Uhrady->InitStatus.Connect([this, guard](int count) {
        if (!guard())
            return;
        // A range of 0 to 0 would turn the bar into a moving busy indicator, so an empty run gets
        // a maximum of 1.
        m_pbStatus->setRange(0, count > 0 ? count : 1);
        m_pbStatus->setValue(0);
        m_pbStatus->setVisible(true);
    });
    m_Uhrady->UpdateStatus.Connect([this, guard]() {
        // Held at the maximum, since the bar ignores a value outside its range: with a count of 3,
        // a fourth update leaves it at 3.
        if (guard())
            m_pbStatus->setValue(qMin(m_pbStatus->value() + 1, m_pbStatus->maximum()));
    });
    m_Uhrady->DataLoad.Connect([this, guard]() {
        if (!guard())
            return;
        m_pbStatus->setVisible(false);
        m_cmdSave->setEnabled(m_Uhrady->Count() > 0);
    });
}

// Serves new and changed payments alike, so it must be repeatable on the same row. The key stored
// in column 0 is what ZapisPlatby, VyberPredpis and PopupMenu use to find the payment again.
void frmPrijatePlatbyImportPohoda::ShowRow(QTreeWidgetItem* Row, const cPohodaUhradyItem& Item) const
{
    Row->setData(0, kImportPohodaKey, Item.Key());
    Row->setText(0, cPohodaUhradyItem::StavText(Item.Stav()));
    // A usable payment in the OK state is ticked at each showing. Any other usable one starts
    // unticked, and only when the row has no tick state yet, so a refresh does not take away a
    // tick the clerk has set.
    if (!Item.Pouzitelna()) {
        // Nothing to store: the clerk sees why, greyed, and cannot tick it.
        Row->setFlags(Row->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
        Row->setCheckState(0, Qt::Unchecked);
    } else if (Item.Stav() == kvrPohodaUhrada_OK)
        Row->setCheckState(0, Qt::Checked);
    else if (Row->data(0, Qt::CheckStateRole).isNull())
        Row->setCheckState(0, Qt::Unchecked);
    const QString obdobi = Item.Obdobi();
    // "202403" is shown as "2024 / 03". The column has no separate sort value and needs none: with
    // the year first, the text order is the order of time.
    Row->setText(1, obdobi.isEmpty() ? QString() : obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2));
    Row->setText(2, vb::Format(QVariant::fromValue(Item.KcU()), QStringLiteral("Standard")));
    Row->setData(2, kImportPohodaSort, Item.KcU().raw());
    Row->setText(3, Item.VarSymH());
    Row->setText(4, vb::Format(Item.DatumU(), QStringLiteral("Short Date")));
    Row->setData(4, kImportPohodaSort, Item.DatumU());
    Row->setText(5, Item.FA_Firma());
    Row->setText(6, Item.Objekt());
    Row->setTextAlignment(1, Qt::AlignCenter);
    Row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    Row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
}

// Null for a key without a row; the event handlers rely on that to skip such payments.
QTreeWidgetItem* frmPrijatePlatbyImportPohoda::Row(const QString& Key) const
{
    return m_Rows.value(Key);
}

void frmPrijatePlatbyImportPohoda::NactiPlatby()
{
    // Stops a second reading from starting inside the first one while that one lets events run.
    if (m_Reading)
        return;
    m_Reading = true;
    m_cmdImport->setEnabled(false);
    m_cmdSave->setEnabled(false);
    m_cmdClose->setEnabled(false);
    m_Added = 0;
    {
        const cBusyCursor busy;
        // The rows appear during this call through the NewRecord handler; nothing is gathered from
        // it afterwards.
        m_Uhrady->LoadData();
    }
    // The DataLoad handler hides the bar too; repeating it here covers a reading that ended
    // without raising that event.
    m_pbStatus->setVisible(false);
    m_Reading = false;
    m_cmdImport->setEnabled(true);
    m_cmdClose->setEnabled(true);
    // With no payment in the reader there is nothing to write, so the button stays off after an
    // empty reading.
    m_cmdSave->setEnabled(m_Uhrady->Count() > 0);
}

void frmPrijatePlatbyImportPohoda::ZapisPlatby()
{
    if (m_Reading)
        return;
    if (prompt::msgBox(QStringLiteral("Zapsat označené platby do evidence přijatých plateb ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Import úhrad POHODA"))
        != prompt::Answer::Yes)
        return;
    // The ticks live only in the rows until now. They are copied into the items, unticked ones
    // too, because VytvorUhrady takes no list and an item may still hold the choice of an earlier
    // attempt.
    for (int i = 0; i < m_lvwPlatby->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_lvwPlatby->topLevelItem(i);
        if (const auto item = m_Uhrady->Item(row->data(0, kImportPohodaKey).toString()))
            item->setChecked(row->checkState(0) == Qt::Checked);
    }
    const bool written = m_Uhrady->VytvorUhrady();
    // Taken before the window closes, so a caller that sees CloseStyle() 1 finds LastRecord()
    // filled in as well.
    m_LastRecord = m_Uhrady->LastGUID();
    m_pbStatus->setVisible(false);
    // A failed write stored nothing (said by the reader): the clerk's ticks and choices stay.
    if (written)
        Zavri(1);
}

// Reached by double click and from the menu, possibly with no row. With fewer than two candidates
// there is nothing to choose, so the picker does not open.
void frmPrijatePlatbyImportPohoda::VyberPredpis(QTreeWidgetItem* Row)
{
    const auto item = Row && !m_Reading ? m_Uhrady->Item(Row->data(0, kImportPohodaKey).toString()) : nullptr;
    if (!item || item->Predpisy().Count() < 2)
        return;
    frmPrijatePlatbyImportPohodaPr picker(this);
    // The candidates go in before the ID, because setPredpisID looks for its row among those
    // already listed. The picker keeps the pointer, so the payment must outlive exec().
    picker.setPredpisy(&item->Predpisy());
    picker.setPredpisID(item->PREDPIS());
    picker.exec();
    // A cancelled picker changes nothing. The row is not redrawn here; that happens when the
    // reader raises ItemChanged.
    if (picker.CloseStyle() == 1 && !picker.PredpisKey().isEmpty())
        m_Uhrady->PriradPredpis(item->Key(), picker.PredpisKey());
}

void frmPrijatePlatbyImportPohoda::PopupMenu(const QPoint& Position)
{
    QTreeWidgetItem* row = m_lvwPlatby->itemAt(Position);
    const auto item = row && !m_Reading ? m_Uhrady->Item(row->data(0, kImportPohodaKey).toString()) : nullptr;
    if (!item || item->Predpisy().Count() < 2)
        return;
    // The menu command works on the current row, so the row under the pointer has to become
    // current before the menu opens.
    m_lvwPlatby->setCurrentItem(row);
    m_mnuPredpis->popup(m_lvwPlatby->viewport()->mapToGlobal(Position));
}

// Escape ends here as well; during a reading it is ignored, as the reader is still filling this
// window's list.
void frmPrijatePlatbyImportPohoda::reject()
{
    if (!m_Reading)
        Zavri(2);
}

void frmPrijatePlatbyImportPohoda::closeEvent(QCloseEvent* event)
{
    if (m_Reading) {
        event->ignore();
        return;
    }
    // Style 1 set by a successful write is kept; closing in any other way counts as 2.
    m_CloseStyle = m_CloseStyle == 1 ? 1 : 2;
    QDialog::closeEvent(event);
}

// The style is set before the dialog finishes, so whoever reacts to its end reads the right value.
// The base methods are named explicitly: a plain reject() would call the override above, which
// calls Zavri again.
void frmPrijatePlatbyImportPohoda::Zavri(int Style)
{
    m_CloseStyle = Style;
    if (Style == 1)
        QDialog::accept();
    else
        QDialog::reject();
}

// The reader goes before the registration, since it works with the connector's connection.
// Clearing m_Registered first keeps a repeated call from removing the member twice.
void frmPrijatePlatbyImportPohoda::Uvolni()
{
    m_Uhrady.reset();
    if (m_Registered) {
        m_Registered = false;
        m_Agenda.PohodaData().RemoveMember(kImportPohodaName);
    }
}
