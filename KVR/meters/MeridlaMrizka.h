#pragma once
// The meter grids of the building's window and of the replacement list: a header row from a
// format string ("|<Umístění|^Typ|..."; "<" left, "^" centred), an empty first column, one blank
// row while no meter is listed, each meter row carrying its row data (a number).
#include <QStringList>

class QTableWidget;
class cMeridlaItem;

namespace MeridlaMrizka {

// Columns and headers from the format string; the grid then holds its blank row only.
void Nastav(QTableWidget* Grid, const QString& Format);
// The cells of a meter row: location, the type when asked, then the meter's fields.
QStringList Bunky(const cMeridlaItem& Meridlo, const QString& Umisteni, bool Typ);
// Appends a row (the first meter row takes the blank row's place).
void Pridej(QTableWidget* Grid, const QStringList& Cells, int Data);
// Back to the blank row alone.
void Vyprazdni(QTableWidget* Grid);
// Rewrites the cells from column From on.
void Prepis(QTableWidget* Grid, int Row, const QStringList& Cells, int From);
// The row data of a grid row; 0 for the blank row or none.
int RowData(const QTableWidget* Grid, int Row);
// The number of meter rows (the blank row not counted).
int Meridel(const QTableWidget* Grid);

} // namespace MeridlaMrizka
