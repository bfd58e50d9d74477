/*
 * Lists the rooms of a unit on top of the shared record window, which holds the collection and
 * runs the dialogs. The overrides supply the row texts and tag, new items and the room dialog, and
 * send saving and deleting through cMistnosti instead of the general path. Where the collection
 * turns out not to be a cMistnosti, those steps and the removal question fall back to the base
 * class.
 */
#include "KVR/passports/frmMistnosti.h"

#include "KVR/passports/frmMistnostiDlg.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"

#include <QTreeWidget>

namespace {

// The name is a parameter so that a derived window can use the same list under its own name. The
// columns must keep the order of the texts in RowTexts.
cUnitRecordWindow::Member MistnostiMember(const QString& Name)
{
    cUnitRecordWindow::Member member;
    member.Frame = {Name, QStringLiteral("lvwMistnosti"),
                    {{QStringLiteral("Popis"), QStringLiteral("Popis"), 3000, false},
                     {QStringLiteral("Celková pl."), QStringLiteral("Celkova_plocha"), 1200, true},
                     {QStringLiteral("Podlahová pl."), QStringLiteral("Podlahova_plocha"), 1200, true},
                     {QStringLiteral("Započ. (TÚV)"), QStringLiteral("Zapocitatelna_tuv"), 1200, true},
                     {QStringLiteral("Započ. (teplo)"), QStringLiteral("Zapocitatelna_teplo"), 1200, true}},
                    4140, 9825, true, 2550};
    member.RemoveTitle = QStringLiteral("Místnost");
    // A new room carries the highest order: its row goes at the end.
    member.Ordered = false;
    member.HandlesCleared = true;
    return member;
}

// An area cell: "#0.00", 0,00 for a room without it.
QString MistnostiPlocha(float Plocha)
{
    return modTechnickeUdaje::PlochaText(QVariant(double(Plocha)));
}

} // namespace

frmMistnosti::frmMistnosti(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : frmMistnosti(Main, Agenda, cmd::frmMistnosti, parent)
{
}

frmMistnosti::frmMistnosti(IMainWindow& Main, cAgenda& Agenda, const QString& Name, QWidget* parent)
    : cUnitRecordWindow(Main, MistnostiMember(Name), parent), m_Agenda(Agenda)
{
    setWindowTitle(QStringLiteral("Místnosti"));
    setFocusProxy(List());
}

void frmMistnosti::setMistnosti(std::shared_ptr<cMistnosti> value)
{
    Hold(std::move(value));
}

// Description first, then total, floor, hot-water and heating area, as in the column headings.
QStringList frmMistnosti::RowTexts(const cEntityItem& Item) const
{
    const auto& room = static_cast<const cMistnostiItem&>(Item);
    return {room.Popis(), MistnostiPlocha(room.Celkova_plocha()), MistnostiPlocha(room.Podlahova_plocha()),
            MistnostiPlocha(room.Zapocitatelna_tuv()), MistnostiPlocha(room.Zapocitatelna_teplo())};
}

QString frmMistnosti::RowTag(const cEntityItem& Item) const
{
    // A room with ID 12 and order 3 gets the tag "ID=12;Poradi=3;".
    return QStringLiteral("ID=%1;Poradi=%2;").arg(Item.ID()).arg(static_cast<const cMistnostiItem&>(Item).Poradi());
}

cUnitRecordWindow::ItemPtr frmMistnosti::NewEntry() const
{
    // Needs a collection to be set, since the pointer is dereferenced without a test.
    return static_cast<const cMistnosti&>(*Collection()).CreateItem();
}

std::unique_ptr<cUnitRecordDialog> frmMistnosti::NewDialog()
{
    return std::make_unique<frmMistnostiDlg>(m_Agenda, this);
}

QString frmMistnosti::RemoveQuestion(const QString& Key) const
{
    // The cast gives null both for no collection and for one of another type; the list of meters
    // is then empty and the standard question is asked.
    const auto rooms = std::dynamic_pointer_cast<cMistnosti>(Collection());
    const QStringList meridla = rooms ? rooms->MeridlaVMistnosti(Key) : QStringList();
    if (meridla.isEmpty())
        return cUnitRecordWindow::RemoveQuestion(Key);
    return QStringLiteral("V místnosti jsou umístěna měřidla: %1.\r\nPo odstranění místnosti nebudou umístěna v žádné "
                          "místnosti.\r\n\r\nOdstranit zvolený záznam z evidence ?")
        .arg(meridla.join(QStringLiteral(", ")));
}

void frmMistnosti::DeleteEntry(const QString& Key)
{
    // Deletion goes through the rooms' own DeleteRecord, which takes the same key that the
    // question was asked for.
    if (const auto rooms = std::dynamic_pointer_cast<cMistnosti>(Collection()))
        rooms->DeleteRecord(Key);
    else
        cUnitRecordWindow::DeleteEntry(Key);
}

bool frmMistnosti::StoreNew(const ItemPtr& Item)
{
    const auto rooms = std::dynamic_pointer_cast<cMistnosti>(Collection());
    // The second argument tells a new room (true) from an edited one (false); StoreEdited differs
    // only in that.
    return rooms ? rooms->UlozMistnost(cMistnosti::Typed(Item), true) : cUnitRecordWindow::StoreNew(Item);
}

bool frmMistnosti::StoreEdited(const ItemPtr& Item)
{
    const auto rooms = std::dynamic_pointer_cast<cMistnosti>(Collection());
    return rooms ? rooms->UlozMistnost(cMistnosti::Typed(Item), false) : cUnitRecordWindow::StoreEdited(Item);
}
