#pragma once
// Reminders of unpaid prescriptions with late-payment penalties: built from the prescriptions
// still due, stored as one run (each reminder with its lines in one transaction), read back.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "KVRZaklad/payments/cUpominkyItem.h"
#include "KVRZaklad/payments/enmUpominky.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>

class cUpominky : public cEntityCollection<cUpominkyItem> {
public:
    void setVyber(int value) { m_Vyber = value; }
    void setDny(int value) { m_Dny = value; }
    void setPasport(int value) { m_Pasport = value; }
    void setPodminka(int value) { m_Podminka = value; }
    void setPodminkaCastka(vb::Currency value) { m_PodminkaCastka = value; }
    void setPenale(int value) { m_Penale = value; }
    void setPenalePromile(float value) { m_PenalePromile = value; }
    // The least per mille penalty for each begun month of delay (default 25 Kč).
    void setPenaleMinimum(vb::Currency value) { m_PenaleMinimum = value; }
    // The agenda's day of payment (its PredpisySplatnost), for prescriptions stored without a due date.
    void setSplatnostDen(int value) { m_SplatnostDen = value; }
    void setPenaleCastka(vb::Currency value) { m_PenaleCastka = value; }

    // The penalty of an amount due `Dny` days late (negative: not due yet); per mille at least
    // PenaleMinimum for each begun month.
    static vb::Currency VypoctiPenale(int Penale, float PenalePromile, vb::Currency PenaleMinimum, vb::Currency PenaleCastka,
                                      vb::Currency KUhrade, int Dny);
    // What lowered a prescription's debt on a day: a payment, or a credit set against it.
    struct Uhrada {
        QDate Datum;
        vb::Currency Castka;
    };
    // The penalty of what stays due (KUhrade) from the due date to the processing date, each span
    // between the days of the payments reckoned on what was owed in it.
    static vb::Currency VypoctiPenale(int Penale, float PenalePromile, vb::Currency PenaleMinimum, vb::Currency PenaleCastka,
                                      vb::Currency KUhrade, const QDate& Splatnost, const QDate& Zpracovani,
                                      QList<Uhrada> Uhrady);
    // The due date of a prescription: Splatno, else the day the month's run gives its period
    // for the agenda's day of payment Den (0: the period's last day), else today.
    static QDate DatumSplatnosti(const QVariant& Splatno, const QString& Obdobi, int Den);

    // Builds the reminders in memory from the unpaid, unconfirmed prescriptions. A payer's open
    // credits of the unit are set against what is due first, oldest due first: a payer whose
    // balance is not positive gets no reminder.
    void VytvorUpominky();
    // The payers of the built reminders who have payments without a unit, which the reminders
    // do not count.
    const QList<cNeprirazenePlatby::Platce>& NeprirazenePlatby() const { return m_Neprirazene; }
    // What the last SaveData left out because another station paid or deleted it meanwhile.
    const QStringList& Vynechane() const { return m_Vynechane; }
    // Stores the ticked reminders as one run in one transaction: every reminder with its lines
    // and the ordinals of its prescriptions, or nothing (the reminders stay new). False when
    // none is ticked or one fails. The run's reminders share its time, and the letter's text
    // is stored with the penalty's terms.
    bool SaveData(const QString& ReportKey, const QString& Nadpis, const QString& UpominkaText);
    // The stored reminders of one run (a key of 32 hexadecimal digits).
    using cEntityCollectionBase::LoadData;
    bool LoadData(const QString& ReportKey);
    // Deletes a stored reminder with its lines and gives its prescriptions back the ordinal of
    // their latest remaining reminder.
    bool DeleteRecord(const QString& Key);
    // The stored runs, newest first: column 0 the processing date (with the run's time), 1 the
    // run key, 2 the first reminder's ID, 3 its letter text, by row.
    bool SeznamUpominek(QList<QVariantList>& aVarItems) const;

    EntityEvent<float> InitProgressBar;
    EntityEvent<> UpdateBar;

private:
    struct Radek;
    bool Vybran(const Radek& radek, const QDate& zpracovani) const;
    QHash<int, QList<Uhrada>> NactiUhrady() const;
    void ZpracujSkupinu(QList<Radek>& Skupina, const QHash<int, QList<Uhrada>>& Uhrady);
    void PridejUpominku(const TypedPtr& upominka);
    void NajdiNeprirazene();
    bool UlozUpominku(const TypedPtr& upominka);

    int m_Vyber = 0;
    int m_Dny = 0;
    int m_SplatnostDen = 0;
    int m_Pasport = 0;
    int m_Podminka = 0;
    vb::Currency m_PodminkaCastka;
    int m_Penale = 0;
    float m_PenalePromile = 0;
    vb::Currency m_PenaleMinimum = cPoplatekZProdleni::VychoziMinimumCastka();
    vb::Currency m_PenaleCastka;
    QList<cNeprirazenePlatby::Platce> m_Neprirazene;
    QStringList m_Vynechane;
};
