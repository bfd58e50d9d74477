#include "KVRZaklad/rent/cNajemne.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/passports/cVybaveniBytu.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "platform/core/vb/VbError.h"

#include <QDateTime>

namespace {

// Type of the monthly rent prescriptions.
constexpr int kTypPredpisuNajem = 1;
constexpr int kDelkaVS = 10;

void Pridej(cPredpisyItem& predpis, const std::shared_ptr<cPredpisyPolozkyItem>& line)
{
    predpis.Polozky()->Add(line, line->Key());
}

} // namespace

std::shared_ptr<cPredpisyItem> cNajemne::VytvorPredpis(const QString& Obdobi, const QString& VariabilniSymbol,
                                                       cNajemnici* Najemnici)
{
    return modMain::Trap(Where(QStringLiteral("VytvorPredpis")), std::shared_ptr<cPredpisyItem>(),
                         [&] { return Predpis(Obdobi, VariabilniSymbol, Najemnici); });
}

std::shared_ptr<cPredpisyItem> cNajemne::Predpis(const QString& Obdobi, const QString& VariabilniSymbol,
                                                 cNajemnici* Najemnici)
{
    const QDate datum = cNajemneItem::ObdobiDatum(Obdobi);
    if (Count() == 0)
        LoadData(0);
    const auto najemne = GetValid(datum);
    if (!najemne)
        return nullptr;
    if (!m_Najemce)
        throw vb::VbError(vb::err::ObjectNotSet);
    najemne->Slozky()->setConnection(Connection());
    if (najemne->Slozky()->Count() == 0)
        najemne->Slozky()->LoadData(0);
    const double osoby = Osoby(*najemne, datum);

    auto predpis = std::make_shared<cPredpisyItem>();
    predpis->Polozky()->setConnection(Connection());
    predpis->setPasport(Pasport());
    predpis->setObdobi(Obdobi);
    const auto najemce = m_Najemce->GetValid(datum);
    predpis->setNajemnik(najemce ? najemce->Najemnik() : 0);
    predpis->setDatumTvorby(QDateTime::currentDateTime());
    predpis->setJednotkove(najemne->Jednotkove());
    predpis->setPocetObyvatel(osoby);
    predpis->setTypPredpisu(kTypPredpisuNajem);
    PridejZakladni(*predpis, *najemne, Obdobi);
    PridejSlozky(*predpis, *najemne, Obdobi, osoby);
    predpis->setVS(VS(VariabilniSymbol, najemce ? najemce->Najemnik() : 0, Najemnici));
    predpis->setCelkem(predpis->Polozky()->Soucet());
    predpis->setMena(QStringLiteral("CZK"));
    return predpis;
}

double cNajemne::Osoby(const cNajemneItem& najemne, const QDate& datum) const
{
    if (!najemne.Jednotkove())
        return 1;
    if (!m_PocetObyvatel)
        throw vb::VbError(vb::err::ObjectNotSet);
    const auto obyvatel = m_PocetObyvatel->GetValid(datum);
    return obyvatel ? obyvatel->PocetObyvatel() : 1;
}

void cNajemne::PridejZakladni(cPredpisyItem& predpis, const cNajemneItem& najemne, const QString& Obdobi) const
{
    if (!najemne.Zakladni() || !m_NajemZakladni)
        return;
    const auto line = m_NajemZakladni->VytvorPredpis(Obdobi);
    if (!line)
        return;
    line->setKodSIPO(najemne.ZakladniSIPO());
    line->setUcetZelor(najemne.ZakladniUcet());
    line->setOsvobozeni(najemne.Osvobozeni());
    Pridej(predpis, line);
}

void cNajemne::PridejSlozky(cPredpisyItem& predpis, const cNajemneItem& najemne, const QString& Obdobi,
                            double osoby) const
{
    for (const auto& item : *najemne.Slozky()) {
        const auto slozka = cNajemneSlozky::Typed(item);
        const auto line = slozka->VytvorPredpis(osoby);
        if (!line)
            continue;
        if (slozka->VybaveniBytu() && m_NajemZakladni && m_NajemZakladni->VybaveniBytu())
            line->setCastka(m_NajemZakladni->VybaveniBytu()->GetValid(Obdobi, true));
        Pridej(predpis, line);
    }
}

QString cNajemne::VS(const QString& VariabilniSymbol, int najemnik, cNajemnici* Najemnici)
{
    if (!VariabilniSymbol.isEmpty())
        return VariabilniSymbol.left(kDelkaVS);
    if (najemnik == 0)
        return QString();
    if (!Najemnici)
        throw vb::VbError(vb::err::ObjectNotSet);
    const auto osoba = Najemnici->FindItem(najemnik);
    return osoba ? osoba->VariabilniSymbol().left(kDelkaVS) : QString();
}
