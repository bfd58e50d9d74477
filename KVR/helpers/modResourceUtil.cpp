/*
 * Turns a stored code into its display text: the public functions differ only in the string-table
 * id they pass to codeText, which looks up the entry named K plus the code in that line.
 */
#include "KVR/helpers/modResourceUtil.h"

#include "KVR/helpers/NumberedLines.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

namespace modResourceUtil {

namespace {

constexpr int kKoupelna = 201;
constexpr int kKlozet = 202;
constexpr int kVytapeni = 207;

QString codeText(int id, const QVariant& code)
{
    if (vb::isNull(code))
        return {};
    try {
        const QString name = QStringLiteral("K") + vb::CStr(code);
        return GetStringItem(LoadResString(id), name, QStringLiteral("nenalezen")).toString();
    } catch (...) {
        return QStringLiteral("nenalezen");
    }
}

} // namespace

QString LoadResString(int id)
{
    // Read on the first call and kept for the life of the process; an id without a line gives an
    // empty text.
    static const QHash<int, QString> table = ReadNumberedLines(QStringLiteral(":/strings/StringTable.txt"));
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
