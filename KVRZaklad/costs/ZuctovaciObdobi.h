#pragma once
// The settlement period the program proposes from a date, for a reading protocol and a cost
// invoice alike: the twelve months ending with the date's month, so a date in December covers
// its own year.
#include <QDate>
#include <QPair>
#include <QString>

namespace ZuctovaciObdobi {

// "YYYYMM" of a date's month.
inline QString Mesic(const QDate& Datum)
{
    return QStringLiteral("%1%2").arg(Datum.year(), 4, 10, QChar(u'0')).arg(Datum.month(), 2, 10, QChar(u'0'));
}

// (od, do) as "YYYYMM".
inline QPair<QString, QString> Navrh(const QDate& Datum)
{
    const QDate konec(Datum.year(), Datum.month(), 1);
    return {Mesic(konec.addMonths(-11)), Mesic(konec)};
}

} // namespace ZuctovaciObdobi
