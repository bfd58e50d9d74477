/*
 * Lists the tenancies of one unit and suggests the start of the next one. NajemceMember describes
 * the list to the shared window class, which is also handed the collection; RowTexts turns a
 * stored tenancy into cells, and NewDialog supplies the editor. For a new record PrepareDialog
 * fills in the first day after the latest tenancy, worked out from the same collection.
 */
#include "KVR/passports/frmNajemce.h"

#include "KVR/passports/frmNajemceDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QTreeWidget>

namespace {

// The day after the end of the tenancy that began last; none while that one is open.
QDate NovyNajemOd(const cNajemce& Najemce)
{
    // Both values belong to the tenancy with the latest start found so far. Unsaved records and
    // those without a valid start are passed over, so the record being added cannot influence its
    // own suggestion.
    QDate od;
    QVariant konec;
    for (const auto& held : Najemce) {
        const auto najem = cNajemce::Typed(held);
        if (!najem || najem->NewRecord() || !vb::IsDate(najem->PlatiOd()))
            continue;
        const QDate zacatek = vb::CDate(najem->PlatiOd()).date();
        if (!od.isValid() || zacatek > od) {
            od = zacatek;
            konec = najem->PlatiDo();
        }
    }
    // With tenancies 1.1.2020 to 31.12.2021 and 1.1.2022 to 30.6.2023 the second one counts, and
    // the result is 1.7.2023.
    return vb::IsDate(konec) ? vb::CDate(konec).date().addDays(1) : QDate();
}

cUnitRecordWindow::Member NajemceMember()
{
    cUnitRecordWindow::Member member;
    member.Frame = {cmd::frmNajemce, QStringLiteral("lvwNajemce"),
                    {{QStringLiteral("Nájemce"), QStringLiteral("Najemce"), 3360, false},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}},
                    4125, 7545, false, 2550};
    member.RemoveTitle = QStringLiteral("Nájemce");
    // A unit has one tenant at a time: two open tenancies cannot start on one day.
    member.OneOpenPerDay = true;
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
    // The pointer is copied before Hold takes it by move; in the opposite order m_Najemce would
    // end up empty.
    m_Najemce = value;
    Hold(std::move(value));
}

void frmNajemce::PrepareDialog(cUnitRecordDialog& Dialog)
{
    // A stored tenancy keeps its own dates; the suggestion is for new records.
    if (!m_Najemce || !Dialog.Item() || !Dialog.Item()->NewRecord())
        return;
    const QDate od = NovyNajemOd(*m_Najemce);
    if (od.isValid())
        Dialog.setPlati(QDateTime(od, QTime()), QVariant());
}

QStringList frmNajemce::RowTexts(const cEntityItem& Item) const
{
    // The cells follow the column order set in NajemceMember. The cast is unchecked, so the held
    // collection must contain tenancy items.
    const auto& najemce = static_cast<const cNajemceItem&>(Item);
    return {najemce.Nazev(), DatumBunka(najemce.PlatiOd(), false), DatumBunka(najemce.PlatiDo(), false)};
}

std::unique_ptr<cUnitRecordDialog> frmNajemce::NewDialog()
{
    return std::make_unique<frmNajemceDlg>(m_Agenda, this);
}
