#pragma once
// Posts the SIPO payments received of one period into the Zelor accounting database: each
// payment linked to its prescription (one without a link is tied to a prescription of its payer
// in the period that is still owed, stored as the matching stores it; with none it is left out
// and named), its payer found or added among Zelor's firms, then one
// internal document with two items, two ledger lines and a change-log row; where Zelor keeps
// invoices, the payment is recorded against the advance invoice of the prescription and an
// invoice paid off has its receivable posted.
//
// One run is one transaction in each database; every payment is a savepoint in both, so its
// Zelor writes and its mark and link in the data file stand or fall together: a payment left
// out keeps what it had. A statement that Zelor
// refuses rolls the payment back and ends the run; the payments before it stay posted.
#include "KVRZaklad/accounting/IPrijatePlatbyExportDotazy.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class cConnection;
class cDAODBServices;

class cPrijatePlatbyExport : public QObject {
    Q_OBJECT
public:
    explicit cPrijatePlatbyExport(QObject* parent = nullptr);
    ~cPrijatePlatbyExport() override;

    std::shared_ptr<cConnection> ConnectionKVR() const { return m_ConnectionKVR; }
    void setConnectionKVR(std::shared_ptr<cConnection> value) { m_ConnectionKVR = std::move(value); }
    void setZelorSource(const QString& value) { m_ZelorSource = value; }
    void setObdobi(const QString& value) { m_Obdobi = value; }
    void setOnlyNew(bool value) { m_OnlyNew = value; }
    void setDokladovaRada(int value) { m_DokladovaRada = value; }
    void setUcet(const QString& value) { m_Ucet = value; }
    QVariant Datum() const { return m_Datum; }
    // A date, or Null: each document then takes its payment's date.
    void setDatum(const QVariant& value) { m_Datum = value; }
    int UserID() const { return m_UserID; }
    void setUserID(int value) { m_UserID = value; }
    // Who answers the engine's questions; without one every question is skipped.
    void setDotazy(IPrijatePlatbyExportDotazy* value) { m_Dotazy = value; }

    void ExportujPlatby();
    // Posts the receivable of an advance invoice paid off; false when Zelor refused a statement.
    bool ZauctujZalohovouFakturu(int Faktura, cDAODBServices& DAODB);

    // Of the last run: payments posted, and the commits it made (one per database).
    int Exportovano() const { return m_Exportovano; }
    int Commits() const { return m_Commits; }

signals:
    void ProcessStep(int Done, int Total);
    void ProcessError(const QString& Items);
    void ProcessWindowRefres();

private:
    class Run;
    friend class Run;

    std::shared_ptr<cConnection> m_ConnectionKVR;
    QString m_ZelorSource;
    QString m_Obdobi;
    bool m_OnlyNew = false;
    int m_DokladovaRada = 0;
    QString m_Ucet;
    QVariant m_Datum;
    int m_UserID = 0;
    IPrijatePlatbyExportDotazy* m_Dotazy = nullptr;
    int m_Exportovano = 0;
    int m_Commits = 0;
};
