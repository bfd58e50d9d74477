#include "platform/core/registry/SettingsFile.h"
#include "platform/core/ini/TextLines.h"

#include <QStringDecoder>

namespace registry {
namespace {

const QLatin1String kDwordPrefix("dword:");

const char kHeader[] =
    "; Kaveron settings. Each [key] line is followed by its values:\n"
    ";   \"name\"=\"text\"  or  \"name\"=dword:number\n"
    "; Written by the program; comments are not kept.\n";

char16_t escapeLetter(QChar c)
{
    switch (c.unicode()) {
    case u'\\': return u'\\';
    case u'"': return u'"';
    case u'\n': return u'n';
    case u'\r': return u'r';
    case u'\t': return u't';
    default: return 0;
    }
}

std::optional<QChar> unescapeLetter(QChar c)
{
    switch (c.unicode()) {
    case u'\\': return QChar(u'\\');
    case u'"': return QChar(u'"');
    case u'n': return QChar(u'\n');
    case u'r': return QChar(u'\r');
    case u't': return QChar(u'\t');
    default: return std::nullopt;
    }
}

bool isComment(QStringView line)
{
    return line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#');
}

} // namespace

QString SettingsFile::quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (const char16_t letter = escapeLetter(c)) {
            out += QLatin1Char('\\');
            out += QChar(letter);
        } else if (c.category() == QChar::Other_Control) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

std::optional<QString> SettingsFile::readQuoted(QStringView line, qsizetype& pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString out;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            pos = i + 1;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= line.size())
            return std::nullopt;
        if (line[i] == u'u') {
            bool ok = false;
            const ushort code = line.mid(i + 1, 4).toUShort(&ok, 16);
            if (!ok || i + 4 >= line.size())
                return std::nullopt;
            out += QChar(code);
            i += 4;
        } else if (const auto plain = unescapeLetter(line[i])) {
            out += *plain;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QString> SettingsFile::keyHeader(QStringView line)
{
    if (!line.startsWith(u'[') || !line.endsWith(u']'))
        return std::nullopt;
    const QString path = Key::normalizedPath(line.mid(1, line.size() - 2).toString());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<Value> SettingsFile::valueData(QStringView data)
{
    if (data.startsWith(kDwordPrefix)) {
        bool ok = false;
        const qulonglong number = data.mid(kDwordPrefix.size()).toULongLong(&ok, 10);
        if (!ok || number > 0xFFFFFFFFULL)
            return std::nullopt;
        return Value::fromDword(static_cast<quint32>(number));
    }
    qsizetype pos = 0;
    const auto text = readQuoted(data, pos);
    if (!text || pos != data.size())
        return std::nullopt;
    return Value::fromString(*text);
}

std::optional<Key::NamedValue> SettingsFile::valueLine(QStringView line)
{
    qsizetype pos = 0;
    const auto name = readQuoted(line, pos);
    if (!name)
        return std::nullopt;
    QStringView rest = line.mid(pos).trimmed();
    if (!rest.startsWith(u'='))
        return std::nullopt;
    const auto value = valueData(rest.mid(1).trimmed());
    if (!value)
        return std::nullopt;
    return Key::NamedValue{*name, *value};
}

SettingsFile::Parsed SettingsFile::parse(const QByteArray& bytes)
{
    Parsed parsed;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    parsed.badEncoding = decoder.hasError();

    // Values under a header that cannot be read have no key to go to: they count as damaged.
    bool inReadableKey = false;
    const QStringList lines = ini::splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (isComment(line))
            continue;
        if (line.startsWith(u'[')) {
            const auto path = keyHeader(line);
            inReadableKey = path.has_value();
            if (inReadableKey)
                parsed.keys.append(Key(*path));
            else
                parsed.damagedLines.append(int(i + 1));
            continue;
        }
        const auto value = inReadableKey ? valueLine(line) : std::nullopt;
        if (value)
            parsed.keys.last().setValue(value->first, value->second);
        else
            parsed.damagedLines.append(int(i + 1));
    }
    return parsed;
}

QByteArray SettingsFile::format(const QList<const Key*>& keys)
{
    QString out = QString::fromUtf8(kHeader);
    for (const Key* key : keys) {
        out += QStringLiteral("\n[%1]\n").arg(key->path());
        for (const Key::NamedValue& v : key->values()) {
            const QString data = v.second.isDword() ? kDwordPrefix + v.second.toString()
                                                    : quoted(v.second.toString());
            out += quoted(v.first) + QLatin1Char('=') + data + QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

} // namespace registry

