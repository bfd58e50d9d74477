/*
 * Keeps the text of a query and works out its parameters by translating it. The list is remembered
 * together with the text it came from, so values set on the parameters last until the text
 * changes. Execute() collects those values in binding order and passes them on with the text.
 */
#include "platform/core/jet/QueryDef.h"

#include "platform/core/jet/Schema.h"
#include "platform/core/jet/sql/Translator.h"

namespace jet {

QueryDef::QueryDef(const QString& name, const QString& sql) : name_(name), sql_(sql) {}

bool QueryDef::setName(const QString& name)
{
    if (stored_) {
        // A stored query is found in the file by its name, so it keeps it.
        if (auto db = db_.lock())
            db->fail(err::InvalidOperation, QStringLiteral("Invalid operation."));
        return false;
    }
    name_ = name;
    return true;
}

bool QueryDef::setSQL(const QString& sql)
{
    auto db = db_.lock();
    if (stored_ && db && !db->schema().setQuerySql(name_, sql))
        return false;
    sql_ = sql;
    return true;
}

void QueryDef::readParameters()
{
    auto db = db_.lock();
    if (!db || parametersOf_ == sql_)
        return;
    parametersOf_ = sql_;
    const sql::Translation t = sql::translate(sql_, Dialect::Dao, db->schema());
    QList<std::shared_ptr<Parameter>> list;
    QStringList seen;
    for (int i = 0; i < t.parameters.size(); ++i) {
        // Unnamed marks count from 1 over all parameters: an unnamed one at index 1 becomes "?2".
        // parameterValues() must build the same names to find them.
        const QString name = t.parameters.at(i).isEmpty() ? QStringLiteral("?%1").arg(i + 1) : t.parameters.at(i);
        // A name used twice gives one Parameter, whose value parameterValues() then repeats.
        if (seen.contains(name, Qt::CaseInsensitive))
            continue;
        seen << name;
        list.append(std::make_shared<Parameter>(name, t.parameterTypes.value(i)));
    }
    parameters_.reset(list);
}

Collection<Parameter>& QueryDef::Parameters()
{
    readParameters();
    return parameters_;
}

QVariantList QueryDef::parameterValues()
{
    readParameters();
    auto db = db_.lock();
    if (!db)
        return {};
    const sql::Translation t = sql::translate(sql_, Dialect::Dao, db->schema());
    QVariantList values;
    for (int i = 0; i < t.parameters.size(); ++i) {
        const QString name = t.parameters.at(i).isEmpty() ? QStringLiteral("?%1").arg(i + 1) : t.parameters.at(i);
        const auto p = parameters_.contains(name) ? parameters_.Item(name) : nullptr;
        values.append(p ? p->Value() : QVariant());
    }
    return values;
}

bool QueryDef::Execute(qint64* affected)
{
    auto db = db_.lock();
    if (!db)
        return false;
    return db->execute(sql_, parameterValues(), Dialect::Dao, affected);
}

} // namespace jet
