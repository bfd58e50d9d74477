/*
 * Ties the code-history window to the rent kinds: the constructor passes texts and column settings
 * to the base, setFormaNajemneho hands over the collection and NewDialog supplies the record
 * dialog.
 */
#include "KVR/passports/frmFormaNajmu.h"

#include "KVR/passports/frmFormaNajmuDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"

#include <QTreeWidget>

frmFormaNajmu::frmFormaNajmu(IMainWindow& Main, QWidget* parent)
    : cKodHistorie(Main,
                   Definition(cmd::frmFormaNajmu, QStringLiteral("lvwDruh"), QStringLiteral("Druh nájemného"),
                              2500, QStringLiteral("Druh nájemného"), true),
                   parent)
{
    setWindowTitle(QStringLiteral("Druh nájemného"));
    // Focus given to the window goes on to the list.
    setFocusProxy(List());
}

void frmFormaNajmu::setFormaNajemneho(std::shared_ptr<cFormaNajemneho> value)
{
    Hold(std::move(value));
}

std::unique_ptr<cUnitRecordDialog> frmFormaNajmu::NewDialog()
{
    return std::make_unique<frmFormaNajmuDlg>(this);
}
