#pragma once
// A DAO QueryDef: a saved query (Jet text kept in the file, expanded where it is used) or a
// temporary one (no name). Parameters are the PARAMETERS names and positional `?` marks in
// their order (positional ones named "?1", "?2" …).
#include "platform/core/jet/Collection.h"
#include "platform/core/jet/Parameter.h"

namespace jet {

class QueryDef {
public:
    QueryDef(const QString& name = QString(), const QString& sql = QString());

    QString Name() const { return name_; }
    bool setName(const QString& name);
    QString SQL() const { return sql_; }
    // Stored queries keep the new text in the file (a bad text is refused).
    bool setSQL(const QString& sql);
    Collection<Parameter>& Parameters();
    // Runs an action query with the parameters' values.
    bool Execute(qint64* affected = nullptr);
    // The parameter values in binding order (for readers that open the query's rows).
    QVariantList parameterValues();

    bool isStored() const { return stored_; }
    void setStored(bool stored) { stored_ = stored; }
    void setDatabase(std::weak_ptr<Database> db) { db_ = std::move(db); }

private:
    class ParameterList : public Collection<Parameter> {
    public:
        void reset(const QList<std::shared_ptr<Parameter>>& list) { items_ = list; }
    };
    void readParameters();

    QString name_;
    QString sql_;
    bool stored_ = false;
    std::weak_ptr<Database> db_;
    ParameterList parameters_;
    QString parametersOf_;   // the text the parameter list was read from
};

} // namespace jet
