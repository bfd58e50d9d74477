#pragma once
// The prescriptions over table Predpisy: held under their keys, stored singly, by key or all
// at once, or as the monthly run on one held recordset inside one transaction; the amounts due
// and payment links, and the operations over the whole table. Events are always raised.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/prescriptions/PredpisyText.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/enmPredpisyEvents.h"
#include "platform/core/currency/Currency.h"

#include <QList>
#include <QVariant>
#include <memory>
#include <optional>

class cADODBRecordset;
class EntityTransaction;

class cPredpisy : public cEntityCollection<cPredpisyItem> {
public:
    cPredpisy();
    ~cPredpisy() override;

    // Appended, never ordered.
    void Add(const std::shared_ptr<cPredpisyItem>& Item, const QString& Key = QString())
    {
        cEntityCollectionBase::Add(Item, Key, false);
    }
    // With HoldRecordset the recordset stays open for the next call, and every save until
    // CloseTempData is one run in one transaction: a failure rolls the whole run back, says
    // which unit failed, and every later call answers False until CloseTempData.
    bool SaveData(const QString& Key = QString(), const std::shared_ptr<cPredpisyItem>& NovaPolozka = nullptr,
                  bool UpdateBatch = false, bool HoldRecordset = false);
    // Ends a run: commits what it stored (nothing after a failure) and releases the recordset.
    void CloseTempData();
    // One new prescription and its lines, in one transaction (inside the held run, if any).
    bool UlozPredpis(const std::shared_ptr<cPredpisyItem>& Predpis, bool HoldRecordset = false);
    // The monthly run: every prescription with its lines, all or nothing.
    bool UlozPredpisy(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy);
    // Deletes the prescription with its lines and payment links; asks first when it has links,
    // or a reminder or a closing names it.
    bool DeleteRecord(const QString& Key);
    // The closing that deletes its own result prescriptions: that it names them asks nothing.
    void setZaverkaOdstranuje(int ZaverkaID) { m_ZaverkaOdstranuje = ZaverkaID; }
    // The same for a prescription of the file that the collection does not hold; payments
    // that named it keep no reference to it. False when it was not deleted (refused or failed).
    bool OdstranPredpis(int ID);
    std::shared_ptr<cPredpisyItem> CreateItem() const;
    std::shared_ptr<cPredpisy> Clone() const;
    // The prescriptions of the period; of one type only when TypPredpisu is given.
    int CountRecord(const QString& Obdobi, int TypPredpisu = 0);
    // The latest period (YYYYMM) that holds prescriptions of the type; "" when none does.
    QString NejnovejsiObdobi(int TypPredpisu);
    void SpustitUdalost(int Udalost);

    // Amounts due and payment links.
    bool NactiNeuhrazene(const QString& VariabilniSymbol, int Pasport, int Najemnik, const QString& Obdobi,
                         cADODBRecordset* Recordset = nullptr, bool NoLoadDetails = false);
    // Of those, only the ones a payment can pay (still owed, KUhrade above 0); with Preplatky
    // only the overpaid ones and the credits (below 0).
    bool NactiDluzne(const QString& VariabilniSymbol, int Pasport, int Najemnik, bool Preplatky = false);
    void OdstranitPlatby();
    // False (nothing changed) when no prescription is held under Key.
    bool OznacPlatbu(const QString& Key, vb::Currency Platba);
    vb::Currency PouzitePlatby() const;
    // Marks on the prescription under Key what is left of a payment of Castka after the other
    // marks, at most its amount due; the amount marked, 0 (nothing marked) when none is left.
    vb::Currency OznacDilPlatby(const QString& Key, vb::Currency Castka);
    bool NactiPrirazenePlatby(int Platba);
    // Recomputes KUhrade in the table for the held prescriptions, in one transaction.
    bool AktualizujUhrady();
    bool AktualizujUhradyVsech(int& PocetZaznamu);
    bool NactiPredpisyUhradyPohoda(int PohodaFA, const QString& VarSym, const QString& IoID);

    // Operations over the whole table.
    QString PoradoveCislo(int TypPredpisu);
    void NactiDleZaverkyVyuctovani(int ZaverkaID);
    bool OznacDuplicity(int& PocetZaznamu);
    // Deletes the rent prescriptions (type 1) of the period that pass Filter (a criteria text
    // of the list, or empty), with their lines; asks first when some have payment links.
    bool OdstranPredpisyObdobi(const QString& Filter, const QString& Obdobi, int& PocetZaznamu);
    bool AktualizujDatumySplatnosti(int Splatnost, int& PocetZaznamu);
    bool AktualizujBankovniUcet(int BankovniUcet, int& PocetZaznamu);

private:
    bool NactiPodleKUhrade(const QString& KUhrade, const QString& VariabilniSymbol, int Pasport, int Najemnik,
                           const QString& Obdobi, cADODBRecordset* Recordset, bool NoLoadDetails);
    // Opens the archive query and adds each row an item reads, filling the display values.
    using Fill = void (*)(cPredpisyItem&, cADODBRecordset&);
    void LoadRowsOf(cADODBRecordset& rs, Fill fill, bool (*take)(cADODBRecordset&, const QString&) = nullptr,
                    const QString& arg = QString());
    void Run(const QString& sql) const;
    QVariant Scalar(const QString& sql) const;
    // Deletes prescriptions by ID with their lines and links, after asking when links exist;
    // tells of the period's prescriptions (Obdobi yyyymm, 0 when not known).
    bool DeletePredpisy(const QList<int>& ids, int Obdobi = 0);
    // What names the prescriptions of the ID list: payment links, reminders, closings.
    PredpisyText::Vazby VazbyPredpisu(const QString& in) const;
    // The prescription and its lines inside the caller's transaction; VBehu: inside a monthly run.
    bool UlozSRadky(const std::shared_ptr<cPredpisyItem>& Predpis, bool HoldRecordset, bool VBehu);
    // New prescriptions and their lines by many-row inserts inside the run's transaction: false,
    // with nothing of it left and the prescriptions new again, when there is no transaction to
    // undo it, a prescription is not new or a row is refused.
    bool UlozNoveNaraz(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy, const EntityTransaction& Run);
    bool SaveOne(const QString& Key, const std::shared_ptr<cPredpisyItem>& NovaPolozka, bool UpdateBatch);
    // The periods of a run's prescriptions, each once.
    void OznamObdobi(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy) const;
    // The lines of prescriptions whose store was taken back belong to none again; false.
    static bool UlozNoveVraceno(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy);
    // The prescription row alone: a new one by one INSERT outside hold mode, else by SaveData.
    bool SavePredpis(const std::shared_ptr<cPredpisyItem>& Predpis, bool HoldRecordset);
    // Opens the held recordset and the run's transaction unless they are held.
    void HoldRun(bool UpdateBatch);
    void FailRun(const cPredpisyItem* Predpis);

    std::shared_ptr<cADODBRecordset> m_Held;
    std::unique_ptr<EntityTransaction> m_Run;
    int m_ZaverkaOdstranuje = 0;
};
