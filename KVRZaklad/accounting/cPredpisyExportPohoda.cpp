#include "KVRZaklad/accounting/cPredpisyExportPohoda.h"

#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/bulk/PartsBeside.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/accounting/PredpisyKExportu.h"
#include "KVRZaklad/core/cNeobsazeneMesice.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbFormat.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <tuple>

namespace {

const QString kPredpisExportText = QStringLiteral("Předpis nájemného");

using PredpisExportPolozka = PredpisyKExportu::Polozka;

QVariant PredpisExportDen(const QDate& date)
{
    return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant();
}

QVariant PredpisExportNula()
{
    return QVariant::fromValue(vb::Currency());
}

// A run's columns whose values are one for all its rows.
struct PredpisExportStejne {
    QStringList Nazvy;
    QVariantList Hodnoty;
    void Pridej(const QString& name, const QVariant& value)
    {
        Nazvy << name;
        Hodnoty << value;
    }
};

// The run writes rows of the same columns again and again: each shape is prepared once. Within
// a run a table's rows differ in their values only (the centre is there for all or for none).
class PredpisExportRadky {
public:
    explicit PredpisExportRadky(jet::Database& db)
        : m_Db(db)
    {
    }
    int Vloz(const QString& table, const QStringList& names, const QVariantList& values, const PredpisExportStejne& stejne)
    {
        auto batch = m_Batches.find(table);
        if (batch == m_Batches.end())
            batch = m_Batches.emplace(table, BulkStatement::InsertRow(m_Db, table, names + stejne.Nazvy)).first;
        batch->second.Run(values + stejne.Hodnoty);
        return int(m_Db.lastInsertId());
    }

private:
    jet::Database& m_Db;
    std::map<QString, BulkStatement> m_Batches;
};

// The columns whose values differ from invoice to invoice and from entry to entry; the places
// where an entry and a mark wait for the ID of their invoice.
const QStringList kPredpisExportFA{QStringLiteral("Cislo"), QStringLiteral("VarSym"), QStringLiteral("Kc0"),
                                   QStringLiteral("KcCelkem"), QStringLiteral("KcLikv"), QStringLiteral("RefAD"),
                                   QStringLiteral("Firma"), QStringLiteral("Ulice"), QStringLiteral("PSC"),
                                   QStringLiteral("Obec"), QStringLiteral("ICO"), QStringLiteral("DIC"),
                                   QStringLiteral("Firma2"), QStringLiteral("Ulice2"), QStringLiteral("PSC2"),
                                   QStringLiteral("Obec2"), QStringLiteral("Pozn")};
const QStringList kPredpisExportUD{QStringLiteral("Cislo"), QStringLiteral("OrderFld"), QStringLiteral("RelAgID"),
                                   QStringLiteral("SText"), QStringLiteral("UD"), QStringLiteral("Kc"),
                                   QStringLiteral("ParSym"), QStringLiteral("RefAD"), QStringLiteral("Firma")};
constexpr int kPredpisExportRelAgID = 2;
constexpr int kPredpisExportPohodaFA = 2;

// The mark without VS for a prescription that keeps its own (its index stays untouched), with it
// for one that takes the generated symbol.
QStringList PredpisExportOznaceniSloupce(bool vs)
{
    QStringList columns{QStringLiteral("Export"), QStringLiteral("Poznamka"), QStringLiteral("PohodaFA")};
    if (vs)
        columns << QStringLiteral("VS");
    return columns;
}

BulkStatement PredpisExportOznaceni(jet::Database& data, bool vs)
{
    return BulkStatement::Update(data, QStringLiteral("Predpisy"), PredpisExportOznaceniSloupce(vs), QStringLiteral("ID"));
}

// A batch's marks, many to a statement.
BulkStatement PredpisExportOznaceniDavky(jet::Database& data, bool vs)
{
    return BulkStatement::UpdateMany(data, QStringLiteral("Predpisy"), PredpisExportOznaceniSloupce(vs), QStringLiteral("ID"));
}

// The items' amounts repeat from prescription to prescription: each one's text is made once a run,
// kept by the value's type (an amount read as stored is a Double or a whole number) and its bits.
class PredpisExportCastky {
public:
    QString Text(const QVariant& castka)
    {
        if (castka.metaType() == QMetaType::fromType<vb::Currency>())
            return Text(castka.typeId(), castka.value<vb::Currency>().raw(), castka);
        if (castka.typeId() == QMetaType::Double)
            return Text(castka.typeId(), std::bit_cast<qint64>(castka.toDouble()), castka);
        if (castka.typeId() == QMetaType::LongLong)
            return Text(castka.typeId(), castka.toLongLong(), castka);
        return vb::FormatPlainSpace(castka, QStringLiteral("Standard"));
    }

private:
    QString Text(int type, qint64 key, const QVariant& castka)
    {
        QHash<qint64, QString>& texty = m_Texty[type];
        auto text = texty.constFind(key);
        if (text == texty.constEnd())
            text = texty.insert(key, vb::FormatPlainSpace(castka, QStringLiteral("Standard")));
        return text.value();
    }

    QHash<int, QHash<qint64, QString>> m_Texty;
};

// Each item's amount right-aligned in ten characters and its text, a line each; Item gives the
// amount and the text of an element of the items.
template <class Items, class Item, class AmountText>
QString PredpisExportPoznamka(const Items& items, Item item, AmountText castkaText)
{
    QString text;
    text.reserve(items.size() * 48);
    for (const auto& element : items) {
        const auto [castka, popis] = item(element);
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        const QString amount = castkaText(castka);
        if (amount.size() > 10)
            text += QStringView(amount).right(10);
        else
            text += QString(10 - amount.size(), QLatin1Char(' ')) + amount;
        text += QStringLiteral("  ");
        text += popis.isNull() ? kPredpisExportText : popis.toString();
    }
    return text;
}

// A part of a batch's Pohoda rows, the values of each table row after row.
struct PredpisExportKus {
    QVariantList FA;
    QVariantList UD;
};

} // namespace

// What one run reads once and keeps.
struct cPredpisyExportPohoda::Beh {
    jet::Database* Data = nullptr;
    jet::Database* Pohoda = nullptr;
    QList<PredpisyKExportu::Predpis> Predpisy;
    QHash<qint32, QList<PredpisExportPolozka>> Polozky;
    std::shared_ptr<pohoda::Pamet> Pamet;
    pohoda::CiselnaRada Rada;
    QVariant UMD;   // null while the pre-posting does not exist
    QString Pripona;
    qint64 Citac = 0;
    int Hotovo = 0;
    PredpisExportStejne FA;
    PredpisExportStejne UD;
    std::optional<PredpisExportRadky> Radky;
    std::optional<BulkStatement> Oznaceni;
    std::optional<BulkStatement> OznaceniVS;
    PredpisExportCastky Castky;
};

// One prescription's rows, made in memory before any of them is written: the values of the
// columns that differ from row to row.
struct cPredpisyExportPohoda::Doklad {
    QVariantList FA;
    QList<QVariantList> UD;   // RelAgID waits for the invoice's ID
    QVariantList Oznaceni;    // the mark's values; PohodaFA waits too
    bool NovyVS = false;      // the mark writes the generated symbol into VS
};

cPredpisyExportPohoda::cPredpisyExportPohoda() = default;
cPredpisyExportPohoda::~cPredpisyExportPohoda() = default;

QString cPredpisyExportPohoda::PoznamkaPolozek(const QList<std::pair<QVariant, QVariant>>& CastkaPopis)
{
    return PredpisExportPoznamka(
        CastkaPopis, [](const std::pair<QVariant, QVariant>& item) { return std::tie(item.first, item.second); },
        [](const QVariant& castka) { return vb::FormatPlainSpace(castka, QStringLiteral("Standard")); });
}

QString cPredpisyExportPohoda::TextZakazky(const QString& Obdobi)
{
    return QStringLiteral("Nájemné za období ") + Obdobi.left(4) + QStringLiteral(" / ") + Obdobi.mid(4, 2);
}

void cPredpisyExportPohoda::ExportujPredpisy()
{
    m_Odmitnuto = false;
    m_Vynechane.clear();
    m_Dokonceno = pohoda::Log().Frame(QStringLiteral("cPredpisyExportPohoda.ExportujPredpisy"), [this] { Exportuj(); },
                                      modMain::ErrObject().get())
        && !m_Odmitnuto;
    if (m_Dokonceno && m_ZpravaNaKonci)
        prompt::msgBox(cNeobsazeneMesice::Ukonceni(QStringLiteral("Export předpisů nájemného ukončen !"), m_Vynechane),
                       prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Export"));
}

namespace {

// The sequence of the highest symbol of the series that is six characters and the suffix.
qint64 NejvyssiExportSymbol(jet::Database& pohoda, int rada, const QString& pripona)
{
    // The series may hold the invoices of many years: its symbols are walked from the highest
    // down (an index of Pohoda's) with plain SQLite functions, to the first of the period.
    auto rows = pohoda.queryNative(QStringLiteral("SELECT VarSym FROM FA WHERE RelCR = ?1 AND length(VarSym) = 10 AND "
                                                  "substr(VarSym, 7) = ?2 ORDER BY VarSym DESC LIMIT 1;"),
                                   {rada, pripona});
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    const QString max = rows->next() ? rows->value(0).toString() : QString();
    EntityCheck::RequireRead(*rows);
    if (max.isEmpty())
        return 0;
    bool number = false;
    const qint64 sequence = max.left(6).toLongLong(&number);
    if (!number)
        throw vb::VbError(vb::err::TypeMismatch,
                          QStringLiteral("Variabilní symbol %1 v účetnictví Pohoda nezačíná číslem.").arg(max));
    return sequence;
}

QVariant NactiExportUMD(jet::Database& pohoda, int predkontace)
{
    auto rows = pohoda.query(QStringLiteral("SELECT UMD FROM pPK WHERE ID = ?;"), jet::Dialect::Ado, {predkontace});
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    if (rows->next())
        return QVariant(rows->value(0).toString());
    EntityCheck::RequireRead(*rows);
    return QVariant();
}

// The contract of the period, made when missing; it stays even when nothing is exported.
QString NajdiZakazku(jet::Database& pohoda, const QString& obdobi)
{
    const QString cislo = QStringLiteral("KVR") + obdobi;
    auto rows = pohoda.query(QStringLiteral("SELECT Cislo FROM sZAK WHERE Cislo = ?;"), jet::Dialect::Ado, {cislo});
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    const bool found = rows->next();
    EntityCheck::RequireRead(*rows);
    if (found)
        return rows->value(0).toString();
    rows.reset();
    pohoda::Vloz(pohoda, QStringLiteral("sZAK"),
                 {{QStringLiteral("Cislo"), cislo},
                  {QStringLiteral("SText"), cPredpisyExportPohoda::TextZakazky(obdobi)},
                  {QStringLiteral("Ucetni"), QStringLiteral("@")},
                  {QStringLiteral("Creator"), QStringLiteral("@")}});
    return cislo;
}

} // namespace

QStringList cPredpisyExportPohoda::Tabulky()
{
    return {QStringLiteral("FA"), QStringLiteral("AD"), QStringLiteral("pUD"), QStringLiteral("sZAK"), QStringLiteral("pPK"),
            QStringLiteral("sCRady")};
}

void cPredpisyExportPohoda::Exportuj()
{
    pohoda::OverTabulky(BulkDatabase::Of(m_ConnectionPohoda), Tabulky());
    jet::Database& data = BulkDatabase::Of(m_ConnectionKVR);
    // A run reads a twelfth of the prescriptions, spread over the whole file.
    const BulkStatement::MappedPages dataMap(data);
    jet::Database& pohodaDb = BulkDatabase::Of(m_ConnectionPohoda);
    const BulkStatement::MappedPages pohodaMap(pohodaDb);
    // Both files' write locks before anything is read: a run at another station waits for this
    // one and then finds its prescriptions exported. The contract goes in the run's unit of
    // work: one commit a run, and it stays even when nothing is exported or a record fails.
    pohoda::Beh run(data, pohodaDb);
    Beh beh;
    beh.Data = &data;
    beh.Pamet = m_Pamet ? m_Pamet : std::make_shared<pohoda::Pamet>();
    beh.Predpisy = PredpisyKExportu::Nacti(data, m_Obdobi, m_OnlyNew);
    m_Vynechane = PredpisyKExportu::Vynechane(data, PredpisyKExportu::Neobsazene(beh.Predpisy), m_Obdobi);
    // A prescription that cannot be exported stops the period before anything is written.
    m_Odmitnuto = PredpisyKExportu::Odmitni(data, beh.Predpisy, m_Obdobi);
    if (m_Odmitnuto)
        return;
    const qsizetype total = beh.Predpisy.size();
    if (ProcessStep)
        ProcessStep(0, int(total));
    beh.Polozky = PredpisyKExportu::NactiPolozky(data, m_Obdobi);
    beh.Pamet->Platci.NactiKlice(data);
    beh.Pohoda = &pohodaDb;
    if (m_Obdobi.size() != 6 || !std::all_of(m_Obdobi.begin(), m_Obdobi.end(), [](QChar c) { return c.isDigit(); }))
        throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Období \"%1\" není ve tvaru RRRRMM.").arg(m_Obdobi));
    beh.Pripona = m_Obdobi.mid(4, 2) + m_Obdobi.mid(2, 2);
    beh.Citac = NejvyssiExportSymbol(pohodaDb, m_DokladovaRada, beh.Pripona);
    beh.Pamet->Adresar.Nacti(pohodaDb);
    beh.UMD = NactiExportUMD(pohodaDb, m_Predkontace);
    // The run touches more pages of both files than their usual caches hold; they are given up
    // after its commit.
    const BulkStatement::HeldPages dataPages(data);
    const BulkStatement::HeldPages pohodaPages(pohodaDb);
    run.Proved([&] {
        m_Zakazka = NajdiZakazku(pohodaDb, m_Obdobi);
        if (!beh.Predpisy.isEmpty())
            ZapisBeh(beh);
    });
    beh.Pamet->Adresar.Zapamatuj(pohodaDb);
    beh.Pamet->Platci.Zapamatuj(data);
}

void cPredpisyExportPohoda::ZapisBeh(Beh& beh)
{
    jet::Database& data = *beh.Data;
    jet::Database& pohodaDb = *beh.Pohoda;
    const qsizetype total = beh.Predpisy.size();
    beh.Rada.Nacti(pohodaDb, m_DokladovaRada);
    PripravStejne(beh);
    beh.Radky.emplace(pohodaDb);
    beh.Oznaceni.emplace(PredpisExportOznaceni(data, false));
    beh.OznaceniVS.emplace(PredpisExportOznaceni(data, true));
    for (qsizetype from = 0; from < total; from += m_Davka) {
        const qsizetype to = std::min(total, from + m_Davka);
        if (!ZapisDavku(beh, from, to))
            for (qsizetype index = from; index < to; ++index)
                ZapisPredpis(beh, index);
    }
}

void cPredpisyExportPohoda::PripravStejne(Beh& beh) const
{
    for (const auto& [name, value] : std::initializer_list<std::pair<QString, QVariant>>{
             {QStringLiteral("RefUcet"), 2}, {QStringLiteral("RelPk"), 1}, {QStringLiteral("RelTpDPH"), 5},
             {QStringLiteral("RelTpFak"), 5}, {QStringLiteral("RelForUh"), 1}, {QStringLiteral("ZaokrFV"), 0},
             {QStringLiteral("Sel"), -1}, {QStringLiteral("Polozky"), 0}, {QStringLiteral("RelCR"), m_DokladovaRada},
             {QStringLiteral("SText"), kPredpisExportText}, {QStringLiteral("Datum"), PredpisExportDen(m_Vystaveno)},
             {QStringLiteral("DatUcP"), PredpisExportDen(m_Vystaveno)}, {QStringLiteral("DatSplat"), PredpisExportDen(m_Splatno)},
             {QStringLiteral("DatZdPln"), PredpisExportDen(m_Plneni)}})
        beh.FA.Pridej(name, value);
    for (const QString& zero : {QStringLiteral("Kc1"), QStringLiteral("KcDPH1"), QStringLiteral("Kc2"), QStringLiteral("KcDPH2"),
                                QStringLiteral("KcZaloha"), QStringLiteral("KcU"), QStringLiteral("KcZaokr"), QStringLiteral("KcP"),
                                QStringLiteral("Cm0"), QStringLiteral("CmCelkem"), QStringLiteral("CmLikv"), QStringLiteral("CmU"),
                                QStringLiteral("CmZaokr")})
        beh.FA.Pridej(zero, PredpisExportNula());
    for (const auto& [name, value] : std::initializer_list<std::pair<QString, QVariant>>{
             {QStringLiteral("KonstSym"), QStringLiteral("0308")}, {QStringLiteral("Ucetni"), QStringLiteral("@")},
             {QStringLiteral("Creator"), QStringLiteral("@")}, {QStringLiteral("TpStorn"), 0},
             {QStringLiteral("CisloZAK"), m_Zakazka}, {QStringLiteral("Lock"), -1}})
        beh.FA.Pridej(name, value);
    for (const auto& [name, value] : std::initializer_list<std::pair<QString, QVariant>>{
             {QStringLiteral("TpUD"), 0}, {QStringLiteral("RelDruhUD"), 0}, {QStringLiteral("Datum"), PredpisExportDen(m_Vystaveno)},
             {QStringLiteral("RelUdAg"), 18}, {QStringLiteral("UMD"), beh.UMD}, {QStringLiteral("CisloZAK"), m_Zakazka},
             {QStringLiteral("Ucetni"), QStringLiteral("@")}, {QStringLiteral("Creator"), QStringLiteral("@")}})
        beh.UD.Pridej(name, value);
    // No centre: neither the invoices nor the entries get the column.
    if (!m_Stredisko.isNull()) {
        beh.FA.Pridej(QStringLiteral("RefStr"), m_Stredisko);
        beh.UD.Pridej(QStringLiteral("RefStr"), m_Stredisko);
    }
}

cPredpisyExportPohoda::Doklad cPredpisyExportPohoda::Priprav(Beh& beh, qsizetype index)
{
    const PredpisyKExportu::Predpis& predpis = beh.Predpisy.at(index);
    jet::Database& pohodaDb = *beh.Pohoda;
    const pohoda::Platce* platce = beh.Pamet->Platci.Najdi(predpis.Najemnik);
    if (!platce)
        throw vb::VbError(3021, QStringLiteral("Nájemník (ID %1) předpisu %2 není v evidenci osob.")
                                    .arg(predpis.Najemnik)
                                    .arg(predpis.ID));
    // After the first period every payer is in the address book: only a new one is read whole.
    const pohoda::Firma* found = beh.Pamet->Adresar.Najdi(platce->RowGUID);
    pohoda::Firma added;
    if (!found) {
        added = beh.Pamet->Adresar.Zajisti(pohodaDb, beh.Pamet->Platci.Uplny(*beh.Data, *platce));
        found = &added;
    }
    const pohoda::Firma& firma = *found;
    // Each prescription takes a symbol of the sequence, also one that keeps its own.
    ++beh.Citac;
    QString varSym = predpis.VS.toString();
    const bool novyVS = varSym.isEmpty();
    if (novyVS) {
        if (beh.Citac > 999999)
            throw vb::VbError(vb::err::Overflow,
                              QStringLiteral("Variabilní symboly období %1 jsou vyčerpány.").arg(beh.Pripona));
        varSym = QString::number(beh.Citac).rightJustified(6, QLatin1Char('0')) + beh.Pripona;
    }
    const QString cislo = beh.Rada.Posun();
    static const QList<PredpisExportPolozka> zadne;
    const auto items = beh.Polozky.constFind(predpis.ID);
    const QList<PredpisExportPolozka>& polozky = items == beh.Polozky.constEnd() ? zadne : items.value();

    Doklad doklad;
    doklad.FA = {cislo, varSym, predpis.Celkem, predpis.Celkem, predpis.Celkem, firma.ID, firma.Firma, firma.Ulice, firma.PSC,
                 firma.Obec, firma.ICO, firma.DIC, firma.Firma, firma.Ulice, firma.PSC, firma.Obec,
                 PredpisExportPoznamka(
                     polozky, [](const PredpisExportPolozka& polozka) { return std::tie(polozka.Castka, polozka.Popis); },
                     [&beh](const QVariant& castka) { return beh.Castky.Text(castka); })};
    doklad.UD.reserve(polozky.size());
    int poradi = 0;
    for (const PredpisExportPolozka& polozka : polozky) {
        if (beh.UMD.isNull())
            throw vb::VbError(3021, QStringLiteral("Předkontace %1 v účetnictví Pohoda neexistuje.").arg(m_Predkontace));
        doklad.UD << QVariantList{cislo,
                                  ++poradi,
                                  QVariant(),
                                  (polozka.Popis.isNull() ? kPredpisExportText : polozka.Popis.toString()).left(48),
                                  polozka.UcetZelor.isNull() ? QStringLiteral("000000") : polozka.UcetZelor.toString(),
                                  polozka.Castka,
                                  varSym,
                                  firma.ID,
                                  firma.Firma};
    }
    doklad.NovyVS = novyVS;
    doklad.Oznaceni = {true, QStringLiteral("VS=") + varSym + QStringLiteral(";\r\n") + predpis.Poznamka.toString(), QVariant()};
    if (doklad.NovyVS)
        doklad.Oznaceni << varSym;
    doklad.Oznaceni << predpis.ID;
    return doklad;
}

void cPredpisyExportPohoda::ZapisPredpis(Beh& beh, qsizetype index)
{
    pohoda::Zaznam zaznam(*beh.Data, *beh.Pohoda);
    Doklad doklad = Priprav(beh, index);
    beh.Rada.Uloz(*beh.Pohoda);
    const int faID = beh.Radky->Vloz(QStringLiteral("FA"), kPredpisExportFA, doklad.FA, beh.FA);
    for (QVariantList& ud : doklad.UD) {
        ud[kPredpisExportRelAgID] = faID;
        beh.Radky->Vloz(QStringLiteral("pUD"), kPredpisExportUD, ud, beh.UD);
    }
    // The mark goes with the invoice: both stay or neither.
    doklad.Oznaceni[kPredpisExportPohodaFA] = faID;
    Oznac(beh, doklad);
    zaznam.Potvrd();
    beh.Pamet->Adresar.Potvrd();
    beh.Rada.Potvrd();
    Krok(beh);
}

void cPredpisyExportPohoda::ZajistiFirmu(Beh& beh, qsizetype index)
{
    const pohoda::Platce* platce = beh.Pamet->Platci.Najdi(beh.Predpisy.at(index).Najemnik);
    // A payer that is missing fails in Priprav.
    if (platce && !beh.Pamet->Adresar.Najdi(platce->RowGUID))
        beh.Pamet->Adresar.Zajisti(*beh.Pohoda, beh.Pamet->Platci.Uplny(*beh.Data, *platce));
}

void cPredpisyExportPohoda::ZapisSouBezne(Beh& beh, qsizetype from, qsizetype to)
{
    // The new firms go first, in the order of the prescriptions: from then on only the writer
    // uses the Pohoda file until the batch is written.
    for (qsizetype index = from; index < to; ++index)
        ZajistiFirmu(beh, index);
    // Rows inserted one after another take the keys that follow the table's last one: the
    // invoices' IDs are known before they are written, and checked once they are.
    const qint64 prvni = BulkStatement::NextKey(*beh.Pohoda, QStringLiteral("FA"));
    BulkStatement fa = BulkStatement::Insert(*beh.Pohoda, QStringLiteral("FA"), kPredpisExportFA, beh.FA.Nazvy, beh.FA.Hodnoty);
    BulkStatement ud = BulkStatement::Insert(*beh.Pohoda, QStringLiteral("pUD"), kPredpisExportUD, beh.UD.Nazvy, beh.UD.Hodnoty);
    const auto write = [&](PredpisExportKus&& kus) {
        fa.RunMany(std::move(kus.FA));
        ud.RunMany(std::move(kus.UD));
    };
    const auto end = [&] {
        fa.Flush();
        ud.Flush();
        if (BulkStatement::NextKey(*beh.Pohoda, QStringLiteral("FA")) != prvni + (to - from))
            throw vb::VbError(3021, QStringLiteral("Faktury dávky nedostaly očekávaná ID."));
        beh.Rada.Uloz(*beh.Pohoda);
    };
    const auto make = [&](const PartsBeside<PredpisExportKus>::Hand& hand) {
        BulkStatement oznaceni = PredpisExportOznaceniDavky(*beh.Data, false);
        BulkStatement oznaceniVS = PredpisExportOznaceniDavky(*beh.Data, true);
        PredpisExportKus kus;
        for (qsizetype index = from; index < to; ++index) {
            Doklad doklad = Priprav(beh, index);
            const qint64 faID = prvni + (index - from);
            for (QVariant& value : doklad.FA)
                kus.FA.append(std::move(value));
            for (QVariantList& radek : doklad.UD) {
                radek[kPredpisExportRelAgID] = faID;
                for (QVariant& value : radek)
                    kus.UD.append(std::move(value));
            }
            doklad.Oznaceni[kPredpisExportPohodaFA] = faID;
            (doklad.NovyVS ? oznaceniVS : oznaceni).Run(std::move(doklad.Oznaceni));
            if (!PartsBeside<PredpisExportKus>::EndsPart(index, from, to, m_Kus))
                continue;
            if (!hand(std::exchange(kus, PredpisExportKus())))
                return;
        }
        oznaceni.Flush();
        oznaceniVS.Flush();
    };
    PartsBeside<PredpisExportKus>::Run(make, write, end, beh.Pohoda != beh.Data);
}

bool cPredpisyExportPohoda::ZapisDavku(Beh& beh, qsizetype from, qsizetype to)
{
    const qint64 citac = beh.Citac;
    try {
        pohoda::Zaznam davka(*beh.Data, *beh.Pohoda);
        ZapisSouBezne(beh, from, to);
        davka.Potvrd();
    } catch (...) {
        // Nothing of the batch stays: it is written again one prescription at a time, which
        // ends the run at the failing one.
        beh.Citac = citac;
        beh.Rada.Zrus();
        beh.Pamet->Adresar.Zrus();
        return false;
    }
    beh.Pamet->Adresar.Potvrd();
    beh.Rada.Potvrd();
    for (qsizetype index = from; index < to; ++index)
        Krok(beh);
    return true;
}

void cPredpisyExportPohoda::Oznac(Beh& beh, const Doklad& doklad)
{
    (doklad.NovyVS ? beh.OznaceniVS : beh.Oznaceni)->Run(doklad.Oznaceni);
}

void cPredpisyExportPohoda::Krok(Beh& beh)
{
    ++beh.Hotovo;
    if (ProcessStep)
        ProcessStep(beh.Hotovo, int(beh.Predpisy.size()));
}
