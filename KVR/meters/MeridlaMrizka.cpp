/*
 * Keeps a grid's whole state inside the QTableWidget itself: column alignments as dynamic
 * properties "align0", "align1" and so on, and each row's number as item data in column 0. Nastav
 * has to run before rows are written, since Prepis reads the alignments it stored. A single row
 * whose number is 0 stands for an empty grid, so meter rows need a nonzero number for Pridej,
 * Meridel and RowData to tell them from the blank row.
 */
#include "KVR/meters/MeridlaMrizka.h"

#include "KVR/meters/MeridlaTexty.h"
#include "KVRZaklad/costs/cMeridlaItem.h"

#include <QHeaderView>
#include <QTableWidget>

namespace MeridlaMrizka {

namespace {

constexpr int kRowDataRole = Qt::UserRole;

Qt::Alignment Zarovnani(QChar c)
{
    return c == u'^' ? Qt::AlignCenter : (c == u'>' ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void Blank(QTableWidget* Grid)
{
    Grid->setRowCount(1);
    for (int c = 0; c < Grid->columnCount(); ++c)
        Grid->setItem(0, c, new QTableWidgetItem);
}

} // namespace

void Nastav(QTableWidget* Grid, const QString& Format)
{
    const QStringList columns = Format.split(u'|');
    Grid->clear();
    Grid->setColumnCount(int(columns.size()));
    QStringList headers;
    for (int c = 0; c < columns.size(); ++c) {
        const QString column = columns[c];
        // The first column of a format such as "|<Popis|^Typ" is an empty string, so the length is
        // tested before its first character is read; "^Typ" gives the caption "Typ", centred.
        const bool marked = !column.isEmpty() && QStringLiteral("<^>").contains(column[0]);
        headers << (marked ? column.mid(1) : column);
        Grid->setProperty(QByteArray("align") + QByteArray::number(c),
                          int(marked ? Zarovnani(column[0]) : Qt::AlignLeft | Qt::AlignVCenter));
    }
    Grid->setHorizontalHeaderLabels(headers);
    // A selected row would draw every caption bold, wider than the columns fitted to them.
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->verticalHeader()->hide();
    Grid->setWordWrap(false);
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setColumnWidth(0, 24);
    Blank(Grid);
}

QStringList Bunky(const cMeridlaItem& Meridlo, const QString& Umisteni, bool Typ)
{
    // The order has to match the grid's format string: nine cells with the type, eight without.
    QStringList cells{QString(), Umisteni};
    if (Typ)
        cells << Meridlo.UrceniPopis();
    cells << Meridlo.Popis() << Meridlo.VyrobniCislo() << MeridlaTexty::Datum(Meridlo.Montaz())
          << MeridlaTexty::Datum(Meridlo.Demontaz()) << MeridlaTexty::Cislo(Meridlo.PocatecniStav())
          << MeridlaTexty::Cislo(Meridlo.KonecnyStav());
    return cells;
}

void Prepis(QTableWidget* Grid, int Row, const QStringList& Cells, int From)
{
    for (int c = From; c < Cells.size() && c < Grid->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(Cells[c]);
        item->setTextAlignment(Qt::Alignment(Grid->property(QByteArray("align") + QByteArray::number(c)).toInt()));
        // setItem deletes the old item, so its row number is carried over first; otherwise
        // rewriting column 0 would lose it.
        if (QTableWidgetItem* old = Grid->item(Row, c))
            item->setData(kRowDataRole, old->data(kRowDataRole));
        Grid->setItem(Row, c, item);
    }
}

void Pridej(QTableWidget* Grid, const QStringList& Cells, int Data)
{
    int row = Grid->rowCount();
    if (row == 1 && RowData(Grid, 0) == 0)
        row = 0;
    else
        Grid->setRowCount(row + 1);
    Prepis(Grid, row, Cells, 0);
    // Needs at least one cell and one column, or there is no item in column 0 to hold the number.
    Grid->item(row, 0)->setData(kRowDataRole, Data);
}

void Vyprazdni(QTableWidget* Grid)
{
    Grid->setRowCount(0);
    Blank(Grid);
    Grid->setCurrentCell(0, 1);
}

int RowData(const QTableWidget* Grid, int Row)
{
    // A row outside the grid gives 0, the same answer as the blank row.
    const QTableWidgetItem* item = Row >= 0 && Row < Grid->rowCount() ? Grid->item(Row, 0) : nullptr;
    return item ? item->data(kRowDataRole).toInt() : 0;
}

int Meridel(const QTableWidget* Grid)
{
    return Grid->rowCount() == 1 && RowData(Grid, 0) == 0 ? 0 : Grid->rowCount();
}

} // namespace MeridlaMrizka
