/*
 * Lists a unit's property-group assignments on top of the shared record window, which holds the
 * collection and runs the dialogs. This class supplies the columns, the text of each row and the
 * dialog, and hands the unit's house and object numbers to that dialog before use. A right click
 * on the list opens a popup, whose sort command comes back through MainFormMenuAction and reloads
 * the list.
 */
#include "KVR/passports/frmMajetkovaSkupina.h"

#include "KVR/passports/frmMajetkovaSkupinaDlg.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"

#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// The order of these columns must match the order of the texts that RowTexts returns.
cUnitRecordWindow::Member SkupinaMember()
{
    cUnitRecordWindow::Member member;
    member.Frame = {cmd::frmMajetkovaSkupina, QStringLiteral("lvwSkupiny"),
                    {{QStringLiteral("Kód"), QString(), 960, false},
                     {QStringLiteral("Popis"), QString(), 2000, false},
                     {QStringLiteral("Platí od"), QString(), 1200, false, true},
                     {QStringLiteral("Platí do"), QString(), 1200, false, true}},
                    3420, 7470, true, 2550};
    member.RemoveTitle = QStringLiteral("Majetková skupina");
    member.Ordered = false;
    member.HandlesCleared = true;
    return member;
}

// As the unit's other lists write a date, 1.1.2020; empty for no date.
QString SkupinaDatum(const QVariant& Datum)
{
    return cTimeBoundedItem::IsDate(Datum) ? cUnitRecordWindow::DatumBunka(Datum, false) : QString();
}

} // namespace

frmMajetkovaSkupina::frmMajetkovaSkupina(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cUnitRecordWindow(Main, SkupinaMember(), parent), m_Agenda(Agenda)
{
    setWindowTitle(QStringLiteral("Majetková skupina"));
    setFocusProxy(List());
    // Mouse events of an item view arrive at its viewport, so the filter is installed there and
    // not on the list itself.
    List()->viewport()->installEventFilter(this);
}

void frmMajetkovaSkupina::setSkupiny(std::shared_ptr<cMajetkovaSkupina> value)
{
    Hold(std::move(value));
}

QStringList frmMajetkovaSkupina::RowTexts(const cEntityItem& Item) const
{
    // The cast is unchecked: it relies on the collection set in setSkupiny holding only items of
    // this type.
    const auto& skupina = static_cast<const cMajetkovaSkupinaItem&>(Item);
    return {skupina.Kod(), skupina.Popis(), SkupinaDatum(skupina.PlatiOd()), SkupinaDatum(skupina.PlatiDo())};
}

std::unique_ptr<cUnitRecordDialog> frmMajetkovaSkupina::NewDialog()
{
    return std::make_unique<frmMajetkovaSkupinaDlg>(m_Agenda, this);
}

void frmMajetkovaSkupina::PrepareDialog(cUnitRecordDialog& Dialog)
{
    // Matches NewDialog, which creates no other kind of dialog; change both together.
    auto& dialog = static_cast<frmMajetkovaSkupinaDlg&>(Dialog);
    dialog.setCisloDomu(m_CisloDomu);
    dialog.setCisloObjektu(m_CisloObjektu);
}

bool frmMajetkovaSkupina::MainFormMenuAction(int Code)
{
    if (Code != LMI_MAJETKOVASKUPINA_SORT)
        return false;
    // Clearing the list drops the selected row, so the row buttons are switched off first. The
    // code counts as handled even when there is no collection to reload.
    EnableRowButtons(false);
    List()->clear();
    if (Collection())
        Collection()->LoadData(0);
    return true;
}

bool frmMajetkovaSkupina::eventFilter(QObject* watched, QEvent* event)
{
    // The popup opens on release of the button, and the event still goes on to the base class.
    if (watched == List()->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalMajSkupina"));
    return cUnitRecordWindow::eventFilter(watched, event);
}
