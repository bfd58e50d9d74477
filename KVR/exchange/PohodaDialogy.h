#pragma once
// What the Pohoda export dialogs share: the period list of the data file, the code lists read
// from Pohoda, the choices remembered for the machine, Enter as Tab in the lists and the
// progress bar driven by the engine.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QComboBox;
class QLayout;
class QPushButton;
class QDialog;
class QProgressBar;
class QWidget;
class cConnection;
namespace jet {
class Statement;
}

namespace PohodaDialogy {

// One entry per row of the query (its first column a period YYYYMM): "2003 / 12", data 200312.
// The first entry is selected. Raises on an error.
void NaplnObdobi(QComboBox* List, const std::shared_ptr<cConnection>& Connection, const QString& Sql);
// One entry per row: the text made of the row, data the row's ID. Raises on an error.
void NaplnSeznam(QComboBox* List, const std::shared_ptr<cConnection>& Connection, const QString& Sql,
                 const std::function<QString(const jet::Statement&)>& Text);
// Selects the first entry, or the remembered one when a value is stored (none when it is gone).
void VyberZapamatovany(QComboBox* List, const QString& ValueName);
// Remembers the selected entry when the list loses the focus; nothing without a selection.
void ZapamatujPriOpusteni(QComboBox* List, const QString& ValueName);
// The data of the selected entry; 0 with none.
int Vybrany(const QComboBox* List);
// Enter in the widget moves the focus on as Tab does.
void EnterJakoTab(QWidget* Widget);
void PoradiTab(const QList<QWidget*>& Widgets);
// The bottom row: the progress bar on the left (its place kept while hidden), the buttons right.
QLayout* SpodniRadek(QProgressBar* Bar, QPushButton* Export, QPushButton* Close);
void Prubeh(QProgressBar* Bar, int Done, int Total);
// The date of a date field's text; raises when it is none.
QVariant Datum(const QString& Text);

} // namespace PohodaDialogy
