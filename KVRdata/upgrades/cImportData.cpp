#include "KVRdata/upgrades/cImportData.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr int FileNotFound = 53;
constexpr int NoCurrentRecord = 3021;
constexpr QChar Tab = u'\t';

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

// CInt takes Empty for 0; an empty field must fail as the text it is.
qint16 toShort(const QString& text)
{
    if (text.trimmed().isEmpty())
        throw vb::VbError(13);
    return vb::CInt(text);
}

struct Record {
    QString groupKey;
    qint16 kind;
    qint16 groupOrder;
    QString groupName;
    QString itemKey;
    qint16 itemOrder;
    QString itemName;
    QString unit;
    QString note;
};

Record parse(const QString& line)
{
    qint32 start = 0;
    qint32 tabPos = qint32(line.indexOf(Tab) + 1);
    const auto next = [&] { return cImportData::NextTabField(line, start, tabPos); };
    Record r;
    r.groupKey = next();
    r.kind = toShort(next());
    r.groupOrder = toShort(next());
    r.groupName = next();
    r.itemKey = next();
    r.itemOrder = toShort(next());
    r.itemName = next();
    r.unit = next();
    r.note = next();
    return r;
}

QByteArray readFile()
{
    QFile file(home::shippedFile(QStringLiteral("Konstrukce.txt")));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::VbError(FileNotFound);
    return file.readAll();
}

} // namespace

QString cImportData::NextTabField(const QString& Line, qint32& Start, qint32& TabPos)
{
    if (TabPos == 0)
        return QString();
    const qint32 from = Start == 0 ? 1 : Start;
    const QString field = Line.mid(from - 1, TabPos - from);
    Start = TabPos + 1;
    TabPos = qint32(Line.indexOf(Tab, Start - 1) + 1);
    return field;
}

QStringList cImportData::recordsOf(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n?"));
    QStringList lines = text.split(lineEnd);
    // The text after the last line end is a line only when it holds something.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void cImportData::NactiKonstrukceTypy()
{
    if (!m_DAODataDB)
        throw vb::VbError(91);
    const QStringList lines = recordsOf(codepage::CodePage::windows1250().toUnicode(readFile()));
    const auto groups = openTable(*m_DAODataDB);
    const auto items = openTable(*m_DAODataDB);
    QString lastGroup;
    QVariant groupId;
    for (const QString& line : lines) {
        const Record r = parse(line);
        if (r.groupKey != lastGroup) {
            store(*groups, {QStringLiteral("RowGUID"), QStringLiteral("Objekt_typ"), QStringLiteral("Poradi"),
                            QStringLiteral("Nazev")},
                  {r.groupKey, r.kind, r.groupOrder, r.groupName});
            if (!groups->setBookmark(groups->LastModified()))
                raise(*groups);
            groupId = groups->value(QStringLiteral("ID"));
            lastGroup = r.groupKey;
        }
        if (!groupId.isValid())
            throw vb::VbError(NoCurrentRecord, QStringLiteral("No current record."));
        store(*items, {QStringLiteral("RowGUID"), QStringLiteral("Objekt_typ"), QStringLiteral("Parent"),
                       QStringLiteral("Poradi"), QStringLiteral("Nazev"), QStringLiteral("Jednotka"),
                       QStringLiteral("Poznamka")},
              {r.itemKey, r.kind, groupId, r.itemOrder, r.itemName, textOrNull(r.unit), textOrNull(r.note)});
    }
    items->Close();
    groups->Close();
}
