#pragma once
// A light record of one person of the register: the values of a row of Najemnici as they were
// given, and the three texts made of them (display name, street line, postal address). The
// register keeps one as the address the next new person starts with.
#include <QString>
#include <QVariant>

namespace jet {
class Recordset;
}

class cNajemnik {
public:
    cNajemnik();

#define KVR_NAJEMNIK_PROPERTY(Name)                                      \
    QVariant Name() const { return m_##Name; }                           \
    void set##Name(const QVariant& value) { m_##Name = value; }
    KVR_NAJEMNIK_PROPERTY(TypPoplatnika)
    KVR_NAJEMNIK_PROPERTY(Jmeno)
    KVR_NAJEMNIK_PROPERTY(Prijmeni)
    KVR_NAJEMNIK_PROPERTY(Titul)
    KVR_NAJEMNIK_PROPERTY(ObchJmeno)
    KVR_NAJEMNIK_PROPERTY(Obec)
    KVR_NAJEMNIK_PROPERTY(CastObce)
    KVR_NAJEMNIK_PROPERTY(Ulice)
    KVR_NAJEMNIK_PROPERTY(CisloOrientacni)
    KVR_NAJEMNIK_PROPERTY(CisloPopisne)
    KVR_NAJEMNIK_PROPERTY(PSC)
    KVR_NAJEMNIK_PROPERTY(RCICO)
    KVR_NAJEMNIK_PROPERTY(SIPO)
    KVR_NAJEMNIK_PROPERTY(DIC)
    KVR_NAJEMNIK_PROPERTY(Poznamka)
    KVR_NAJEMNIK_PROPERTY(Zelor)
    KVR_NAJEMNIK_PROPERTY(ClenskeCislo)
    KVR_NAJEMNIK_PROPERTY(VariabilniSymbol)
    KVR_NAJEMNIK_PROPERTY(DruhClenstvi)
    KVR_NAJEMNIK_PROPERTY(DatumClenstviOd)
    KVR_NAJEMNIK_PROPERTY(DatumClenstviDo)
    KVR_NAJEMNIK_PROPERTY(ClenskyPodil)
#undef KVR_NAJEMNIK_PROPERTY

    // "Příjmení Jméno, Titul" of a natural person (TypPoplatnika 1), else the trade name.
    QString FullName() const;
    // Street, " " and the descriptive number, "/" and the orientation number.
    QString UliceFull() const;
    // The street line, ", ", the postal code, two blanks and the town.
    QString Adresa() const;

    // Copies the current row; false at the end of the recordset (nothing changes) or when a
    // column is missing (logged and shown; the columns before it are taken).
    bool LoadData(jet::Recordset& rs);

private:
    QVariant m_ID;
    QVariant m_TypPoplatnika;
    QVariant m_Jmeno;
    QVariant m_Prijmeni;
    QVariant m_Titul;
    QVariant m_ObchJmeno;
    QVariant m_Obec;
    QVariant m_CastObce;
    QVariant m_Ulice;
    QVariant m_CisloOrientacni;
    QVariant m_CisloPopisne;
    QVariant m_PSC;
    QVariant m_RCICO;
    QVariant m_SIPO;
    QVariant m_DIC;
    QVariant m_Poznamka;
    QVariant m_Zelor;
    QVariant m_ClenskeCislo;
    QVariant m_VariabilniSymbol;
    QVariant m_DruhClenstvi;
    QVariant m_DatumClenstviOd;
    QVariant m_DatumClenstviDo;
    QVariant m_ClenskyPodil;
};
