/*
 * Turns an indented text list into rows of PasportyPolozky, one tree per passport kind. Parsing
 * comes first and yields a flat list in which a parent is an index into that list. Writing then
 * replaces those indexes with the IDs the database gave, which works because a parent precedes its
 * children in the list.
 */
#include "KVRdata/schema/PassportTemplates.h"

#include "KVRdata/access/cDAODBServices.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace kvrdata {

namespace {

// The one ValueType under which other templates may be nested.
constexpr int kGroup = 128;

// Returns false in every case, so that a caller can report and leave in one statement.
bool Refuse(QString* error, int line, const QString& why)
{
    if (error)
        *error = QStringLiteral("Řádek %1: %2").arg(line).arg(why);
    return false;
}

// Only spaces count: a line indented by a tab has indent 0 and would be read as a top-level item.
int Indent(const QString& line)
{
    int spaces = 0;
    while (spaces < line.size() && line.at(spaces) == u' ')
        ++spaces;
    return spaces;
}

} // namespace

// Items gather in a local list that is handed over only at the end, so a refused line leaves
// *templates as it was.
bool ParsePassportTemplates(const QString& text, QList<PassportTemplate>* templates, QString* error)
{
    QList<PassportTemplate> parsed;
    int kind = 0;
    QSet<QString> keys; // the kind's keys, upper case
    QList<int> open; // the open template of each depth
    QHash<int, int> children; // children so far by parent index (-1 the top)
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        line.remove(u'\r');
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(QLatin1String("=="))) {
            bool ok = false;
            // Only the first word after the signs is read, so "== 3 text" selects kind 3. Keys,
            // open levels and sibling counts then start afresh.
            kind = trimmed.mid(2).trimmed().section(u' ', 0, 0).toInt(&ok);
            if (!ok || kind <= 0)
                return Refuse(error, n + 1, QStringLiteral("druh pasportu není číslo"));
            keys.clear();
            open.clear();
            children.clear();
            continue;
        }
        if (kind == 0)
            return Refuse(error, n + 1, QStringLiteral("položka před druhem pasportu"));
        const int spaces = Indent(line);
        // Two spaces make a level, and open holds the path to the previous item. After an item at
        // depth 1 it has two entries, so four spaces are accepted as its child and six are
        // refused.
        if (spaces % 2 != 0 || spaces / 2 > open.size())
            return Refuse(error, n + 1, QStringLiteral("odsazení neodpovídá úrovni"));
        const int depth = spaces / 2;
        const QStringList parts = trimmed.split(u'|');
        bool typed = false;
        PassportTemplate item;
        item.TypPasportu = kind;
        // QList::value gives an empty string past the end, so a short line is read without harm
        // and refused by the check below.
        item.Key = parts.value(0).trimmed();
        item.ValueType = parts.value(1).trimmed().toInt(&typed);
        item.Nazev = parts.value(2).trimmed();
        item.Rozmer = parts.value(3).trimmed();
        if (parts.size() < 3 || parts.size() > 4 || item.Key.isEmpty() || !typed || item.Nazev.isEmpty())
            return Refuse(error, n + 1, QStringLiteral("čekám klíč | typ | název [| rozměr]"));
        if (keys.contains(item.Key.toUpper()))
            return Refuse(error, n + 1, QStringLiteral("klíč %1 se opakuje").arg(item.Key));
        item.Parent = depth == 0 ? -1 : open.at(depth - 1);
        if (item.Parent >= 0 && parsed.at(item.Parent).ValueType != kGroup)
            return Refuse(error, n + 1, QStringLiteral("%1 není skupina").arg(parsed.at(item.Parent).Key));
        // A missing count starts at 0, so the first sibling gets 1; items at the top are counted
        // under -1.
        item.Poradi = ++children[item.Parent];
        item.Child = item.ValueType == kGroup;
        keys.insert(item.Key.toUpper());
        // Cutting the path to this depth closes the previous sibling and all beneath it. The index
        // appended is the one the item takes in the next statement.
        open = open.mid(0, depth);
        open.append(int(parsed.size()));
        parsed.append(item);
    }
    *templates = parsed;
    return true;
}

QString ShippedPassportTemplates()
{
    QFile file(QStringLiteral(":/templates/PasportyPolozky.txt"));
    // The empty text returned here parses successfully into an empty list, which is why
    // CreatePassportTemplates also tests for isEmpty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool CreatePassportTemplates(cDAODBServices& db, jet::Error* error)
{
    QList<PassportTemplate> templates;
    QString why;
    if (!ParsePassportTemplates(ShippedPassportTemplates(), &templates, &why) || templates.isEmpty()) {
        if (error)
            *error =
                jet::Error{jet::err::InvalidOperation, QStringLiteral("Šablony pasportů nelze načíst. %1").arg(why)};
        return false;
    }
    // Runs parallel to templates: ids.at(i) is the database ID of item i.
    QList<int> ids;
    for (const PassportTemplate& item : templates) {
        const QVariant parent = item.Parent < 0 ? QVariant() : QVariant(ids.at(item.Parent));
        const bool added = db.Execute(
            QStringLiteral("INSERT INTO PasportyPolozky (TypPasportu, Parent, Child, Nazev, [Key], ValueType, Rozmer, "
                           "Poradi, Show, UserDefine) VALUES (?, ?, ?, ?, ?, ?, ?, ?, True, 0);"),
            {item.TypPasportu, parent, item.Child, item.Nazev, item.Key, item.ValueType,
             item.Rozmer.isEmpty() ? QVariant() : QVariant(item.Rozmer), item.Poradi});
        // The new row's ID is taken as the highest in the table, which relies on a rising counter
        // and on no other insert coming between.
        const auto last = added ? db.OpenRecordset(QStringLiteral("SELECT Max(ID) FROM PasportyPolozky;"), 4) : nullptr;
        if (!last || last->isEOF()) {
            if (error)
                *error = jet::Error{db.LastError(), db.ErrorDescription()};
            // Rows already inserted are not removed here. BuildDataFile calls this inside its open
            // transaction and gives up without committing.
            return false;
        }
        ids.append(last->value(0).toInt());
        last->Close();
    }
    return true;
}

} // namespace kvrdata
