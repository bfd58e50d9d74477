#pragma once
// The settlement period the program proposes from a date, always twelve months: a reading's ends
// with the month the reading closes, so a reading on 31.12. or on 10.1. covers the year ending
// with December; a cost invoice's ends with the month before, so an invoice of January covers the
// past year.
#include <QDate>
#include <QPair>
#include <QString>

namespace ZuctovaciObdobi {

// "YYYYMM" of a date's month.
inline QString Mesic(const QDate& Datum)
{
    return QStringLiteral("%1%2").arg(Datum.year(), 4, 10, QChar(u'0')).arg(Datum.month(), 2, 10, QChar(u'0'));
}

// (od, do) as "YYYYMM": the twelve months ending with the month of Konec.
inline QPair<QString, QString> DvanactMesicuDo(const QDate& Konec)
{
    const QDate konec(Konec.year(), Konec.month(), 1);
    return {Mesic(konec.addMonths(-11)), Mesic(konec)};
}

// The month a reading closes: taken on day 1-15 it closes the month before, else its own.
inline QDate MesicOdectu(const QDate& DatumOdectu)
{
    const QDate mesic(DatumOdectu.year(), DatumOdectu.month(), 1);
    return DatumOdectu.day() <= 15 ? mesic.addMonths(-1) : mesic;
}

// The twelve months ending with the month the reading closes.
inline QPair<QString, QString> NavrhProtokolu(const QDate& DatumOdectu)
{
    return DvanactMesicuDo(MesicOdectu(DatumOdectu));
}

// The twelve months ending with the month before the date's.
inline QPair<QString, QString> DvanactMesicuPred(const QDate& Datum)
{
    return DvanactMesicuDo(QDate(Datum.year(), Datum.month(), 1).addMonths(-1));
}

inline QPair<QString, QString> NavrhNovychProtokolu(const QDate& DatumOdectu)
{
    return NavrhProtokolu(DatumOdectu);
}

inline QPair<QString, QString> NavrhFaktury(const QDate& DatumVystaveni)
{
    return DvanactMesicuPred(DatumVystaveni);
}

} // namespace ZuctovaciObdobi
