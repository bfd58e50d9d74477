#pragma once
// An ordered, keyed list of passport nodes with the loaders of the windows' lists (top level,
// buildings, units of a building, the passports of one level) and the order numbers (Poradi)
// of the passports that share a parent. Every passport is held under its own Key.
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/passports/KeyedList.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class cADODBRecordset;
class cConnection;
class cPasport;

class cPasporty : public KeyedList<cPasport> {
public:
    cPasporty();
    ~cPasporty();
    cPasporty(const cPasporty&) = delete;
    cPasporty& operator=(const cPasporty&) = delete;

    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    bool EnableEvents() const { return m_EnableEvents; }
    void setEnableEvents(bool value) { m_EnableEvents = value; }
    bool PasShowNajemce() const { return m_PasShowNajemce; }
    void setPasShowNajemce(bool value) { m_PasShowNajemce = value; }

    // Stores Item under Key: with Reorder before the first passport of a greater Poradi,
    // otherwise before Before or at the end. A key already held or a Before not held is
    // reported and changes nothing.
    void Add(const Ptr& Item, const QString& Key, bool Reorder = false, const Ptr& Before = nullptr);
    void Clear();
    // Takes the passport out of the list (never out of the file); never fails.
    void Remove(const QVariant& Index);
    // The captions of the held ancestors from the top down, then the passport's own caption
    // with its tenant, joined by " / "; "#chyba" on failure.
    QString FullPath(const QVariant& Index) const;

    bool LoadRootLevel();
    bool NactiDomy();
    bool NactiObjekty(int DumID);
    // The first held passport with that ID / Poradi; null when none.
    Ptr FindItem(int ID) const;
    Ptr ItemByPoradi(int Poradi) const;
    // Loads the passports sharing the parent of passport ID (given back in LevelID) and
    // numbers their Poradi 1..n in the file and in the list.
    bool NactiPasportyDleUrovne(int ID, QVariant& LevelID);
    // Writes the Poradi of the passport held under Key; raises when it cannot.
    void UpdatePoradi(const QString& Key);
    // Numbers Poradi of the children of LevelID by caption in the file.
    bool SetriditAbecedneNaUrovni(const QVariant& LevelID, bool SortAsc);

    EntityEvent<const Ptr&, const Ptr&> NewRecord; // Item, BeforeItem (or null)
    EntityEvent<const Ptr&> ItemRemoved;
    EntityEvent<> Cleared;

private:
    using RowHook = std::function<void(cADODBRecordset& rs, int row)>;
    bool Load(const QString& procedure, const QString& sql, bool withNazev, const RowHook& beforeRow = {});
    void ReadRows(cADODBRecordset& rs, bool withNazev, const RowHook& beforeRow);
    int InsertPosition(const cPasport& Item, bool Reorder, const Ptr& Before) const;
    QString ParentWhere(const QVariant& LevelID) const;

    bool m_PasShowNajemce = true;
    bool m_EnableEvents = true;
    std::shared_ptr<cConnection> m_Connection;
};
