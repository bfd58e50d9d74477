/*
 * Finds the place of a new entry by a linear scan and inserts it there with its data.
 */
#include "KVR/codebooks/SortedList.h"

#include "platform/core/vb/VbVariant.h"

#include <QListWidget>

namespace SortedList {

QListWidgetItem* Insert(QListWidget* List, const QString& Text, const QVariant& Data)
{
    int row = 0;
    // Equal texts are passed over too, so they keep their order of insertion; a comparison without
    // a result counts as equal.
    while (row < List->count() && vb::Compare(List->item(row)->text(), Text, true).value_or(0) <= 0)
        ++row;
    auto* item = new QListWidgetItem(Text);
    item->setData(Qt::UserRole, Data);
    List->insertItem(row, item);
    return item;
}

} // namespace SortedList
