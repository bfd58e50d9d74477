/*
 * Reads the rows of a DBF table straight from the bytes of its file and adds new ones in a batch.
 * Rows are encoded into m_Pripraveno, either whole by Priprav or, where they differ in a few
 * columns, by Sablona and then PripravHodnoty. Nothing reaches the file until Zapis appends the
 * batch; OdstranPosledni can then remove the last rows again. Otevri comes first, as it opens the
 * table and sets the code page used for reading and writing. Failures are thrown as VbError,
 * except in OdstranPosledni.
 */
#include "KVRZaklad/prescriptions/DoubleTabulka.h"

#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/dbf/DbfValue.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/vb/VbError.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

void DoubleTabulka::Otevri(const QString& Name, const QString& Path, int CodePage)
{
    m_Name = Name;
    // An empty path is caught before any attempt to open, so the message can say that the file is
    // missing from the company's list instead of giving a file error.
    if (Path.isEmpty() || !m_Table.open(Path, dbf::DbfTable::OpenMode::ReadWrite))
        throw vb::VbError(3044, QStringLiteral("Tabulku %1 účetnictví DOUBLE 9.x nelze otevřít (%2).")
                                     .arg(Name, Path.isEmpty() ? QStringLiteral("chybí v seznamu souborů firmy")
                                                               : m_Table.errorString()));
    // Converted texts stand in the characters under which DOUBLE's bytes arrive.
    m_CodePage = codepage::CzechLetters::arrivalCodePage(CodePage);
    m_Table.setTextCodePage(m_CodePage);
}

void DoubleTabulka::Zavri()
{
    m_Table.close();
}

QList<QStringList> DoubleTabulka::Texty(const QStringList& Columns)
{
    QList<dbf::DbfField> fields;
    // The columns are looked up before the file is read, so an unknown name fails without reading
    // a large table.
    for (const QString& name : Columns) {
        const int column = m_Table.fieldIndex(name);
        if (column < 0)
            throw vb::VbError(3265, QStringLiteral("Tabulka %1 nemá sloupec %2.").arg(m_Name, name));
        fields << m_Table.fields().at(column);
    }
    const QByteArray all = Soubor();
    // A DBF header keeps its own length in bytes 8 and 9 and the length of a record in bytes 10
    // and 11, low byte first.
    const qsizetype header = qFromLittleEndian<quint16>(all.constData() + 8);
    const qsizetype length = qFromLittleEndian<quint16>(all.constData() + 10);
    const codepage::CodePage page = m_CodePage.value_or(codepage::CodePage::windows1250());
    QList<QStringList> rows;
    for (int row = 0; row < m_Table.recordCount(); ++row) {
        // With a header of 97 bytes and records of 40, row 2 starts at 97 + 2 * 40 = 177. The
        // first byte of a record is its deletion flag, "*" for a deleted row, and field offsets
        // count from that byte.
        const qsizetype at = header + row * length;
        if (all.at(at) == '*')
            continue;
        QStringList values;
        for (const dbf::DbfField& field : fields) {
            QString text = page.toUnicode(QByteArrayView(all).sliced(at + field.offset, field.length).toByteArray());
            // Only the blanks at the end are filling; those at the start belong to the value and
            // stay.
            while (text.endsWith(u' '))
                text.chop(1);
            values << text;
        }
        rows << values;
    }
    return rows;
}

QByteArray DoubleTabulka::Soubor()
{
    QFile file(m_Table.path());
    const QByteArray all = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A file that cannot be opened gives an empty array and ends here as well. Twelve bytes are
    // the least that hold both lengths read below.
    if (all.size() < 12)
        throw vb::VbError(3051, QStringLiteral("Tabulku %1 nelze přečíst.").arg(m_Name));
    const qsizetype header = qFromLittleEndian<quint16>(all.constData() + 8);
    const qsizetype length = qFromLittleEndian<quint16>(all.constData() + 10);
    // The callers index the bytes without further checks, so the whole of the last row must be
    // present. Bytes after it are allowed. The product is taken in qsizetype because a large table
    // can exceed the range of int.
    if (header + qsizetype(m_Table.recordCount()) * length > all.size())
        throw vb::VbError(3051, QStringLiteral("Tabulka %1 je poškozená.").arg(m_Name));
    return all;
}

int DoubleTabulka::ZivychRadku()
{
    const QByteArray all = Soubor();
    const qsizetype header = qFromLittleEndian<quint16>(all.constData() + 8);
    const qsizetype length = qFromLittleEndian<quint16>(all.constData() + 10);
    int live = 0;
    for (int row = 0; row < m_Table.recordCount(); ++row)
        live += all.at(header + row * length) == '*' ? 0 : 1;
    return live;
}

// An unknown name keeps its place as a negative index, so the result lines up with Names;
// PripravHodnoty skips such columns.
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
        const int column = m_Table.fieldIndex(it.key());
        // Names the table does not have are dropped without an error.
        if (column >= 0)
            row[column] = it.value();
    }
    return row;
}

// Does not return, so callers may use the encoded bytes right after their check.
void DoubleTabulka::Selhani(int Number, const QString& Problem) const
{
    throw vb::VbError(Number, QStringLiteral("Do tabulky %1 nelze zapsat: %2").arg(m_Name, Problem));
}

codepage::CodePage DoubleTabulka::ZapisovaStranka() const
{
    // The page set by Otevri wins, then the one named in the table's header, then Windows 1250.
    return m_Table.textCodePage().value_or(m_Table.languageDriverCodePage().value_or(codepage::CodePage::windows1250()));
}

void DoubleTabulka::Priprav(const QVariantList& Row)
{
    const auto bytes = m_Table.encode(Row);
    if (!bytes)
        Selhani(m_Table.error().number, m_Table.errorString());
    // Reached only when the whole row was encoded, so a failed row leaves nothing half written in
    // the batch.
    m_Pripraveno.append(*bytes);
}

void DoubleTabulka::Sablona(const QVariantList& Row, const QList<int>& Promenne)
{
    m_Sablona = Row;
    m_Promenne = Promenne;
    // The encoded template must go with the old row, or the next rows would carry its fixed
    // columns.
    m_SablonaBajty.clear();
}

// Values go with Promenne by position and must not outnumber it. With Promenne 3, -1, 5 the first
// value goes to column 3, the second is dropped and the third goes to column 5.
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
    // data() detaches the copy, so the writes below do not touch the shared template.
    char* data = row.data();
    const codepage::CodePage page = ZapisovaStranka();
    QString problem;
    for (qsizetype i = 0; i < Values.size(); ++i) {
        const int column = m_Promenne.at(i);
        if (column < 0)
            continue;
        const dbf::DbfField& field = fields.at(column);
        const auto bytes = dbf::DbfValue::encode(field, Values.at(i), page, &problem);
        if (!bytes)
            Selhani(jet::err::FieldTooSmall, problem);
        std::memcpy(data + field.offset, bytes->constData(), size_t(field.length));
    }
    m_Pripraveno.append(row);
}

QByteArray DoubleTabulka::Bajty(const QString& Text) const
{
    return ZapisovaStranka().fromUnicode(Text);
}

void DoubleTabulka::ZahodOdZnacky()
{
    // Rows prepared before the mark stay in the batch; only the later ones are dropped.
    m_Pripraveno.resize(m_Znacka);
}

int DoubleTabulka::Zapis()
{
    const int count = int(m_Pripraveno.size());
    if (!m_Table.appendEncoded(m_Pripraveno))
        throw vb::VbError(m_Table.error().number,
                          QStringLiteral("Do tabulky %1 nelze zapsat: %2").arg(m_Name, m_Table.errorString()));
    // Cleared only after a successful append, so a failed one keeps the batch. The mark returns to
    // 0 with it, since a mark beyond the end would make ZahodOdZnacky lengthen the list.
    m_Pripraveno.clear();
    m_Znacka = 0;
    return count;
}

void DoubleTabulka::OdstranPosledni(int Count)
{
    // Counts back from the end of the table, so the rows must still be the last ones: with 120
    // records and a Count of 3, rows 117 to 119 are removed.
    for (int row = m_Table.recordCount() - Count; row < m_Table.recordCount(); ++row)
        m_Table.remove(row);
    // Failures to remove are ignored, and their error is cleared so that it is not taken for that
    // of a later call.
    m_Table.clearError();
}
