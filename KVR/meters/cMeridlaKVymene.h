#pragma once
// The meters due for replacement under the ticked nodes of a passport tree: for each ticked
// passport, in the tree's order, its meters of the type (all for 0) whose verification runs out
// by the year of the check date, handed to the owner one row at a time. Writes nothing.
#include "KVR/meters/cMeridlaKVymeneItem.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class QTreeWidgetItem;
class cAgenda;
class cConnection;
class cMeridlaItem;
class cPasportItems;
class cPasportTree;
class cProgressBar;

class cMeridlaKVymene : public QObject {
    Q_OBJECT
public:
    using ItemPtr = std::shared_ptr<cMeridlaKVymeneItem>;

    // The tree controller takes the agenda's tenant setting and lookup.
    explicit cMeridlaKVymene(cAgenda& Agenda, QObject* parent = nullptr);
    ~cMeridlaKVymene() override;

    void setConnection(std::shared_ptr<cConnection> value);
    cPasportTree* PasportTree() const { return m_Tree.get(); }
    QDate Datum() const { return m_Datum; }
    void setDatum(const QDate& value) { m_Datum = value; }
    int TypMeridla() const { return m_Typ; }
    void setTypMeridla(int value) { m_Typ = value; }
    // The progress bar of a build, null for none.
    void setProgressBar(std::function<cProgressBar*()> value) { m_ProgressBar = std::move(value); }
    void CloseObject();

    void Add(const ItemPtr& Item, const QString& Key);
    void Clear() { m_Items.clear(); }
    int Count() const { return int(m_Items.size()); }
    // By key or by position from 1; null when none.
    ItemPtr Item(const QVariant& Index) const;
    void Remove(const QVariant& Index);
    const QList<ItemPtr>& Items() const { return m_Items; }

    void VytvorSeznam();

signals:
    void GridClear();
    void ChangeCaption(const QString& Text);
    void NewItem(cMeridlaKVymeneItem& Row);

private:
    int IndexOf(const QVariant& Index) const;
    QList<int> VytvorSeznamPasportu() const;
    void NactiPasporty(QTreeWidgetItem* Node, QList<int>& Pasporty) const;
    void NactiMeridlaPasportu(int PasportID, const QList<std::shared_ptr<cMeridlaItem>>& Meridla);

    cAgenda& m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    std::unique_ptr<cPasportTree> m_Tree;
    std::unique_ptr<cPasportItems> m_PasportItems;
    std::function<cProgressBar*()> m_ProgressBar;
    QDate m_Datum;
    int m_Typ = 0;
    int m_Counter = 0;
    QList<ItemPtr> m_Items;
};
