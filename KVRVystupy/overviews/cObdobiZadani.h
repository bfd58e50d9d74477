#pragma once
// What the overviews' boxes "Období od:" and "Období do:" take: a date, a month (MM/YYYY or
// YYYY/MM, with "/", "." or "-", or YYYYMM) or a year (YYYY), told apart by their form. A month or
// a year stands for its first day at the start of a range and for its last day at its end.
#include <QDate>
#include <QString>
#include <optional>

class cObdobiZadani {
public:
    // The first day the text stands for; none when it is empty or no date, month or year.
    static std::optional<QDate> Zacatek(const QString& Text);
    // The last day the text stands for.
    static std::optional<QDate> Konec(const QString& Text);
    // A month or a year written as the box shows it ("01/2026", "2026"); empty for anything else.
    static QString Zapis(const QString& Text);
    // The message for a text that is none of them, and the boxes' tool tip.
    static QString Chyba();
    static QString Napoveda();

private:
    struct Mesice {
        QDate Prvni;
        QDate Posledni;
        bool Rok = false;
    };
    static std::optional<Mesice> Rozsah(const QString& Text);
    static std::optional<QDate> Datum(const QString& Text);
};
