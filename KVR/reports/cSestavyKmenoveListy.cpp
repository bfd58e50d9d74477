#include "KVR/reports/cSestavyKmenoveListy.h"

#include "KVR/helpers/modResourceUtil.h"
#include "KVR/reports/SestavyCteni.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVRZaklad/core/entity/PlatnostZaznamu.h"
#include "KVRZaklad/core/entity/cEntityPreloads.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QSet>

#include <optional>

namespace {

using KmenRadek = SestavyCteni::Radek;
using KmenRadky = QHash<int, QList<KmenRadek>>;

constexpr int kKmenByt = 2;
constexpr qsizetype kKmenDavka = 500;

const QString kKmenPasport = QStringLiteral("Pasport");
const QString kKmenNl = QStringLiteral("\r\n");

QString KmenIds(const QList<int>& ids)
{
    QStringList out;
    for (int id : ids)
        out << QString::number(id);
    return out.join(u',');
}

// The rows read for the chosen passports only, a batch of keys at a time, merged.
template <class Read>
KmenRadky KmenPoDavkach(const QList<int>& pasporty, const Read& read)
{
    KmenRadky out;
    for (qsizetype i = 0; i < pasporty.size(); i += kKmenDavka) {
        const KmenRadky davka = read(KmenIds(pasporty.mid(i, kKmenDavka)));
        for (auto it = davka.constBegin(); it != davka.constEnd(); ++it)
            out[it.key()].append(it.value());
    }
    return out;
}

const QString kKmenOd = QStringLiteral("KmenPlatiOd");
const QString kKmenDo = QStringLiteral("KmenPlatiDo");

// The rows of a time-bounded table that cover the day, by passport, in the order they were
// entered; which of them holds is for KmenPlatny to say.
KmenRadky KmenPlatne(cDAODBServices& db, const QList<int>& pasporty, const QString& columns, const QString& from,
                     const QString& table, const QDate& den)
{
    return KmenPoDavkach(pasporty, [&](const QString& ids) {
        const QString sql = QStringLiteral("SELECT %1, %3.PlatiOd AS %5, %3.PlatiDo AS %6 FROM %2 WHERE %3.Pasport IN (%4)"
                                           " AND %3.PlatiOd <= ? AND (%3.PlatiDo >= ? OR %3.PlatiDo IS NULL)"
                                           " ORDER BY %3.Pasport, %3.ID;")
                                .arg(columns, from, table, ids, kKmenOd, kKmenDo);
        return SestavyCteni::Podle(SestavyCteni::Cti(db, sql, {den, den}), kKmenPasport);
    });
}

PlatnostZaznamu::Dny KmenDny(const KmenRadek& row)
{
    const auto den = [&row](const QString& column) {
        const QVariant value = row.value(column);
        return value.isNull() ? QDate() : vb::CDate(value).date();
    };
    return {den(kKmenOd), den(kKmenDo)};
}

// The passport's row valid on the day, as every reader of dated records finds it.
const KmenRadek* KmenPlatny(const KmenRadky& rows, int pasport, const QDate& den)
{
    const auto it = rows.constFind(pasport);
    return it == rows.constEnd() ? nullptr : PlatnostZaznamu::PlatnyKeDni(*it, den, &KmenDny);
}

const KmenRadek* KmenPrvni(const KmenRadky& rows, int pasport)
{
    const auto it = rows.constFind(pasport);
    return it == rows.constEnd() || it->isEmpty() ? nullptr : &it->first();
}

QString KmenNajemce(const KmenRadek& n)
{
    const auto t = [&n](const char* column) { return SestavyCteni::Text(&n, QString::fromLatin1(column)); };
    const QString prvni = n.value(QStringLiteral("TypPoplatnika")).toInt() == 1
        ? t("Prijmeni") + u' ' + t("Jmeno") + u' ' + t("Titul")
        : t("ObchJmeno");
    return prvni + kKmenNl + t("Ulice") + u' ' + t("CisloPopisne") + kKmenNl + t("PSC") + u' ' + t("Obec");
}

vb::Currency KmenCastka(const QVariant& value)
{
    return value.isNull() ? vb::Currency() : vb::CCur(value);
}

// A component's amount for the month: per person it is multiplied by the persons, to the haléř
// as the monthly run rounds it.
vb::Currency KmenSlozka(const KmenRadek& s, double osoby)
{
    const vb::Currency castka = KmenCastka(s.value(QStringLiteral("Castka")));
    if (!s.value(QStringLiteral("Jednotkove")).toBool())
        return castka;
    return vb::MulDiv(castka, vb::Factor(float(osoby)), 1, 1, vb::Rounding::HalfEven);
}

// The persons a rent counts: those valid on the day where the rent goes by persons, else one.
double KmenOsoby(const KmenRadek& slozka, const KmenRadek* obyvatele)
{
    if (!slozka.value(QStringLiteral("NajemneJednotkove")).toBool())
        return 1;
    return obyvatele ? obyvatele->value(QStringLiteral("PocetObyvatel")).toDouble() : 1;
}

// The flat's equipment charged in the day's month, each piece at the rent the month's
// prescription takes for it: the list on the sheet and its "Za vybavení" are one figure.
QList<cVybaveniBytu::Uctovano> KmenVybaveni(const std::shared_ptr<cConnection>& connection, int pasport, const QDate& den)
{
    if (!connection)
        return {};
    cVybaveniBytu vybaveni;
    vybaveni.setConnection(connection);
    vybaveni.setPasport(pasport);
    vybaveni.setEnableEvents(false);
    vybaveni.LoadData(0);
    return vybaveni.Rozpis(den.toString(QStringLiteral("yyyyMM")), true);
}

// The flat's rent records, the one valid on the day found as the month's run finds it (the latest
// to start of those covering the day).
struct KmenNajem {
    cNajemne::TypedPtr Zaznam;      // valid on the day; null when none
    cNajemne::TypedPtr ZaznamMesice; // valid on the month's last day, which the month's run takes
    QList<KmenRadek> Slozky;        // the components of Zaznam, in their order
};

KmenNajem KmenNajemne(const std::shared_ptr<cConnection>& connection, int pasport, const QDate& den)
{
    KmenNajem out;
    if (!connection)
        return out;
    cNajemne najemne;
    najemne.setConnection(connection);
    najemne.setPasport(pasport);
    najemne.setEnableEvents(false);
    najemne.LoadData(0);
    out.Zaznam = najemne.GetValid(den);
    out.ZaznamMesice = najemne.GetValid(cNajemneItem::ObdobiDatum(den.toString(QStringLiteral("yyyyMM"))));
    if (!out.Zaznam)
        return out;
    const auto slozky = out.Zaznam->Slozky();
    slozky->setConnection(connection);
    if (slozky->Count() == 0)
        slozky->LoadData(0);
    for (const auto& held : *slozky) {
        const auto slozka = cNajemneSlozky::Typed(held);
        if (slozka->Deleted())
            continue;
        // The columns as stored: an empty use or amount stays empty, as the sums below read it.
        KmenRadek radek{{QStringLiteral("PlatiOd"), vb::CDate(out.Zaznam->PlatiOd())},
                        {QStringLiteral("NajemneJednotkove"), out.Zaznam->Value(QStringLiteral("Jednotkove"))},
                        {QStringLiteral("ID"), slozka->ID()}};
        for (const char* sloupec : {"Castka", "Pouziti", "VybaveniBytu", "Jednotkove"})
            radek.insert(QString::fromLatin1(sloupec), slozka->Value(QString::fromLatin1(sloupec)));
        out.Slozky.append(radek);
    }
    return out;
}

// The month's stored prescription beside the sheet's total from the rent record valid on the day:
// where they differ the sheet says so, and why only where it knows: the month's run takes a
// record that begins later in the month, or the record of the day is newer than the prescription.
void KmenPredpisMesice(QVariantMap& k, const KmenRadek& predpis, const KmenNajem& najem, const QDate& den)
{
    const vb::Currency predepsano = KmenCastka(predpis.value(QStringLiteral("Celkem")));
    if (vb::CCur(k.value(QStringLiteral("Platba_celkem"))) == predepsano)
        return;
    QString proc = QStringLiteral("liší se od nájemného platného ke dni %1").arg(den.toString(QStringLiteral("d.M.yyyy")));
    if (najem.ZaznamMesice && najem.ZaznamMesice != najem.Zaznam)
        proc = QStringLiteral("podle nájemného platného od %1")
                   .arg(vb::CDate(najem.ZaznamMesice->PlatiOd()).toString(QStringLiteral("d.M.yyyy")));
    else if (const QVariant vytvoren = predpis.value(QStringLiteral("DatumTvorby"));
             najem.Zaznam && !vytvoren.isNull() && vb::CDate(najem.Zaznam->PlatiOd()).date() > vb::CDate(vytvoren).date())
        proc = QStringLiteral("změna nájemného dosud nebyla předepsána");
    k.insert(QStringLiteral("PredpisMesice"),
             QStringLiteral("předpis za %1 je %2 Kč (%3)")
                 .arg(den.toString(QStringLiteral("MM/yyyy")), vb::Format(QVariant::fromValue(predepsano), QStringLiteral("Standard")),
                      proc));
}

} // namespace

cSestavyKmenoveListy::cSestavyKmenoveListy(cDAODBServices& DataDB, cDAODBServices& SestavyDB,
                                           std::shared_ptr<cConnection> Connection)
    : m_DataDB(DataDB), m_SestavyDB(SestavyDB), m_Connection(std::move(Connection))
{
}

const QStringList& cSestavyKmenoveListy::ZnaceneTabulky()
{
    static const QStringList tables{QStringLiteral("Spolubydlici"), QStringLiteral("VybaveniBytu"),
                                    QStringLiteral("NajemneSlevy"), QStringLiteral("NajemZakladni"),
                                    QStringLiteral("NajemneSlozky")};
    return tables;
}

QString cSestavyKmenoveListy::KategorieText(const QVariant& Kod)
{
    static const QStringList texts{QStringLiteral("I. kategorie"), QStringLiteral("II. kategorie"),
                                   QStringLiteral("III. kategorie"), QStringLiteral("IV. kategorie")};
    bool ok = false;
    const int kod = Kod.isNull() ? 0 : Kod.toInt(&ok);
    return ok && kod >= 1 && kod <= 4 ? texts.at(kod - 1) : QStringLiteral("nezjištěna");
}

cSestavyKmenoveListy::Sestava cSestavyKmenoveListy::Sestav(const QList<int>& Pasporty, const QDate& Den,
                                                          const QString& Pronajimatel, const NazevObce& Obec,
                                                          const std::function<void()>& Krok) const
{
    const QString id = QStringLiteral("ID");
    const QList<int> vybrane = QSet<int>(Pasporty.begin(), Pasporty.end()).values();
    const auto jednotky = KmenPoDavkach(vybrane, [this](const QString& ids) {
        return SestavyCteni::Jednotky(m_DataDB, QStringLiteral("Pasporty.PasportType = 2 AND Pasporty.ID IN (%1)").arg(ids));
    });
    const auto byty = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT PasportyByty.ID, PasportyByty.Cislo, PasportyByty.VariabilniSymbol,"
                                                   " PasportyPatra.Level FROM PasportyByty LEFT JOIN PasportyPatra"
                                                   " ON PasportyPatra.ID = PasportyByty.LevelID;")),
        id);
    const auto domy = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT Pasporty.ID, PasportyDum.Obec, PasportyDum.Ulice,"
                                                   " PasportyDum.CisloPopisne FROM Pasporty INNER JOIN PasportyDum"
                                                   " ON PasportyDum.ID = Pasporty.PasportSource WHERE Pasporty.PasportType = 1;")),
        id);
    const auto najemci = KmenPlatne(m_DataDB, vybrane,
                                    QStringLiteral("Najemce.Pasport, Najemce.PlatiOd AS UzivanoOd, Najemnici.*"),
                                    QStringLiteral("Najemnici INNER JOIN Najemce ON Najemnici.ID = Najemce.Najemnik"),
                                    QStringLiteral("Najemce"), Den);
    const auto platne = [&](const char* table) {
        const QString t = QString::fromLatin1(table);
        return KmenPlatne(m_DataDB, vybrane, t + QStringLiteral(".*"), t, t, Den);
    };
    const KmenRadky kategorie = platne("Kategorie"), zakladni = platne("NajemZakladni"), klozety = platne("Klozet"),
                    koupelny = platne("Koupelna"), vytapeni = platne("Vytapeni");
    const KmenRadky obyvatele = platne("PocetObyvatel");
    // The rent prescription stored for the day's month: where it is not what the rent records
    // valid on the day give (a change not yet prescribed), the sheet says so beside its total.
    const auto predpisy = KmenPoDavkach(vybrane, [&](const QString& ids) {
        return SestavyCteni::Podle(
            SestavyCteni::Cti(m_DataDB,
                              QStringLiteral("SELECT Pasport, Celkem, PocetObyvatel, Jednotkove, DatumTvorby FROM Predpisy WHERE Pasport IN (%1)"
                                             " AND Obdobi = ? AND TypPredpisu = 1 ORDER BY Pasport, ID DESC;").arg(ids),
                              {Den.toString(QStringLiteral("yyyyMM"))}),
            kKmenPasport);
    });
    // Co-residents and discounts: every row of a built flat valid on the day; the equipment read
    // for all flats at once.
    const QStringList vsechny{QStringLiteral("Spolubydlici"), QStringLiteral("NajemneSlevy")};
    // The rent records with their components and the equipment read for all flats at once.
    std::optional<cEntityPreloads> preload;
    if (m_Connection)
        preload.emplace(m_Connection, std::initializer_list<const EntityShape*>{&cNajemneItem::Shape(), &cNajemnePolozkaItem::Shape(),
                                                                                &cVybaveniBytuItem::Shape()});
    QHash<QString, KmenRadky> radkyTabulek;
    for (const QString& t : vsechny)
        radkyTabulek.insert(t, KmenPlatne(m_DataDB, vybrane, t + QStringLiteral(".ID, ") + t + QStringLiteral(".Pasport"), t, t, Den));

    Sestava out;
    QSet<int> hotove;
    for (int pasport : Pasporty) {
        const KmenRadek* u = KmenPrvni(jednotky, pasport);
        if (u && !hotove.contains(pasport)) {
            hotove.insert(pasport);
            QVariantMap k;
            k.insert(kKmenPasport, pasport);
            k.insert(QStringLiteral("Pronajimatel"), Pronajimatel);
            if (const KmenRadek* b = KmenPrvni(byty, u->value(QStringLiteral("PasportSource")).toInt())) {
                k.insert(QStringLiteral("CisloBytu"), b->value(QStringLiteral("Cislo")));
                k.insert(QStringLiteral("Podlazi"), b->value(QStringLiteral("Level")));
                k.insert(QStringLiteral("VS"), b->value(QStringLiteral("VariabilniSymbol")));
            }
            if (const KmenRadek* d = KmenPrvni(domy, u->value(QStringLiteral("DumID")).toInt())) {
                k.insert(QStringLiteral("Obec"), Obec ? Obec(d->value(QStringLiteral("Obec"))) : QString());
                k.insert(QStringLiteral("Ulice"), d->value(QStringLiteral("Ulice")));
                k.insert(QStringLiteral("CisloPopisne"), d->value(QStringLiteral("CisloPopisne")));
            }
            if (const KmenRadek* n = KmenPlatny(najemci, pasport, Den)) {
                k.insert(QStringLiteral("Najemce"), KmenNajemce(*n));
                k.insert(QStringLiteral("RodneCislo"), n->value(QStringLiteral("RCICO")));
                k.insert(QStringLiteral("UzivanoOd"), n->value(QStringLiteral("UzivanoOd")));
                k.insert(QStringLiteral("SIPO"), n->value(QStringLiteral("SIPO")));
                if (k.value(QStringLiteral("VS")).toString().isEmpty())
                    k.insert(QStringLiteral("VS"), n->value(QStringLiteral("VariabilniSymbol")));
            } else {
                k.insert(QStringLiteral("Najemce"), QStringLiteral("nenalezen"));
            }
            if (const KmenRadek* c = KmenPlatny(kategorie, pasport, Den))
                k.insert(QStringLiteral("Kategorie"), KategorieText(c->value(QStringLiteral("Kategorie"))));
            const QString typ = QStringLiteral("Typ");
            if (const KmenRadek* r = KmenPlatny(klozety, pasport, Den))
                k.insert(QStringLiteral("Klozet"), modResourceUtil::KlozetText(r->value(typ)));
            if (const KmenRadek* r = KmenPlatny(koupelny, pasport, Den))
                k.insert(QStringLiteral("Koupelna"), modResourceUtil::KoupelnaText(r->value(typ)));
            if (const KmenRadek* r = KmenPlatny(vytapeni, pasport, Den))
                k.insert(QStringLiteral("Vytapeni"), modResourceUtil::VytapeniText(r->value(typ)));
            vb::Currency zaVybaveni;
            for (const auto& [polozka, najemne] : KmenVybaveni(m_Connection, pasport, Den)) {
                zaVybaveni += najemne;
                out.Vybaveni.append({{kKmenPasport, pasport},
                                     {QStringLiteral("Vybaveni"), polozka->Popis()},
                                     {QStringLiteral("Pocet"), polozka->Pocet()},
                                     {QStringLiteral("Najemne"), QVariant::fromValue(najemne)}});
                out.Znacky[QStringLiteral("VybaveniBytu")].append(polozka->ID());
            }
            k.insert(QStringLiteral("NajemVybaveni"), QVariant::fromValue(zaVybaveni));
            const KmenNajem zaznam = KmenNajemne(m_Connection, pasport, Den);
            const QList<KmenRadek>& polozky = zaznam.Slozky;
            // The equipment's rent is the tenant's only where his rent has a component for it.
            const bool vybaveniVNajmu = std::any_of(polozky.begin(), polozky.end(), [](const KmenRadek& s) {
                return s.value(QStringLiteral("VybaveniBytu")).toBool();
            });
            // The base rent is the sheet's only where the day's rent record charges it, as the
            // month's run adds it.
            vb::Currency najem;
            if (const KmenRadek* z = KmenPlatny(zakladni, pasport, Den); z && (!zaznam.Zaznam || zaznam.Zaznam->Zakladni())) {
                najem = KmenCastka(z->value(QStringLiteral("Najem")));
                k.insert(QStringLiteral("MesicniNajemne"), z->value(QStringLiteral("Najem")));
                k.insert(QStringLiteral("Najem_zakladni"), QVariant::fromValue(najem + (vybaveniVNajmu ? zaVybaveni : vb::Currency())));
                out.Znacky[QStringLiteral("NajemZakladni")].append(z->value(id).toInt());
            }
            const KmenRadek* predpis = KmenPrvni(predpisy, pasport);
            if (!polozky.isEmpty()) {
                const QDate od = polozky.first().value(QStringLiteral("PlatiOd")).toDate();
                k.insert(QStringLiteral("PlatneMesic"), od.month());
                k.insert(QStringLiteral("PlatneRok"), od.year());
                const double osoby = predpis && predpis->value(QStringLiteral("Jednotkove")).toBool()
                    ? predpis->value(QStringLiteral("PocetObyvatel")).toDouble()
                    : KmenOsoby(polozky.first(), KmenPlatny(obyvatele, pasport, Den));
                k.insert(QStringLiteral("Osoby"), osoby);
                vb::Currency prima, zaloha;
                for (const KmenRadek& s : polozky) {
                    out.Znacky[QStringLiteral("NajemneSlozky")].append(s.value(id).toInt());
                    const QVariant vybaveni = s.value(QStringLiteral("VybaveniBytu"));
                    // The equipment component charges the equipment's rent, not its own amount.
                    if (vybaveni.isNull() || vybaveni.toBool())
                        continue;
                    // Only an advance is settled; a component of no use set charges the month's
                    // item "neurčeno", paid directly.
                    const QVariant pouziti = s.value(QStringLiteral("Pouziti"));
                    (!pouziti.isNull() && pouziti.toInt() == 2 ? zaloha : prima) += KmenSlozka(s, osoby);
                }
                // What is no advance is paid directly, the rent and the charged equipment too, as the
                // prescription's items count it: the two sums add up to the total.
                prima += najem + (vybaveniVNajmu ? zaVybaveni : vb::Currency());
                k.insert(QStringLiteral("Platba_prima"), QVariant::fromValue(prima));
                k.insert(QStringLiteral("Platba_zaloha"), QVariant::fromValue(zaloha));
                k.insert(QStringLiteral("Platba_celkem"), QVariant::fromValue(prima + zaloha));
                // Listed but not charged: the sheet says why its total lacks it.
                if (!vybaveniVNajmu && zaVybaveni != vb::Currency())
                    k.insert(QStringLiteral("VybaveniMimoPredpis"),
                             QStringLiteral("nájemné za vybavení %1 Kč předpis nezahrnuje, nájemné bytu nemá složku za vybavení")
                                 .arg(vb::Format(QVariant::fromValue(zaVybaveni), QStringLiteral("Standard"))));
            }
            if (predpis && polozky.isEmpty())
                k.insert(QStringLiteral("Platba_celkem"), predpis->value(QStringLiteral("Celkem")));
            else if (predpis)
                KmenPredpisMesice(k, *predpis, zaznam, Den);
            for (const QString& t : vsechny)
                for (const KmenRadek& r : radkyTabulek.value(t).value(pasport))
                    out.Znacky[t].append(r.value(id).toInt());
            out.Kmen.append(k);
        }
        if (Krok)
            Krok();
    }
    return out;
}

void cSestavyKmenoveListy::Zapis(const Sestava& Vysledek) const
{
    // Both files opened first: a transaction begun before its file is open covers nothing.
    const bool data = (m_DataDB.Database() || m_DataDB.OpenDatabase()) && m_DataDB.BeginTrans();
    const bool sestavy = (m_SestavyDB.Database() || m_SestavyDB.OpenDatabase()) && m_SestavyDB.BeginTrans();
    bool ok = data && sestavy;
    for (const QString& t : ZnaceneTabulky()) {
        ok = ok && m_DataDB.Execute(QStringLiteral("UPDATE %1 SET rEvidencniList = FALSE WHERE rEvidencniList = TRUE;").arg(t));
        const QList<int> ids = Vysledek.Znacky.value(t);
        for (qsizetype i = 0; ok && i < ids.size(); i += kKmenDavka)
            ok = m_DataDB.Execute(QStringLiteral("UPDATE %1 SET rEvidencniList = TRUE WHERE ID IN (%2);")
                                      .arg(t, KmenIds(ids.mid(i, kKmenDavka))));
    }
    QString reason;
    const auto napln = [&](const QString& table, const QList<QVariantMap>& rows) {
        ok = ok && m_SestavyDB.Execute(QStringLiteral("DELETE * FROM %1;").arg(table));
        const auto rs = ok ? m_SestavyDB.OpenRecordset(table, 2) : nullptr;
        ok = ok && rs;
        for (qsizetype i = 0; ok && i < rows.size(); ++i) {
            const QVariantMap& row = rows.at(i);
            // The report file refuses empty texts: they go in as Null.
            QVariantList values;
            for (const QVariant& value : row)
                values << (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()) ? QVariant()
                                                                                                                  : value);
            ok = SestavyTabulky::AddRow(*rs, row.keys(), values, &reason);
        }
        if (rs)
            rs->Close();
    };
    napln(QStringLiteral("Kmen"), Vysledek.Kmen);
    napln(QStringLiteral("KmenVybaveni"), Vysledek.Vybaveni);
    ok = ok && m_SestavyDB.CommitTrans() && m_DataDB.CommitTrans();
    if (!ok) {
        if (sestavy)
            m_SestavyDB.RollBack();
        if (data)
            m_DataDB.RollBack();
        kvrlog::CurrentError::raise(3163, QStringLiteral("Evidenční listy nelze připravit.")
                                              + (reason.isEmpty() ? QString() : u' ' + reason));
    }
}
