/*
 * Attaches DBF files to a link database and reads them by SQL into DoubleRows. A code book goes
 * through readCompanyTable: TablePath looks the table up in the company's own list file,
 * companyFile builds the file name, the file is attached, and readRows runs the statement and
 * converts the chosen columns. The folder kept by JoinConfigTable and the status kept by
 * setStatusFirma make up these paths, so both must be set before a company table is read. The code
 * page in m_CodePage serves twice, while a statement is opened and again when a text is converted.
 */
#include "KVRdata/access/cDoubleDatabase.h"

#include "KVRdata/access/DbfLinkHandler.h"
#include "KVRdata/access/modMain.h"
#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/SqlLiteral.h"

#include <QRegularExpression>

namespace {

// While alive, attached DBF texts arrive as DOUBLE's code page sends them to the conversion.
class ArrivalCodePage {
public:
    // The code page is a setting of DbfLinkHandler as a whole, not of one recordset, so the
    // earlier value is taken in the initializer, before the body overwrites it.
    explicit ArrivalCodePage(int code)
        : m_Previous(kvrdata::DbfLinkHandler::textCodePage())
    {
        kvrdata::DbfLinkHandler::setTextCodePage(codepage::CzechLetters::arrivalCodePage(code));
    }
    // Runs on early returns too, and a nested scope gives back the value of the scope around it.
    ~ArrivalCodePage() { kvrdata::DbfLinkHandler::setTextCodePage(m_Previous); }
    ArrivalCodePage(const ArrivalCodePage&) = delete;
    ArrivalCodePage& operator=(const ArrivalCodePage&) = delete;

private:
    std::optional<codepage::CodePage> m_Previous;
};

// Names that reach SQL as table or column names: letters, digits and '_' only.
bool isPlainName(const QString& name)
{
    // Built once for all calls. The + asks for at least one character, so an empty name is refused
    // as well.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}

QString textOf(const QVariant& value)
{
    return value.isValid() ? value.toString() : QString();
}

} // namespace

cDoubleDatabase::cDoubleDatabase()
{
    kvrdata::Main();
    m_Database.CreateWorkspace(QStringLiteral("DoubleData"), QString(), QString());
}

cDoubleDatabase::~cDoubleDatabase()
{
    m_Database.CloseDatabase();
}

void cDoubleDatabase::setStatusFirma(const QString& value)
{
    // "AB|Firma" gives "AB". A text without a bar clears the earlier status instead of keeping it.
    const qsizetype bar = value.indexOf(u'|');
    m_StatusFirma = bar < 0 ? QString() : value.left(bar);
}

bool cDoubleDatabase::InitDatabase(const QString& TempDataPath)
{
    if (kvrdata::FileExists(TempDataPath))
        return m_Database.Init(TempDataPath);
    // A new link database is named now (so that a later CloseDatabase can open it again) and
    // made only when DOUBLE's tables are first attached: without DOUBLE no file appears.
    m_Database.Init(TempDataPath);
    m_LinkFile = TempDataPath;
    // True means only that the name was taken; a failure to make the file shows later, as false
    // from JoinConfigTable.
    return true;
}

bool cDoubleDatabase::JoinConfigTable(const QString& DoublePath)
{
    m_DoublePath = DoublePath;
    // No DOUBLE folder set: nothing to attach and nothing to tell.
    if (m_DoublePath.trimmed().isEmpty())
        return false;
    // A name in m_LinkFile means the file is still to be made. It is cleared only after success,
    // so a failed creation is tried again on the next call.
    if (!m_LinkFile.isEmpty()) {
        if (!m_Database.CreateDatabase(m_LinkFile))
            return false;
        m_LinkFile.clear();
    }
    return m_Database.JoinTable_dBase(kvrdata::AddSlash(m_DoublePath) + QStringLiteral("CONFIG.DBF"));
}

// With status "AB" and table OSNOVA this reads CESTA from the first row of AB.DBF whose SOUBOR is
// OSNOVA. A failed attachment, a failed statement, no such row and a blank path all come back as
// "".
QString cDoubleDatabase::TablePath(const QString& TableName)
{
    // The status serves as a file name and, unquoted, as a table name in the statement, so other
    // characters end the lookup here.
    if (!m_StatusFirma.isEmpty() && !isPlainName(m_StatusFirma))
        return {};
    if (!m_Database.JoinTable_dBase(kvrdata::AddSlash(m_DoublePath) + m_StatusFirma + QStringLiteral(".DBF")))
        return {};
    // Both values go into one arg call, so a "%1" inside the literal would not be replaced in
    // turn.
    const QString sql = QStringLiteral("SELECT %1.CESTA FROM %1 WHERE SOUBOR=%2;")
                            .arg(m_StatusFirma, jet::textLiteral(TableName));
    const auto recordset = openForwardOnly(sql);
    if (!recordset)
        return {};
    const QString path = recordset->isEOF() ? QString() : textOf(recordset->value(0)).trimmed();
    recordset->Close();
    return path;
}

QString cDoubleDatabase::companyFile(const QString& tableName, const QString& tablePath) const
{
    // Folder "C:/DOUBLE", path "DATA" and table "ICO" give "C:/DOUBLE/DATA/ICO.DBF".
    return kvrdata::AddSlash(m_DoublePath) + kvrdata::AddSlash(tablePath) + tableName + QStringLiteral(".DBF");
}

QString cDoubleDatabase::TableFile(const QString& TableName)
{
    if (!isPlainName(TableName))
        return {};
    const QString path = TablePath(TableName);
    return path.isEmpty() ? QString() : companyFile(TableName, path);
}

bool cDoubleDatabase::JoinExportTables()
{
    // Stops at the first table that has no path or cannot be attached; the ones attached before it
    // are not detached here.
    for (const QString& table : {QStringLiteral("UCT2"), QStringLiteral("ICO"), QStringLiteral("POH1"), QStringLiteral("FAKTUR")}) {
        const QString path = TablePath(table);
        if (path.isEmpty())
            return false;
        const QString file = companyFile(table, path);
        const bool joined = table == u"ICO" ? m_Database.JoinTable_FoxPro(file) : m_Database.JoinTable_dBase(file);
        if (!joined)
            return false;
    }
    return true;
}

std::shared_ptr<jet::Recordset> cDoubleDatabase::openForwardOnly(const QString& sql)
{
    // The setting holds only during the open: the caller steps through the rows after the earlier
    // code page is back.
    const ArrivalCodePage arrival(m_CodePage);
    return m_Database.OpenRecordset(sql, int(jet::RecordsetTypeEnum::ForwardOnly));
}

short cDoubleDatabase::readRows(const QString& sql, int columns, const QList<int>& converted, DoubleRows& Pole,
                                int firstRow)
{
    // Emptied before the open, so a failed statement leaves no rows of an earlier read.
    Pole = DoubleRows(columns, firstRow);
    const auto recordset = openForwardOnly(sql);
    if (!recordset)
        return 0;
    short count = 0;
    for (; !recordset->isEOF(); recordset->MoveNext()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c) {
            const QVariant value = recordset->value(c);
            // The list counts columns from 1 while c counts from 0: {2} in FirmyRok converts c =
            // 1, FIRMA, and leaves STATUS as it arrived.
            row << (converted.contains(c + 1) ? kvrdata::KonvertCZ_CZ(value, m_CodePage, DoubleCodePage_Windows)
                                              : textOf(value));
        }
        Pole.addRow(row);
        ++count;
    }
    // A file broken off ends its rows early: its reason is kept, its rows are not offered.
    if (recordset->lastError().number != 0) {
        m_Chyby << recordset->lastError().description;
        Pole = DoubleRows(columns, firstRow);
        count = 0;
    }
    recordset->Close();
    return count;
}

// The year is compared as text: 2005 becomes the digits "2005" inside a text literal.
short cDoubleDatabase::FirmyRok(DoubleRows& Pole, short Rok)
{
    const QString sql = QStringLiteral("SELECT CONFIG.STATUS, CONFIG.FIRMA FROM CONFIG WHERE ((CONFIG.ROK)=%1) ORDER BY Firma;")
                            .arg(jet::textLiteral(QString::number(Rok)));
    return readRows(sql, 2, {2}, Pole, 0);
}

short cDoubleDatabase::readCompanyTable(const QString& tableName, const QString& sql, int columns,
                                        const QList<int>& converted, DoubleRows& Pole)
{
    Pole = DoubleRows(columns, 1);
    const QString path = TablePath(tableName);
    // An empty path adds nothing to Chyby; a failed attachment below does.
    if (path.isEmpty())
        return 0;
    const QString file = companyFile(tableName, path);
    if (!m_Database.JoinTable_dBase(file)) {
        const auto database = m_Database.Database();
        m_Chyby << QStringLiteral("Číselník %1 programu DOUBLE (soubor %2) nelze načíst: %3")
                       .arg(tableName, file, database ? database->lastError().description : QString());
        return 0;
    }
    return readRows(sql, columns, converted, Pole);
}

short cDoubleDatabase::UctovaOsnova(DoubleRows& Pole)
{
    return readCompanyTable(QStringLiteral("OSNOVA"), QStringLiteral("SELECT OSNOVA.KLIC, OSNOVA.NAZEV FROM OSNOVA ORDER BY KLIC;"),
                            2, {1, 2}, Pole);
}

short cDoubleDatabase::DruhDokladu(const QString& Skupina, DoubleRows& Pole)
{
    const QString sql = QStringLiteral("SELECT DOKLADY.KLIC, DOKLADY.NAZEV, DOKLADY.MD, DOKLADY.D FROM DOKLADY "
                                       "WHERE ((SKUPINA)=%1) ORDER BY KLIC;")
                            .arg(jet::textLiteral(Skupina));
    return readCompanyTable(QStringLiteral("DOKLADY"), sql, 4, {1, 2, 3, 4}, Pole);
}

short cDoubleDatabase::CenoveSkupiny(DoubleRows& Pole)
{
    return readCompanyTable(QStringLiteral("CENSKUP"),
                            QStringLiteral("SELECT CENSKUP.KLIC, CENSKUP.NAZEV FROM CENSKUP ORDER BY KLIC;"), 2, {1, 2}, Pole);
}

// SKUPINA, the third column, is not in the converted list and stays as it arrived.
short cDoubleDatabase::Strediska(DoubleRows& Pole)
{
    return readCompanyTable(QStringLiteral("STREDISK"),
                            QStringLiteral("SELECT STREDISK.KLIC, STREDISK.NAZEV, STREDISK.SKUPINA FROM STREDISK ORDER BY KLIC;"),
                            3, {1, 2}, Pole);
}

std::shared_ptr<jet::Recordset> cDoubleDatabase::OpenTable(const QString& Name, const QString& OrderBy)
{
    // Names cannot be passed as quoted literals, so both are checked before they enter the
    // statement.
    if (!isPlainName(Name) || !isPlainName(OrderBy))
        return nullptr;
    const QString sql = QStringLiteral("SELECT %1.* FROM %1 ORDER BY %1.%2;").arg(Name, OrderBy);
    // The texts are not converted here as readRows does it; the caller gets them as they arrive.
    const ArrivalCodePage arrival(m_CodePage);
    return m_Database.OpenRecordset(sql, int(jet::RecordsetTypeEnum::Dynaset));
}
