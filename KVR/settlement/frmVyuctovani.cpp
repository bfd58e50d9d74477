/*
 * Lists the settlements of the agenda and takes one at a time through creating, opening, deleting
 * and a check report. Creating and opening share one course: the header goes into
 * m_VyuctovaniItem, a window chosen by the method is bound to it, and the data is read or built
 * while change events are on, because those events fill the window. The window is then shown
 * modally, and afterwards Uvolni releases window and header together. A save made meanwhile comes
 * back through the header's DataSaved and re-reads the list.
 */
#include "KVR/settlement/frmVyuctovani.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/settlement/VyuctovaniTlacitka.h"
#include "KVR/settlement/cVyuctovaniOkno.h"
#include "KVR/settlement/frmVyuctovaniCreate.h"
#include "KVR/settlement/frmVyuctovaniNew.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QTableView>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QToolBar>

namespace {

// A settlement of a kind the book no longer has stays listed, by the kind's number.
const QString kVyuctovaniSeznam =
    QStringLiteral("SELECT Vyuctovani.*, Pasporty.Caption AS PasportName, %1 AS DruhSluzbyName"
                   " FROM (Vyuctovani INNER JOIN Pasporty ON Vyuctovani.Pasport = Pasporty.ID) LEFT JOIN DruhySluzeb ON "
                   "Vyuctovani.DruhSluzby = DruhySluzeb.ID"
                   " ORDER BY Vyuctovani.ObdobiOd, Pasporty.Caption;")
        .arg(cDruhySluzeb::NazevSql(QStringLiteral("Vyuctovani.DruhSluzby")));
constexpr int kVyuctovaniNapoveda = 2410;

} // namespace

frmVyuctovani::frmVyuctovani(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cListFrame(Main, Agenda, cmd::frmVyuctovani, QStringLiteral("frmVyuctovaniFind"), parent)
{
    setWindowTitle(QStringLiteral("Vyúčtování služeb"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("HOTOVOST"), style()));
    Toolbar()->setObjectName(QStringLiteral("tlbVyuctovani"));
    Grid()->setObjectName(QStringLiteral("dgdVyuctovani"));
    VyuctovaniTlacitka::Pridej([this](std::initializer_list<Button> Buttons) { AddButtons(Buttons); });
    using C = DataGridColumnModel::Column;
    // The first name of a column is a field of the list's query. PasportName and DruhSluzbyName
    // exist there only as aliases, so renaming one means changing both places.
    AddColumn(C{QStringLiteral("PasportName"), QStringLiteral("Objekt"), kvrGridColAllign_Left, {}}, 2400);
    AddColumn(C{QStringLiteral("DruhSluzbyName"), QStringLiteral("Druh služby"), kvrGridColAllign_Left, {}}, 2400);
    AddColumn(C{QStringLiteral("Oznaceni"), QStringLiteral("Popis"), kvrGridColAllign_Left, {}}, 4200);
    AddColumn(C{QStringLiteral("Naklady"), QStringLiteral("Náklady"), kvrGridColAllign_Right, QStringLiteral("#,##0")}, 1400);
    // The mask splits a six-digit number after its fourth digit: 202403 reads 2024 / 03.
    AddColumn(C{QStringLiteral("ObdobiOd"), QStringLiteral("Období od"), kvrGridColAllign_Center, QStringLiteral("####\\ \\/\\ ##")}, 1200);
    AddColumn(C{QStringLiteral("ObdobiDo"), QStringLiteral("Období do"), kvrGridColAllign_Center, QStringLiteral("####\\ \\/\\ ##")}, 1200);
    OpenList(kVyuctovaniSeznam, QStringLiteral("Vyuctovani"));
    // No action is bound to the filter buttons.
    for (const char* key : {"FILTER", "FILTEREDIT"})
        ToolButton(QString::fromLatin1(key))->setEnabled(false);
}

// Uvolni resets the pointer, so a header is found here only when a path ended without it.
frmVyuctovani::~frmVyuctovani()
{
    if (m_VyuctovaniItem)
        m_VyuctovaniItem->CloseMe();
}

std::optional<int> frmVyuctovani::MainFormAction(const QString& Action)
{
    Q_UNUSED(Action);
    return NotHandled;
}

// Follows the state of the EDIT button, so the key cannot do what the button refuses. The answer
// is true even when nothing was opened.
bool frmVyuctovani::HotKeyF3()
{
    if (QAction* button = ToolButton(QStringLiteral("EDIT")); button && button->isEnabled())
        OpenCurrent();
    return true;
}

bool frmVyuctovani::HotKeyF5()
{
    if (QAction* button = ToolButton(QStringLiteral("NEW")); button && button->isEnabled())
        NewRecord();
    return true;
}

QStringList frmVyuctovani::RowButtons() const
{
    // FILTERSELECT follows the row, though nothing is bound to it.
    return cListFrame::RowButtons() << QStringLiteral("FILTERSELECT");
}

void frmVyuctovani::ButtonClick(const QString& Key)
{
    if (Key.compare(QLatin1String("HELP"), Qt::CaseInsensitive) == 0)
        m_Main.ShowHelpTopic(kVyuctovaniNapoveda);
}

// Hot water has a window of its own and the two meter methods share one. Every other number falls
// to the detail window, so a method unknown here still gets a window name.
cCommandName frmVyuctovani::OknoMetody(int Metoda)
{
    if (Metoda == kvrDruhSluzbyVyuctovani_TeplaVoda)
        return cmd::frmVyuctovaniTUV;
    if (Metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer || Metoda == kvrDruhSluzbyVyuctovani_MeridlaPrimo)
        return cmd::frmVyuctovaniMeridla;
    return cmd::frmVyuctovaniDetail;
}

// Needs m_VyuctovaniItem to be set already: the window is bound to it and the save handler is hung
// on it. The caller takes over the window and gives it back through Uvolni.
cVyuctovaniOkno* frmVyuctovani::VytvorOkno(int Metoda)
{
    const cCommandName name = OknoMetody(Metoda);
    cCommandRegistry& registry = cCommandRegistry::instance();
    QWidget* window = registry.Contains(name) ? registry.Create(name, m_Main) : nullptr;
    auto* okno = qobject_cast<cVyuctovaniOkno*>(window);
    // The cast gives null for a missing window and for one of another class alike; the delete then
    // removes the wrong one and does nothing on null.
    if (!okno) {
        delete window;
        modStartup::ShowNotAvailable();
        return nullptr;
    }
    okno->setVyuctovani(m_VyuctovaniItem.get());
    // Every save of the shown settlement re-reads the list underneath and stands on it.
    const QPointer<frmVyuctovani> self(this);
    // The handler compares this raw pointer and never follows it, so a save of a header no longer
    // held is ignored. A shared pointer captured here would let the header's own handler keep it
    // alive.
    cVyuctovaniItem* header = m_VyuctovaniItem.get();
    header->DataSaved.Connect([self, header] {
        if (self && self->m_VyuctovaniItem.get() == header)
            self->Ulozeno();
    });
    return okno;
}

void frmVyuctovani::Ulozeno()
{
    RequeryData(m_VyuctovaniItem->RowGUID());
}

// Blocks until the window is closed. Okno is deleted on return and must not be used by the caller
// afterwards.
void frmVyuctovani::Zobraz(cVyuctovaniOkno* Okno)
{
    Okno->OpenForReading();
    Okno->exec();
    Uvolni(Okno);
    // A save that went back after the list was re-read leaves no row behind.
    RequeryData();
}

// The window holds a plain pointer to the header, so it is unbound and deleted first, and the
// header is closed and dropped last.
void frmVyuctovani::Uvolni(cVyuctovaniOkno* Okno)
{
    Okno->setVyuctovani(nullptr);
    delete Okno;
    if (m_VyuctovaniItem)
        m_VyuctovaniItem->CloseMe();
    m_VyuctovaniItem.reset();
}

void frmVyuctovani::NewRecord()
{
    if (cReadOnlyCard::Refuses(m_Main))
        return;
    std::unique_ptr<frmVyuctovaniNew> dialog;
    {
        // The scope ends the hourglass before the dialog starts to wait for the clerk.
        const cBusyCursor busy;
        m_VyuctovaniItem.reset();
        dialog = std::make_unique<frmVyuctovaniNew>(m_Agenda, m_Main.Window());
    }
    dialog->exec();
    // Only close style 1 goes on to the build; any other leaves the list unchanged and no header
    // held.
    if (dialog->CloseStyle() != 1)
        return;
    if (cVyuctovaniOkno* okno = VytvorNove(*dialog))
        Zobraz(okno);
}

// Returns null when the dialog has no header, when the method has no window and when the engine
// fails. In all three cases m_VyuctovaniItem ends empty, so the caller has nothing to release.
cVyuctovaniOkno* frmVyuctovani::VytvorNove(frmVyuctovaniNew& Dialog)
{
    m_VyuctovaniItem = Dialog.VyuctovaniItem();
    if (!m_VyuctovaniItem)
        return nullptr;
    cVyuctovaniOkno* okno = nullptr;
    bool postaveno = false;
    {
        const cBusyCursor busy;
        okno = VytvorOkno(m_VyuctovaniItem->Metoda());
        if (!okno) {
            m_VyuctovaniItem.reset();
            return nullptr;
        }
        // The build below runs in this same thread, so the list gets its chance to repaint now.
        repaint();
        QApplication::processEvents();
        // Switched on before the dialog's data is filled in, because the window, bound above,
        // learns the values from the header's events.
        m_VyuctovaniItem->setAllowChangeEvent(true);
        Dialog.FillObjectData();
        m_VyuctovaniItem->setConnection(m_Agenda.DataDBConnection());
        okno->ZacniStavbu();
        // The engine receives a function that makes the progress window, not the window itself.
        // Ownership passes with the returned pointer, so the window lives as long as the engine
        // keeps it.
        m_VyuctovaniItem->Service().setPrubeh([] {
            auto prubeh = std::make_unique<frmVyuctovaniCreate>();
            prubeh->show();
            return prubeh;
        });
        postaveno = m_VyuctovaniItem->Service().CreateStructures();
        if (postaveno)
            okno->DokonciStavbu();
        m_VyuctovaniItem->setAllowChangeEvent(false);
    }
    // A settlement the engine could not build is not shown (the engine said why).
    if (!postaveno) {
        Uvolni(okno);
        return nullptr;
    }
    okno->ShowSummary();
    return okno;
}

void frmVyuctovani::OpenCurrent()
{
    if (cVyuctovaniOkno* okno = OtevriAktualni())
        Zobraz(okno);
}

// The window has to be bound and the events switched on before the reads below, since the reads
// are what fills it. The caller must hand the result to Zobraz or Uvolni.
cVyuctovaniOkno* frmVyuctovani::OtevriAktualni()
{
    if (!HasCurrentRow())
        return nullptr;
    const cBusyCursor busy;
    m_VyuctovaniItem = std::make_shared<cVyuctovaniItem>();
    m_VyuctovaniItem->setConnection(rsADO()->MainConnection());
    m_VyuctovaniItem->Service().Pasporty().LoadTreeData();
    // The header is still empty here, so the method comes from the list's row, with null turned
    // into 0.
    cVyuctovaniOkno* okno = VytvorOkno(vb::CLng(vb::Nz(CurrentValue(QStringLiteral("Metoda")), 0)));
    if (!okno) {
        m_VyuctovaniItem.reset();
        return nullptr;
    }
    m_VyuctovaniItem->setAllowChangeEvent(true);
    // The list's query selects Vyuctovani.*, so its current row already carries the header's
    // fields.
    m_VyuctovaniItem->LoadData(*rsADO());
    // The items first, then the months of all of them by one read.
    m_VyuctovaniItem->Polozky()->LoadData(0, false);
    m_VyuctovaniItem->Polozky()->NactiChybejiciObdobi(rsADO()->MainConnection());
    m_VyuctovaniItem->Pomery()->LoadData(0);
    m_VyuctovaniItem->setAllowChangeEvent(false);
    // Filling the boxes can mark the window as changed; clearing the mark comes last, so that only
    // the clerk's edits count.
    okno->setValuesChanged(false);
    return okno;
}

// The lock is tested twice: on the listed row before the question, and again by Odstran, whose
// Zamceno covers a lock set since the list was read.
void frmVyuctovani::DeleteCurrent()
{
    if (!HasCurrentRow() || cReadOnlyCard::Refuses(m_Main))
        return;
    const QVariant lock = CurrentValue(QStringLiteral("Lock"));
    if (!vb::isNullOrEmpty(lock) && vb::CBool(lock)) {
        prompt::msgBox(QStringLiteral("Vyúčtování je uzamčené a nelze ho odstranit !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Vyúčtování"));
        return;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit zpracované vyúčtování ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Odstranění záznamu"), 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    const VyuctovaniUpravy::Odstraneni result = VyuctovaniUpravy::Odstran(m_Agenda.DataDBConnection(), id);
    if (result == VyuctovaniUpravy::Odstraneni::Zamceno) {
        prompt::msgBox(QStringLiteral("Vyúčtování je uzamčené a nelze ho odstranit !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Vyúčtování"));
        return;
    }
    if (result != VyuctovaniUpravy::Odstraneni::Odstraneno)
        return;
    rsADO()->Requery();
    rsADO()->MoveFirst();
    UpdateStatus();
}

// The chooser is destroyed before the report is shown; only the key outlives it. Closing the
// chooser without a choice leaves the key empty, which matches no report.
void frmVyuctovani::ShowReport(bool Preview)
{
    if (rsADO()->RecordCount() <= 0)
        return;
    QString key;
    {
        frmReportSelect chooser(m_Main.Window());
        chooser.setShowDescription(false);
        chooser.setShowObdobi(false);
        chooser.CreateGroup(QStringLiteral("Kontrolní sestavy"), QStringLiteral("CHECK"));
        chooser.CreateItem(QStringLiteral("Položky osob s nulovými náklady"), QStringLiteral("ZEROFIELD"), 0);
        chooser.exec();
        if (chooser.CloseStyle() == 1)
            key = chooser.SelectedReportKey();
    }
    if (key.compare(QLatin1String("ZEROFIELD"), Qt::CaseInsensitive) == 0)
        m_Agenda.Sestavy().Show(Sestava::VyuctovaniNulovePolozky, Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, {});
}
