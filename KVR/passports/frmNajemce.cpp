#include "KVR/passports/frmNajemce.h"

#include "KVR/passports/frmNajemceDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/persons/cNajemce.h"

#include <QTreeWidget>

namespace {

cUnitRecordWindow::Member NajemceMember()
{
    cUnitRecordWindow::Member member;
    member.Frame = {cmd::frmNajemce, QStringLiteral("lvwNajemce"),
                    {{QStringLiteral("Nájemce"), QStringLiteral("Najemce"), 3360, false},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}},
                    4125, 7545, false, 2550};
    member.RemoveTitle = QStringLiteral("Nájemce");
    member.Ordered = false;
    member.HandlesCleared = true;
    return member;
}

} // namespace

frmNajemce::frmNajemce(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cUnitRecordWindow(Main, NajemceMember(), parent), m_Agenda(Agenda)
{
    setWindowTitle(QStringLiteral("Nájemce"));
    setFocusProxy(List());
}

void frmNajemce::setNajemce(std::shared_ptr<cNajemce> value)
{
    Hold(std::move(value));
}

QStringList frmNajemce::RowTexts(const cEntityItem& Item) const
{
    const auto& najemce = static_cast<const cNajemceItem&>(Item);
    return {najemce.Nazev(), DatumBunka(najemce.PlatiOd(), false), DatumBunka(najemce.PlatiDo(), false)};
}

std::unique_ptr<cUnitRecordDialog> frmNajemce::NewDialog()
{
    return std::make_unique<frmNajemceDlg>(m_Agenda, this);
}
