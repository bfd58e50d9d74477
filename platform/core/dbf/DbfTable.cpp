/*
 * Reads and writes the records of one table file, with long values kept in a memo file beside it.
 * open resolves the file name, reads the header and opens the memo file only if a field needs it;
 * header_ then gives the position of each row. Reading goes from the row's bytes through
 * decodeField to a list of values. Writing goes through encodeRow to writeAt, followed by
 * writeStamp, which renews the date and count in the file. Failed reads and writes leave their
 * reason in error_, whereas the static create hands its error to the caller.
 */
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/outside/OutsideFile.h"

#include "platform/core/dbf/DbfValue.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace dbf {

using codepage::CodePage;

namespace {

// Blanks, NULs or zeros: a date field left empty, as dBase and FoxPro write one.
bool isEmptyDate(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\0' || c == '0'; });
}

constexpr char endOfFile = 0x1A;
constexpr char liveFlag = ' ';
constexpr char deletedFlag = '*';

// Searched from the top in both directions: several ids may lead to one page, but a page leads
// back only to its first id. The order of the rows therefore matters.
struct DriverCodePage {
    quint8 id;
    CodePage::Id page;
};

// Language driver ids of the Czech and Central European code pages in their dBase and FoxPro
// variants. The first id of a page is the one new tables get.
constexpr DriverCodePage drivers[] = {
    {0x64, CodePage::Id::Ibm852},        // Eastern European MS-DOS
    {0x1F, CodePage::Id::Ibm852},        // Czech OEM
    {0x22, CodePage::Id::Ibm852},        // Hungarian OEM
    {0x23, CodePage::Id::Ibm852},        // Polish OEM
    {0x40, CodePage::Id::Ibm852},        // Romanian OEM
    {0x87, CodePage::Id::Ibm852},        // Slovenian OEM
    {0x68, CodePage::Id::Kamenicky},
    {0xC8, CodePage::Id::Windows1250},   // Eastern European Windows
};

// Without memo fields the three formats share version 0x03, so the format cannot be told from such
// a file afterwards.
quint8 versionOf(DbfTable::Format format, bool memo)
{
    switch (format) {
    case DbfTable::Format::DBase3: return memo ? 0x83 : 0x03;
    case DbfTable::Format::DBase4: return memo ? 0x8B : 0x03;
    case DbfTable::Format::FoxPro2: return memo ? 0xF5 : 0x03;
    }
    return 0x03;
}

// Called for tables that have memo fields even when their header announces no memo file. The kind
// is then chosen by the version: a table marked 0x03 with a memo field is treated as dBase III.
DbfHeader::MemoKind memoKindOf(const DbfHeader& h)
{
    const DbfHeader::MemoKind kind = h.memoKind();
    if (kind != DbfHeader::MemoKind::None)
        return kind;
    return h.isVisualFoxPro() ? DbfHeader::MemoKind::FoxPro : DbfHeader::MemoKind::DBase3;
}

// The memo file beside the table, in the letter case of the table's own suffix: other programs
// look for X.DBT beside X.DBF.
QString memoPath(const QString& tablePath, const DbfHeader& h)
{
    const QFileInfo fi(tablePath);
    QString suffix = memoKindOf(h) == DbfHeader::MemoKind::FoxPro ? QStringLiteral("fpt") : QStringLiteral("dbt");
    const QString tableSuffix = fi.suffix();
    // The comparison with the lower-case form keeps a suffix without letters, such as 001, from
    // counting as upper case. Only the last suffix is replaced, so A.B.DBF leads to A.B.DBT.
    if (!tableSuffix.isEmpty() && tableSuffix == tableSuffix.toUpper() && tableSuffix != tableSuffix.toLower())
        suffix = suffix.toUpper();
    return fi.path() + u'/' + fi.completeBaseName() + u'.' + suffix;
}

bool hasMemoFields(const QList<DbfField>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const DbfField& f) { return f.isMemo(); });
}

// The name must fit the 10 characters that the header writer keeps, and be plain ASCII, so that it
// survives the conversion to Latin-1 unchanged.
bool validFieldName(const QString& name)
{
    if (name.isEmpty() || name.size() > 10 || !name[0].isLetter())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_');
    });
}

// Returns an empty string when the field can be created. The length must already have passed
// through fixedLength, which is why D, L and M are accepted without a look at it.
QString fieldProblem(const DbfField& f, DbfTable::Format format)
{
    if (!validFieldName(f.name))
        return QStringLiteral("invalid field name '%1'").arg(f.name);
    const bool foxPro = format == DbfTable::Format::FoxPro2;
    const int len = f.length;
    switch (f.type) {
    case 'C': return len >= 1 && len <= 254 ? QString() : QStringLiteral("invalid length of field %1").arg(f.name);
    case 'N':
    case 'F':
        // Decimals need room for the point and one digit before it: a length of 8 allows up to 6
        // decimals, as in 1.234567.
        return len >= 1 && len <= 20 && f.decimals >= 0 && (f.decimals == 0 || f.decimals <= len - 2)
                   ? QString()
                   : QStringLiteral("invalid size of field %1").arg(f.name);
    case 'D':
    case 'L':
    case 'M': return QString();
    case 'I':
    case 'Y': return foxPro ? QString() : QStringLiteral("field %1: type %2 needs FoxPro").arg(f.name).arg(QChar(f.type));
    default: return QStringLiteral("field %1: type %2 cannot be created").arg(f.name).arg(QChar(f.type));
    }
}

// Fixed lengths of the types that have one.
int fixedLength(char type, int given)
{
    switch (type) {
    case 'D': return 8;
    case 'L': return 1;
    case 'M': return 10;
    case 'I': return 4;
    case 'Y': return 8;
    default: return given;
    }
}

} // namespace

// Returns false in every case, so that a caller can record the error and leave in one statement.
bool DbfTable::fail(int number, const QString& text)
{
    error_.number = number;
    error_.description = text;
    return false;
}

bool DbfTable::failFile(const QString& text)
{
    return fail(jet::err::Corrupt, QStringLiteral("Soubor %1 je poškozen: %2.").arg(QFileInfo(path_).fileName(), text));
}

// An id that is not in the table gives nullopt, and the caller has to choose a page itself.
std::optional<CodePage> DbfTable::codePageOfLanguageDriver(quint8 id)
{
    for (const DriverCodePage& d : drivers) {
        if (d.id == id)
            return CodePage(d.page);
    }
    return std::nullopt;
}

quint8 DbfTable::languageDriverOf(const CodePage& page)
{
    for (const DriverCodePage& d : drivers) {
        if (d.page == page.id())
            return d.id;
    }
    // Zero stands for a page without a driver id; no row of the table uses it.
    return 0;
}

std::optional<CodePage> DbfTable::languageDriverCodePage() const
{
    return codePageOfLanguageDriver(header_.languageDriver);
}

// Finds a file whose name may differ in letter case or use backslashes, as in DATA\TAB.DBF for
// data/tab.dbf. The path is tried as given first, then resolved folder by folder. An empty result
// means that some part has no match.
QString DbfTable::findFile(const QString& path)
{
    const QString clean = QDir::fromNativeSeparators(QString(path).replace(u'\\', u'/'));
    if (clean.isEmpty() || QFileInfo::exists(clean))
        return clean;
    const QStringList parts = clean.split(u'/');
    // An absolute path must start from the root; splitting at the slashes gives only an empty
    // first part, which the loop skips.
    QString found = clean.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        const QDir dir(found.isEmpty() ? QStringLiteral(".") : found);
        QString name = part;
        // An exact match is preferred, so the folder is listed only when needed. If several
        // entries differ only in case, the first in the sorted list is taken.
        if (!dir.exists(part)) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
            const auto it = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            if (it == entries.end())
                return QString();
            name = *it;
        }
        found = found.isEmpty() ? name : (found.endsWith(u'/') ? found + name : found + u'/' + name);
    }
    return found;
}

bool DbfTable::open(const QString& path, OpenMode mode)
{
    // A table object can be opened again: the previous files are closed and the old error is
    // cleared before anything can fail.
    close();
    error_ = jet::Error();
    const QString real = findFile(path);
    // The path is kept even when nothing was found, so path_ names the file that was asked for.
    path_ = real.isEmpty() ? path : real;
    file_.setFileName(path_);
    if (real.isEmpty())
        return fail(jet::err::FileNotFound, QStringLiteral("Soubor %1 nebyl nalezen.").arg(QDir::toNativeSeparators(path)));
    writable_ = mode == OpenMode::ReadWrite;
    QString refusal;
    if (const QString kind = outside::OutsideFile::Refusal(path_); !kind.isEmpty())
        return fail(jet::err::Locked, kind);
    if (!outside::OutsideFile::Open(file_, writable_ ? QIODevice::ReadWrite : QIODevice::ReadOnly, &refusal))
        return fail(jet::err::Locked, (writable_ ? QStringLiteral("Soubor %1 nelze otevřít pro zápis: je otevřen jiným programem, nebo k němu "
                                                                   "chybí právo zápisu.")
                                                  : QStringLiteral("Soubor %1 nelze otevřít ke čtení: chybí k němu právo čtení, nebo to není soubor."))
                                           .arg(QDir::toNativeSeparators(real)));
    QString problem;
    const auto header = readHeader(&problem);
    if (!header) {
        failFile(problem);
        file_.close();
        return false;
    }
    // Has to be set before openMemo, which takes the name and kind of the memo file from header_.
    header_ = *header;
    if (hasMemoFields(header_.fields) && !openMemo(writable_)) {
        file_.close();
        return false;
    }
    return true;
}

// Reads the prefix for the header length, then the whole header. The result is handed over only
// after the file proves long enough for all the records it claims, so header_ is not touched on
// failure.
std::optional<DbfHeader> DbfTable::readHeader(QString* problem)
{
    auto header = DbfHeader::parsePrefix(file_.read(DbfHeader::prefixSize), problem);
    if (!header)
        return std::nullopt;
    if (qint64(header->headerLength) > file_.size()) {
        *problem = QStringLiteral("soubor je kratší než jeho záhlaví");
        return std::nullopt;
    }
    // parseFields expects the descriptors behind the prefix, at offset 32 of its input, so the
    // header is read again from the start.
    file_.seek(0);
    if (!header->parseFields(file_.read(header->headerLength), problem))
        return std::nullopt;
    // A header of 97 bytes and 3 records of 16 need at least 145 bytes. More is accepted, as an
    // end marker may follow. The product is in 64 bits because the count alone can fill 32.
    const qint64 end = qint64(header->headerLength) + qint64(header->recordCount) * header->recordLength;
    if (end > file_.size()) {
        *problem = QStringLiteral("soubor obsahuje méně vět, než kolik jich udává záhlaví (%1)").arg(header->recordCount);
        return std::nullopt;
    }
    return header;
}

bool DbfTable::openMemo(bool writable)
{
    // The name is built in the case of the table's suffix, but findFile also accepts a memo file
    // written in another case.
    const QString path = findFile(memoPath(path_, header_));
    // This text is used when no file was found; otherwise memo_.open replaces it with its own
    // reason.
    QString problem = QStringLiteral("chybí soubor poznámek");
    if (!path.isEmpty() && memo_.open(path, memoKindOf(header_), writable, &problem))
        return true;
    return failFile(problem);
}

void DbfTable::close()
{
    memo_.close();
    if (file_.isOpen())
        file_.close();
    // An empty header makes fieldIndex find nothing once the table is closed.
    header_ = DbfHeader();
}

int DbfTable::fieldIndex(QStringView name) const
{
    for (int i = 0; i < header_.fields.size(); ++i) {
        if (name.compare(header_.fields[i].name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Rows count from 0. With a 97-byte header and 16-byte records row 2 starts at 129. The row number
// equal to the record count is valid here too: it gives the place where the next record goes.
qint64 DbfTable::rowPos(int row) const
{
    return qint64(header_.headerLength) + qint64(row) * header_.recordLength;
}

bool DbfTable::checkRow(int row)
{
    // A closed table is tested first, so that it is reported as such and not as a missing record.
    if (!isOpen())
        return fail(jet::err::ObjectNotSet, QStringLiteral("Tabulka není otevřena."));
    if (row < 0 || row >= recordCount())
        return fail(jet::err::NoCurrentRecord, QStringLiteral("Tabulka nemá aktuální záznam."));
    return true;
}

std::optional<QByteArray> DbfTable::readRow(int row)
{
    if (!checkRow(row))
        return std::nullopt;
    QByteArray bytes;
    if (file_.seek(rowPos(row)))
        bytes = file_.read(header_.recordLength);
    // A failed seek leaves bytes empty, so this one test covers both a failed seek and a short
    // read. The message counts records from 1.
    if (bytes.size() != header_.recordLength) {
        failFile(QStringLiteral("věta %1 je zkrácená").arg(row + 1));
        return std::nullopt;
    }
    return bytes;
}

std::optional<bool> DbfTable::isDeleted(int row)
{
    const auto bytes = readRow(row);
    // Only an asterisk marks a deleted record; any other flag byte counts as live. An empty result
    // means that the row could not be read.
    return bytes ? std::optional<bool>(bytes->at(0) == deletedFlag) : std::nullopt;
}

// The result has three cases: nullopt for an error already recorded, a null QVariant for a memo
// field without a value, and otherwise the decoded value. Only type M goes through the text code
// page; other memo types are returned as raw bytes.
std::optional<QVariant> DbfTable::decodeField(const DbfField& f, QByteArrayView bytes)
{
    if (!f.isMemo())
        return DbfValue::decode(f, bytes, textCodePage_);
    const quint32 block = DbfValue::memoBlock(f, bytes);
    // Block 0 marks a field without a memo, so the memo file is not touched.
    if (block == 0)
        return QVariant();
    QString problem;
    const auto stored = memo_.read(block, &problem);
    if (!stored) {
        failFile(problem);
        return std::nullopt;
    }
    return f.type == 'M' ? DbfValue::decodeText(*stored, textCodePage_) : QVariant(*stored);
}

// Deleted records are decoded like live ones; a caller that wants to skip them uses nextLive. One
// unreadable field fails the whole record, so no partial list is returned.
std::optional<QVariantList> DbfTable::record(int row)
{
    const auto bytes = readRow(row);
    if (!bytes)
        return std::nullopt;
    QVariantList values;
    values.reserve(header_.fields.size());
    for (const DbfField& f : header_.fields) {
        // Stays inside the row: parseFields made sure that the fields fill the record exactly, and
        // readRow returned just that many bytes.
        const QByteArrayView field = QByteArrayView(*bytes).sliced(f.offset, f.length);
        auto v = decodeField(f, field);
        if (!v)
            return std::nullopt;
        // A date field holds a day or nothing: any other characters are no date to pass on as empty.
        if (f.type == 'D' && v->isNull() && !isEmptyDate(field)) {
            failFile(QStringLiteral("pole %1 záznamu %2 obsahuje „%3“, což není platné datum (RRRRMMDD)")
                         .arg(f.name)
                         .arg(row + 1)
                         .arg(QString::fromLatin1(field.toByteArray()).trimmed()));
            return std::nullopt;
        }
        values.append(*v);
    }
    return values;
}

// The search includes the row given, so a caller moves on by passing the last result plus 1. The
// result is -1 both at the end and when a row cannot be read; in the second case error_ has been
// set.
int DbfTable::nextLive(int from)
{
    for (int row = std::max(from, 0); row < recordCount(); ++row) {
        const auto deleted = isDeleted(row);
        if (!deleted)
            return -1;
        if (!*deleted)
            return row;
    }
    return -1;
}

CodePage DbfTable::writeCodePage() const
{
    // A page set for the table comes first, then the one named by its language driver, and
    // Windows-1250 when neither is known.
    return textCodePage_.value_or(languageDriverCodePage().value_or(CodePage::windows1250()));
}

std::optional<QByteArray> DbfTable::encodeField(const DbfField& f, const QVariant& value)
{
    QString problem;
    std::optional<QByteArray> bytes;
    if (!f.isMemo()) {
        bytes = DbfValue::encode(f, value, writeCodePage(), &problem);
    } else {
        // Type M is converted to the table's code page; other memo types are stored byte for byte.
        const QByteArray stored = f.type == 'M' ? DbfValue::textBytes(value, writeCodePage()) : value.toByteArray();
        // A null or empty value takes no space in the memo file and is stored as block 0, so an
        // empty text is read back as null. For other values a block of 0 means that the append
        // failed, and bytes then stays unset.
        const quint32 block = value.isNull() || stored.isEmpty() ? 0 : memo_.append(stored, &problem);
        if (block != 0 || value.isNull() || stored.isEmpty())
            bytes = DbfValue::memoBlockBytes(f, block);
    }
    if (!bytes)
        fail(jet::err::FieldTooSmall, problem);
    return bytes;
}

// Values are matched to fields by position. Missing ones at the end are written as null and
// surplus ones are ignored. Memo values are appended to the memo file along the way, before the
// row itself is written.
std::optional<QByteArray> DbfTable::encodeRow(const QVariantList& values)
{
    if (!isOpen() || !writable_) {
        fail(jet::err::Locked, QStringLiteral("Tabulka není otevřena pro zápis."));
        return std::nullopt;
    }
    // The row is marked live here; update puts the old flag back afterwards.
    QByteArray row(1, liveFlag);
    for (int i = 0; i < header_.fields.size(); ++i) {
        const auto bytes = encodeField(header_.fields[i], i < values.size() ? values[i] : QVariant());
        if (!bytes)
            return std::nullopt;
        row += *bytes;
    }
    return row;
}

bool DbfTable::writeAt(qint64 pos, const QByteArray& bytes)
{
    // The flush hands the bytes to the system at once, so a failure shows up here and the caller
    // can react to it.
    if (file_.seek(pos) && file_.write(bytes) == bytes.size() && file_.flush())
        return true;
    return fail(jet::err::WriteConflict, QStringLiteral("Do souboru %1 nelze zapisovat.").arg(QDir::toNativeSeparators(path_)));
}

bool DbfTable::writeStamp()
{
    header_.lastUpdate = QDate::currentDate();
    // Starts at byte 1 because the version byte before it does not change. The count is taken from
    // header_, so it must be updated first.
    return writeAt(1, header_.stampBytes());
}

// The new row goes where the old end marker stood and brings a new marker with it. The row is
// written before the count, so an interruption in between leaves a header that still describes
// only complete records. With 2 records of 16 bytes behind a 97-byte header, 17 bytes are written
// at 129 and the count becomes 3.
bool DbfTable::append(const QVariantList& values)
{
    const auto row = encodeRow(values);
    if (!row || !writeAt(rowPos(recordCount()), *row + endOfFile))
        return false;
    ++header_.recordCount;
    if (writeStamp())
        return true;
    // The count in memory is taken back when the stamp fails, so the next append writes to the
    // same place again.
    --header_.recordCount;
    return false;
}

// Takes rows already in their stored form and writes them in one block with one end marker and one
// stamp, instead of flushing for each record as append does.
bool DbfTable::appendEncoded(const QList<QByteArray>& rows)
{
    if (rows.isEmpty())
        return true;
    if (!isOpen() || !writable_)
        return fail(jet::err::Locked, QStringLiteral("Tabulka není otevřena pro zápis."));
    QByteArray bytes;
    bytes.reserve(rows.size() * (header_.recordLength) + 1);
    for (const QByteArray& row : rows) {
        // Each length is checked before the first write, so one wrong row refuses the whole batch
        // and the file stays as it was. A row of another size would shift all the rows behind it.
        if (row.size() != header_.recordLength)
            return fail(jet::err::InvalidArgument, QStringLiteral("A row does not match the table's record length."));
        bytes += row;
    }
    if (!writeAt(rowPos(recordCount()), bytes + endOfFile))
        return false;
    header_.recordCount += quint32(rows.size());
    if (writeStamp())
        return true;
    header_.recordCount -= quint32(rows.size());
    return false;
}

// Replaces the whole record: fields beyond the end of the value list become null. A memo value
// goes into new blocks even if it has not changed, so each update makes the memo file grow.
bool DbfTable::update(int row, const QVariantList& values)
{
    // Also checks the row number, before encodeRow can append anything to the memo file.
    const auto deleted = isDeleted(row);
    if (!deleted)
        return false;
    auto bytes = encodeRow(values);
    if (!bytes)
        return false;
    (*bytes)[0] = *deleted ? deletedFlag : liveFlag;
    return writeAt(rowPos(row), *bytes) && writeStamp();
}

bool DbfTable::remove(int row)
{
    if (!checkRow(row))
        return false;
    if (!writable_)
        return fail(jet::err::Locked, QStringLiteral("Tabulka není otevřena pro zápis."));
    // Only the flag byte is overwritten. The data, the record count and the numbers of the other
    // rows stay the same.
    return writeAt(rowPos(row), QByteArray(1, deletedFlag)) && writeStamp();
}

// Checks the fields, then writes a header with no records and, if needed, an empty memo file. The
// field list is taken by value because lengths are corrected in it.
bool DbfTable::create(const QString& path, QList<DbfField> fields, Format format, quint8 languageDriver,
                      jet::Error* error)
{
    auto refuse = [error](int number, const QString& text) {
        *error = jet::Error{number, text};
        return false;
    };
    if (fields.isEmpty())
        return refuse(jet::err::SyntaxErrorInStatement, QStringLiteral("A table needs at least one field."));
    QStringList names;
    for (DbfField& f : fields) {
        // Must come before the check: a date field given with length 0 becomes 8 bytes long, and a
        // wrong length for such a type is corrected without an error.
        f.length = fixedLength(f.type, f.length);
        const QString problem = fieldProblem(f, format);
        if (!problem.isEmpty())
            return refuse(jet::err::SyntaxErrorInStatement, problem);
        // Names are compared without regard to case because fieldIndex looks them up that way; the
        // second of two such fields could not be found.
        if (names.contains(f.name, Qt::CaseInsensitive))
            return refuse(jet::err::ObjectExists, QStringLiteral("Field '%1' already exists.").arg(f.name));
        names.append(f.name);
    }
    DbfHeader h;
    h.fields = fields;
    h.version = versionOf(format, hasMemoFields(fields));
    h.languageDriver = languageDriver;
    h.lastUpdate = QDate::currentDate();
    // Sets the offsets and the two lengths that toBytes needs, so it comes after the fields are
    // final.
    h.layOutFields();
    QFile file(path);
    // An existing file makes this fail, so no table is overwritten.
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return refuse(jet::err::FileExists, QStringLiteral("Soubor %1 nelze vytvořit: už existuje, nebo ve složce chybí právo zápisu.").arg(QDir::toNativeSeparators(path)));
    const QByteArray bytes = h.toBytes() + endOfFile;
    if (file.write(bytes) != bytes.size())
        return refuse(jet::err::WriteConflict, QStringLiteral("Do souboru %1 nelze zapisovat.").arg(QDir::toNativeSeparators(path)));
    file.close();
    QString problem;
    // The memo file's name and kind are derived by the same functions that openMemo uses, so a
    // later open looks for the file created here.
    if (hasMemoFields(fields) && !DbfMemo::create(memoPath(path, h), memoKindOf(h), &problem))
        return refuse(jet::err::FileExists, problem);
    return true;
}

} // namespace dbf
