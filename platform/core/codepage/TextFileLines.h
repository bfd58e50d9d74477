#pragma once
// The lines of a text file that peers exchange in a single-byte code page. Such a file is
// sometimes saved again by another program (Notepad writes UTF-8 today): the Unicode forms that
// UnicodeForm tells apart are read as what they are, and so is Czech text in IBM 852 or
// ISO 8859-2 where windows-1250 is expected (CzechTextCodePage); text in another code page is
// no text this reader gives, so it never arrives garbled.
#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/CzechTextCodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QIODevice;

namespace codepage {

class TextFileLines {
public:
    // The text of the bytes: UTF-8 (with or without its mark) and UTF-16 with a mark as
    // Unicode, Czech in IBM 852 or ISO 8859-2 as such when windows-1250 is expected, anything
    // else in the code page. nullopt for bytes with a NUL and no UTF-16 mark, and for bytes that
    // read as Czech in no code page known here where windows-1250 is expected: no text this
    // reader can tell.
    static std::optional<QString> decode(QByteArrayView bytes, const CodePage& singleByte);
    // The code page a single-byte text is read in: `singleByte`, or the one Czech in it is in
    // where windows-1250 is expected; nullopt when that is none known here.
    static std::optional<CodePage> singleByteOf(QByteArrayView bytes, const CodePage& singleByte);
    // The lines of a text, each ended by CR LF, LF or CR alone. Empty or blank lines at the end
    // (and a DOS end-of-file mark, Ctrl+Z) make no lines; those inside the text do.
    static QStringList split(const QString& text);
    // Both: nullopt when the bytes are no text.
    static std::optional<QStringList> read(QByteArrayView bytes, const CodePage& singleByte);
    // The lines of the rest of a file as `read` gives them, one at a time (index from 0) and
    // without holding the whole file: the device is read twice, once to tell its form. False
    // when the bytes are no text (nothing was given then) or the device cannot be read again;
    // `notCzech`, when given, then tells where single-byte text is Czech in no known code page.
    using Line = std::function<void(qsizetype index, const QString& line)>;
    static bool forEachLine(QIODevice& device, const CodePage& singleByte, const Line& line,
                            std::optional<CzechTextCodePage>* notCzech = nullptr);
    // The first character of a line that no text file holds (a control character other than
    // TAB); -1 when there is none.
    static qsizetype controlCharacter(QStringView line);
};

} // namespace codepage
