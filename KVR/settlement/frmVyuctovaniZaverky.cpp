/*
 * Lists the stored closings with their building's caption and turns the list frame's buttons and
 * keys into actions on them. A new closing passes through two modal windows: the choice dialog
 * gives a building and settlement IDs, and the closing window takes these through VytvorZaverku.
 * An existing closing is loaded into the same kind of window by its ID. Both paths end by
 * requerying the list with that window's NewKey. Reports are picked in a modal chooser and shown
 * through the agenda.
 */
#include "KVR/settlement/frmVyuctovaniZaverky.h"
#include "KVR/reports/ReportService.h"
#include "KVR/shell/frmNapoveda.h"

#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/settlement/VyuctovaniTlacitka.h"
#include "KVR/settlement/frmVyuctovaniZaverka.h"
#include "KVR/settlement/frmVyuctovaniZaverkaNew.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QAction>
#include <QTableView>
#include <QToolBar>

namespace {

// The inner join leaves out a closing whose building has no row in Pasporty. Rows sort by caption
// and then by period, so a new closing appears at its building's place and not at the end.
const QString kZaverkySeznam = QStringLiteral(
    "SELECT VyuctovaniZaverka.*, Pasporty.Caption"
    " FROM VyuctovaniZaverka INNER JOIN Pasporty ON VyuctovaniZaverka.Pasport = Pasporty.ID"
    " ORDER BY Pasporty.Caption, VyuctovaniZaverka.ObdobiOd, VyuctovaniZaverka.ObdobiDo;");

} // namespace

frmVyuctovaniZaverky::frmVyuctovaniZaverky(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cListFrame(Main, Agenda, cmd::frmVyuctovaniZaverky, QStringLiteral("frmVyuctovaniZaverkyFind"), parent)
{
    setWindowTitle(QStringLiteral("Zpracované závěrky vyúčtování"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("HOTOVOST"), style()));
    Toolbar()->setObjectName(QStringLiteral("tbZaverky"));
    Grid()->setObjectName(QStringLiteral("dgZaverky"));
    VyuctovaniTlacitka::Pridej([this](std::initializer_list<Button> Buttons) { AddButtons(Buttons); });
    using C = DataGridColumnModel::Column;
    AddColumn(C{QStringLiteral("Caption"), QStringLiteral("Objekt"), kvrGridColAllign_Left, {}}, 3000);
    // The backslashes make the blanks and the slash literal characters between the digits, so
    // 203001 reads "2030 / 01".
    AddColumn(C{QStringLiteral("ObdobiOd"), QStringLiteral("Období od"), kvrGridColAllign_Center, QStringLiteral("0000\\ \\/\\ 00")}, 1200);
    AddColumn(C{QStringLiteral("ObdobiDo"), QStringLiteral("Období do"), kvrGridColAllign_Center, QStringLiteral("0000\\ \\/\\ 00")}, 1200);
    AddColumn(C{QStringLiteral("DatumZpracovani"), QStringLiteral("Zpracováno"), kvrGridColAllign_Center, QStringLiteral("d.M.yyyy")}, 1300);
    AddColumn(C{QStringLiteral("Zpracoval"), QStringLiteral("Zpracoval"), kvrGridColAllign_Left, {}}, 2200);
    AddColumn(C{QStringLiteral("Poznamka"), QStringLiteral("Poznámka"), kvrGridColAllign_Left, {}}, 4000);
    OpenList(kZaverkySeznam, QStringLiteral("VyuctovaniZaverky"));
    // No action is bound to these: a closing is cancelled in its window.
    for (const char* key : {"FILTER", "FILTEREDIT", "FILTERSELECT", "DELETE"})
        ToolButton(QString::fromLatin1(key))->setEnabled(false);
}

std::optional<int> frmVyuctovaniZaverky::MainFormAction(const QString& Action)
{
    // The main window's print and preview reach the reports; the rest is not the list's.
    if (Action == QLatin1String("PRINT") || Action == QLatin1String("PREVIEW") || Action == QLatin1String("FIND"))
        return cListFrame::MainFormAction(Action);
    return NotHandled;
}

// A key without a button counts as disabled, so the hot keys need no check of their own for a
// missing button.
bool frmVyuctovaniZaverky::Enabled(const char* Key) const
{
    const QAction* button = ToolButton(QString::fromLatin1(Key));
    return button && button->isEnabled();
}

// Follows the state of the EDIT button, so the key cannot open a row when the button could not.
// The answer is true either way.
bool frmVyuctovaniZaverky::HotKeyF3()
{
    if (Enabled("EDIT"))
        OpenCurrent();
    return true;
}

bool frmVyuctovaniZaverky::HotKeyF5()
{
    if (Enabled("NEW"))
        NewRecord();
    return true;
}

// Overridden to do nothing, so the key does not reach the base class's handling.
bool frmVyuctovaniZaverky::HotkeyF8()
{
    return true;
}

// Takes DELETE out of the base's keys, so that whatever the base does with its row buttons leaves
// DELETE disabled as the constructor set it.
QStringList frmVyuctovaniZaverky::RowButtons() const
{
    QStringList keys = cListFrame::RowButtons();
    keys.removeAll(QStringLiteral("DELETE"));
    return keys;
}

void frmVyuctovaniZaverky::ButtonClick(const QString& Key)
{
    if (Key == QLatin1String("HELP"))
        frmNapoveda::ZobrazOkno(this);
}

// The read-only refusal comes before any dialog, so the user is not asked for choices that could
// not be stored.
void frmVyuctovaniZaverky::NewRecord()
{
    if (cReadOnlyCard::Refuses(m_Main))
        return;
    // Zero doubles as the sign of a cancelled choice: dum is filled only when the dialog closed
    // with style 1.
    int dum = 0;
    QList<int> prime;
    QList<int> spolecne;
    {
        // The block destroys the choice dialog before the closing window opens, so the selection
        // is copied out while the dialog still exists.
        frmVyuctovaniZaverkaNew dialog(m_Agenda, m_Main.Window());
        dialog.exec();
        if (dialog.CloseStyle() == 1) {
            dum = dialog.DumID();
            prime = dialog.VyuctovaniPrime();
            spolecne = dialog.VyuctovaniSpolecne();
        }
    }
    if (dum == 0)
        return;
    frmVyuctovaniZaverka okno(m_Agenda, m_Main.Window());
    // There may be no current user; the closing is then made with an empty name.
    const cUser* user = m_Main.CurrentUser();
    okno.VytvorZaverku(dum, prime, spolecne, user ? user->FullName() : QString());
    okno.exec();
    RequeryData(okno.NewKey());
}

// A Null ID is read as 0. When NactiHodnoty fails the window is not shown, but the list is
// requeried all the same.
void frmVyuctovaniZaverky::OpenCurrent()
{
    if (!HasCurrentRow())
        return;
    // By the row's own ID: two closings of one building and range are two rows.
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    frmVyuctovaniZaverka okno(m_Agenda, m_Main.Window());
    if (okno.NactiHodnoty(id))
        okno.exec();
    RequeryData(okno.NewKey());
}

void frmVyuctovaniZaverky::DeleteCurrent()
{
    // A closing is cancelled in its window.
}

void frmVyuctovaniZaverky::ShowReport(bool Preview)
{
    if (rsADO()->RecordCount() <= 0)
        return;
    // Stays empty when the chooser is cancelled; neither comparison below then matches and nothing
    // is printed.
    QString key;
    {
        frmReportSelect chooser(m_Main.Window());
        chooser.setShowDescription(false);
        chooser.setShowObdobi(false);
        chooser.CreateGroup(QStringLiteral("Vyúčtování"), QStringLiteral("CURRENT"));
        chooser.CreateItem(QStringLiteral("Vyúčtování záloh na služby pro konečné spotřebitele"), QStringLiteral("VYUCTOVANI"), 0);
        chooser.CreateGroup(QStringLiteral("Kontrolní sestavy"), QStringLiteral("CHECK"));
        chooser.CreateItem(QStringLiteral("Položky osob s nulovými náklady"), QStringLiteral("ZEROFIELD"), 0);
        chooser.exec();
        if (chooser.CloseStyle() == 1)
            key = chooser.SelectedReportKey();
    }
    const Zobrazeni view = Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk;
    // The consumers' statement is tied to the current row through the "Zaverka" parameter. The
    // check report gets no parameters, so the chosen row does not narrow it.
    if (key.compare(QLatin1String("VYUCTOVANI"), Qt::CaseInsensitive) == 0) {
        reports::ReportParameters parameters;
        parameters.set(QStringLiteral("Zaverka"), QString::number(vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0))));
        m_Agenda.Sestavy().Show(Sestava::VyuctovaniProSpotrebitele, view, parameters);
    } else if (key.compare(QLatin1String("ZEROFIELD"), Qt::CaseInsensitive) == 0)
        m_Agenda.Sestavy().Show(Sestava::VyuctovaniNulovePolozky, view, {});
}
