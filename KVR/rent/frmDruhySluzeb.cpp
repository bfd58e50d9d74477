/*
 * Shows the agenda's shared collection of kinds as a list with check boxes and passes the user's
 * changes back to it. The constructor builds the controls, connects to the collection and asks it
 * to load; rows come from its DataLoad and NewRecord events, not from the add command. Column 0 of
 * a row holds the item's key, by which the handlers find the item again. A tick is saved at once,
 * an edit after the modal dialog is confirmed. Closing the window disconnects it and drops the
 * collection.
 */
#include "KVR/rent/frmDruhySluzeb.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/rent/frmDruhySluzebDlg.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

} // namespace

frmDruhySluzeb::frmDruhySluzeb(IMainWindow& main, cAgenda& agenda) : QWidget(nullptr), m_Main(main), m_Agenda(agenda)
{
    setObjectName(cmd::frmDruhySluzeb);
    setWindowTitle(QStringLiteral("Druhy položek"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("DRUHYSLUZEB"), style()));
    m_lvwSluzby = new QTreeWidget(this);
    m_lvwSluzby->setObjectName(QStringLiteral("lvwSluzby"));
    m_lvwSluzby->setRootIsDecorated(false);
    m_lvwSluzby->setAllColumnsShowFocus(true);
    m_lvwSluzby->setHeaderLabels({QStringLiteral("P"), QStringLiteral("Kód"), QStringLiteral("Název"), QStringLiteral("Použití"),
                                  QStringLiteral("Vyúčtování"), QStringLiteral("Zkratka")});
    // Widths in twips, one for each header label above; a further column needs an entry here and a
    // higher loop limit.
    const int widths[] = {360, 600, 4200, 1440, 2040, 2040};
    for (int column = 0; column < 6; ++column)
        m_lvwSluzby->setColumnWidth(column, twips::toPixels(widths[column]));
    m_lvwSluzby->setGeometry(twips::toPixels(120), twips::toPixels(120), twips::toPixels(4695), twips::toPixels(2895));
    const auto button = [this](const char* name, const char* caption, int top) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twips::toPixels(4935), twips::toPixels(top), twips::toPixels(1215), twips::toPixels(375));
        return b;
    };
    m_cmdAdd = button("cmdAdd", "&Přidej", 120);
    m_cmdEdit = button("cmdEdit", "&Uprav", 600);
    m_cmdRemove = button("cmdRemove", "&Odstranit", 1080);
    m_cmdClose = button("cmdClose", "Zavří&t", 2640);
    m_cmdClose->setShortcut(Qt::Key_Escape);
    EnableButtons(false);
    resize(twips::toPixels(6270), twips::toPixels(3135));

    connect(m_cmdAdd, &QPushButton::clicked, this, &frmDruhySluzeb::cmdAdd_Click);
    connect(m_cmdEdit, &QPushButton::clicked, this, &frmDruhySluzeb::cmdEdit_Click);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmDruhySluzeb::cmdRemove_Click);
    // Inside the MDI area the parent is the frame around this widget, and it is the frame that has
    // to close; without a parent the widget closes itself.
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { (parentWidget() ? parentWidget() : this)->close(); });
    connect(m_lvwSluzby, &QTreeWidget::itemClicked, this, [this] {
        EnableButtons(true);
        m_ItemClicked = true;
    });
    // Needs a click on a row since the last opening. The flag is cleared before the modal dialog
    // runs, so one click cannot open it twice.
    connect(m_lvwSluzby, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_cmdEdit->isEnabled() && m_ItemClicked) {
            m_ItemClicked = false;
            cmdEdit_Click();
        }
    });
    // Qt raises itemChanged for every column and also for changes made by code; ItemCheck sorts
    // out the real ticks.
    connect(m_lvwSluzby, &QTreeWidget::itemChanged, this, &frmDruhySluzeb::ItemCheck);
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });

    m_oDruhySluzeb = m_Agenda.Data().DruhySluzeb();
    // Without a collection the window stays empty: Edit and Remove return at once, and Add raises
    // an error.
    if (!m_oDruhySluzeb)
        return;
    // Both handlers are connected before LoadData, so that no event raised by the load is missed.
    m_Connections.Add(m_oDruhySluzeb->DataLoad.Connect([this] { DataLoad(); }));
    m_Connections.Add(m_oDruhySluzeb->NewRecord.Connect([this](const auto& item, const auto&) {
        NewRecord(std::static_pointer_cast<cDruhySluzebItem>(item));
    }));
    m_oDruhySluzeb->LoadData();
}

frmDruhySluzeb::~frmDruhySluzeb() = default;

void frmDruhySluzeb::DataLoad()
{
    modUtils::Log().Frame(QStringLiteral("frmDruhySluzeb.oDruhySluzeb_DataLoad"), [&] {
        // Rows are added only to an empty list, so a repeated DataLoad does not double them; it
        // does move the selection back to the first row.
        if (m_lvwSluzby->topLevelItemCount() == 0) {
            for (const auto& held : *m_oDruhySluzeb)
                m_lvwSluzby->setCurrentItem(AddRow(static_cast<const cDruhySluzebItem&>(*held)));
        }
        if (m_lvwSluzby->topLevelItemCount() > 0) {
            m_lvwSluzby->setCurrentItem(m_lvwSluzby->topLevelItem(0));
            EnableButtons(true);
        }
    });
}

// Runs for a kind added through any window, since the collection is shared. The row goes to the
// end of the list, whatever its code, and is scrolled into view.
void frmDruhySluzeb::NewRecord(const std::shared_ptr<cDruhySluzebItem>& Item)
{
    modUtils::Log().Frame(QStringLiteral("frmDruhySluzeb.oDruhySluzeb_NewRecord"), [&] {
        if (!Item)
            return;
        QTreeWidgetItem* row = AddRow(*Item);
        m_lvwSluzby->setCurrentItem(row);
        m_lvwSluzby->scrollToItem(row);
    });
}

QTreeWidgetItem* frmDruhySluzeb::AddRow(const cDruhySluzebItem& Item)
{
    // Made whole before it joins the list, so filling raises no change of a check box.
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::UserRole, Item.Key());
    ShowRow(row, Item);
    m_lvwSluzby->addTopLevelItem(row);
    return row;
}

void frmDruhySluzeb::ShowRow(QTreeWidgetItem* Row, const cDruhySluzebItem& Item)
{
    // Matters for a row already in the list, as after an edit: setting its texts and tick raises
    // itemChanged, and ItemCheck would take that for the user's doing. The former value is
    // restored instead of false, so a call made while filling does not end the filling early.
    const bool filling = std::exchange(m_Filling, true);
    Row->setFlags(Row->flags() | Qt::ItemIsUserCheckable);
    Row->setCheckState(0, Item.Use() ? Qt::Checked : Qt::Unchecked);
    Row->setText(1, Item.Kod());
    Row->setText(2, Item.Nazev());
    Row->setText(3, Item.PouzitiKod());
    Row->setText(4, cDruhySluzeb::MetodaCaption(Item.Vyuctovani()));
    Row->setText(5, Item.NazevShort());
    m_Filling = filling;
}

void frmDruhySluzeb::ItemCheck(QTreeWidgetItem* Row, int Column)
{
    if (m_Filling || Column != 0 || !m_oDruhySluzeb)
        return;
    const QString key = Row->data(0, Qt::UserRole).toString();
    const auto item = m_oDruhySluzeb->Item(key);
    const bool use = Row->checkState(0) == Qt::Checked;
    // The signal does not tell what changed in the column, so the tick is compared with the stored
    // use. A box put back to its stored state ends here and saves nothing.
    if (!item || item->Use() == use)
        return;
    // Asked before the item is touched, so a refused tick leaves its use as it was.
    if (cReadOnlyCard::RefusesTick(&m_Agenda, Row, item->Use()))
        return;
    const cBusyCursor hourglass;
    modUtils::Log().Frame(QStringLiteral("frmDruhySluzeb.lvwSluzby_ItemCheck"), [&] {
        item->setUse(use);
        m_oDruhySluzeb->SaveData(key);
    });
}

void frmDruhySluzeb::EnableButtons(bool Enabled)
{
    m_cmdEdit->setEnabled(Enabled);
    m_cmdRemove->setEnabled(Enabled);
}

// The dialog writes into the passed object itself when confirmed, so a caller that needs the old
// values must note them first. With none passed, the dialog makes a new item.
std::shared_ptr<cDruhySluzebItem> frmDruhySluzeb::Edit(std::shared_ptr<cDruhySluzebItem> Item)
{
    frmDruhySluzebDlg dialog(this);
    // The dialog searches this collection for another kind with the same code or name.
    dialog.setDruhy(m_oDruhySluzeb);
    if (Item) {
        dialog.setDruhSluzby(std::move(Item));
        dialog.OpenForReading(&m_Agenda);
    }
    dialog.exec();
    // The result takes its own reference before the dialog's is cleared on the next line. Any
    // close style other than 1 counts as cancelled and gives null.
    auto result = dialog.CloseStyle() == 1 ? dialog.DruhSluzby() : nullptr;
    dialog.setDruhSluzby(nullptr);
    return result;
}

void frmDruhySluzeb::cmdAdd_Click()
{
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    modUtils::Log().Frame(QStringLiteral("frmDruhySluzeb.cmdAdd_Click"), [&] {
        // Thrown inside the frame, so it takes the same path as any other failure of the command.
        if (!m_oDruhySluzeb)
            throw std::runtime_error("Druhy služeb nejsou k dispozici.");
        const auto item = Edit(nullptr);
        if (!item)
            return;
        // Made only after the dialog has closed, so the busy cursor covers the saving and not the
        // typing.
        const cBusyCursor hourglass;
        // The row comes with the collection's NewRecord; a kind it could not store gets none.
        if (!m_oDruhySluzeb->SaveData(QString(), item))
            m_oDruhySluzeb->Remove(item->Key());
    });
}

void frmDruhySluzeb::cmdEdit_Click()
{
    QTreeWidgetItem* row = m_lvwSluzby->currentItem();
    if (!row || !m_oDruhySluzeb)
        return;
    modUtils::Log().Frame(QStringLiteral("frmDruhySluzeb.cmdEdit_Click"), [&] {
        const QString key = row->data(0, Qt::UserRole).toString();
        const auto item = m_oDruhySluzeb->Item(key);
        // Noted before Edit, which changes the item in place; afterwards the old values could not
        // be read any more. The zeros for a missing item are never used, as the next test returns.
        const int pouziti = item ? item->Pouziti() : 0;
        const int metoda = item ? item->Vyuctovani() : 0;
        if (!item || !Edit(item))
            return;
        // The question comes only when the use really changed, for example from 1 to 2, and before
        // the save, because the answer is stored by the same call as the kind.
        const bool slozky = item->Pouziti() != pouziti && ZmenitSlozky(*item);
        {
            // The inner block ends the busy cursor before the message below can appear.
            const cBusyCursor hourglass;
            m_oDruhySluzeb->UlozSPouzitim(key, slozky);
        }
        ShowRow(row, *item);
        // A changed method is announced only when the count of settlements is not zero; the count
        // itself is shown in the message.
        if (item->Vyuctovani() != metoda)
            if (const int vyuctovani = m_oDruhySluzeb->VyuctovaniJineMetody(item->ID(), item->Vyuctovani()))
                prompt::msgBox(QStringLiteral("Metodu „%1“ použijí nová vyúčtování druhu „%2“; uložená vyúčtování (%3) si "
                                              "ponechávají metodu, kterou byla spočtena.")
                                   .arg(cDruhySluzeb::MetodaCaption(item->Vyuctovani()), item->KodNazev())
                                   .arg(vyuctovani),
                               prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Druhy služeb"));
    });
}

bool frmDruhySluzeb::ZmenitSlozky(const cDruhySluzebItem& Druh) const
{
    // The rent components copy their use into every prescription: the kind alone reaches none.
    const int slozky = m_oDruhySluzeb->SlozkyJinehoPouziti(Druh.ID(), Druh.Pouziti());
    // With no component of another use there is nothing to decide, so the user is not asked and
    // the kind is saved alone.
    if (slozky == 0)
        return false;
    return prompt::msgBox(QStringLiteral("Složky nájemného a položky šablon druhu „%1“ (%2) mají jiné použití. Změnit jejich "
                                         "použití na „%3“ také ?\r\n\r\nNe: ponechají si své použití a předpisy, "
                                         "vyúčtování i přehled záloh se budou dál řídit jím.")
                              .arg(Druh.KodNazev())
                              .arg(slozky)
                              .arg(Druh.PouzitiKod()),
                          prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Druhy služeb"), 1)
        == prompt::Answer::Yes;
}

void frmDruhySluzeb::cmdRemove_Click()
{
    QTreeWidgetItem* row = m_lvwSluzby->currentItem();
    // A row can stay current after its selection is gone, so both are required. The read-only
    // check stands last and is reached only when there is a row to remove.
    if (m_lvwSluzby->topLevelItemCount() == 0 || !row || !row->isSelected() || !m_oDruhySluzeb ||
        cReadOnlyCard::Refuses(&m_Agenda))
        return;
    // A kind in use is refused before the question; the removal itself refuses it too.
    if (const QString blokace = m_oDruhySluzeb->Blokace(row->data(0, Qt::UserRole).toString()); !blokace.isEmpty()) {
        prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Druhy služeb"));
        return;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Druhy služeb"), 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor hourglass;
    modUtils::Log().Frame(QStringLiteral("frmDruhySluzeb.cmdRemove_Click"), [&] {
        // The row goes only when the collection reports the removal as done; deleting the item
        // also takes it out of the tree.
        if (m_oDruhySluzeb->DeleteRecord(row->data(0, Qt::UserRole).toString())) {
            delete row;
            // Qt may make a neighbouring row current after the deletion. The buttons wait for a
            // click, so that row is not edited or removed by mistake.
            EnableButtons(false);
        }
    });
}

std::optional<int> frmDruhySluzeb::MainFormAction(const QString& Key)
{
    // Keys are compared in upper case, so "print" and "PRINT" do the same.
    const QString key = Key.toUpper();
    if (key == QLatin1String("PRINT") || key == QLatin1String("PREVIEW")) {
        ShowReport(key == QLatin1String("PREVIEW"));
        return Handled;
    }
    return NotHandled;
}

void frmDruhySluzeb::ShowReport(bool Preview)
{
    QString key;
    {
        // The chooser lives in its own block and is gone before the report opens; only the chosen
        // key outlasts it.
        frmReportSelect chooser(this);
        chooser.setShowDescription(false);
        chooser.CreateGroup(QStringLiteral("Druhy služeb"), QStringLiteral("SLUZBY"));
        chooser.CreateItem(QStringLiteral("Používané druhy služeb"), QStringLiteral("INUSE"), 0);
        chooser.CreateItem(QStringLiteral("Všechny kódy druhů služeb"), QStringLiteral("ALL"), 0);
        chooser.exec();
        if (chooser.CloseStyle() == 1)
            key = chooser.SelectedReportKey();
    }
    // The key stays empty when the chooser was cancelled or nothing was selected in it.
    if (key.isEmpty())
        return;
    // The choice ALL leaves the parameters empty and so lists every kind; INUSE narrows them to
    // the ticked ones.
    reports::ReportParameters parameters;
    if (key.compare(QLatin1String("INUSE"), Qt::CaseInsensitive) == 0)
        parameters.set(QStringLiteral("Filter"), QStringLiteral("(Use)=TRUE"));
    m_Agenda.Sestavy().Show(Sestava::DruhySluzeb, Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, parameters);
}

void frmDruhySluzeb::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    // The signal also comes when two other windows change places. Then both values are false and
    // the toolbar, which may serve one of those windows, is left alone.
    if (now != m_Active) {
        m_Active = now;
        SetToolbarPrintPreview(now);
    }
}

void frmDruhySluzeb::SetToolbarPrintPreview(bool Enabled)
{
    m_Main.SetToolBar(QStringLiteral("PRINT"), Enabled);
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), Enabled);
}

void frmDruhySluzeb::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    // At the starting width of 6270 twips this repeats the constructor's layout, apart from pixel
    // rounding: 6270 - 1215 - 360 = 4695 for the list and 4695 + 240 = 4935 for the buttons. At
    // 3130 twips or less nothing moves sideways.
    if (width > twips::toPixels(3130)) {
        m_lvwSluzby->resize(width - m_cmdAdd->width() - twips::toPixels(360), m_lvwSluzby->height());
        for (QPushButton* b : {m_cmdAdd, m_cmdEdit, m_cmdRemove, m_cmdClose})
            b->move(m_lvwSluzby->width() + twips::toPixels(240), b->y());
    }
    // Likewise 3135 - 240 = 2895 for the list and 3135 - 495 = 2640 for the top of Close; the
    // other three buttons keep their height in the window.
    if (height > twips::toPixels(2055)) {
        m_lvwSluzby->resize(m_lvwSluzby->width(), height - twips::toPixels(240));
        m_cmdClose->move(m_cmdClose->x(), height - twips::toPixels(495));
    }
}

void frmDruhySluzeb::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimized window;
    // placing the frame again would undo the user's own size and position.
    if (event->spontaneous())
        return;
    // The whole client area of the main window, from its top left corner.
    PlaceFrame(this, QSize(), true);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->resize(m_Main.MdiArea()->viewport()->size());
}

void frmDruhySluzeb::closeEvent(QCloseEvent* event)
{
    // The collection is shared and can outlive this window, while its handlers capture this; they
    // are cut off before the reference is dropped.
    m_Connections.DisconnectAll();
    m_oDruhySluzeb.reset();
    m_Active = false;
    SetToolbarPrintPreview(false);
    event->accept();
}
