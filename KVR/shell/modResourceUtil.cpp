/*
 * Turns numeric codes into their texts by way of the string table in the resources. Each public
 * function picks the table row for its kind of code, and codeText then looks in that row for the
 * item named after the code. The table is read once, at the first lookup; an id it does not hold
 * gives an empty string.
 */
#include "KVR/shell/modResourceUtil.h"

#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QFile>
#include <QHash>

namespace modResourceUtil {

namespace {

constexpr int kKoupelna = 201;
constexpr int kKlozet = 202;
constexpr int kVytapeni = 207;

// "number TAB text" lines; "#" starts a comment line.
QHash<int, QString> readTable()
{
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings/StringTable.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype tab = line.indexOf(u'\t');
        if (line.startsWith(u'#') || tab < 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (ok)
            table.insert(id, line.mid(tab + 1));
    }
    return table;
}

// A Null code gives an empty text, while a code that cannot be converted or looked up without an
// exception gives "nenalezen", so callers get a text in either case.
QString codeText(int id, const QVariant& code)
{
    if (vb::isNull(code))
        return {};
    try {
        // Code 3 is looked for under the name "K3".
        const QString name = QStringLiteral("K") + vb::CStr(code);
        return GetStringItem(LoadResString(id), name, QStringLiteral("nenalezen")).toString();
    } catch (...) {
        return QStringLiteral("nenalezen");
    }
}

} // namespace

QString LoadResString(int id)
{
    static const QHash<int, QString> table = readTable();
    return table.value(id);
}

QString KoupelnaText(const QVariant& Code)
{
    return codeText(kKoupelna, Code);
}

QString KlozetText(const QVariant& Code)
{
    return codeText(kKlozet, Code);
}

QString VytapeniText(const QVariant& Code)
{
    return codeText(kVytapeni, Code);
}

} // namespace modResourceUtil
