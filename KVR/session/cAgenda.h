#pragma once
// The open data set: one object per opened data file. Handing it the data file's DAO object
// brings the file to the current revision and wires the services over its connection;
// handing it null closes the data set. A second data file always gets a new cAgenda.
#include "KVR/session/IAgenda.h"
#include "KVR/session/cDataFileSchema.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class cAdresar;
class cAgendaData;
class cAgendaTools;
class cConnection;
class cDAODBServices;
class cDoubleDatabase;
class cNajemnici;
class cPohodaData;
class cPropertyFields;
class cRegiony;
class ReportService;
class cVystupyExport;
class cZelorData;

class cAgenda : public IAgenda {
public:
    cAgenda();
    ~cAgenda() override;
    cAgenda(const cAgenda&) = delete;
    cAgenda& operator=(const cAgenda&) = delete;

    std::shared_ptr<cDAODBServices> DAODataDB() const { return m_DAODataDB; }
    // Opens the data set (false when the file cannot be used: damaged, not a data file, its
    // revision unreadable or told neither by its marker nor by its schema, or its upgrade not
    // complete); null closes it. What the file lacks of the program's schema is said, and its
    // missing indexes and relation triggers are made again on the clerk's word.
    bool setDAODataDB(std::shared_ptr<cDAODBServices> db) override;
    void Close() override;
    QString Refusal() const override { return m_Refusal; }
    // Opens the same file again in this agenda after it was replaced (restore): the revision
    // check runs again on the new content.
    bool Reopen();

    // Null without an open data file; made on first read.
    std::shared_ptr<cConnection> DataDBConnection();
    void setDataDBConnection(std::shared_ptr<cConnection> value);
    QString DataDBName() const override;
    // Why the open data file can only be read ("disk je připojen jen pro čtení"); empty when it
    // can be written or none is open.
    QString ReadOnlyReason() const override;
    // Null without an open data file; made on first read, read at once.
    cPropertyFields* DataProperties();
    // One setting of the open data file: Null without a data file or when it is missing.
    QVariant Nastaveni(const QString& Name);
    // Its text; "" when Null or missing.
    QString NastaveniText(const QString& Name);
    // Its number; nullopt when Null, empty, missing or not a number.
    std::optional<double> NastaveniCislo(const QString& Name);
    // A switch: on when it holds a number other than 0.
    bool NastaveniZapnuto(const QString& Name);
    QString NazevKVR() const override;
    // Made on first read.
    cAgendaTools& Tools();
    // The code books of the data file, read once; made on first read with the DAO object and
    // the connection held then. Released (cleared) with the agenda.
    cAgendaData& Data();
    // The regions code book of the open data file: a new one for every opening, released when
    // the file closes; null without an open data file. Callers never make their own.
    std::shared_ptr<cRegiony> Regiony() const { return m_Regiony; }
    // The address book and the tenant lookup over the data file; null before an opening.
    cAdresar* Adresar() const { return m_Adresar.get(); }
    cNajemnici* Najemnici() const { return m_Najemnici.get(); }
    // The accounting connectors; their paths are the data file's settings, filled at opening.
    cZelorData& ZelorData() { return *m_ZelorData; }
    cPohodaData& PohodaData() { return *m_PohodaData; }
    // The DOUBLE code books through the link database of the program folder; made on first read.
    cDoubleDatabase& DoubleData();
    // The reports with the data file's tables attached; made on first read.
    ReportService& Sestavy();
    // Drops the report engine (a new one attaches the tables again).
    void ClearReport();

    // The text exports of the data file, made on first read with the DAO object; released
    // when the data file closes.
    cVystupyExport& Export();

    // The revision the opening ended with; -1 before an opening.
    int Revize() const { return m_Revize; }

    // What the data file's connection stored, passed on: the windows that show it listen here.
    EntityNotifier& Zmeny() const { return *m_Zmeny; }

private:
    // Every refusal of the opening: logged and told once, naming the file; false.
    bool Refuse(const QString& source, int number, const QString& text);
    bool Refuse(const cDataFileSchema::Refusal& refusal);
    bool VersionChecker();
    bool storeRevision(int revision);
    // The services over the connection and the accounting paths of the settings.
    void wireServices();
    // Passes on the notices of the connection held now.
    void Relay();

    std::shared_ptr<cDAODBServices> m_DAODataDB;
    std::shared_ptr<cConnection> m_DataDBConnection;
    std::unique_ptr<cPropertyFields> m_DataProperties;
    std::unique_ptr<cAgendaTools> m_Tools;
    std::unique_ptr<cAgendaData> m_Data;
    std::unique_ptr<cAdresar> m_Adresar;
    std::unique_ptr<cNajemnici> m_Najemnici;
    std::shared_ptr<cRegiony> m_Regiony;
    std::unique_ptr<cZelorData> m_ZelorData;
    std::unique_ptr<cPohodaData> m_PohodaData;
    std::unique_ptr<cDoubleDatabase> m_DoubleData;
    std::unique_ptr<ReportService> m_Sestavy;
    std::unique_ptr<cVystupyExport> m_Export;
    int m_Revize = -1;
    QString m_Refusal;
    std::unique_ptr<EntityNotifier> m_Zmeny = std::make_unique<EntityNotifier>();
    QMetaObject::Connection m_Relay;
};
