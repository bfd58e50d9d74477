/*
 * Turns bytes into text and text into lines, by two routes. The one for bytes in memory decodes
 * them whole, then splits. The one for a device scans it first to settle its form, seeks back and
 * decodes piece by piece, handing each line to a callback. Both ask the same Czech detector for
 * the single-byte page, and both drop blank lines at the end.
 */
#include "platform/core/codepage/TextFileLines.h"

#include "platform/core/codepage/UnicodeForm.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace codepage {

namespace {

constexpr qint64 kTextFileBlock = 1 << 20;

// What the whole of a file's bytes tell of its form, read block by block.
struct TextFileForm {
    UnicodeForm form = UnicodeForm::None;
    CzechTextCodePage czech;
};

std::optional<TextFileForm> scanTextFileForm(QIODevice& device)
{
    // The scan starts where the caller left the device, and the second pass must start at the same
    // place.
    const qint64 start = device.pos();
    bool high = false;
    bool utf8 = true;
    bool first = true;
    TextFileForm form;
    // Line by line, so that no character of UTF-8 is cut in two.
    while (!device.atEnd()) {
        const QByteArray line = device.readLine(kTextFileBlock);
        if (line.isEmpty())
            break;
        if (first && (line.startsWith("\xEF\xBB\xBF") || line.startsWith("\xFF\xFE") || line.startsWith("\xFE\xFF"))) {
            form.form = unicodeFormOf(line.left(3));
            break;
        }
        first = false;
        // A NUL without a mark is noted as UTF-16 too; decode() then finds no mark and refuses the
        // bytes.
        if (line.contains('\0')) {
            form.form = UnicodeForm::Utf16;
            break;
        }
        if (std::any_of(line.begin(), line.end(), [](char c) { return uchar(c) > 127; })) {
            high = true;
            // One line with high bytes that are not UTF-8 makes the whole file single-byte. A file
            // of ASCII alone keeps None, as high stays false.
            utf8 = utf8 && unicodeFormOf(line) == UnicodeForm::Utf8;
        }
        form.czech.add(line);
    }
    if (form.form == UnicodeForm::None && high && utf8)
        form.form = UnicodeForm::Utf8;
    if (!device.seek(start))
        return std::nullopt;
    return form;
}

// The line ends of one piece (CR LF, LF or CR alone) taken off, each line given in turn.
void splitTextFilePiece(const QString& piece, const std::function<void(const QString&)>& give)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        give(piece.mid(from, i - from));
        // CR LF is one line end. The caller gathers a piece until a line feed or the file's end,
        // so the pair is never cut between two pieces.
        if (c == u'\r' && i + 1 < piece.size() && piece.at(i + 1) == u'\n')
            ++i;
        from = i + 1;
    }
    if (from < piece.size())
        give(piece.mid(from));
}

} // namespace

std::optional<CodePage> TextFileLines::singleByteOf(QByteArrayView bytes, const CodePage& singleByte)
{
    // Detection runs only where windows-1250 is expected; another code page is taken at the
    // caller's word.
    if (!(singleByte == CodePage::windows1250()))
        return singleByte;
    CzechTextCodePage czech;
    czech.add(bytes);
    return czech.codePage();
}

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
        // The decoder's call returns a proxy that decodes when it becomes a QString. The type must
        // be spelled out here: with auto, hasError() would be asked before anything was decoded.
        const QString text = decoder(bytes.sliced(2));
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    case UnicodeForm::None:
        break;
    }
    const std::optional<CodePage> page = singleByteOf(bytes, singleByte);
    if (!page)
        return std::nullopt;
    return page->toUnicode(bytes);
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
    // "a", "", "b", " " becomes "a", "", "b": only the blank run at the end goes.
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

bool TextFileLines::forEachLine(QIODevice& device, const CodePage& singleByte, const Line& line,
                                std::optional<CzechTextCodePage>* notCzech)
{
    const std::optional<TextFileForm> form = scanTextFileForm(device);
    if (!form)
        return false;
    const bool unicode = form->form != UnicodeForm::None;
    const std::optional<CodePage> page = singleByte == CodePage::windows1250() ? form->czech.codePage() : singleByte;
    // page may be empty for a Unicode file, whose bytes the detector also counted; it is
    // dereferenced below only when unicode is false.
    if (!unicode && !page) {
        if (notCzech)
            *notCzech = form->czech;
        return false;
    }
    // UTF-16 is rare and has no single-byte line ends: it is read whole.
    if (form->form == UnicodeForm::Utf16) {
        const auto lines = read(device.readAll(), singleByte);
        for (qsizetype i = 0; lines && i < lines->size(); ++i)
            line(i, lines->at(i));
        return lines.has_value();
    }
    if (form->form == UnicodeForm::Utf8Bom)
        device.read(3);
    // Blank lines wait for a line after them: at the end they make no lines.
    qsizetype index = 0;
    qsizetype blank = 0;
    // For "a", "", "", "b" the two blanks wait, then get indexes 1 and 2 just before "b" gets 3,
    // so indexes have no gaps. A waiting blank is given as an empty string, without its spaces.
    const auto give = [&](const QString& text) {
        if (text.trimmed().isEmpty()) {
            ++blank;
            return;
        }
        for (; blank > 0; --blank)
            line(index++, QString());
        line(index++, text);
    };
    // A piece ends with a line feed (a line longer than a block, or a file of CR alone, is
    // gathered until one comes or the file ends).
    QByteArray piece;
    while (!device.atEnd()) {
        const QByteArray read = device.readLine(kTextFileBlock);
        // Not at the end, yet nothing read: the device failed. Lines may already have been given
        // by then.
        if (read.isEmpty())
            return false;
        piece += read;
        // Decoding waits for the whole line, as a block's edge may fall inside a UTF-8 character.
        // A line of 2.5 MiB takes three reads.
        if (!piece.endsWith('\n') && !device.atEnd())
            continue;
        // If the mark stands alone after the last line end, the piece becomes empty and gives no
        // line.
        if (device.atEnd() && piece.endsWith('\x1A'))
            piece.chop(1);
        splitTextFilePiece(unicode ? QString::fromUtf8(piece) : page->toUnicode(piece), give);
        piece.clear();
    }
    return true;
}

qsizetype TextFileLines::controlCharacter(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // U+FFFD counts as well, since decoders put it where bytes had no valid meaning. The
        // result is an index in UTF-16 units.
        if (c != u'\t' && (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter))
            return i;
    }
    return -1;
}

} // namespace codepage
