#pragma once
// What a card showed when it was loaded or saved: the values of its input controls and the state
// of the items it keeps in a list, so that the main window can tell, before the program ends,
// which cards hold changes not saved, and a card closed by Storno, Escape or its close box can
// ask whether to save them.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QCloseEvent;

class cStavKarty {
public:
    // The card's items as a text that differs whenever an item is added, changed or marked
    // deleted: such a change is a change as a typed value is.
    void setPolozky(std::function<QString()> value) { m_Polozky = std::move(value); }
    // Remembers the values the controls inside Karta hold now.
    void Zapamatuj(const QWidget* Karta);
    // True when a control inside Karta holds another value than remembered.
    bool Zmeneno(const QWidget* Karta) const;
    // True when Karta may close: nothing changed, or "Uložit změny?" answered Ne, or Ano and
    // Uloz stored the card. Storno, or a save that failed, keeps it open with what was typed.
    // A close that Uloz itself makes is let through without a second question.
    bool MuzeZavrit(const QWidget* Karta, const std::function<bool()>& Uloz);
    // The question itself, for a window whose changes are not its controls' values: true on Ne,
    // and on Ano when Uloz stored them; false on Storno or a failed save.
    static bool ZeptejSe(const QWidget* Karta, const std::function<bool()>& Uloz);
    // A card's close event: true once, when its closing goes on (Zavira is set then); false when
    // the card stays open (the event ignored) or its closing has begun already, Ano having saved
    // and closed it (the event accepted). Ptat false closes without a question.
    bool ZacniZavirat(QWidget* Karta, QCloseEvent* Udalost, bool& Zavira, const std::function<bool()>& Uloz,
                      bool Ptat = true);

private:
    // Each input control's value, by the control: a card that moves its controls about (a tab
    // page filled later) still compares each with itself.
    static QHash<const QWidget*, QString> Hodnoty(const QWidget* Karta);

    QHash<const QWidget*, QString> m_Hodnoty;
    std::function<QString()> m_Polozky;
    QString m_PolozkyZapamatovane;
    bool m_Zapamatovano = false;
    bool m_Ptam = false;
};
