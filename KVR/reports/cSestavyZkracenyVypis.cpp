/*
 * Builds the rows of the abbreviated rent statement for one month and replaces the contents of the
 * report table with them. VyberJednotky turns the ticked units into entries of unit, prescription
 * and rent start; NeprirazenePlatby and BezUctuKPlatbe find prescriptions that may have to be left
 * out, and Bez takes such a set out of the selection. Radky makes a row from each entry left and
 * Zapis stores the rows. Through all these steps prescription 0 marks a unit that has no
 * prescription in the month. The caller carries the selection from one step to the next.
 */
#include "KVR/reports/cSestavyZkracenyVypis.h"

#include "KVR/helpers/cNameTools.h"
#include "KVR/reports/SestavyCteni.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

namespace {

// The PasportType of a flat; Radky looks up a unit of another type in PasportyProstory.
constexpr int kZkracenyVypisByt = 2;
// The payers the question before the statement names one by one.
constexpr int kZkracenyVypisJmen = 10;
// Rent prescriptions: those of the monthly run (an old row without a type is one).
const QLatin1String kZkracenyVypisNajem("(Predpisy.TypPredpisu Is Null OR Predpisy.TypPredpisu = 1)");

using ZkracenyVypisRadek = SestavyCteni::Radek;

// Null when the unit has no row. The pointer leads into the hash itself, so it holds only as long
// as the hash lives unchanged.
const ZkracenyVypisRadek* ZkracenyVypisPrvni(const QHash<int, ZkracenyVypisRadek>& rows, int jednotka)
{
    const auto it = rows.constFind(jednotka);
    return it == rows.constEnd() ? nullptr : &*it;
}

// A missing column and a Null both read as 0.
float ZkracenyVypisCislo(const ZkracenyVypisRadek& row, const QString& column)
{
    return row.value(column).toFloat();
}

// The start of the payer's latest tenancy of the unit begun by `konec` (rows newest first); any
// payer's for 0. Invalid without one.
QDate ZkracenyVypisNajemOd(const QList<ZkracenyVypisRadek>& najmy, int najemnik, const QDate& konec)
{
    // The first match is the latest because the rows come newest first. With `konec` 31 March, a
    // tenancy from 1 April is passed over, so is one from 1 February of another payer, and the
    // payer's own from 1 January is returned.
    for (const ZkracenyVypisRadek& najem : najmy) {
        const QDate od = najem.value(QStringLiteral("PlatiOd")).toDate();
        // The validity test is needed: an invalid date compares as earlier than `konec` and would
        // otherwise be taken as a match.
        if (od.isValid() && od <= konec && (najemnik == 0 || najem.value(QStringLiteral("Najemnik")).toInt() == najemnik))
            return od;
    }
    // Since an invalid date is less than a valid one, Radky can compare the result without testing
    // it first.
    return {};
}

} // namespace

cSestavyZkracenyVypis::cSestavyZkracenyVypis(cDAODBServices& DataDB, cDAODBServices& SestavyDB)
    : m_DataDB(DataDB), m_SestavyDB(SestavyDB)
{
}

QDate cSestavyZkracenyVypis::KonecMesice(int Rok, int Mesic)
{
    // Steps to the first of the next month and back a day, so the calendar settles the month's
    // length: 2024 and 2 give 1 March less a day, 29 February 2024. December passes through
    // January of the next year.
    return QDate(Rok, Mesic, 1).addMonths(1).addDays(-1);
}

QDate cSestavyZkracenyVypis::KonecObdobi(const QString& Obdobi)
{
    // The period is four digits of the year and two of the month: "202312" splits into 2023 and 12
    // and gives 31 December 2023. Text that is no number reads as 0 and ends in an invalid date.
    return KonecMesice(Obdobi.left(4).toInt(), Obdobi.mid(4, 2).toInt());
}

reports::ReportParameters cSestavyZkracenyVypis::Parametry(const QString& Obdobi)
{
    reports::ReportParameters parametry;
    parametry.set(QStringLiteral("Obdobi"), Obdobi);
    return parametry;
}

QStringList cSestavyZkracenyVypis::Obdobi(cDAODBServices& DataDB)
{
    // With the year ahead of the month, descending text order is newest first. A period of another
    // length than six characters is left out, as KonecObdobi cuts the text by position.
    QStringList out;
    for (const auto& row : SestavyCteni::Cti(DataDB, QStringLiteral("SELECT Obdobi FROM Predpisy WHERE %1 GROUP BY Obdobi"
                                                                    " ORDER BY Obdobi DESC;").arg(kZkracenyVypisNajem)))
        if (const QString obdobi = row.value(QStringLiteral("Obdobi")).toString(); obdobi.size() == 6)
            out << obdobi;
    return out;
}

// Keeps the order of the ticked units. A unit gives one entry for each of its prescriptions with a
// payer, all with the same rent start, so two payers in a month make two letters.
cSestavyZkracenyVypis::Vyber cSestavyZkracenyVypis::VyberJednotky(const QList<int>& Jednotky, const QString& Obdobi,
                                                                   QList<cNeobsazeneMesice::Predpis>* Neobsazene) const
{
    // Rent records begun by the month's end, the newest first within a unit, so that the first one
    // is the one in force. The query has dropped the later ones already, hence a filter that
    // accepts every row.
    const auto najmy = SestavyCteni::Prvni(
        m_DataDB, QStringLiteral("SELECT Pasport, PlatiOd FROM Najemne WHERE PlatiOd <= ? ORDER BY Pasport, PlatiOd DESC;"),
        QStringLiteral("Pasport"), QStringLiteral("PlatiOd"), [](int, const QVariant&) { return true; }, {KonecObdobi(Obdobi)});
    const auto predpisy = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT ID, Pasport, Najemnik, Celkem FROM Predpisy WHERE Obdobi = ? AND %1 ORDER BY Pasport, ID;")
                                        .arg(kZkracenyVypisNajem), {Obdobi}),
        QStringLiteral("Pasport"));
    Vyber vyber;
    QList<SestavyCteni::Radek> prazdne;
    for (int id : Jednotky) {
        const auto najem = najmy.constFind(id);
        // Stays invalid for a unit without a rent record; its prescriptions are selected all the
        // same.
        const QDate od = najem == najmy.constEnd() ? QDate() : najem->value(QStringLiteral("PlatiOd")).toDate();
        const QList<SestavyCteni::Radek> mesic = predpisy.value(id);
        // A month the unit stood empty has a prescription without a payer: nobody gets a letter for it.
        for (const auto& predpis : mesic) {
            // A Null payer reads as 0 too, so both count as an empty month. Such a prescription is
            // collected only when the caller passed a list for it.
            if (predpis.value(QStringLiteral("Najemnik")).toInt() != 0)
                vyber.append({id, predpis.value(QStringLiteral("ID")).toInt(), od});
            else if (Neobsazene)
                prazdne << predpis;
        }
        // Prescription 0 is given only to a unit with no prescription at all. A unit whose single
        // prescription has no payer gets no entry, while one with just a rent record from 1
        // January gets {id, 0, 1 January}.
        if (mesic.isEmpty() && od.isValid())
            vyber.append({id, 0, od});
    }
    // PrazdneMesice needs at least one row, or its query would have an empty IN list, which is not
    // valid SQL. The months are added to what the caller's list already holds.
    if (Neobsazene && !prazdne.isEmpty())
        *Neobsazene << PrazdneMesice(prazdne, Obdobi);
    return vyber;
}

QList<cNeobsazeneMesice::Predpis> cSestavyZkracenyVypis::PrazdneMesice(const QList<SestavyCteni::Radek>& Predpisy,
                                                                    const QString& Obdobi) const
{
    // The units' names read at once, not a statement per empty month.
    QStringList ids;
    for (const auto& predpis : Predpisy)
        ids << QString::number(predpis.value(QStringLiteral("Pasport")).toInt());
    // A unit with several empty prescriptions needs its name read just once.
    ids.removeDuplicates();
    const auto nazvy = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT ID, Dum, Objekt FROM sqlPasporFullPath WHERE ID IN (%1);").arg(ids.join(u','))),
        QStringLiteral("ID"));
    QList<cNeobsazeneMesice::Predpis> out;
    for (const auto& predpis : Predpisy) {
        const int pasport = predpis.value(QStringLiteral("Pasport")).toInt();
        const QList<SestavyCteni::Radek> jednotka = nazvy.value(pasport);
        // Points into the local list above, so it is good for this pass only; null when the unit
        // was not found.
        const SestavyCteni::Radek* nazev = jednotka.isEmpty() ? nullptr : &jednotka.first();
        // A Null total is made 0 before it is converted to currency.
        out << cNeobsazeneMesice::Predpis{
            Obdobi,
            cNeobsazeneMesice::Jednotka(SestavyCteni::Text(nazev, QStringLiteral("Dum")), SestavyCteni::Text(nazev, QStringLiteral("Objekt")),
                                        pasport),
            predpis.value(QStringLiteral("ID")).toInt(), vb::CCur(vb::Nz(predpis.value(QStringLiteral("Celkem")), 0))};
    }
    return out;
}

// Goes from the chosen prescriptions to their payers and back: the payers found in `platby` are
// returned for the question, and the prescriptions of those payers as the set that Bez can take
// out. If one payer has two chosen prescriptions, both are in the set.
cSestavyZkracenyVypis::Neprirazeni cSestavyZkracenyVypis::NeprirazenePlatby(const Vyber& Jednotky, const QString& Obdobi,
                                                                           const std::shared_ptr<cConnection>& Connection) const
{
    // Entries without a prescription are not looked at here, so they give no payer to ask about.
    QSet<int> chosen;
    for (const Volba& volba : Jednotky)
        if (volba.Predpis != 0)
            chosen.insert(volba.Predpis);
    QHash<int, int> platci;   // prescription -> payer
    // The whole period is read and sifted here, so the statement does not grow with the number of
    // chosen units. A prescription with nothing to pay drops out in the query.
    if (!chosen.isEmpty())
        for (const auto& row : SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT ID, Najemnik FROM Predpisy WHERE Obdobi = ?"
                                                                         " AND KUhrade > 0 AND Najemnik <> 0;"), {Obdobi}))
            if (const int id = row.value(QStringLiteral("ID")).toInt(); chosen.contains(id))
                platci.insert(id, row.value(QStringLiteral("Najemnik")).toInt());
    Neprirazeni out;
    cNeprirazenePlatby platby;
    // The payments are loaded only if there is a payer to look for. When Nacti returns false the
    // result stays empty, so nothing is offered for leaving out.
    if (platci.isEmpty() || !platby.Nacti(Connection))
        return out;
    // The set folds a payer with several prescriptions into one.
    out.Platci = platby.Vyber(QSet<int>(platci.cbegin(), platci.cend()));
    for (auto it = platci.cbegin(); it != platci.cend(); ++it)
        if (platby.Obsahuje(it.value()))
            out.Predpisy.insert(it.key());
    return out;
}

QString cSestavyZkracenyVypis::Otazka(const QList<cNeprirazenePlatby::Platce>& Platci)
{
    // A box of a few lines: the first payers by name, the rest counted.
    QString text = cNeprirazenePlatby::Upozorneni(Platci.mid(0, kZkracenyVypisJmen), QStringLiteral("ve výpisu"));
    // With 12 payers, ten are named and the tail counts the other 2, with their payments and
    // amounts added up. Ten or fewer leave the text as it came.
    if (Platci.size() > kZkracenyVypisJmen) {
        int pocet = 0;
        vb::Currency castka;
        for (const auto& platce : Platci.mid(kZkracenyVypisJmen)) {
            pocet += platce.Pocet;
            castka = castka + platce.Castka;
        }
        // Takes off the last character, so that the sentence can run on with a semicolon; the tail
        // brings its own full stop.
        text.chop(1);
        // The first arg fills %1 with the count of payers; the second fills %2 and %3 together.
        text += QStringLiteral("; další plátci (%1): %2 %3 Kč.")
                    .arg(Platci.size() - kZkracenyVypisJmen)
                    .arg(cNeprirazenePlatby::PocetPlateb(pocet), vb::Format(QVariant::fromValue(castka), QStringLiteral("Standard")));
    }
    return text + QStringLiteral("\n\nVynechat tyto plátce z výpisu ?\n(Ano: výpis bez nich, Ne: výpis i pro ně)");
}

cSestavyZkracenyVypis::Vyber cSestavyZkracenyVypis::Bez(const Vyber& Jednotky, const QSet<int>& Predpisy)
{
    // The order is kept, for it becomes the order of the rows in Radky. Units with prescription 0
    // stay in, as neither of the sets made in this class contains 0.
    Vyber out;
    for (const Volba& volba : Jednotky)
        if (!Predpisy.contains(volba.Predpis))
            out.append(volba);
    return out;
}

// Only entries with a prescription are tested. It returns their prescription numbers for Bez and
// the units' captions for BezUctuText.
cSestavyZkracenyVypis::BezUctu cSestavyZkracenyVypis::BezUctuKPlatbe(const Vyber& Jednotky) const
{
    BezUctu out;
    // The letter's own account: the unit's as the report reads it (UctyJednotek).
    QSet<int> bez;
    // The left join finds two cases at once: a unit with no account filled in, and one whose
    // account number has no row in BankovniUcty.
    for (const auto& row : SestavyCteni::Cti(m_SestavyDB, QStringLiteral("SELECT j.Pasport FROM UctyJednotek AS j LEFT JOIN "
                                                                         "BankovniUcty AS b ON b.ID = j.BankovniUcet "
                                                                         "WHERE b.ID Is Null;")))
        bez.insert(row.value(QStringLiteral("Pasport")).toInt());
    QStringList ids;
    for (const Volba& volba : Jednotky)
        if (volba.Predpis != 0 && bez.contains(volba.Pasport)) {
            out.Predpisy.insert(volba.Predpis);
            // A unit with two prescriptions is listed twice, which does no harm: IN returns its
            // caption once.
            ids << QString::number(volba.Pasport);
        }
    // Leaves before the query below, which cannot run with an empty IN list.
    if (ids.isEmpty())
        return out;
    for (const auto& row : SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT Caption FROM Pasporty WHERE ID IN (%1) ORDER BY Caption;")
                                                           .arg(ids.join(u','))))
        out.Jednotky << row.value(QStringLiteral("Caption")).toString();
    return out;
}

QString cSestavyZkracenyVypis::BezUctuText(const QStringList& Jednotky)
{
    // No units give an empty text, which tells the caller that there is nothing to report.
    return Jednotky.isEmpty() ? QString()
                              : QStringLiteral("Výpis nelze poslat jednotkám, u kterých není žádný bankovní účet, na který se má "
                                               "platit, a proto nejsou ve výpisu (doplňte účet v možnostech programu):\n\n")
            + Jednotky.join(QStringLiteral(", "));
}

// Reads every source table once, before the loop, and then only looks rows up in memory, so the
// number of queries does not depend on how many units were chosen. Each entry gives exactly one
// row, in the order of the selection, even when some of its details are not found.
QList<cSestavyMesicniPredpisUhrad> cSestavyZkracenyVypis::Radky(const Vyber& Jednotky, const QString& Obdobi,
                                                                const QString& Pronajimatel, const std::function<void()>& Krok) const
{
    const auto id = QStringLiteral("ID");
    const auto pasport = QStringLiteral("Pasport");
    const auto jednotky = SestavyCteni::Jednotky(m_DataDB, QStringLiteral("Pasporty.Level = 5"));
    // Keyed by the flat's own ID, which is the unit's PasportSource and not its Pasport number;
    // the same goes for `prostory` below.
    const auto byty = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT PasportyByty.ID, PasportyByty.Cislo, PasportyByty.CisloBytu,"
                                                  " PasportyByty.VelikostBytu, PasportyByty.VariabilniSymbol,"
                                                  " PasportyByty.LevelID, PasportyByty.Celkova_plocha,"
                                                  " PasportyByty.Zapocitatelna_teplo, PasportyByty.Zapocitatelna_tuv,"
                                                  " PasportyByty.Podlahova_plocha, TypyBytuKody.Kod FROM PasportyByty"
                                                  " LEFT JOIN TypyBytuKody ON PasportyByty.TypBytu = TypyBytuKody.ID;")),
        id);
    const auto prostory = SestavyCteni::Podle(SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT * FROM PasportyProstory;")), id);
    const auto patra = SestavyCteni::Podle(SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT ID, Level FROM PasportyPatra;")), id);
    const auto domy = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB,
                         QStringLiteral("SELECT Pasporty.ID, Regiony.Obec, PasportyDum.Ulice, PasportyDum.CisloPopisne,"
                                        " PasportyDum.CisloOrientacni FROM (Pasporty LEFT JOIN PasportyDum"
                                        " ON PasportyDum.ID = Pasporty.PasportSource) LEFT JOIN Regiony"
                                        " ON Regiony.ID = PasportyDum.Obec WHERE Pasporty.PasportType = 1;")),
        id);
    // The payer of each of the month's prescriptions; for a unit without one, the tenant and the
    // residents at the month's end.
    const QString osoba = QStringLiteral("Najemnici.TypPoplatnika, Najemnici.Jmeno, Najemnici.Prijmeni, Najemnici.Titul,"
                                         " Najemnici.ObchJmeno, Najemnici.Ulice, Najemnici.CisloPopisne, Najemnici.PSC,"
                                         " Najemnici.Obec, Najemnici.ClenskeCislo, Najemnici.VariabilniSymbol, Najemnici.SIPO,"
                                         " Najemnici.RCICO");
    // Keyed by prescription, not by unit, because a unit may have several in the month. The type
    // needs no condition here, as rows are picked by the numbers VyberJednotky has already chosen.
    const auto predpisy = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT Predpisy.ID, Predpisy.VS, Predpisy.PocetObyvatel, Predpisy.Najemnik, %1 FROM Predpisy"
                                                  " LEFT JOIN Najemnici ON Najemnici.ID = Predpisy.Najemnik"
                                                  " WHERE Predpisy.Obdobi = ?;").arg(osoba), {Obdobi}),
        id);
    const QDate konec = KonecObdobi(Obdobi);
    // Accepts a record that has a start and began by the month's end. With rows sorted newest
    // first, the first one accepted is the one in force then; a later one is skipped.
    const auto platne = [&konec](int, const QVariant& od) { return !od.isNull() && od.toDate() <= konec; };
    // The resident count to fall back on when the entry has no prescription or its prescription
    // gives no count.
    const auto osoby = SestavyCteni::Prvni(
        m_DataDB, QStringLiteral("SELECT Pasport, PlatiOd, PocetObyvatel FROM PocetObyvatel ORDER BY Pasport, PlatiOd DESC;"),
        pasport, QStringLiteral("PlatiOd"), platne);
    const auto najemci = SestavyCteni::Prvni(
        m_DataDB, QStringLiteral("SELECT Najemce.Pasport, Najemce.PlatiOd, %1 FROM Najemnici"
                                 " INNER JOIN Najemce ON Najemnici.ID = Najemce.Najemnik"
                                 " ORDER BY Najemce.Pasport, Najemce.PlatiOd DESC;").arg(osoba),
        pasport, QStringLiteral("PlatiOd"), platne);
    // All tenancies are kept, since the right one depends on the payer. ZkracenyVypisNajemOd
    // relies on this descending order.
    const auto najmy = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT Pasport, Najemnik, PlatiOd FROM Najemce ORDER BY Pasport, PlatiOd DESC;")),
        pasport);

    QList<cSestavyMesicniPredpisUhrad> rows;
    for (const Volba& volba : Jednotky) {
        const int jednotka = volba.Pasport;
        cSestavyMesicniPredpisUhrad r;
        r.Pronajimatel = Pronajimatel;
        r.PlatiOd = volba.PlatiOd;
        // A copy that lives to the end of the pass, because `p` points into it. Where no
        // prescription is found `p` is null, and that decides every fallback below.
        const QList<ZkracenyVypisRadek> predpis = predpisy.value(volba.Predpis);
        const ZkracenyVypisRadek* p = predpis.isEmpty() ? nullptr : &predpis.first();
        const QList<ZkracenyVypisRadek> unit = jednotky.value(jednotka);
        // An unknown unit becomes an empty row, whose columns read as 0 or empty text, so the
        // lookups below need no test of their own.
        const ZkracenyVypisRadek u = unit.isEmpty() ? ZkracenyVypisRadek() : unit.first();
        r.TypProstoru = u.value(QStringLiteral("PasportType")).toInt();
        // The rent applies to this payer from his tenancy on: a tenant who came later than the
        // rent record pays it from his own start.
        const QDate najemOd = ZkracenyVypisNajemOd(najmy.value(jednotka), p ? p->value(QStringLiteral("Najemnik")).toInt() : 0, konec);
        // A rent record from 1 January and a tenancy from 15 March give 15 March; a tenancy older
        // than the record leaves 1 January. Without a rent record the date stays invalid and is
        // stored as Null.
        if (r.PlatiOd.isValid() && najemOd > r.PlatiOd)
            r.PlatiOd = najemOd;

        // The prescription's payer; without a prescription, the tenant at the month's end.
        if (const ZkracenyVypisRadek* n = p ? p : ZkracenyVypisPrvni(najemci, jednotka)) {
            // For type 1 the name is put together from title, first name and surname; other types
            // carry it whole in ObchJmeno.
            if (n->value(QStringLiteral("TypPoplatnika")).toInt() == 1) {
                cNameTools jmeno;
                jmeno.setJmeno(SestavyCteni::Text(n, QStringLiteral("Jmeno")));
                jmeno.setPrijmeni(SestavyCteni::Text(n, QStringLiteral("Prijmeni")));
                jmeno.setTitul(SestavyCteni::Text(n, QStringLiteral("Titul")));
                r.Najemce = jmeno.TitulJmenoPrijmeni();
            } else {
                r.Najemce = SestavyCteni::Text(n, QStringLiteral("ObchJmeno"));
            }
            r.Adresa = SestavyCteni::Text(n, QStringLiteral("Ulice")) + u' ' + SestavyCteni::Text(n, QStringLiteral("CisloPopisne"))
                + QStringLiteral(", ") + SestavyCteni::Text(n, QStringLiteral("PSC")) + u' ' + SestavyCteni::Text(n, QStringLiteral("Obec"));
            r.ClenskeCislo = SestavyCteni::Text(n, QStringLiteral("ClenskeCislo"));
            // The first of the three that is filled in becomes the symbol. This is the weakest
            // source: a flat's own symbol replaces it further down, and the prescription's VS
            // replaces both.
            for (const char* column : {"VariabilniSymbol", "SIPO", "RCICO"}) {
                r.VarSymbol = SestavyCteni::Text(n, QString::fromLatin1(column));
                if (!r.VarSymbol.isEmpty())
                    break;
            }
        } else {
            r.Najemce = QStringLiteral("objekt není obsazen");
        }

        const QList<ZkracenyVypisRadek> dum = domy.value(u.value(QStringLiteral("DumID")).toInt());
        // Without a house row the address stays empty, rather than a bare comma and space.
        if (!dum.isEmpty()) {
            const ZkracenyVypisRadek& d = dum.first();
            r.AdresaObjektu = SestavyCteni::Text(&d, QStringLiteral("Obec")) + QStringLiteral(", ") + SestavyCteni::Text(&d, QStringLiteral("Ulice"))
                + u' ' + SestavyCteni::Text(&d, QStringLiteral("CisloPopisne"));
            // The second house number is optional: 12 and 3 give "12/3", 12 alone gives "12".
            const QString orientacni = SestavyCteni::Text(&d, QStringLiteral("CisloOrientacni"));
            if (!orientacni.isEmpty())
                r.AdresaObjektu += u'/' + orientacni;
        }
        // The residents the prescription was made for.
        if (p && !p->value(QStringLiteral("PocetObyvatel")).isNull())
            r.PocetOsob = ZkracenyVypisCislo(*p, QStringLiteral("PocetObyvatel"));
        else if (const ZkracenyVypisRadek* o = ZkracenyVypisPrvni(osoby, jednotka))
            r.PocetOsob = ZkracenyVypisCislo(*o, QStringLiteral("PocetObyvatel"));

        const int zdroj = u.value(QStringLiteral("PasportSource")).toInt();
        const bool byt = r.TypProstoru == kZkracenyVypisByt;
        // Flats and other units are numbered in separate tables, so the same number may exist in
        // both; the unit's type has to pick the table.
        const QList<ZkracenyVypisRadek> detail = (byt ? byty : prostory).value(zdroj);
        if (!detail.isEmpty()) {
            const ZkracenyVypisRadek& b = detail.first();
            // The unit's own number ("01"), as its caption gives it; else its ordinal.
            r.CisloBytu = SestavyCteni::Text(&b, byt ? QStringLiteral("CisloBytu") : QStringLiteral("CisloProstoru"));
            if (r.CisloBytu.isEmpty())
                r.CisloBytu = SestavyCteni::Text(&b, QStringLiteral("Cislo"));
            r.CelkovaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Celkova_plocha"));
            r.OtapenaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Zapocitatelna_teplo"));
            r.PodlahovaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Podlahova_plocha"));
            // The other units have no such columns; they keep the defaults of the row, among them
            // a VelikostBytu of "0". A flat with the size not filled in gets an empty text
            // instead, stored as Null.
            if (byt) {
                r.TypBytu = SestavyCteni::Text(&b, QStringLiteral("Kod"));
                r.VelikostBytu = SestavyCteni::Text(&b, QStringLiteral("VelikostBytu"));
                r.ObytnaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Zapocitatelna_tuv"));
                const QString vs = SestavyCteni::Text(&b, QStringLiteral("VariabilniSymbol"));
                if (!vs.isEmpty())
                    r.VarSymbol = vs;
            }
            // The unit refers to its floor by ID; the floor's number is in PasportyPatra. If it is
            // not found, Podlazi stays 0.
            const QList<ZkracenyVypisRadek> patro = patra.value(b.value(QStringLiteral("LevelID")).toInt());
            if (!patro.isEmpty())
                r.Podlazi = patro.first().value(QStringLiteral("Level")).toInt();
        }

        if (p) {
            r.PredpisID = volba.Predpis;
            // Comes last on purpose: the symbol of the prescription wins over those of the flat
            // and the payer. With "111" at the payer, "222" at the flat and "333" here, the row
            // carries "333"; an empty one leaves "222".
            const QString vs = p->value(QStringLiteral("VS")).toString();
            if (!vs.isEmpty())
                r.VarSymbol = vs;
        }
        rows.append(r);
        // An empty std::function throws when called, so the step is reported only if the caller
        // gave one.
        if (Krok)
            Krok();
    }
    return rows;
}

void cSestavyZkracenyVypis::Zapis(const QList<cSestavyMesicniPredpisUhrad>& Radky) const
{
    // The report file opened first: a transaction begun before it would not cover it, and every
    // row would wait for the disk.
    const auto db = m_SestavyDB.Database() || m_SestavyDB.OpenDatabase() ? m_SestavyDB.Database() : nullptr;
    // False also when the transaction could not begin; the rows are then written without one, and
    // there is nothing to roll back or commit.
    const bool transakce = db && m_SestavyDB.BeginTrans();
    // The old rows go within the same transaction, so a failure further on brings them back. An
    // empty list of rows just leaves the table empty.
    bool ok = m_SestavyDB.Execute(QStringLiteral("DELETE * FROM MesicniPredpisUhrad;"));
    // One prepared statement bound row by row.
    const QString insert = cSestavyMesicniPredpisUhrad::SQLInsertParametry();
    // Stops at the first row that fails; a failed DELETE lets no row in.
    for (int i = 0; ok && i < Radky.size(); ++i)
        ok = db->execute(insert, Radky.at(i).Hodnoty(), jet::Dialect::Dao);
    if (!ok) {
        // Read before the rollback, which could replace the last error with its own outcome.
        const QString reason = db ? db->lastError().description : QString();
        if (transakce)
            m_SestavyDB.RollBack();
        // Has to leave the function, as the commit below is meant only for a run in which every
        // statement passed.
        kvrlog::CurrentError::raise(3163, QStringLiteral("Tabulku MesicniPredpisUhrad nelze naplnit.")
                                              + (reason.isEmpty() ? QString() : u' ' + reason));
    }
    // The rows count as written only after the commit, so its failure is raised under the same
    // number as a failed row.
    if (transakce && !m_SestavyDB.CommitTrans())
        kvrlog::CurrentError::raise(3163, QStringLiteral("Tabulku MesicniPredpisUhrad nelze naplnit."));
}
