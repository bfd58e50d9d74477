/*
 * Matches a text against a VB Like pattern. Like first offers the pattern to likePrefix, which
 * settles plain beginnings closed by one "*". Other patterns are parsed whole into Elements, and
 * Like then carries the set of reachable text positions from one element to the next, so nothing
 * is tried twice by backtracking. A Matcher made for the call holds the compare mode and the Czech
 * collator.
 */
#include "platform/core/vb/VbLike.h"

#include "platform/core/vberror/VbError.h"

#include <QCollator>
#include <QList>
#include <optional>
#include <vector>

namespace vb {

namespace {

struct Range {
    QChar from, to;
};

// One step of a pattern. AnyRun takes zero or more characters, an empty Set that is not negated
// takes none, and the other kinds take exactly one.
struct Element {
    enum Kind { Char, AnyOne, Digit, AnyRun, Set } kind;
    QChar c;
    QList<Range> ranges;   // Set
    bool negated = false;  // Set
};

// [abc], [a-z], [!abc]; "-" first or last is itself; "]" ends the list.
Element parseSet(const QString& pattern, qsizetype& i)
{
    // On entry i stands at "["; on return it stands at the closing "]", which the loop in
    // parsePattern then steps over.
    Element e{Element::Set, {}, {}, false};
    ++i;
    if (i < pattern.size() && pattern[i] == u'!') {
        e.negated = true;
        ++i;
    }
    while (i < pattern.size() && pattern[i] != u']') {
        const QChar from = pattern[i];
        // "[a-c]" gives the one range a to c. In "[a-]" the "]" follows the dash, so "a" and "-"
        // become two single characters.
        if (i + 2 < pattern.size() && pattern[i + 1] == u'-' && pattern[i + 2] != u']') {
            const QChar to = pattern[i + 2];
            // The ends are compared by character code in both modes, so "[a-Z]" raises even when
            // letters are case-blind.
            if (to < from)
                throw VbError(err::InvalidPattern);
            e.ranges.append({from, to});
            i += 3;
        } else {
            e.ranges.append({from, from});
            ++i;
        }
    }
    if (i >= pattern.size())
        throw VbError(err::InvalidPattern);
    return e;
}

QList<Element> parsePattern(const QString& pattern)
{
    QList<Element> elements;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            // Neighbouring stars fold into one element, as a second run would reach no further
            // position: "a**b" parses as "a*b".
            if (elements.isEmpty() || elements.last().kind != Element::AnyRun)
                elements.append({Element::AnyRun, {}, {}, false});
        } else if (c == u'?') {
            elements.append({Element::AnyOne, {}, {}, false});
        } else if (c == u'#') {
            elements.append({Element::Digit, {}, {}, false});
        } else if (c == u'[') {
            elements.append(parseSet(pattern, i));
        } else {
            elements.append({Element::Char, c, {}, false});
        }
    }
    return elements;
}

bool sameChar(QChar a, QChar b, bool compareText)
{
    return a == b || (compareText && a.toCaseFolded() == b.toCaseFolded());
}

class Matcher {
public:
    explicit Matcher(bool compareText) : compareText_(compareText) {}

    bool same(QChar a, QChar b) const { return sameChar(a, b, compareText_); }

    bool inRange(QChar c, const Range& r) const
    {
        // Single characters of a list are stored with equal ends and compared as plain ones are,
        // without the collator.
        if (r.from == r.to)
            return same(c, r.from);
        // By character code "č" lies outside a to z; in the collation order used for text
        // comparison it lies inside.
        if (!compareText_)
            return r.from <= c && c <= r.to;
        const QCollator& collator = czech();
        return collator.compare(QString(r.from), QString(c)) <= 0 && collator.compare(QString(c), QString(r.to)) <= 0;
    }

    bool matchesOne(const Element& e, QChar c) const
    {
        switch (e.kind) {
        case Element::Char:
            return same(e.c, c);
        case Element::AnyOne:
            return true;
        case Element::Digit:
            // ASCII digits only, unlike QChar::isDigit, which takes the digits of other scripts
            // too.
            return c >= u'0' && c <= u'9';
        case Element::Set: {
            bool found = false;
            for (const Range& r : e.ranges)
                found = found || inRange(c, r);
            // "[!]" has no ranges, so nothing is found and the negation lets any one character
            // match.
            return found != e.negated;
        }
        case Element::AnyRun:
            break;
        }
        return false;
    }

private:
    // Made at the first range compared as text: most patterns have none.
    const QCollator& czech() const
    {
        if (!collator_) {
            collator_.emplace(QLocale(QLocale::Czech, QLocale::CzechRepublic));
            collator_->setCaseSensitivity(Qt::CaseInsensitive);
        }
        return *collator_;
    }

    bool compareText_;
    mutable std::optional<QCollator> collator_;
};

// Plain characters and one closing "*", the pattern a filter by the start of a value makes:
// the text's first characters compared, without the general walk. Empty when the pattern is
// not of that kind.
std::optional<bool> likePrefix(const QString& text, const QString& pattern, bool compareText)
{
    // The pattern "*" alone leaves an empty prefix, which every text has.
    if (pattern.isEmpty() || pattern.back() != u'*')
        return std::nullopt;
    const QStringView prefix = QStringView(pattern).chopped(1);
    for (const QChar c : prefix)
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            return std::nullopt;
    // This also keeps text[i] below within the text.
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (!sameChar(prefix[i], text[i], compareText))
            return false;
    return true;
}

bool isEmptySet(const Element& e)
{
    return e.kind == Element::Set && e.ranges.isEmpty() && !e.negated;
}

} // namespace

bool Like(const QString& text, const QString& pattern, bool compareText)
{
    // A false here is a final answer too; only an empty optional leads on to the general walk.
    if (const std::optional<bool> prefix = likePrefix(text, pattern, compareText))
        return *prefix;
    const QList<Element> elements = parsePattern(pattern);
    const Matcher matcher(compareText);
    // reach[j]: the first j characters of the text are matched by the elements so far.
    std::vector<char> reach(size_t(text.size()) + 1, 0);
    // With text "abc" and pattern "a*c", reach goes 1000, then 0100 after "a", 0111 after "*" and
    // 0001 after "c".
    reach[0] = 1;
    for (const Element& e : elements) {
        std::vector<char> next(reach.size(), 0);
        for (size_t j = 0; j < reach.size(); ++j) {
            if (!reach[j])
                continue;
            if (e.kind == Element::AnyRun) {
                // The first reachable position opens all later ones, so the rest of the row has
                // nothing to add.
                std::fill(next.begin() + qsizetype(j), next.end(), 1);
                break;
            }
            if (isEmptySet(e))
                next[j] = 1;   // "[]" matches the empty string
            else if (j < size_t(text.size()) && matcher.matchesOne(e, text[qsizetype(j)]))
                next[j + 1] = 1;
        }
        reach.swap(next);
    }
    // The last entry stands for the whole text; a match that stops earlier does not count.
    return reach.back() != 0;
}

QString LikeEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // "]", "!" and "-" mean themselves outside brackets and stay bare: "[x]*" becomes
        // "[[]x][*]".
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            out += u'[' + QString(c) + u']';
        else
            out += c;
    }
    return out;
}

} // namespace vb
