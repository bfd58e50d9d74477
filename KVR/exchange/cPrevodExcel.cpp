/*
 * Turns the records of one recordset into a separated text file and reports failures as codes.
 * MDBtoCSV completes the file name, asks about an existing file, takes the rows from whichever
 * source was set and lets Convert write them. Every return from MDBtoCSV passes through Release,
 * even after a No to the question, so a source must be set again before each further call.
 */
#include "KVR/exchange/cPrevodExcel.h"

#include "KVR/helpers/modUtils.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// VB's run-time errors for a file that cannot be made and one that cannot be written.
constexpr int kPrevodPathAccess = 75;
constexpr int kPrevodDeviceIO = 57;

// Null becomes an empty field, so the columns stay aligned: 1, Null, 2 gives "1;;2" with the
// default separator.
QString PrevodHodnota(const QVariant& value)
{
    return vb::isNull(value) ? QString() : vb::CStr(value);
}

} // namespace

cPrevodExcel::cPrevodExcel() = default;

cPrevodExcel::~cPrevodExcel() = default;

void cPrevodExcel::setDAO_Recordset(std::shared_ptr<jet::Recordset> value)
{
    m_DAO = std::move(value);
    m_ADO.reset();
}

void cPrevodExcel::setADO_Recordset(std::shared_ptr<cADODBRecordset> value)
{
    m_ADO = std::move(value);
    m_DAO.reset();
}

QString cPrevodExcel::ErrorDescription() const
{
    switch (m_ErrorNr) {
    case 0:
        return QString();
    case kChybiParametr:
        return QStringLiteral("Chybí parametr");
    case kSouborExistuje:
        return QStringLiteral("Soubor již existuje");
    case kBezZaznamu:
        return QStringLiteral("Databáze neobsahuje žádné záznamy");
    default:
        return QStringLiteral("Chyba VB");
    }
}

bool cPrevodExcel::Fail(int number)
{
    m_ErrorNr = number;
    Release();
    return false;
}

void cPrevodExcel::Release()
{
    if (m_ADO)
        m_ADO->CloseMe();
    if (m_DAO)
        m_DAO->Close();
    m_ADO.reset();
    m_DAO.reset();
}

bool cPrevodExcel::MDBtoCSV(QString& CSVFile)
{
    if (CSVFile.isEmpty())
        return Fail(kChybiParametr);
    // The completed name goes back to the caller through the reference: "D:\out\" becomes
    // "D:\out\export.csv", "D:\out\kody" becomes "D:\out\kody.CSV", and "kody.csv" stays as it is
    // because the comparison ignores case.
    if (CSVFile.endsWith(u'\\') || CSVFile.endsWith(u'/'))
        CSVFile += QStringLiteral("export.csv");
    if (CSVFile.right(4).toUpper() != QLatin1String(".CSV"))
        CSVFile += QStringLiteral(".CSV");
    if (QFileInfo::exists(CSVFile)
        && prompt::msgBox(QStringLiteral("Soubor existuje! Přepsat ?"), prompt::Buttons::YesNo, prompt::Icon::Exclamation,
                          QStringLiteral("Export dat"), 2)
            != prompt::Answer::Yes)
        return Fail(kSouborExistuje);
    const std::shared_ptr<jet::Recordset> rows = m_ADO ? m_ADO->innerRecordset() : m_DAO;
    if (!rows)
        return Fail(kChybiParametr);
    rows->MoveFirst();
    if (rows->isEOF())
        return Fail(kBezZaznamu);
    const bool ok = Convert(*rows, CSVFile);
    Release();
    return ok;
}

bool cPrevodExcel::Convert(jet::Recordset& rows, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // conversion leaves an existing file as it was.
    QSaveFile file(path);
    // Logs the file's error text before cancelling the write. The source is not released here;
    // MDBtoCSV does that after Convert returns.
    const auto fail = [this, &file, &path](int number) {
        modUtils::WriteLog(QStringLiteral("%1: %2 - %3 (%4)")
                               .arg(modUtils::Log().SourceName(QStringLiteral("cPrevodExcel.MDBtoCSV")))
                               .arg(number)
                               .arg(file.errorString(), path),
                           true, kvrlog::ComponentLog::kHandlerStyle);
        file.cancelWriting();
        m_ErrorNr = number;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(kPrevodPathAccess);
    const codepage::CodePage ansi = codepage::CodePage::windows1250();
    const int columns = rows.fieldCount();
    int written = 0;
    for (; !rows.isEOF(); rows.MoveNext()) {
        QString line;
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                line += m_Separator;
            line += PrevodHodnota(rows.value(column));
        }
        if (file.write(ansi.fromUnicode(line + QStringLiteral("\r\n"))) < 0)
            return fail(kPrevodDeviceIO);
        ++written;
        if (m_ChangePosition)
            m_ChangePosition(written);
        // Lets windows repaint and take input between records, so other handlers can run in the
        // middle of a conversion.
        QCoreApplication::processEvents();
    }
    if (!file.commit())
        return fail(kPrevodDeviceIO);
    return true;
}
