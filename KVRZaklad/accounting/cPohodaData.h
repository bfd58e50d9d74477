#pragma once
// The connector to the data of the accounting program Pohoda: its INI file and data file, the
// format of the data file, the data path per accounting year, one connection shared by the
// windows that registered, and Pohoda's chart of accounts (table pOS).
#include "KVRZaklad/accounting/cAccountingLink.h"
#include "KVRZaklad/accounting/enmPohodaDataType.h"

class cPohodaData : public cAccountingLink {
public:
    cPohodaData();
    ~cPohodaData() override;

    // Closes and drops the shared connection; the registered members stay.
    void CloseMe();

    QString IniFile() const { return m_IniFile; }
    // Reads the format of the data file from the INI file (section "Pohoda", key "Access").
    void setIniFile(const QString& value);
    // The same value as Source(0).
    QString DataFile() const { return BasePath(); }
    void setDataFile(const QString& value) { setBasePath(value); }
    enmPohodaDataType DataType() const { return m_DataType; }

protected:
    // Client cursors, the Jet provider with the engine type of DataType, opened on DataFile.
    void PrepareConnection(cConnection& connection) override;

private:
    QString m_IniFile;
    enmPohodaDataType m_DataType = kvrPohodaAccess_CHYBA;
};
