/*
 * Keeps the rents of a unit together with their components and makes the monthly prescription from
 * them. VytvorPredpis chooses how errors are reported and hands over to Predpis, which finds the
 * rent valid on the month's last day, the tenant and the number of persons, then has the lines
 * built by Radky and added by PridejRadky. Reasons for a missing prescription or base rent go to
 * m_Vynechano and remarks to m_Upozorneni; Predpis clears both, so they must be read before the
 * next month is made. Saving and deleting treat a rent and its components as one unit.
 */
#include "KVRZaklad/rent/cNajemne.h"

#include "KVRZaklad/core/ErrorCapture.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"

#include <QDateTime>

namespace {

// Type of the monthly rent prescriptions.
constexpr int kTypPredpisuNajem = 1;
// Longer symbols are cut, not refused: of twelve characters the first ten remain.
constexpr int kDelkaVS = 10;

QString NajemneDatum(const QVariant& Datum)
{
    return vb::Format(Datum, QStringLiteral("Short Date"));
}

// Why no record of the collection is valid on Datum, as GetValid looks: the latest record
// started by then, unless it ended before.
QString NajemneNeplati(const cTimeBoundedCollectionBase& Zaznamy, const QDate& Datum)
{
    // The search relies on the records being held in the order of their start: the last one
    // started by Datum is then the latest, and the first one after it is the next to come.
    const cTimeBoundedItem* posledni = nullptr;
    const cTimeBoundedItem* prvni = nullptr;
    for (const auto& item : Zaznamy.Items()) {
        const auto* zaznam = dynamic_cast<const cTimeBoundedItem*>(item.get());
        if (!zaznam || !cTimeBoundedItem::IsDate(zaznam->PlatiOd()))
            continue;
        if (vb::CDate(zaznam->PlatiOd()).date() > Datum) {
            // Just the first later record is kept. For 30 June, records from 1 July and 1
            // September leave the one from 1 July.
            prvni = prvni ? prvni : zaznam;
            continue;
        }
        posledni = zaznam;
    }
    // A record ending before it starts (old data) is named as such, wherever it lies.
    for (const auto* zaznam : {posledni, prvni}) {
        // Tested before the plain messages, which would report such a record as merely ended or
        // not yet started. Either pointer may be null here.
        if (zaznam && cTimeBoundedItem::IsDate(zaznam->PlatiDo())
            && vb::CDate(zaznam->PlatiDo()).date() < vb::CDate(zaznam->PlatiOd()).date())
            return QStringLiteral("záznam od %1 končí %2, dříve než začíná")
                .arg(NajemneDatum(zaznam->PlatiOd()), NajemneDatum(zaznam->PlatiDo()));
    }
    if (posledni && cTimeBoundedItem::IsDate(posledni->PlatiDo()))
        return QStringLiteral("poslední záznam skončil %1").arg(NajemneDatum(posledni->PlatiDo()));
    if (prvni)
        return QStringLiteral("první záznam platí až od %1").arg(NajemneDatum(prvni->PlatiOd()));
    // Also reached when the records held have no usable start date, as the loop passes them over.
    return QStringLiteral("nemá žádný záznam");
}

// Whether a tenancy of the records covers some day of the month ending on Konec: a tenancy
// from the 10th to the 20th leaves both the first and the last day empty.
bool NajemneObsazeno(const cTimeBoundedCollectionBase& Najemce, const QDate& Konec)
{
    const QDate prvni(Konec.year(), Konec.month(), 1);
    for (const auto& item : Najemce.Items()) {
        const auto* zaznam = dynamic_cast<const cTimeBoundedItem*>(item.get());
        if (!zaznam || !cTimeBoundedItem::IsDate(zaznam->PlatiOd()) || vb::CDate(zaznam->PlatiOd()).date() > Konec)
            continue;
        // A missing end means the tenancy goes on. For June, an end on 1 June still counts, and
        // one on 31 May does not.
        if (!cTimeBoundedItem::IsDate(zaznam->PlatiDo()) || vb::CDate(zaznam->PlatiDo()).date() >= prvni)
            return true;
    }
    return false;
}

void Pridej(cPredpisyItem& predpis, const std::shared_ptr<cPredpisyPolozkyItem>& line)
{
    predpis.Polozky()->Add(line, line->Key());
}

} // namespace

cEntityCollectionBase::ItemPtr cNajemne::NewItem() const
{
    // The components get the connection at once, so that they can load and save on their own.
    auto item = std::make_shared<cNajemneItem>();
    item->Slozky()->setConnection(Connection());
    return item;
}

// Reads one rent and its components again from the database. An unknown key is an error handled by
// Trap and gives false; without a connection there is nothing to read and the result is true.
bool cNajemne::ReLoadData(const QString& Key)
{
    // Declared outside the trapped block, so that CloseMe below runs after a failure as well.
    cADODBRecordset rs;
    const bool result = modMain::Trap(Where(QStringLiteral("ReLoadData")), false, [&] {
        const TypedPtr item = Item(Key);
        if (!item)
            throw vb::VbError(vb::err::ItemNotFound);
        if (!Connection())
            return true;
        rs.setMainConnection(Connection());
        rs.OpenRecordset(QStringLiteral("SELECT Najemne.* FROM Najemne Where (((Najemne.ID) = %1));")
                             .arg(modMain::Utils().SQLNumber(item->ID())),
                         adoOpenForwardOnly, adoLockOptimistic);
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        if (!item->LoadData(rs))
            return true;
        item->Slozky()->setConnection(Connection());
        // The held components are dropped before the rows are read, so that those deleted from the
        // table meanwhile do not stay.
        item->Slozky()->Clear();
        item->Slozky()->LoadData(0);
        // Raised last, when the record and its components are both fresh, so that handlers do not
        // see new values with old components.
        if (EnableEvents())
            ItemChanged.Raise(item);
        return true;
    });
    rs.CloseMe();
    return result;
}

// The components are passed as a callback, which leaves it to SaveWithChildren when they are
// written in relation to the rent itself.
bool cNajemne::UlozZaznam(const TypedPtr& Zaznam, bool Novy)
{
    return SaveWithChildren(Zaznam, Novy, [&] { return Zaznam->Slozky()->SaveData(QString(), nullptr, true); });
}

// Deletes the components by a direct query and then the rent, within one transaction. An unknown
// key gives false before the transaction is opened.
bool cNajemne::OdstranZaznam(const QString& Key)
{
    const TypedPtr zaznam = Item(Key);
    if (!zaznam)
        return false;
    EntityTransaction transaction(Connection());
    const bool slozky = modMain::Trap(Where(QStringLiteral("OdstranZaznam")), false, [&] {
        if (!Connection())
            throw vb::VbError(vb::err::ObjectNotSet);
        EntityCheck::Require(Connection()->Execute(QStringLiteral("DELETE * FROM NajemneSlozky WHERE (((NajemneSlozky.Najemne)=%1));")
                                                       .arg(modMain::Utils().SQLNumber(zaznam->ID()))),
                             Connection()->CallError());
        return true;
    });
    // The order matters: the rent is deleted after its components went, and Commit is reached when
    // both steps succeeded.
    return slozky && DeleteRecord(Key) && transaction.Commit();
}

// Describes the validity of the active rent, for example " (1.1.2024 - 31.12.2024)", or "
// (1.1.2024 -> do odvolání)" without an end. The leading blank lets it follow other text; a
// failure shows as "#chyba".
QString cNajemne::CaptionForPasport() const
{
    return modMain::Trap(Where(QStringLiteral("CaptionForPasport")), QStringLiteral("#chyba"), [&] {
        const TypedPtr last = ActiveItem();
        if (!last)
            return QStringLiteral("není uvedeno");
        if (!cTimeBoundedItem::IsDate(last->PlatiOd()))
            return QStringLiteral("není uvedeno období platnosti");
        QString caption = QStringLiteral(" (") + vb::Format(last->PlatiOd(), QStringLiteral("Short Date"));
        if (cTimeBoundedItem::IsDate(last->PlatiDo()))
            caption += QStringLiteral(" - ") + vb::Format(last->PlatiDo(), QStringLiteral("Short Date"));
        else
            caption += QStringLiteral(" -> do odvolání");
        return caption + u')';
    });
}

// With Chyba given, an error is captured into it for the caller; without it, Trap handles the
// error. Null comes back in both cases, as it also does when no rent is valid.
std::shared_ptr<cPredpisyItem> cNajemne::VytvorPredpis(const QString& Obdobi, const QString& VariabilniSymbol,
                                                       cNajemnici* Najemnici, QString* Chyba)
{
    if (Chyba)
        return CaptureError(*Chyba, std::shared_ptr<cPredpisyItem>(),
                            [&] { return Predpis(Obdobi, VariabilniSymbol, Najemnici); });
    return modMain::Trap(Where(QStringLiteral("VytvorPredpis")), std::shared_ptr<cPredpisyItem>(),
                         [&] { return Predpis(Obdobi, VariabilniSymbol, Najemnici); });
}

std::shared_ptr<cPredpisyItem> cNajemne::Predpis(const QString& Obdobi, const QString& VariabilniSymbol,
                                                 cNajemnici* Najemnici)
{
    const QDate datum = cNajemneItem::ObdobiDatum(Obdobi);
    // The rents are read on first use; a collection already filled is used as it is held.
    if (Count() == 0)
        LoadData(0);
    m_Vynechano.clear();
    m_Upozorneni.clear();
    const auto najemne = GetValid(datum);
    if (!najemne) {
        // A unit let on some day of the month and left without a prescription is named by the run.
        if (m_Najemce && NajemneObsazeno(*m_Najemce, datum))
            m_Vynechano = QStringLiteral("bez předpisu, nájemné: ") + NajemneNeplati(*this, datum);
        return nullptr;
    }
    // Checked after the search for a rent, so a missing tenancy collection is an error just where
    // there is something to prescribe.
    if (!m_Najemce)
        throw vb::VbError(vb::err::ObjectNotSet);
    najemne->Slozky()->setConnection(Connection());
    if (najemne->Slozky()->Count() == 0)
        najemne->Slozky()->LoadData(0);
    // One count serves both the amounts of the lines and the number stored in the prescription, so
    // the two agree.
    const float osoby = Osoby(*najemne, datum);

    auto predpis = std::make_shared<cPredpisyItem>();
    predpis->Polozky()->setConnection(Connection());
    predpis->setPasport(Pasport());
    predpis->setObdobi(Obdobi);
    // The tenant of the month's last day; where the tenancy ended within the month and nobody
    // followed, the leaver, who lived there on its first day: every month has a payer.
    auto najemce = m_Najemce->GetValid(datum);
    if (!najemce)
        najemce = m_Najemce->GetValid(QDate(datum.year(), datum.month(), 1));
    // With no tenant on either day the prescription is still made, with tenant 0.
    predpis->setNajemnik(najemce ? najemce->Najemnik() : 0);
    predpis->setDatumTvorby(QDateTime::currentDateTime());
    predpis->setJednotkove(najemne->Jednotkove());
    predpis->setPocetObyvatel(osoby);
    predpis->setTypPredpisu(kTypPredpisuNajem);
    // The lines must be in place before the total is taken from them below.
    PridejRadky(*predpis, *najemne, Obdobi, osoby);
    predpis->setVS(VS(VariabilniSymbol, najemce ? najemce->Najemnik() : 0, Najemnici));
    predpis->setCelkem(predpis->Polozky()->Soucet());
    predpis->setMena(QStringLiteral("CZK"));
    return predpis;
}

// The number of persons a rent is reckoned with. It is 1 for a rent without the Jednotkove flag
// and also where no count is valid on the date; a valid count is passed on unchanged, even 0.
float cNajemne::OsobyMesice(bool Jednotkove, cPocetObyvatel& PocetObyvatel, const QDate& Datum)
{
    if (!Jednotkove)
        return 1;
    const auto obyvatel = PocetObyvatel.GetValid(Datum);
    return obyvatel ? obyvatel->PocetObyvatel() : 1;
}

// The counts of persons are needed just for a rent with the flag, so their absence is an error in
// that case alone.
float cNajemne::Osoby(const cNajemneItem& najemne, const QDate& datum) const
{
    if (!najemne.Jednotkove())
        return 1;
    if (!m_PocetObyvatel)
        throw vb::VbError(vb::err::ObjectNotSet);
    return OsobyMesice(true, *m_PocetObyvatel, datum);
}

// A missing base line counts as 0: components of 300 and 150 give 450, and with a base rent of
// 5000 they give 5450.
vb::Currency cNajemne::RadkyMesice::Celkem() const
{
    vb::Currency celkem = Zakladni ? Zakladni->Castka() : vb::Currency();
    for (const auto& line : Slozky)
        celkem += line->Castka();
    return celkem;
}

// Builds the month's lines without touching a prescription, and takes all it needs as parameters.
// The base line stays null when it is not wanted, when there is no base-rent collection or when no
// base rent is valid.
cNajemne::RadkyMesice cNajemne::Radky(bool Zakladni, const cNajemnePolozky& Slozky, cNajemZakladni* NajemZakladni,
                                      const QString& Obdobi, float Osoby)
{
    RadkyMesice radky;
    if (Zakladni && NajemZakladni)
        radky.Zakladni = NajemZakladni->VytvorPredpis(Obdobi);
    for (const auto& item : Slozky.Items()) {
        const auto slozka = cNajemnePolozky::Typed(item);
        // A component marked for deletion is no longer part of the rent.
        if (slozka->Deleted())
            continue;
        const auto line = slozka->VytvorPredpis(Osoby);
        if (!line)
            continue;
        // The amount comes from the flat's equipment valid in the period and replaces what the
        // component worked out with Osoby. Without an equipment collection the component's own
        // amount stands.
        if (slozka->VybaveniBytu() && NajemZakladni && NajemZakladni->VybaveniBytu())
            line->setCastka(NajemZakladni->VybaveniBytu()->GetValid(Obdobi, true));
        radky.Slozky << line;
    }
    return radky;
}

// Adds the base line first and the components after it, and notes what the clerk should know about
// the base rent.
void cNajemne::PridejRadky(cPredpisyItem& predpis, const cNajemneItem& najemne, const QString& Obdobi, float osoby)
{
    const RadkyMesice radky = Radky(najemne.Zakladni(), *najemne.Slozky(), m_NajemZakladni.get(), Obdobi, osoby);
    // A base line exists only if m_NajemZakladni is set, as Radky makes it from there, so the
    // pointer needs no check in this branch.
    if (radky.Zakladni) {
        // Prescribed, yet worth a word: a base rent of 0, or one made with other values than those of the month.
        QStringList upozorneni;
        if (radky.Zakladni->Castka().isZero())
            upozorneni << QStringLiteral("základní nájemné 0 Kč");
        if (const QString neaktualni = m_NajemZakladni->Neaktualni(Obdobi); !neaktualni.isEmpty())
            upozorneni << neaktualni;
        m_Upozorneni = upozorneni.join(QStringLiteral("; "));
        // These values belong to the rent, not to the base-rent record, so the line could not get
        // them when it was made.
        radky.Zakladni->setKodSIPO(najemne.ZakladniSIPO());
        radky.Zakladni->setUcetZelor(najemne.ZakladniUcet());
        radky.Zakladni->setOsvobozeni(najemne.Osvobozeni());
        Pridej(predpis, radky.Zakladni);
    } else if (najemne.Zakladni() && m_NajemZakladni) {
        // The prescription still goes out with its components; the note says that the base rent is
        // absent and why. Where the rent does not ask for a base rent, nothing is noted.
        m_Vynechano = QStringLiteral("bez základního nájemného, základní nájemné: ")
            + NajemneNeplati(*m_NajemZakladni, cNajemneItem::ObdobiDatum(Obdobi));
    }
    for (const auto& line : radky.Slozky)
        Pridej(predpis, line);
}

// A symbol given by the caller wins over the tenant's own. Without either the result is empty, and
// the list of tenants is required just when a tenant has to be looked up.
QString cNajemne::VS(const QString& VariabilniSymbol, int najemnik, cNajemnici* Najemnici)
{
    if (!VariabilniSymbol.isEmpty())
        return VariabilniSymbol.left(kDelkaVS);
    if (najemnik == 0)
        return QString();
    if (!Najemnici)
        throw vb::VbError(vb::err::ObjectNotSet);
    const auto osoba = Najemnici->FindItem(najemnik);
    // A tenant who is not found leaves the symbol empty and does not stop the prescription.
    return osoba ? osoba->VariabilniSymbol().left(kDelkaVS) : QString();
}
