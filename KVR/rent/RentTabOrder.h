#pragma once
// The Tab order of a window's fields, in the order given.
#include <QWidget>
#include <initializer_list>

inline void RentTabOrder(std::initializer_list<QWidget*> Fields)
{
    QWidget* previous = nullptr;
    for (QWidget* field : Fields) {
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
}
