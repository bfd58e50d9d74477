#pragma once
// A recordset written as separated text that a spreadsheet opens: one record a line, the field
// values in the system's text form joined by Separator, CR LF after every line, windows-1250.
// The recordset given is closed and released at the end of every conversion.
#include <QString>
#include <functional>
#include <memory>

class cADODBRecordset;
namespace jet {
class Recordset;
}

class cPrevodExcel {
public:
    static constexpr int kChybiParametr = -1;
    static constexpr int kSouborExistuje = -2;
    static constexpr int kBezZaznamu = -3;

    cPrevodExcel();
    ~cPrevodExcel();

    // Setting one source drops the other.
    void setDAO_Recordset(std::shared_ptr<jet::Recordset> value);
    void setADO_Recordset(std::shared_ptr<cADODBRecordset> value);
    QString Separator() const { return m_Separator; }
    void setSeparator(const QString& value) { m_Separator = value; }
    // The code of the last failure (0 until one); a success leaves it as it was.
    int ErrorNr() const { return m_ErrorNr; }
    QString ErrorDescription() const;
    // Told the number of records written after each record.
    void setChangePosition(std::function<void(int)> value) { m_ChangePosition = std::move(value); }

    // Completes CSVFile ("export.csv" after a folder's "\" or "/", ".CSV" when the name lacks
    // it), asks before replacing an existing file and writes it; false with ErrorNr on failure.
    bool MDBtoCSV(QString& CSVFile);

private:
    bool Fail(int number);
    bool Convert(jet::Recordset& rows, const QString& path);
    void Release();

    std::shared_ptr<jet::Recordset> m_DAO;
    std::shared_ptr<cADODBRecordset> m_ADO;
    QString m_Separator = QStringLiteral(";");
    int m_ErrorNr = 0;
    std::function<void(int)> m_ChangePosition;
};
