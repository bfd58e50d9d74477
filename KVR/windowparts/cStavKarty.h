#pragma once
// What a card showed when it was loaded or saved: the values of its input controls, so that
// the main window can tell, before the program ends, which cards hold changes not saved.
#include <QPointer>
#include <QStringList>
#include <QWidget>

class cStavKarty {
public:
    // Remembers the values the controls inside Karta hold now.
    void Zapamatuj(const QWidget* Karta);
    // True when a control inside Karta holds another value than remembered.
    bool Zmeneno(const QWidget* Karta) const;

private:
    static QStringList Hodnoty(const QWidget* Karta);

    QStringList m_Hodnoty;
    bool m_Zapamatovano = false;
};
