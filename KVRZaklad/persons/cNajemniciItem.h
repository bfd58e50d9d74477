/*
 * Gives typed access to values that the cEntityItem base keeps under column names. A getter picks
 * the reader that fits the column's type in Shape (Text, Long, Amount, or Value for dates), and
 * its setter passes the new value to SetValue under the same name. Double_Klic stands apart, in a
 * member of its own. Setters change this object alone; since SaveData is made private here, the
 * edited values cannot be stored through this type.
 */
#pragma once
// One person of the register (a row of Najemnici, as the person view sqlNajemnici shows it):
// a natural person or a firm with name, address, identification numbers, payment references,
// membership in the co-operative and bank account. Read only: it has no SaveData.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cNajemniciItem : public cEntityItem {
public:
    // A new column needs three matching places: a name here, an entry in Shape and a pair of
    // accessors. Using these constants instead of repeated literals lets the compiler catch a
    // misspelt name, but the text itself must still equal the column name in the row that is
    // loaded.
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString TypPoplatnika = QStringLiteral("TypPoplatnika");
        static inline const QString Jmeno = QStringLiteral("Jmeno");
        static inline const QString Prijmeni = QStringLiteral("Prijmeni");
        static inline const QString Titul = QStringLiteral("Titul");
        static inline const QString ObchJmeno = QStringLiteral("ObchJmeno");
        static inline const QString Obec = QStringLiteral("Obec");
        static inline const QString CastObce = QStringLiteral("CastObce");
        static inline const QString Ulice = QStringLiteral("Ulice");
        static inline const QString CisloOrientacni = QStringLiteral("CisloOrientacni");
        static inline const QString CisloPopisne = QStringLiteral("CisloPopisne");
        static inline const QString PSC = QStringLiteral("PSC");
        static inline const QString RCICO = QStringLiteral("RCICO");
        static inline const QString SIPO = QStringLiteral("SIPO");
        static inline const QString DIC = QStringLiteral("DIC");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Zelor = QStringLiteral("Zelor");
        static inline const QString ClenskeCislo = QStringLiteral("ClenskeCislo");
        static inline const QString VariabilniSymbol = QStringLiteral("VariabilniSymbol");
        static inline const QString DruhClenstvi = QStringLiteral("DruhClenstvi");
        static inline const QString DatumClenstviOd = QStringLiteral("DatumClenstviOd");
        static inline const QString DatumClenstviDo = QStringLiteral("DatumClenstviDo");
        static inline const QString ClenskyPodil = QStringLiteral("ClenskyPodil");
        static inline const QString Ucet = QStringLiteral("Ucet");
        static inline const QString SmerovyKod = QStringLiteral("SmerovyKod");
        static inline const QString NazevBanky = QStringLiteral("NazevBanky");
        static inline const QString SidloBanky = QStringLiteral("SidloBanky");
        static inline const QString SpecifickySymbol = QStringLiteral("SpecifickySymbol");
        // Not listed in Shape, and the accessors of that name do not use this constant: they work
        // on m_Double_Klic.
        static inline const QString Double_Klic = QStringLiteral("Double_Klic");
    };
    // The base is built before any member of this class exists, which is why Shape must be static
    // and may not depend on the object.
    cNajemniciItem() : cEntityItem(Shape()) { }
    // Returns a reference to one object that lives until the program ends, so callers may hold on
    // to it.
    static const EntityShape& Shape();

    // 1 a natural person; any other value a firm.
    int TypPoplatnika() const { return Long(Col::TypPoplatnika); }
    // Decides which fields FullName uses. Going from 1 to 0 switches it from Prijmeni, Jmeno and
    // Titul to ObchJmeno; the fields themselves are not cleared, so setting 1 again brings the
    // former name back.
    void setTypPoplatnika(int value) { SetValue(Col::TypPoplatnika, value); }
    QString Jmeno() const { return Text(Col::Jmeno); }
    void setJmeno(const QString& value) { SetValue(Col::Jmeno, value); }
    QString Prijmeni() const { return Text(Col::Prijmeni); }
    void setPrijmeni(const QString& value) { SetValue(Col::Prijmeni, value); }
    QString Titul() const { return Text(Col::Titul); }
    void setTitul(const QString& value) { SetValue(Col::Titul, value); }
    // Used by FullName for firms; for a natural person it may be filled but does not show there.
    QString ObchJmeno() const { return Text(Col::ObchJmeno); }
    void setObchJmeno(const QString& value) { SetValue(Col::ObchJmeno, value); }
    QString Obec() const { return Text(Col::Obec); }
    void setObec(const QString& value) { SetValue(Col::Obec, value); }
    QString CastObce() const { return Text(Col::CastObce); }
    void setCastObce(const QString& value) { SetValue(Col::CastObce, value); }
    QString Ulice() const { return Text(Col::Ulice); }
    void setUlice(const QString& value) { SetValue(Col::Ulice, value); }
    // In UliceFull this number comes last, after the slash, although it is declared before
    // CisloPopisne.
    QString CisloOrientacni() const { return Text(Col::CisloOrientacni); }
    void setCisloOrientacni(const QString& value) { SetValue(Col::CisloOrientacni, value); }
    QString CisloPopisne() const { return Text(Col::CisloPopisne); }
    void setCisloPopisne(const QString& value) { SetValue(Col::CisloPopisne, value); }
    // Kept as text, so a leading zero or the blank in "110 00" survives, and Adresa prints it
    // unchanged.
    QString PSC() const { return Text(Col::PSC); }
    void setPSC(const QString& value) { SetValue(Col::PSC, value); }
    QString RCICO() const { return Text(Col::RCICO); }
    void setRCICO(const QString& value) { SetValue(Col::RCICO, value); }
    QString SIPO() const { return Text(Col::SIPO); }
    void setSIPO(const QString& value) { SetValue(Col::SIPO, value); }
    QString DIC() const { return Text(Col::DIC); }
    void setDIC(const QString& value) { SetValue(Col::DIC, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // A whole number with 0 as its default in Shape, so callers get an int and need no Null check;
    // DruhClenstvi works the same way.
    int Zelor() const { return Long(Col::Zelor); }
    void setZelor(int value) { SetValue(Col::Zelor, value); }
    QString ClenskeCislo() const { return Text(Col::ClenskeCislo); }
    void setClenskeCislo(const QString& value) { SetValue(Col::ClenskeCislo, value); }
    QString VariabilniSymbol() const { return Text(Col::VariabilniSymbol); }
    void setVariabilniSymbol(const QString& value) { SetValue(Col::VariabilniSymbol, value); }
    int DruhClenstvi() const { return Long(Col::DruhClenstvi); }
    void setDruhClenstvi(int value) { SetValue(Col::DruhClenstvi, value); }
    // A date or Null, as stored.
    QVariant DatumClenstviOd() const { return Value(Col::DatumClenstviOd); }
    // Takes a QVariant so that a missing date can be passed as Null; a QDate parameter would have
    // no such value. The same holds for the end date, and the order of the two dates is not
    // checked.
    void setDatumClenstviOd(const QVariant& value) { SetValue(Col::DatumClenstviOd, value); }
    QVariant DatumClenstviDo() const { return Value(Col::DatumClenstviDo); }
    void setDatumClenstviDo(const QVariant& value) { SetValue(Col::DatumClenstviDo, value); }
    // Read as vb::Currency rather than double, so decimal amounts do not pick up binary rounding
    // errors. Shape's default is a zero amount.
    vb::Currency ClenskyPodil() const { return Amount(Col::ClenskyPodil); }
    // Currency is not one of QVariant's own types, so it has to be wrapped with fromValue, just as
    // the default in Shape is.
    void setClenskyPodil(const vb::Currency& value) { SetValue(Col::ClenskyPodil, QVariant::fromValue(value)); }
    QString Ucet() const { return Text(Col::Ucet); }
    void setUcet(const QString& value) { SetValue(Col::Ucet, value); }
    QString SmerovyKod() const { return Text(Col::SmerovyKod); }
    void setSmerovyKod(const QString& value) { SetValue(Col::SmerovyKod, value); }
    QString NazevBanky() const { return Text(Col::NazevBanky); }
    void setNazevBanky(const QString& value) { SetValue(Col::NazevBanky, value); }
    QString SidloBanky() const { return Text(Col::SidloBanky); }
    void setSidloBanky(const QString& value) { SetValue(Col::SidloBanky, value); }
    QString SpecifickySymbol() const { return Text(Col::SpecifickySymbol); }
    void setSpecifickySymbol(const QString& value) { SetValue(Col::SpecifickySymbol, value); }
    // Carried, not loaded: the DOUBLE export reads the column itself.
    QString Double_Klic() const { return m_Double_Klic; }
    void setDouble_Klic(const QString& value) { m_Double_Klic = value; }

    // "Novák Jan, Ing." for a natural person, the trade name of a firm.
    QString FullName() const;
    // "Dlouhá 123/4".
    QString UliceFull() const;
    // "Dlouhá 123/4, 110 00  Praha".
    QString Adresa() const;

private:
    using cEntityItem::SaveData;

    // Empty until setDouble_Klic is called. Loading a row leaves it as it was, because the shape
    // has no column for it.
    QString m_Double_Klic;
};
