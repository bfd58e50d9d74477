/*
 * Describes the stored columns of a settlement header and keeps what the header owns in step with
 * it. The three child collections exist from construction, the engine from its first request, and
 * CloseMe gives all four up. Values go into the base's store and are announced by column name; a
 * change of the measuring unit is also handed to the items. A first ID reaches the three
 * collections, and a loaded row passes its ID and unit to the items. Most methods test the child
 * pointers because these are null after CloseMe.
 */
#include "KVRVystupy/settlement/cVyuctovaniItem.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementColumns.h"
#include "KVRVystupy/settlement/SettlementDecimal.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/costs/cMeridlaItem.h"

using namespace SettlementColumns;

namespace {

// The hot-water block after Typ_plochy: read without a default, so a Null fails the load.
EntityColumn VyuctovaniItemBlock(const QString& name, EntityType type)
{
    // The zero carries the column's own type, a Currency for money and a float otherwise, so only
    // Currency and Single columns belong in this block.
    const QVariant zero = type == EntityType::Currency ? QVariant::fromValue(vb::Currency()) : QVariant(0.0f);
    return Strict(name, type, false, zero);
}

} // namespace

cVyuctovaniItem::cVyuctovaniItem()
    : cSettlementItem(Shape())
    , m_Polozky(std::make_unique<cVyuctovaniPolozky>())
    , m_Pomery(std::make_unique<cVyuctovaniPomery>())
    , m_Osoby(std::make_unique<cVyuctovaniOsoby>())
{
}

// Runs CloseMe for a holder that has not; a second run does nothing, as each pointer is tested and
// reset. It is defined here because the owned classes are only forward-declared in the header, and
// unique_ptr needs them complete to delete them.
cVyuctovaniItem::~cVyuctovaniItem()
{
    CloseMe();
}

const EntityShape& cVyuctovaniItem::Shape()
{
    using T = EntityType;
    // Built once and shared by all headers. The order of the columns is also the order in which
    // RowLoaded announces them.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniItem"),
        .CollectionClass = QStringLiteral("cVyuctovani"),
        .Table = QStringLiteral("Vyuctovani"),
        .Columns = QList<EntityColumn>{
            Strict(Col::Pasport, T::Long, true),
            Strict(Col::DruhSluzby, T::Long, true),
            EntityColumn(Col::Oznaceni, T::TextNull),
            EntityColumn(Col::Metoda, T::Long, 0, true, QVariant(), true),
            Money(Col::Naklady),
            Money(Col::NaJednotku),
            EntityColumn(Col::Mereno, T::Variant),
            EntityColumn(Col::TypMeridla, T::Long, 0),
            EntityColumn(Col::ObdobiOd, T::TextNull),
            EntityColumn(Col::ObdobiDo, T::TextNull),
            EntityColumn(Col::DatumZpracovani, T::Date),
            EntityColumn(Col::Zpracoval, T::TextNull),
            EntityColumn(Col::Lock, T::Boolean, false),
            EntityColumn(Col::Poznamka, T::TextNull),
            EntityColumn(Col::OsobyVytah, T::Boolean, false),
            EntityColumn(Col::Zaverka, T::Long, 0),
            EntityColumn(Col::Merna_jednotka, T::TextNull),
            EntityColumn(Col::Typ_plochy, T::Integer, QVariant::fromValue(qint16(2))),
            VyuctovaniItemBlock(Col::Mnozstvi_teplo, T::Single),
            VyuctovaniItemBlock(Col::Mnozstvi_vody, T::Single),
            VyuctovaniItemBlock(Col::Zakladni_cena_teplo, T::Currency),
            VyuctovaniItemBlock(Col::Zakladni_cena_voda, T::Currency),
            VyuctovaniItemBlock(Col::Naklady_teplo, T::Currency),
            VyuctovaniItemBlock(Col::Naklady_voda, T::Currency),
            VyuctovaniItemBlock(Col::Podlahova_plocha, T::Single),
            VyuctovaniItemBlock(Col::Zapocitatelna_plocha, T::Single),
            VyuctovaniItemBlock(Col::Zakladni_slozka_teplo, T::Single),
            VyuctovaniItemBlock(Col::Spotrebni_slozka_teplo, T::Single),
            VyuctovaniItemBlock(Col::Prumerny_pocet_osob, T::Single),
            VyuctovaniItemBlock(Col::Pomerove_namery, T::Single),
            VyuctovaniItemBlock(Col::Zakladni_slozka, T::Currency),
            VyuctovaniItemBlock(Col::Zakladni_slozka_m2, T::Currency),
            VyuctovaniItemBlock(Col::Spotrebni_slozka, T::Currency),
            VyuctovaniItemBlock(Col::Spotrebni_slozka_m3, T::Currency),
            VyuctovaniItemBlock(Col::Merne_naklady_voda, T::Currency)},
        .EventSwitch = false,
        .IDFromWrittenRow = true,
    };
    return shape;
}

void cVyuctovaniItem::CloseMe()
{
    if (m_Polozky) {
        m_Polozky->Clear();
        m_Polozky->setConnection(nullptr);
        m_Polozky.reset();
    }
    if (m_Pomery) {
        m_Pomery->Clear();
        m_Pomery->setConnection(nullptr);
        m_Pomery.reset();
    }
    // The engine holds a plain pointer to this header, so that is taken back before the engine
    // closes.
    if (m_Service) {
        m_Service->setVyuctovani(nullptr);
        m_Service->setConnection(nullptr);
        m_Service->CloseMe();
        m_Service.reset();
    }
    if (m_Osoby) {
        m_Osoby->Clear();
        m_Osoby->setConnection(nullptr);
        m_Osoby.reset();
    }
}

// After CloseMe a further request makes a new engine, again without a connection until
// setConnection is called.
cVyuctovaniService& cVyuctovaniItem::Service()
{
    if (!m_Service) {
        m_Service = std::make_unique<cVyuctovaniService>();
        m_Service->setVyuctovani(this);
        m_Service->ItemChange.Connect([this](const std::shared_ptr<cVyuctovaniPolozkyItem>& item) {
            // CloseMe drops the items before the engine, so a change raised while the engine
            // closes finds no items here.
            if (m_Polozky)
                m_Polozky->ChangeItem(item);
        });
    }
    return *m_Service;
}

void cVyuctovaniItem::setConnection(const std::shared_ptr<cConnection>& value)
{
    // Goes through Service(), so passing a connection makes the engine if there is none yet, and
    // HasService is true from then on.
    Service().setConnection(value);
    if (m_Polozky)
        m_Polozky->setConnection(value);
    if (m_Pomery)
        m_Pomery->setConnection(value);
    if (m_Osoby)
        m_Osoby->setConnection(value);
}

QString cVyuctovaniItem::Key() const
{
    // A header with ID 25 gives "ID25". One asked while its ID is 0 keeps the base's key even
    // after it is stored, so a collection that took it under that key can still find it.
    if (m_Key.isEmpty())
        m_Key = ID() != 0 ? QStringLiteral("ID") + QString::number(ID()) : cSettlementItem::Key();
    return m_Key;
}

std::optional<vb::Currency> cVyuctovaniItem::CenaMerneJednotky() const
{
    // Without items the measure counts as 0 and there is no price, which also keeps the division
    // from a zero divisor. A cost of 1000 over a measure of 300 gives 3.3333.
    const float plocha = Polozky() ? Polozky()->SumMereno() : 0.0f;
    if (plocha == 0.0f)
        return std::nullopt;
    return SettlementDecimal::Share(SettlementDecimal::of(Naklady()), SettlementDecimal::of(plocha), 4);
}

QString cVyuctovaniItem::MetodaCaption() const
{
    switch (Metoda()) {
    case 0: return QStringLiteral("neurčeno");
    case 1: return QStringLiteral("podle počtu osob");
    case 2: return QStringLiteral("podle měřidel s poměrem");
    case 4: return QStringLiteral("podle měřidel přímo");
    case 8: return QStringLiteral("podle plochy");
    case 16: return QStringLiteral("teplá voda dle Vyhl. 372/2001 Sb.");
    case 64: return QStringLiteral("fixní měsíční částka");
    case 128: return QStringLiteral("rovnoměrné rozdělení");
    // A code not listed, such as 32, gives a null string, unlike 0, which has a caption of its
    // own.
    default: return QString();
    }
}

QString cVyuctovaniItem::TypMeridlaCaption() const
{
    return cMeridlaItem::DruhMeridla(TypMeridla());
}

void cVyuctovaniItem::setMerna_jednotka(const QString& value)
{
    // Does not use Set, because the items must have the new unit before the change is announced; a
    // listener then sees header and items agree.
    SetValue(Col::Merna_jednotka, value);
    if (m_Polozky)
        m_Polozky->setMerna_jednotka(value);
    if (m_AllowChangeEvent)
        Announce(Col::Merna_jednotka);
}

void cVyuctovaniItem::Set(const QString& column, const QVariant& value)
{
    SetValue(column, value);
    if (m_AllowChangeEvent)
        Announce(column);
}

void cVyuctovaniItem::Announce(const QString& column)
{
    // The lock is announced under its accessor's name, LockMe, not its column name Lock; listeners
    // have to compare with that.
    PropertyChanged.Raise(column == Col::Lock ? QStringLiteral("LockMe") : column);
}

void cVyuctovaniItem::IDAssigned(int previousID)
{
    // The cached split rules belong to the former ID. Only the step from 0 to a real ID, say 0 to
    // 57, is passed to the children; on a later change they keep the settlement they have.
    m_PravidlaRozdeleni.reset();
    if (previousID != 0)
        return;
    if (m_Polozky)
        m_Polozky->setVyuctovani(ID());
    if (m_Pomery)
        m_Pomery->setVyuctovani(ID());
    if (m_Osoby)
        m_Osoby->setVyuctovani(ID());
}

void cVyuctovaniItem::RowLoaded()
{
    m_PravidlaRozdeleni.reset();
    // Every property read is announced in column order, whatever AllowChangeEvent says.
    for (const EntityColumn& column : Shape().Columns) {
        // Zaverka stays silent here just as in its setter.
        if (column.Name == Col::Zaverka)
            continue;
        // The items take the unit before its announcement, in the same order as in
        // setMerna_jednotka.
        if (column.Name == Col::Merna_jednotka && m_Polozky)
            m_Polozky->setMerna_jednotka(Merna_jednotka());
        Announce(column.Name);
    }
    if (m_Polozky)
        m_Polozky->setVyuctovani(ID());
}

bool cVyuctovaniItem::LoadData(cADODBRecordset& Recordset)
{
    return cSettlementItem::LoadData(Recordset);
}

bool cVyuctovaniItem::SaveData(cADODBRecordset& Recordset, bool BatchUpdate, bool NoDeleteOsoby)
{
    // When the base fails, the per-tenant rows are left alone and DataSaved is not raised.
    if (!cSettlementItem::SaveData(Recordset, BatchUpdate))
        return false;
    // The per-tenant rows are derived from the settlement, so a changed header makes them stale; a
    // caller that keeps them passes NoDeleteOsoby.
    if (!NoDeleteOsoby && m_Osoby)
        m_Osoby->DeleteAll();
    DataSaved.Raise();
    return true;
}
