#pragma once
// A passport card's list of the inspected devices of its building or unit: read once, at the
// first showing, from the inspections model's collection and kept in step with its events;
// opens a device's card, a new device's card, and deletes a device.
#include "KVR/passports/IRevize.h"

#include <QString>
#include <functional>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class cADODBRecordset;
class cAgenda;
class cPasport;
class IMainWindow;

class cPasportRevize {
public:
    // What the list takes of its card.
    struct Karta {
        QWidget* Window;
        IMainWindow& Main;
        cAgenda& Agenda;
        QTreeWidget* Seznam;    // the devices list
        QTreeWidget* Hodnoty;   // the values list it stands in for
        std::function<std::shared_ptr<cPasport>()> Pasport;
        bool* Loading;          // the card's loading flag, set while the devices are read
        std::function<QString()> Umisteni;   // a new device's place
        QString Zdroj;          // "KVR.frmPasportDomu": the error source's beginning
    };
    explicit cPasportRevize(Karta Card);
    ~cPasportRevize();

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
    std::shared_ptr<cADODBRecordset> NactiDodavatele();
    IRevize::ItemPtr Selected() const;
    void OtevriKartuZarizeni();
    void NovaKartaZarizeni();
    void OdstranZaznam();
    void OpenCard(const QString& Kind, const QString& Ident, const IRevize::ItemPtr& Item);

    Karta m_Card;
    std::shared_ptr<IRevize> m_Revize;
    std::shared_ptr<cADODBRecordset> m_Dodavatele;
    bool m_ItemClicked = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
