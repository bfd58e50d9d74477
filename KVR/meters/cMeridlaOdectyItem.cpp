/*
 * Turns one reading-sheet line into an INSERT statement, formatting each value as an SQL literal.
 */
#include "KVR/meters/cMeridlaOdectyItem.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vb/VbVariant.h"

QString cMeridlaOdectyItem::CreateInsertSQL() const
{
    const cUtils& utils = modMain::Utils();
    // The values follow the order of the column list below, and a change to one needs the same
    // change in the other. An empty date becomes a bare NULL; an untouched line still gives 0 for
    // its numbers and FALSE for Nezjisteno.
    const QStringList values{QString::number(Protokol),
                             QString::number(Urceni),
                             utils.SQLStringNull(Popis),
                             vb::isNullOrEmpty(Montaz) ? QStringLiteral("NULL") : utils.SQLDate(Montaz),
                             vb::isNullOrEmpty(Demontaz) ? QStringLiteral("NULL") : utils.SQLDate(Demontaz),
                             utils.SQLStringNull(VyrobniCislo),
                             QString::number(RokOvereni),
                             utils.SQLNumber(QVariant(Predchozi)),
                             utils.SQLNumber(QVariant(Hodnota)),
                             Nezjisteno ? QStringLiteral("TRUE") : QStringLiteral("FALSE")};
    return QStringLiteral("INSERT INTO MeridlaOdecty (Protokol, Urceni, Popis, Montaz, Demontaz, VyrobniCislo, RokOvereni, Predchozi, "
                          "Hodnota, Nezjisteno) VALUES (")
        + values.join(QStringLiteral(", ")) + QStringLiteral(");");
}
