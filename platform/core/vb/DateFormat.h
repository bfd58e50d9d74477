#pragma once
// A custom date format (d m y h n s w q c ttttt AM/PM …) in the Czech settings.
#include "platform/core/vb/FormatToken.h"

#include <QDateTime>

namespace vb {

class DateFormat {
public:
    explicit DateFormat(const QString& section);

    // True when the pattern has a date or time letter outside its literals.
    static bool isDatePattern(const QString& format);

    QString apply(const QDateTime& dt) const;

    // The Czech settings' short date ("1.2.2024"), long date ("1. února 2024") and long
    // time ("9:05:00").
    static QString shortDate(const QDate& d);
    static QString longDate(const QDate& d);
    static QString longTime(const QTime& t);
    // Short date and long time; the date alone at midnight, the time alone on 30.12.1899.
    static QString generalDate(const QDateTime& dt);
    // The month in the genitive, as dates write it after the day ("února").
    static QString genitiveMonth(int month);

private:
    enum class Kind { Literal, Day, Weekday, Month, Minute, Quarter, Year, Hour, Second, General, LongTime, AmPm };
    struct Item {
        Kind kind;
        int count = 1;
        QString text;   // literal text, or the AM/PM pattern as written
    };

    void parse(const QList<FormatToken>& tokens);
    qsizetype readAmPm(const QList<FormatToken>& tokens, qsizetype at);
    void resolveMinutes();
    QString itemText(const Item& item, const QDateTime& dt) const;
    QString dayText(int count, const QDate& d) const;
    QString monthText(int count, const QDate& d) const;
    QString yearText(int count, const QDate& d) const;
    QString hourText(int count, const QTime& t) const;

    QList<Item> items_;
    bool twelveHour_ = false;
};

} // namespace vb
