/*
 * Writes the received payments of the table PrijatePlatby to a tab-separated text file in
 * windows-1250 and reads such a file back into another data file. The header line names every
 * column with its type code, and both directions take the columns and types from the table itself,
 * so a field is encoded and parsed by the same type. Reading runs from bytes through encoding,
 * header, lines and links to the clerk's questions, and only then opens the transaction that
 * stores the rows. A file that fails a check is refused by an exception of its own kind, which
 * Import turns into a logged text and false. A payment is recognised by its RowGUID, not by its
 * ID.
 */
#include "KVRZaklad/payments/PrijatePlatbyPrenos.h"

#include "KVRZaklad/core/cChybneRadky.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/payments/PlatbaMeze.h"
#include "KVRZaklad/payments/cNulovePlatby.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/CzechCount.h"
#include "platform/core/codepage/CzechTextCodePage.h"
#include "platform/core/codepage/UnicodeForm.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/outside/OutsideFile.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/jet/recordset/RecordsetTypes.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

#include <limits>

namespace {

const QString kSource = QStringLiteral("cPrijatePlatby.");   // the log puts the library before it
// A field can hold neither separator: EncodeText writes a tab, CR or LF inside a text as an
// escape, so splitting a line on tabs gives back exactly the fields joined.
const QString kTab = QStringLiteral("\t");
const QString kEol = QStringLiteral("\r\n");

// ADO's type codes of the columns.
enum TypeCode {
    // These numbers are written into the header of an exported file, as in Datum(7), and compared
    // when the file is read. Changing one would make files exported before the change unreadable.
    SmallInt = 2, Long = 3, Single = 4, Double = 5, Money = 6, DateTime = 7, YesNo = 11, Byte = 17,
    Text = 202, Memo = 203
};

// A short text and a memo are written alike, so ReadHeader lets either stand for the other in a
// header.
bool IsText(int type)
{
    return type == Text || type == Memo;
}

struct Column {
    QString Name;
    int Type = Text;
    int Size = 0;   // characters of a text column; 0 for the others and a memo
};

// The columns of PrijatePlatby in the table's order, each with the type code of its declared type.
QList<Column> TableColumns(jet::Database& database)
{
    // Only the column list of the result is used and no row is read, so it does not matter whether
    // any payment has the ID 0.
    auto rows = database.query(QStringLiteral("SELECT * FROM PrijatePlatby WHERE ID = 0;"), jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, database.lastError());
    QList<Column> columns;
    for (int c = 0; c < rows->columnCount(); ++c) {
        const auto type = rows->columnType(c);
        // A column whose type the engine does not tell is handled as text of size 0, which Parse
        // takes as having no length limit.
        columns.append({rows->columnName(c), type ? jet::adoTypeOf(type->type) : int(Text), type ? type->size : 0});
    }
    return columns;
}

// Writes one value in the form that Parse reads back for the same column type. A change to either
// has to be made in both.
QString Field(const QVariant& value, int type)
{
    // Null gives an empty field, and so does an empty text in the last case; Parse reads both back
    // as null.
    if (value.isNull() || !value.isValid())
        return QString();
    switch (type) {
    case Money:
        // The form must stay one that ParseMoney accepts: plain digits, a decimal point and no
        // grouping of thousands.
        return vb::CCur(value).toString();
    case DateTime: {
        const QDateTime at = value.toDateTime();
        // Midnight is written as the date alone, 2024-03-05, and any other time as
        // 2024-03-05T14:30:00. Parse tells the two apart by the length of ten characters.
        return at.time() == QTime(0, 0) ? at.date().toString(Qt::ISODate) : at.toString(Qt::ISODate);
    }
    case YesNo:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case SmallInt:
    case Long:
    case Byte:
        return QString::number(value.toLongLong());
    case Single:
    case Double:
        // Nine significant digits are enough to restore any single-precision number exactly; for a
        // double, the shortest form that reads back as the same number is written.
        return QString::number(value.toDouble(), 'g', type == Single ? 9 : QLocale::FloatingPointShortest);
    default:
        return PrijatePlatbyPrenos::EncodeText(value.toString());
    }
}

// A file that is no transfer file, told to the clerk as it is: no engine's error.
struct PrenosOdmitnuti {
    QString Text;
};

[[noreturn]] void RefuseFile(const QString& text)
{
    // Import catches this type inside the function it hands to Trap, so the text does not pass
    // through Trap as an error.
    throw PrenosOdmitnuti{text};
}

[[noreturn]] void Refuse(int line, const QString& why)
{
    RefuseFile(QStringLiteral("Řádek %1 souboru úhrad: %2").arg(line).arg(why));
}


// The engine's Currency range: a longer number or one beyond it is no amount.
std::optional<vb::Currency> ParseMoney(const QString& text)
{
    // Takes an optional minus, one to fifteen digits and, after a point, one to four decimals. A
    // plus sign, a comma or spaces between thousands do not match.
    static const QRegularExpression form(QStringLiteral("^(-?)(\\d{1,15})(?:\\.(\\d{1,4}))?$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 whole = match.captured(2).toLongLong();
    // The decimals are padded on the right to four places: 12.5 gives whole 12 and part 5000,
    // together the raw value 125000. Without decimals the padding gives 0000, so the part is zero.
    const qint64 part = match.captured(3).leftJustified(4, QLatin1Char('0')).toLongLong();
    // Checked by division before the multiplication below, which could overflow: fifteen nines
    // times the scale is already beyond 64 bits. The sign is applied afterwards, so the limit is
    // the same both ways.
    if (whole > (std::numeric_limits<qint64>::max() - part) / vb::Currency::Scale)
        return std::nullopt;
    const qint64 raw = whole * vb::Currency::Scale + part;
    return vb::Currency::fromRaw(match.captured(1).isEmpty() ? raw : -raw);
}

// Turns one field into a value of its column's type or refuses the file with the line number. An
// empty field is null for every type; whether null is allowed there is decided later, in
// CheckPayment.
QVariant Parse(const QString& field, const Column& column, int line)
{
    const int type = column.Type;
    if (field.isEmpty())
        return QVariant();
    bool ok = true;
    QVariant value;
    switch (type) {
    case SmallInt:
    case Long:
    case Byte:
        value = field.toInt(&ok);
        break;
    case Single:
    case Double:
        value = field.toDouble(&ok);
        break;
    case Money: {
        const auto money = ParseMoney(field);
        // An amount in the wrong form is not refused here: it leaves the switch with ok false and
        // gets its own message below, ahead of the general one.
        ok = money.has_value();
        // The engine keeps four decimals, a payment is in whole hellers.
        if (ok && money->raw() % (vb::Currency::Scale / 100) != 0)
            Refuse(line, QStringLiteral("částka \"%1\" není v celých haléřích (nejvýše dvě desetinná místa).").arg(cChybneRadky::Zacatek(field)));
        if (ok)
            value = QVariant::fromValue(*money);
        break;
    }
    case DateTime: {
        // Ten characters are a date alone, as Field writes midnight; any other length must be a
        // date with its time.
        const QDateTime at = field.size() == 10 ? QDateTime(QDate::fromString(field, Qt::ISODate), QTime(0, 0))
                                                : QDateTime::fromString(field, Qt::ISODate);
        ok = at.isValid();
        value = at;
        break;
    }
    case YesNo:
        // The export writes True or False; any other word would be taken for one of them.
        ok = field.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0
             || field.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0;
        value = field.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
        if (!ok)
            Refuse(line, QStringLiteral("hodnota \"%1\" ve sloupci %2 není True ani False.").arg(cChybneRadky::Zacatek(field), column.Name));
        break;
    case Text:
    case Memo:
        value = PrijatePlatbyPrenos::DecodeText(field);
        // The length is measured after decoding, because an escape takes two characters in the
        // file and one in the table: a\tb is four characters in the field and three in the column.
        // A memo and a column of size 0 are not limited.
        if (type == Text && column.Size > 0 && value.toString().size() > column.Size)
            Refuse(line, QStringLiteral("text ve sloupci %1 má %2 znaků, sloupec jich pojme nejvýše %3.")
                             .arg(column.Name)
                             .arg(value.toString().size())
                             .arg(column.Size));
        break;
    default:
        ok = false;
    }
    if (!ok && type == Money)
        Refuse(line, QStringLiteral("částka \"%1\" není částka v korunách (číslice s desetinnou tečkou).").arg(cChybneRadky::Zacatek(field)));
    if (!ok)
        Refuse(line, QStringLiteral("hodnotu \"%1\" nelze přečíst.").arg(cChybneRadky::Zacatek(field)));
    return value;
}

// The columns stand in the file's order, which may differ from the table's. The numbers are
// positions within a line, valid for both its raw fields and its parsed values; -1 means that the
// column is not there.
struct Header {
    QList<Column> Columns;
    int RowGUID = -1;
    int Datum = -1;
    int Castka = -1;
    int Obdobi = -1;
    int NajemnikID = -1;
    int PredpisID = -1;
    int PasportID = -1;
};

// Ignores letter case and returns -1 for a missing column, so a caller has to test the result
// before using it as an index.
int IndexOf(const QList<Column>& columns, const QString& name)
{
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].Name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// The header's columns with the table's own types: a field is read by the type of the column it
// goes to, and a header that declares another kind of value (an amount as text) is refused.
Header ReadHeader(const QString& text, const QList<Column>& table)
{
    // Keyed by the lower-case name, so the letter case in the file's header does not matter.
    QHash<QString, Column> known;
    for (const Column& column : table)
        known.insert(column.Name.toLower(), column);
    static const QRegularExpression form(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    Header header;
    QSet<QString> seen;
    for (const QString& field : text.split(kTab)) {
        const auto match = form.match(field);
        if (!match.hasMatch())
            Refuse(1, QStringLiteral("záhlaví \"%1\" není sloupec s typem.").arg(cChybneRadky::Zacatek(field)));
        const QString name = match.captured(1);
        const auto column = known.constFind(name.toLower());
        if (column == known.constEnd())
            Refuse(1, QStringLiteral("tabulka plateb nemá sloupec %1.").arg(name));
        // The table's spelling is what gets remembered, so Datum and datum in one header count as
        // the same column given twice.
        if (seen.contains(column->Name))
            Refuse(1, QStringLiteral("sloupec %1 je v záhlaví dvakrát.").arg(column->Name));
        seen.insert(column->Name);
        // A type of too many digits is told as written, not as the number it overflows to.
        bool number = false;
        const int declared = match.captured(2).toInt(&number);
        // The declared type is only compared and never used for parsing. A header with 202 for a
        // memo column passes, while Castka declared as 202 is refused because the table keeps it
        // as money.
        if (!number || (declared != column->Type && !(IsText(declared) && IsText(column->Type))))
            Refuse(1, QStringLiteral("sloupec %1 má v záhlaví typ %2, v tabulce plateb typ %3.")
                          .arg(column->Name, cChybneRadky::Zacatek(match.captured(2)))
                          .arg(column->Type));
        // The table's own entry is kept instead of the file's words, so the names that Nacti later
        // joins into its SQL statements come from the table.
        header.Columns.append(*column);
    }
    // A payment without its date or amount is no payment: such a file is not the export's.
    header.RowGUID = IndexOf(header.Columns, QStringLiteral("RowGUID"));
    header.Datum = IndexOf(header.Columns, QStringLiteral("Datum"));
    header.Castka = IndexOf(header.Columns, QStringLiteral("Castka"));
    // This position and the three below may stay -1 without a refusal of their own. As every
    // column of the table is required further down, that happens only when the table itself has no
    // such column, and the checks on it are then skipped.
    header.Obdobi = IndexOf(header.Columns, QStringLiteral("Obdobi"));
    header.NajemnikID = IndexOf(header.Columns, QStringLiteral("NajemnikID"));
    header.PredpisID = IndexOf(header.Columns, QStringLiteral("PredpisID"));
    header.PasportID = IndexOf(header.Columns, QStringLiteral("PasportID"));
    for (const auto& [index, name] : {std::pair{header.RowGUID, "RowGUID"}, std::pair{header.Datum, "Datum"},
                                      std::pair{header.Castka, "Castka"}})
        if (index < 0)
            Refuse(1, QStringLiteral("záhlaví nemá sloupec %1.").arg(QLatin1String(name)));
    // The export writes every column of the table: a payment read without one would be stored
    // without what the file's own data file held there.
    for (const Column& column : table)
        if (!seen.contains(column.Name))
            Refuse(1, QStringLiteral("záhlaví nemá sloupec %1, který export úhrad zapisuje; soubor je neúplný nebo "
                                     "pochází z jiného programu.")
                          .arg(column.Name));
    return header;
}

// A character a transfer file's text holds: Czech in Latin letters, digits and signs, nothing of
// another script, unassigned or private (which random bytes read as UTF-16 give).
bool IsTransferText(QChar c)
{
    // These three are control characters by category, so they have to be let through before the
    // switch refuses that category.
    if (c == u'\t' || c == u'\r' || c == u'\n')
        return true;
    // The decoder puts this character in place of what it cannot read. It counts as a symbol of
    // the common script and would pass both tests below.
    if (c == QChar::ReplacementCharacter)
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        break;
    }
    const QChar::Script script = c.script();
    // Digits, spaces and punctuation belong to the common script, and combining accents to the
    // inherited one.
    return script == QChar::Script_Latin || script == QChar::Script_Common || script == QChar::Script_Inherited;
}

// Bytes with NULs are UTF-16 text only when they read as text in one of its byte orders: a
// database, a program or random bytes hold other characters there.
bool ReadsAsUtf16(const QByteArray& bytes)
{
    // With a byte order mark, only the order it declares is tried, on the bytes after the mark.
    // Without one both orders are tried, and one order in which every character passes is enough.
    const bool marked = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    const QByteArrayView body = marked ? QByteArrayView(bytes).sliced(2) : QByteArrayView(bytes);
    for (const auto order : {QStringDecoder::Utf16LE, QStringDecoder::Utf16BE}) {
        if (marked && (order == QStringDecoder::Utf16LE) != bytes.startsWith("\xFF\xFE"))
            continue;
        QStringDecoder decoder(order);
        const QString text = decoder(body);
        if (!decoder.hasError() && std::all_of(text.begin(), text.end(), IsTransferText))
            return true;
    }
    return false;
}

// A file saved in Unicode or in another code page by another program would be read garbled.
void RequireWindows1250(const QByteArray& bytes, const QString& fileName)
{
    QString form;
    // The only way to return from here is the windows-1250 verdict. The other cases either refuse
    // at once or set the name of the encoding for the message at the end.
    switch (codepage::unicodeFormOf(bytes)) {
    case codepage::UnicodeForm::None: {
        codepage::CzechTextCodePage czech;
        czech.add(bytes);
        switch (czech.verdict()) {
        case codepage::CzechTextCodePage::Verdict::Windows1250:
            return;
        case codepage::CzechTextCodePage::Verdict::Ibm852:
            form = QStringLiteral("IBM 852 (Latin 2 pro DOS)");
            break;
        case codepage::CzechTextCodePage::Verdict::Iso88592:
            form = QStringLiteral("ISO 8859-2");
            break;
        case codepage::CzechTextCodePage::Verdict::NotCzech:
            // Refused here with a message of its own, since there is no encoding to name, only the
            // place that does not read as Czech.
            RefuseFile(QStringLiteral("Soubor %1 není v kódování windows-1250: %2. Soubor úhrad musí být "
                                      "v kódování windows-1250, jak jej zapisuje export úhrad; nic nebylo "
                                      "načteno.")
                           .arg(fileName, czech.where()));
        }
        break;
    }
    case codepage::UnicodeForm::Utf8:
        form = QStringLiteral("UTF-8");
        break;
    case codepage::UnicodeForm::Utf8Bom:
        form = QStringLiteral("UTF-8 se značkou BOM");
        break;
    case codepage::UnicodeForm::Utf16:
        // Both outcomes refuse the file; the test only chooses the message, so that a database
        // picked by mistake is not called a text saved in UTF-16.
        if (!ReadsAsUtf16(bytes))
            RefuseFile(QStringLiteral("Soubor %1 není textový soubor úhrad (obsahuje binární data, např. databázi). "
                                      "Soubor úhrad je text, jak jej zapisuje export úhrad; nic nebylo načteno.")
                           .arg(fileName));
        form = QStringLiteral("UTF-16");
        break;
    }
    RefuseFile(QStringLiteral("Soubor %1 je uložen v kódování %2. Soubor úhrad musí být v kódování "
                              "windows-1250, jak jej zapisuje export úhrad; nic nebylo načteno.")
                   .arg(fileName, form));
}

using Row = QVariantList;

// A period is a month of a year the program keeps, YYYYMM.
bool IsObdobi(const QString& text)
{
    // 202403 passes, 202413 fails on the month and 198912 on the year, as the first year kept is
    // 1990. A text that does not match gives empty captures, which convert to 0.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})(\\d{2})$"));
    const auto match = form.match(text);
    const int month = match.captured(2).toInt();
    return match.hasMatch() && PlatbaMeze::Rok(match.captured(1).toInt()) && month >= 1 && month <= 12;
}

// What a line holds beyond its fields' types: a payment's period and amount.
void CheckPayment(const Row& row, const QStringList& fields, const Header& header, int number)
{
    // The row comes from Parse, so a value that is not null already has its column's type. The raw
    // fields serve only to show the clerk what the file says.
    const QVariant& datum = row[header.Datum];
    if (datum.isNull())
        Refuse(number, QStringLiteral("platba nemá datum."));
    if (!PlatbaMeze::Datum(datum.toDate()))
        Refuse(number, QStringLiteral("datum %1 není v letech %2 až %3.")
                           .arg(fields[header.Datum]).arg(PlatbaMeze::PrvniRok).arg(PlatbaMeze::PosledniRok()));
    const QVariant& castka = row[header.Castka];
    if (castka.isNull())
        Refuse(number, QStringLiteral("platba nemá částku."));
    // ParseMoney accepts far larger numbers than a payment may have: 1000000000 is a valid amount
    // there and is refused here. This is also where an excessive negative amount stops.
    if (!PlatbaMeze::Castka(castka.value<vb::Currency>()))
        Refuse(number, QStringLiteral("částka %1 Kč je mimo rozsah platby (nejvýše %2 Kč, i záporná).")
                           .arg(castka.value<vb::Currency>().toLocalString(2, true),
                                PlatbaMeze::NejvyssiCastka.toLocalString(2, true)));
    // An empty period is allowed; only one that is filled in has to be a real month.
    if (header.Obdobi >= 0 && !row[header.Obdobi].isNull() && !IsObdobi(row[header.Obdobi].toString()))
        Refuse(number, QStringLiteral("období \"%1\" není měsíc roku v letech %2 až %3 (RRRRMM).")
                           .arg(cChybneRadky::Zacatek(fields[header.Obdobi])).arg(PlatbaMeze::PrvniRok).arg(PlatbaMeze::PosledniRok()));
}

// One payment of the file: its line number for messages, the parsed values that are compared and
// stored, and the raw fields as they were written.
struct Line {
    int Number = 0;
    Row Values;
    QStringList Fields;
};

// The first column in which two lines of one payment differ; -1 when they are the same payment.
int FirstDifference(const Row& first, const Row& second)
{
    // Parsed values are compared, not the raw text, so 1.5 and 1.50 are no difference. Both rows
    // have the header's number of fields, which ReadRows checks before it parses a line.
    for (int c = 0; c < first.size(); ++c)
        if (first[c] != second[c])
            return c;
    return -1;
}

// Only crowns: the program keeps no other currency.
void CheckMena(const Row& row, const QStringList& fields, const Header& header, int number)
{
    const int mena = IndexOf(header.Columns, QStringLiteral("Mena"));
    // An empty currency passes; a filled one has to be exactly CZK in capitals.
    if (mena >= 0 && !row[mena].isNull() && row[mena].toString() != QLatin1String("CZK"))
        Refuse(number, QStringLiteral("měna \"%1\" není CZK; platby se vedou v korunách.").arg(cChybneRadky::Zacatek(fields[mena])));
}

// Opakovane gathers the lines that repeat a payment of an earlier line with the same values.
// Lines the clerk is asked about before anything is stored (%1 the lines' word, %2 the file, %3
// the lines): kept on Yes, the file not read on No.
bool Ponechat(const cChybneRadky& Radky, const QString& Otazka, const QString& Soubor)
{
    // An empty list counts as agreement and no question is shown. The three texts are put in by a
    // single call, so a percent sign with a digit in a file name is not taken for a placeholder.
    return Radky.isEmpty()
           || prompt::msgBox(Otazka.arg(Radky.Count() == 1 ? QStringLiteral("tomto řádku") : QStringLiteral("těchto řádcích"),
                                        Soubor, Radky.Text()),
                             prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Import úhrad"), 2)
               == prompt::Answer::Yes;
}

QList<Line> ReadRows(const QStringList& lines, const Header& header, cChybneRadky& Opakovane)
{
    static const QRegularExpression guid(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    QList<Line> rows;
    // A payment given twice must be the same payment: which amount was meant, no one can tell.
    QHash<QString, int> seen;   // RowGUID in upper case -> index in rows
    for (int i = 1; i < lines.size(); ++i) {
        const int number = i + 1;
        // A file that ends with a line end leaves one empty piece after it, which is no payment.
        // An empty line anywhere else is refused below for its number of fields.
        if (lines[i].isEmpty() && i == lines.size() - 1)
            break;
        const QStringList fields = lines[i].split(kTab);
        // From here on the positions in the header are valid for this line, so the fields can be
        // indexed without further tests.
        if (fields.size() != header.Columns.size())
            Refuse(number, QStringLiteral("má %1 místo %2.")
                               .arg(codepage::CzechCount(fields.size(), QStringLiteral("pole"), QStringLiteral("pole"), QStringLiteral("polí")))
                               .arg(header.Columns.size()));
        if (!guid.match(fields[header.RowGUID]).hasMatch())
            Refuse(number, QStringLiteral("RowGUID \"%1\" není 32 šestnáctkových číslic.").arg(cChybneRadky::Zacatek(fields[header.RowGUID])));
        Row row;
        for (int c = 0; c < fields.size(); ++c)
            row.append(Parse(fields[c], header.Columns[c], number));
        // An empty ID reads as 0 and passes. The number is only checked and compared between
        // repeated lines; Nacti does not store it.
        if (const int id = IndexOf(header.Columns, QStringLiteral("ID")); id >= 0 && row[id].toLongLong() < 0)
            Refuse(number, QStringLiteral("ID %1 je záporné; číslo platby je kladné.").arg(fields[id]));
        // Stored as the program makes its GUIDs: a lower-case one would not pass its own check.
        row[header.RowGUID] = fields[header.RowGUID].toUpper();
        CheckPayment(row, fields, header, number);
        CheckMena(row, fields, header, number);
        const QString key = fields[header.RowGUID].toUpper();
        // The stored index stays valid because rows only grows at its end, and nothing is appended
        // while the reference to the first line is in use.
        if (const auto before = seen.constFind(key); before != seen.constEnd()) {
            const Line& first = rows[*before];
            const vb::Currency was = first.Values[header.Castka].value<vb::Currency>();
            const vb::Currency now = row[header.Castka].value<vb::Currency>();
            // The amount is compared ahead of the other columns, so that the clerk sees both
            // amounts in crowns even when an earlier column differs too.
            if (was != now)
                Refuse(number, QStringLiteral("platba RowGUID %1 je už na řádku %2 s jinou částkou (%3 Kč, zde %4 Kč).")
                                   .arg(fields[header.RowGUID])
                                   .arg(first.Number)
                                   .arg(was.toLocalString(2, true), now.toLocalString(2, true)));
            const int column = FirstDifference(first.Values, row);
            if (column >= 0)
                Refuse(number, QStringLiteral("platba RowGUID %1 je už na řádku %2 s jinou hodnotou ve sloupci %3 (\"%4\", zde \"%5\").")
                                   .arg(fields[header.RowGUID])
                                   .arg(first.Number)
                                   .arg(header.Columns[column].Name, first.Fields[column], fields[column]));
            // The same payment again: stored once, if the clerk agrees.
            Opakovane.Pridej(number, QStringLiteral("platba RowGUID %1 je už na řádku %2").arg(fields[header.RowGUID]).arg(first.Number));
            // The repeated line is noted for the clerk but not added. Of ten payment lines with
            // two repeats, eight rows are returned and two are counted in Opakovane.
            continue;
        }
        // Taken before the append, so the size is the index that the new row is about to get.
        seen.insert(key, int(rows.size()));
        rows.append({number, row, fields});
    }
    return rows;
}

// Reads all IDs of the table at once, so that each line of the file costs a lookup in the set and
// not a query. The table name goes straight into the statement and has to be a fixed name from the
// code.
QSet<qint64> IdsOf(jet::Database& database, const QString& table)
{
    auto rows = database.query(QStringLiteral("SELECT ID FROM %1;").arg(table), jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, database.lastError());
    QSet<qint64> known;
    while (rows->next())
        known.insert(rows->value(0).toLongLong());
    // Checked before the set is used: with some IDs missing from it, CheckLinks would refuse
    // payments whose payer does exist.
    EntityCheck::RequireRead(*rows);
    return known;
}

// Every payer, prescription and unit the file names is one of this data file (0 and empty: none):
// a payment joined to a row the file lacks would be counted for no one.
void CheckLinks(jet::Database& database, const QList<Line>& rows, const Header& header)
{
    const struct {
        int column;
        const char* table;
        const char* what;
    } links[] = {
        {header.NajemnikID, "Najemnici", "plátce %1 (NajemnikID)"},
        {header.PredpisID, "Predpisy", "předpis %1 (PredpisID)"},
        {header.PasportID, "Pasporty", "objekt %1 (PasportID)"},
    };
    for (const auto& link : links) {
        if (link.column < 0)
            continue;
        // Read once for each kind of link, before the loop over the lines.
        const QSet<qint64> known = IdsOf(database, QLatin1String(link.table));
        for (const Line& line : rows) {
            const QVariant& id = line.Values[link.column];
            // The description holds Czech letters in UTF-8 and must be converted as such, while
            // the table names are plain ASCII.
            if (!id.isNull() && id.toLongLong() != 0 && !known.contains(id.toLongLong()))
                Refuse(line.Number, QString::fromUtf8(link.what).arg(id.toLongLong()) + QStringLiteral(" v této databázi není."));
        }
    }
}

} // namespace

PrijatePlatbyPrenos::PrijatePlatbyPrenos(std::shared_ptr<cConnection> connection) : m_Connection(std::move(connection)) { }

// The backslash itself has to be escaped too. A stored C:\new is written as C:\\new; left as it
// was, DecodeText would take its \n for a line feed.
QString PrijatePlatbyPrenos::EncodeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (ch == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (ch == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (ch == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += ch;
    }
    return out;
}

QString PrijatePlatbyPrenos::DecodeText(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (field[i] != QLatin1Char('\\') || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const QChar next = field[++i];
        // Any character other than t, r and n stands for itself with the backslash dropped. That
        // is how a doubled backslash becomes one.
        out += next == QLatin1Char('t') ? QChar(u'\t') : next == QLatin1Char('r') ? QChar(u'\r')
             : next == QLatin1Char('n') ? QChar(u'\n') : next;
    }
    return out;
}

// Writes the payments due for the given day into that day's file, stamps them with the day and
// returns the path. Trap is given an empty string as the result for a failure.
QString PrijatePlatbyPrenos::Export(const QString& App_Path, const QDate& Den) const
{
    return modMain::Trap(kSource + QStringLiteral("Uhrady_Export"), QString(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const QString folder = App_Path + QStringLiteral("/Exporty");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/Uhrady_") + Den.toString(QStringLiteral("yyyyMMdd"))
                             + QStringLiteral(".txt");
        // Both this list and the query below select every column of the same table, so the
        // position c means the same column in each.
        const QList<Column> columns = TableColumns(database);
        QStringList header;
        for (const Column& column : columns)
            header << QStringLiteral("%1(%2)").arg(column.Name).arg(column.Type);
        QString text = header.join(kTab) + kEol;
        // Payments already stamped with this day are taken again besides those never exported. A
        // second export on the same day replaces the file of the same name, and without them the
        // new file would lose what the first one held.
        auto rows = database.query(QStringLiteral("SELECT * FROM PrijatePlatby WHERE Export Is Null OR Export = ?;"),
                                   jet::Dialect::Ado, {QDateTime(Den, QTime(0, 0))});
        EntityCheck::Require(rows != nullptr, database.lastError());
        QVariantList written;
        while (rows->next()) {
            QStringList fields;
            // The row is read before it is stamped, so a payment exported for the first time has
            // an empty Export column in the file.
            for (int c = 0; c < columns.size(); ++c)
                fields << Field(rows->value(c), columns[c].Type);
            text += fields.join(kTab) + kEol;
            // Exactly the rows written are remembered for stamping. Repeating the condition in the
            // update instead could also stamp a payment added in the meantime, which the file does
            // not hold.
            written << rows->value(QStringLiteral("ID"));
        }
        // Checked before the file is touched, so a reading that failed does not replace the day's
        // file with a shorter one.
        EntityCheck::RequireRead(*rows);
        rows.reset();
        // The day's file is replaced only when the new one is complete.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(codepage::CodePage::windows1250().fromUnicode(text)) < 0
            || !file.commit())
            throw vb::VbError(75, QStringLiteral("Soubor %1 nelze zapsat.").arg(path));
        // The stamps come after the file is in place. If stamping fails, the payments stay due for
        // the next export; stamped first, they could be marked as exported with no file holding
        // them.
        EntityTransaction transaction(m_Connection);
        const QString stamp = QStringLiteral("UPDATE PrijatePlatby SET Export = ? WHERE ID = ?;");
        for (const QVariant& id : written)
            EntityCheck::Require(database.execute(stamp, {QDateTime(Den, QTime(0, 0)), id}, jet::Dialect::Ado),
                                 database.lastError());
        // With no payment due, a file with just the header is still written and its path returned,
        // but nothing changed in the table and no notice is sent.
        if (!written.isEmpty())
            EntityNotifier::Oznam(m_Connection, enmZmena::Platby, 0);
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        return path;
    });
}

// Returns true only when Nacti ran to its end. Vysledek may be null; otherwise it is always set,
// with all counts at their defaults after a failure.
bool PrijatePlatbyPrenos::Import(const QString& FileName, Pocty* Vysledek) const
{
    Pocty pocty;
    const bool ok = modMain::Trap(kSource + QStringLiteral("Uhrady_Import"), false, [&] {
        // A refusal is caught here, inside the function given to Trap, logged with its own text
        // and turned into false. Other errors, such as a file that cannot be read, go on to Trap.
        try {
            pocty = Nacti(FileName);
        } catch (const PrenosOdmitnuti& refused) {
            modMain::Log().WriteLog(modMain::Log().SourceName(kSource + QStringLiteral("Uhrady_Import")) + QStringLiteral(": ")
                                        + refused.Text,
                                    true, kvrlog::ComponentLog::kHandlerStyle, refused.Text);
            return false;
        }
        return true;
    });
    if (Vysledek)
        *Vysledek = ok ? pocty : Pocty();
    return ok;
}

// Does the whole import and reports every failure by an exception. All checks and questions come
// before the transaction, so a refused file has changed nothing in the table.
PrijatePlatbyPrenos::Pocty PrijatePlatbyPrenos::Nacti(const QString& FileName) const
{
    jet::Database& database = BulkDatabase::Of(m_Connection);
    QString refusal;
    const std::optional<QByteArray> read = outside::OutsideFile::ReadAll(FileName, &refusal);
    if (!read)
        throw vb::VbError(53, refusal);
    const QByteArray& bytes = *read;
    if (bytes.isEmpty())
        RefuseFile(QStringLiteral("Soubor %1 je prázdný.").arg(FileName));
    RequireWindows1250(bytes, FileName);
    const QString text = codepage::CodePage::windows1250().toUnicode(bytes);
    // The export ends its lines with CR LF; a copy saved by another program may end them with LF
    // or CR alone. A field never holds either: they are escaped.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // The pair CR LF stands first in the pattern; otherwise each such line end would count as two
    // and leave an empty line between payments. Splitting always gives at least one piece, so
    // taking the front is valid.
    const QStringList lines = text.split(lineEnd);
    const Header header = ReadHeader(lines.front(), TableColumns(database));
    cChybneRadky opakovane;
    const QList<Line> rows = ReadRows(lines, header, opakovane);
    // Runs before the questions below, so the clerk is not asked about a file that would be
    // refused anyway.
    CheckLinks(database, rows, header);
    cNulovePlatby nulove;
    cChybneRadky zaporne;
    for (const Line& line : rows) {
        // The amount cannot be null here, as CheckPayment has refused such a line.
        const vb::Currency castka = line.Values[header.Castka].value<vb::Currency>();
        const QString popis = QStringLiteral("platba z %1, RowGUID %2").arg(line.Fields[header.Datum], line.Fields[header.RowGUID]);
        if (castka.isZero())
            nulove.Pridej(line.Number, popis);
        else if (castka < vb::Currency())
            zaporne.Pridej(line.Number, popis + QStringLiteral(", %1 Kč").arg(castka.toLocalString(2, true)));
    }
    const QString shown = QDir::toNativeSeparators(FileName);
    const QString where = QStringLiteral("%1 souboru %2:\n\n%3\n\n");
    const QString no = QStringLiteral(" (Ne: soubor se nenačte, žádná platba se neuloží.)");
    // The questions come in the order zero, negative, repeated, and the first No ends them and
    // refuses the whole file. No transaction is open yet while the clerk decides.
    if (!nulove.Ulozit(FileName, QStringLiteral("Import úhrad"))
        || !Ponechat(zaporne, QStringLiteral("Výše přijaté platby je záporná na ") + where + QStringLiteral("Uložit platby přesto?") + no,
                     shown)
        || !Ponechat(opakovane,
                     QStringLiteral("Tatáž platba se stejnými hodnotami je zapsána znovu na ") + where
                         + QStringLiteral("Uložit každou takovou platbu jen jednou?") + no,
                     shown))
        RefuseFile(QStringLiteral("Soubor %1 nebyl načten, žádná platba nebyla uložena.").arg(shown));

    QStringList names;
    QStringList sets;
    QList<int> stored;
    for (int c = 0; c < header.Columns.size(); ++c) {
        const QString& name = header.Columns[c].Name;
        // The ID in the file numbers the payment in the data file it came from, where the same
        // number may belong to another payment here. It is left out, and a new row gets its number
        // from this database.
        if (name.compare(QStringLiteral("ID"), Qt::CaseInsensitive) == 0)
            continue;
        names << name;
        sets << name + QStringLiteral(" = ?");
        // Keeps the file positions in the order of the question marks. For the columns ID,
        // RowGUID, Datum, Castka the names are the last three and the positions 1, 2, 3.
        stored << c;
    }
    const QString insert = QStringLiteral("INSERT INTO PrijatePlatby (%1) VALUES (%2);")
                               .arg(names.join(QStringLiteral(", ")),
                                    QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    const QString update = QStringLiteral("UPDATE PrijatePlatby SET %1 WHERE RowGUID = ?;").arg(sets.join(QStringLiteral(", ")));
    Pocty pocty;
    pocty.Precteno = int(rows.size());
    pocty.Opakovane = opakovane.Count();
    // One transaction spans all lines, and Commit is reached only after the last of them has been
    // stored.
    EntityTransaction transaction(m_Connection);
    for (const Line& line : rows) {
        const Row& row = line.Values;
        const QString guid = row[header.RowGUID].toString();
        // One query tells both whether the payment is here already and how many rows of
        // PredpisyPlatby refer to it. The count is looked at only when a row was found.
        auto found = database.query(
            QStringLiteral("SELECT PrijatePlatby.ID, (SELECT Count(*) FROM PredpisyPlatby WHERE PredpisyPlatby.Platba = "
                           "PrijatePlatby.ID) AS Vazby FROM PrijatePlatby WHERE RowGUID = ?;"),
            jet::Dialect::Ado, {guid});
        EntityCheck::Require(found != nullptr, database.lastError());
        const bool exists = found->next();
        const bool linked = exists && found->value(1).toInt() > 0;
        found.reset();
        if (linked) {
            // A payment already assigned to prescriptions stays as it is, even when the file has
            // other values for it: a changed amount would no longer agree with those assignments.
            ++pocty.Ponechano;
            continue;
        }
        QVariantList values;
        for (int c : stored)
            values << row[c];
        // The update has one more question mark than the insert, the RowGUID in its condition, so
        // the value must be bound last.
        if (exists)
            values << guid;
        EntityCheck::Require(database.execute(exists ? update : insert, values, jet::Dialect::Ado), database.lastError());
        // Each row adds to exactly one of three counts, so Nove, Prepsano and Ponechano together
        // give Precteno: eight rows may be five new, two overwritten and one kept.
        ++(exists ? pocty.Prepsano : pocty.Nove);
    }
    EntityNotifier::Oznam(m_Connection, enmZmena::Platby, 0);
    EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
    return pocty;
}

// The line about repeated payments is added only when there were some. Their number is not part of
// the count of payments in the file, which covers each payment once.
QString PrijatePlatbyPrenos::Zprava(const QString& FileName, const Pocty& Vysledek)
{
    return QStringLiteral("Soubor úhrad %1 byl načten.\n\nPlateb v souboru: %2\nNově uloženo: %3\nPřepsáno dříve uložených: %4\n"
                          "Ponecháno beze změny (už přiřazené k předpisům): %5")
               .arg(QDir::toNativeSeparators(FileName))
               .arg(Vysledek.Precteno)
               .arg(Vysledek.Nove)
               .arg(Vysledek.Prepsano)
               .arg(Vysledek.Ponechano)
           + (Vysledek.Opakovane > 0
                  ? QStringLiteral("\nŘádků opakujících platbu (uložena jednou): %1").arg(Vysledek.Opakovane)
                  : QString());
}
