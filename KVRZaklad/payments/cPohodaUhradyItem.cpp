/*
 * Turns one row of the import query into a payment held in memory and judges at once whether it
 * could ever be stored. LoadData runs Read inside the error trap, while a caller that must see the
 * error calls Read directly. Read copies the columns and then derives the state, which decides
 * whether setStav accepts a later result of the matching. StavText translates that state for
 * display.
 */
#include "KVRZaklad/payments/cPohodaUhradyItem.h"

#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/PlatbaMeze.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDateTime>

#include <algorithm>

cPohodaUhradyItem::cPohodaUhradyItem() : m_RowGUID(NewGuidString(false)), m_Predpisy(std::make_unique<cPredpisy>()) { }

cPohodaUhradyItem::~cPohodaUhradyItem() = default;

bool cPohodaUhradyItem::LoadData(cADODBRecordset& rs)
{
    return modMain::Trap(QStringLiteral("cPohodaUhradyItem.LoadData"), false, [&] { return Read(rs); });
}

// Reads the current row without moving the cursor, so the caller advances it. The checks run
// amount, date, document number, and the first that fails names the state: a row with neither
// amount nor date is reported as a wrong amount.
bool cPohodaUhradyItem::Read(cADODBRecordset& rs)
{
    if (rs.isEOF())
        return false;
    // The raw value is kept beside m_KcU because the conversion below turns Null into 0 and rounds
    // to four decimals; the checks still need the Null and the unrounded number.
    const QVariant kcU = EntityRows::ColumnValue(rs, QStringLiteral("KcU"));
    m_ID = EntityRows::Long(rs, QStringLiteral("ID"));
    m_DatumU = EntityRows::ColumnValue(rs, QStringLiteral("DatumU")).toDate();
    m_RelIDH = EntityRows::Long(rs, QStringLiteral("RelIDH"));
    m_CisloH = EntityRows::Text(rs, QStringLiteral("CisloH"));
    m_VarSymH = EntityRows::Text(rs, QStringLiteral("VarSymH"));
    m_RelAgU = EntityRows::Long(rs, QStringLiteral("RelAgU"));
    m_RelIDU = EntityRows::Long(rs, QStringLiteral("RelIDU"));
    m_CisloU = EntityRows::Text(rs, QStringLiteral("CisloU"));
    // A number of nothing but control characters and blanks (a NUL of a damaged row) is none.
    if (std::all_of(m_CisloU.begin(), m_CisloU.end(), [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
        m_CisloU.clear();
    m_KcU = vb::CCur(vb::Nz(kcU, 0));
    m_BZavaz = vb::CBool(vb::Nz(EntityRows::ColumnValue(rs, QStringLiteral("BZavaz")), false));
    m_Pozn = EntityRows::Text(rs, QStringLiteral("Pozn"));
    m_FADatum = EntityRows::ColumnValue(rs, QStringLiteral("Datum"));
    m_FA_Firma = EntityRows::Text(rs, QStringLiteral("FA_Firma"));
    m_FAZakazka = EntityRows::Text(rs, QStringLiteral("FA_CisloZAK"));
    m_IoID = EntityRows::Text(rs, QStringLiteral("IoID"));
    // Listed for the clerk to see, but nothing a payment could be made of.
    if (vb::isNull(kcU) || m_KcU.isZero() || !PlatbaMeze::Castka(m_KcU) || !PlatbaMeze::CeleHalere(kcU.toDouble()))
        m_Stav = kvrPohodaUhrada_ChybnaCastka;
    else if (!PlatbaMeze::Datum(m_DatumU))
        m_Stav = kvrPohodaUhrada_ChybneDatum;
    else if (m_CisloU.isEmpty())
        m_Stav = kvrPohodaUhrada_ChybiDoklad;
    else
        m_Stav = kvrPohodaUhrada_OK;
    // The period comes from the invoice's date, not the payment's: an invoice of 5 March 2024
    // gives "202403" even when paid in April. Without a valid date it stays empty.
    const QDate invoiceDate = vb::isNull(m_FADatum) ? QDate() : m_FADatum.toDate();
    m_Obdobi = invoiceDate.isValid() ? invoiceDate.toString(QStringLiteral("yyyyMM")) : QString();
    return true;
}

QString cPohodaUhradyItem::StavText(int Stav)
{
    // A number outside the enumeration gives an empty text rather than an error.
    switch (Stav) {
    case kvrPohodaUhrada_OK:
        return QStringLiteral("OK");
    case kvrPohodaUhrada_VicePredpisu:
        return QStringLiteral("Více předpisů");
    case kvrPohodaUhrada_ZadnyPredpis:
        return QStringLiteral("Žádný předpis");
    case kvrPohodaUhrada_VyssiUhrada:
        return QStringLiteral("Vyšší úhrada");
    case kvrPohodaUhrada_ChybnaCastka:
        return QStringLiteral("Chybná částka");
    case kvrPohodaUhrada_ChybneDatum:
        return QStringLiteral("Chybné datum");
    case kvrPohodaUhrada_ChybiDoklad:
        return QStringLiteral("Chybí doklad");
    default:
        return QString();
    }
}
