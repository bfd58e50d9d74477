#pragma once
// A table kept outside the data file (a DBF file of a peer) as the engine attaches it:
// its field list with Jet types, its live rows in file order, and writes back.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace dbf {

struct AttachedField {
    QString name;
    jet::DataType type = jet::DataType::Text;
    int size = 0;   // characters of a text, bytes of anything else
};

class AttachedTable {
public:
    virtual ~AttachedTable() = default;

    virtual QList<AttachedField> fields() const = 0;
    // Back to before the first row.
    virtual void rewind() = 0;
    // The next live row (deleted rows are left out) and its id for update and remove.
    // False at the end, and on an error, which error() then tells.
    virtual bool next(QVariantList& values, qint64* rowId = nullptr) = 0;
    // Values in field order (Jet value conventions); missing ones are Null.
    virtual bool append(const QVariantList& values) = 0;
    virtual bool update(qint64 rowId, const QVariantList& values) = 0;
    virtual bool remove(qint64 rowId) = 0;
    virtual const jet::Error& error() const = 0;
};

} // namespace dbf
