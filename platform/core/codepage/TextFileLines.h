#pragma once
// The lines of a text file that peers exchange in a single-byte code page. Such a file is
// sometimes saved again by another program (Notepad writes UTF-8 today): the Unicode forms that
// UnicodeForm tells apart are read as what they are, so the text never arrives garbled.
#include "platform/core/codepage/CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace codepage {

class TextFileLines {
public:
    // The text of the bytes: UTF-8 (with or without its mark) and UTF-16 with a mark as
    // Unicode, anything else in the code page. nullopt for bytes with a NUL and no UTF-16 mark,
    // which are no text this reader can tell.
    static std::optional<QString> decode(QByteArrayView bytes, const CodePage& singleByte);
    // The lines of a text, each ended by CR LF, LF or CR alone. Empty or blank lines at the end
    // (and a DOS end-of-file mark, Ctrl+Z) make no lines; those inside the text do.
    static QStringList split(const QString& text);
    // Both: nullopt when the bytes are no text.
    static std::optional<QStringList> read(QByteArrayView bytes, const CodePage& singleByte);
    // The first character of a line that no text file holds (a control character other than
    // TAB); -1 when there is none.
    static qsizetype controlCharacter(QStringView line);
};

} // namespace codepage
