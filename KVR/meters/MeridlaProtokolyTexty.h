#pragma once
// What the reading-protocol windows show and propose: numbers as "#0.0", the settlement period
// proposed from a reading date, and a cell's text read as a number.
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QDate>
#include <QPair>
#include <QString>

namespace MeridlaProtokolyTexty {

inline QString Cislo(float value)
{
    return vb::Format(QVariant(value), QStringLiteral("#0.0"));
}

inline QString ObdobiMesice(const QDate& date)
{
    return QStringLiteral("%1%2").arg(date.year(), 4, 10, QChar(u'0')).arg(date.month(), 2, 10, QChar(u'0'));
}

// The wizard: the twelve months ending with the month before the reading date (od, do).
inline QPair<QString, QString> ObdobiPruvodce(const QDate& Datum)
{
    const QDate konec = QDate(Datum.year(), Datum.month(), 1).addMonths(-1);
    return {ObdobiMesice(konec.addMonths(-11)), ObdobiMesice(konec)};
}

// The editor's header: the twelve months ending with the reading month (od, do).
inline QPair<QString, QString> ObdobiEditor(const QDate& Datum)
{
    const QDate konec(Datum.year(), Datum.month(), 1);
    return {ObdobiMesice(konec.addMonths(-11)), ObdobiMesice(konec)};
}

// A cell's number: its text read in the Czech form (a point is taken as well), 0 otherwise.
inline float CisloBunky(const QString& Text)
{
    QString text = Text.trimmed();
    text.replace(u'.', u',');
    if (text.isEmpty() || !vb::IsNumeric(text))
        return 0;
    return vb::CSng(text);
}

// "1234 / 05" of a period "123405".
inline QString ObdobiText(const QString& Obdobi)
{
    return Obdobi.size() < 6 ? Obdobi : Obdobi.left(4) + QStringLiteral(" / ") + Obdobi.right(2);
}

} // namespace MeridlaProtokolyTexty
