/*
 * Lists the titles on which a unit is held and opens an editor for one of them, with the list and
 * record handling in cUnitRecordWindow. VztahMember gives the base its columns and options.
 * setVztahNajemce takes the collection and loads it, RowTexts makes the cells and NewDialog the
 * editor.
 */
#include "KVR/passports/frmVztahNajemceKBytu.h"

#include "KVR/passports/frmVztahNajemceKBytuDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "platform/core/vb/VbFormat.h"

#include <QPushButton>

namespace {

cUnitRecordWindow::Member VztahMember()
{
    cUnitRecordWindow::Member member;
    member.Frame = {cmd::frmVztahNajemceKBytu, QStringLiteral("lvwVztah"),
                    {{QStringLiteral("Vztah k bytu"), QString(), 3000, false},
                     {QStringLiteral("Vl. podíl"), QString(), 1080, true},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true},
                     {QStringLiteral("Poznámka"), QString(), 4000, false}},
                    4095, 7695, true};
    member.RemoveQuestion = QStringLiteral("Odstranit aktuální záznam ?");
    member.RemoveTitle = QStringLiteral("Vztah nájemce k bytu");
    member.RemoveHelp = false;
    member.SelectsNew = true;
    return member;
}

} // namespace

frmVztahNajemceKBytu::frmVztahNajemceKBytu(IMainWindow& Main, QWidget* parent) : cUnitRecordWindow(Main, VztahMember(), parent)
{
    setWindowTitle(QStringLiteral("Vztah nájemce k bytu"));
    // Focus given to the window lands on the Close button, not on the list.
    setFocusProxy(cmdClose());
}

// The collection must be held before LoadData can list it; a null one is held but starts no load.
void frmVztahNajemceKBytu::setVztahNajemce(std::shared_ptr<cVztahNajemceKBytu> value)
{
    Hold(std::move(value));
    if (Collection())
        LoadData();
}

// Cells follow the column order in VztahMember, and the records must be cVztahNajemceKBytuItem, as
// the cast is unchecked. The share shows two decimals.
QStringList frmVztahNajemceKBytu::RowTexts(const cEntityItem& Item) const
{
    const auto& vztah = static_cast<const cVztahNajemceKBytuItem&>(Item);
    return {vztah.VztahPopis(), vb::Format(QVariant(double(vztah.VlastnickyPodil())), QStringLiteral("Standard")),
            DatumBunka(vztah.PlatiOd(), true), DatumBunka(vztah.PlatiDo(), true), vztah.Poznamka()};
}

std::unique_ptr<cUnitRecordDialog> frmVztahNajemceKBytu::NewDialog()
{
    return std::make_unique<frmVztahNajemceKBytuDlg>(this);
}
