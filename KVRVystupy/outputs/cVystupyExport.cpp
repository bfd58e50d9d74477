/*
 * Writes the rows of one of three fixed queries to a tab-separated text file. Action stores the
 * kind and hands the exporter to the registered window runner; ExportujData picks the query for
 * that kind and passes it to Export, which counts the rows, reads them once, turns each into a
 * line and writes the lines in blocks. Errors travel as VbError up to the trap in Export, which
 * turns them into false. The database services and the file name have to be set before
 * ExportujData, and Poznamka describes the last run only.
 */
#include "KVRVystupy/outputs/cVystupyExport.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/outputs/cZapisSouboru.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QSaveFile>

namespace {

// The one runner shared by all exporters. As a function-local static it is built on first use, so
// registering it does not depend on the order in which other static objects are initialized.
cVystupyExport::WindowRunner& ExportWindowRunner()
{
    static cVystupyExport::WindowRunner runner;
    return runner;
}

const QString kExportTab = QStringLiteral("\t");
const QString kExportLineEnd = QStringLiteral("\r\n");

// A value in its plain text form; a TAB or a line break inside a text would break the columns,
// so it is written as a blank. A text beginning with a quote would shift a spreadsheet's
// columns and one beginning with "=" would be taken for a formula: such a text goes in quotes,
// its own quotes doubled.
QString ExportValue(const QVariant& value)
{
    // Null and Empty give no text at all; the callers add the tabs, so the column itself stays in
    // place.
    if (vb::isNullOrEmpty(value))
        return {};
    QString text = vb::CStr(value);
    for (QChar& c : text) {
        // Each character is replaced by itself, so a CR LF pair becomes two blanks:
        // "první\r\ndruhý" comes out as "první  druhý".
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    // Only values that are strings are quoted, numbers and dates are not. "TV" teplá, quotes
    // included, becomes """TV"" teplá", while a quote further inside a text that starts with
    // another character stays as it is.
    if (value.typeId() == QMetaType::QString && (text.startsWith(u'"') || text.startsWith(u'=')))
        return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return text;
}

// A number the kinds of services cannot be without.
QString RequiredNumber(const QVariant& value)
{
    // A Null here ends the whole export by the throw instead of leaving a line without its number.
    if (vb::isNull(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return QString::number(vb::CLng(value));
}

// A number whose empty value the kind reads as 0 (its use, its method).
QString NumberOrZero(const QVariant& value)
{
    return QString::number(vb::CLng(vb::Nz(value, 0)));
}

// Reads the columns by name, so the order SELECT * returns does not matter. The order written here
// has to match the fixed header in ExportujData, since nothing compares the two. The line end is
// added by Export.
void DruhySluzebLine(const jet::Statement& rows, QString& out)
{
    out += RequiredNumber(rows.value(QStringLiteral("ID"))) + kExportTab + ExportValue(rows.value(QStringLiteral("IDKey")))
        + kExportTab + (vb::CBool(vb::Nz(rows.value(QStringLiteral("Use")), false)) ? u'T' : u'F') + kExportTab
        + ExportValue(rows.value(QStringLiteral("Kod"))) + kExportTab + ExportValue(rows.value(QStringLiteral("Nazev")))
        + kExportTab + NumberOrZero(rows.value(QStringLiteral("Pouziti"))) + kExportTab
        + NumberOrZero(rows.value(QStringLiteral("Vyuctovani"))) + kExportTab
        + ExportValue(rows.value(QStringLiteral("Poznamka")));
}

void ColumnsLine(const jet::Statement& rows, QString& out)
{
    // Goes by position, the same order in which Export takes columnNames() for the header. With n
    // columns there are n - 1 tabs, however many values are empty.
    const int count = rows.columnCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += kExportTab;
        out += ExportValue(rows.value(i));
    }
}

void WriteOut(QSaveFile& file, const QByteArray& bytes)
{
    // Catches both -1 and a short count. The throw leaves the file uncommitted, and QSaveFile then
    // discards its temporary file.
    if (file.write(bytes) != bytes.size())
        throw vb::VbError(vb::err::PathFileAccessError, cZapisSouboru::Chyba(file.fileName(), file));
}

} // namespace

void cVystupyExport::setWindowRunner(WindowRunner runner)
{
    // Replaces the runner for the whole program; with an empty function Action merely stores the
    // kind.
    ExportWindowRunner() = std::move(runner);
}

QString cVystupyExport::Poznamka() const
{
    if (m_Nezapsane.isEmpty())
        return QString();
    // Lists at most 20 line numbers and counts the rest: 23 affected lines give 20 numbers
    // followed by " a dalších 3".
    constexpr int kRadku = 20;
    QStringList radky;
    for (const int radek : m_Nezapsane.mid(0, kRadku))
        radky << QString::number(radek);
    return QStringLiteral("Některé znaky kódová stránka 1250 nemá a jsou zapsány jako „?“, na řádcích souboru: %1%2.")
        .arg(radky.join(QStringLiteral(", ")),
             m_Nezapsane.size() > kRadku ? QStringLiteral(" a dalších %1").arg(m_Nezapsane.size() - kRadku) : QString());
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
    // Stored before the runner is called, because the window receives this same object and
    // ExportujData reads the kind from it.
    m_ExportType = ActionType;
    if (ExportWindowRunner())
        ExportWindowRunner()(*this);
}

bool cVystupyExport::ExportujData()
{
    // Named so that the returned object lives until the function ends; an unnamed one would be
    // gone after this statement.
    const auto reporting = modVystupy::Reporting();
    // Export answers a trapped error with false instead of throwing, so the reset to 0 below is
    // reached after a failed export too.
    MousePointer.Raise(11);
    bool exported = false;
    switch (m_ExportType) {
    case kvrVystupExport_DruhySluzeb:
        // The fixed header also makes Export choose DruhySluzebLine; the other two kinds leave it
        // empty and take names and values straight from the query.
        exported = Export(QStringLiteral("Export_DruhySluzeb"),
                          {QStringLiteral("SELECT * FROM "), QStringLiteral("DruhySluzeb"), QStringLiteral(" ORDER BY Kod;"),
                           QStringLiteral("ID\tIDKey\tUse\tKod\tNazev\tPouziti\tVyuctovani\tPoznamka")});
        break;
    case kvrVystupExport_Najemnici:
        exported = Export(QStringLiteral("Export_Najemnici"),
                          {QStringLiteral("SELECT * FROM "), QStringLiteral("Najemnici"), QStringLiteral(" ORDER BY ID;"), {}});
        break;
    case kvrVystupExport_PredpisyAll:
        // The inner join gives one line per item, repeating the values of its prescription; a
        // prescription without items does not appear. The join stands in the From part because
        // RowCount counts over that same text.
        exported = Export(QStringLiteral("Export_PredpisyAll"),
                          {QStringLiteral("SELECT Predpisy.ID, Predpisy.Obdobi, Predpisy.Pasport, Predpisy.Najemnik, "
                                          "Predpisy.Celkem, Predpisy.VS, PredpisyPolozky.Popis, PredpisyPolozky.Poradi, "
                                          "PredpisyPolozky.Castka, PredpisyPolozky.KodSIPO, PredpisyPolozky.UcetZelor, "
                                          "PredpisyPolozky.DruhSluzby, PredpisyPolozky.Osvobozeni, PredpisyPolozky.Pouziti FROM "),
                           QStringLiteral("Predpisy INNER JOIN PredpisyPolozky ON Predpisy.ID = PredpisyPolozky.Predpis"),
                           QStringLiteral(" ORDER BY Predpisy.Obdobi, Predpisy.Pasport, PredpisyPolozky.Poradi;"), {}});
        break;
    // An unset or unknown kind writes no file and returns false, but both pointer events still go
    // out.
    default:
        break;
    }
    MousePointer.Raise(0);
    return exported;
}

std::unique_ptr<jet::Statement> cVystupyExport::OpenQuery(const QString& sql) const
{
    // The order matters: the database is opened only through a set object, and Database() is asked
    // only after the opening succeeded.
    if (!m_DAODB || !m_DAODB->OpenDatabase() || !m_DAODB->Database())
        throw vb::VbError(vb::err::ObjectNotSet);
    jet::Database& db = *m_DAODB->Database();
    auto rows = db.query(sql);
    // A query that cannot be opened comes back as a null pointer, with the reason kept in the
    // database object.
    if (!rows)
        throw vb::VbError(db.lastError().number, db.lastError().description);
    return rows;
}

int cVystupyExport::RowCount(const QString& from) const
{
    // Takes the source without the order, which has no effect on a count, so the total covers the
    // same rows as the export's own query.
    const auto count = OpenQuery(QStringLiteral("SELECT Count(*) FROM ") + from + u';');
    if (!count->next())
        throw vb::VbError(count->error().number, count->error().description);
    return vb::CLng(count->value(0));
}

bool cVystupyExport::Export(const QString& procedure, const Dotaz& dotaz)
{
    return modVystupy::Trap(QStringLiteral("cVystupyExport.") + procedure, false, [&] {
        // Cleared before anything can fail, so that Poznamka never shows line numbers of an
        // earlier export.
        m_Nezapsane.clear();
        QSaveFile file(m_FileName);
        // Where no file can be made beside it, the old file is written over in place.
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            throw vb::VbError(vb::err::PathFileAccessError, cZapisSouboru::Chyba(m_FileName, file));
        const codepage::CodePage ansi = codepage::CodePage::windows1250();
        // The rows are counted first and then read once, front to back, without being held.
        const int total = RowCount(dotaz.From);
        const auto rows = OpenQuery(dotaz.Select + dotaz.From + dotaz.OrderBy);
        if (total > 0)
            ValueBar.Raise(total);
        const bool fixed = !dotaz.Header.isEmpty();
        // Written before the first row is read, so an empty table still gives a file with its
        // header.
        WriteOut(file, ansi.fromUnicode((fixed ? dotaz.Header : rows->columnNames().join(kExportTab)) + kExportLineEnd));
        // Lines go out in blocks: one conversion and one write per block.
        QString block;
        // Larger than the 65536 limit below, so a block usually takes in its last line without
        // growing; resize(0) later empties it and keeps the memory.
        block.reserve(70000);
        int written = 0;
        QString line;
        while (rows->next()) {
            line.resize(0);
            if (fixed)
                DruhySluzebLine(*rows, line);
            else
                ColumnsLine(*rows, line);
            ++written;
            // The file's line: the header is line 1.
            if (!ansi.canEncode(line))
                m_Nezapsane.append(written + 1);
            block += line;
            block += kExportLineEnd;
            // Checked only after a whole line was added, so a block can exceed the limit by part
            // of a line but never splits one.
            if (block.size() > 65536) {
                WriteOut(file, ansi.fromUnicode(block));
                block.resize(0);
            }
            UpdateBar.Raise(written);
        }
        // next() returns false at the end of the rows and also on a read error. Without this check
        // a file cut short would be committed as complete.
        if (rows->error())
            throw vb::VbError(rows->error().number, rows->error().description);
        // The rest below the block limit. It may be empty, and then zero bytes written equals the
        // size that WriteOut expects.
        WriteOut(file, ansi.fromUnicode(block));
        // With a temporary file in use, the target is replaced only here; commit also fails when
        // an earlier write did, so its result has to be checked.
        if (!file.commit())
            throw vb::VbError(vb::err::PathFileAccessError, cZapisSouboru::Chyba(m_FileName, file));
        return true;
    });
}
