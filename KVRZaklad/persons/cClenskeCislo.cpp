/*
 * Works out the next member number: ZRegistru collects the stored values of the column and ZHodnot
 * runs through them once, keeping the greatest number and the width it was stored in.
 */
#include "KVRZaklad/persons/cClenskeCislo.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

cClenskeCislo::Navrh cClenskeCislo::ZHodnot(const QVariantList& Hodnoty)
{
    qint64 nejvetsi = 0;
    int sirka = 0;
    bool nalezeno = false;
    for (const QVariant& hodnota : Hodnoty) {
        if (vb::isNullOrEmpty(hodnota))
            continue;
        const QString text = vb::CStr(hodnota);
        // Blanks go before the number is read, so "1 234" counts as 1234 and a value of blanks
        // alone is skipped.
        const QString cislice = QString(text).remove(u' ');
        if (cislice.isEmpty())
            continue;
        bool ok = false;
        const qint64 cislo = cislice.toLongLong(&ok);
        // One unreadable value ends the scan without a proposal. The plus sign needs its own test
        // because toLongLong accepts it.
        if (!ok || cislo < 0 || cislice.front() == u'+')
            return Navrh{std::nullopt, text};
        // Of equal numbers the wider text sets the width ("0042" over "42").
        if (!nalezeno || cislo > nejvetsi || (cislo == nejvetsi && text.size() > sirka)) {
            nejvetsi = cislo;
            sirka = int(text.size());
            nalezeno = true;
        }
    }
    // Without any usable value both start values stand, so the first proposal is "1".
    const QString cislo = QString::number(nejvetsi + 1);
    // The width only pads and never cuts: "99" proposes "100".
    return Navrh{cislo.rightJustified(sirka, u'0'), QString()};
}

std::optional<cClenskeCislo::Navrh> cClenskeCislo::ZRegistru(cDAODBServices& DB)
{
    const auto rs = DB.OpenRecordset(
        QStringLiteral("SELECT ClenskeCislo FROM Najemnici WHERE ClenskeCislo Is Not Null;"), 4);
    if (!rs)
        return std::nullopt;
    QVariantList hodnoty;
    for (; !rs->isEOF(); rs->MoveNext())
        hodnoty << rs->value(0);
    rs->Close();
    return ZHodnot(hodnoty);
}
