#pragma once
// The meters of one passport node (a building, a flat or a space), of every purpose or of one.
// A run over many passports reads all their meters at once (LoadVse, LoadPasporty).
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/costs/cMeridlaItem.h"

#include <QHash>
#include <QList>
#include <functional>

class cMeridla : public cEntityCollection<cMeridlaItem> {
public:
    // The first setting re-points the meters held; later ones are only kept.
    int Pasport() const { return ParentID(); }
    void setPasport(int value) { StoreParentID(value); }
    // The first purpose other than 0 stays for the life of the collection.
    int Urceni() const { return m_Urceni; }
    void setUrceni(int value);

    // Binds the collection where unbound and reads the meters by installation date, only into
    // an empty collection: True when it read.
    bool LoadData(int PasportID, int UrceniMeridla);
    // Every meter of the data file (of the purpose, when not 0) by passport and installation
    // date in one read, only into an empty collection: for runs over many passports.
    bool LoadVse(int UrceniMeridla);
    // The same for the passports given only (nothing read for none: true with a connection).
    bool LoadPasporty(const QList<int>& Pasporty, int UrceniMeridla);
    // The meters held grouped by passport, each group in the collection's order.
    QHash<int, QList<TypedPtr>> PodlePasportu() const;
    // Stores the meter with the passport and purpose given (0: the collection's), then its
    // initial reading when it has an initial state and an installation date.
    // Both in one transaction: a failed initial reading stores no meter.
    bool CreateNewRecord(const TypedPtr& Item, int NewPasportID, int NewUrceni);
    // Stores a held meter changed on its card with the initial reading its card proposed, in
    // one transaction.
    bool UlozMeridlo(const QString& Key);
    // Deletes a held meter with its readings, in one transaction.
    bool OdstranMeridlo(const QString& Key);
    // Recomputes the final state of every meter held from its readings (an initial reading
    // missing is made from the meter's initial state and installation date, a zero initial
    // state taken from the initial reading) and stores the meters, all in one transaction:
    // false, with nothing stored, when any step fails. Krok is told of each meter done.
    bool PrepocitejStavy(const std::function<void()>& Krok = {});

protected:
    void Adopt(cEntityItem& Item) override;
    // The meters of the passport (of the purpose, when one is set) by installation date.
    void LoadRows(cADODBRecordset& rs) override;

private:
    // All passports' meters at once: whether, and limited to which ("" for every one).
    bool LoadMany(const QString& Pasporty, int UrceniMeridla);

    int m_Urceni = 0;
    bool m_Vse = false;
    QString m_VsePasporty;
};
