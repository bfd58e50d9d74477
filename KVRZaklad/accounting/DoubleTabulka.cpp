/*
 * Reads and appends rows of one DBF table of the accounting program. Otevri must come first, as it
 * opens the table and settles the code pages for reading and for writing. Reads go through
 * ProjdiRadky, which takes the live rows straight from the file in blocks. Writes are gathered as
 * encoded rows in m_Pripraveno, by Priprav or by Sablona followed by PripravHodnoty, and reach the
 * table together in Zapis; until then ZahodOdZnacky can drop those after the mark.
 */
#include "KVRZaklad/accounting/DoubleTabulka.h"

#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/dbf/DbfValue.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/vberror/VbError.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// The amounts whose text a column keeps at most.
constexpr qsizetype kDoubleTabulkaCastek = 20000;
} // namespace

void DoubleTabulka::Otevri(const QString& Name, const QString& Path, int CodePage)
{
    m_Name = Name;
    if (Path.isEmpty() || !m_Table.open(Path, dbf::DbfTable::OpenMode::ReadWrite))
        throw vb::VbError(3044, QStringLiteral("Tabulku %1 účetnictví DOUBLE 9.x nelze otevřít: %2")
                                     .arg(Name, Path.isEmpty() ? QStringLiteral("chybí v seznamu souborů firmy.")
                                                               : m_Table.errorString()));
    // Converted texts stand in the characters under which DOUBLE's bytes arrive.
    const std::optional<codepage::CodePage> page = codepage::CzechLetters::arrivalCodePage(CodePage);
    m_Table.setTextCodePage(page);
    // Reading falls back to Windows-1250 at once, while writing first asks the table for its own
    // code page.
    m_Cteni = page.value_or(codepage::CodePage::windows1250());
    // The code page the table writes texts in.
    m_Stranka = m_Table.textCodePage().value_or(m_Table.languageDriverCodePage().value_or(codepage::CodePage::windows1250()));
}

void DoubleTabulka::Zavri()
{
    m_Table.close();
}

// A missing column throws here, because the readers cannot do without it; Sloupce and Radek let it
// pass.
QList<dbf::DbfField> DoubleTabulka::Pole(const QStringList& Columns) const
{
    QList<dbf::DbfField> fields;
    for (const QString& name : Columns) {
        const int column = m_Table.fieldIndex(name);
        if (column < 0)
            throw vb::VbError(3265, QStringLiteral("Tabulka %1 nemá sloupec %2.").arg(m_Name, name));
        fields << m_Table.fields().at(column);
    }
    return fields;
}

// The offset counts from the start of the whole row, deletion mark included. Only the padding at
// the end is cut; leading spaces stay.
QString DoubleTabulka::Text(QByteArrayView Row, const dbf::DbfField& Field) const
{
    QString text = m_Cteni->toUnicode(Row.sliced(Field.offset, Field.length));
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QList<QStringList> DoubleTabulka::Texty(const QStringList& Columns)
{
    const QList<dbf::DbfField> fields = Pole(Columns);
    QList<QStringList> rows;
    ProjdiRadky([&](QByteArrayView row) {
        QStringList values;
        for (const dbf::DbfField& field : fields)
            values << Text(row, field);
        rows << values;
    });
    return rows;
}

// Compares as text, so "9" is higher than "10" unless the column is padded to equal width. No live
// row gives nullopt, which differs from an empty text.
std::optional<QString> DoubleTabulka::Nejvyssi(const QString& Column)
{
    const dbf::DbfField field = Pole({Column}).constFirst();
    std::optional<QString> highest;
    ProjdiRadky([&](QByteArrayView row) {
        QString text = Text(row, field);
        if (!highest || text > *highest)
            highest = std::move(text);
    });
    return highest;
}

// Walks the whole file, since recordCount also includes rows marked as deleted.
int DoubleTabulka::ZivychRadku()
{
    int live = 0;
    ProjdiRadky([&live](QByteArrayView) { ++live; });
    return live;
}

void DoubleTabulka::ProjdiRadky(const std::function<void(QByteArrayView)>& Each)
{
    QFile file(m_Table.path());
    QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(12) : QByteArray();
    if (header.size() < 12)
        throw vb::VbError(3051, QStringLiteral("Tabulku %1 nelze přečíst.").arg(m_Name));
    // In a DBF header bytes 8-9 hold the header's length, where the first row starts, and bytes
    // 10-11 the length of a row.
    const qint64 start = qFromLittleEndian<quint16>(header.constData() + 8);
    const qint64 length = qFromLittleEndian<quint16>(header.constData() + 10);
    const int count = m_Table.recordCount();
    // Read a block of rows at a time into one buffer: DOUBLE's journal grows to hundreds of
    // thousands of rows.
    const int block = int(qMax<qint64>(1, (1 << 20) / qMax<qint64>(1, length)));
    // Rows of 200 bytes give blocks of 5242 rows, just under 1 MiB; 6000 such rows are read as
    // 5242 and then 758.
    QByteArray buffer(qsizetype(block * length), Qt::Uninitialized);
    for (int first = 0; first < count; first += block) {
        const int rows = qMin(block, count - first);
        const qint64 bytes = rows * length;
        // A short read means the file holds fewer rows than the table reports.
        if (!file.seek(start + first * length) || file.read(buffer.data(), bytes) != bytes)
            throw vb::VbError(3051, QStringLiteral("Tabulka %1 je poškozená.").arg(m_Name));
        for (int row = 0; row < rows; ++row) {
            // Points into the shared buffer, which the next block overwrites, so Each must copy
            // what it wants to keep.
            const QByteArrayView bytesOfRow(buffer.constData() + row * length, length);
            // The first byte of a DBF row is its deletion mark.
            if (bytesOfRow.front() != '*')
                Each(bytesOfRow);
        }
    }
}

// Unknown names keep their place as a negative index, so the list stays parallel to the values
// given to PripravHodnoty, which skips them.
QList<int> DoubleTabulka::Sloupce(const QStringList& Names) const
{
    QList<int> columns;
    for (const QString& name : Names)
        columns << m_Table.fieldIndex(name);
    return columns;
}

QVariantList DoubleTabulka::Radek(const QVariantMap& Values) const
{
    QVariantList row = PrazdnyRadek();
    for (auto it = Values.begin(); it != Values.end(); ++it) {
        // Names the table lacks are ignored, and columns without a value keep that of the blank
        // row.
        const int column = m_Table.fieldIndex(it.key());
        if (column >= 0)
            row[column] = it.value();
    }
    return row;
}

void DoubleTabulka::Selhani(int Number, const QString& Problem) const
{
    // Never returns, which is why callers use the encoded bytes right after their check.
    throw vb::VbError(Number, QStringLiteral("Do tabulky %1 nelze zapsat: %2").arg(m_Name, Problem));
}

void DoubleTabulka::Priprav(const QVariantList& Row)
{
    const auto bytes = m_Table.encode(Row);
    if (!bytes)
        Selhani(m_Table.error().number, m_Table.errorString());
    m_Pripraveno.append(*bytes);
}

// Starts a new series of rows: Row holds the fixed values and Promenne the column for each
// changing one. The encoded template and the remembered amounts are dropped because they belong to
// the previous series.
void DoubleTabulka::Sablona(const QVariantList& Row, const QList<int>& Promenne)
{
    m_Sablona = Row;
    m_Promenne = Promenne;
    m_SablonaBajty.clear();
    m_Castky = QList<QHash<qint64, QByteArray>>(m_Table.fields().size());
}

// Values pairs with m_Promenne by position, so it must not be longer. The row joins the prepared
// ones only at the end, and a value that fails leaves no partial row behind.
void DoubleTabulka::PripravHodnoty(const QVariantList& Values)
{
    const QList<dbf::DbfField>& fields = m_Table.fields();
    const bool memo = std::any_of(fields.begin(), fields.end(), [](const dbf::DbfField& f) { return f.isMemo(); });
    if (memo) {
        // A memo value is written to its own file as it is encoded: every row goes through the table.
        QVariantList row = m_Sablona;
        for (qsizetype i = 0; i < Values.size(); ++i) {
            if (m_Promenne.at(i) >= 0)
                row[m_Promenne.at(i)] = Values.at(i);
        }
        return Priprav(row);
    }
    // The fixed columns are encoded once, at the first row, so that a value that does not fit
    // fails where it did when every row was encoded whole.
    if (m_SablonaBajty.isEmpty()) {
        const auto bytes = m_Table.encode(m_Sablona);
        if (!bytes)
            Selhani(m_Table.error().number, m_Table.errorString());
        m_SablonaBajty = *bytes;
    }
    QByteArray row = m_SablonaBajty;
    // The non-const data() detaches the copy, so the writes below leave m_SablonaBajty unchanged
    // for the next row.
    char* data = row.data();
    QString problem;
    for (qsizetype i = 0; i < Values.size(); ++i) {
        const int column = m_Promenne.at(i);
        if (column < 0)
            continue;
        const dbf::DbfField& field = fields.at(column);
        const QVariant& value = Values.at(i);
        // A text already in the table's bytes is placed as the encoder would place it.
        if (field.type == 'C' && value.typeId() == QMetaType::QByteArray) {
            const QByteArray& text = *static_cast<const QByteArray*>(value.constData());
            // A longer text is not cut here but goes on to the encoder, which decides about it.
            if (text.size() <= field.length) {
                std::memcpy(data + field.offset, text.constData(), size_t(text.size()));
                std::memset(data + field.offset + text.size(), ' ', size_t(field.length - text.size()));
                continue;
            }
        }
        // Amounts repeat from row to row (the same rents, a line's price and total): their
        // text is made once per column.
        const bool castka = value.metaType() == QMetaType::fromType<vb::Currency>();
        QHash<qint64, QByteArray>& castky = m_Castky[column];
        const auto known = castka ? castky.constFind(value.value<vb::Currency>().raw()) : castky.constEnd();
        if (known != castky.constEnd()) {
            std::memcpy(data + field.offset, known->constData(), size_t(field.length));
            continue;
        }
        const auto bytes = dbf::DbfValue::encode(field, value, *m_Stranka, &problem);
        if (!bytes)
            Selhani(jet::err::FieldTooSmall, problem);
        std::memcpy(data + field.offset, bytes->constData(), size_t(field.length));
        // Once a column holds 20000 amounts, new ones are still encoded but no longer kept, which
        // bounds the memory.
        if (castka && castky.size() < kDoubleTabulkaCastek)
            castky.insert(value.value<vb::Currency>().raw(), *bytes);
    }
    m_Pripraveno.append(row);
}

// Gives a text in the bytes the table writes, which PripravHodnoty can then place in a character
// column without encoding it again.
QByteArray DoubleTabulka::Bajty(const QString& Text) const
{
    return m_Stranka->fromUnicode(Text);
}

void DoubleTabulka::ZahodOdZnacky()
{
    // The mark is a row count, so with 12 rows prepared and the mark at 10 the last two go.
    m_Pripraveno.resize(m_Znacka);
}

int DoubleTabulka::Zapis()
{
    const int count = int(m_Pripraveno.size());
    // On failure the prepared rows and the mark stay as they were, because both are reset only
    // after a successful write.
    if (!m_Table.appendEncoded(m_Pripraveno))
        throw vb::VbError(m_Table.error().number,
                          QStringLiteral("Do tabulky %1 nelze zapsat: %2").arg(m_Name, m_Table.errorString()));
    m_Pripraveno.clear();
    m_Znacka = 0;
    return count;
}

void DoubleTabulka::OdstranPosledni(int Count)
{
    // With 100 rows and Count 3 it removes rows 97, 98 and 99, counting from 0.
    for (int row = m_Table.recordCount() - Count; row < m_Table.recordCount(); ++row)
        m_Table.remove(row);
    // An error left by a removal is discarded, so the caller does not learn of it here.
    m_Table.clearError();
}
