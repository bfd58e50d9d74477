#pragma once
// What the Pohoda export dialogs share: the periods and the code lists read through the Pohoda
// connector's queries, the bottom row and the dates typed by the clerk.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QComboBox;
class QLayout;
class QPushButton;
class QProgressBar;
class cConnection;
namespace jet {
class Statement;
}

namespace PohodaDialogy {

// The first column of each row of the query (a period YYYYMM). Raises on an error.
QStringList Obdobi(const std::shared_ptr<cConnection>& Connection, const QString& Sql);
// One entry per row: the text made of the row, data the row's ID. Raises on an error.
void NaplnSeznam(QComboBox* List, const std::shared_ptr<cConnection>& Connection, const QString& Sql,
                 const std::function<QString(const jet::Statement&)>& Text);
// The bottom row: the progress bar on the left (its place kept while hidden), the buttons right.
QLayout* SpodniRadek(QProgressBar* Bar, QPushButton* Export, QPushButton* Close);
// The date of a date field's text; raises when it is none.
QVariant Datum(const QString& Text);

} // namespace PohodaDialogy
