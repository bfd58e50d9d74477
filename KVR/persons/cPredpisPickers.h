#pragma once
// The house, unit and tenant pickers of the prescription archive's windows: the house combo
// lists the buildings handed in, the unit combo the units of the chosen house with their
// tenants, the tenant combo the person register. Typed text is resolved when the focus leaves a
// combo: a house or unit whose caption contains it, a person whose name or birth or company
// number begins with it or whose SIPO number equals it; what resolves to nothing keeps the
// focus with a warning. A tenant not found may be made at once in the register's new-person
// card; the combo then re-reads the persons and takes the new one.
#include "KVRZaklad/persons/cNajemciJednotek.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QComboBox;
class RecordsetModel;
class cADODBRecordset;
class cAgenda;
class cPasport;
class cPasporty;
class IMainWindow;

class cPredpisPickers : public QObject {
    Q_OBJECT
public:
    // Source: the owner window's error source ("KVR.frmPredpisyArchivFilter").
    cPredpisPickers(IMainWindow& Main, QComboBox* Dum, QComboBox* Objekt, QComboBox* Najemnik, QString Source);
    ~cPredpisPickers() override;

    // Fills the house combo, in the collection's order; the collection stays the caller's.
    void setPasportyDomy(cPasporty* value);
    // The buildings' captions with their IDs as item data, none selected.
    static void NaplnDomy(QComboBox* Dum, cPasporty* Domy);
    // Binds the tenant combo to the person rows ("SELECT * FROM sqlNajemnici;").
    void setNajemnici(std::shared_ptr<cADODBRecordset> value);
    std::shared_ptr<cADODBRecordset> Najemnici() const { return m_Najemnici; }
    // The person rows of the agenda ("SELECT * FROM sqlNajemnici;"), as the windows whose cards
    // hold these pickers read them once for all their cards.
    static std::shared_ptr<cADODBRecordset> OtevriOsoby(cAgenda& Agenda);

    // -1 for none; setting one not listed selects none. A house set loads its units.
    qint32 DumID() const;
    void setDumID(qint32 value);
    qint32 ObjektID() const;
    void setObjektID(qint32 value);
    // Who the card names a unit by, from the unit's tenancies and the passport's own tenant
    // (Ulozeny): the tenant of the card's day or month, not one whose tenancy begins only after it.
    using Jmenovany = std::function<QVariant(const cNajemciJednotek&, int Pasport, const QVariant& Ulozeny)>;
    // Set before a house is chosen; unset, a unit is named by the passport's own tenant.
    void setJmenovany(Jmenovany value) { m_Jmenovany = std::move(value); }
    // The name of the chosen unit's tenant as the card names it; "" when none is chosen.
    QString ObjektNajemce() const;
    // Null without a chosen person; setting an ID not in the register changes nothing.
    QVariant NajemceID() const;
    void setNajemceID(const QVariant& value);
    // The title of the warnings about a typed house or unit ("Podmínky výběru").
    void setWarnTitle(const QString& value) { m_WarnTitle = value; }
    // Re-reads the persons and refills the tenant combo, keeping the chosen one.
    void RefreshNajemnik();
    // No house, no unit, no tenant.
    void Clear();

private:
    void LoadObjekty();
    bool ValidateDum();
    bool ValidateObjekt();
    // A typed house or unit: the first entry containing the text; empty selects none.
    bool ValidateTyped(QComboBox* Combo, QString& Tag, bool EmptyClears);
    bool ValidateNajemnik();
    bool TenantChosen() const;
    // The row of the first person matching the typed text, -1 for none.
    int FindPerson(const QString& Text) const;
    // Offers the new-person card; true when a person made there was taken.
    bool OfferNewPerson(const QString& Typed);
    void SelectPersonRow(int Row);
    bool Warn(const QString& Text) const;
    // The name the unit is listed and proposed with; the passport's tenant unless the card names another.
    QString NajemceObjektu(const cPasport& Objekt) const;
    // The row of the person in the tenant combo, -1 for none.
    int PersonRow(const QVariant& ID) const;

    IMainWindow& m_Main;
    QComboBox* m_Dum;
    QComboBox* m_Objekt;
    QComboBox* m_Najemnik;
    QString m_Source;
    cPasporty* m_PasportyDomy = nullptr;
    std::unique_ptr<cPasporty> m_Objekty;
    Jmenovany m_Jmenovany;
    cNajemciJednotek m_Najmy;   // of the chosen house's units, while m_Jmenovany is set
    std::shared_ptr<cADODBRecordset> m_Najemnici;
    RecordsetModel* m_Persons = nullptr;
    QString m_DumTag;
    QString m_ObjektTag;
    QString m_WarnTitle = QStringLiteral("Podmínky výběru");
};
