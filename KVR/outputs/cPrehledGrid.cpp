#include "KVR/outputs/cPrehledGrid.h"

#include "KVR/shell/ListWindowParts.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

cPrehledGrid::cPrehledGrid(const QString& Format, const QList<int>& Widths, QWidget* parent)
    : QTableWidget(parent)
{
    NastavSloupce(Format, Widths);
    verticalHeader()->hide();
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    Vyprazdni();
}

void cPrehledGrid::NastavSloupce(const QString& Format, const QList<int>& Widths)
{
    m_Align.clear();
    QStringList captions;
    for (const QString& column : Format.split(u'|')) {
        const bool right = column.startsWith(u'>');
        const bool centre = column.startsWith(u'^');
        m_Align << ((right ? Qt::AlignRight : centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        captions << (column.startsWith(u'<') || right || centre ? column.mid(1) : column);
    }
    setColumnCount(int(captions.size()));
    setHorizontalHeaderLabels(captions);
    for (int c = 0; c < columnCount(); ++c) {
        horizontalHeaderItem(c)->setTextAlignment(m_Align.at(c));
        setColumnWidth(c, twips::toPixels(Widths.value(c, 1200)));
    }
}

void cPrehledGrid::Vyprazdni()
{
    setRowCount(0);
    setRowCount(1);
}

int cPrehledGrid::PridejRadek(int GridID, const QStringList& Cells, bool Prvni)
{
    if (Prvni)
        setRowCount(0);
    const int row = rowCount();
    insertRow(row);
    SetCells(row, Cells);
    item(row, 0)->setData(Qt::UserRole, GridID);
    return row;
}

void cPrehledGrid::PridejSoucty(const QStringList& Cells)
{
    const int row = rowCount();
    insertRow(row);
    SetCells(row, Cells);
    item(row, 0)->setData(Qt::UserRole, -1);
    for (int c = 2; c < columnCount(); ++c) {
        QFont font = item(row, c)->font();
        font.setBold(true);
        item(row, c)->setFont(font);
    }
    // Bold totals are wider than the rows: a column grows to show them whole, never shrinks.
    for (int c = 1; c < columnCount(); ++c) {
        const int width = columnWidth(c);
        resizeColumnToContents(c);
        setColumnWidth(c, qMax(width, columnWidth(c)));
    }
}

void cPrehledGrid::SetCells(int Row, const QStringList& Cells)
{
    for (int c = 0; c < columnCount(); ++c) {
        auto* cell = new QTableWidgetItem(c == 0 ? QString() : Cells.value(c - 1));
        cell->setTextAlignment(m_Align.value(c));
        setItem(Row, c, cell);
    }
}

int cPrehledGrid::RowData(int Row) const
{
    const QTableWidgetItem* cell = item(Row, 0);
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

// Columns from 1; a cell that reads as a number loses its grouping spaces; CR LF between rows.
QString cPrehledGrid::Text() const
{
    QString text;
    auto line = [&](auto cellText) {
        QStringList cells;
        for (int c = 1; c < columnCount(); ++c) {
            const QString value = cellText(c);
            cells << (vb::IsNumeric(value) ? QString(value).remove(QChar(0x00A0)) : value);
        }
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += cells.join(u'\t');
    };
    line([this](int c) { return horizontalHeaderItem(c)->text(); });
    for (int r = 0; r < rowCount(); ++r)
        line([this, r](int c) { return item(r, c) ? item(r, c)->text() : QString(); });
    return text;
}

void cPrehledGrid::Kopiruj()
{
    const ListWindowParts::Busy busy;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(Text());
}

QStringList cPrehledGrid::Bunky(const cPrehledRadek& Item)
{
    return {Item.Oznaceni(), Item.Najemce(), Standard(Item.Predepsano()), Standard(Item.Zaplaceno()),
            Standard(Item.Rozdil())};
}

QString cPrehledGrid::Standard(const vb::Currency& Value)
{
    return vb::Format(QVariant::fromValue(Value), QStringLiteral("Standard"));
}

void cPrehledGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (m_Kopirovani && event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier)
        Kopiruj();
    QTableWidget::keyReleaseEvent(event);
}
