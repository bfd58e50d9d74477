#pragma once
// Payments received: loaded and stored through the agenda's connection, and matched
// automatically to the prescriptions still due of their payer and period.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"

class cPrijatePlatby : public cEntityCollection<cPrijatePlatbyItem> {
public:
    cPrijatePlatby();

    using cEntityCollectionBase::LoadData;
    // Appends the payments of sqlPrijatePlatby: one by RecordID, else those of the prescription,
    // payer and unit given (0: any), ordered by date and document.
    bool LoadData(int RecordID, int Predpis, int Najemnik, int Pasport);
    // A new payment with the given description and author; not added.
    TypedPtr CreateItem(const QString& Popis = QString(), const QString& Vystavil = QString()) const;
    // Number of stored payments of the document.
    int PocetDokladuSIPO(const QString& Doklad) const;
    // Sets the reason of the payment under Key and tells ItemChanged.
    void ChangeState(const QString& Key, enmPredpisJoinStates State);
    // Links every unlinked payment to one prescription of its payer and period where the rules
    // find one, and holds the rest with their reason. All or nothing: the links, the payments'
    // prescription and the amounts still due are written in one transaction.
    bool NactiNeprirazenePlatby();
    // The transfer file of the day under App_Path/Exporty; its path, or "" after a failure.
    QString Uhrady_Export(const QString& App_Path) const;
    // Reads a transfer file all or nothing.
    bool Uhrady_Import(const QString& FileName) const;

    EntityEvent<int> InitProgress;
    EntityEvent<> UpdateProgress;
    EntityEvent<const QString&> StatusText;

protected:
    void Adopt(cEntityItem& Item) override;
    void LoadRows(cADODBRecordset& rs) override;

private:
    struct Due;
    struct Run;
    void Match(Run& run, const TypedPtr& payment);
    void Link(Run& run, const TypedPtr& payment, Due& prescription);
    void Store(Run& run) const;

    QString m_LoadWhere;
};
