#pragma once
// The regions code book of the open data file (table Regiony): regions, districts and
// municipalities that a building passport points to. Read once into memory and served from
// there; names by identity (FindName) without a query, a kind picked in the picker window
// (SelectRegion). The open agenda holds one per opened data file (cAgenda::Regiony).
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/units/cRegion.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class IRegionyVyber;
class cConnection;

// The kinds of SelectRegion: the column listed and written.
enum enmRegionDruh {
    kvrRegionKraj = 1,
    kvrRegionOkres = 2,
    kvrRegionObec = 3,
};

class cRegiony {
public:
    using ItemPtr = std::shared_ptr<cRegion>;
    using PickerFactory = std::function<std::unique_ptr<IRegionyVyber>()>;

    // The picker window that SelectRegion shows (the program installs it); without one
    // SelectRegion answers the old value and shows nothing.
    static void setPickerFactory(PickerFactory factory);

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    void Add(const ItemPtr& Item, const QString& Key = QString()) { m_Items.Add(Item, Key); }
    int Count() const { return m_Items.Count(); }
    // By key ("ID" and the identity) or position from 1; raises when there is none.
    ItemPtr Item(const QVariant& Index) const { return m_Items.Item(Index); }
    // From the collection only.
    void Remove(const QVariant& Index) { m_Items.Remove(Index); }
    KeyedCollection<cRegion>::const_iterator begin() const { return m_Items.begin(); }
    KeyedCollection<cRegion>::const_iterator end() const { return m_Items.end(); }

    // The name of the row with that identity: its Kraj, else Obec, else Okres; "" for Null, an
    // unknown identity or a row without names. Never reports an error.
    QString FindName(const QVariant& ID);
    // Shows the picker with the names of the kind (1 Kraj, 2 Okres, 3 Obec): the identity
    // chosen, Null for OK without a choice, the old value (Null when omitted) otherwise.
    QVariant SelectRegion(int& Kind, const QVariant& OldValue = QVariant());
    // Adds a row of the current kind (the kind of the last SelectRegion); its ID, 0 when
    // nothing was added.
    int AddNewRecord(const QString& Name);
    // What keeps the row from being deleted (the buildings that name it), in Czech; "" when
    // nothing does.
    QString Blokace(int ID) const;
    // Deletes the row and its item; True when done. A row in use is refused with its uses.
    bool RemoveRecord(int ID);
    // Adds a row of the given kind without the picker (sample data); its ID, 0 when nothing
    // was added.
    int AddRegion(int Kind, const QString& Name);

    static QString Key(int ID) { return QStringLiteral("ID") + QString::number(ID); }

private:
    // Reads the table into the collection (not emptied first).
    bool LoadData();
    void LoadWhenEmpty();
    // The column of a kind; "" for any other kind.
    static QString KindColumn(int Kind);

    KeyedCollection<cRegion> m_Items;
    std::shared_ptr<cConnection> m_Connection;
    int m_Kind = 0;
};
