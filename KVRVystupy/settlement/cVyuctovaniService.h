#pragma once
// The settlement engine of one header: builds a new settlement (an item per flat or space of
// the building with its months, the month coefficients, the tenants of the months and the
// inputs of the method: persons, areas, meters, advances) and divides the cost by the method.
// It changes the settlement's objects in memory only; the caller saves them.
#include "KVRVystupy/settlement/enmVyuctovani.h"
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"

#include <QString>
#include <functional>
#include <memory>

class cConnection;
class cMeridla;
class cMeridlaItem;
class cMeridlaPasportu;
class cPasportItems;
class cVyuctovaniItem;
class cVyuctovaniPolozkyItem;
class IVyuctovaniPrubeh;

class cVyuctovaniService {
public:
    using PolozkaPtr = std::shared_ptr<cVyuctovaniPolozkyItem>;

    cVyuctovaniService();
    ~cVyuctovaniService();
    cVyuctovaniService(const cVyuctovaniService&) = delete;
    cVyuctovaniService& operator=(const cVyuctovaniService&) = delete;

    // Clears and lets go of the passport tree and the meters.
    void CloseMe();
    // The owning header (not owned here).
    cVyuctovaniItem* Vyuctovani() const { return m_Vyuctovani; }
    void setVyuctovani(cVyuctovaniItem* value) { m_Vyuctovani = value; }
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(const std::shared_ptr<cConnection>& value);
    // The passport tree: the settled node and all under it when CreateStructures loads it.
    cPasportItems& Pasporty() const { return *m_Pasporty; }
    int Zaokrouhleni() const { return m_Zaokrouhleni; }
    void setZaokrouhleni(int value) { m_Zaokrouhleni = value; }
    int PocetPolozek() const { return m_PocetPolozek; }
    // What shows the steps of a build, made as the build starts; none shows nothing.
    using Prubeh = std::function<std::unique_ptr<IVyuctovaniPrubeh>()>;
    void setPrubeh(Prubeh value) { m_NovyPrubeh = std::move(value); }

    // Builds the structure of a new settlement. False when the period is refused (nothing is
    // built) or a step failed (reported; the structure is incomplete and must not be saved).
    bool CreateStructures();
    // The header's Mereno: the whole-period consumption of the building's own meters.
    void NactiMeridlaDomu();

    // The cost distribution of each method. False when the inputs cannot be divided (said in
    // a message, nothing changed) or an error was reported.
    bool VypocetVyuctovaniPodlaha();
    bool VypocetVyuctovaniOsoby();
    bool VypocetVyuctovaniMeridlaPomer();
    bool VypocetVyuctovaniMeridlaPrimo();
    bool VypocetVyuctovaniFixniCastka();
    bool VypocetVyuctovaniRovnomerne();
    bool VypocetVyuctovaniTeplaVoda();

    // Raised with every item a reader or a computation has written.
    EntityEvent<const PolozkaPtr&> ItemChange;

private:
    // Building (steps of CreateStructures).
    bool Build();
    void PridejPolozkyUzlu(const QString& Key);
    void ProjdiPotomky(const QString& Key);
    void VytvorObdobiAPomery();
    bool PriraditNajemce();
    bool NactiPoctyOsob(bool JenPocetOsob);
    bool NactiPrumernyPocetOsob();
    // Inputs.
    bool NactiMeridla();
    // Presahujici gathers the meters' readings that reach past the period, to be named.
    void NactiMeridlaPolozky(const PolozkaPtr& Polozka, const cMeridlaPasportu& Davka, QString& Jednotka,
                             QStringList& Presahujici);
    void NactiMeridloObdobi(cVyuctovaniPolozkyItem& Item, cMeridlaItem& Meridlo, const cMeridlaHodnoty::KonceNajmu& Konce);
    bool NactiRozmeryPodlahy(bool PlochyTUV);
    void SectiPlochyTUV();
    bool NactiProchyTUV();
    bool NactiPredesaneZalohy();
    // The computations' frame: the trap of `name` around the body.
    template <class Body>
    bool Vypocet(const char* name, Body&& body);
    // Tells the user why a computation cannot run; False.
    static bool Odmitnout(const QString& Text);

    QList<PolozkaPtr> Polozky() const;
    // "(id, id, ...)": the passports of the items, for the reads limited to them.
    QString PasportyPolozek() const;
    void Status(const QString& text);
    void MaxValue(int value);
    void ValueInc();

    cVyuctovaniItem* m_Vyuctovani = nullptr;
    std::shared_ptr<cConnection> m_Connection;
    std::unique_ptr<cPasportItems> m_Pasporty;
    std::unique_ptr<cMeridla> m_Meridla;
    int m_PocetPolozek = 0;
    int m_Zaokrouhleni = kvrVyuctovaniServiceZaokrouhleni_Desetiny;
    Prubeh m_NovyPrubeh;
    std::unique_ptr<IVyuctovaniPrubeh> m_Prubeh;
};
