#pragma once
// The payments of issued invoices recorded in Pohoda that the agenda does not hold yet: read
// with the prescription (or the candidates) each pays, settled by the caller where several
// are candidates, and the ticked ones written as payments received linked to their
// prescriptions, with the amounts still due brought up to date.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/payments/cPohodaUhradyItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class AdoConnection;
class cConnection;
namespace vb {
class VbError;
}
class cPredpisy;
class cPredpisyItem;
class cPrijatePlatby;

class cPohodaUhrady {
public:
    using ItemPtr = std::shared_ptr<cPohodaUhradyItem>;

    cPohodaUhrady();
    ~cPohodaUhrady();
    cPohodaUhrady(const cPohodaUhrady&) = delete;
    cPohodaUhrady& operator=(const cPohodaUhrady&) = delete;

    // The Pohoda data file; without it LoadData reads nothing.
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    bool EnableEvents() const { return m_EnableEvents; }
    void setEnableEvents(bool value) { m_EnableEvents = value; }
    // On the agenda's data file, set by the caller.
    cPredpisy& Predpisy() const { return *m_Predpisy; }
    cPrijatePlatby& PrijatePlatby() const { return *m_PrijatePlatby; }
    // RowGUID of the last payment received written; kept from one run to the next.
    QString LastGUID() const { return m_LastGUID; }

    void Add(const ItemPtr& Item, const QString& Key);
    void Clear();
    int Count() const { return m_Items.Count(); }
    // By position from 1 or by key; null when there is none.
    ItemPtr Item(int Index) const;
    ItemPtr Item(const QString& Key) const;
    void Remove(const QString& Key);
    const QList<ItemPtr>& Items() const { return m_Items.Items(); }

    // Lists every Pohoda payment of an issued invoice not yet imported, with its candidates;
    // true when the whole query was read.
    bool LoadData();
    // Whether the file opens whole with the tables the payments are read from; false once the
    // clerk has been told, naming the file, why not.
    bool Citelny();
    // Gives the payment under Key its candidate under PredpisKey; an unknown key raises.
    void PriradPredpis(const QString& Key, const QString& PredpisKey);
    // Writes the ticked payments with their links and the amounts due, all in one
    // transaction; a payment stored meanwhile is passed over. False (said, nothing stored)
    // after a failure.
    bool VytvorUhrady();

    EntityEvent<> DataLoad;
    EntityEvent<const ItemPtr&> NewRecord;
    EntityEvent<const ItemPtr&> ItemChanged;
    EntityEvent<const ItemPtr&> ItemRemoved;
    EntityEvent<> Cleared;
    EntityEvent<int> InitStatus;
    EntityEvent<> UpdateStatus;

private:
    template <class E, class... Args>
    void Fire(const E& event, Args&&... args) const
    {
        if (m_EnableEvents)
            event.Raise(std::forward<Args>(args)...);
    }
    using PredpisPtr = std::shared_ptr<cPredpisyItem>;
    // Vyber: another payer's are among them, so that even one is left for the clerk's choice.
    // Polozeno: what the earlier rows of the run put on each prescription, by its ID.
    void Kandidati(cPohodaUhradyItem& Item, const QList<PredpisPtr>& Predpisy, bool Vyber, QHash<int, vb::Currency>& Polozeno);
    // An exported invoice as the agenda knows it: its contract (the period of its file, a new
    // year's file numbering its invoices from 1 again) with its ID.
    using Faktura = std::pair<QString, int>;
    static Faktura KlicFaktury(const QString& Zakazka, int ID);
    // The prescriptions exported as the invoices the payments pay, by invoice.
    QHash<Faktura, QList<PredpisPtr>> PredpisyFaktur(const QList<ItemPtr>& Items) const;
    bool Zapis(int& Zapsano);
    // The Pohoda data file as the engine opened it.
    QString FileName() const;
    // Raises when the engine finds the file damaged or without the tables read.
    void RequireReadable();
    // One refusal for a file that cannot be read whole, naming it, in place of the engine's own.
    [[noreturn]] void RefuseFile(const vb::VbError& error) const;
    // Person IDs under their RowGUID in upper case.
    QHash<QString, int> Najemnici() const;

    std::shared_ptr<cConnection> m_Connection;
    // The opened connection whose file passed the engine's integrity check.
    std::weak_ptr<AdoConnection> m_CheckedConnection;
    bool m_EnableEvents = true;
    std::unique_ptr<cPredpisy> m_Predpisy;
    std::unique_ptr<cPrijatePlatby> m_PrijatePlatby;
    QString m_LastGUID;
    KeyedCollection<cPohodaUhradyItem> m_Items;
};
