#pragma once
// One floor of a planned building: its caption, number, key in the plan and how many flats
// and non-residential spaces the building wizard creates on it.
#include <QString>

class cPasportDumWizPatro {
public:
    QString Name() const { return m_Name; }
    void setName(const QString& value) { m_Name = value; }
    int Level() const { return m_Level; }
    void setLevel(int value) { m_Level = value; }
    QString Key() const { return m_Key; }
    void setKey(const QString& value) { m_Key = value; }
    int Byty() const { return m_Byty; }
    void setByty(int value) { m_Byty = value; }
    int Prostory() const { return m_Prostory; }
    void setProstory(int value) { m_Prostory = value; }

private:
    QString m_Name;
    int m_Level = 0;
    QString m_Key;
    int m_Byty = 0;
    int m_Prostory = 0;
};
