#pragma once
// The fields of a code-book card bound by tag: a control whose "Tag" property names a column is
// filled from that column when editing starts and writes its text back on OK, an empty text as
// Null. Line edits, the input library's text boxes and plain multi-line boxes take part.
#include <QString>

class QObject;
class QWidget;
namespace jet {
class Recordset;
}

namespace CardFields {

// Marks a control as bound to a column.
void Bind(QWidget* Control, const QString& Column);
QString Column(const QWidget* Control);
QString Text(const QWidget* Control);
void setText(QWidget* Control, const QString& Text);
// Every bound control of the form from the recordset's current row (Null gives "").
void Load(QWidget* Form, const jet::Recordset& Rows);
// Every bound control of the form into the current row; a failed write raises jet::Error.
void Store(QWidget* Form, jet::Recordset& Rows);
// Enter moves the focus on in every single- and multi-line box of the form; with SelectAll a
// line edit selects its text when it gets the focus.
void FilterKeys(QWidget* Form, bool SelectAll);

} // namespace CardFields
