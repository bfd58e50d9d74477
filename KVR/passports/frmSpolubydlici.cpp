/*
 * Lists the co-residents of a flat and opens an editor for one of them, leaving the list, the
 * buttons and the record handling to cUnitRecordWindow. The Member value built here carries the
 * columns and options to the base constructor. RowTexts then supplies the cells of a row and
 * NewDialog the editor, both as overrides of the base.
 */
#include "KVR/passports/frmSpolubydlici.h"

#include "KVR/passports/frmSpolubydliciDlg.h"
#include "KVRZaklad/persons/cSpolubydlici.h"

#include <QTreeWidget>

namespace {

cUnitRecordWindow::Member SpolubydliciMember()
{
    cUnitRecordWindow::Member member;
    member.Frame = {QStringLiteral("frmSpolubydlici"), QStringLiteral("lvwObyvatel"),
                    {{QStringLiteral("Příjmení a jméno"), QString(), 3000, false},
                     {QStringLiteral("Rodné číslo"), QString(), 1600, false},
                     {QStringLiteral("Vztah"), QString(), 1560, false},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, false, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, false, true}},
                    4140, 7545, true, 2550};
    member.RemoveTitle = QStringLiteral("Spolubydlící");
    // A new co-resident is listed last until the window is opened again.
    member.Ordered = false;
    member.HandlesCleared = true;
    return member;
}

} // namespace

frmSpolubydlici::frmSpolubydlici(IMainWindow& Main, QWidget* parent) : cUnitRecordWindow(Main, SpolubydliciMember(), parent)
{
    setWindowTitle(QStringLiteral("Spolubydlící"));
    // Focus given to the window goes to the list, where the tab chain below also starts.
    setFocusProxy(List());
    setTabOrder(List(), cmdAdd());
    setTabOrder(cmdAdd(), cmdEdit());
    setTabOrder(cmdEdit(), cmdRemove());
    setTabOrder(cmdRemove(), cmdClose());
}

void frmSpolubydlici::setSpolubydlici(std::shared_ptr<cSpolubydlici> value)
{
    Hold(std::move(value));
}

// The cells stand in the order of the columns in SpolubydliciMember, so the two must change
// together. The cast is unchecked: the held collection must contain cSpolubydliciItem records.
QStringList frmSpolubydlici::RowTexts(const cEntityItem& Item) const
{
    const auto& osoba = static_cast<const cSpolubydliciItem&>(Item);
    return {osoba.Jmeno(), osoba.RC(), osoba.Vztah(), DatumBunka(osoba.PlatiOd(), false), DatumBunka(osoba.PlatiDo(), false)};
}

std::unique_ptr<cUnitRecordDialog> frmSpolubydlici::NewDialog()
{
    return std::make_unique<frmSpolubydliciDlg>(this);
}
