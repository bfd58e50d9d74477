/*
 * Turns what the engine reports about a database into tab-separated lines whose first cell names
 * the kind of object. SchemaListing walks the tables, then the relations, then the saved queries,
 * and hands most objects to a line builder that reads one object and returns one string. Names are
 * sorted without regard to case, so the order in which objects were created does not show, while
 * columns keep the order of their collection. The helpers keep no state between calls.
 */
#include "KVRdata/schema/SchemaListing.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/TableDefs.h"

#include <algorithm>
#include <utility>

namespace kvrdata {

namespace {

QString typeName(int type)
{
    static const std::pair<jet::DataType, const char*> kNames[] = {
        {jet::DataType::Boolean, "Boolean"}, {jet::DataType::Byte, "Byte"},         {jet::DataType::Integer, "Integer"},
        {jet::DataType::Long, "Long"},       {jet::DataType::Currency, "Currency"}, {jet::DataType::Single, "Single"},
        {jet::DataType::Double, "Double"},   {jet::DataType::Date, "Date"},         {jet::DataType::Text, "Text"},
        {jet::DataType::Memo, "Memo"},
    };
    for (const auto& [dataType, name] : kNames)
        if (int(dataType) == type)
            return QString::fromLatin1(name);
    // A number missing from the table still gets a text of its own, so two unlisted types stay
    // distinguishable in the listing.
    return QStringLiteral("type %1").arg(type);
}

// An unset flag takes up a cell as "-", so the cells after it keep their positions.
QString flag(bool on, const char* name)
{
    return on ? QString::fromLatin1(name) : QStringLiteral("-");
}

// Line breaks inside a value stay on the value's line.
QString oneLine(const QString& text)
{
    QString line = text;
    return line.replace(QStringLiteral("\r"), QStringLiteral("\\r"))
        .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}

QString columnLine(jet::Field& field)
{
    const bool text = field.Type() == jet::DataType::Text;
    // Eight cells are fixed; the size is given for Text columns only, and an empty default shows
    // as "-".
    QStringList row{QStringLiteral("column"),
                    field.Name(),
                    typeName(int(field.Type())),
                    text ? QString::number(field.Size()) : QStringLiteral("-"),
                    flag(field.Attributes() & jet::attr::AutoIncrField, "auto"),
                    flag(field.Required(), "required"),
                    flag(field.AllowZeroLength(), "zerolength"),
                    field.DefaultValue().isEmpty() ? QStringLiteral("-") : oneLine(field.DefaultValue())};
    // Properties follow the fixed cells as name:type=value, so the length of a row varies with
    // their number.
    for (const auto& p : field.Properties().items())
        row << p->Name() + u':' + typeName(p->Type()) + u'=' + oneLine(p->Value().toString());
    return row.join(u'\t');
}

QString indexLine(jet::TableDef& table, jet::Index& index)
{
    QStringList fields;
    for (const auto& f : index.Fields().items()) {
        // The name is looked up in the table so that the index shows the column's own spelling;
        // "?" marks a field the table does not have.
        const auto column = table.Fields().Item(f->Name());
        fields << (column ? column->Name() : QStringLiteral("?") + f->Name());
    }
    // Primary is tested first, so a primary index that is also unique is listed as primary.
    const QString kind = index.Primary() ? QStringLiteral("primary")
        : index.Unique()                 ? QStringLiteral("unique")
                                         : QStringLiteral("plain");
    return QStringList{QStringLiteral("index"),
                       index.Name(),
                       fields.join(u','),
                       kind,
                       flag(index.Required(), "required"),
                       flag(index.IgnoreNulls(), "ignorenulls")}
        .join(u'\t');
}

QString relationLine(jet::Relation& relation)
{
    // For a relation over two fields to table T the cell reads A, T, B, then "|", then C, T, D,
    // with tabs between the names.
    QStringList pairs;
    for (const auto& f : relation.Fields().items())
        pairs << f->Name() + u'\t' + relation.ForeignTable() + u'\t' + f->ForeignName();
    return QStringList{QStringLiteral("relation"), relation.Name(), relation.Table(), pairs.join(u'|'),
                       QString::number(relation.Attributes())}
        .join(u'\t');
}

void sortByName(QStringList& lines)
{
    // Whole lines are compared. Within one list they begin with the same kind, so the name
    // decides, and the tab after it puts "A" before "AB".
    std::sort(lines.begin(), lines.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

} // namespace

QStringList SchemaListing(jet::Database& db)
{
    // This is a list of its own, so sorting it leaves the order in the database's collection
    // alone.
    auto tables = db.tableDefs().items();
    std::sort(tables.begin(), tables.end(),
              [](const auto& a, const auto& b) { return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0; });
    QStringList lines;
    for (const auto& table : tables) {
        lines << QStringLiteral("table\t") + table->Name();
        for (const auto& field : table->Fields().items())
            lines << columnLine(*field);
        // Gathered for each table separately, so that sorting cannot move an index under another
        // table.
        QStringList indexes;
        for (const auto& index : table->Indexes().items())
            indexes << indexLine(*table, *index);
        sortByName(indexes);
        lines << indexes;
    }
    QStringList relations;
    for (const auto& relation : db.relations().items())
        relations << relationLine(*relation);
    sortByName(relations);
    QStringList queries;
    for (const auto& query : db.queryDefs().items())
        queries << QStringLiteral("query\t") + query->Name() + u'\t' + oneLine(query->SQL());
    sortByName(queries);
    return lines << relations << queries;
}

} // namespace kvrdata
