#pragma once
// One node of the in-memory passport tree: its passport and the links to its relatives. The
// links own nothing; the tree (cPasportItems) owns its nodes and keeps the links.
#include "KVRZaklad/core/TreeLinks.h"

#include <QString>
#include <QVariant>
#include <memory>

class cPasport;

class cPasportItem : public TreeNodeLinks<cPasportItem> {
public:
    cPasportItem();
    ~cPasportItem();
    cPasportItem(const cPasportItem&) = delete;
    cPasportItem& operator=(const cPasportItem&) = delete;

    // The held passport; a new empty one is made and held when there is none.
    std::shared_ptr<cPasport> Pasport();
    void setPasport(std::shared_ptr<cPasport> value) { m_Pasport = std::move(value); }
    int ID();
    bool Updated() const { return m_Updated; }
    void setUpdated(bool value) { m_Updated = value; }
    bool SubLoaded() const { return m_SubLoaded; }
    void setSubLoaded(bool value) { m_SubLoaded = value; }

    // The captions of the ancestors from the top down and of the node, joined by Separator;
    // the empty text when the node holds no passport or its caption is Null.
    QVariant FullPath(const QString& Separator);

private:
    std::shared_ptr<cPasport> m_Pasport;
    bool m_Updated = false;
    bool m_SubLoaded = false;
};
