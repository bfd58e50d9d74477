#pragma once
// The byte-to-character table of one single-byte code page and its reverse.
#include <QHash>
#include <array>

namespace codepage {

class CodePageTable {
public:
    // Table of an ICU converter ("windows-1250", "ibm-852"); undefined bytes decode to U+00xx.
    static CodePageTable fromIcu(const char* converterName);
    // Kamenický: IBM 437 with the Czech and Slovak letters in place of some of its characters.
    static CodePageTable kamenicky();

    char16_t toUnicode(unsigned char byte) const { return chars_[byte]; }
    // -1 when the code page has no byte for the character.
    int fromUnicode(char16_t ch) const;

private:
    void setChar(unsigned char byte, char16_t ch);
    void buildReverse();

    std::array<char16_t, 256> chars_{};
    QHash<char16_t, unsigned char> bytes_;
};

} // namespace codepage
