#pragma once
// The dates a device card and the record dialog work out: the proposed next inspection, the
// reminder two calendar months before it, and the take-over of the newest record's dates into
// the card's boxes. Month steps keep the day or fall back to the month's last day.
#include <QDate>
#include <QString>
#include <QVariant>

class cRevizeTerminy {
public:
    // What the card's boxes hold: dates or Null.
    struct Stav {
        QVariant Posledni;
        QVariant Pristi;
        bool Alert = false;
        QVariant DatumAlert;
    };

    // The inspection date plus the interval in calendar months.
    static QDate Pristi(const QDate& DatumRevize, int Lhuta);
    // Two calendar months before the next inspection.
    static QDate Upozorneni(const QDate& DatumPristi);
    // Why the dates may not be stored: a next inspection before the last one, a reminder after
    // the next inspection; "" when they may. A date not given checks nothing.
    static QString Chyba(const QDate& Posledni, const QDate& Pristi, const QDate& Upozorneni = QDate());
    // The newest record's dates into the boxes; true when the clerk should be told (a date
    // moved forward, or the reminder was switched on). Dates moving back are taken silently.
    static bool Prevezmi(Stav& Boxes, const QVariant& DatumRevize, const QVariant& DatumPristi, const QDate& Dnes);
};
