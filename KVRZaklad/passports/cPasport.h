#pragma once
// One node of the property hierarchy: a row of Pasporty (a group of buildings, a building, a
// floor or a unit) with the tree of its typed attribute values.
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/core/entity/EntityRowAsRead.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class cADODBRecordset;
class cConnection;
class cMajetkovaSkupina;
class cNajemce;
class cPasportBytu;
class cPasportDumWizPatra;
class cPasportPredpisy;
class cPasportProstor;
class cPasportValue;
class cPasportValues;
class cPocetObyvatel;

// Passport kinds (column PasportType); floor rows carry 4, outside the enumeration.
enum enmTypyPasportu : int {
    kvrTypPasportuBlok = 0,
    kvrTypPasportuDum = 1,
    kvrTypPasportuByt = 2,
    kvrTypPasportuProstor = 3,
};

class cPasport : public std::enable_shared_from_this<cPasport> {
public:
    cPasport();
    ~cPasport();
    cPasport(const cPasport&) = delete;
    cPasport& operator=(const cPasport&) = delete;

    int ID() const { return m_ID; }
    // Only stores it: a following LoadData without RecordID reads that row.
    void setID(int value) { m_ID = value; }
    // "ID" followed by ID: the key of the node in the lists, the tree and the tree control.
    QString Key() const;
    int Level() const { return m_Level; }
    QVariant ParentID() const { return m_ParentID; }
    void setParentID(const QVariant& value) { m_ParentID = value; }
    QVariant Caption() const { return m_Caption; }
    void setCaption(const QVariant& value) { m_Caption = value; }
    enmTypyPasportu PasportType() const { return m_PasportType; }
    QVariant PasportSource() const { return m_PasportSource; }
    QVariant Note() const { return m_Note; }
    void setNote(const QVariant& value) { m_Note = value; }
    QVariant Cislo() const { return m_Cislo; }
    void setCislo(const QVariant& value) { m_Cislo = value; }
    QVariant Najemce() const { return m_Najemce; }
    void setNajemce(const QVariant& value) { m_Najemce = value; }
    // A display text filled by lists and windows; never read from or written to the file.
    QVariant NajemceCaption() const { return m_NajemceCaption; }
    void setNajemceCaption(const QVariant& value) { m_NajemceCaption = value; }
    QString MajetkovaSkupina() const { return m_MajetkovaSkupina; }
    void setMajetkovaSkupina(const QString& value) { m_MajetkovaSkupina = value; }
    int Poradi() const { return m_Poradi; }
    void setPoradi(int value) { m_Poradi = value; }
    // 0: no account.
    int BankovniUcet() const { return m_BankovniUcet; }
    void setBankovniUcet(int value) { m_BankovniUcet = value; }

    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }

    // Path access: keys joined by "\", enclosing groups first. A key the tree lacks raises
    // the collection's error; a path through a value without members raises 91.
    QVariant Value(const QString& Name) const;
    void setValue(const QString& Name, const QVariant& value);
    std::shared_ptr<cPasportValue> ValueObject(const QString& Name) const;
    std::shared_ptr<cPasportValues> Values() const { return m_Values; }
    void setValues(std::shared_ptr<cPasportValues> value) { m_Values = std::move(value); }
    // The building wizard's floor plan.
    std::shared_ptr<cPasportDumWizPatra> Patra() const { return m_Patra; }
    void setPatra(std::shared_ptr<cPasportDumWizPatra> value) { m_Patra = std::move(value); }
    // Replaces Values by an empty value tree built from the templates.
    void VytvorPromenne(const cPasportPredpisy& oPredpisy);

    // A new, unloaded detail record bound to this node; none for another kind of node (and
    // for a node that no shared pointer holds).
    std::shared_ptr<cPasportBytu> PasportBytu();
    std::shared_ptr<cPasportProstor> PasportProstor();
    // The unit's collections, made and loaded on first use and kept for the node's life.
    std::shared_ptr<cMajetkovaSkupina> MajetkovaSkupinaObj();
    std::shared_ptr<cNajemce> NajemceObj();
    std::shared_ptr<cPocetObyvatel> PocetObyvatel();

    // Fills the node from the current row; raises for a missing column or a Null ID, Level or
    // PasportType. Takes the recordset's connection when the node has none.
    void GetDataRS(cADODBRecordset& Recordset);
    // Reads the node's row and, when asked, its value tree. True on success.
    bool LoadData(std::optional<int> RecordID = std::nullopt, bool AutoLoadValues = true);
    // Writes the row and, unless HeadOnly, the changed values, all in one transaction.
    bool SaveData(bool HeadOnly = false);
    // The caption, or for a unit "unit / floor / building[ / group]".
    QString FullPathName() const;

    // Raised when the collaborators report a new, changed or deleted record.
    EntityEvent<> MajetkovaSkupinaChanged;
    EntityEvent<> NajemceChanged;
    EntityEvent<> PocetObyvatelChanget;

private:
    static std::shared_ptr<cPasportValues> BuildValueTree(const cPasportPredpisy& oPredpisy);
    template <class C>
    std::shared_ptr<C> Collaborator(std::shared_ptr<C>& held, EntityEvent<> cPasport::*changed);
    template <class R>
    std::shared_ptr<R> Record(const QString& procedure, enmTypyPasportu type);
    bool LoadValues(cPasportValues& values, const QVariant& group, cADODBRecordset& rs);
    static void ReadValue(cPasportValue& value, cADODBRecordset& row);
    bool SaveValues(const cPasportValues* values, cADODBRecordset& rs);
    // The row's columns a save writes, in the form it writes them.
    QVariantList RowValues() const;
    void WriteRow();
    void WriteValue(cPasportValue& value, cADODBRecordset& rs);
    std::shared_ptr<cPasportValue> ValueByPath(const QString& Name) const;

    std::shared_ptr<cPasportValues> m_Values;
    std::shared_ptr<cPasportDumWizPatra> m_Patra;
    std::shared_ptr<cConnection> m_Connection;
    int m_ID = 0;
    int m_Level = 0;
    QVariant m_ParentID;
    QVariant m_Caption;
    enmTypyPasportu m_PasportType = kvrTypPasportuBlok;
    QVariant m_PasportSource;
    QVariant m_Note;
    QVariant m_Cislo;
    QVariant m_Najemce;
    QVariant m_NajemceCaption;
    QString m_MajetkovaSkupina;
    int m_Poradi = 0;
    int m_BankovniUcet = 0;
    // The row as last read or written, and the values written by a save not yet committed: a
    // row or value another user changed meanwhile is refused, not overwritten.
    EntityRowAsRead m_AsRead;
    std::vector<cPasportValue*> m_Written;
    std::shared_ptr<cMajetkovaSkupina> oMajetkovaSkupina;
    std::shared_ptr<cNajemce> oNajemce;
    std::shared_ptr<cPocetObyvatel> oPocetObyvatel;
    // Lives as long as the node: the collaborators' handlers reach the node only through it.
    std::shared_ptr<cPasport*> m_Self;
};
