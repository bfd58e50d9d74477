#pragma once
// One prescription of a unit for a period (a row of Predpisy) with its lines, and what the
// archive view adds for display.
#include "KVRZaklad/core/entity/UnitDisplayFields.h"
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <QDate>
#include <memory>

class cPredpisyPolozky;

class cPredpisyItem : public cEntityItem, public UnitDisplayFields {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString Obdobi = QStringLiteral("Obdobi");
        static inline const QString Najemnik = QStringLiteral("Najemnik");
        static inline const QString DatumTvorby = QStringLiteral("DatumTvorby");
        static inline const QString Celkem = QStringLiteral("Celkem");
        static inline const QString Mena = QStringLiteral("Mena");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Export = QStringLiteral("Export");
        static inline const QString VS = QStringLiteral("VS");
        static inline const QString Jednotkove = QStringLiteral("Jednotkove");
        static inline const QString PocetObyvatel = QStringLiteral("PocetObyvatel");
        static inline const QString KUhrade = QStringLiteral("KUhrade");
        static inline const QString TypPredpisu = QStringLiteral("TypPredpisu");
        static inline const QString Splatno = QStringLiteral("Splatno");
        static inline const QString Doklad = QStringLiteral("Doklad");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Vystavil = QStringLiteral("Vystavil");
        static inline const QString CastecneDeleni = QStringLiteral("CastecneDeleni");
        static inline const QString Vyber = QStringLiteral("Vyber");
        static inline const QString PohodaFA = QStringLiteral("PohodaFA");
        static inline const QString Upominka = QStringLiteral("Upominka");
        static inline const QString BankovniUcet = QStringLiteral("BankovniUcet");
        static inline const QString Potvrzeno = QStringLiteral("Potvrzeno");
        static inline const QString Double_Doklad = QStringLiteral("Double_Doklad");
    };
    cPredpisyItem();
    ~cPredpisyItem() override;
    static const EntityShape& Shape();

    std::shared_ptr<cPredpisyPolozky> Polozky() const { return m_Polozky; }

    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    QString Obdobi() const { return Text(Col::Obdobi); }
    void setObdobi(const QString& value) { SetValue(Col::Obdobi, value); }
    int Najemnik() const { return Long(Col::Najemnik); }
    void setNajemnik(int value) { SetValue(Col::Najemnik, value); }
    QVariant DatumTvorby() const { return Value(Col::DatumTvorby); }
    void setDatumTvorby(const QVariant& value) { SetValue(Col::DatumTvorby, value); }
    vb::Currency Celkem() const { return Amount(Col::Celkem); }
    // A fresh prescription (total and amount due both 0) becomes due in full.
    void setCelkem(vb::Currency value);
    QString Mena() const { return Text(Col::Mena); }
    void setMena(const QString& value) { SetValue(Col::Mena, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    bool Export() const { return Bool(Col::Export); }
    void setExport(bool value) { SetValue(Col::Export, value); }
    QString VS() const { return Text(Col::VS); }
    void setVS(const QString& value) { SetValue(Col::VS, value); }
    bool Jednotkove() const { return Bool(Col::Jednotkove); }
    void setJednotkove(bool value) { SetValue(Col::Jednotkove, value); }
    double PocetObyvatel() const { return Single(Col::PocetObyvatel); }
    void setPocetObyvatel(double value) { SetValue(Col::PocetObyvatel, float(value)); }
    vb::Currency KUhrade() const { return Amount(Col::KUhrade); }
    void setKUhrade(vb::Currency value) { SetValue(Col::KUhrade, QVariant::fromValue(value)); }
    int TypPredpisu() const { return Long(Col::TypPredpisu); }
    void setTypPredpisu(int value) { SetValue(Col::TypPredpisu, value); }
    // A date or Null.
    QVariant Splatno() const { return Value(Col::Splatno); }
    void setSplatno(const QVariant& value) { SetValue(Col::Splatno, value); }
    QString Doklad() const { return Text(Col::Doklad); }
    void setDoklad(const QString& value) { SetValue(Col::Doklad, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Vystavil() const { return Text(Col::Vystavil); }
    void setVystavil(const QString& value) { SetValue(Col::Vystavil, value); }
    bool CastecneDeleni() const { return Bool(Col::CastecneDeleni); }
    void setCastecneDeleni(bool value) { SetValue(Col::CastecneDeleni, value); }
    bool Vyber() const { return Bool(Col::Vyber); }
    void setVyber(bool value) { SetValue(Col::Vyber, value); }
    int PohodaFA() const { return Long(Col::PohodaFA); }
    void setPohodaFA(int value) { SetValue(Col::PohodaFA, value); }
    qint16 Upominka() const { return qint16(Long(Col::Upominka)); }
    void setUpominka(qint16 value) { SetValue(Col::Upominka, QVariant::fromValue(value)); }
    int BankovniUcet() const { return Long(Col::BankovniUcet); }
    void setBankovniUcet(int value) { SetValue(Col::BankovniUcet, value); }
    bool Potvrzeno() const { return Bool(Col::Potvrzeno); }
    void setPotvrzeno(bool value) { SetValue(Col::Potvrzeno, value); }
    QString Double_Doklad() const { return Text(Col::Double_Doklad); }
    void setDouble_Doklad(const QString& value) { SetValue(Col::Double_Doklad, value); }

    // Already paid: Celkem less KUhrade.
    vb::Currency JizUhrazeno() const { return Celkem() - KUhrade(); }
    // The due date for reminders: Splatno when it is a date, else the day the month's run
    // gives its period for the agenda's day of payment Den (0 or less: the period's last day),
    // never before the period; today without a period, invalid when it is not a number.
    QDate DatumSplatnosti(int Den = 0) const;
    static QDate DatumSplatnosti(const QVariant& Splatno, const QString& Obdobi, int Den);
    // The due date of a period for the day of the month of the agenda's setting: a day beyond
    // the month's end runs on into the next month; 0 or less gives the period's last day.
    static QDate SplatnostObdobi(int Rok, int Mesic, int Den);

    // Display values of the archive view, held in memory only.
    QString Kod() const { return m_Kod; }
    void setKod(const QString& value) { m_Kod = value; }
    QString KodPopis() const { return m_KodPopis; }
    void setKodPopis(const QString& value) { m_KodPopis = value; }

    // Gives the ID (handed to the lines) and, when NewGUID is not empty, the RowGUID.
    void NewID(int lNewID, const QString& NewGUID = QString());
    // A copy with the same ID, RowGUID and values, NewRecord True and no lines. Saved, it
    // becomes a row of its own, with a new ID and RowGUID.
    std::shared_ptr<cPredpisyItem> Clone() const;

protected:
    void IDAssigned(int previousID) override;
    void BeforeInsert() override;

private:
    std::shared_ptr<cPredpisyPolozky> m_Polozky;
    QString m_Kod;
    QString m_KodPopis;
    // A copy of a stored prescription: its save gives it a row and lines of its own.
    bool m_CopyOfStored = false;
};
