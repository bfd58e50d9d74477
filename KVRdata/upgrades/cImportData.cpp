/*
 * Loads the code book of construction types from Konstrukce.txt into the table KonstrukceTypy.
 * NactiKonstrukceTypy has readLines check and decode the file, then parseAll take the lines apart
 * through parse and compare keys and groups across them, and only then stores rows. A fault in the
 * text is therefore found before the table is touched. Groups and items go into the same table, an
 * item pointing to its group through Parent. Failures leave as vb::VbError, and those about the
 * file carry a Czech message built by KonstrukceChyba.
 */
#include "KVRdata/upgrades/cImportData.h"
#include "platform/core/outside/OutsideFile.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/CzechCount.h"
#include "platform/core/codepage/TextFileLines.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

constexpr int kFileNotFound = 53;
constexpr QChar Tab = u'\t';
// The table's columns: a longer text, a larger number or another object type is no row of it.
constexpr qsizetype kKlicZnaku = 32;
constexpr qsizetype kNazevZnaku = 100;
constexpr qsizetype kJednotkaZnaku = 20;
// The highest qint16, so that numberField can narrow its result without loss.
constexpr int kNejvyssiPoradi = 32767;
// The TABs that end the fields before the note; the note's own may be left out.
constexpr int kPovinnychPoli = 8;
// The fields of a line: nothing stands after the note's TAB.
constexpr int kPoli = 9;
// The longest line: its fields at their widths and a note of many paragraphs. A longer one is
// no line of a code book (a file of another kind, or one without line ends).
constexpr qsizetype kNejdelsiRadek = 65536;

std::shared_ptr<jet::Recordset> openTable(cDAODBServices& services)
{
    auto rs = services.OpenRecordset(QStringLiteral("KonstrukceTypy"), 2);
    if (!rs)
        throw vb::VbError(91);
    return rs;
}

void raise(const jet::Recordset& rs)
{
    throw vb::VbError(rs.lastError().number, rs.lastError().description);
}

// Names and values are paired by position, so both lists must be of the same length. The first
// call that fails ends the row with an exception.
void store(jet::Recordset& rs, const QStringList& names, const QVariantList& values)
{
    if (!rs.AddNew())
        raise(rs);
    for (int i = 0; i < names.size(); ++i) {
        if (!rs.setValue(names.at(i), values.at(i)))
            raise(rs);
    }
    if (!rs.Update())
        raise(rs);
}

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// One line of the file. The group's key, kind, order and name are repeated on each line of the
// group, and parseAll checks that they agree.
struct Record {
    QString groupKey;
    qint16 kind = 0;
    qint16 groupOrder = 0;
    QString groupName;
    QString itemKey;
    qint16 itemOrder = 0;
    QString itemName;
    QString unit;
    QString note;
};

// Why the code book cannot be loaded, in the clerk's words, with the file's name.
class KonstrukceChyba {
public:
    explicit KonstrukceChyba(const QString& path) : m_Name(QDir::toNativeSeparators(path)) { }
    // The other two methods end here, so each message names the file and gives the same advice. As
    // none of them returns, the checks that call them need no return or else after the call.
    [[noreturn]] void soubor(const QString& why, int number = vb::err::InvalidProcedureCall) const
    {
        // Both texts go in with one arg call: a "%2" inside the file's name would otherwise be
        // replaced by the reason.
        throw vb::VbError(number,
                          QStringLiteral("Číselník konstrukcí %1 nelze načíst: %2. Nahraďte soubor souborem z instalace "
                                         "programu.")
                              .arg(m_Name, why));
    }
    [[noreturn]] void radek(int line, const QString& why) const
    {
        soubor(QStringLiteral("řádek %1 %2").arg(line).arg(why));
    }
    [[noreturn]] void pole(int line, const QString& field, const QString& why) const
    {
        radek(line, QStringLiteral("má v poli %1 %2").arg(field, why));
    }

private:
    QString m_Name;
};

// Returns the value as it stands: blanks count towards the width and are kept, and trimming serves
// only to find a required field that is blank. A name of 100 characters passes, one of 101 is
// refused.
QString textField(const KonstrukceChyba& chyba, int line, const QString& field, const QString& value, qsizetype width,
             bool required)
{
    if (required && value.trimmed().isEmpty())
        chyba.pole(line, field, QStringLiteral("prázdnou hodnotu"));
    if (value.size() > width)
        chyba.pole(line, field, QStringLiteral("text o %1 znacích, pole jich pojme nejvýše %2").arg(value.size()).arg(width));
    return value;
}

qint16 numberField(const KonstrukceChyba& chyba, int line, const QString& field, const QString& value, int lowest, int highest)
{
    const QString digits = value.trimmed();
    // The test for emptiness is needed because all_of is true for no characters. Checking the
    // digits keeps out signs, which toInt would take: " 12 " gives 12, while "+5" and "-5" are
    // refused.
    bool ok = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // toInt clears ok for a number too large for an int, so "99999999999" is refused and not read
    // as 0.
    const int n = ok ? digits.toInt(&ok) : 0;
    if (!ok || n < lowest || n > highest)
        chyba.pole(line, field, QStringLiteral("hodnotu „%1“, platí jen celé číslo od %2 do %3").arg(value).arg(lowest).arg(highest));
    return qint16(n);
}

Record parse(const KonstrukceChyba& chyba, int line, const QString& fields)
{
    if (const qsizetype control = codepage::TextFileLines::controlCharacter(fields); control >= 0)
        chyba.radek(line, QStringLiteral("obsahuje neplatný znak na pozici %1").arg(control + 1));
    if (fields.size() > kNejdelsiRadek)
        chyba.radek(line, QStringLiteral("je příliš dlouhý: má %1 znaků, řádek číselníku jich má nejvýše %2")
                              .arg(fields.size())
                              .arg(kNejdelsiRadek));
    // Eight TABs end the eight fields before the note. A line with 7 is reported as having 8
    // fields where 9 are due.
    if (fields.count(Tab) < kPovinnychPoli)
        chyba.radek(line, QStringLiteral("je zkrácený: má %1, řádek číselníku jich má %2 oddělených tabulátorem")
                              .arg(codepage::CzechCount(fields.count(Tab) + 1, QStringLiteral("pole"), QStringLiteral("pole"),
                                                        QStringLiteral("polí")))
                              .arg(kPovinnychPoli + 1));
    // A tenth field would be dropped: the line is not of the code book's form.
    if (const QString rest = fields.section(Tab, kPoli).remove(Tab); !rest.trimmed().isEmpty())
        chyba.radek(line, QStringLiteral("má víc než %1 polí oddělených tabulátorem: za poznámkou (pole %1) je ještě „%2“")
                              .arg(kPoli)
                              .arg(rest.size() > 40 ? rest.left(40) + u'…' : rest));
    // Positions count from 1, as NextTabField expects: start 0 means that nothing has been read
    // yet, and tabPos is 0 when the line has no TAB.
    qint32 start = 0;
    qint32 tabPos = qint32(fields.indexOf(Tab) + 1);
    // Each call moves on by one field, so the calls below must stay in the order of the file's
    // columns, one for each.
    const auto next = [&] { return cImportData::NextTabField(fields, start, tabPos); };
    Record r;
    // Blanks around a key are no part of it: " KD01" is the key KD01, not a key of its own.
    r.groupKey = textField(chyba, line, QStringLiteral("1 (klíč skupiny)"), next().trimmed(), kKlicZnaku, true);
    // Kept in a variable because it is used more than once, and a second next() would already give
    // the third field.
    const QString kind = next();
    static const QStringList kinds{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // Compared as text, so "01" is refused here, though numberField would take it as 1.
    if (!kinds.contains(kind.trimmed()))
        chyba.pole(line, QStringLiteral("2 (typ objektu)"),
                   QStringLiteral("hodnotu „%1“, platí jen 1 (budovy), 2 (byty) nebo 3 (nebyty)").arg(kind));
    r.kind = qint16(kind.trimmed().toInt());
    r.groupOrder = numberField(chyba, line, QStringLiteral("3 (pořadí skupiny)"), next(), 0, kNejvyssiPoradi);
    r.groupName = textField(chyba, line, QStringLiteral("4 (název skupiny)"), next(), kNazevZnaku, true);
    r.itemKey = textField(chyba, line, QStringLiteral("5 (klíč položky)"), next().trimmed(), kKlicZnaku, true);
    r.itemOrder = numberField(chyba, line, QStringLiteral("6 (pořadí položky)"), next(), 0, kNejvyssiPoradi);
    r.itemName = textField(chyba, line, QStringLiteral("7 (název položky)"), next(), kNazevZnaku, true);
    r.unit = textField(chyba, line, QStringLiteral("8 (jednotka)"), next(), kJednotkaZnaku, false);
    r.note = next();
    return r;
}

// Every line checked before a row is stored: a key twice would break the table's unique index
// halfway, a group's lines apart or with other values would make a group of another meaning.
QList<Record> parseAll(const KonstrukceChyba& chyba, const QStringList& lines)
{
    QList<Record> records;
    QHash<QString, int> keys;     // in upper case, as the index compares them -> line
    QHash<QString, int> groups;   // group key -> its first line
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const Record r = parse(chyba, line, lines.at(i));
        const bool newGroup = records.isEmpty() || records.last().groupKey != r.groupKey;
        if (newGroup && (groups.contains(r.groupKey) || keys.contains(r.groupKey.toUpper())))
            chyba.radek(line, QStringLiteral("má klíč skupiny „%1“, který je už na řádku %2; řádky jedné skupiny jdou za sebou")
                                  .arg(r.groupKey)
                                  .arg(groups.value(r.groupKey, keys.value(r.groupKey.toUpper()))));
        if (!newGroup) {
            // Each line adds exactly one record, so the record of line n stands at index n - 1.
            const Record& first = records.at(groups.value(r.groupKey) - 1);
            if (first.kind != r.kind || first.groupOrder != r.groupOrder || first.groupName != r.groupName)
                chyba.radek(line, QStringLiteral("má u skupiny „%1“ jiný typ objektu, pořadí nebo název než řádek %2")
                                      .arg(r.groupKey)
                                      .arg(groups.value(r.groupKey)));
        }
        // Entered before the item's key is looked up, so that an item with the key of the group
        // begun on its own line is found.
        if (newGroup) {
            groups.insert(r.groupKey, line);
            keys.insert(r.groupKey.toUpper(), line);
        }
        // Lines count from 1, so the 0 that value gives for an unknown key means that the key is
        // free. The same line number can only come from the group key entered just above.
        if (const int before = keys.value(r.itemKey.toUpper()); before == line)
            chyba.radek(line, QStringLiteral("má klíč položky „%1“ stejný jako klíč skupiny").arg(r.itemKey));
        else if (before > 0)
            chyba.radek(line, QStringLiteral("má klíč položky „%1“, který je už na řádku %2").arg(r.itemKey).arg(before));
        keys.insert(r.itemKey.toUpper(), line);
        records << r;
    }
    if (records.isEmpty())
        chyba.soubor(QStringLiteral("soubor neobsahuje žádný řádek"));
    return records;
}

QStringList readLines(const QString& path, const KonstrukceChyba& chyba)
{
    QFile file(path);
    // Asked first, so that a missing file gets its own error number and not the general one for a
    // file that cannot be read.
    if (!file.exists())
        chyba.soubor(QStringLiteral("soubor nebyl nalezen"), kFileNotFound);
    if (const QString kind = outside::OutsideFile::Kind(path); !kind.isEmpty())
        chyba.soubor(QStringLiteral("není to soubor, ale %1").arg(kind));
    QString refusal;
    const std::optional<QByteArray> read = outside::OutsideFile::ReadAll(path, &refusal);
    if (!read)
        chyba.soubor(QStringLiteral("soubor nelze přečíst (%1)").arg(refusal));
    const QByteArray bytes = *read;
    const std::optional<QString> text = codepage::TextFileLines::decode(bytes, codepage::CodePage::windows1250());
    if (!text) {
        // Used only for the message, to say where the text stops being readable. A zero byte means
        // that the file is no text at all, and then no place is given.
        codepage::CzechTextCodePage czech;
        czech.add(bytes);
        chyba.soubor(bytes.contains('\0') ? QStringLiteral("soubor není textový")
                                           : QStringLiteral("soubor není v kódování windows-1250 ani IBM 852: ") + czech.where());
    }
    return cImportData::recordsOf(*text);
}

} // namespace

// Returns the field that ends at TabPos and moves both positions to the next one. For "KD01", TAB,
// "2", TAB the first call has Start 0 and TabPos 5, returns "KD01" and leaves 6 and 7; the second
// returns "2" and leaves 8 and 0.
QString cImportData::NextTabField(const QString& Line, qint32& Start, qint32& TabPos)
{
    // 0 means that no TAB is left, and further calls keep returning an empty text.
    if (TabPos == 0)
        return QString();
    const qint32 from = Start == 0 ? 1 : Start;
    const QString field = Line.mid(from - 1, TabPos - from);
    Start = TabPos + 1;
    // Start - 1 is the index, counted from 0, of the character after the TAB. A search without
    // result gives -1, which the + 1 turns into the 0 that ends the reading.
    TabPos = qint32(Line.indexOf(Tab, Start - 1) + 1);
    return field;
}

QStringList cImportData::recordsOf(const QString& text)
{
    // As every reader of the program's text files: a copy saved elsewhere ends its lines otherwise.
    return codepage::TextFileLines::split(text);
}

void cImportData::NactiKonstrukceTypy()
{
    if (!m_DAODataDB)
        throw vb::VbError(91);
    const QString path = home::shippedFile(QStringLiteral("Konstrukce.txt"));
    const KonstrukceChyba chyba(path);
    const QList<Record> records = parseAll(chyba, readLines(path, chyba));
    // Two recordsets on one table: groups can move to the row just added while items goes on
    // adding rows. Two lines of KD01 and one of KD02 make five rows, two groups and three items.
    const auto groups = openTable(*m_DAODataDB);
    const auto items = openTable(*m_DAODataDB);
    QString lastGroup;
    QVariant groupId;
    for (const Record& r : records) {
        // Comparing with the previous key is enough, since parseAll lets through only groups whose
        // lines stand together. Keys are never empty, so the first line always starts a group.
        if (r.groupKey != lastGroup) {
            store(*groups, {QStringLiteral("RowGUID"), QStringLiteral("Objekt_typ"), QStringLiteral("Poradi"),
                            QStringLiteral("Nazev")},
                  {r.groupKey, r.kind, r.groupOrder, r.groupName});
            // After Update the new row is not the current one. Without the move to LastModified,
            // ID would be read from another row and the items would hang under the wrong group.
            if (!groups->setBookmark(groups->LastModified()))
                raise(*groups);
            groupId = groups->value(QStringLiteral("ID"));
            lastGroup = r.groupKey;
        }
        // An item takes the kind of its group, which parseAll found equal on all the group's
        // lines. An empty unit or note is stored as Null.
        store(*items, {QStringLiteral("RowGUID"), QStringLiteral("Objekt_typ"), QStringLiteral("Parent"),
                       QStringLiteral("Poradi"), QStringLiteral("Nazev"), QStringLiteral("Jednotka"),
                       QStringLiteral("Poznamka")},
              {r.itemKey, r.kind, groupId, r.itemOrder, r.itemName, textOrNull(r.unit), textOrNull(r.note)});
    }
    items->Close();
    groups->Close();
}
