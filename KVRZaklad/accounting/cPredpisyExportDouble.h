#pragma once
// The export of the monthly rent prescriptions of one period into the tables of DOUBLE 9.x:
// an issued invoice (POH1 with its lines in FAKTUR) and journal rows (UCT2) per prescription,
// a new firm in ICO for a payer DOUBLE does not know; the prescription is then marked exported
// and the payer linked to his firm. The caller sets the properties, runs ExportujPredpisy
// once and releases the object.
//
// The rows go into DOUBLE a batch of prescriptions at a time, and the batch's marks are
// committed once its rows stand there.
// Errors: reported to the user and the log here; the caller sees none. A prescription that
// fails leaves no row in DOUBLE and stays unmarked, as do those after it; those before it
// are written and marked. DOUBLE keeps no transactions, so the rows of a batch whose write
// fails half way are flagged deleted again and the batch's marks are rolled back.
#include "KVRZaklad/accounting/DoubleFirma.h"

#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QObject>
#include <memory>

class cConnection;
class cDoubleDatabase;
class DoubleTabulka;

class cPredpisyExportDouble : public QObject {
    Q_OBJECT
public:
    explicit cPredpisyExportDouble(QObject* parent = nullptr);
    ~cPredpisyExportDouble() override;

    void setConnectionKVR(std::shared_ptr<cConnection> value) { m_ConnectionKVR = std::move(value); }
    void setDoubleData(cDoubleDatabase* value) { m_DoubleData = value; }
    void setObdobi(const QString& value) { m_Obdobi = value; }
    void setOnlyNew(bool value) { m_OnlyNew = value; }
    void setVystaveno(const QDate& value) { m_Vystaveno = value; }
    void setPlneni(const QDate& value) { m_Plneni = value; }
    void setSplatno(const QDate& value) { m_Splatno = value; }
    void setDruhDokladu(const QString& value) { m_DruhDokladu = value; }
    void setStredisko(const QString& value) { m_Stredisko = value; }
    void setCenovaSkupina(const QString& value) { m_CenovaSkupina = value; }
    // The maker of keys for payers without a number (a new temporary name unless replaced).
    void setGenerator(std::function<QString()> value) { m_Generator = std::move(value); }
    // Prescriptions whose rows go into DOUBLE in one write each table, their marks in one commit.
    void setDavka(int value) { m_Davka = qMax(1, value); }
    // Called before a batch of rows goes into a table ("ICO", "POH1", "FAKTUR", "UCT2"); an
    // exception from it stands for a failed write (tests).
    void setPredZapisem(std::function<void(const QString&)> value) { m_PredZapisem = std::move(value); }

    void ExportujPredpisy();

    // The periods ("YYYYMM", oldest first) that hold monthly prescriptions; with OnlyNew those
    // still to export. Errors reach the caller.
    static QStringList ObdobiKExportu(const std::shared_ptr<cConnection>& Connection, bool OnlyNew);

signals:
    void ProcessStep(int Done, int Total);

private:
    struct Beh;
    void Exportuj(Beh& beh);
    void OtevriTabulky(Beh& beh);
    void ExportujPredpis(Beh& beh, int index);
    QString Firma(Beh& beh, DoublePlatce& platce);
    QString NovaFirma(Beh& beh, DoublePlatce& platce);
    QString DalsiDoklad(Beh& beh);
    void ZapisDavku(Beh& beh);
    static void VratDavku(Beh& beh, const QList<std::pair<DoubleTabulka*, int>>& Zapsano);

    std::shared_ptr<cConnection> m_ConnectionKVR;
    cDoubleDatabase* m_DoubleData = nullptr;
    QString m_Obdobi;
    bool m_OnlyNew = false;
    QDate m_Vystaveno;
    QDate m_Plneni;
    QDate m_Splatno;
    QString m_DruhDokladu;
    QString m_Stredisko;
    QString m_CenovaSkupina;
    std::function<QString()> m_Generator;
    int m_Davka;
    std::function<void(const QString&)> m_PredZapisem;
};
