/*
 * The first showing obtains the device collection from the registered source, connects to its
 * events and then loads it, so the rows arrive through the same handlers that later keep the list
 * in step. Each row carries its item's key, and selecting, refreshing and removing go through that
 * key rather than the row's position. Mouse handlers share one flag saying whether a click landed
 * on a row. Opening and creating a device both end in one routine that reuses an open card or
 * prepares a new one; deletion changes the collection and leaves the row to the event.
 */
#include "KVR/passports/cPasportRevize.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modStartup.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace {

// Two kinds keep the keys apart: an existing device is keyed by its own ID and a new one by the
// passport's ID, so device 12 and a new device of passport 12 do not collide.
const QString kKarta = QStringLiteral("TechZarizeni");
const QString kNovaKarta = QStringLiteral("TechZarizeniNew");

QString ShortDate(const QVariant& value)
{
    return vb::Format(value, QStringLiteral("Short Date"));
}


} // namespace

cPasportRevize::cPasportRevize(Karta Card) : m_Card(std::move(Card)) {}

cPasportRevize::~cPasportRevize() = default;

void cPasportRevize::Show()
{
    if (m_Card.Seznam->isHidden()) {
        m_Card.Seznam->show();
        m_Card.Hodnoty->hide();
    }
    // The model is kept from the first successful showing, so later calls only swap the lists.
    // When no source was available it stays null and the next showing tries again.
    if (m_Revize)
        return;
    const auto& source = cPasportDomuSluzby::Revize();
    std::shared_ptr<IRevize> revize = source ? source(m_Card.Agenda) : nullptr;
    if (!revize) {
        modStartup::ShowNotAvailable();
        return;
    }
    const cBusyCursor busy(m_Card.Window);
    m_Revize = std::move(revize);
    m_Revize->setConnection(m_Card.Agenda.DataDBConnection());
    // The handlers must be connected before LoadData, otherwise the events raised during the
    // reading would add no rows. The loading flag is up for just that time and tells the NewRecord
    // handler to colour them.
    Connect();
    *m_Card.Loading = true;
    m_Revize->LoadData(0, m_Card.Pasport()->ID());
    *m_Card.Loading = false;
}

void cPasportRevize::Connect()
{
    // The collection may outlive the card in a device card: its handlers go quiet then.
    const std::weak_ptr<bool> alive = m_Alive;
    // Wraps a handler so that it first checks a weak pointer to m_Alive. That member is declared
    // last and so destroyed first, after which a late event no longer reaches this object.
    const auto guarded = [alive, this](auto action) {
        return [alive, this, action](auto&&... args) {
            if (alive.lock())
                action(args...);
        };
    };
    // The rows of the first reading carry their colours; later new devices come plain.
    m_Revize->NewRecord.Connect(guarded([this](const IRevize::ItemPtr& item, const IRevize::ItemPtr&) {
        AddRow(*item, *m_Card.Loading);
    }));
    // An item without a row is passed over.
    m_Revize->ItemChanged.Connect(guarded([this](const IRevize::ItemPtr& item) {
        if (QTreeWidgetItem* row = Row(item->Key()))
            Fill(row, *item);
    }));
    // Deleting a tree item also takes it out of its list, and an unknown key gives null, which is
    // harmless to delete.
    m_Revize->ItemDeleted.Connect(guarded([this](const IRevize::ItemPtr& item) {
        delete Row(item->Key());
    }));
    // Rows already present came from NewRecord, and filling again would double them. An empty list
    // is filled from the collection instead, which covers a load that raised no event per record.
    m_Revize->DataLoad.Connect(guarded([this] {
        if (m_Card.Seznam->topLevelItemCount() > 0)
            return;
        for (int i = 0; i < m_Revize->Count(); ++i)
            AddRow(*m_Revize->ItemAt(i), true);
    }));
}

void cPasportRevize::Fill(QTreeWidgetItem* Row, const IRevizeItem& Item) const
{
    Row->setText(0, Item.Nazev());
    Row->setText(1, ShortDate(Item.DatumPosledni()));
    Row->setText(2, ShortDate(Item.DatumPristi()));
    Row->setText(3, Item.Umisteni());
    Row->setText(4, Item.Osoba());
    Row->setText(5, Item.NazevAdresa());
    Row->setText(6, Item.NazevTypu());
}

void cPasportRevize::Colour(QTreeWidgetItem* Row, const IRevizeItem& Item) const
{
    // Group 1 makes the next inspection date green and group 2 red, both in bold; other groups
    // leave the row plain.
    const int group = Item.SkupinaReport();
    if (group != 1 && group != 2)
        return;
    Row->setForeground(2, group == 1 ? QColor(0, 255, 0) : QColor(255, 0, 0));
    QFont bold = m_Card.Seznam->font();
    bold.setBold(true);
    Row->setFont(2, bold);
}

void cPasportRevize::AddRow(const IRevizeItem& Item, bool Coloured)
{
    auto* row = new QTreeWidgetItem(m_Card.Seznam);
    // The key that Row() and Selected() look up, so sorting the list does not break the link
    // between row and item.
    row->setData(0, Qt::UserRole, Item.Key());
    row->setTextAlignment(1, Qt::AlignCenter);
    row->setTextAlignment(2, Qt::AlignCenter);
    Fill(row, Item);
    if (Coloured)
        Colour(row, Item);
}

QTreeWidgetItem* cPasportRevize::Row(const QString& Key) const
{
    QTreeWidget* list = m_Card.Seznam;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == Key)
            return list->topLevelItem(i);
    return nullptr;
}

std::shared_ptr<cADODBRecordset> cPasportRevize::NactiDodavatele()
{
    // Opened at the first new card window and then shared by the later ones, so the suppliers are
    // queried once for this list.
    if (!m_Dodavatele) {
        m_Dodavatele = std::make_shared<cADODBRecordset>();
        m_Dodavatele->setMainConnection(m_Card.Agenda.DataDBConnection());
        m_Dodavatele->setsDataMember(QStringLiteral("Dodavatele"));
        m_Dodavatele->OpenRecordset(QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev;"), adoOpenStatic, adoLockOptimistic);
    }
    return m_Dodavatele;
}

IRevize::ItemPtr cPasportRevize::Selected() const
{
    const QTreeWidgetItem* row = m_Card.Seznam->currentItem();
    // Null without a current row or before the model exists, so callers must check the result.
    return row && m_Revize ? m_Revize->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
}

void cPasportRevize::MenuAction(int Code)
{
    // Codes outside 25 to 27 are ignored without a message, as they belong to other menus; a code
    // inside the range without a model gets the not-available message. This check also lets
    // NovaKartaZarizeni and OdstranZaznam use m_Revize directly.
    if (Code < LMI_RevizePasport_Open || Code > LMI_RevizePasport_Delete)
        return;
    if (!m_Revize) {
        modStartup::ShowNotAvailable();
        return;
    }
    switch (Code) {
    case LMI_RevizePasport_Open: OtevriKartuZarizeni(); break;
    case LMI_RevizePasport_New: NovaKartaZarizeni(); break;
    case LMI_RevizePasport_Delete: OdstranZaznam(); break;
    default: break;
    }
}

void cPasportRevize::OnDoubleClick()
{
    // Acts only if a row was clicked before. Clearing the flag keeps a later double-click on empty
    // space from reopening the current row's card.
    if (!m_ItemClicked)
        return;
    m_ItemClicked = false;
    OtevriKartuZarizeni();
}

void cPasportRevize::OnRightButtonUp()
{
    if (QMenu* menu = m_Card.Main.LocalMenus().Menu(QStringLiteral("mnuLocalRevizePasport"))) {
        // Open and delete are reached by position, 0 and 4, and separators count as actions too.
        // Rearranging the menu means changing these indexes, and the menu must have at least five
        // actions because value() gives null past the end.
        const QList<QAction*> items = menu->actions();
        items.value(0)->setEnabled(m_ItemClicked);
        items.value(4)->setEnabled(m_ItemClicked);
        m_Card.Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalRevizePasport"));
    }
    // Cleared even when the menu is not found, so the next right click starts afresh.
    m_ItemClicked = false;
}

void cPasportRevize::OnHeaderClick(int Column)
{
    // The sort takes columns counted from one: header column 0 is passed as 1.
    DoCmd::ListViewSort(m_Card.Seznam, Column + 1);
}

void cPasportRevize::OpenCard(const QString& Kind, const QString& Ident, const IRevize::ItemPtr& Item)
{
    // An open card is brought forward before Item is looked at, so Item may be null in that case.
    if (QWidget* open = m_Card.Main.MultiForms().Item(cMultiForms::MakeKey(Kind, Ident))) {
        modPasportKarta::BringForward(open);
        return;
    }
    QWidget* window = cCommandRegistry::instance().Contains(cmd::frmRevizeDlg)
        ? cCommandRegistry::instance().Create(cmd::frmRevizeDlg, m_Card.Main)
        : nullptr;
    auto* karta = dynamic_cast<IRevizeKarta*>(window);
    if (!karta) {
        delete window;
        modStartup::ShowNotAvailable();
        return;
    }
    karta->setMultiFormID(cMultiForms::MakeKey(Kind, Ident));
    karta->setDodavatel(NactiDodavatele());
    karta->setRevize(m_Revize);
    karta->setRevizeItem(Item);
    // The card is given its suppliers, collection and item before it is locked and shown; reading
    // starts only once ShowChild has succeeded.
    karta->LockObjekt();
    if (modPasportKarta::ShowChild(m_Card.Main, window, Kind, Ident))
        karta->OpenForReading();
}

void cPasportRevize::OtevriKartuZarizeni()
{
    const IRevize::ItemPtr item = Selected();
    if (!item)
        return;
    const cBusyCursor busy(m_Card.Window);
    OpenCard(kKarta, QString::number(item->ID()), item);
}

void cPasportRevize::NovaKartaZarizeni()
{
    if (cReadOnlyCard::Refuses(m_Card.Main))
        return;
    const cBusyCursor busy(m_Card.Window);
    const QString ident = QString::number(m_Card.Pasport()->ID());
    IRevize::ItemPtr item;
    // An item is created only if no new-device card is open for this passport. Otherwise it stays
    // null, and OpenCard finds the same key and just brings that card forward.
    if (!m_Card.Main.MultiForms().Contains(cMultiForms::MakeKey(kNovaKarta, ident))) {
        item = m_Revize->CreateItem(QString());
        item->setUmisteni(m_Card.Umisteni());
        item->setPasport(m_Card.Pasport()->ID());
    }
    OpenCard(kNovaKarta, ident, item);
}

void cPasportRevize::OdstranZaznam()
{
    datafiles::Trap(m_Card.Zdroj + QStringLiteral(".OdstranZaznam"), false, [&] {
        if (m_Card.Seznam->topLevelItemCount() == 0)
            return false;
        const IRevize::ItemPtr item = Selected();
        if (!item || cReadOnlyCard::Refuses(m_Card.Main))
            return false;
        // A device whose card is open is not deleted, since that card still holds the item. The
        // key must match the one OtevriKartuZarizeni uses.
        if (m_Card.Main.MultiForms().Contains(cMultiForms::MakeKey(kKarta, QString::number(item->ID())))) {
            prompt::msgBox(QStringLiteral("Tento záznam je nyní editován !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("Databáze"));
            return false;
        }
        if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                           QStringLiteral("Odstranění záznamu"), 2)
            != prompt::Answer::Yes)
            return false;
        // The row is not removed here: the collection's ItemDeleted event does that, so a refused
        // deletion leaves the list unchanged.
        if (!m_Revize->DeleteRecord(item->Key())) {
            prompt::msgBox(QStringLiteral("Záznam nelze odstranit !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("Odstranění záznamu"));
            return false;
        }
        return true;
    }, true);
}
