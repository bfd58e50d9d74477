#pragma once
// Payments received: loaded and stored through the agenda's connection, and matched
// automatically to the prescriptions still due of their payer and period.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/payments/PrijatePlatbyPrenos.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <memory>
#include <utility>

class cPredpisy;
class cPredpisyItem;

class cPrijatePlatby : public cEntityCollection<cPrijatePlatbyItem> {
public:
    using PredpisPtr = std::shared_ptr<cPredpisyItem>;
    // Who pays under a variable symbol: the building and unit only when an unpaid prescription
    // or the unit of the symbol named them; 0 and "" for what was not found.
    struct Platce {
        int DumID = 0;
        int Pasport = 0;
        int NajemnikID = 0;
        QString Nazev;
        // The unit's tenant on the payment's date, or the next one, was proposed: the symbol's
        // unpaid prescriptions of the other payers (a former tenant's), in period order.
        QList<PredpisPtr> Predchozi;
        // Nobody rented the symbol's unit on the payment's date.
        bool Volna = false;
        // Then the tenancy that begins there next (0 and null: none): its tenant is the payer
        // proposed, or only named when it begins later than a month on and nothing of his is
        // prescribed.
        int Nastupce = 0;
        QString NastupceNazev;
        QDate NastupceOd;
        // Several units that carry the symbol were rented on the payment's date: each as
        // "byt č. 29 (Svobodová Eva)"; no payer or unit is proposed then.
        QStringList Sporne;
        // One tenant rents several units that carry the symbol and the amount pays no
        // prescription of one of them alone: each unit by name; she is proposed, no unit.
        QStringList JednotkyPlatce;
        // A former tenant was proposed, the payment's amount being exactly what he owes under
        // the symbol: the unit's tenant on the payment's date, whom the card names.
        QString NajemceDne;
        // The amount is also exactly a former tenant's debt under the symbol, but one of the
        // monthly amounts of the payer proposed, who stays: "Veselá Anna (celý dluh)", which
        // the card names.
        QString ShodaByvaleho;
        // The other persons who keep the symbol as their own, by name, whom the card names.
        QStringList Drzitele;
    };
    cPrijatePlatby();

    using cEntityCollectionBase::LoadData;
    // Appends the payments of sqlPrijatePlatby: one by RecordID, else those of the prescription,
    // payer and unit given (0: any). OtherFilter is a condition of the restricted filter
    // language over the view's columns; SortBy an ORDER BY of the view's columns, each
    // optionally DESC (default: date and document). Anything else is refused.
    bool LoadData(int RecordID, int Predpis, int Najemnik, int Pasport, const QString& OtherFilter = QString(),
                  const QString& SortBy = QString());
    using cEntityCollectionBase::SaveData;
    // Stores one new payment, the one under Key, or every held one (OnlyNew: the new ones).
    bool SaveData(const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch, bool OnlyNew);
    // Replaces the held payments by those linked to the prescription, each with its part
    // applied to it in Platba.
    bool NactiPrirazenePredpisy(int Predpis);
    // A Pohoda payment row as the agenda knows it: the accounting year of its file (a new year's
    // file numbers its rows from 1 again), which is the year of its date, with its ID.
    using UhradaPohody = std::pair<int, int>;
    static UhradaPohody KlicUhradyPohody(int PohodaUhrada, const QDate& Datum) { return {Datum.year(), PohodaUhrada}; }
    // The Pohoda payment rows the stored payments were imported from, read now.
    QSet<UhradaPohody> UhradyPohody() const;
    // True when Uhrady hold the row; a stored payment without a date holds its ID in any year.
    static bool MaUhraduPohody(const QSet<UhradaPohody>& Uhrady, int PohodaUhrada, const QDate& Datum)
    {
        return Uhrady.contains(KlicUhradyPohody(PohodaUhrada, Datum)) || Uhrady.contains(KlicUhradyPohody(PohodaUhrada, QDate()));
    }
    // True when a payment imported from that Pohoda row (its ID in the file of its date's year)
    // exists; the lookup is read once and kept until CloseTempData.
    bool NajdiPlatbuPohoda(int PohodaUhrada, const QDate& Datum);
    void CloseTempData();
    // A new payment with the given description and author; not added.
    TypedPtr CreateItem(const QString& Popis = QString(), const QString& Vystavil = QString()) const;
    // Number of stored payments of the document.
    int PocetDokladuSIPO(const QString& Doklad) const;
    // Deletes the payment with its links and recomputes the amounts due of every prescription
    // the stored links named, all in one transaction, whether or not the payment is held; a
    // held item goes too. False (all as it was, the failure said) when it failed.
    bool OdstranPlatbu(int ID);
    // Sets the reason of the payment under Key and tells ItemChanged.
    void ChangeState(const QString& Key, enmPredpisJoinStates State);
    // Links every unlinked payment to one prescription of its payer and period where the rules
    // find one, and holds the rest with their reason. Only what is due (more than 0) takes a
    // payment; a payment with a unit, or with a symbol a unit carries, only that unit's, and it
    // keeps its unit. All or nothing: what is due and unlinked
    // is read, and the links, the payments' prescription and the amounts still due are written,
    // in one transaction that holds the file's write lock from its start.
    bool NactiNeprirazenePlatby();
    // Fills the Predpisy of the payment under Key with its candidates, step by step until one
    // finds any: its payer in its period, its payer and variable symbol, its payer alone, its
    // unit alone. Several candidates or none change its reason; a payment without a payer gets
    // none. The number of candidates.
    int NactiKandidaty(const QString& Key);
    // Joins the payment under Key to its candidates under PredpisyKeys, each with its mark
    // (Platba) as the part paid. One candidate gives the payment its prescription, unit and
    // period; several leave it no prescription, the period of the first when it has none and
    // the unit of the last. The payment's row, the links and the recomputed amounts due are
    // written in one transaction and the payment leaves the collection; after a failure
    // (said) nothing is stored and the payment stays as it was.
    bool PripojPlatbu(const QString& Key, const QStringList& PredpisyKeys);
    // Joins every payment higher than the amount due of its single candidate by less than
    // Tolerance, the whole payment to it; the number joined.
    int PripojVyssiPlatby(vb::Currency Tolerance);
    // Stores the payment of a card: a new one joins the collection with the links it holds; a
    // stored one keeps its links unless NahraditVazby, when the links it holds replace those
    // stored. The row, the links and the amounts due of every prescription they named or name
    // are written in one transaction. False (said) when nothing was stored; a new payment then
    // stays new and out of the collection.
    bool UlozPlatbu(const TypedPtr& Platba, bool NahraditVazby);
    // The payer of a variable symbol on Datum, by its prescriptions still owed (left loaded in
    // Predpisy) as VyberPlatce chooses.
    Platce VyhledejPlatce(cPredpisy& Predpisy, const QString& VS, const QDate& Datum, vb::Currency Castka = {}) const;
    // The payer of a payment of Datum under VS, of which Dluzne are the prescriptions still owed
    // (period order). The symbol's units are those of Dluzne and the flats and spaces that carry
    // it. Whoever rents one of them on Datum pays, with that unit, owing or not (one tenant of
    // several of them with the unit of the prescription Castka pays, else none); but a person's
    // own symbol that no unit carries gives only a tenant who holds it too or owes under it, and
    // else stays with the payer of the oldest prescription. With nothing owed, a person whose own
    // symbol it is comes first while he rents any unit on Datum; one who rents nothing only where
    // no unit carries the symbol. A unit standing empty on Datum gives the tenant whose tenancy
    // there begins next, where his tenancy begins within a month or one of its months is
    // prescribed, else the unit alone. Without a date: the payer of the oldest prescription, else
    // its unit alone, else the person, else a tenant of the unit. A payment of Castka (0: not
    // known) that is exactly what a former tenant of the unit still owes under the symbol (his
    // balance with his credits, the total of his prescriptions owed, or one of them that is no
    // month of the rent) is his, with his unit, unless it is one of the monthly amounts of the
    // payer proposed (his unit's rent, any of his prescriptions under the symbol): then both
    // could own it, the one proposed stays and ShodaByvaleho names the former tenant.
    Platce VyberPlatce(const QList<PredpisPtr>& Dluzne, const QString& VS, const QDate& Datum, vb::Currency Castka = {}) const;
    // The symbol the prescriptions of a payment under VS are listed by, with Najemnik its payer
    // (0: none) and Pasport its unit (0: none): none where VS is his own symbol that no unit
    // carries (his prescriptions carry his units' symbols), or the symbol Pasport carries (its
    // prescriptions may carry the unit's former symbol), else VS.
    QString SymbolPredpisu(const QString& VS, int Najemnik, int Pasport = 0) const;
    // What a payment's card lists for its payer and unit: his prescriptions still owed under
    // the symbol they are listed by (left loaded in Predpisy, period order).
    QList<PredpisPtr> DluznePlatce(cPredpisy& Predpisy, const QString& VS, int Najemnik, int Pasport) const;
    // Of Pasporty in their order, the first unit rented on the day and who rents it: the tenancy
    // begun by then and not ended before; {0, 0} when none is (or after a failure, said).
    std::pair<int, int> NajemceKeDni(const QList<int>& Pasporty, const QDate& Datum) const;
    // What the card tells of the proposal: the other payers' prescriptions under the symbol and
    // their sum, and of a unit standing empty on the day, whose tenancy begins there next and
    // when; empty when there is nobody else to name.
    static QString UpozorneniPredchozi(const QString& VS, const Platce& Platce);
    // The overpaid prescriptions and credits that a payment's card lists apart ("05/2024 Novák
    // Jan -500,00 Kč; …"); empty for none.
    static QString PreplatkyText(const QList<PredpisPtr>& Preplatky);
    // The document number after the latest stored payment's that the clerk typed (imported ones
    // have the peers' numbers); "1" when none is stored.
    QString DalsiDoklad() const;
    // The number after Doklad: its last digits counted up in as many places ("BV900009" gives
    // "BV900010", "99" gives "100"); a number without digits gets "1" appended.
    static QString DokladPo(const QString& Doklad);
    // The transfer file of the day under App_Path/Exporty; its path, or "" after a failure.
    QString Uhrady_Export(const QString& App_Path) const;
    // Reads a transfer file all or nothing; Vysledek, when given, gets what was read and stored.
    bool Uhrady_Import(const QString& FileName, PrijatePlatbyPrenos::Pocty* Vysledek = nullptr) const;

    EntityEvent<int> InitProgress;
    EntityEvent<> UpdateProgress;
    EntityEvent<const QString&> StatusText;

protected:
    void Adopt(cEntityItem& Item) override;
    void LoadRows(cADODBRecordset& rs) override;
    void ReadPayments(cADODBRecordset& rs, const QString& sql, bool withPlatba);

private:
    // The payment's row alone (new when Nova is given), inside the caller's transaction: a save
    // through the collection reads the whole table first.
    bool UlozRadek(const QString& Key, const TypedPtr& Nova);
    struct Due;
    struct Received;
    struct Run;
    void ReadDue(Run& run) const;
    void ReadUnlinked(Run& run) const;
    static enmPredpisJoinStates Match(Run& run, const Received& payment);
    static void Link(Run& run, const Received& payment, Due& prescription);
    void Store(Run& run) const;
    void HoldUnlinked(Run& run, cADODBRecordset& rs);

    QString m_LoadWhere;
    QString m_LoadOrder;
    // The Pohoda documents imported so far, read once by the first NajdiPlatbuPohoda.
    std::shared_ptr<QSet<UhradaPohody>> m_Pohoda;
};
