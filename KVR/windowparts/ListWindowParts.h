#pragma once
// What the list windows over a recordset share: the record-navigation strip with its status
// text, the begins-with search of their Find dialogs, and the cards they open in the main
// window's workspace, registered in MultiForms.
#include "KVR/shell/CommandNames.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IFindOwner;
class QAbstractButton;
struct QMetaObject;
class QLabel;
class QToolButton;
class QWidget;
class cADODBRecordset;
class cListFrame;
class IMainWindow;

namespace ListWindowParts {

// First, previous, the status label, next (which may leave the list past its last row) and
// last, moving the recordset that `Rows` gives at the click.
QWidget* NavigationStrip(QWidget* Owner, std::function<cADODBRecordset*()> Rows, QList<QToolButton*>* Buttons,
                         QLabel** Status);
// "Záznam: " with the position and the count, or "žádný záznam" without a current row.
QString StatusText(cADODBRecordset* Rows);

// The criteria of a Find: of the one field, or of every column of the owner in order.
QStringList FindCriteria(const IFindOwner& Owner, const QString& FindText, const QString& FieldName,
                         const std::function<QString(const QString& Field, const QString& Text)>& Criterion);
// Each criterion in turn from the first row, until one finds a row; the kept criterion is the
// last one tried. Without a hit the list goes to its first row and the user is told.
bool FindFirst(cADODBRecordset& Rows, const QStringList& Criteria, bool OneColumn, QString* Kept);
// The kept criterion from the row after the current one; past the last hit the list goes to
// its last row and the user is told. False without a criterion or a current row.
bool FindNext(cADODBRecordset& Rows, const QString& Kept);

// Sorts by the field, descending on request; the engine's refusal is logged and shown under
// the window's name ("KVR.frmAdresy.Sorting").
void SortBy(cADODBRecordset& Rows, const QString& Field, bool Descending, const QString& Window);
// Back to the order of the query, on the first row; false when the list was not sorted.
bool RemoveSort(cADODBRecordset& Rows);

// The Find dialog of a list placed in the main window's workspace.
std::function<void(QWidget*)> FindPlacer(IMainWindow& Main);
// Restores and focuses the card registered under the key; false when none is.
bool FocusCard(IMainWindow& Main, const QString& Key);
// Shows the card in the workspace, registered under the key, and activates it; true when the
// data file can only be read and the card was shown so. A card of another file (OfAgenda false:
// the system database's) is not.
bool ShowCard(IMainWindow& Main, QWidget* Card, const QString& Key, bool OfAgenda = true);
// Closes a child window by its frame in the workspace (the window itself when it has none).
void CloseFrame(QWidget* Window);
// Escape anywhere in the child window presses its closing button, as in a dialog.
void EscapePresses(QWidget* Window, QAbstractButton* Button);
// Shows a report window in the workspace, registered under the key, on most of its free area.
void ShowReportWindow(IMainWindow& Main, QWidget* Report, const QString& Key);
// The first window of the workspace of the class (or a class derived from it), and of that
// object name when one is given; null for none.
QWidget* OpenWindow(IMainWindow& Main, const QMetaObject& Class, const QString& Name = QString());
template <class T>
T* OpenWindow(IMainWindow& Main)
{
    return static_cast<T*>(OpenWindow(Main, T::staticMetaObject));
}
// The open list window of that name ("frmPredpisyArchiv"), as another area reaches it without
// knowing its class; null for none.
cListFrame* OpenList(IMainWindow& Main, cCommandName Name);

} // namespace ListWindowParts
