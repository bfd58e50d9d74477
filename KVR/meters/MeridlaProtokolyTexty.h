#pragma once
// What the reading-protocol windows show and propose: numbers as "#0.0", the settlement period
// proposed from a reading date, and a cell's text read as a number.
#include "KVRZaklad/costs/ZuctovaciObdobi.h"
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

// The period the editor proposes for a reading date: the twelve months ending with its month.
inline QPair<QString, QString> ObdobiNavrh(const QDate& Datum)
{
    return ZuctovaciObdobi::NavrhProtokolu(Datum);
}

// The period the wizard proposes for new protocols: the twelve months before the reading's month,
// so a reading in mid-January covers the past year.
inline QPair<QString, QString> ObdobiNovychProtokolu(const QDate& Datum)
{
    return ZuctovaciObdobi::NavrhNovychProtokolu(Datum);
}

// Periods compare as numbers: YYYYMM.
inline bool ObdobiObracene(const QString& Od, const QString& Do)
{
    return Od.toInt() > Do.toInt();
}

inline const QString kChybiZacatek =
    QStringLiteral("Musí být uveden začátek zúčtovacího období, ke kterému se odečtový protokol vztahuje!");
inline const QString kChybiKonec =
    QStringLiteral("Musí být uveden konec zúčtovacího období, ke kterému se odečtový protokol vztahuje!");
inline const QString kObdobiObracene =
    QStringLiteral("Začátek zúčtovacího období nesmí být pozdější než jeho konec!");

// A cell's text as a number is read: the Czech form, a point taken as well.
inline QString TextCisla(const QString& Text)
{
    return Text.trimmed().replace(u'.', u',');
}

// An empty cell, or one holding a number.
inline bool CisloPlatne(const QString& Text)
{
    const QString text = TextCisla(Text);
    return text.isEmpty() || vb::IsNumeric(text);
}

// A cell's number: its text read in the Czech form (a point is taken as well), 0 otherwise.
inline float CisloBunky(const QString& Text)
{
    const QString text = TextCisla(Text);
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
