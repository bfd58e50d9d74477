#pragma once
// What the building, flat and space cards share: the tree of value groups, the rows of a
// group's values, the generic entry of one value by its type, and the windows they open
// beside them.
#include "KVR/shell/CommandNames.h"

#include <QList>
#include <QString>
#include <functional>

class IPasportDomuEvidence;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class cPasport;
class cPasportValue;
class cPasportValues;
class IMainWindow;

namespace modPasportKarta {

// Data role of a group node's path ("ADRESY\ADR_X"); the key sits in Qt::UserRole.
constexpr int kTagRole = 0x0101;
// Key, text and tag of the devices node, added last.
inline const QString kRevize = QStringLiteral("Revize");

// The shown groups of Values under Parent (the top level for none), nested as they are.
void NactiSkupiny(QTreeWidget* Tree, const cPasportValues& Values, QTreeWidgetItem* Parent);
// Appends the devices node "Technická zařízení".
void PridejRevize(QTreeWidget* Tree);
// The rows of a group: its shown plain values, bold when changed.
void NaplnRadky(QTreeWidget* List, const cPasportValues& Values, const std::function<QString(const cPasportValue&)>& Text);
// The values' column as wide as its widest value, at least to the list's right edge.
void SirkaHodnot(QTreeWidget* List);
// The row of a value key, null when the list does not show it.
QTreeWidgetItem* Radek(const QTreeWidget* List, const QString& Key);
// Sets a row's value text, making it bold when asked.
void OznacRadek(QTreeWidgetItem* Row, const QString& Text, bool Bold);

struct Titulky {
    QString Titulek;         // the input box's title
    QString TitulekDouble;   // the title for a decimal number
    QString Zdroj;           // the error source
};
// Edits the value at Path in the editor of its type and shows the result in Row. True when
// the value was changed (the card is then changed); a cancelled box changes nothing.
bool ZadejObecnouHodnotu(QWidget* Parent, cPasport& Pasport, const QString& Path, QTreeWidgetItem* Row,
                         const Titulky& Texty);

// Moves the splitter between the tree and the lists to NewLeft (twips within Form), unless the
// tree's edge would come to 1695 or less or the lists would be 3135 wide or less.
void PosunDelic(QWidget* Form, QWidget* Delic, QWidget* Strom, const QList<QWidget*>& Seznamy, int NewLeft);

// SAVE of the main window on while a passport card is active; PRINT and PREVIEW off, as the card prints nothing.
void SetToolbarSavePrintPreview(IMainWindow& Main, bool Enabled);
// Follows the card's activation (kept in Active) with the three keys.
void SledujAktivaci(IMainWindow& Main, const QWidget* Card, bool& Active);
// The closing question of a changed card; true when it may close (saved or not wanted).
bool SmiZavrit(bool Changed, const QString& Titulek, const std::function<bool()>& Save);

// Restores an open window and gives it the focus.
void BringForward(QWidget* Window);
// Shows a window beside the card and registers it under Kind and Ident; true when the data
// file can only be read and the window was shown so.
bool ShowChild(IMainWindow& Main, QWidget* Window, const QString& Kind, const QString& Ident);

// Brings forward the window registered under Kind and Ident, or creates the registry's Window,
// hands it the key, the passport ID and what Setup gives, captions it, loads it and shows it;
// Fail is shown when it cannot load. A window not yet in the program says so.
using Evidence = std::function<void(IPasportDomuEvidence&)>;
void OtevriEvidenci(IMainWindow& Main, QWidget* Card, cCommandName Window, const QString& Kind, const QString& Ident,
                    qint32 PasportID, const QString& Caption, const QString& Fail, const Evidence& Setup);

} // namespace modPasportKarta
