/*
 * Keeps the stored values of one reminder in the entity base under the column names of Col, and
 * reads and writes them through accessors that convert between a QVariant and a typed value.
 * Display and working values sit beside them in plain members that bypass the base. The lines are
 * a separate collection held by a shared pointer, and callers reach it through the reminder.
 * Whoever changes lines already held has to have the totals counted again, since an accessor only
 * returns what was last set in its column.
 */
#pragma once
// One reminder (a row of Upominky): the letter asking one payer to pay the overdue
// prescriptions of one unit, with its lines; its totals follow the lines as they are added.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QDateTime>
#include <memory>

// A forward declaration is enough, because the lines are only held and returned through a
// shared_ptr; code that calls into them must include their own header.
class cUpominkyPredpisy;

class cUpominkyItem : public cEntityItem {
public:
    // Inline statics give each name one object in the whole program, so the header needs no
    // matching definitions in a .cpp. Getter and setter take the name from here and so cannot
    // drift apart.
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString Najemce = QStringLiteral("Najemce");
        static inline const QString DatumZpracovani = QStringLiteral("DatumZpracovani");
        static inline const QString Zpracoval = QStringLiteral("Zpracoval");
        static inline const QString Celkem = QStringLiteral("Celkem");
        static inline const QString KUhrade = QStringLiteral("KUhrade");
        static inline const QString Uhrazeno = QStringLiteral("Uhrazeno");
        static inline const QString Penale = QStringLiteral("Penale");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Polozek = QStringLiteral("Polozek");
        static inline const QString Nadpis = QStringLiteral("Nadpis");
        static inline const QString TextUpominka = QStringLiteral("TextUpominka");
        static inline const QString ReportKey = QStringLiteral("ReportKey");
    };
    cUpominkyItem();
    ~cUpominkyItem() override;
    static const EntityShape& Shape();

    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    int Najemce() const { return Long(Col::Najemce); }
    void setNajemce(int value) { SetValue(Col::Najemce, value); }
    // Gives the day only: after setCasZpracovani with 5 March 14:30 it answers 5 March, as toDate
    // drops the time.
    QDate DatumZpracovani() const { return Value(Col::DatumZpracovani).toDate(); }
    // Replaces the whole value of the column, so a time stored there by setCasZpracovani is lost
    // when this is called after it.
    void setDatumZpracovani(const QDate& value) { SetValue(Col::DatumZpracovani, value); }
    // The moment a run is stored: its day with the time, which tells two runs of a day apart.
    void setCasZpracovani(const QDateTime& value) { SetValue(Col::DatumZpracovani, value); }
    QString Zpracoval() const { return Text(Col::Zpracoval); }
    void setZpracoval(const QString& value) { SetValue(Col::Zpracoval, value); }
    vb::Currency Celkem() const { return Amount(Col::Celkem); }
    // A currency is not a type QVariant can be built from directly, hence fromValue here and in
    // the other amount setters.
    void setCelkem(vb::Currency value) { SetValue(Col::Celkem, QVariant::fromValue(value)); }
    vb::Currency KUhrade() const { return Amount(Col::KUhrade); }
    void setKUhrade(vb::Currency value) { SetValue(Col::KUhrade, QVariant::fromValue(value)); }
    vb::Currency Uhrazeno() const { return Amount(Col::Uhrazeno); }
    void setUhrazeno(vb::Currency value) { SetValue(Col::Uhrazeno, QVariant::fromValue(value)); }
    vb::Currency Penale() const { return Amount(Col::Penale); }
    void setPenale(vb::Currency value) { SetValue(Col::Penale, QVariant::fromValue(value)); }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    int Polozek() const { return Long(Col::Polozek); }
    void setPolozek(int value) { SetValue(Col::Polozek, value); }
    QString Nadpis() const { return Text(Col::Nadpis); }
    void setNadpis(const QString& value) { SetValue(Col::Nadpis, value); }
    QString TextUpominka() const { return Text(Col::TextUpominka); }
    void setTextUpominka(const QString& value) { SetValue(Col::TextUpominka, value); }
    QString ReportKey() const { return Text(Col::ReportKey); }
    void setReportKey(const QString& value) { SetValue(Col::ReportKey, value); }

    // Display and working fields, never stored.
    QString Nazev() const { return m_Nazev; }
    // This setter and those below assign a member and do not call SetValue, so no column changes
    // through them.
    void setNazev(const QString& value) { m_Nazev = value; }
    QString Objekt() const { return m_Objekt; }
    void setObjekt(const QString& value) { m_Objekt = value; }
    QString Dum() const { return m_Dum; }
    void setDum(const QString& value) { m_Dum = value; }
    int DumID() const { return m_DumID; }
    void setDumID(int value) { m_DumID = value; }
    bool ItemCheck() const { return m_ItemCheck; }
    void setItemCheck(bool value) { m_ItemCheck = value; }

    // The reference lives as long as the reminder; copy the shared_ptr to keep the lines longer.
    // Only the pointer is const: the lines can be changed through it, even from a const reminder.
    const std::shared_ptr<cUpominkyPredpisy>& Polozky() const { return m_Polozky; }
    // The totals, the count and the ordinal counted again from the lines held.
    void PrepoctiSoucty();

protected:
    void IDAssigned(int previousID) override;

private:
    void LineAdded(const cEntityItem& line);

    QString m_Nazev;
    QString m_Objekt;
    QString m_Dum;
    int m_DumID = 0;
    bool m_ItemCheck = false;
    std::shared_ptr<cUpominkyPredpisy> m_Polozky;
};
