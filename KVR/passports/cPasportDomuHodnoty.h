#pragma once
// The building card's list of the values of one attribute group and what activating a row
// does: the general editor by the value's type, the choice of region and ownership, and the
// building's technical-records windows. Edits change the passport in memory and mark the card.
#include "KVR/shell/CommandNames.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class IPasportDomuEvidence;
class IRegionyAdresa;
class QTreeWidgetItem;
class cPasportValue;
class frmPasportDomu;

class cPasportDomuHodnoty {
public:
    explicit cPasportDomuHodnoty(frmPasportDomu& Card);

    // The group path the list shows ("Revize" for the devices).
    QString Tag() const { return m_Tag; }
    void setTag(const QString& value) { m_Tag = value; }
    // Fills the list with the values of the group at the path.
    void ShowGroup(const QString& Path);
    // Activation of the selected row.
    void UpravHodnotu();
    void AktualizujAdresu(const QVariant& Adresa, qint32 TypDodavatele);

    // Value names of the delivery types 0 to 5 and the meter purposes 1 to 4.
    static int TypDodavatele(const QString& Name);
    static int UrceniMeridla(const QString& Name);

private:
    QString RowText(const cPasportValue& Value) const;
    std::shared_ptr<IRegionyAdresa> Regiony() const;
    void VyberRegion(QTreeWidgetItem* Row, int Kind);
    void ZadejObecnouHodnotu(QTreeWidgetItem* Row);
    void VyberVlastnictvi(QTreeWidgetItem* Row);
    using Setup = std::function<void(IPasportDomuEvidence&)>;
    void OtevriEvidenci(cCommandName Window, const QString& Kind, const QString& Ident, const QString& Caption,
                        const QString& FailText, const Setup& setup);
    void OtevriVytahy();
    void DomovniDuvernik();
    void ZadejAdresuTabulkou(QTreeWidgetItem* Row);
    void MeridlaHodnot(QTreeWidgetItem* Row);

    frmPasportDomu& m_Card;
    QString m_Tag;
};
