/*
 * Reads query rows into period strings and combo box entries, lays out a dialog's bottom row and
 * turns typed text into a date. Both readers open their query through one helper, which raises
 * when no result comes back, and check the rows again after the loop, since a false next() alone
 * does not tell a finished read from a failed one.
 */
#include "KVR/exchange/PohodaDialogy.h"

#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace PohodaDialogy {

namespace {

std::unique_ptr<jet::Statement> PohodaDialogQuery(const std::shared_ptr<cConnection>& Connection, const QString& Sql)
{
    jet::Database& db = BulkDatabase::Of(Connection);
    auto rows = db.query(Sql, jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, db.lastError());
    return rows;
}

} // namespace

QStringList Obdobi(const std::shared_ptr<cConnection>& Connection, const QString& Sql)
{
    QStringList obdobi;
    auto rows = PohodaDialogQuery(Connection, Sql);
    while (rows->next())
        obdobi << rows->value(0).toString();
    EntityCheck::RequireRead(*rows);
    return obdobi;
}

void NaplnSeznam(QComboBox* List, const std::shared_ptr<cConnection>& Connection, const QString& Sql,
                 const std::function<QString(const jet::Statement&)>& Text)
{
    auto rows = PohodaDialogQuery(Connection, Sql);
    // Entries are added to whatever the list already holds, and those added before a read error
    // stay in it.
    while (rows->next())
        List->addItem(Text(*rows), rows->value(QStringLiteral("ID")).toInt());
    EntityCheck::RequireRead(*rows);
    // Qt selects the first entry added to an empty list; this undoes it, so a choice has to be
    // made or restored explicitly afterwards.
    List->setCurrentIndex(-1);
}

QLayout* SpodniRadek(QProgressBar* Bar, QPushButton* Export, QPushButton* Close)
{
    QSizePolicy policy = Bar->sizePolicy();
    // A hidden widget normally gives up its place in the layout, and the buttons would shift each
    // time the bar appears.
    policy.setRetainSizeWhenHidden(true);
    Bar->setSizePolicy(policy);
    auto* row = new QHBoxLayout;
    row->addWidget(Bar, 1);
    for (QPushButton* button : {Export, Close}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Both buttons get the same lower limit, twice the width of this word in their own font:
        // 40 pixels of text make at least 80.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Zavřít")) * 2);
        row->addWidget(button);
    }
    return row;
}

QVariant Datum(const QString& Text)
{
    const auto date = vb::TryCDate(Text);
    if (!date)
        throw vb::VbError(vb::err::TypeMismatch, QStringLiteral("\"%1\" není platné datum.").arg(Text));
    return date->date();
}

} // namespace PohodaDialogy
