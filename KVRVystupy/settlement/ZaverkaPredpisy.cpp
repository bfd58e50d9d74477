#include "KVRVystupy/settlement/ZaverkaPredpisy.h"

#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <optional>

namespace ZaverkaPredpisy {

namespace {

constexpr int kZaverkaPredpisyTyp = 3;

// The number in the first run of digits; none without digits.
std::optional<qint64> ZaverkaPredpisyCislo(const QString& Doklad)
{
    qsizetype start = 0;
    while (start < Doklad.size() && !Doklad[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < Doklad.size() && Doklad[end].isDigit())
        ++end;
    bool ok = false;
    const qint64 value = Doklad.mid(start, end - start).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The digit run of the number written to its width, every digit kept.
QString ZaverkaPredpisyVS(const QString& Vzor, int Doklad, int DokladLen)
{
    const QString cislo = QString::number(Doklad).rightJustified(DokladLen, QLatin1Char('0'));
    QString text = Vzor;
    text.remove(QLatin1Char('*'));
    return Vzor.startsWith(QLatin1Char('*')) ? cislo + text : text + cislo;
}

constexpr int kZaverkaPredpisyNajem = 1;

// The symbol the unit's rent prescriptions carry, so that the tenant's payments under it meet the
// result: the newest of the tenant's own, else the newest of the unit's; empty when none has one.
QString ZaverkaPredpisyVSJednotky(const std::shared_ptr<cConnection>& Connection, int Pasport, int Najemce)
{
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection,
                     QStringLiteral("SELECT Najemnik, Obdobi, VS FROM Predpisy WHERE Pasport=%1 AND TypPredpisu=%2 AND "
                                    "VS Is Not Null;")
                         .arg(Pasport)
                         .arg(kZaverkaPredpisyNajem),
                     adoOpenForwardOnly, adoLockReadOnly);
    QString vlastni;
    QString vlastniObdobi;
    QString jednotky;
    QString jednotkyObdobi;
    while (!rs.isEOF()) {
        const QString vs = EntityRows::Text(rs, QStringLiteral("VS")).trimmed();
        const QString obdobi = EntityRows::Text(rs, QStringLiteral("Obdobi"));
        if (!vs.isEmpty()) {
            if (EntityRows::Long(rs, QStringLiteral("Najemnik")) == Najemce && obdobi >= vlastniObdobi) {
                vlastni = vs;
                vlastniObdobi = obdobi;
            }
            if (obdobi >= jednotkyObdobi) {
                jednotky = vs;
                jednotkyObdobi = obdobi;
            }
        }
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return vlastni.isEmpty() ? jednotky : vlastni;
}

} // namespace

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
    if (nejvyssi.isEmpty())
        return QStringLiteral("1");
    int doklad = 0;
    int delka = 0;
    return cUtils().CisloDokladu(nejvyssi, doklad, delka, 1);
}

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

QString Kontrola(const Zadani& Vstup, int Pocet)
{
    if (!Vstup.Vystaveno.isValid())
        return QStringLiteral("Musí být uvedeno datum vystavení předpisu výsledku vyúčtování !");
    if (!Vstup.Splatno.isValid())
        return QStringLiteral("Musí být uvedeno datum splatnosti předpisu výsledku vyúčtování !");
    if (Vstup.Obdobi.isEmpty())
        return QStringLiteral("Musí být uvedeno zúčtovací období, ve kterém má bt výsledek vyúčtování vytvořen !");
    if (Vstup.Doklad.isEmpty())
        return QStringLiteral("Musí být uvedeno počáteční číslo dokladu !");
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

bool Vytvor(cVyuctovaniZaverkaItem& Zaverka, const Zadani& Vstup, const std::function<void(int)>& Postup,
            QString* Chyba)
{
    cVyuctovaniZaverkaPolozky& polozky = Zaverka.Polozky();
    const auto radky = polozky.Items();
    QString duvod = Kontrola(Vstup, int(radky.size()));
    if (!duvod.isEmpty()) {
        if (Chyba)
            *Chyba = duvod;
        return false;
    }
    const auto cisla = Cisla(Vstup.Doklad, Vstup.VS, int(radky.size()));
    QHash<QString, int> puvodni;
    for (const auto& entry : radky) {
        const auto radek = cVyuctovaniZaverkaPolozky::Typed(entry);
        puvodni.insert(radek->Key(), radek->Predpis());
    }
    cPredpisy predpisy;
    predpisy.setConnection(polozky.Connection());
    try {
        SettlementTransaction transaction(polozky.Connection());
        transaction.Begin();
        int hotovo = 0;
        for (const auto& entry : radky) {
            const auto radek = cVyuctovaniZaverkaPolozky::Typed(entry);
            const auto predpis = radek->VytvorPredpis();
            if (!predpis)
                throw vb::VbError(0, QStringLiteral("Předpis výsledku vyúčtování nebyl vytvořen."));
            predpis->setPopis(Vstup.Popis);
            predpis->setVystavil(Zaverka.Zpracoval());
            predpis->setDatumTvorby(Vstup.Vystaveno);
            predpis->setSplatno(Vstup.Splatno);
            predpis->setObdobi(Vstup.Obdobi);
            predpis->setDoklad(cisla.at(hotovo).first);
            // Without a pattern the result takes the unit's symbol; the number only where the
            // unit has none.
            const QString vsJednotky = Vstup.VS.isEmpty()
                ? ZaverkaPredpisyVSJednotky(polozky.Connection(), radek->Pasport(), radek->Najemce())
                : QString();
            predpis->setVS(vsJednotky.isEmpty() ? cisla.at(hotovo).second : vsJednotky);
            if (!Vstup.Poznamka.isEmpty())
                predpis->setPoznamka(Vstup.Poznamka);
            if (!predpisy.UlozPredpis(predpis) || predpis->ID() == 0)
                throw vb::VbError(0, QStringLiteral("Předpis dokladu %1 nebyl uložen.").arg(predpis->Doklad()));
            radek->setPredpis(predpis->ID());
            polozky.UpdatePredpis(radek->Key());
            ++hotovo;
            if (Postup)
                Postup(hotovo);
        }
        transaction.Commit();
    } catch (const std::exception& error) {
        for (const auto& entry : radky) {
            const auto radek = cVyuctovaniZaverkaPolozky::Typed(entry);
            radek->setPredpis(puvodni.value(radek->Key()));
        }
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
