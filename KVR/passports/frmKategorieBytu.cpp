/*
 * Ties the code-history window to the flat categories, taking the collection through setKategorie
 * and opening one record at a time in frmKategorieBytuDlg.
 */
#include "KVR/passports/frmKategorieBytu.h"

#include "KVR/passports/frmKategorieBytuDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/units/cKategorie.h"

#include <QPushButton>

frmKategorieBytu::frmKategorieBytu(IMainWindow& Main, QWidget* parent)
    : cKodHistorie(Main,
                   Definition(cmd::frmKategorieBytu, QStringLiteral("lvwKategorie"), QStringLiteral("Kategorie"),
                              1500, QStringLiteral("Kategorie bytu"), false),
                   parent)
{
    setWindowTitle(QStringLiteral("Kategorie bytu"));
    setFocusProxy(cmdAdd());
}

void frmKategorieBytu::setKategorie(std::shared_ptr<cKategorie> value)
{
    Hold(std::move(value));
}

std::unique_ptr<cUnitRecordDialog> frmKategorieBytu::NewDialog()
{
    // The unique_ptr deletes the dialog before its Qt parent, and a destroyed child leaves the
    // parent's list, so it is not deleted twice.
    return std::make_unique<frmKategorieBytuDlg>(this);
}
