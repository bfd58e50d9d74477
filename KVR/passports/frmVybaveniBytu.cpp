/*
 * Lists the equipment let with a flat and opens an editor for one piece, on top of the list and
 * record handling of cUnitRecordWindow. VybaveniMember describes the columns and options for the
 * base constructor. Control enters through setVybaveniBytu, which holds the collection and loads
 * it; RowTexts then turns a record into cells and NewDialog supplies the editor.
 */
#include "KVR/passports/frmVybaveniBytu.h"

#include "KVR/passports/frmVybaveniBytuDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "platform/core/vb/VbFormat.h"

namespace {

cUnitRecordWindow::Member VybaveniMember()
{
    cUnitRecordWindow::Member member;
    member.Frame = {cmd::frmVybaveniBytu, QStringLiteral("lvwVybaveni"),
                    {{QStringLiteral("Popis"), QStringLiteral("Popis"), 3000, false},
                     {QStringLiteral("Pořízení"), QStringLiteral("Porizeni"), 1080, false, true},
                     {QStringLiteral("Počet"), QStringLiteral("Pocet"), 1080, false, true},
                     {QStringLiteral("Nájem"), QStringLiteral("Najemne"), 1080, true},
                     {QStringLiteral("Cena"), QStringLiteral("PorCena"), 1440, true},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, false, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, false, true}},
                    4140, 9345, true, 2550};
    member.RemoveQuestion = QStringLiteral("Odstranit aktuální záznam ?");
    member.RemoveTitle = QStringLiteral("Vybavení bytu");
    member.SelectsNew = true;
    // Several pieces are let at once.
    member.CommitsOlder = false;
    return member;
}

// "Standard" gives two decimals with grouped thousands, so both money columns look alike.
QString VybaveniCastka(vb::Currency Castka)
{
    return vb::Format(QVariant::fromValue(Castka), QStringLiteral("Standard"));
}

} // namespace

frmVybaveniBytu::frmVybaveniBytu(IMainWindow& Main, QWidget* parent) : cUnitRecordWindow(Main, VybaveniMember(), parent)
{
    setWindowTitle(QStringLiteral("Vybavení bytu"));
    setFocusProxy(List());
}

// Hold comes first because the test and the load work on the collection held by the window. A null
// collection skips the load. The qualified call runs the base's LoadData even if a derived class
// overrides it.
void frmVybaveniBytu::setVybaveniBytu(std::shared_ptr<cVybaveniBytu> value)
{
    Hold(std::move(value));
    if (Collection())
        cUnitRecordWindow::LoadData();
}

// The cells follow the column order in VybaveniMember. The count keeps one decimal place, so 2
// pieces show a decimal zero and 1.5 is not rounded to a whole number.
QStringList frmVybaveniBytu::RowTexts(const cEntityItem& Item) const
{
    const auto& kus = static_cast<const cVybaveniBytuItem&>(Item);
    return {kus.Popis(),
            DatumBunka(kus.Porizeni(), false),
            vb::Format(QVariant(double(kus.Pocet())), QStringLiteral("#0.0")),
            VybaveniCastka(kus.Najemne()),
            VybaveniCastka(kus.PorCena()),
            DatumBunka(kus.PlatiOd(), false),
            DatumBunka(kus.PlatiDo(), false)};
}

std::unique_ptr<cUnitRecordDialog> frmVybaveniBytu::NewDialog()
{
    return std::make_unique<frmVybaveniBytuDlg>(this);
}
