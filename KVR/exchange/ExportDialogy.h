#pragma once
// What the accounting export dialogs share besides their frame: the choices remembered for the
// machine, Enter as Tab in the fields and the tab order.
#include <QList>
#include <QString>

class QComboBox;
class QWidget;

namespace ExportDialogy {

// How a list remembers its choice: its entry's data (an ID) in the machine's settings.
enum class Chybejici {
    Zadny,  // a remembered entry that is gone leaves the list without a choice
    Prvni,  // ... leaves the first entry chosen
};
// Selects the first entry, or the remembered one when a value is stored.
void VyberZapamatovany(QComboBox* List, const QString& ValueName, Chybejici Kdyz = Chybejici::Zadny);
// Remembers the selected entry; nothing without a selection.
void Zapamatuj(const QComboBox* List, const QString& ValueName);
// Remembers the selected entry when the list loses the focus.
void ZapamatujPriOpusteni(QComboBox* List, const QString& ValueName);
// The data of the selected entry; 0 with none.
int Vybrany(const QComboBox* List);
// Enter in the widget moves the focus on as Tab does.
void EnterJakoTab(QWidget* Widget);
void PoradiTab(const QList<QWidget*>& Widgets);

} // namespace ExportDialogy
