#pragma once
// The passport tree of the windows that pick from the passports (the meter windows, the
// overviews, the inspection location): a controller configured over the open agenda and the
// window's tree view (tenants shown as the data file says), its top level loaded, and released
// again when the window closes.
#include <QString>
#include <memory>

class QTreeWidget;
class QWidget;
class cAgenda;
class cPasportTree;

namespace MeridlaStrom {

// PasShowNajemce, the connection, the tenant lookup, the view, its pictures and the window's
// name, in that order, then the top level; "Nelze načíst strukturu domů !" when it fails. A tree
// that never reaches the units (SNajemci false) shows no tenants and does not register for them.
bool Nastav(cPasportTree& Tree, cAgenda& Agenda, QTreeWidget* View, QWidget* Window, bool SNajemci = true);
// The texts of the view's current node and its ancestors from the root, joined by Separator.
QString CestaUzlu(const QTreeWidget* View, const QString& Separator = QStringLiteral("\\"));
// Detaches the view and the connection, empties the passports and drops the controller.
void Uvolni(std::unique_ptr<cPasportTree>& Tree);

} // namespace MeridlaStrom
