#pragma once
// The building card's list of the building's inspected devices: read once, at the first
// showing, from the inspections model's collection and kept in step with its events; opens a
// device's card, a new device's card, and deletes a device.
#include "KVR/passports/IRevize.h"

#include <memory>

class QTreeWidgetItem;
class cADODBRecordset;
class frmPasportDomu;

class cPasportDomuRevize {
public:
    explicit cPasportDomuRevize(frmPasportDomu& Card);
    ~cPasportDomuRevize();

    // Shows the list instead of the values, reading the devices the first time.
    void Show();
    // The menu codes 25 open, 26 new, 27 delete.
    void MenuAction(int Code);
    void OnItemClicked() { m_ItemClicked = true; }
    void OnDoubleClick();
    void OnRightButtonUp();
    void OnHeaderClick(int Column);

private:
    void Connect();
    void Fill(QTreeWidgetItem* Row, const IRevizeItem& Item) const;
    void Colour(QTreeWidgetItem* Row, const IRevizeItem& Item) const;
    QTreeWidgetItem* Row(const QString& Key) const;
    void AddRow(const IRevizeItem& Item, bool Coloured);
    void RequeryPrehled() const;
    std::shared_ptr<cADODBRecordset> NactiDodavatele();
    IRevize::ItemPtr Selected() const;
    void OtevriKartuZarizeni();
    void NovaKartaZarizeni();
    void OdstranZaznam();
    void OpenCard(const QString& Kind, const QString& Ident, const IRevize::ItemPtr& Item);

    frmPasportDomu& m_Card;
    std::shared_ptr<IRevize> m_Revize;
    std::shared_ptr<cADODBRecordset> m_Dodavatele;
    bool m_ItemClicked = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
