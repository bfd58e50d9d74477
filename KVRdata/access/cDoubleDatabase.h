#pragma once
// The code books of the accounting program DOUBLE 9.x: its DBF files attached to the link
// database ConnectDouble.mdb and read with their Czech texts brought into Windows-1250.
// Order of use: InitDatabase, setCodePage, JoinConfigTable, then FirmyRok, or setStatusFirma
// and the company readers, JoinExportTables and OpenTable.
//
// Errors: InitDatabase logs and shows its failure and returns false. A failed attachment is
// logged by the service object without a box and the reader returns 0; a failed statement is
// logged and shown by the service object and the reader returns 0 as well. A code book the
// readers could not read whole (not attached, or its rows broken off) is kept in Chyby, in Czech,
// for the window to say.
#include "KVRdata/access/DoubleRows.h"
#include "KVRdata/access/cDAODBServices.h"

#include <QString>
#include <QStringList>

enum enmDoubleCodePage : int {
    DoubleCodePage_Kamenicky = 1,
    DoubleCodePage_Latin = 2,
    DoubleCodePage_Windows = 3,
};

class cDoubleDatabase {
public:
    cDoubleDatabase();
    ~cDoubleDatabase();
    cDoubleDatabase(const cDoubleDatabase&) = delete;
    cDoubleDatabase& operator=(const cDoubleDatabase&) = delete;

    enmDoubleCodePage CodePage() const { return m_CodePage; }
    void setCodePage(enmDoubleCodePage value) { m_CodePage = value; }
    // "<status>|<company name>": the status is the text before the first "|" ("" without one).
    void setStatusFirma(const QString& value);

    bool InitDatabase(const QString& TempDataPath);
    bool JoinConfigTable(const QString& DoublePath);
    bool JoinExportTables();
    short FirmyRok(DoubleRows& Pole, short Rok);
    short UctovaOsnova(DoubleRows& Pole);
    short DruhDokladu(const QString& Skupina, DoubleRows& Pole);
    short CenoveSkupiny(DoubleRows& Pole);
    short Strediska(DoubleRows& Pole);
    // An attached table as an updatable recordset ordered by the column; null on failure.
    std::shared_ptr<jet::Recordset> OpenTable(const QString& Name, const QString& OrderBy);
    // The DBF file of a company table as the company's file list names it; "" when it names none.
    QString TableFile(const QString& TableName);

    // The link database's service object.
    cDAODBServices& Database() { return m_Database; }
    // Why the code books read since the last ZacniCteni could not be read whole; empty when they were.
    const QStringList& Chyby() const { return m_Chyby; }
    void ZacniCteni() { m_Chyby.clear(); }

private:
    QString TablePath(const QString& TableName);
    QString companyFile(const QString& tableName, const QString& tablePath) const;
    // Opens a statement forward-only, with the texts arriving as the object's code page sends them.
    std::shared_ptr<jet::Recordset> openForwardOnly(const QString& sql);
    // Reads the rows of `sql`: the columns listed in `converted` from DOUBLE's code page.
    short readRows(const QString& sql, int columns, const QList<int>& converted, DoubleRows& Pole, int firstRow = 1);
    short readCompanyTable(const QString& tableName, const QString& sql, int columns, const QList<int>& converted,
                           DoubleRows& Pole);

    cDAODBServices m_Database;
    enmDoubleCodePage m_CodePage = DoubleCodePage_Kamenicky;
    QString m_DoublePath;
    QString m_StatusFirma;
    QString m_LinkFile;   // the link database still to be made, when it did not exist
    QStringList m_Chyby;
};
