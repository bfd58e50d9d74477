#pragma once
// The readings of one meter (or of one reading protocol), initial readings first and then by
// date, and what they give: the initial and final register state and the consumption of a
// settlement period or of one of its months.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/costs/cMeridlaHodnotyItem.h"
#include "KVRZaklad/costs/enmMeridla.h"

#include <QDate>
#include <QMap>
#include <QStringList>

#include <optional>

class cMeridlaItem;

class cMeridlaHodnoty : public cEntityCollection<cMeridlaHodnotyItem> {
public:
    bool HaveConnection() const { return Connection() != nullptr; }
    // The meter: bound once, then written into every reading held.
    int Meridlo() const { return ParentID(); }
    void setMeridlo(int value) { setParentID(value); }
    // Written into every reading held; the collection keeps no value of its own.
    void setProtokol(int value);
    int MetodaOdectu() const { return m_MetodaOdectu; }
    void setMetodaOdectu(int value) { m_MetodaOdectu = value; }

    // The readings of the bound meter (binding it to MeridloID when unbound), else those of the
    // protocol; only into an empty collection: True when it read.
    bool LoadData(int MeridloID, int ProtokolID);
    // Inserts every reading held with its own statement, in one transaction; the readings are
    // then stored ones (ID still 0, found by RowGUID when saved again). A refused statement
    // rolls everything back and raises its error to the caller.
    void QuickInsert();

    // The initial reading of a meter just stored: its initial state on its installation date.
    bool VytvorPocatecniStav(const cMeridlaItem& MeridlaItem);
    // Reloads the readings, makes the initial reading from the arguments when there is none and
    // both are usable, and returns the value of the last reading.
    float KonecnyStav(const QVariant& PocatecniStav = QVariant(), const QVariant& DatumMontaze = QVariant());
    float PocatecniStav() const { return m_PocatecniStav; }
    // Whether the last KonecnyStav could not read or store what it needed.
    bool Selhalo() const { return m_Selhalo; }
    // KonecnyStav without writing: a missing initial reading is only proposed from the
    // arguments (and counted first), to be stored with the meter by UlozNavrh.
    float NavrhKonecnehoStavu(const QVariant& PocatecniStav, const QVariant& DatumMontaze);
    bool MaNavrh() const { return m_Navrh.has_value(); }
    // Drops a proposal the card's user did not confirm.
    void ZrusNavrh() { m_Navrh.reset(); }
    // Stores the proposed initial reading, if any; false when that fails.
    bool UlozNavrh();
    // The hand-over days of tenancies that ended within a month their successor took, each with
    // the leaver's last month: a register reading taken on such a day counts for that month, not
    // for the later one it was used for, so that it closes the leaver's consumption and the
    // successor's begins from it. A reading whose own month is before the period opens it
    // whoever left on its day (it closed the period before); one of the period moved to a
    // leaver's month before it counts for the period's first month, the successor's.
    using KonceNajmu = QMap<QDate, QString>;
    // What one month of a period holds of the meter: its share of the consumption, the register
    // states around it and whether a reading was taken in it.
    struct Mesic {
        float Spotreba = 0;
        float Pocatecni = 0;
        float Konecny = 0;
        bool Odecet = false;
    };
    // By the month "RRRRMM".
    using Mesice = QMap<QString, Mesic>;
    // Consumption of the periods ObdobiOd..ObdobiDo, or of the month ObdobiPolozky when given;
    // BylOdecet tells whether a reading falls in it. Never below 0. A register meter counts from
    // its last reading of a month before ObdobiOd, else from its initial reading, else from its
    // first one; what runs between two readings is shared over the months between them in equal
    // parts. A meter read per period adds the readings whose periods lie within, each shared
    // over its own months.
    float HodnotaObdobi(const QString& ObdobiOd, const QString& ObdobiDo, bool& BylOdecet,
                        const QString& ObdobiPolozky = QString(), const KonceNajmu& Konce = {});
    // Every month of ObdobiOd..ObdobiDo by the same rules; the months add up to the period.
    Mesice SpotrebaMesicu(const QString& ObdobiOd, const QString& ObdobiDo, const KonceNajmu& Konce = {});
    // The hand-over days around a tenancy inside a month that another tenant holds: from his
    // predecessor's last day to his own first, and from his last to the next tenancy's first.
    struct Predani {
        QDate PrevzetiOd;
        QDate PrevzetiDo;
        QDate PredaniOd;
        QDate PredaniDo;
    };
    // What a register meter measured over such a tenancy: from its last reading of the days it
    // took the unit over to its last of the days it handed it on, and the one month of the
    // period the split counts all of it for (every step between the two readings in one month).
    struct Cast {
        float Pocatecni = 0;
        float Konecny = 0;
        float Spotreba = 0;
        QString Mesic = {};
    };
    // None without both readings, for a meter read per period, or where the split shares it
    // over more months than one: it then stays with the month's tenant.
    std::optional<Cast> SpotrebaCasti(const QString& ObdobiOd, const QString& ObdobiDo, const KonceNajmu& Konce,
                                      const Predani& Casti);
    // What the readings of a meter read per period that count in ObdobiOd..ObdobiDo and reach
    // into the months Prvni..Posledni read, whole: the figure a part of them is a share of.
    float OdectenoZaMesice(const QString& ObdobiOd, const QString& ObdobiDo, const QString& Prvni, const QString& Posledni);
    // The periods ("RRRR/MM – RRRR/MM") of the readings of a meter read per period that reach
    // past ObdobiOd..ObdobiDo: they are not counted in it.
    QStringList Presahujici(const QString& ObdobiOd, const QString& ObdobiDo);
    float Obdobi_Pocatecni_stav() const { return m_ObdobiPocatecni; }
    float Obdobi_Konecny_stav() const { return m_ObdobiKonecny; }

protected:
    // The readings of the bound meter, else of the protocol asked; initial ones first.
    void LoadRows(cADODBRecordset& rs) override;

private:
    void Reload();
    // The months of a period with the period's start, end and consumption.
    struct Rozpis {
        Mesice PoMesicich;
        float Pocatecni = 0;
        float Konecny = 0;
        bool Odecet = false;
        double Celkem = 0;
    };
    Rozpis Rozepis(const QString& ObdobiOd, const QString& ObdobiDo, const KonceNajmu& Konce);
    Rozpis Kumulovane(const QString& ObdobiOd, const QString& ObdobiDo, const KonceNajmu& Konce) const;
    Rozpis ZaObdobi(const QString& ObdobiOd, const QString& ObdobiDo) const;
    // Whether a reading of a meter read per period counts in ObdobiOd..ObdobiDo: its own
    // periods lie within.
    static bool ZapocitanZaObdobi(const cMeridlaHodnotyItem& item, const QString& ObdobiOd, const QString& ObdobiDo);
    bool StoreInitial(float hodnota, const QVariant& datum);

    // The value of the initial reading held; false when there is none.
    bool Pocatecni(float& hodnota) const;

    struct Navrh {
        float Hodnota;
        QVariant Datum;
    };
    std::optional<Navrh> m_Navrh;
    bool m_Selhalo = false;
    int m_LoadProtokol = 0;
    int m_MetodaOdectu = 0;
    float m_PocatecniStav = 0;
    float m_KonecnyStav = 0;
    float m_ObdobiPocatecni = 0;
    float m_ObdobiKonecny = 0;
};
