/*
 * Lists one flat's discounts and surcharges as rows and opens the entry dialog for them, on top of
 * cUnitRecordWindow. The member description fixes the columns, RowTexts fills them from a record
 * and NewDialog supplies the editor. The collection arrives through setNajemneSlevy, which holds
 * it before asking it to load.
 */
#include "KVR/rent/frmNajemneSlevy.h"

#include "KVR/rent/frmNajemneSlevyDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "platform/core/vb/VbFormat.h"

namespace {

cUnitRecordWindow::Member NajemneSlevyMember(const QString& Name)
{
    cUnitRecordWindow::Member member;
    // The five columns stand in the order in which RowTexts returns its five texts, so a column
    // added or moved here has to be added or moved there too.
    member.Frame = {Name, QStringLiteral("lvwSlevy"),
                    {{QStringLiteral("Popis"), QStringLiteral("Popis"), 3360, false},
                     {QStringLiteral("Procento"), QStringLiteral("Procento"), 960, true},
                     {QStringLiteral("Určení"), QStringLiteral("UrceniSlevy"), 1560, false},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}},
                    4140, 9360, true};
    member.RemoveQuestion = QStringLiteral("Odstranit aktuální záznam ?");
    member.RemoveTitle = QStringLiteral("Slevy a přirážky k základnímu nájemnému");
    member.RemoveHelp = false;
    member.SelectsNew = true;
    return member;
}

} // namespace

frmNajemneSlevy::frmNajemneSlevy(IMainWindow& Main, cAgenda& /*Agenda*/, QWidget* parent)
    : frmNajemneSlevy(Main, cmd::frmNajemneSlevy, parent)
{
}

frmNajemneSlevy::frmNajemneSlevy(IMainWindow& Main, const QString& Name, QWidget* parent)
    : cUnitRecordWindow(Main, NajemneSlevyMember(Name), parent)
{
    setWindowTitle(QStringLiteral("Slevy z nájemného"));
    setFocusProxy(List());
}

void frmNajemneSlevy::setNajemneSlevy(std::shared_ptr<cNajemneSlevy> value)
{
    // A null collection is handed to Hold as well, only the load is skipped for it.
    Hold(value);
    if (value)
        value->LoadData(0);
}

QStringList frmNajemneSlevy::RowTexts(const cEntityItem& Item) const
{
    // The cast is unchecked: the held collection must consist of cNajemneSlevyItem records.
    const auto& sleva = static_cast<const cNajemneSlevyItem&>(Item);
    return {sleva.Popis(), vb::Format(QVariant(double(sleva.Procento())), QStringLiteral("Standard")),
            sleva.UrceniSlevyCaption(), DatumBunka(sleva.PlatiOd(), true), DatumBunka(sleva.PlatiDo(), true)};
}

std::unique_ptr<cUnitRecordDialog> frmNajemneSlevy::NewDialog()
{
    return std::make_unique<frmNajemneSlevyDlg>(this);
}
