#include "KVRVystupy/outputs/cVystupyExport.h"

#include "KVRVystupy/settlement/modVystupy.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/recordset/FieldInfo.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QSaveFile>

namespace {

cVystupyExport::WindowRunner& ExportWindowRunner()
{
    static cVystupyExport::WindowRunner runner;
    return runner;
}

const QString kExportTab = QStringLiteral("\t");
const QString kExportLineEnd = QStringLiteral("\r\n");

// A value in its plain text form; a TAB or a line break inside a text would break the columns,
// so it is written as a blank.
QString ExportValue(const QVariant& value)
{
    if (vb::isNullOrEmpty(value))
        return {};
    QString text = vb::CStr(value);
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// A number the kinds of services cannot be without.
QString RequiredNumber(const QVariant& value)
{
    if (vb::isNull(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return QString::number(vb::CLng(value));
}

QString DruhySluzebLine(jet::Recordset& rs)
{
    return RequiredNumber(rs.value(QStringLiteral("ID"))) + kExportTab + ExportValue(rs.value(QStringLiteral("IDKey")))
        + kExportTab + (vb::CBool(vb::Nz(rs.value(QStringLiteral("Use")), false)) ? u'T' : u'F') + kExportTab
        + ExportValue(rs.value(QStringLiteral("Kod"))) + kExportTab + ExportValue(rs.value(QStringLiteral("Nazev")))
        + kExportTab + RequiredNumber(rs.value(QStringLiteral("Pouziti"))) + kExportTab
        + RequiredNumber(rs.value(QStringLiteral("Vyuctovani"))) + kExportTab
        + ExportValue(rs.value(QStringLiteral("Poznamka")));
}

QString ColumnsLine(jet::Recordset& rs)
{
    QString line;
    const int count = rs.fieldCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += kExportTab;
        line += ExportValue(rs.value(i));
    }
    return line;
}

QString HeaderLine(jet::Recordset& rs)
{
    QStringList names;
    for (int i = 0; i < rs.fieldCount(); ++i)
        names << rs.fieldInfo(i).name;
    return names.join(kExportTab);
}

void WriteOut(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size())
        throw vb::VbError(vb::err::PathFileAccessError, file.errorString());
}

} // namespace

void cVystupyExport::setWindowRunner(WindowRunner runner)
{
    ExportWindowRunner() = std::move(runner);
}

QString cVystupyExport::DefaultFile(int ExportType)
{
    switch (ExportType) {
    case kvrVystupExport_DruhySluzeb: return QStringLiteral("DruhySluzeb.txt");
    case kvrVystupExport_Najemnici: return QStringLiteral("Najemnici.txt");
    case kvrVystupExport_PredpisyAll: return QStringLiteral("PredepsaneNajemne.txt");
    default: return {};
    }
}

QString cVystupyExport::KindName(int ExportType)
{
    switch (ExportType) {
    case kvrVystupExport_DruhySluzeb: return QStringLiteral("Druhy služeb");
    case kvrVystupExport_Najemnici: return QStringLiteral("Nájemníci");
    case kvrVystupExport_PredpisyAll: return QStringLiteral("Všechny předpisy nájemného");
    default: return {};
    }
}

void cVystupyExport::Action(int ActionType)
{
    m_ExportType = ActionType;
    if (ExportWindowRunner())
        ExportWindowRunner()(*this);
}

bool cVystupyExport::ExportujData()
{
    const auto reporting = modVystupy::Reporting();
    MousePointer.Raise(11);
    bool exported = false;
    switch (m_ExportType) {
    case kvrVystupExport_DruhySluzeb:
        exported = Export(QStringLiteral("Export_DruhySluzeb"), QStringLiteral("SELECT * FROM DruhySluzeb ORDER BY Kod;"),
                          QStringLiteral("ID\tIDKey\tUse\tKod\tNazev\tPouziti\tVyuctovani\tPoznamka"));
        break;
    case kvrVystupExport_Najemnici:
        exported = Export(QStringLiteral("Export_Najemnici"), QStringLiteral("SELECT * FROM Najemnici ORDER BY ID;"), {});
        break;
    case kvrVystupExport_PredpisyAll:
        exported = Export(QStringLiteral("Export_PredpisyAll"),
                          QStringLiteral("SELECT Predpisy.ID, Predpisy.Obdobi, Predpisy.Pasport, Predpisy.Najemnik, "
                                         "Predpisy.Celkem, Predpisy.VS, PredpisyPolozky.Popis, PredpisyPolozky.Poradi, "
                                         "PredpisyPolozky.Castka, PredpisyPolozky.KodSIPO, PredpisyPolozky.UcetZelor, "
                                         "PredpisyPolozky.DruhSluzby, PredpisyPolozky.Osvobozeni, PredpisyPolozky.Pouziti")
                              + QStringLiteral(" FROM Predpisy INNER JOIN PredpisyPolozky ON Predpisy.ID = PredpisyPolozky.Predpis")
                              + QStringLiteral(" ORDER BY Predpisy.Obdobi, Predpisy.Pasport, PredpisyPolozky.Poradi;"),
                          {});
        break;
    default:
        break;
    }
    MousePointer.Raise(0);
    return exported;
}

std::shared_ptr<jet::Recordset> cVystupyExport::OpenQuery(const QString& sql) const
{
    if (!m_DAODB)
        throw vb::VbError(vb::err::ObjectNotSet);
    auto rs = m_DAODB->OpenRecordset(sql, cDAODBServices::dbOpenDynaset);
    if (!rs)
        throw vb::VbError(vb::err::ObjectNotSet);
    return rs;
}

bool cVystupyExport::Export(const QString& procedure, const QString& sql, const QString& fixedHeader)
{
    return modVystupy::Trap(QStringLiteral("cVystupyExport.") + procedure, false, [&] {
        QSaveFile file(m_FileName);
        if (!file.open(QIODevice::WriteOnly))
            throw vb::VbError(vb::err::PathFileAccessError, file.errorString());
        const codepage::CodePage ansi = codepage::CodePage::windows1250();
        const auto rs = OpenQuery(sql);
        int total = 0;
        if (!rs->isEOF()) {
            rs->MoveLast();
            total = rs->RecordCount();
            rs->MoveFirst();
            ValueBar.Raise(total);
        }
        const bool fixed = !fixedHeader.isEmpty();
        WriteOut(file, ansi.fromUnicode((fixed ? fixedHeader : HeaderLine(*rs)) + kExportLineEnd));
        // Lines go out in blocks: one conversion and one write per block.
        QString block;
        int written = 0;
        while (!rs->isEOF()) {
            block += (fixed ? DruhySluzebLine(*rs) : ColumnsLine(*rs)) + kExportLineEnd;
            ++written;
            if (block.size() > 65536) {
                WriteOut(file, ansi.fromUnicode(block));
                block.clear();
            }
            UpdateBar.Raise(written);
            rs->MoveNext();
        }
        WriteOut(file, ansi.fromUnicode(block));
        rs->Close();
        if (!file.commit())
            throw vb::VbError(vb::err::PathFileAccessError, file.errorString());
        return true;
    });
}
