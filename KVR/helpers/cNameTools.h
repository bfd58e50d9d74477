#pragma once
// A person's name as the printed statements write it.
#include <QString>

class cNameTools {
public:
    QString Jmeno() const { return m_Jmeno; }
    void setJmeno(const QString& value) { m_Jmeno = value; }
    QString RodneCislo() const { return m_RodneCislo; }
    void setRodneCislo(const QString& value) { m_RodneCislo = value; }
    QString Prijmeni() const { return m_Prijmeni; }
    void setPrijmeni(const QString& value) { m_Prijmeni = value; }
    QString Titul() const { return m_Titul; }
    void setTitul(const QString& value) { m_Titul = value; }

    // First name, two blanks, surname, and the title after two more blanks; without a first
    // name one leading blank stays.
    QString JmenoPrijmeni() const;
    // The same text: the statements print it with the first name first.
    QString PrijmeniJmeno() const { return JmenoPrijmeni(); }
    // As a letter is addressed: the title before the name, single blanks ("Ing. Jan Novák").
    QString TitulJmenoPrijmeni() const;

private:
    QString m_Jmeno;
    QString m_RodneCislo;
    QString m_Prijmeni;
    QString m_Titul;
};
