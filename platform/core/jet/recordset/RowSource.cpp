#include "platform/core/jet/recordset/RowSource.h"

namespace jet {

bool RowSource::indexOrder(const std::vector<FieldInfo>& fields, const QString& indexName, QString& sort,
                           Error& error)
{
    // Without a schema, an index is known by the name of the column it covers.
    for (const auto& f : fields) {
        if (f.name.compare(indexName, Qt::CaseInsensitive) == 0) {
            sort = u'[' + f.name + QStringLiteral("] ASC");
            return true;
        }
    }
    error = {err::IndexNotFound, QStringLiteral("'%1' isn't an index in this table.").arg(indexName)};
    return false;
}

} // namespace jet

namespace jet {

bool RowSource::checkRow(const std::vector<FieldInfo>&, const RowChange&, const QString&, Error&)
{
    return true;
}

RefreshPlan RowSource::refreshPlan(const std::vector<FieldInfo>&)
{
    return {};
}

bool RowSource::readByKey(const std::vector<FieldInfo>&, const RefreshPlan&, const QVariantList&,
                          std::vector<QVariantList>&, Error&)
{
    return false;
}

} // namespace jet
