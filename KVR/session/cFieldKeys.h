#pragma once
// Gives a field of a window the keyboard rules of the DoCmd helpers: Enter moves on, a numeric
// field takes only numeric keys, a date field takes its Ctrl shortcuts, a combo box completes
// what is typed, and every field selects its text when it gets the focus.
#include <QObject>

class QWidget;

class cFieldKeys : public QObject {
    Q_OBJECT
public:
    enum class Mode { Text, Numeric, Date, Combo };

    // Watches the field (owned by it); for a combo box its line edit is watched as well.
    static cFieldKeys* Install(QWidget* field, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cFieldKeys(QWidget* field, Mode mode);
    bool KeyPressed(QEvent* event);

    QWidget* m_Field;
    Mode m_Mode;
};
