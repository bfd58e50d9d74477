/*
 * Finds a code page by name or number and converts text to bytes and back through a table of 256
 * characters. A CodePage holds just its id, so copies are cheap and share the tables, which
 * table() builds at its first call. Decoding gives a character for every byte, while encoding can
 * lose characters; canEncode tells beforehand whether it would.
 */
#include "platform/core/codepage/CodePage.h"

#include "platform/core/codepage/CodePageTable.h"

namespace codepage {

namespace {

struct Alias {
    const char* name;   // already normalised: lower case, no spaces, '-' or '_'
    CodePage::Id id;
};

// A name not in normalised form here would never match. "latin2" means the DOS page 852, not ISO
// 8859-2, which has no alias and so cannot be reached through byName.
constexpr Alias aliases[] = {
    {"cp1250", CodePage::Id::Windows1250},    {"windows1250", CodePage::Id::Windows1250},
    {"1250", CodePage::Id::Windows1250},      {"win1250", CodePage::Id::Windows1250},
    {"ansi", CodePage::Id::Windows1250},      {"mscp1250", CodePage::Id::Windows1250},
    {"cp852", CodePage::Id::Ibm852},          {"852", CodePage::Id::Ibm852},
    {"ibm852", CodePage::Id::Ibm852},         {"pc852", CodePage::Id::Ibm852},
    {"latin2", CodePage::Id::Ibm852},         {"doslatin2", CodePage::Id::Ibm852},
    {"kamenicky", CodePage::Id::Kamenicky},   {"keybcs2", CodePage::Id::Kamenicky},
    {"cp895", CodePage::Id::Kamenicky},       {"895", CodePage::Id::Kamenicky},
    {"kam", CodePage::Id::Kamenicky},
};

QString normalisedName(QStringView name)
{
    QString out;
    for (const QChar c : name) {
        if (c == u' ' || c == u'-' || c == u'_')
            continue;
        // Folds ý to y so that "Kamenický" finds the plain ASCII alias "kamenicky". Other accented
        // letters are kept and will not match.
        out += c == u'ý' || c == u'Ý' ? QChar(u'y') : c.toLower();
    }
    return out;
}

} // namespace

CodePage::CodePage(Id id) : id_(id) {}

std::optional<CodePage> CodePage::byName(QStringView name)
{
    const QString key = normalisedName(name);
    for (const Alias& a : aliases) {
        if (key == QLatin1StringView(a.name))
            return CodePage(a.id);
    }
    return std::nullopt;
}

std::optional<CodePage> CodePage::byDoubleCode(int code)
{
    switch (code) {
    case 1: return kamenicky();
    case 2: return ibm852();
    case 3: return windows1250();
    // Covers 0 and negative codes too, so callers must check the result before using it.
    default: return std::nullopt;
    }
}

QString CodePage::name() const
{
    switch (id_) {
    case Id::Windows1250: return QStringLiteral("windows-1250");
    case Id::Ibm852: return QStringLiteral("IBM852");
    case Id::Kamenicky: return QStringLiteral("Kamenicky");
    case Id::Iso88592: return QStringLiteral("ISO-8859-2");
    }
    return {};
}

const CodePageTable& CodePage::table() const
{
    // Built once per code page; function-local statics are thread-safe.
    static const CodePageTable cp1250 = CodePageTable::fromIcu("windows-1250");
    static const CodePageTable cp852 = CodePageTable::fromIcu("ibm-852");
    static const CodePageTable kam = CodePageTable::kamenicky();
    static const CodePageTable iso = CodePageTable::fromIcu("iso-8859-2");
    switch (id_) {
    case Id::Ibm852: return cp852;
    case Id::Kamenicky: return kam;
    case Id::Iso88592: return iso;
    // Leaves the switch for the common return, so every path yields a table.
    case Id::Windows1250: break;
    }
    return cp1250;
}

QString CodePage::toUnicode(QByteArrayView bytes) const
{
    const CodePageTable& t = table();
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(t.toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

QByteArray CodePage::fromUnicode(QStringView text) const
{
    const CodePageTable& t = table();
    QByteArray out;
    // Enough for the longest result: each UTF-16 unit gives at most one byte.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the BMP is one unmappable character, not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // For a surrogate pair c is still the high half, which has no byte, so "a", an emoji and
        // "b" become "a?b".
        const int b = t.fromUnicode(c.unicode());
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

// Needed because a '?' from fromUnicode looks the same as a real one. Empty text gives true.
bool CodePage::canEncode(QStringView text) const
{
    const CodePageTable& t = table();
    for (const QChar c : text) {
        if (t.fromUnicode(c.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace codepage
