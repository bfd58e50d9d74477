/*
 * Lists a flat's base-rent records and opens the base-rent dialog for them, on top of
 * cUnitRecordWindow. Before a dialog is used, PrepareDialog hands it the discounts and the flat's
 * equipment from the held collection, and the rooms kept here. New records come from the
 * collection and not from the dialog.
 */
#include "KVR/rent/frmNajemneZakladni.h"

#include "KVR/rent/frmNajemneZakladniDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "platform/core/vb/VbFormat.h"

namespace {

cUnitRecordWindow::Member NajemneZakladniMember()
{
    cUnitRecordWindow::Member member;
    // The four columns match the four texts of RowTexts by position.
    member.Frame = {cmd::frmNajemneZakladni, QStringLiteral("lvwNajemne"),
                    {{QStringLiteral("Popis"), QStringLiteral("Popis"), 1200, false},
                     {QStringLiteral("Nájemné"), QStringLiteral("Najem"), 1600, true},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}},
                    4095, 7020, true};
    member.RemoveQuestion = QStringLiteral("Odstranit aktuální záznam ?");
    member.RemoveTitle = QStringLiteral("Základní nájemné");
    member.RemoveHelp = false;
    member.SelectsNew = true;
    return member;
}

} // namespace

frmNajemneZakladni::frmNajemneZakladni(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cUnitRecordWindow(Main, NajemneZakladniMember(), parent), m_Agenda(Agenda)
{
    setWindowTitle(QStringLiteral("Základní nájemné"));
    setFocusProxy(List());
}

void frmNajemneZakladni::setNajemZakladni(std::shared_ptr<cNajemZakladni> value)
{
    Hold(value);
    if (value)
        value->LoadData(0);
}

cNajemZakladni& frmNajemneZakladni::NajemZakladni() const
{
    // Dereferences the held collection without a test, so a non-null one must have been set before
    // PrepareDialog or NewEntry runs.
    return static_cast<cNajemZakladni&>(*Collection());
}

QStringList frmNajemneZakladni::RowTexts(const cEntityItem& Item) const
{
    const auto& zaznam = static_cast<const cNajemZakladniItem&>(Item);
    // The first column is the same fixed word in every row; the records differ in amount and
    // dates.
    return {QStringLiteral("nájemné"), vb::Format(QVariant::fromValue(zaznam.Najem()), QStringLiteral("Standard")),
            DatumBunka(zaznam.PlatiOd(), true), DatumBunka(zaznam.PlatiDo(), true)};
}

std::unique_ptr<cUnitRecordDialog> frmNajemneZakladni::NewDialog()
{
    return std::make_unique<frmNajemneZakladniDlg>(m_Main, m_Agenda, this);
}

void frmNajemneZakladni::PrepareDialog(cUnitRecordDialog& Dialog)
{
    auto& dialog = static_cast<frmNajemneZakladniDlg&>(Dialog);
    // The dialog gets shares of the same collections, not copies, so it can follow their changes.
    // The rooms may be null, which the dialog accepts.
    dialog.setNajemneSlevy(NajemZakladni().NajemneSlevy());
    dialog.setMistnosti(m_Mistnosti);
    dialog.setVybaveniBytu(NajemZakladni().VybaveniBytu());
}

cUnitRecordWindow::ItemPtr frmNajemneZakladni::NewEntry() const
{
    // The collection creates the entry, so it can give it starting values; the dialog's own
    // NewItem would make a blank record.
    return NajemZakladni().CreateItem();
}

void frmNajemneZakladni::Release()
{
    // Drops this window's share of the rooms too, which the base class does not know as a member
    // of this one.
    m_Mistnosti.reset();
    cUnitRecordWindow::Release();
}
