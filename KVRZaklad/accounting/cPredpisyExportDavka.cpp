/*
 * Turns prescriptions into flat value lists in memory, one list per table, with the keys already
 * assigned. A receivable comes first, then its account lines; each credit line is built by looking
 * those two rows up again by key. Vezmi hands the lists over and starts new ones while the key
 * counters run on, so keys stay consecutive across parts.
 */
#include "KVRZaklad/accounting/cPredpisyExportDavka.h"

#include "KVRZaklad/core/bulk/BulkStatement.h"

#include <utility>

namespace {

// Values per row, used by Dal to find a row's start; they must equal the number of values
// Pohledavka and Ucet append.
constexpr qsizetype kPredpisyExportDavkaPohledavka = 8;
constexpr qsizetype kPredpisyExportDavkaUcet = 8;

// The comma fold appends left to right, so the argument order is the column order.
template <typename... Values>
void PredpisyExportDavkaRow(QVariantList& Rows, Values&&... values)
{
    (Rows.emplaceBack(std::forward<Values>(values)), ...);
}

} // namespace

cPredpisyExportDavka::cPredpisyExportDavka(jet::Database& Zelor)
    : m_NextPohledavka(qint32(BulkStatement::NextKey(Zelor, QStringLiteral("Pohledavky"))))
    , m_NextUcet(qint32(BulkStatement::NextKey(Zelor, QStringLiteral("PohledavkyUcty"))))
    , m_NextRadek(qint32(BulkStatement::NextKey(Zelor, QStringLiteral("HlavniKniha"))))
    , m_NextZmena(qint32(BulkStatement::NextKey(Zelor, QStringLiteral("ZmenyDokladu"))))
    , m_FirstPohledavka(m_NextPohledavka)
    , m_FirstUcet(m_NextUcet)
{
}


qint32 cPredpisyExportDavka::Pohledavka(qint32 PoradoveCislo, const QString& VS, const QVariant& Splatno, qint32 Firma,
                                        const QVariant& Celkem, const QVariant& KodKVR)
{
    const qint32 id = m_NextPohledavka++;
    // Celkem fills both CastkaSDPH and Castka.
    PredpisyExportDavkaRow(m_Kus.Pohledavky, id, PoradoveCislo, VS, Splatno, Firma, Celkem, Celkem, KodKVR);
    return id;
}

qint32 cPredpisyExportDavka::Ucet(qint32 Pohledavka, const QVariant& Ucet, const QVariant& Castka,
                                  const QVariant& Popis, const QVariant& Osvobozeni, const QVariant& KodKVR, qint32 n)
{
    const qint32 id = m_NextUcet++;
    PredpisyExportDavkaRow(m_Kus.Ucty, id, Pohledavka, Ucet, Castka, Popis, Osvobozeni, KodKVR, n);
    return id;
}

// A credit line is the account line's amount, text and codes on the receivable's document: taken
// from the rows the batch holds, as they will be stored.
void cPredpisyExportDavka::Dal(qint32 Ucet)
{
    const QVariant* ucet = m_Kus.Ucty.constData() + (Ucet - m_FirstUcet) * kPredpisyExportDavkaUcet;
    const QVariant* pohledavka =
        m_Kus.Pohledavky.constData() + (ucet[1].toInt() - m_FirstPohledavka) * kPredpisyExportDavkaPohledavka;
    PredpisyExportDavkaRow(m_Kus.Dal, m_NextRadek++, pohledavka[0], pohledavka[1], ucet[2], ucet[3], ucet[4], pohledavka[2],
                           pohledavka[4], ucet[5], ucet[6]);
}

void cPredpisyExportDavka::Md(qint32 Pohledavka, const QString& CisloDokladu, const QVariant& Castka, qint32 Firma,
                              const QString& VS, const QVariant& KodKVR)
{
    // Shares m_NextRadek with Dal, as both go to one ledger; call order decides the line order.
    PredpisyExportDavkaRow(m_Kus.Md, m_NextRadek++, Pohledavka, CisloDokladu, Castka, Firma, VS, KodKVR);
}

void cPredpisyExportDavka::Zmena(qint32 Pohledavka, const QVariant& Datum)
{
    PredpisyExportDavkaRow(m_Kus.Zmeny, m_NextZmena++, Pohledavka, Datum);
}

void cPredpisyExportDavka::Faktura(qint32 Pohledavka, const QString& RowGUID)
{
    PredpisyExportDavkaRow(m_Kus.Faktury, Pohledavka, RowGUID);
}

cPredpisyExportDavka::Kus cPredpisyExportDavka::Vezmi()
{
    // Row 0 of the new lists will carry these keys; without this step Dal would read at wrong
    // offsets.
    m_FirstPohledavka = m_NextPohledavka;
    m_FirstUcet = m_NextUcet;
    Kus kus = std::exchange(m_Kus, Kus());
    for (auto [rows, last] : {std::pair{&m_Kus.Pohledavky, &kus.Pohledavky}, {&m_Kus.Ucty, &kus.Ucty}, {&m_Kus.Dal, &kus.Dal},
                              {&m_Kus.Md, &kus.Md}, {&m_Kus.Zmeny, &kus.Zmeny}, {&m_Kus.Faktury, &kus.Faktury}})
        rows->reserve(last->size());   // as large as the last part grew
    return kus;
}
