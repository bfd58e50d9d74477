#pragma once
// One month of a settlement item (a row of VyuctovaniPolozkyObdobi): its tenant, cost,
// advances, measured basis, persons and water.
#include "KVRVystupy/settlement/cSettlementItem.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"

#include <QDate>

class cVyuctovaniPolozkyObdobiItem : public cSettlementItem {
public:
    struct Col {
        static inline const QString Polozka = QStringLiteral("Polozka");
        static inline const QString Obdobi = QStringLiteral("Obdobi");
        static inline const QString Najemce = QStringLiteral("Najemce");
        static inline const QString Naklady = QStringLiteral("Naklady");
        static inline const QString Mereno = QStringLiteral("Mereno");
        static inline const QString NaJednotku = QStringLiteral("NaJednotku");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Predepsano = QStringLiteral("Predepsano");
        static inline const QString VynechatVypocet = QStringLiteral("VynechatVypocet");
        static inline const QString Merna_jednotka = QStringLiteral("Merna_jednotka");
        static inline const QString Pocet_osob = QStringLiteral("Pocet_osob");
        static inline const QString Mnozstvi_vody = QStringLiteral("Mnozstvi_vody");
        static inline const QString ProvedenOdecet = QStringLiteral("ProvedenOdecet");
    };
    cVyuctovaniPolozkyObdobiItem() : cSettlementItem(Shape()) { }
    static const EntityShape& Shape();

    int Polozka() const { return ParentID(); }
    void setPolozka(int value) { setParentID(value); }
    QString Obdobi() const { return Text(Col::Obdobi); }
    // Also sets the first and last day of the month; a text that is no period leaves them.
    void setObdobi(const QString& value);
    QDate ObdobiDateLO() const { return m_ObdobiDateLO; }
    QDate ObdobiDateHI() const { return m_ObdobiDateHI; }
    int Najemce() const { return Long(Col::Najemce); }
    void setNajemce(int value) { SetValue(Col::Najemce, value); }
    vb::Currency Naklady() const { return Amount(Col::Naklady); }
    void setNaklady(vb::Currency value) { SetAmount(Col::Naklady, value); }
    vb::Currency Predepsano() const { return Amount(Col::Predepsano); }
    void setPredepsano(vb::Currency value) { SetAmount(Col::Predepsano, value); }
    float Mereno() const { return Single(Col::Mereno); }
    void setMereno(float value) { SetSingle(Col::Mereno, value); }
    vb::Currency NaJednotku() const { return Amount(Col::NaJednotku); }
    void setNaJednotku(vb::Currency value) { SetAmount(Col::NaJednotku, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    bool VynechatVypocet() const { return Bool(Col::VynechatVypocet); }
    void setVynechatVypocet(bool value) { SetValue(Col::VynechatVypocet, value); }
    QString Merna_jednotka() const { return Text(Col::Merna_jednotka); }
    void setMerna_jednotka(const QString& value) { SetValue(Col::Merna_jednotka, value); }
    float Pocet_osob() const { return Single(Col::Pocet_osob); }
    void setPocet_osob(float value) { SetSingle(Col::Pocet_osob, value); }
    float Mnozstvi_vody() const { return Single(Col::Mnozstvi_vody); }
    void setMnozstvi_vody(float value) { SetSingle(Col::Mnozstvi_vody, value); }
    bool ProvedenOdecet() const { return Bool(Col::ProvedenOdecet); }
    void setProvedenOdecet(bool value) { SetValue(Col::ProvedenOdecet, value); }
    // The last day of the tenancy valid on the day before this month, when it ended within this
    // month and the month went to another tenant; known while the settlement is built, not stored.
    QDate KonecPredchozihoNajmu() const { return m_KonecPredchozihoNajmu; }
    void setKonecPredchozihoNajmu(const QDate& value) { m_KonecPredchozihoNajmu = value; }
    // The first day of the tenancy that followed that one, the day after it when none began
    // within the month; known with it.
    QDate ZacatekDalsihoNajmu() const { return m_ZacatekDalsihoNajmu; }
    void setZacatekDalsihoNajmu(const QDate& value) { m_ZacatekDalsihoNajmu = value; }

    // A tenancy that began and ended within this month while another tenant held it: its tenant
    // and the days of the readings that bound what the meters measured for it; known while the
    // settlement is built, not stored.
    struct NajemUvnitr {
        int Najemce = 0;
        cMeridlaHodnoty::Predani Dny;
    };
    const QList<NajemUvnitr>& NajmyUvnitr() const { return m_NajmyUvnitr; }
    void setNajmyUvnitr(const QList<NajemUvnitr>& value) { m_NajmyUvnitr = value; }

    // An INSERT for a new month (which then counts as stored), else an UPDATE by ID.
    QString CreateInsertSQL() override;

private:
    QDate m_ObdobiDateLO;
    QDate m_ObdobiDateHI;
    QDate m_KonecPredchozihoNajmu;
    QDate m_ZacatekDalsihoNajmu;
    QList<NajemUvnitr> m_NajmyUvnitr;
};
