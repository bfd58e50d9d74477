#include "platform/core/codepage/CzechTextCodePage.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace codepage {

namespace {

enum class Kind : uchar {
    Blank,       // space, TAB, line end
    Other,       // digits and the signs of ASCII
    Letter,
    Nbsp,        // a no-break space joins two words, as after a one-letter word
    Joiner,      // dashes, soft hyphen, apostrophes: between words or inside a word alike
    Closing,     // quotes and marks that end a word: never inside one
    Opening,     // „ and ‚ open a quote: never right after a word
    Guillemet,   // ‹ and ›, next to a word in no Czech text
    Dagger,      // † and ‡: before a year ("† 1945"), never next to a word or before a period
    Symbol,      // §, ˇ, ¤ and the like: never right after a word
    Control,     // a byte the code page leaves undefined
};

struct Char {
    QChar c;
    Kind kind = Kind::Other;
    bool upper = false;
    bool lower = false;
    bool czech = false;   // one of the Czech letters
    bool known = false;   // a letter a Czech text holds (Czech, and ä ö ü ô ľ of names)
};

using Table = std::array<Char, 256>;

// A word is shown so far.
constexpr qsizetype kWordShown = 40;

const QString czechLetters = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
const QString nameLetters = QStringLiteral("äöüôľÄÖÜÔĽ");
// The words of one letter, which a no-break space joins to the word after them.
const QString oneLetterWords = QStringLiteral("aikosuvzAIKOSUVZ");

Kind kindOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        if (c.isLetter())
            return Kind::Letter;
        return u == ' ' || u == '\t' || u == '\r' || u == '\n' ? Kind::Blank : Kind::Other;
    }
    switch (u) {
    case 0x00A0: return Kind::Nbsp;
    case 0x2013: case 0x2014: case 0x00AD: case 0x2019: return Kind::Joiner;
    // ‘ closes a Czech single quote: after a word, never inside one.
    case 0x2018: case 0x201C: case 0x201D: case 0x00AB: case 0x00BB: case 0x2026: case 0x00A9: case 0x00AE: case 0x2122:
        return Kind::Closing;
    case 0x2020: case 0x2021: return Kind::Dagger;
    case 0x201A: case 0x201E: return Kind::Opening;
    case 0x2039: case 0x203A: return Kind::Guillemet;
    case 0x00B5: case 0x00AA: case 0x00BA: return Kind::Symbol;   // letters to Unicode, signs in a text
    default: break;
    }
    if (c.category() == QChar::Other_Control)
        return Kind::Control;
    // The caron of windows-1250 (0xA1) is a modifier letter, which no word holds.
    return c.isLetter() && c.category() != QChar::Letter_Modifier ? Kind::Letter : Kind::Symbol;
}

// What stands beside a word as a sign, never inside one.
bool isSign(Kind kind)
{
    return kind == Kind::Closing || kind == Kind::Opening || kind == Kind::Guillemet || kind == Kind::Symbol;
}

Table tableOf(const CodePage& page)
{
    Table t;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        Char& ch = t[size_t(b)];
        ch.c = page.toUnicode(QByteArrayView(&byte, 1)).at(0);
        ch.kind = kindOf(ch.c);
        if (ch.kind != Kind::Letter)
            continue;
        ch.upper = ch.c.isUpper();
        ch.lower = ch.c.isLower();
        ch.czech = czechLetters.contains(ch.c);
        ch.known = b < 0x80 || ch.czech || nameLetters.contains(ch.c);
    }
    return t;
}

const std::array<Table, 3>& tables()
{
    // In the order of the readings: windows-1250, IBM 852, ISO 8859-2.
    static const std::array<Table, 3> all = {tableOf(CodePage::windows1250()), tableOf(CodePage::ibm852()),
                                             tableOf(CodePage::iso88592())};
    return all;
}

} // namespace

void CzechTextCodePage::Found::note(qsizetype at, qsizetype byte, QChar c)
{
    if (line == 0) {
        line = at;
        offset = byte;
    }
    // A handful of characters is enough to show what the file is.
    if (at == line && characters.size() < 6 && !characters.contains(c))
        characters += c;
}

void CzechTextCodePage::Found::takeWord(qsizetype at, QByteArrayView lineBytes)
{
    if (at != line || !word.isEmpty() || offset < 0 || offset >= lineBytes.size())
        return;
    // Letters and what other code pages hold for them; a fixed-column file's digits end a word.
    const auto inWord = [&](qsizetype i) {
        const uchar b = uchar(lineBytes[i]);
        return b >= 0x80 || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    };
    qsizetype from = offset;
    qsizetype to = offset + 1;
    while (from > 0 && inWord(from - 1))
        --from;
    while (to < lineBytes.size() && inWord(to))
        ++to;
    QString text = CodePage::windows1250().toUnicode(lineBytes.sliced(from, to - from)).trimmed();
    // Undefined bytes show as nothing in a message box.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    word = text.size() > kWordShown ? text.left(kWordShown) + u'…' : text;
}

void CzechTextCodePage::add(QByteArrayView bytes)
{
    for (const char b : bytes)
        step(uchar(b));
}

void CzechTextCodePage::step(uchar next)
{
    if (!started_) {
        started_ = true;
        current_ = next;
        return;
    }
    const uchar b = current_;
    const qsizetype offset = lineLength_++;
    if (offset < kLineKept)
        lineBytes_[size_t(offset)] = char(b);
    if (b >= 0x80) {
        for (int p = 0; p < Pages; ++p)
            read(p, b, next, offset);
        compareIso(b, next, offset);
    }
    if (b == '\n' || (b == '\r' && next != '\n'))
        endLine();
    beforeBefore_ = before_;
    before_ = b;
    current_ = next;
}

void CzechTextCodePage::read(int page, uchar b, uchar next, qsizetype offset)
{
    const Table& t = tables()[size_t(page)];
    const Char& c = t[b];
    const Char& before = t[before_];
    const Char& after = t[next];
    const bool letterBefore = before.kind == Kind::Letter;
    const bool letterAfter = after.kind == Kind::Letter;
    Reading& r = readings_[page];
    bool strong = false;
    switch (c.kind) {
    case Kind::Letter:
        r.czech += c.czech;
        r.foreign += !c.known;
        // A capital inside a word of small letters (852's ě is windows-1250's Ř), or a second
        // one before them (Kamenický's ř is ISO 8859-2's Š).
        r.weak += (c.upper && (before.lower || (before.upper && after.lower))) || (c.lower && after.upper);
        // No Czech word begins with ý: 852's ř at a word's start reads so in windows-1250.
        strong = (c.c == u'ý' || c.c == u'Ý') && !letterBefore;
        break;
    case Kind::Nbsp:
        // Between a word and a space it joins nothing: 852's á at a word's end. (One at a line's
        // end is left by copying a text in.)
        r.weak += letterBefore && (next == ' ' || next == '\t');
        // After a letter that is no word of one letter it stands inside a word: Kamenický's á
        // in "N jem".
        strong = letterBefore && letterAfter && t[beforeBefore_].kind != Kind::Letter && !oneLetterWords.contains(before.c);
        break;
    case Kind::Dagger:
        // Kamenický's č of "č. 2" is windows-1250's ‡.
        strong = letterBefore || letterAfter || next == '.';
        break;
    case Kind::Closing:
        strong = letterBefore && letterAfter;
        break;
    case Kind::Opening:
    case Kind::Symbol:
        strong = letterBefore;
        break;
    case Kind::Guillemet:
        strong = letterBefore || letterAfter;
        break;
    case Kind::Control:
        // Such a line is refused as holding an invalid character; here it only tells that
        // another code page may read it.
        ++r.weak;
        break;
    case Kind::Joiner:
    case Kind::Blank:
    case Kind::Other:
        break;
    }
    // Signs inside a word, one after another (Kamenický's "ří" is windows-1250's "©ˇ"): each
    // alone may end a word, together between letters no Czech text has them.
    SignRun& run = signRuns_[page];
    const bool sign = isSign(c.kind);
    if (sign && letterBefore)
        run = {offset, c.c};
    else if (!sign || !isSign(before.kind))
        run = {};
    const bool inWord = sign && run.offset >= 0 && run.offset < offset && letterAfter;
    if (inWord && !strong && page == Windows1250)
        strong_.note(line_, run.offset, run.first);
    strong = strong || inWord;
    r.strong += strong;
    if (strong && page == Windows1250)
        strong_.note(line_, offset, c.c);
}

void CzechTextCodePage::compareIso(uchar b, uchar next, qsizetype offset)
{
    const Table& iso = tables()[Iso88592];
    const Char& win = tables()[Windows1250][b];
    const bool inWord = iso[before_].kind == Kind::Letter || iso[next].kind == Kind::Letter;
    if (!iso[b].czech || win.c == iso[b].c || !inWord)
        return;
    // ž of ISO 8859-2 is ľ of windows-1250, which a Slovak name holds.
    if (win.kind == Kind::Letter && win.known) {
        ++isoAmbiguous_;
        ambiguous_.note(line_, offset, win.c);
    } else {
        ++isoSure_;
    }
}

void CzechTextCodePage::endLine()
{
    strong_.takeWord(line_, lineKept());
    ambiguous_.takeWord(line_, lineKept());
    lineLength_ = 0;
    ++line_;
}

void CzechTextCodePage::finish()
{
    if (started_)
        step('\n');
    started_ = false;
    strong_.takeWord(line_, lineKept());
    ambiguous_.takeWord(line_, lineKept());
}

QByteArrayView CzechTextCodePage::lineKept() const
{
    return QByteArrayView(lineBytes_.data(), std::min(lineLength_, kLineKept));
}

CzechTextCodePage::Verdict CzechTextCodePage::verdict() const
{
    CzechTextCodePage text = *this;
    text.finish();
    const Reading& win = text.readings_[Windows1250];
    const Reading& ibm = text.readings_[Ibm852];
    const Reading& iso = text.readings_[Iso88592];
    // Another code page only where it reads as Czech and nothing else, and as more of it.
    // Letters of other languages alone tell it only where 852 reads as more Czech letters.
    const bool ibmBetter = ibm.clean() && ((ibm.czech > 0 && ibm.czech >= win.czech && (win.strong > 0 || win.weak > 0))
                                           || (win.foreign > 0 && ibm.czech > win.czech));
    const bool isoBetter = iso.clean() && iso.czech > win.czech;
    // ISO 8859-2's š, ť, Š, Ť and Ž in words are signs or no Czech letters in windows-1250.
    if (isoBetter && text.isoSure_ > 0 && (!ibmBetter || iso.czech > ibm.czech))
        return Verdict::Iso88592;
    if (win.clean() && text.isoAmbiguous_ == 0)
        return Verdict::Windows1250;
    if (ibmBetter)
        return Verdict::Ibm852;
    if (isoBetter && text.isoAmbiguous_ > 0)
        return Verdict::NotCzech;
    return win.strong > 0 ? Verdict::NotCzech : Verdict::Windows1250;
}

std::optional<CodePage> CzechTextCodePage::codePage() const
{
    switch (verdict()) {
    case Verdict::Windows1250: return CodePage::windows1250();
    case Verdict::Ibm852: return CodePage::ibm852();
    case Verdict::Iso88592: return CodePage::iso88592();
    case Verdict::NotCzech: break;
    }
    return std::nullopt;
}

CzechTextCodePage::Verdict CzechTextCodePage::of(QByteArrayView bytes)
{
    CzechTextCodePage text;
    text.add(bytes);
    return text.verdict();
}

CzechTextCodePage::Found CzechTextCodePage::reason() const
{
    CzechTextCodePage text = *this;
    text.finish();
    return text.strong_.line > 0 ? text.strong_ : text.ambiguous_;
}

qsizetype CzechTextCodePage::line() const
{
    return reason().line;
}

QString CzechTextCodePage::characters() const
{
    return reason().characters;
}

QString CzechTextCodePage::where() const
{
    const Found found = reason();
    const QString in = found.word.isEmpty() ? QString() : QStringLiteral(" ve slově „%1“").arg(found.word);
    CzechTextCodePage text = *this;
    text.finish();
    // ľ of a Slovak name, or ž of ISO 8859-2: the file is told as what it most likely is.
    if (text.strong_.line == 0 && found.line > 0) {
        QStringList shown;
        QStringList meant;
        for (const QChar c : found.characters) {
            shown << QStringLiteral("„%1“").arg(c);
            meant << QStringLiteral("„%1“").arg(CodePage::iso88592().toUnicode(CodePage::windows1250().fromUnicode(QString(c))));
        }
        return QStringLiteral("na řádku %1 je%2 znak %3, v kódování ISO 8859-2 písmeno %4: soubor je nejspíš v kódování ISO 8859-2")
            .arg(found.line)
            .arg(in, shown.join(QStringLiteral(", ")), meant.join(QStringLiteral(", ")));
    }
    QStringList list;
    // A no-break space would show as nothing between the quotes.
    for (const QChar c : found.characters)
        list << (c == QChar::Nbsp ? QStringLiteral("nezlomitelná mezera (U+00A0)") : QStringLiteral("„%1“").arg(c));
    return list.size() == 1
               ? QStringLiteral("na řádku %1 je%2 znak %3, který český text na tom místě nemá").arg(found.line).arg(in, list.front())
               : QStringLiteral("na řádku %1 jsou%2 znaky %3, které český text na tom místě nemá")
                     .arg(found.line)
                     .arg(in, list.join(QStringLiteral(", ")));
}

} // namespace codepage
