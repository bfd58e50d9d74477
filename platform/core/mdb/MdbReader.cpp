/*
 * Reads a Jet file with libmdb and turns its columns and values into the engine's types. open()
 * loads the catalog, tables() describes the user tables, and readRows() looks one up and lets
 * scan() walk its pages. scan() has value() convert each field, and value() fetches Memo and OLE
 * contents through longValue(). Damage travels upward as an empty optional, becomes an error in
 * Private::fail and is then read through lastError(). A null value is a valid QVariant and is kept
 * apart from damage.
 */
#include "platform/core/mdb/MdbReader.h"

#include "platform/core/mdb/MdbFile.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/mdb/JetText.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vberror/VbError.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <mdbtools.h>
#include <vector>

namespace jet {

namespace {

// A row's start carries flags above its low 13 bits, so scan() tests DeletedRow first and masks
// the offset afterwards.
constexpr int OffsetMask = 0x1fff;
constexpr int DeletedRow = 0x4000;
constexpr int LongValueHeader = 12;   // length with flags, page and row, then inline bytes
// Ends a chain of pages that leads back into itself.
constexpr int MaxLongValuePages = 1 << 20;

quint32 le32(const uchar* p)
{
    // Built byte by byte, so neither alignment nor the byte order of the machine matters: 01 02 00
    // 00 gives 0x0201, which is 513.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

qint64 le64(const uchar* p)
{
    return qint64(quint64(le32(p)) | (quint64(le32(p + 4)) << 32));
}

template <class T>
T fixed(const uchar* p)
{
    T value;
    // Copied because a field may start at any offset in the page, where a cast pointer could be
    // misaligned.
    std::memcpy(&value, p, sizeof value);
    return value;
}

// A Decimal's 16 bytes are four little-endian words, the most significant first.
QString decimalText(const uchar* p, int scale)
{
    // The first byte holds the sign in its top bit; the 16 bytes of the number follow it.
    const bool negative = (p[0] & 0x80) != 0;
    unsigned __int128 value = 0;
    for (int word = 0; word < 4; ++word)
        value = (value << 32) | le32(p + 1 + 4 * word);
    QString digits;
    // Runs at least once, so that zero gives "0" and not an empty text.
    do {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    if (scale > 0) {
        // Enough zeros to leave one digit before the point: 5 with scale 3 becomes "0005", then
        // "0.005".
        if (digits.size() <= scale)
            digits.prepend(QString(scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - scale, u'.');
    }
    return negative ? u'-' + digits : digits;
}

QString guidText(const uchar* p)
{
    // The first three groups are stored little-endian and are turned round; the last eight bytes
    // are written in their stored order.
    return QStringLiteral("{%1-%2-%3-%4-%5}")
        .arg(le32(p), 8, 16, QLatin1Char('0'))
        .arg(p[4] | (p[5] << 8), 4, 16, QLatin1Char('0'))
        .arg(p[6] | (p[7] << 8), 4, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(p + 8), 2).toHex()),
             QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(p + 10), 6).toHex()))
        .toUpper();
}

// Describes one libmdb column in the engine's terms. A type without a case of its own is taken as
// Text, which matches the default branch of value().
SourceColumn sourceColumn(const MdbColumn& col, bool jet3)
{
    SourceColumn c;
    c.name = QString::fromUtf8(col.name);
    switch (col.col_type) {
    case MDB_BOOL: c.type = DataType::Boolean; break;
    case MDB_BYTE: c.type = DataType::Byte; break;
    case MDB_INT: c.type = DataType::Integer; break;
    case MDB_LONGINT: c.type = DataType::Long; break;
    case MDB_MONEY: c.type = DataType::Currency; break;
    case MDB_FLOAT: c.type = DataType::Single; break;
    case MDB_DOUBLE: c.type = DataType::Double; break;
    case MDB_DATETIME: c.type = DataType::Date; break;
    case MDB_BINARY: c.type = DataType::Binary; break;
    case MDB_OLE: c.type = DataType::LongBinary; break;
    case MDB_MEMO: c.type = DataType::Memo; break;
    case MDB_REPID: c.type = DataType::Guid; break;
    case MDB_NUMERIC:
        // The column is declared Double, while value() delivers the number as decimal text; the
        // decimal flag, precision and scale tell the receiver so.
        c.type = DataType::Double;
        c.decimal = true;
        // libmdb 1.0 reads the two bytes into each other's places.
        c.precision = col.col_scale;
        c.scale = col.col_prec;
        break;
    default: c.type = DataType::Text; break;
    }
    // Jet 4 counts the size in bytes at two per character, so 100 means 50 characters; Jet 3 has
    // one byte per character.
    if (c.type == DataType::Text)
        c.size = jet3 ? col.col_size : col.col_size / 2;
    c.autoIncrement = col.is_long_auto != 0;
    return c;
}

// A date beyond the years the engine keeps is a damaged value, not the end of the reading.
std::optional<QVariant> dateOf(double oa)
{
    try {
        return QVariant(vb::FromOADate(oa));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

} // namespace

// Owns the libmdb handle and the last error. The handle is closed with it, also when open() gives
// up after mdb_open succeeded.
struct MdbReader::Private {
    QString path;
    MdbHandle* mdb = nullptr;
    MdbFile::Format format = MdbFile::Format::None;
    Error error;

    ~Private()
    {
        if (mdb)
            mdb_close(mdb);
    }

    bool jet3() const { return format == MdbFile::Format::Jet3; }

    // Returns false so that a caller can record the error and leave in one statement.
    bool fail(int number, const QString& what)
    {
        error = Error{number, QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, what)};
        return false;
    }

    QString textOf(QByteArrayView bytes) const { return jet3() ? text::fromJet3(bytes) : text::fromJet4(bytes); }

    // The bytes of a Memo or OLE value: inline, on one page or in a chain of pages.
    std::optional<QByteArray> longValue(const uchar* header, int size);
    // An empty optional means the stored value is damaged, a null QVariant that the field is
    // empty.
    std::optional<QVariant> value(const MdbColumn& col, const MdbField& field);
    bool scan(MdbTableDef* table, const std::function<bool(const QVariantList&)>& row);
};

// The top bits of the first word say where the bytes lie, the low 30 bits how many there are. An
// empty optional means that a page could not be found or the chain does not fit its length.
std::optional<QByteArray> MdbReader::Private::longValue(const uchar* header, int size)
{
    // A field too short for the header is an empty value, not damage.
    if (size < LongValueHeader)
        return QByteArray();
    const quint32 word = le32(header);
    const qsizetype length = word & 0x3fffffff;
    // Inline bytes follow the header; their number comes from the field's size, not from the
    // stored length.
    if (word & 0x80000000)
        return QByteArray(reinterpret_cast<const char*>(header + LongValueHeader), size - LongValueHeader);
    qint32 pgRow = qint32(le32(header + 4));
    void* buf = nullptr;
    int start = 0;
    size_t len = 0;
    if (word & 0x40000000) {
        if (mdb_find_pg_row(mdb, pgRow, &buf, &start, &len) != 0)
            return std::nullopt;
        // The row may be longer than the value, so the smaller of the two lengths counts.
        return QByteArray(static_cast<const char*>(buf) + start, qMin<qsizetype>(qsizetype(len), length));
    }
    // The two flag bits are clear by now, so a bit left in the top byte means damage. This also
    // keeps length below 16 MB before it is reserved.
    if ((word & 0xff000000) != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(length);
    // Every row of the chain starts with four bytes pointing to the next one, and 0 ends it. Rows
    // of 3004 and 2004 bytes give a value of 5000.
    for (int pages = 0; pgRow != 0; ++pages) {
        if (pages > MaxLongValuePages || mdb_find_pg_row(mdb, pgRow, &buf, &start, &len) != 0 || len < 4)
            return std::nullopt;
        const auto* row = static_cast<const uchar*>(buf) + start;
        bytes.append(reinterpret_cast<const char*>(row + 4), qsizetype(len) - 4);
        // A chain that brings more than the announced length is damaged; stopping here also bounds
        // the memory used.
        if (bytes.size() > length)
            return std::nullopt;
        pgRow = qint32(le32(row));
    }
    return bytes;
}

std::optional<QVariant> MdbReader::Private::value(const MdbColumn& col, const MdbField& field)
{
    // Yes/No keeps its value in the null mask: a set bit (not "null") is Yes.
    if (col.col_type == MDB_BOOL)
        return QVariant(!field.is_null);
    if (field.is_null)
        return QVariant();
    const int size = field.siz;
    // Start and size come from the file, so they are checked against the page before a pointer is
    // made from them.
    if (field.start < 0 || size < 0 || field.start + size > mdb->fmt->pg_size)
        return std::nullopt;
    const uchar* p = mdb->pg_buf + field.start;
    // Guards the fixed-width reads below: a field with fewer bytes than its type takes is damaged.
    // A longer one is read from its start.
    const auto need = [&](int bytes) { return size >= bytes; };
    switch (col.col_type) {
    case MDB_BYTE: return need(1) ? std::optional<QVariant>(int(p[0])) : std::nullopt;
    case MDB_INT: return need(2) ? std::optional<QVariant>(int(fixed<qint16>(p))) : std::nullopt;
    case MDB_LONGINT: return need(4) ? std::optional<QVariant>(int(fixed<qint32>(p))) : std::nullopt;
    case MDB_FLOAT: return need(4) ? std::optional<QVariant>(fixed<float>(p)) : std::nullopt;
    case MDB_DOUBLE: return need(8) ? std::optional<QVariant>(fixed<double>(p)) : std::nullopt;
    case MDB_MONEY:
        // The eight bytes are taken as Currency's raw integer, so no rounding through a double
        // takes place.
        return need(8) ? std::optional<QVariant>(QVariant::fromValue(vb::Currency::fromRaw(le64(p)))) : std::nullopt;
    case MDB_DATETIME: return need(8) ? dateOf(fixed<double>(p)) : std::nullopt;
    case MDB_REPID: return need(16) ? std::optional<QVariant>(guidText(p)) : std::nullopt;
    case MDB_NUMERIC: // the scale, see sourceColumn
        // 17 is the sign byte and the four words that decimalText reads.
        return need(17) ? std::optional<QVariant>(decimalText(p, col.col_prec)) : std::nullopt;
    case MDB_BINARY: return QVariant(QByteArray(reinterpret_cast<const char*>(p), size));
    case MDB_MEMO:
    case MDB_OLE: {
        const auto bytes = longValue(p, size);
        if (!bytes)
            return std::nullopt;
        // OLE contents stay bytes; a Memo is decoded by the file's format like a short text.
        return col.col_type == MDB_OLE ? QVariant(*bytes) : QVariant(textOf(*bytes));
    }
    default: return QVariant(textOf(QByteArrayView(p, size)));
    }
}

// Every row of the table's data pages, as libmdb's own scan takes them (deleted rows left out).
bool MdbReader::Private::scan(MdbTableDef* table, const std::function<bool(const QVariantList&)>& row)
{
    std::vector<MdbField> fields(table->num_cols);
    std::vector<const MdbColumn*> columns(table->num_cols);
    for (unsigned i = 0; i < table->num_cols; ++i)
        columns[i] = static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, i));
    QVariantList values;
    unsigned read = 0;
    // Starts from the first page again, wherever an earlier scan of this table definition stopped.
    mdb_rewind_table(table);
    while (mdb_read_next_dpg(table)) {
        const int rows = mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset);
        for (int r = 0; r < rows; ++r) {
            int start = 0;
            size_t size = 0;
            if (mdb_find_row(mdb, r, &start, &size) != 0 || size == 0 || (start & DeletedRow))
                continue;
            // A row that cannot be split is passed over but not counted, so the comparison after
            // the loop reports it.
            if (mdb_crack_row(table, start & OffsetMask, size, fields.data()) < 0)
                continue;
            // A fresh list of nulls for each row, so nothing carries over from the row before.
            values = QVariantList(qsizetype(table->num_cols));
            for (unsigned i = 0; i < table->num_cols; ++i) {
                // Fields need not come in column order: colnum gives the place. It indexes both
                // columns and values, hence the range check before its use.
                const int colnum = fields[i].colnum;
                if (colnum < 0 || unsigned(colnum) >= table->num_cols)
                    return fail(err::Corrupt, QStringLiteral("tabulka %1 je poškozena.").arg(QString::fromUtf8(table->name)));
                const auto v = value(*columns[colnum], fields[i]);
                if (!v)
                    return fail(err::Corrupt, QStringLiteral("hodnota ve sloupci %1 tabulky %2 na řádku %3 je poškozena.")
                                                  .arg(QString::fromUtf8(columns[colnum]->name), QString::fromUtf8(table->name))
                                                  .arg(read + 1));
                values[colnum] = *v;
            }
            // Counted before the callback, so the row it refuses is included. The error text above
            // therefore uses read + 1 for the row in hand.
            ++read;
            if (!row(values))
                return true;
        }
    }
    // Pages that cannot be read end libmdb's scan early without a word: the table's own count
    // of its rows tells a damaged file.
    if (read != table->num_rows)
        return fail(err::Corrupt, QStringLiteral("tabulka %1 je poškozena (přečteno %2 z %3 řádků).")
                                      .arg(QString::fromUtf8(table->name))
                                      .arg(read)
                                      .arg(table->num_rows));
    return true;
}

std::unique_ptr<MdbReader> MdbReader::open(const QString& path, Error* error)
{
    // Fills the caller's error, if there is one, and gives the null result; d then releases
    // whatever was opened.
    const auto refuse = [&](int number, const QString& text) {
        if (error)
            *error = Error{number, text};
        return nullptr;
    };
    auto d = std::make_unique<Private>();
    d->path = path;
    d->format = MdbFile::formatOf(path);
    if (d->format == MdbFile::Format::None)
        return refuse(err::NotADatabase, QStringLiteral("Soubor %1 není databází Jet.").arg(path));
    // Names and texts reach us as UTF-8; Jet 3 files of the Czech version are in windows-1250.
    setenv("MDB_ICONV", "UTF-8", 0);
    // The last argument 0 leaves a value already set in the environment as it is. Both variables
    // are set before mdb_open, so the file is opened under them.
    setenv("MDB_JET3_CHARSET", "CP1250", 0);
    d->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    // A handle without a readable catalog is refused as damaged, just as a failed opening is.
    if (!d->mdb || !mdb_read_catalog(d->mdb, MDB_TABLE)) {
        const Error damaged = MdbFile::damaged(path);
        return refuse(damaged.number, damaged.description);
    }
    return std::unique_ptr<MdbReader>(new MdbReader(std::move(d)));
}

MdbReader::MdbReader(std::unique_ptr<Private> p) : d(std::move(p)) {}

MdbReader::~MdbReader() = default;

QList<SourceTable> MdbReader::tables()
{
    QList<SourceTable> result;
    for (unsigned i = 0; i < d->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(d->mdb->catalog, i));
        // Queries, forms and the system's own tables are left out.
        if (entry->object_type != MDB_TABLE || !mdb_is_user_table(entry))
            continue;
        MdbTableDef* table = mdb_read_table(entry);
        if (!table || !mdb_read_columns(table)) {
            if (table)
                mdb_free_tabledef(table);
            // One unreadable table empties the whole result; lastError() tells that from a file
            // without user tables.
            d->fail(err::Corrupt, QStringLiteral("tabulka %1 je poškozena.").arg(QString::fromUtf8(entry->object_name)));
            return {};
        }
        // Names and columns are copied out of libmdb's structures, so the table definition can be
        // freed right after.
        SourceTable t{QString::fromUtf8(entry->object_name), {}};
        for (unsigned c = 0; c < table->num_cols; ++c)
            t.columns.append(sourceColumn(*static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, c)), d->jet3()));
        mdb_free_tabledef(table);
        result.append(t);
    }
    return result;
}

bool MdbReader::readRows(const QString& name, const std::function<bool(const QVariantList&)>& row)
{
    // A named copy, because libmdb takes a pointer to writable characters.
    QByteArray utf8 = name.toUtf8();
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(d->mdb, utf8.data());
    if (!entry || entry->object_type != MDB_TABLE)
        return d->fail(err::TableNotFound, QStringLiteral("tabulka %1 v něm není.").arg(name));
    MdbTableDef* table = mdb_read_table(entry);
    if (!table || !mdb_read_columns(table)) {
        // The definition is freed on this path too, when it was read but its columns were not.
        if (table)
            mdb_free_tabledef(table);
        return d->fail(err::Corrupt, QStringLiteral("tabulka %1 je poškozena.").arg(name));
    }
    // The result is kept so that the definition is freed after a complete, a stopped and a failed
    // scan alike.
    const bool read = d->scan(table, row);
    mdb_free_tabledef(table);
    return read;
}

Error MdbReader::lastError() const
{
    return d->error;
}

} // namespace jet
