#pragma once
// A list box that keeps its entries sorted by their text as the system compares texts (case
// ignored, Czech order); the entry's item data (Qt::UserRole) holds its number.
#include <QString>
#include <QVariant>

class QListWidget;
class QListWidgetItem;

namespace SortedList {

// Inserts the entry at its sorted place (after equal texts); the new entry.
QListWidgetItem* Insert(QListWidget* List, const QString& Text, const QVariant& Data);

} // namespace SortedList
