/*
 * Supplies the steps that the shared record window leaves open for rent records: the list columns
 * and row texts, the edit dialog, and how a record is made, stored, read again and deleted. The
 * collection arrives through setNajemne and is kept by the base class; Najemne() hands it to the
 * other methods under its own type. A collection must be held before a dialog or a new entry is
 * asked for, since both are built from what it returns.
 */
#include "KVR/rent/frmNajemne.h"

#include "KVR/rent/cNajemnePolozkyList.h"
#include "KVR/rent/frmNajemneDlg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "platform/core/prompt/Prompt.h"

#include <QTreeWidget>

namespace {

cUnitRecordWindow::Member NajemneMember()
{
    cUnitRecordWindow::Member member;
    // Three columns, in the order in which RowTexts returns its texts; the two must be changed
    // together.
    member.Frame = {cmd::frmNajemne, QStringLiteral("lvwNajemne"),
                    {{QString(), QStringLiteral("Nazev"), 1500, false},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}},
                    4095, 6360, true};
    member.RemoveQuestion = QStringLiteral("Odstranit aktuální záznam ?");
    member.RemoveTitle = QStringLiteral("Předpis plateb");
    member.RemoveHelp = false;
    member.SelectsNew = true;
    return member;
}

} // namespace

frmNajemne::frmNajemne(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cUnitRecordWindow(Main, NajemneMember(), parent), m_Agenda(Agenda), m_Double(Agenda)
{
    setWindowTitle(QStringLiteral("Předpisy"));
    setFocusProxy(cmdAdd());
    // A change of values over many units rewrites records under the open list: read once soon.
    m_Agenda.Zmeny().SledujJednou({enmZmena::Najemne}, this, [this] { ReadAgain(); });
}

void frmNajemne::setNajemne(std::shared_ptr<cNajemne> value)
{
    // Passed on without std::move, because the pointer is used again below for the load.
    Hold(value);
    if (value)
        value->LoadData(0);
}

cNajemne& frmNajemne::Najemne() const
{
    // Dereferences the held collection without a test, so setNajemne must have been given one
    // first.
    return static_cast<cNajemne&>(*Collection());
}

QStringList frmNajemne::RowTexts(const cEntityItem& Item) const
{
    const auto& zaznam = static_cast<const cNajemneItem&>(Item);
    return {QStringLiteral("předpis platby"), DatumBunka(zaznam.PlatiOd(), true), DatumBunka(zaznam.PlatiDo(), true)};
}

std::unique_ptr<cUnitRecordDialog> frmNajemne::NewDialog()
{
    auto dialog = std::make_unique<frmNajemneDlg>(m_Agenda, m_Main.KVRAppl().SIPOKody(), this);
    // m_Double belongs to the window, not to the dialog, so dialogs opened one after another are
    // served by the same object.
    m_Double.HandTo(*dialog);
    // The values shown with the record follow the base rent and the residents.
    dialog->setNajemZakladni(Najemne().NajemZakladni());
    dialog->setPocetObyvatel(Najemne().PocetObyvatel());
    dialog->setFormaNajemneho(Najemne().FormaNajemneho());
    // On a file that can only be read the record opens for reading, and its rows with it.
    if (!m_Agenda.ReadOnlyReason().isEmpty())
        dialog->Polozky().ShowForReading();
    return dialog;
}

cUnitRecordWindow::ItemPtr frmNajemne::NewEntry() const
{
    const int rows = List()->topLevelItemCount();
    // With an empty list the first operand is false, so no question is asked and an empty record
    // is made.
    const bool kopie = rows > 0
                       && prompt::msgBox(QStringLiteral("Zkopírovat poslední nastavení předpisu ?"), prompt::Buttons::YesNo,
                                         prompt::Icon::Question, QStringLiteral("Předpisy"))
                              == prompt::Answer::Yes;
    if (!kopie)
        return Najemne().CreateItem();
    // The bottom row stands for the latest record: with three rows it is the one at index 2. If
    // its key finds no record, an empty one is made instead of a copy.
    const auto posledni = Najemne().Item(RowKey(*List()->topLevelItem(rows - 1)));
    return posledni ? posledni->Clone() : Najemne().CreateItem();
}

bool frmNajemne::StoreNew(const ItemPtr& Item)
{
    // The flag tells a new record from an edited one: true here, false in StoreEdited.
    return Najemne().UlozZaznam(cNajemne::Typed(Item), true);
}

bool frmNajemne::StoreEdited(const ItemPtr& Item)
{
    return Najemne().UlozZaznam(cNajemne::Typed(Item), false);
}

void frmNajemne::EditAbandoned(const ItemPtr& Item)
{
    Najemne().ReLoadData(Item->Key());
}

void frmNajemne::DeleteEntry(const QString& Key)
{
    Najemne().OdstranZaznam(Key);
}
