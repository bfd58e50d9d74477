#pragma once
// The Zelor rows of a batch of exported prescriptions, made in memory and handed over part by
// part to the writer (cPredpisyExportZapis): the credit lines are made of the rows they come
// from.
// The receivables, account lines, ledger lines and change-log rows get their keys here, the ones the table's
// counter would give them in the order the rows come, so that the lines can name their
// receivable and the ledger keeps each receivable's credit lines followed by its debit line.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace jet {
class Database;
}

class cPredpisyExportDavka {
public:
    // The rows made since the last hand-over, table by table in the order they came, each
    // table's values row after row in one list: a year's export makes a million rows.
    struct Kus {
        QVariantList Pohledavky;   // ID, PoradoveCislo, VariabilniSymbol, Splatno, Firma, CastkaSDPH, Castka, KodKVR
        QVariantList Ucty;         // ID, Pohledavka, Ucet, Castka, Popis, Osvobozeni, KodKVR, PoradiDoklad
        QVariantList Dal;          // ID, Pohledavka, CisloDokladu, Ucet, DAL, Text, VS, Firma, Osvobozeni, KodKVR
        QVariantList Md;           // ID, Pohledavka, CisloDokladu, MD, Firma, VS, KodKVR
        QVariantList Zmeny;        // ID, Doklad, Datum
        QVariantList Faktury;      // Pohledavka, the invoice's RowGUID
    };

    explicit cPredpisyExportDavka(jet::Database& Zelor);

    // A receivable; returns its ID.
    qint32 Pohledavka(qint32 PoradoveCislo, const QString& VS, const QVariant& Splatno, qint32 Firma,
                      const QVariant& Celkem, const QVariant& KodKVR);
    // An account line of the receivable, the n-th; returns its ID.
    qint32 Ucet(qint32 Pohledavka, const QVariant& Ucet, const QVariant& Castka, const QVariant& Popis,
                const QVariant& Osvobozeni, const QVariant& KodKVR, qint32 n);
    // The credit ledger line of an account line.
    void Dal(qint32 Ucet);
    // The debit ledger line of a receivable.
    void Md(qint32 Pohledavka, const QString& CisloDokladu, const QVariant& Castka, qint32 Firma, const QString& VS,
            const QVariant& KodKVR);
    // The change-log row of a receivable.
    void Zmena(qint32 Pohledavka, const QVariant& Datum);
    // The invoice of a receivable, copied from it and its series.
    void Faktura(qint32 Pohledavka, const QString& RowGUID);

    // Hands over the rows made so far; called between receivables.
    Kus Vezmi();

private:
    qint32 m_NextPohledavka;
    qint32 m_NextUcet;
    qint32 m_NextRadek;
    qint32 m_NextZmena;
    qint32 m_FirstPohledavka;
    qint32 m_FirstUcet;
    Kus m_Kus;
};
