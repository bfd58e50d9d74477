#include "platform/core/codepage/TextFileLines.h"

#include "platform/core/codepage/UnicodeForm.h"

#include <QStringDecoder>

namespace codepage {

std::optional<QString> TextFileLines::decode(QByteArrayView bytes, const CodePage& singleByte)
{
    switch (unicodeFormOf(bytes)) {
    case UnicodeForm::Utf8:
        return QString::fromUtf8(bytes);
    case UnicodeForm::Utf8Bom:
        return QString::fromUtf8(bytes.sliced(3));
    case UnicodeForm::Utf16: {
        const bool little = bytes.startsWith("\xFF\xFE");
        if (!little && !bytes.startsWith("\xFE\xFF"))
            return std::nullopt;
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder(bytes.sliced(2));
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    case UnicodeForm::None:
        break;
    }
    return singleByte.toUnicode(bytes);
}

QStringList TextFileLines::split(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.endsWith(u'\x1A') ? text.size() - 1 : text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QStringList> TextFileLines::read(QByteArrayView bytes, const CodePage& singleByte)
{
    const auto text = decode(bytes, singleByte);
    if (!text)
        return std::nullopt;
    return split(*text);
}

qsizetype TextFileLines::controlCharacter(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c != u'\t' && (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter))
            return i;
    }
    return -1;
}

} // namespace codepage
