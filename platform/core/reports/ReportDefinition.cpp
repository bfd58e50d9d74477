/*
 * Reads a report design line by line and sorts its settings into the definition's members. The
 * parser holds back the latest key and its value until the next key, section header or end of
 * text, because indented lines may still extend the value; only then is the pair applied to the
 * current section. Headers take the same route with an empty key, so a list entry exists before
 * its first key arrives. Nothing is reset beforehand: text parsed into an object already in use
 * adds to its lists. A design without a query is refused at the end.
 */
#include "platform/core/reports/ReportDefinition.h"

#include <QRegularExpression>

namespace reports {

namespace {

// Any other word, an empty value included, counts as no and is not reported as an error.
bool yes(const QString& value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("yes") || v == QLatin1String("ano") || v == QLatin1String("true") || v == QLatin1String("1");
}

// Takes a decimal comma as well as a point: "12,5" gives 12.5, while "1,234.5" becomes "1.234.5"
// and fails. `out` is written only on success.
bool toNumber(const QString& value, double* out)
{
    bool ok = false;
    const double d = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (ok)
        *out = d;
    return ok;
}

// An unrecognised word falls back to left, which is also a column's default, without an error.
ReportDefinition::Align toAlign(const QString& value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("right"))
        return ReportDefinition::Align::Right;
    if (v == QLatin1String("center"))
        return ReportDefinition::Align::Center;
    return ReportDefinition::Align::Left;
}

} // namespace

// Stops at the first error. Settings applied before it stay in the object, so after a false result
// the definition is only partly filled. `error` may be null.
bool ReportDefinition::parse(const QString& text, QString* error)
{
    // The name is optional: "[column Price]" gives the kind "column" and the name "Price",
    // "[report]" an empty name.
    static const QRegularExpression sectionRe(QStringLiteral("^\\[(\\w+)(?:\\s+([^\\]]*))?\\]\\s*$"));
    QString kind, name, key, value;
    int keyLine = 0;
    // Applies the pending pair, if there is one, and clears the key so that it cannot be applied
    // twice. An error names the line where the key stood, not the later line that caused the
    // flush.
    auto flush = [&]() {
        if (key.isEmpty())
            return true;
        QString message;
        const bool ok = apply(kind, name, key, value.trimmed(), &message);
        if (!ok && error)
            *error = QStringLiteral("řádek %1: %2").arg(keyLine).arg(message);
        key.clear();
        return ok;
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Skipped before the indent test, so blank and comment lines may stand inside a continued
        // value without ending it. It also ensures that front() below has a character to read.
        if (line.trimmed().startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        if (line.front().isSpace()) {
            // The key is empty at the start of the text and right after a section header, where
            // there is no value to continue.
            if (key.isEmpty()) {
                if (error)
                    *error = QStringLiteral("řádek %1: pokračování bez klíče").arg(i + 1);
                return false;
            }
            // The line break becomes one space, so a query written over several lines arrives as a
            // single line.
            value += QLatin1Char(' ') + line.trimmed();
            continue;
        }
        // A line starting at the margin completes the pending value. It must be applied before a
        // header changes `kind` and `name`, or it would land in the wrong section.
        if (!flush())
            return false;
        // Tested before the search for '=', so a section name may itself contain an equals sign.
        const auto section = sectionRe.match(line);
        if (section.hasMatch()) {
            kind = section.captured(1).toLower();
            name = section.captured(2).trimmed();
            if (!apply(kind, name, QString(), QString(), error)) {
                if (error)
                    *error = QStringLiteral("řádek %1: %2").arg(i + 1).arg(*error);
                return false;
            }
            continue;
        }
        // Only the first '=' splits, so comparisons inside a query stay in its value. A key needs
        // at least one character, because apply() takes an empty key for a section header.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || kind.isEmpty()) {
            if (error)
                *error = QStringLiteral("řádek %1: očekáván klíč = hodnota").arg(i + 1);
            return false;
        }
        key = line.left(eq).trimmed().toLower();
        value = line.mid(eq + 1).trimmed();
        keyLine = i + 1;
    }
    // The last pair has no following line to push it out.
    if (!flush())
        return false;
    if (Query.isEmpty()) {
        if (error)
            *error = QStringLiteral("sestava nemá dotaz");
        return false;
    }
    return true;
}

// A section header comes with an empty key: it opens a new object of its kind.
bool ReportDefinition::apply(const QString& kind, const QString& name, const QString& key, const QString& value,
                             QString* error)
{
    // Keys go to the most recently opened object of their kind. The last() calls below rely on
    // parse() sending the header, which appends that object, before any key of the section.
    const bool open = key.isEmpty();
    auto unknown = [&]() {
        if (error)
            *error = open ? QStringLiteral("neznámý oddíl %1").arg(kind) : QStringLiteral("neznámý klíč %1").arg(key);
        return false;
    };
    double number = 0;
    if (kind == QLatin1String("report")) {
        if (open)
            return true;
        // A number that cannot be read fails its condition and runs down the chain to unknown(),
        // so the message names the key. The flags here turn on for one word, in any letter case,
        // and off for everything else.
        if (key == QLatin1String("title")) Title = value;
        else if (key == QLatin1String("subtitle")) Subtitle = value;
        else if (key == QLatin1String("heading")) Heading = value;
        else if (key == QLatin1String("orientation")) Landscape = value.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0;
        else if (key == QLatin1String("font") && toNumber(value, &number)) FontSize = number;
        else if (key == QLatin1String("query")) Query = value;
        else if (key == QLatin1String("empty")) EmptyText = value;
        else if (key == QLatin1String("emptyquery")) EmptyQuery = value;
        else if (key == QLatin1String("total")) TotalCaption = value;
        else if (key == QLatin1String("note")) Note = value;
        else if (key == QLatin1String("legend")) Explanation = value;
        else if (key == QLatin1String("wider")) Wider = value;
        else if (key == QLatin1String("document")) Document = value;
        else if (key == QLatin1String("fill")) Fill = value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
        else if (key == QLatin1String("keepwith")) KeepWith = value;
        else if (key == QLatin1String("filtered")) FilteredSubtitle = value;
        else if (key == QLatin1String("detail")) Form = value.compare(QLatin1String("form"), Qt::CaseInsensitive) == 0;
        else return unknown();
        return true;
    }
    if (kind == QLatin1String("parameter")) {
        if (open) { Parameters.append({name, QVariant()}); return true; }
        if (key == QLatin1String("default")) Parameters.last().defaultValue = value;
        else return unknown();
        return true;
    }
    if (kind == QLatin1String("column")) {
        // The caption starts as the field name, so a column without a `caption` key still has a
        // heading.
        if (open) { Columns.append(Column{.field = name, .caption = name}); return true; }
        Column& c = Columns.last();
        if (key == QLatin1String("caption")) c.caption = value;
        else if (key == QLatin1String("width") && toNumber(value, &number)) c.width = number;
        else if (key == QLatin1String("align")) c.align = toAlign(value);
        else if (key == QLatin1String("format")) c.format = value;
        else if (key == QLatin1String("sum")) c.sum = yes(value);
        else if (key == QLatin1String("unsummed")) c.unsummed = value;
        else if (key == QLatin1String("in")) c.subreport = value;
        else return unknown();
        return true;
    }
    if (kind == QLatin1String("group")) {
        if (open) { Groups.append(Group{.field = name}); return true; }
        Group& g = Groups.last();
        if (key == QLatin1String("caption")) g.caption = value;
        else if (key == QLatin1String("footer")) g.footer = value;
        else if (key == QLatin1String("newpage")) g.newPage = yes(value);
        else if (key == QLatin1String("letter")) g.letter = yes(value);
        // Each of these keys adds one line; an empty value an empty line.
        else if (key == QLatin1String("address")) g.address << value;
        else if (key == QLatin1String("before")) g.before << value;
        else if (key == QLatin1String("after")) g.after << value;
        else if (key == QLatin1String("closing")) g.closing << value;
        else return unknown();
        return true;
    }
    if (kind == QLatin1String("crosstab")) {
        // A design holds one crosstab; a second header goes on filling the same object.
        if (open) { HasCrosstab = true; return true; }
        Crosstab& x = Cross;
        if (key == QLatin1String("row")) x.rowKey = value;
        else if (key == QLatin1String("key")) x.columnKey = value;
        else if (key == QLatin1String("value")) x.value = value;
        else if (key == QLatin1String("prefix")) x.prefix = value;
        else if (key == QLatin1String("count")) x.count = value;
        else if (key == QLatin1String("limit") && toNumber(value, &number)) x.limit = int(number);
        else if (key == QLatin1String("caption")) x.captionQuery = value;
        else if (key == QLatin1String("name")) x.nameQuery = value;
        else if (key == QLatin1String("width") && toNumber(value, &number)) x.width = number;
        else if (key == QLatin1String("namewidth") && toNumber(value, &number)) x.nameWidth = number;
        else if (key == QLatin1String("format")) x.format = value;
        else if (key == QLatin1String("total")) x.total = value;
        else return unknown();
        return true;
    }
    if (kind == QLatin1String("subreport")) {
        if (open) { Subreports.append(Subreport{.name = name}); return true; }
        if (key == QLatin1String("query")) Subreports.last().query = value;
        else if (key == QLatin1String("caption")) Subreports.last().caption = value;
        else return unknown();
        return true;
    }
    if (kind == QLatin1String("field")) {
        if (open) { Fields.append(Field{.caption = name}); return true; }
        if (key == QLatin1String("value")) Fields.last().value = value;
        else if (key == QLatin1String("optional")) Fields.last().optional = value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
        else return unknown();
        return true;
    }
    // Headers are applied as soon as they are read, so an unknown kind is reported at its own
    // line, before any of its keys.
    return unknown();
}

// An empty name selects the main table's columns, as a column without an `in` key carries an empty
// subreport. The design's order is kept.
QList<ReportDefinition::Column> ReportDefinition::columnsOf(const QString& subreport) const
{
    QList<Column> result;
    for (const Column& c : Columns)
        if (c.subreport.compare(subreport, Qt::CaseInsensitive) == 0)
            result.append(c);
    return result;
}

} // namespace reports
