/*
 * Lets the clerk reorder passports of one level under a common parent, storing each move at once.
 * The list widget is never rearranged directly: NactiPasporty() builds a cPasporty collection and
 * subscribes to its events, and the handlers add, remove or clear rows as the collection changes.
 * Rows and passports are tied together by the Key kept in Qt::UserRole, while Poradi decides on
 * neighbours and on the state of the arrow buttons. m_PasportID and m_LevelID must be set before
 * loading, and loading must come before any move or sort.
 */
#include "KVR/passports/frmPasportsTreePoradi.h"

#include "KVR/storage/DataFilesLog.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QGridLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {


} // namespace

frmPasportsTreePoradi::frmPasportsTreePoradi(std::shared_ptr<cConnection> Connection, QWidget* parent)
    : QDialog(parent), m_Connection(std::move(Connection)), m_List(new QListWidget(this)), m_Up(new QToolButton(this)),
      m_Down(new QToolButton(this)), m_Sort(new QMenu(QStringLiteral("Třídění"), this))
{
    setObjectName(QStringLiteral("frmPasportsTreePoradi"));
    setWindowTitle(QStringLiteral("Pořadí objektů"));
    m_List->setObjectName(QStringLiteral("lvPasporty"));
    m_List->setToolTip(QStringLiteral("Vyberte objekt, který chcete přesunout na jiné místo"));
    // Item views receive mouse events on their viewport, so a filter on the list itself would miss
    // the right button.
    m_List->viewport()->installEventFilter(this);
    m_Up->setObjectName(QStringLiteral("cmdMoveUp"));
    m_Up->setArrowType(Qt::UpArrow);
    m_Up->setToolTip(QStringLiteral("Přesune objekt na vyšší pozici v seznamu"));
    m_Down->setObjectName(QStringLiteral("cmdMoveDown"));
    m_Down->setArrowType(Qt::DownArrow);
    m_Down->setToolTip(QStringLiteral("Přesune objekt na nižší pozici v seznamu"));
    m_Sort->setObjectName(QStringLiteral("mnuSort"));
    QAction* asc = m_Sort->addAction(QStringLiteral("Abecedně vzestupně"));
    asc->setObjectName(QStringLiteral("mnuSortAsc"));
    QAction* desc = m_Sort->addAction(QStringLiteral("Abecedně sestupně"));
    desc->setObjectName(QStringLiteral("mnuSortDesc"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_List, 0, 0, 3, 1);
    grid->addWidget(m_Up, 0, 1, Qt::AlignTop);
    grid->addWidget(m_Down, 2, 1, Qt::AlignBottom);
    grid->setRowStretch(1, 1);
    resize(360, 300);

    // Using m_Pasporty unchecked works because rows appear only through the collection's events,
    // thus after it was created.
    connect(m_List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_ItemClicked = true;
        if (const auto passport = m_Pasporty->Item(item->data(Qt::UserRole).toString()))
            UpdateMoveButtons(passport->Poradi());
    });
    connect(m_Up, &QToolButton::clicked, this, &frmPasportsTreePoradi::MoveUp);
    connect(m_Down, &QToolButton::clicked, this, &frmPasportsTreePoradi::MoveDown);
    connect(asc, &QAction::triggered, this, [this] { Sort(true); });
    connect(desc, &QAction::triggered, this, [this] { Sort(false); });
}

frmPasportsTreePoradi::~frmPasportsTreePoradi() = default;

void frmPasportsTreePoradi::NactiPasporty()
{
    datafiles::Trap(QStringLiteral("KVR.frmPasportsTreePoradi.NactiPasporty"), false, [this] {
        m_Pasporty = std::make_unique<cPasporty>();
        m_Pasporty->setConnection(m_Connection);
        // The handlers are connected before the load, because the load fills the list through
        // them.
        m_Pasporty->NewRecord.Connect([this](const auto& item, const auto& before) { NewRecord(item, before); });
        m_Pasporty->ItemRemoved.Connect([this](const auto& item) {
            const int row = RowOf(item->Key());
            if (row >= 0)
                delete m_List->takeItem(row);
        });
        m_Pasporty->Cleared.Connect([this] { m_List->clear(); });
        m_List->clear();
        m_Pasporty->NactiPasportyDleUrovne(m_PasportID, m_LevelID);
        return true;
    }, true);
    // After a load no row is selected, so there is nothing to move until the next click.
    m_Up->setEnabled(false);
    m_Down->setEnabled(false);
}

void frmPasportsTreePoradi::NewRecord(const std::shared_ptr<cPasport>& Item, const std::shared_ptr<cPasport>& BeforeItem)
{
    // Created without a parent list, otherwise Qt would append the item at once and the position
    // chosen below would be lost. The list owns it after the insert.
    auto* item = new QListWidgetItem(Item->Caption().toString());
    item->setData(Qt::UserRole, Item->Key());
    // No following item, or one that has no row, gives -1 and the new row goes to the end.
    const int before = BeforeItem ? RowOf(BeforeItem->Key()) : -1;
    if (before >= 0)
        m_List->insertItem(before, item);
    else
        m_List->addItem(item);
}

int frmPasportsTreePoradi::RowOf(const QString& Key) const
{
    for (int row = 0; row < m_List->count(); ++row) {
        if (m_List->item(row)->data(Qt::UserRole).toString() == Key)
            return row;
    }
    return -1;
}

std::shared_ptr<cPasport> frmPasportsTreePoradi::SelectedPasport() const
{
    const QListWidgetItem* item = m_List->currentItem();
    // The current item can be unselected, so both states are checked; without a selection the move
    // methods do nothing.
    return item && item->isSelected() && m_Pasporty ? m_Pasporty->Item(item->data(Qt::UserRole).toString()) : nullptr;
}

void frmPasportsTreePoradi::UpdateMoveButtons(int Poradi)
{
    // Places run from 1 to the number of rows. With three rows, place 1 can only go down, 2 both
    // ways and 3 only up.
    m_Up->setEnabled(Poradi > 1);
    m_Down->setEnabled(Poradi < m_List->count());
}

void frmPasportsTreePoradi::MoveDown()
{
    const auto moved = SelectedPasport();
    // The last passport has no neighbour at the next place, so the move ends without a change.
    const auto next = moved ? m_Pasporty->ItemByPoradi(moved->Poradi() + 1) : nullptr;
    if (!next)
        return;
    // Moving down means the neighbour takes the earlier place; MoveUp() passes the two the other
    // way round.
    Swap(next, moved);
    ShowMoved(moved);
}

void frmPasportsTreePoradi::MoveUp()
{
    const auto moved = SelectedPasport();
    const auto previous = moved ? m_Pasporty->ItemByPoradi(moved->Poradi() - 1) : nullptr;
    if (!previous)
        return;
    Swap(moved, previous);
    ShowMoved(moved);
}

// Earlier takes the place before Later; both numbers are stored, earlier first.
void frmPasportsTreePoradi::Swap(const std::shared_ptr<cPasport>& Earlier, const std::shared_ptr<cPasport>& Later)
{
    // Expects neighbours, with Earlier still one place behind Later. Both leave the collection
    // before their numbers change, and their rows go with them through ItemRemoved.
    m_Pasporty->Remove(Earlier->Key());
    m_Pasporty->Remove(Later->Key());
    Earlier->setPoradi(Earlier->Poradi() - 1);
    Later->setPoradi(Later->Poradi() + 1);
    // True when nothing follows the pair, so both are appended in order. Of A1 B2 C3 D4, swapping
    // C and D gives D place 3 and C place 4; A and B remain, and 2 = 3 - 1.
    if (m_Pasporty->Count() == 0 || m_Pasporty->Count() == Earlier->Poradi() - 1) {
        m_Pasporty->Add(Earlier, Earlier->Key(), false);
        m_Pasporty->Add(Later, Later->Key(), false);
    } else {
        // Otherwise the item behind the pair is the anchor. Swapping B and C in A1 B2 C3 D4 gives
        // C place 2 and B place 3, so B goes before D and then C before B: A C B D. Later must be
        // added first, as Earlier is placed relative to it.
        const auto after = m_Pasporty->ItemByPoradi(Later->Poradi() + 1);
        m_Pasporty->Add(Later, Later->Key(), false, after);
        m_Pasporty->Add(Earlier, Earlier->Key(), false, Later);
    }
    // Set before storing, so it stays 1 even if storing fails after the first number was already
    // written.
    m_CloseStyle = 1;
    const bool stored = datafiles::Trap(QStringLiteral("KVR.frmPasportsTreePoradi.UpdatePoradi"), false, [&] {
        m_Pasporty->UpdatePoradi(Earlier->Key());
        m_Pasporty->UpdatePoradi(Later->Key());
        return true;
    }, true);
    // A half-stored order is numbered 1..n again by the next load.
    if (!stored)
        NactiPasporty();
}

void frmPasportsTreePoradi::ShowMoved(const std::shared_ptr<cPasport>& Moved)
{
    // The swap created new rows, so the moved passport is found again by its key and reselected;
    // repeated clicks on an arrow then keep moving the same one.
    const int row = RowOf(Moved->Key());
    if (row < 0)
        return;
    m_List->setCurrentRow(row);
    m_List->scrollToItem(m_List->item(row));
    m_List->setFocus();
    UpdateMoveButtons(Moved->Poradi());
}

void frmPasportsTreePoradi::Sort(bool SortAsc)
{
    const cBusyCursor busy(this);
    m_Pasporty->SetriditAbecedneNaUrovni(m_LevelID, SortAsc);
    m_CloseStyle = 1;
    // Clearing empties the list through the Cleared event; the load then builds a new collection
    // and new rows instead of rearranging the old ones.
    m_Pasporty->Clear();
    NactiPasporty();
}

bool frmPasportsTreePoradi::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the release before the list does, so the flag stems from an earlier click on
    // a row. It is used up here, and the next menu needs another click.
    if (watched == m_List->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && m_ItemClicked) {
        m_ItemClicked = false;
        m_Sort->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
