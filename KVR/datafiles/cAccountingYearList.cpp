/*
 * Moves one value per year between a settings store and the rows of a tree. Between LoadData and
 * SaveData the tree items are the state: column 0 carries the settings key as user data, column 1
 * the text with the status as user data, and a bold font marks the active year. SaveData relies on
 * the keys LoadData attached. The mouse handlers share m_bItemClicked, which a click on a row sets
 * and the row menu or the edit command uses up.
 */
#include "KVR/datafiles/cAccountingYearList.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/session/cPropertyFields.h"

#include <QDate>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace {

const QString kBar = QStringLiteral("|");

} // namespace

cAccountingYearList::cAccountingYearList(const QString& Prefix, bool WithStatus, QWidget* parent)
    : QTreeWidget(parent), m_Prefix(Prefix), m_WithStatus(WithStatus)
{
    setRootIsDecorated(false);
    setHeaderLabels({QStringLiteral("Období"), QStringLiteral("Databáze")});
    header()->resizeSection(0, 80);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Covers the left button; a right press sets the flag itself in mousePressEvent.
    connect(this, &QTreeWidget::itemClicked, this, [this] { m_bItemClicked = true; });
}

void cAccountingYearList::setEditCommand(const QString& Caption, std::function<void()> Command)
{
    m_EditCaption = Caption;
    m_EditCommand = std::move(Command);
}

void cAccountingYearList::LoadData(cPropertyFields& store)
{
    clear();
    for (int year = modStartup::YearEnd(); year >= modStartup::YearBegin(); --year) {
        auto* row = new QTreeWidgetItem(this);
        row->setText(0, QString::number(year));
        row->setData(0, Qt::UserRole, m_Prefix + QString::number(year));
        const QString value = store.Value(m_Prefix + QString::number(year)).toString();
        // Only the first bar divides: "2|A|B" gives status "2" and text "A|B". Without a bar,
        // indexOf returns -1, so mid(0) keeps the whole value as text and the status is empty.
        if (m_WithStatus && !value.isEmpty()) {
            const qsizetype bar = value.indexOf(kBar);
            setStatus(row, bar < 0 ? QString() : value.left(bar));
            setDatabaze(row, value.mid(bar + 1));
        } else {
            setDatabaze(row, value);
        }
    }
    // Without a stored active year the current one is active, so it is always reachable.
    const QVariant active = store.Value(m_Prefix + QStringLiteral("ACTIVE"));
    // A year outside the accounting range has no row, and then no row becomes bold.
    if (QTreeWidgetItem* row = Row(active.isNull() ? QDate::currentDate().year() : active.toInt()))
        setActiveRow(row);
}

// The text decides whether anything is stored: status "2" with text "Firma" gives "2|Firma", but a
// status without text gives an empty string.
QString cAccountingYearList::StoredValue(const QTreeWidgetItem* row) const
{
    const QString text = Databaze(row);
    if (text.isEmpty())
        return {};
    return m_WithStatus ? Status(row) + kBar + text : text;
}

void cAccountingYearList::SaveData(cPropertyFields& store) const
{
    for (int i = topLevelItemCount() - 1; i >= 0; --i) {
        const QTreeWidgetItem* row = topLevelItem(i);
        const QString value = StoredValue(row);
        store.setValue(row->data(0, Qt::UserRole).toString(), value.isEmpty() ? QVariant() : QVariant(value));
        if (row->font(0).bold())
            store.setValue(m_Prefix + QStringLiteral("ACTIVE"), Year(row));
    }
    // Read back from the store, not from the rows: when no row is bold, the year stored earlier
    // still decides the default link. With prefix ZELOR and active year 2023, the value of
    // ZELOR2023 is copied to ZELOR.
    const QVariant active = store.Value(m_Prefix + QStringLiteral("ACTIVE"));
    if (!active.isNull())
        store.setValue(m_Prefix, store.Value(m_Prefix + QString::number(active.toInt())));
}

QTreeWidgetItem* cAccountingYearList::Row(int Year) const
{
    const QString key = m_Prefix + QString::number(Year);
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            return topLevelItem(i);
    return nullptr;
}

// A null row gives 0, the same value ActiveYear returns for no bold row. The accessors below need
// a real row.
int cAccountingYearList::Year(const QTreeWidgetItem* row)
{
    return row ? row->text(0).toInt() : 0;
}

QString cAccountingYearList::Databaze(const QTreeWidgetItem* row)
{
    return row->text(1);
}

void cAccountingYearList::setDatabaze(QTreeWidgetItem* row, const QString& value)
{
    row->setText(1, value);
    row->setToolTip(1, value);   // long paths are cut in the column
}

QString cAccountingYearList::Status(const QTreeWidgetItem* row)
{
    return row->data(1, Qt::UserRole).toString();
}

void cAccountingYearList::setStatus(QTreeWidgetItem* row, const QString& value)
{
    row->setData(1, Qt::UserRole, value);
}

int cAccountingYearList::ActiveYear() const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->font(0).bold())
            return Year(topLevelItem(i));
    return 0;
}

// The bold font is what ActiveYear and SaveData read, so it is data as well as looks. A null row
// clears the mark everywhere.
void cAccountingYearList::setActiveRow(QTreeWidgetItem* row)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* each = topLevelItem(i);
        for (int column = 0; column < 2; ++column) {
            QFont font = each->font(column);
            font.setBold(each == row);
            each->setFont(column, font);
        }
    }
}

// An item can stay current after its selection is cleared, hence both tests.
QTreeWidgetItem* cAccountingYearList::SelectedRow() const
{
    QTreeWidgetItem* row = currentItem();
    return row && row->isSelected() ? row : nullptr;
}

void cAccountingYearList::setLinked(bool linked)
{
    clearSelection();
    setCurrentItem(nullptr);
    setEnabled(linked);
}

void cAccountingYearList::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    // The right button picks its row too, as the left one does.
    if (event->button() == Qt::RightButton) {
        if (QTreeWidgetItem* row = itemAt(event->position().toPoint())) {
            setCurrentItem(row);
            m_bItemClicked = true;
        }
    }
}

void cAccountingYearList::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton || !SelectedRow())
        return;
    // Cleared before the menu opens, because the menu runs its own event loop and the click must
    // count once.
    const bool clicked = m_bItemClicked;
    m_bItemClicked = false;
    if (clicked)
        ShowMenu(event->globalPosition().toPoint());
}

// Runs the command only when a click on a row came before it and that row is still selected.
void cAccountingYearList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !m_bItemClicked)
        return;
    m_bItemClicked = false;
    if (m_EditCommand && SelectedRow())
        m_EditCommand();
}

// Needs a selected row; mouseReleaseEvent checks that before calling.
void cAccountingYearList::ShowMenu(const QPoint& globalPos)
{
    QTreeWidgetItem* row = SelectedRow();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnu") + m_Prefix);
    QAction* edit = menu.addAction(m_EditCaption);
    const bool active = row->font(0).bold();
    if (!active) {
        menu.addSeparator();
        menu.addAction(QStringLiteral("Nastav &aktivní"), this, [this, row] { setActiveRow(row); });
    }
    // The activating entry runs through its own connection, so only the edit entry is compared
    // here. A dismissed menu returns null and does nothing.
    if (menu.exec(globalPos) == edit && m_EditCommand)
        m_EditCommand();
}
