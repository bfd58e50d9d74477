#pragma once
// The lists of the code books that follow a shared collection keep each item's Key in the
// user data of the row's first column.
#include <QString>
#include <QTreeWidget>

inline QTreeWidgetItem* KeyedRow(const QTreeWidget* list, const QString& key)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            return list->topLevelItem(i);
    }
    return nullptr;
}
