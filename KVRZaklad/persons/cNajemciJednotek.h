#pragma once
// Who rents a unit on a day or in a settlement period, from the unit's tenancies (table Najemce)
// read once. The passport's own tenant is the unit's latest tenancy, which may begin after the
// day a window is about: a tenant recorded on 30.12. from 1.1. is not yet the unit's tenant.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <utility>

class cConnection;

class cNajemciJednotek {
public:
    // The tenancies of every unit; false after a failure (logged), with none held.
    bool Nacti(const std::shared_ptr<cConnection>& Connection);
    // The tenancies of the units under one passport (a floor's).
    bool NactiPodrizene(const std::shared_ptr<cConnection>& Connection, int ParentID);
    // The tenancies of a house's units.
    bool NactiDum(const std::shared_ptr<cConnection>& Connection, int DumID);

    // The tenant of the tenancy begun by the day and not ended before it (the one begun last
    // when more are); 0 when none is; nullopt for a unit without any tenancy.
    std::optional<int> KeDni(int Pasport, const QDate& Datum) const;
    // The tenant of the period: the one of its last day, else the one whose tenancy within the
    // period ended last; 0 when nobody rented the unit in it; nullopt for a unit without any tenancy.
    std::optional<int> VObdobi(int Pasport, const QDate& Od, const QDate& Do) const;
    // The same for the periods "YYYYMM" from the first month's first day to the last month's last
    // day; nullopt when either is no period.
    std::optional<int> VObdobi(int Pasport, const QString& ObdobiOd, const QString& ObdobiDo) const;
    // The tenant a unit is named by on the day: who rents it on the day; when nobody does, the
    // passport's own (Ulozeny), unless his tenancy of the unit begins only after the day (Null:
    // nobody). A passport's tenant without any tenancy of the unit names it always.
    QVariant JmenovanyKeDni(int Pasport, const QDate& Datum, const QVariant& Ulozeny) const;
    // The same for a period "YYYYMM" to "YYYYMM": the tenant of the period instead of one whose
    // tenancy begins after it.
    QVariant JmenovanyVObdobi(int Pasport, const QString& ObdobiOd, const QString& ObdobiDo, const QVariant& Ulozeny) const;
    // The same for the days Od to Do.
    QVariant JmenovanyVeDnech(int Pasport, const QDate& Od, const QDate& Do, const QVariant& Ulozeny) const;

private:
    struct Najem {
        QDate Od;
        QDate Do;   // invalid while the tenancy lasts
        int Najemnik = 0;
        std::pair<QDate, QDate> Dny() const { return {Od, Do}; }
    };
    bool Nacti(const std::shared_ptr<cConnection>& Connection, const QString& Kde, const QVariantList& Hodnoty);
    // The tenant rents the unit from a day after Datum only.
    bool ZacinaPo(int Pasport, const QVariant& Najemnik, const QDate& Datum) const;
    // The tenant holds a tenancy of the unit.
    bool MaNajem(int Pasport, const QVariant& Najemnik) const;
    // Who the unit is named by when Najemnik rents it then (0: nobody) and the period ends on Posledni.
    QVariant Jmenovany(int Pasport, const std::optional<int>& Najemnik, const QDate& Posledni, const QVariant& Ulozeny) const;

    QHash<int, QList<Najem>> m_Najmy;   // by unit, in the order they began
};
