#pragma once
// The clerk's note on the prescriptions of months their units stood empty (stored without a
// payer, so that the lost rent is on record) that an export or a letter leaves out: nobody is
// asked to pay them. The prescription exports, the postal-order file and the abbreviated
// statement name them in the same words.
#include "platform/core/currency/Currency.h"

#include <QList>
#include <QString>

class cNeobsazeneMesice {
public:
    struct Predpis {
        QString Obdobi;     // YYYYMM
        QString Jednotka;   // as Jednotka names it
        qint32 ID = 0;
        vb::Currency Castka;
    };

    // "Dům / Objekt"; the unit alone outside a building, its ID when it has no name.
    static QString Jednotka(const QString& Dum, const QString& Objekt, qint32 Pasport);
    // For each period in the order met: "Tyto jednotky byly v období MM/RRRR neobsazené. Jejich
    // předpisy nemají plátce, a proto " Proc ":" and its units, the first ones by name and the
    // rest counted. Empty without any.
    static QString Text(const QList<Predpis>& Predpisy, const QString& Proc);
    // The message with the note under it.
    static QString Ukonceni(const QString& Zprava, const QString& Poznamka);

    // The words of the exports and of the statement.
    static QString Neexportovany() { return QStringLiteral("nebyly exportovány"); }
    static QString MimoVypis() { return QStringLiteral("nejsou ve výpisu"); }
};
