#pragma once
// One attribute template of a kind of passport (a row of PasportyPolozky): the name, caption
// and type of the value it defines; a group template holds its child templates in Predpisy.
// A plain holder filled by the wizards.
#include "KVRZaklad/passports/cPasportValue.h"

#include <QString>
#include <QVariant>
#include <memory>

class cPasportPredpisy;

class cPasportPredpis {
public:
    cPasportPredpis();
    ~cPasportPredpis();
    cPasportPredpis(const cPasportPredpis&) = delete;
    cPasportPredpis& operator=(const cPasportPredpis&) = delete;

    // The child templates; null until a caller sets a list.
    std::shared_ptr<cPasportPredpisy> Predpisy() const { return m_Predpisy; }
    void setPredpisy(std::shared_ptr<cPasportPredpisy> value) { m_Predpisy = std::move(value); }
    int TypPasportu() const { return m_TypPasportu; }
    void setTypPasportu(int value) { m_TypPasportu = value; }
    int RecordID() const { return m_RecordID; }
    void setRecordID(int value) { m_RecordID = value; }
    // Null for a top-level template; Empty until set.
    QVariant ParentID() const { return m_ParentID; }
    void setParentID(const QVariant& value) { m_ParentID = value; }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    QString Key() const { return m_Key; }
    void setKey(const QString& value) { m_Key = value; }
    VarType_Const ValueType() const { return m_ValueType; }
    void setValueType(VarType_Const value) { m_ValueType = value; }
    int Poradi() const { return m_Poradi; }
    void setPoradi(int value) { m_Poradi = value; }
    int UserDefine() const { return m_UserDefine; }
    void setUserDefine(int value) { m_UserDefine = value; }
    QVariant Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QVariant& value) { m_Poznamka = value; }
    bool Show() const { return m_Show; }
    void setShow(bool value) { m_Show = value; }
    bool Child() const { return m_Child; }
    void setChild(bool value) { m_Child = value; }
    // Held as text: Null gives the empty text, a number its text.
    QVariant Rozmer() const { return m_Rozmer; }
    void setRozmer(const QVariant& value);

private:
    std::shared_ptr<cPasportPredpisy> m_Predpisy;
    int m_TypPasportu = 0;
    int m_RecordID = 0;
    QVariant m_ParentID;
    QString m_Nazev;
    QString m_Key;
    VarType_Const m_ValueType = VarType_Const(0);
    int m_Poradi = 0;
    int m_UserDefine = 0;
    QVariant m_Poznamka;
    bool m_Show = false;
    bool m_Child = false;
    QString m_Rozmer;
};
