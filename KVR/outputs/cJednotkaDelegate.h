#pragma once
// Shows a grid's "house / unit" texts with the unit's words held together, while that is asked
// for: a text that wraps breaks within the house's name or after the slash, not inside "byt č. 01".
#include <QStyledItemDelegate>

class cJednotkaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text with the spaces after its last " / " made no-break.
    static QString Drz(QString Text);
    bool Drzet() const { return m_Drzet; }
    void setDrzet(bool value) { m_Drzet = value; }
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    bool m_Drzet = true;
};
