#pragma once
// A DBF table behind an attachment of the engine. Texts travel as QString: decoded by the code
// page the attaching side names, else by the table's language driver, else Windows-1250.
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/dbf/AttachedTable.h"

#include <memory>

namespace dbf {

class DbfAttachedTable : public AttachedTable {
public:
    // nullptr with the error when the file is missing or damaged.
    static std::unique_ptr<DbfAttachedTable> open(const QString& path,
                                              const std::optional<codepage::CodePage>& textCodePage,
                                              bool writable, jet::Error* error);
    // The Jet type under which a DBF field's values come.
    static AttachedField fieldOf(const DbfField& field);

    QList<AttachedField> fields() const override;
    void rewind() override { cursor_ = 0; }
    bool next(QVariantList& values, qint64* rowId = nullptr) override;
    bool append(const QVariantList& values) override;
    bool update(qint64 rowId, const QVariantList& values) override;
    bool remove(qint64 rowId) override;
    const jet::Error& error() const override { return table_.error(); }

    DbfTable& table() { return table_; }

private:
    DbfTable table_;
    int cursor_ = 0;
};

} // namespace dbf
