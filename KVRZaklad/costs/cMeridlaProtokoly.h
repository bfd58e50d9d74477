#pragma once
// The reading protocols of one building and settlement period (a batch): loaded, stored,
// deleted, and generated for a building from the meters in service on the reading date.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/costs/cMeridlaProtokolyItem.h"

#include <QDate>

class cMeridlaProtokoly : public cEntityCollection<cMeridlaProtokolyItem> {
public:
    // The protocols of the building whose periods are both the ones given, by floor and unit;
    // only into an empty collection: True when it read.
    bool LoadData(int Pasport_objekt, const QString& ObdobiOd, const QString& ObdobiDo, bool LoadHodnoty = false,
                  bool LoadMeridla = false, bool LoadOsoby = false);
    // Inserts the readings of every protocol held, each protocol in its own transaction;
    // stops at the first refused one. The protocols must be stored first.
    bool UlozOdecty();
    // With HodnotaID: the protocol holding that reading; else the protocol with that ID.
    TypedPtr FindItem(int ID, int HodnotaID) const;
    // Builds in memory one protocol per unit of the building with a meter in service on
    // DatumOdectu or removed within the period (with PovolPrazdne also per unit without any
    // meter), each with a reading per meter whose previous state is the meter's latest reading
    // before DatumOdectu; a removed meter's reading holds that state, the others are blank.
    // Nothing is stored.
    void VytvorProtokoly(int PasportDomu, int TypProtokolu, const QDate& DatumOdectu, const QString& ObdobiOd,
                         const QString& ObdobiDo, bool PovolPrazdne);
    // Stores a new batch: the protocols, then their readings, in one transaction. False, with
    // nothing stored, when any of them is refused.
    bool UlozNoveProtokoly();
    // Stores the batch as the editor holds it: every protocol, every meter of its unit, every
    // reading and the unit's residents record that follows from its change of persons, all in
    // one transaction. False, with nothing stored, when any store fails; the residents records
    // held are then dropped, so that the next save reads them again.
    bool UlozDavku();
    // Moves the batch held to other periods: every protocol and each of its readings; a reading
    // counted in the batch's last period is counted in the new one. Stored by UlozDavku.
    void ZmenObdobi(const QString& ObdobiOd, const QString& ObdobiDo);

protected:
    // The protocols of the building and periods asked, with captions and the children asked.
    void LoadRows(cADODBRecordset& rs) override;

private:
    struct Selection {
        int Pasport_objekt = 0;
        QString ObdobiOd, ObdobiDo;
        bool LoadHodnoty = false, LoadMeridla = false, LoadOsoby = false;
    };
    void LoadChildren(cMeridlaProtokolyItem& protocol, bool LoadHodnoty, bool LoadMeridla, bool LoadOsoby) const;
    TypedPtr NewProtocol(int unit, int PasportDomu, int TypProtokolu, const QDate& DatumOdectu,
                         const QString& ObdobiOd, const QString& ObdobiDo) const;
    // Each meter's newest reading dated before the day.
    QHash<int, float> LatestValues(const QDate& Pred) const;
    bool UlozOsoby(cMeridlaProtokolyItem& protocol) const;
    bool StarsiUkonceny(const cMeridlaProtokolyItem& protocol, const QDate& PlatiOd) const;

    Selection m_Load;
};
