#pragma once
// A grid's delegate that counts the texts asked of it: measuring a cell asks for its text.
#include <QStyledItemDelegate>

class TextCountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        ++m_Texts;
        return QStyledItemDelegate::displayText(value, locale);
    }
    int Texts() const { return m_Texts; }
    void Reset() { m_Texts = 0; }

private:
    mutable int m_Texts = 0;
};
