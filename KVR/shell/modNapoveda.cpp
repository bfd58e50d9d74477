/*
 * Finds help pages by number, by window name or by words, reading everything from the program's
 * resources. The map file is parsed once into two tables, and a window's entry may lead through
 * the number table to its page. Chapters come from the links of the contents page itself, so that
 * page is their one source. The search joins all these pages into one list and keeps their
 * simplified text in memory from the first question on.
 */
#include "KVR/shell/modNapoveda.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

namespace modNapoveda {

namespace {

// A window's value is stored as written and resolved at lookup by stranaHodnoty, so the order of
// lines in the file does not matter.
struct Mapa {
    QHash<int, QString> Temata;   // number -> page
    QHash<QString, QString> Okna; // window name -> page or number
};

// HelpMap.txt: "number TAB page" and "window TAB number or page" lines, "#" starts a comment.
const Mapa& mapa()
{
    // Read once, at the first use. If the file cannot be opened, the empty map stays for the rest
    // of the run and lookups give empty pages.
    static const Mapa map = [] {
        Mapa read;
        QFile file(QStringLiteral(":/help/HelpMap.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return read;
        while (!file.atEnd()) {
            // Trimming comes before the search for the tab, so a line with nothing after its tab
            // loses the tab and is skipped.
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype tab = line.indexOf(u'\t');
            if (line.startsWith(u'#') || tab < 0)
                continue;
            const QString key = line.left(tab).trimmed();
            const QString value = line.mid(tab + 1).trimmed();
            bool number = false;
            const int context = key.toInt(&number);
            // A key that reads as a whole number is a topic, any other a window name. A repeated
            // key keeps the value of its last line.
            if (number)
                read.Temata.insert(context, value);
            else
                read.Okna.insert(key, value);
        }
        return read;
    }();
    return map;
}

// A value such as "12" is looked up as topic 12 and is empty if there is no such topic;
// "obsah.html" is no number and is returned as it is.
QString stranaHodnoty(const QString& value)
{
    bool number = false;
    const int context = value.toInt(&number);
    return number ? Stranka(context) : value;
}

// Lower case without accents, so that "upominka" finds "upomínka".
QString bezDiakritiky(const QString& text)
{
    // Form D splits "í" into "i" and a combining accent, which the loop below drops. Questions and
    // pages must both pass through here, or they would not match.
    const QString decomposed = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain;
}

struct Hledana {
    Kapitola Strana;
    QString Text; // plain text, lower case without accents
};

// The pages as the search reads them, prepared at the first search: they ship with the program.
const QList<Hledana>& hledane()
{
    static const QList<Hledana> pages = [] {
        QList<Hledana> prepared;
        for (const QString& page : Stranky())
            prepared.append({{page, Nadpis(page)}, bezDiakritiky(QTextDocumentFragment::fromHtml(Text(page)).toPlainText())});
        return prepared;
    }();
    return pages;
}

} // namespace

QString ObsahStranka()
{
    return QStringLiteral("obsah.html");
}

QString Stranka(int Context)
{
    return mapa().Temata.value(Context);
}

QString StrankaOkna(const QStringList& Jmena)
{
    // The order of the names decides: the first known one gives the answer, even where its number
    // leads to no page.
    for (const QString& name : Jmena) {
        const auto it = mapa().Okna.constFind(name);
        if (!name.isEmpty() && it != mapa().Okna.constEnd())
            return stranaHodnoty(*it);
    }
    return {};
}

QStringList Okna()
{
    return mapa().Okna.keys();
}

QList<int> Temata()
{
    return mapa().Temata.keys();
}

QStringList Stranky()
{
    // Only the first place of the contents page is certain, as removeDuplicates keeps first
    // occurrences and a QHash is walked in no fixed order. Window numbers without a topic come out
    // empty and are removed at the end.
    QStringList pages{ObsahStranka()};
    for (const QString& page : mapa().Temata)
        pages << page;
    for (const QString& value : mapa().Okna)
        pages << stranaHodnoty(value);
    for (const Kapitola& chapter : Kapitoly())
        pages << chapter.Stranka;
    pages.removeDuplicates();
    pages.removeAll(QString());
    return pages;
}

QString Text(const QString& Stranka)
{
    // A page name never leaves the help folder.
    if (Stranka.isEmpty() || Stranka.contains(u'/') || Stranka.contains(u'\\'))
        return {};
    QFile file(QStringLiteral(":/help/") + Stranka);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString Nadpis(const QString& Stranka)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QString name = title.match(Text(Stranka)).captured(1);
    // The last dash is the one cut at, so "A – B – nápověda Kaveron" gives "A – B". A missing page
    // has no match and gives an empty title.
    const qsizetype dash = name.lastIndexOf(QStringLiteral(" – "));
    return (dash < 0 ? name : name.left(dash)).trimmed();
}

QList<Kapitola> Kapitoly()
{
    // The links of the contents list, before the index.
    QString text = Text(ObsahStranka());
    const qsizetype index = text.indexOf(QStringLiteral("id=\"rejstrik\""));
    if (index >= 0)
        text.truncate(index);
    // Links with "#" in their target or with markup inside their text do not match. The first link
    // to a page names its chapter; later ones are passed over.
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"#]+)\">([^<]+)</a>"));
    QList<Kapitola> chapters;
    QStringList seen;
    for (const auto& match : link.globalMatch(text)) {
        if (seen.contains(match.captured(1)))
            continue;
        seen << match.captured(1);
        chapters.append({match.captured(1), match.captured(2).trimmed()});
    }
    return chapters;
}

QList<Kapitola> Hledej(const QString& Slova)
{
    const QStringList words = bezDiakritiky(Slova).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    struct Nalez {
        Kapitola Strana;
        qsizetype Pocet;
    };
    QList<Nalez> found;
    for (const Hledana& page : hledane()) {
        qsizetype hits = 0;
        bool all = true;
        for (const QString& word : words) {
            // Words are counted as parts of the text, so "dom" is also found in "domu". With hits
            // of 3 and 1 a page scores 4; with 5 and 0 it is left out.
            const qsizetype count = page.Text.count(word);
            all = all && count > 0;
            hits += count;
        }
        if (all)
            found.append({page.Strana, hits});
    }
    // The stable sort leaves pages with equal hits in the order of Stranky.
    std::stable_sort(found.begin(), found.end(), [](const Nalez& a, const Nalez& b) { return a.Pocet > b.Pocet; });
    QList<Kapitola> pages;
    for (const Nalez& hit : found)
        pages << hit.Strana;
    return pages;
}

} // namespace modNapoveda
