/*
 * Builds the list of reasons a record cannot be deleted by running one count for each Zavazek. The
 * database overload only wraps Pocet as the count reader, so both overloads share the same wording
 * and rules.
 */
#include "KVRZaklad/core/cZavazky.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <optional>

namespace {

// Null when the count cannot be read.
std::optional<double> Pocet(cDAODBServices& DAODB, const QString& Sql, int ID)
{
    const auto rs = DAODB.OpenRecordset(Sql, cDAODBServices::dbOpenSnapshot, {ID});
    // No recordset, no row and a Null count all end as "cannot be read", not as zero. The value is
    // taken before Close.
    const QVariant pocet = rs && !rs->isEOF() ? rs->value(QStringLiteral("Pocet")) : QVariant();
    if (rs)
        rs->Close();
    return vb::isNullOrEmpty(pocet) ? std::nullopt : vb::TryCDbl(pocet);
}

} // namespace

QStringList cZavazky::Vycet(cDAODBServices& DAODB, std::span<const Zavazek> Zavazky, int ID)
{
    return Vycet([&DAODB](const QString& Sql, int Id) { return Pocet(DAODB, Sql, Id); }, Zavazky, ID);
}

QStringList cZavazky::Vycet(const std::function<std::optional<double>(const QString& Sql, int ID)>& Pocet,
                            std::span<const Zavazek> Zavazky, int ID)
{
    QStringList nese;
    for (const Zavazek& zavazek : Zavazky) {
        const std::optional<double> pocet = Pocet(QString::fromLatin1(zavazek.Sql), ID);
        // An unreadable count is listed too, so an empty result means that every count was read
        // and was zero.
        if (!pocet)
            nese << QString::fromUtf8(zavazek.Popis) + QStringLiteral(" (počet nelze zjistit)");
        else if (*pocet != 0)
            nese << QStringLiteral("%1: %2").arg(QString::fromUtf8(zavazek.Popis)).arg(*pocet);
    }
    return nese;
}
