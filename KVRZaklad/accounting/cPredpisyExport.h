#pragma once
// Posts the monthly rent prescriptions of one period into the Zelor accounting database: per
// prescription the tenant's firm (found or added), the next number of the chosen series, one
// receivable with an account line per item and, where Zelor keeps invoices, its ledger lines
// and issued invoice, and a line of Zelor's change log; then the prescription is marked as
// exported in the data file with the variable symbol it went under.
//
// A run is one transaction on each file; the prescriptions go in batches, each a savepoint inside
// them, their rows written many to a statement. A batch that fails is undone whole (its series
// numbers and symbols given back) and posted again one prescription at a time, each its own
// savepoint: so a prescription is posted and marked whole or not at all, and the ones before a
// failure stay posted and marked. The marks are written before the Zelor commit and committed
// right after it. Every value reaches SQL bound. The run reports its end or its error to the
// clerk itself.
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class cConnection;

class cPredpisyExport {
public:
    cPredpisyExport();
    ~cPredpisyExport();
    cPredpisyExport(const cPredpisyExport&) = delete;
    cPredpisyExport& operator=(const cPredpisyExport&) = delete;

    void setConnectionKVR(std::shared_ptr<cConnection> value) { m_ConnectionKVR = std::move(value); }
    void setZelorSource(const QString& value) { m_ZelorSource = value; }
    // The period, YYYYMM.
    void setObdobi(const QString& value) { m_Obdobi = value; }
    void setOnlyNew(bool value) { m_OnlyNew = value; }
    // ID of the number series (DokladoveRady).
    void setDokladovaRada(qint32 value) { m_DokladovaRada = value; }
    bool StrediskaUse() const { return m_StrediskaUse; }
    void setStrediskaUse(bool value) { m_StrediskaUse = value; }
    bool ZakazkyUse() const { return m_ZakazkyUse; }
    void setZakazkyUse(bool value) { m_ZakazkyUse = value; }
    // IDs of Zelor's centre and contract; Null writes NULL.
    QVariant Stredisko() const { return m_Stredisko; }
    void setStredisko(const QVariant& value) { m_Stredisko = value; }
    QVariant Zakazka() const { return m_Zakazka; }
    void setZakazka(const QVariant& value) { m_Zakazka = value; }
    QDate Vystaveno() const { return m_Vystaveno; }
    void setVystaveno(const QDate& value) { m_Vystaveno = value; }
    QDate Plneni() const { return m_Plneni; }
    void setPlneni(const QDate& value) { m_Plneni = value; }
    QDate Splatno() const { return m_Splatno; }
    void setSplatno(const QDate& value) { m_Splatno = value; }
    qint32 UserID() const { return m_UserID; }
    void setUserID(qint32 value) { m_UserID = value; }

    // Prescriptions posted under one savepoint (at least 1).
    void setDavka(qint32 value) { m_Davka = value; }
    // Prescriptions of a batch whose Zelor rows go over to the writer together (at least 1).
    void setKus(qint32 value) { m_Kus = value; }

    // (done, total): once with 0 after the selection, then for every prescription once its
    // batch is kept.
    std::function<void(qint32, qint32)> ProcessStep;

    // Runs the export; tells the clerk its end ("Export předpisů nájemného ukončen !") or its
    // error (logged and shown), naming the units left out because they stood empty. Raises nothing.
    void ExportujPredpisy();
    // What the last run did: prescriptions posted and commits made on the two files.
    qint32 Exported() const { return m_Exported; }
    qint32 Commits() const { return m_Commits; }

private:
    class Run;

    std::shared_ptr<cConnection> m_ConnectionKVR;
    QString m_ZelorSource;
    QString m_Obdobi;
    bool m_OnlyNew = false;
    qint32 m_DokladovaRada = 0;
    bool m_StrediskaUse = false;
    bool m_ZakazkyUse = false;
    QVariant m_Stredisko;
    QVariant m_Zakazka;
    QDate m_Vystaveno;
    QDate m_Plneni;
    QDate m_Splatno;
    qint32 m_UserID = 0;
    qint32 m_Davka = 5000;
    qint32 m_Kus = 500;
    qint32 m_Exported = 0;
    qint32 m_Commits = 0;
    bool m_Odmitnuto = false;   // a prescription could not be exported: nothing was written
    QString m_Vynechane;        // the units left out because they stood empty
};
