/*
 * Describes a protocol's table row to the entity base class and keeps its readings consistent with
 * it. A new reading date or a newly assigned ID is passed down to the readings held. VytvorMeridlo
 * adds a meter and its first reading in one transaction, and takes both out of memory again when
 * that fails.
 */
#include "KVRZaklad/costs/cMeridlaProtokolyItem.h"

#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vberror/VbError.h"

// The child collections exist from the start, so the accessors return no null pointer, but they
// are empty and have no connection until a caller sets one.
cMeridlaProtokolyItem::cMeridlaProtokolyItem()
    : cEntityItem(Shape())
    , m_Hodnoty(std::make_shared<cMeridlaHodnoty>())
    , m_Meridla(std::make_shared<cMeridla>())
    , m_Osoby(std::make_shared<cPocetObyvatel>())
{
}

cMeridlaProtokolyItem::~cMeridlaProtokolyItem() = default;

const EntityShape& cMeridlaProtokolyItem::Shape()
{
    // The default of TypProtokolu is a qint16, the type setTypProtokolu stores as well.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cMeridlaProtokolyItem"),
        .CollectionClass = QStringLiteral("cMeridlaProtokoly"),
        .Table = QStringLiteral("MeridlaProtokoly"),
        .ParentColumn = QString(),
        .Columns = {{Col::Pasport, EntityType::Long, 0, true, QVariant(), true},
                    {Col::Pasport_objekt, EntityType::Long, 0, true, QVariant(), true},
                    {Col::TypProtokolu, EntityType::Integer, QVariant::fromValue(qint16(1)), true, QVariant(), true},
                    {Col::ObdobiOd, EntityType::TextNull},
                    {Col::ObdobiDo, EntityType::TextNull},
                    {Col::Osoby_pocatek, EntityType::Single, 0.0f},
                    {Col::Osoby_vytah, EntityType::Single, 0.0f},
                    {Col::Osoby_zmena_obdobi, EntityType::TextNull},
                    {Col::Osoby_zmena_stav, EntityType::Single, 0.0f},
                    {Col::Osoby_zmena_vytah, EntityType::Single, 0.0f},
                    {Col::DatumOdectu, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull}},
        .Order = EntityOrder::None,
        .OrderColumn = QString(),
        .LoadedAnswer = false,
        .ClearRaisesItemRemoved = false,
        .DeleteNeedsRow = true,
    };
    return shape;
}

QVariant cMeridlaProtokolyItem::DatumOdectu() const
{
    const QVariant value = Value(Col::DatumOdectu);
    return vb::isEmpty(value) ? QVariant() : value;
}

void cMeridlaProtokolyItem::setDatumOdectu(const QVariant& value)
{
    // The former date must be fetched before SetValue replaces it. Clearing the date ends the
    // method early, and the readings keep theirs.
    const QVariant dosud = DatumOdectu();
    SetValue(Col::DatumOdectu, value);
    if (vb::isNullOrEmpty(value) || !vb::IsDate(value))
        return;
    // A reading whose month came from the former date closes the new date's month.
    const QString mesic = vb::isNullOrEmpty(dosud) || !vb::IsDate(dosud)
        ? QString()
        : cMeridlaHodnotyItem::ObdobiOdectu(vb::CDate(dosud).date());
    // When the date moves from 31 December to 5 January, a reading assigned to December has its
    // month emptied before it gets the new date, while one assigned to another month keeps it.
    // Without a former date no month is emptied.
    for (const auto& held : m_Hodnoty->Items()) {
        const auto reading = cMeridlaHodnoty::Typed(held);
        if (!mesic.isEmpty() && reading->OdecetObdobi() == mesic)
            reading->setOdecetObdobi(QString());
        reading->setOdecet(vb::CDate(value));
    }
}

void cMeridlaProtokolyItem::IDAssigned(int previousID)
{
    (void)previousID;
    // Readings added to an unsaved protocol get their link here, so protocols have to be stored
    // before their readings.
    m_Hodnoty->setProtokol(ID());
}

std::shared_ptr<cMeridlaHodnotyItem> cMeridlaProtokolyItem::VytvorMeridlo(const std::shared_ptr<cMeridlaItem>& Meridlo)
{
    std::shared_ptr<cMeridlaHodnotyItem> reading;
    std::shared_ptr<cMeridlaHodnotyItem> novy;
    modMain::Trap(QStringLiteral("cMeridlaProtokolyItem.VytvorMeridlo"), [&] {
        // Either collection can lend its connection to the other, so it is enough that one of them
        // has it.
        if (!m_Meridla->Connection())
            m_Meridla->setConnection(m_Hodnoty->Connection());
        const auto connection = m_Meridla->Connection();
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        if (m_Meridla->Pasport() == 0)
            m_Meridla->setPasport(Pasport());
        if (!m_Hodnoty->Connection())
            m_Hodnoty->setConnection(connection);
        EntityTransaction transaction(connection);
        // The meter goes first because the reading needs its ID. The protocol must be stored
        // already, as its own ID is written too.
        if (!m_Meridla->CreateNewRecord(Meridlo, 0, Meridlo->Urceni()))
            return;
        novy = m_Hodnoty->CreateItem();
        novy->setMeridlo(Meridlo->ID());
        novy->setProtokol(ID());
        novy->setPredchozi(Meridlo->KonecnyStav());
        novy->setOdecet(DatumOdectu());
        novy->setObdobiOd(ObdobiOd());
        novy->setObdobiDo(ObdobiDo());
        // Set only after the commit, so a null reading covers every failure: a refused meter, a
        // refused reading, a failed commit or an error.
        if (m_Hodnoty->SaveData(QString(), novy, false) && transaction.Commit())
            reading = novy;
    });
    // The transaction does not undo changes in memory. Each removal is conditional, since the
    // failure may have come before the reading was made or the meter was added. Marking the meter
    // as new lets a later attempt insert it again.
    if (!reading) {
        // Nothing was stored: neither the meter nor a reading stays held.
        if (novy)
            m_Hodnoty->Remove(novy->Key());
        if (m_Meridla->Item(Meridlo->Key()))
            m_Meridla->Remove(Meridlo->Key());
        Meridlo->setNewRecord(true);
    }
    return reading;
}
