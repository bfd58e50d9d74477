#pragma once
// A caption and a text field side by side in a grid row, as the data-file dialogs lay them out.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace datafiles {

inline QLineEdit* LabeledLineEdit(QGridLayout& grid, QWidget* parent, int row, const QString& label, const char* name,
                                  int limit)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (limit > 0)
        edit->setMaxLength(limit);
    grid.addWidget(new QLabel(label, parent), row, 0);
    grid.addWidget(edit, row, 1);
    return edit;
}

} // namespace datafiles
