/*
 * Turns the results of a closing into prescriptions, one for each row that SNajemcem returns.
 * Vytvor checks the entry with Kontrola, numbers the rows with Cisla, reads the units' payment
 * symbols when no pattern was given, and then writes the prescriptions and their links to the rows
 * in one transaction. NavrhDokladu supplies the first document number from the highest one in use.
 * The order of the rows ties it all together: the n-th row takes the n-th number, so the check,
 * the numbering and the writing must work from the same list.
 */
#include "KVRVystupy/settlement/ZaverkaPredpisy.h"

#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/core/PoradiDat.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace ZaverkaPredpisy {

namespace {

constexpr int kZaverkaPredpisyTyp = 3;

// The number in the first run of digits; none without digits.
std::optional<qint64> ZaverkaPredpisyCislo(const QString& Doklad)
{
    // "VV12/2025" gives 12; later runs of digits are not looked at.
    qsizetype start = 0;
    while (start < Doklad.size() && !Doklad[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < Doklad.size() && Doklad[end].isDigit())
        ++end;
    // The conversion fails on an empty run and on one too long for 64 bits, and both give none, so
    // NejvyssiDoklad treats such a document as plain text.
    bool ok = false;
    const qint64 value = Doklad.mid(start, end - start).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The digit run of the number written to its width, every digit kept.
QString ZaverkaPredpisyVS(const QString& Vzor, int Doklad, int DokladLen)
{
    // The asterisk marks the side the number goes to. Number 7 of width 3 makes "25007" of "25*"
    // and "00725" of "*25". A pattern without a leading asterisk gets the number at its end, an
    // empty one is the number alone. Padding does not shorten a number wider than DokladLen.
    const QString cislo = QString::number(Doklad).rightJustified(DokladLen, QLatin1Char('0'));
    QString text = Vzor;
    text.remove(QLatin1Char('*'));
    return Vzor.startsWith(QLatin1Char('*')) ? cislo + text : text + cislo;
}

constexpr int kZaverkaPredpisyNajem = 1;

// The symbols the units' rent prescriptions carry, so that the tenant's payments under them
// meet the results: of each unit the newest, and the newest of each of its tenants. One read of
// the units' rent prescriptions, a few hundred units at a time.
class ZaverkaPredpisySymboly {
public:
    ZaverkaPredpisySymboly(const std::shared_ptr<cConnection>& Connection, const QList<int>& Pasporty)
    {
        // Keeps the IN list short: 1200 units take three reads of 500, 500 and 200. With no units
        // the loop does not run, so no query with an empty list is sent.
        constexpr qsizetype kus = 500;
        for (qsizetype from = 0; from < Pasporty.size(); from += kus) {
            QStringList klice;
            for (qsizetype i = from; i < std::min(Pasporty.size(), from + kus); ++i)
                klice << QString::number(Pasporty.at(i));
            Nacti(Connection, klice.join(QLatin1Char(',')));
        }
    }
    // The tenant's own symbol, else the unit's; empty when its rent carries none.
    QString VS(int Pasport, int Najemce) const
    {
        // A tenant without an entry gives a default Nejnovejsi with an empty VS, which leads to
        // the unit's symbol, possibly one carried by another tenant's rent. value() does not
        // insert, so the lookup leaves the tables unchanged.
        const QString vlastni = m_Najemci.value({Pasport, Najemce}).VS;
        return vlastni.isEmpty() ? m_Jednotky.value(Pasport).VS : vlastni;
    }

private:
    struct Nejnovejsi {
        QString Obdobi;
        QString VS;
        void Pridej(const QString& obdobi, const QString& vs)
        {
            // An empty VS means nothing is held yet, since Nacti passes on no blank symbols.
            // Periods are compared as text, which follows time for the year-then-month form:
            // "202412" is below "202501". The rows may come in any order of period; for the same
            // period the one read later wins.
            if (VS.isEmpty() || obdobi >= Obdobi) {
                Obdobi = obdobi;
                VS = vs;
            }
        }
    };

    void Nacti(const std::shared_ptr<cConnection>& Connection, const QString& klice)
    {
        cADODBRecordset rs;
        EntityRows::Open(rs, Connection,
                         QStringLiteral("SELECT Pasport, Najemnik, Obdobi, VS FROM Predpisy WHERE TypPredpisu=%1 AND "
                                        "VS Is Not Null AND Pasport IN (%2);")
                             .arg(kZaverkaPredpisyNajem)
                             .arg(klice),
                         adoOpenForwardOnly, adoLockReadOnly);
        while (!rs.isEOF()) {
            const QString vs = EntityRows::Text(rs, QStringLiteral("VS")).trimmed();
            // Blank symbols are left out before the comparison, so a newer prescription without a
            // symbol does not hide the older one that has it.
            if (!vs.isEmpty()) {
                const int pasport = EntityRows::Long(rs, QStringLiteral("Pasport"));
                const QString obdobi = EntityRows::Text(rs, QStringLiteral("Obdobi"));
                m_Jednotky[pasport].Pridej(obdobi, vs);
                // The key is the unit with the tenant, as one tenant may rent several units with
                // different symbols.
                m_Najemci[{pasport, EntityRows::Long(rs, QStringLiteral("Najemnik"))}].Pridej(obdobi, vs);
            }
            EntityRows::MoveNext(rs);
        }
        rs.CloseMe();
    }

    QHash<int, Nejnovejsi> m_Jednotky;
    QHash<std::pair<int, int>, Nejnovejsi> m_Najemci;
};

// Under the write lock: the closing and its rows as the window read them, no results made by
// another station meanwhile.
void ZaverkaPredpisyOver(const std::shared_ptr<cConnection>& Connection, int Zaverka,
                         const QHash<int, int>& PredpisRadku)
{
    // Looked at first so that a deleted closing gets its own message instead of the one about
    // missing rows.
    if (EntityReread::Number(Connection, QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverka WHERE ID = ?;"), {Zaverka}) == 0)
        EntityReread::Refuse(QStringLiteral("Závěrku mezitím odstranil jiný uživatel."));
    const QHash<int, QVariant> ulozene = EntityReread::ByKey(
        Connection, QStringLiteral("SELECT ID, Predpis FROM VyuctovaniZaverkaPolozky WHERE Zaverka = ?;"), {Zaverka});
    for (auto it = PredpisRadku.cbegin(); it != PredpisRadku.cend(); ++it) {
        if (!ulozene.contains(it.key()))
            EntityReread::Refuse(QStringLiteral("Závěrku mezitím změnil nebo odstranil jiný uživatel; načtěte ji znovu."));
        // Predpis is compared as a number, and a Null reads as 0, the same as a row without a
        // prescription. A row read with 0 and now holding 58 means the results were made
        // meanwhile; 58 read and 0 now means they were removed.
        if (ulozene.value(it.key()).toInt() != it.value())
            EntityReread::Refuse(QStringLiteral("Předpisy s výsledky této závěrky mezitím vytvořil nebo odstranil jiný uživatel; "
                                                "načtěte závěrku znovu."));
    }
}

} // namespace

// Compares the numbers inside the documents, not their texts, by which "9" would stand above "10".
// The whole text of the winner is returned, so its prefix and zeros carry on in the next number.
// Documents without a usable number count only when there is no other kind; without any document
// the result is empty.
QString NejvyssiDoklad(const std::shared_ptr<cConnection>& Connection)
{
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection,
                     QStringLiteral("SELECT Predpisy.Doklad FROM Predpisy WHERE (((Predpisy.TypPredpisu)=%1) AND "
                                    "((Predpisy.Doklad) Is Not Null));")
                         .arg(kZaverkaPredpisyTyp),
                     adoOpenForwardOnly, adoLockReadOnly);
    std::optional<qint64> nejvyssi;
    QString best;
    QString bestText;
    while (!rs.isEOF()) {
        const QString doklad = EntityRows::Text(rs, QStringLiteral("Doklad"));
        const std::optional<qint64> cislo = ZaverkaPredpisyCislo(doklad);
        // Strictly greater, so of two documents with the same number the one read first stays.
        if (cislo && (!nejvyssi || *cislo > *nejvyssi)) {
            nejvyssi = cislo;
            best = doklad;
        }
        if (!cislo && doklad > bestText)
            bestText = doklad;
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return nejvyssi ? best : bestText;
}

QString NavrhDokladu(const std::shared_ptr<cConnection>& Connection)
{
    const QString nejvyssi = NejvyssiDoklad(Connection);
    // The first document of this type starts at 1, as there is nothing to continue from.
    if (nejvyssi.isEmpty())
        return QStringLiteral("1");
    int doklad = 0;
    int delka = 0;
    return cUtils().CisloDokladu(nejvyssi, doklad, delka, 1);
}

// The pairs hold the document number and the symbol made from it. Each step continues from the
// previous text, and cislo and delka come from that same call, so both halves of a pair carry the
// same number. A count of 0 gives an empty list.
QList<std::pair<QString, QString>> Cisla(const QString& Doklad, const QString& VS, int Pocet)
{
    QList<std::pair<QString, QString>> out;
    const cUtils utils;
    int cislo = 0;
    int delka = 0;
    // Back once, so that the first row gets the number the clerk entered.
    QString text = utils.CisloDokladu(Doklad, cislo, delka, -1);
    for (int i = 0; i < Pocet; ++i) {
        text = utils.CisloDokladu(text, cislo, delka, 1);
        out.append({text, ZaverkaPredpisyVS(VS, cislo, delka)});
    }
    return out;
}

// Returns the message for the first thing wrong, or an empty text when the entry can be used. Both
// dates are tested for validity before they are compared with each other.
QString Kontrola(const Zadani& Vstup, int Pocet)
{
    if (!Vstup.Vystaveno.isValid())
        return QStringLiteral("Musí být uvedeno datum vystavení předpisu výsledku vyúčtování !");
    if (!Vstup.Splatno.isValid())
        return QStringLiteral("Musí být uvedeno datum splatnosti předpisu výsledku vyúčtování !");
    if (!PoradiDat::VPoradi(Vstup.Vystaveno, Vstup.Splatno))
        return QStringLiteral("Datum splatnosti nesmí být dříve než datum vystavení !");
    if (Vstup.Obdobi.isEmpty())
        return QStringLiteral("Musí být uvedeno zúčtovací období, ve kterém má být výsledek vyúčtování vytvořen !");
    if (Vstup.Doklad.isEmpty())
        return QStringLiteral("Musí být uvedeno počáteční číslo dokladu !");
    // The whole run is built, not just its first number, because numbers can grow on the way: one
    // that fits at 99 may be too long at 100.
    const auto cisla = Cisla(Vstup.Doklad, Vstup.VS, Pocet);
    for (const auto& [doklad, vs] : cisla) {
        if (doklad.size() > kDokladDelka)
            return QStringLiteral("Číslo dokladu %1 je delší než %2 znaků. Zvolte kratší počáteční číslo dokladu !")
                .arg(doklad)
                .arg(kDokladDelka);
        if (vs.size() > kVSDelka)
            return QStringLiteral("Variabilní symbol %1 je delší než %2 znaků. Zkraťte zadání variabilního symbolu !")
                .arg(vs)
                .arg(kVSDelka);
    }
    return QString();
}

// Keeps the order of the closing's rows, which settles who gets which document number. A row whose
// costs equal its advances stays in; only one with zero in both is dropped, along with the
// unoccupied units.
QList<std::shared_ptr<cVyuctovaniZaverkaPolozkyItm>> SNajemcem(const cVyuctovaniZaverkaItem& Zaverka)
{
    QList<std::shared_ptr<cVyuctovaniZaverkaPolozkyItm>> radky;
    for (const auto& entry : Zaverka.Polozky().Items()) {
        auto radek = cVyuctovaniZaverkaPolozky::Typed(entry);
        // A row with neither costs nor advances has no result to prescribe.
        const bool nic = radek->Naklady() == vb::Currency() && radek->Zalohy() == vb::Currency();
        if (!radek->Neobsazeno() && !nic)
            radky << std::move(radek);
    }
    return radky;
}

// Either all rows get their prescription or the call returns false with the rows as they were.
// Chyba and Postup may be empty; Postup hears the number of rows done, from 1 up, while the
// transaction is still open.
bool Vytvor(cVyuctovaniZaverkaItem& Zaverka, const Zadani& Vstup, const std::function<void(int)>& Postup,
            QString* Chyba)
{
    cVyuctovaniZaverkaPolozky& polozky = Zaverka.Polozky();
    const auto radky = SNajemcem(Zaverka);
    QString duvod = Kontrola(Vstup, int(radky.size()));
    if (!duvod.isEmpty()) {
        if (Chyba)
            *Chyba = duvod;
        return false;
    }
    const auto cisla = Cisla(Vstup.Doklad, Vstup.VS, int(radky.size()));
    // Without a pattern the results take their units' symbols; the number only where a unit has none.
    std::optional<ZaverkaPredpisySymboly> symboly;
    if (Vstup.VS.isEmpty()) {
        QList<int> pasporty;
        for (const auto& radek : radky)
            pasporty << radek->Pasport();
        // Read before the transaction begins, so the write lock is not held during these queries.
        symboly.emplace(polozky.Connection(), pasporty);
    }
    // The same values under two keys: puvodni by the row's Key puts the objects back after a
    // failure, predpisRadku by the stored ID is compared with the table.
    QHash<QString, int> puvodni;
    QHash<int, int> predpisRadku;
    for (const auto& radek : radky) {
        puvodni.insert(radek->Key(), radek->Predpis());
        predpisRadku.insert(radek->ID(), radek->Predpis());
    }
    cPredpisy predpisy;
    predpisy.setConnection(polozky.Connection());
    try {
        SettlementTransaction transaction(polozky.Connection());
        transaction.Begin();
        // Must come after Begin and before the first write: checked earlier, another station could
        // still change the closing between the check and the lock.
        ZaverkaPredpisyOver(polozky.Connection(), Zaverka.ID(), predpisRadku);
        int hotovo = 0;
        for (const auto& radek : radky) {
            const auto predpis = radek->VytvorPredpis();
            if (!predpis)
                throw vb::VbError(0, QStringLiteral("Předpis výsledku vyúčtování nebyl vytvořen."));
            predpis->setPopis(Vstup.Popis);
            predpis->setVystavil(Zaverka.Zpracoval());
            predpis->setDatumTvorby(Vstup.Vystaveno);
            predpis->setSplatno(Vstup.Splatno);
            predpis->setObdobi(Vstup.Obdobi);
            // hotovo is both the count of rows done and the index into cisla, so it may rise only
            // at the end of the pass.
            predpis->setDoklad(cisla.at(hotovo).first);
            const QString vsJednotky = symboly ? symboly->VS(radek->Pasport(), radek->Najemce()) : QString();
            // The number at this place is used up even when the unit's own symbol is taken, so the
            // document numbers run on without gaps.
            predpis->setVS(vsJednotky.isEmpty() ? cisla.at(hotovo).second : vsJednotky);
            // An empty note leaves whatever VytvorPredpis put there.
            if (!Vstup.Poznamka.isEmpty())
                predpis->setPoznamka(Vstup.Poznamka);
            // An ID of 0 counts as a failure too, because the row is linked to the prescription by
            // this ID just below.
            if (!predpisy.UlozPredpis(predpis) || predpis->ID() == 0)
                throw vb::VbError(0, QStringLiteral("Předpis dokladu %1 nebyl uložen.").arg(predpis->Doklad()));
            radek->setPredpis(predpis->ID());
            polozky.UpdatePredpis(radek->Key());
            ++hotovo;
            if (Postup)
                Postup(hotovo);
        }
        transaction.Commit();
        // Told after Commit, so that whoever rereads the period on this notice finds the new
        // prescriptions.
        EntityNotifier::Oznam(polozky.Connection(), enmZmena::PredpisyObdobi, Vstup.Obdobi.toInt());
    } catch (const std::exception& error) {
        // The transaction covers the tables, not the objects in memory. Rows already passed hold
        // IDs of prescriptions that were not kept, so each gets its former value back; for rows
        // not reached yet this changes nothing.
        for (const auto& radek : radky)
            radek->setPredpis(puvodni.value(radek->Key()));
        if (Chyba) {
            const auto* vb = dynamic_cast<const vb::VbError*>(&error);
            *Chyba = QStringLiteral("Předpisy s výsledky vyúčtování nebyly vytvořeny, nic nebylo uloženo.");
            const QString popis = vb ? vb->description() : QString::fromUtf8(error.what());
            if (!popis.isEmpty())
                *Chyba += QStringLiteral("\r\n\r\n") + popis;
        }
        return false;
    }
    return true;
}

} // namespace ZaverkaPredpisy
