#include "KVRZaklad/payments/cPohodaUhrady.h"

#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <QScopeGuard>
#include <QHash>
#include <QSet>
#include <optional>

namespace {

// Every payment of an issued invoice (agenda 18) made by a bank or cash document (27, 28),
// with its invoice's date, firm and contract and the firm's key in the address book, oldest first.
const QString kPohodaUhradySql = QStringLiteral(
    "SELECT Uhrady.*, FA.Datum, FA.Firma AS FA_Firma, FA.CisloZAK AS FA_CisloZAK, AD.IoID"
    " FROM (Uhrady LEFT JOIN FA ON Uhrady.RelIDH = FA.ID) LEFT JOIN AD ON FA.RefAD = AD.ID"
    " WHERE (((Uhrady.RelAgH)=18) AND ((Uhrady.RelAgU)=27 Or (Uhrady.RelAgU)=28))"
    " ORDER BY Uhrady.DatumU;");

const QString kPohodaPoznamka = QStringLiteral("Načtená platba z účetnictví POHODA");

QString PohodaObjekt(const cPredpisyItem& Predpis)
{
    return Predpis.Objekt() + QStringLiteral(" / ") + Predpis.Dum();
}

// A unit as its prescriptions show it: "byt č. 06 / Dům …".
QString PohodaObjekt(const cPrijatePlatby& Platby, int Pasport)
{
    jet::Database& database = BulkDatabase::Of(Platby.Connection());
    auto rows = database.query(QStringLiteral("SELECT Objekt, Dum FROM sqlPasporFullPath WHERE ID = ?;"), jet::Dialect::Ado, {Pasport});
    EntityCheck::Require(rows != nullptr, database.lastError());
    return rows->next() ? rows->value(0).toString() + QStringLiteral(" / ") + rows->value(1).toString() : QStringLiteral("?");
}

// The candidates of a payment no prescription names by its invoice, as the card lists them: with
// the payer's key, his prescriptions owed; without it, those of the payer the symbol and the
// amount give on the payment's day (the unit's tenant then, or the next one of a unit standing
// empty, or a former tenant paying exactly his debt), who with his unit goes with the payment
// when none of them is his. Where another payer owes under the symbol too, his prescriptions are
// listed beside them for the clerk; all of the symbol's where several units carrying it are
// rented that day.
struct PohodaKandidati {
    QList<cPrijatePlatby::PredpisPtr> Predpisy;
    // Another payer's are among them: the clerk chooses, even one.
    bool Vyber = false;
};

PohodaKandidati PohodaPredpisyNajemce(const cPrijatePlatby& Platby, cPredpisy& Predpisy, cPohodaUhradyItem& Item, int Najemnik)
{
    if (!Item.IoID().isEmpty())
        return {Najemnik != 0 ? Platby.DluznePlatce(Predpisy, Item.VarSymH(), Najemnik, 0) : QList<cPrijatePlatby::PredpisPtr>()};
    QList<cPrijatePlatby::PredpisPtr> dluzne;
    if (!Item.VarSymH().isEmpty() && Predpisy.NactiDluzne(Item.VarSymH(), 0, 0))
        for (const auto& predpis : Predpisy)
            dluzne << cPredpisy::Typed(predpis);
    const cPrijatePlatby::Platce platce = Platby.VyberPlatce(dluzne, Item.VarSymH(), Item.DatumU(), Item.KcU());
    if (!platce.Sporne.isEmpty())
        return {dluzne};
    QList<cPrijatePlatby::PredpisPtr> najemce;
    if (platce.NajemnikID != 0)
        najemce = Platby.DluznePlatce(Predpisy, Item.VarSymH(), platce.NajemnikID, platce.Pasport);
    najemce << platce.Predchozi;
    // Kept for a payment stored without a prescription chosen among several.
    Item.setNajemnikID(platce.NajemnikID);
    Item.setPasportID(platce.Pasport);
    if (najemce.isEmpty() && platce.Pasport != 0)
        Item.setObjekt(PohodaObjekt(Platby, platce.Pasport));
    return {najemce, !platce.Predchozi.isEmpty()};
}

// The unit every candidate of the payer names; 0 when they name none or several.
int PohodaJednotka(const cPohodaUhradyItem& Item, int Najemnik)
{
    int jednotka = 0;
    for (const auto& item : Item.Predpisy().Items()) {
        const auto& predpis = static_cast<const cPredpisyItem&>(*item);
        if (predpis.Najemnik() != Najemnik)
            continue;
        if (jednotka != 0 && predpis.Pasport() != jednotka)
            return 0;
        jednotka = predpis.Pasport();
    }
    return jednotka;
}

} // namespace

cPohodaUhrady::cPohodaUhrady()
    : m_Predpisy(std::make_unique<cPredpisy>()), m_PrijatePlatby(std::make_unique<cPrijatePlatby>())
{
}

cPohodaUhrady::~cPohodaUhrady() = default;

void cPohodaUhrady::Add(const ItemPtr& Item, const QString& Key)
{
    const bool added = modMain::Trap(QStringLiteral("cPohodaUhrady.Add"), [&] { m_Items.Add(Item, Key); });
    if (added)
        Fire(NewRecord, Item);
}

void cPohodaUhrady::Clear()
{
    // From the end: taking the first out again and again moves every other one each time.
    while (Count() > 0)
        Remove(m_Items.Items().last()->Key());
    Fire(Cleared);
}

cPohodaUhrady::ItemPtr cPohodaUhrady::Item(int Index) const
{
    return m_Items.Find(Index);
}

cPohodaUhrady::ItemPtr cPohodaUhrady::Item(const QString& Key) const
{
    return m_Items.Find(Key);
}

void cPohodaUhrady::Remove(const QString& Key)
{
    const ItemPtr item = m_Items.Find(Key);
    if (!item)
        return;
    m_Items.Remove(Key);
    Fire(ItemRemoved, item);
}

void cPohodaUhrady::Kandidati(cPohodaUhradyItem& Item, const QList<PredpisPtr>& Predpisy, bool Vyber,
                             QHash<int, vb::Currency>& Polozeno)
{
    const int count = int(Predpisy.size());
    int stav = Item.Stav();
    if (count == 0) {
        stav = kvrPohodaUhrada_ZadnyPredpis;
    } else if (count == 1 && !Vyber) {
        const auto& predpis = Predpisy.first();
        Item.setPREDPIS(predpis->ID());
        Item.setObjekt(PohodaObjekt(*predpis));
        // What the earlier rows of the run put on it is no longer due.
        if (predpis->KUhrade() - Polozeno.value(predpis->ID()) < Item.KcU())
            stav = kvrPohodaUhrada_VyssiUhrada;
        else if (Item.Pouzitelna())
            Polozeno[predpis->ID()] += Item.KcU();
    } else {
        stav = kvrPohodaUhrada_VicePredpisu;
    }
    Item.setStav(stav);
    for (const auto& predpis : Predpisy)
        Item.Predpisy().Add(predpis, predpis->Key());
}

cPohodaUhrady::Faktura cPohodaUhrady::KlicFaktury(const QString& Zakazka, int ID)
{
    return {Zakazka.toUpper(), ID};
}

QHash<cPohodaUhrady::Faktura, QList<cPohodaUhrady::PredpisPtr>> cPohodaUhrady::PredpisyFaktur(const QList<ItemPtr>& Items) const
{
    // The prescriptions of the invoices paid, read at once: the invoices of a month lie
    // together, so one range of their IDs holds them.
    QHash<Faktura, QList<PredpisPtr>> byInvoice;
    int first = 0;
    int last = 0;
    for (const ItemPtr& item : Items) {
        if (item->RelIDH() == 0)
            continue;
        first = first == 0 ? item->RelIDH() : qMin(first, item->RelIDH());
        last = qMax(last, item->RelIDH());
    }
    if (last == 0)
        return byInvoice;
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Predpisy->Connection(),
                     QStringLiteral("SELECT sqlPredpisyArchiv.* FROM sqlPredpisyArchiv WHERE (((PohodaFA) Between %1 And %2));")
                         .arg(first)
                         .arg(last),
                     adoOpenStatic, adoLockReadOnly);
    for (; !rs.isEOF(); EntityRows::MoveNext(rs)) {
        auto predpis = std::make_shared<cPredpisyItem>();
        if (!predpis->LoadData(rs))
            continue;
        predpis->setNazev(EntityRows::Text(rs, QStringLiteral("Nazev")));
        predpis->setDum(EntityRows::Text(rs, QStringLiteral("Dum")));
        predpis->setObjekt(EntityRows::Text(rs, QStringLiteral("Objekt")));
        // The invoice export files a period's invoices under its contract "KVR" + period.
        byInvoice[KlicFaktury(QStringLiteral("KVR") + predpis->Obdobi(), predpis->PohodaFA())].append(predpis);
    }
    rs.CloseMe();
    return byInvoice;
}

namespace {

// Until the guard goes, the engine's words of a file that does not open go to the log alone.
auto EngineWordsToTheLog(cConnection& connection)
{
    const bool shown = connection.OpenErrorShown();
    connection.setOpenErrorShown(false);
    return qScopeGuard([&connection, shown] { connection.setOpenErrorShown(shown); });
}

} // namespace

bool cPohodaUhrady::LoadData()
{
    if (!m_Connection)
        return false;
    // A file that does not open is refused in the clerk's words; the engine's go to the log.
    const auto restore = EngineWordsToTheLog(*m_Connection);
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(QStringLiteral("cPohodaUhrady.LoadData"), false, [&] {
        Clear();
        // Null for a row not read or imported before.
        QList<ItemPtr> read;
        try {
            RequireReadable();
            EntityRows::Open(rs, m_Connection, kPohodaUhradySql, adoOpenStatic, adoLockReadOnly);
            const int rows = rs.RecordCount();
            Fire(InitStatus, rows);
            read.reserve(qMax(rows, 0));
            while (!rs.isEOF()) {
                auto item = std::make_shared<cPohodaUhradyItem>();
                const bool fresh = item->Read(rs) && !m_PrijatePlatby->NajdiPlatbuPohoda(item->ID(), item->DatumU());
                read << (fresh ? item : nullptr);
                EntityRows::MoveNext(rs);
            }
        } catch (const vb::VbError& error) {
            RefuseFile(error);
        }
        rs.CloseMe();
        QList<ItemPtr> fresh;
        for (const ItemPtr& item : read)
            if (item)
                fresh << item;
        const auto byInvoice = PredpisyFaktur(fresh);
        std::optional<QHash<QString, int>> najemnici;
        QHash<int, vb::Currency> polozeno;
        for (const ItemPtr& item : read) {
            if (item) {
                PohodaKandidati kandidati{byInvoice.value(KlicFaktury(item->FAZakazka(), item->RelIDH()))};
                if (kandidati.Predpisy.isEmpty()) {
                    // No prescription names the invoice: those of its payer and symbol.
                    if (!item->IoID().isEmpty() && !najemnici)
                        najemnici = Najemnici();
                    kandidati = PohodaPredpisyNajemce(*m_PrijatePlatby, *m_Predpisy, *item,
                                                      najemnici ? najemnici->value(item->IoID().toUpper(), 0) : 0);
                }
                Kandidati(*item, kandidati.Predpisy, kandidati.Vyber, polozeno);
                Add(item, item->Key());
            }
            Fire(UpdateStatus);
        }
        return true;
    });
    rs.CloseMe();
    m_PrijatePlatby->CloseTempData();
    m_Predpisy->Clear();
    if (loaded)
        Fire(DataLoad);
    return loaded;
}

QString cPohodaUhrady::FileName() const
{
    try {
        return BulkDatabase::Of(m_Connection).fileName();
    } catch (const vb::VbError&) {
        return m_Connection->FileName();
    }
}

bool cPohodaUhrady::Citelny()
{
    if (!m_Connection)
        return false;
    const auto restore = EngineWordsToTheLog(*m_Connection);
    return modMain::Trap(QStringLiteral("cPohodaUhrady.Citelny"), false, [&] {
        try {
            RequireReadable();
        } catch (const vb::VbError& error) {
            RefuseFile(error);
        }
        return true;
    });
}

void cPohodaUhrady::RequireReadable()
{
    jet::Database& database = BulkDatabase::Of(m_Connection);
    // A file cut short or overwritten reads as fewer rows, or none, without a word otherwise.
    // Checked once per opened connection: the window reads the same file again and again.
    const std::shared_ptr<AdoConnection> opened = m_Connection->Connection();
    if (m_CheckedConnection.lock() != opened) {
        if (!pohoda::Neporuseny(database))
            throw vb::VbError(jet::err::Corrupt, QStringLiteral("quick_check"));
        m_CheckedConnection = opened;
    }
    // A missing table or column, before the recordset would show the engine's words for it.
    if (!database.query(kPohodaUhradySql, jet::Dialect::Ado))
        throw vb::VbError(database.lastError().number, database.lastError().description);
}

void cPohodaUhrady::RefuseFile(const vb::VbError& error) const
{
    kvrlog::CurrentError::raise(error.number() ? error.number() : int(vb::err::InvalidProcedureCall),
                                QStringLiteral("Soubor účetnictví POHODA %1 je poškozen nebo to není databáze POHODA "
                                               "(chybí v něm úhrady či faktury); úhrady z něj nelze načíst.")
                                    .arg(QDir::toNativeSeparators(FileName())));
}

void cPohodaUhrady::PriradPredpis(const QString& Key, const QString& PredpisKey)
{
    const ItemPtr item = m_Items.Item(Key);
    const auto predpis = item->Predpisy().Item(PredpisKey);
    if (!predpis)
        kvrlog::CurrentError::raise(5, QStringLiteral("Předpis %1 není mezi předpisy platby.").arg(PredpisKey));
    item->setPREDPIS(predpis->ID());
    item->setObdobi(predpis->Obdobi());
    item->setObjekt(PohodaObjekt(*predpis));
    item->setStav(item->KcU() <= predpis->KUhrade() ? kvrPohodaUhrada_OK : kvrPohodaUhrada_VyssiUhrada);
    ItemChanged.Raise(item);
}

QHash<QString, int> cPohodaUhrady::Najemnici() const
{
    QHash<QString, int> byGuid;
    jet::Database& database = BulkDatabase::Of(m_PrijatePlatby->Connection());
    auto rows = database.query(QStringLiteral("SELECT ID, RowGUID FROM Najemnici WHERE RowGUID Is Not Null;"),
                               jet::Dialect::Ado, {});
    EntityCheck::Require(rows != nullptr, database.lastError());
    while (rows->next())
        byGuid.insert(rows->value(1).toString().toUpper(), rows->value(0).toInt());
    return byGuid;
}

bool cPohodaUhrady::Zapis(int& Zapsano)
{
    const auto connection = m_PrijatePlatby->Connection();
    EntityTransaction transaction(connection);
    // What was imported meanwhile (another window, a second run) is not stored twice.
    QSet<cPrijatePlatby::UhradaPohody> ulozene = m_PrijatePlatby->UhradyPohody();
    std::optional<QHash<QString, int>> najemnici;
    // What the rows written before put on each prescription.
    QHash<int, vb::Currency> polozeno;
    QString last;
    qint32 lastID = 0;
    for (const ItemPtr& item : m_Items.Items()) {
        const auto klic = cPrijatePlatby::KlicUhradyPohody(item->ID(), item->DatumU());
        if (item->Checked() && item->Pouzitelna() && !cPrijatePlatby::MaUhraduPohody(ulozene, item->ID(), item->DatumU())) {
            auto platba = m_PrijatePlatby->CreateItem();
            const auto predpis = item->Predpisy().Count() > 0 && item->PREDPIS() != 0
                ? std::static_pointer_cast<cPredpisyItem>(item->Predpisy().FindItem(item->PREDPIS()))
                : nullptr;
            if (predpis && item->KcU() > predpis->KUhrade() - polozeno.value(predpis->ID())) {
                // More than is due is not linked whole: held for the matching with its payer and unit.
                platba->setNajemnikID(predpis->Najemnik());
                platba->setPasportID(predpis->Pasport());
            } else if (predpis) {
                platba->setPredpisID(predpis->ID());
                platba->setNajemnikID(predpis->Najemnik());
                platba->setPasportID(predpis->Pasport());
                auto link = platba->PredpisyPlatby()->CreateItem();
                link->setPredpis(predpis->ID());
                link->setUhrada(item->KcU());
                link->setPoznamka(item->Pozn());
                platba->PredpisyPlatby()->Add(link, link->Key());
                polozeno[predpis->ID()] += item->KcU();
            } else {
                // Without a choice among several: the payer of the key, else the symbol's on the
                // day, with his unit.
                int najemnik = item->NajemnikID();
                if (!item->IoID().isEmpty()) {
                    if (!najemnici)
                        najemnici = Najemnici();
                    najemnik = najemnici->value(item->IoID().toUpper(), 0);
                }
                platba->setNajemnikID(najemnik);
                platba->setPasportID(item->PasportID() != 0 || najemnik == 0 ? item->PasportID() : PohodaJednotka(*item, najemnik));
            }
            platba->setDatum(item->DatumU());
            platba->setObdobi(item->Obdobi());
            platba->setDoklad(item->CisloU().left(10));
            platba->setCastka(item->KcU());
            platba->setMena(QStringLiteral("CZK"));
            platba->setPoznamka(kPohodaPoznamka);
            platba->setImportZelor(true);
            platba->setVS(item->VarSymH().left(10));
            platba->setPohodaUhrada(item->ID());
            if (!m_PrijatePlatby->UlozPlatbu(platba, false))
                return false;
            ulozene.insert(klic);
            last = platba->RowGUID();
            lastID = platba->ID();
            ++Zapsano;
        }
        UpdateStatus.Raise();
    }
    if (lastID != 0)
        EntityNotifier::Oznam(connection, enmZmena::Platby, lastID);
    EntityCheck::Require(transaction.Commit(), connection->CallError());
    if (!last.isEmpty())
        m_LastGUID = last;
    return true;
}

bool cPohodaUhrady::VytvorUhrady()
{
    InitStatus.Raise(Count());
    m_PrijatePlatby->Clear();
    int zapsano = 0;
    const bool written = modMain::Trap(QStringLiteral("cPohodaUhrady.VytvorUhrady"), false, [&] { return Zapis(zapsano); });
    if (!written)
        m_PrijatePlatby->Clear();
    return written;
}
