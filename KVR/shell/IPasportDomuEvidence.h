#pragma once
// A technical-records window of a building (lifts, house trustee, suppliers of one delivery,
// meters of one purpose) or of a unit (bathroom, toilet, heating, meters) as the passport cards
// open it: by the passport ID alone.
#include <QString>
#include <QVariant>
#include <memory>

class cMistnosti;

class IPasportDomuEvidence {
public:
    virtual ~IPasportDomuEvidence() = default;
    virtual void setMultiFormID(const QString& value) = 0;
    virtual void setPasportID(qint32 value) = 0;
    // The suppliers window: the opening card's key and the delivery type 0 to 5.
    virtual void setParentID(const QString& /*value*/) { }
    virtual void setTypDodavatele(qint32 /*value*/) { }
    // The meters window: 1 cold water, 2 hot water, 3 heating, 4 electricity.
    virtual void setUrceniMeridla(qint32 /*value*/) { }
    // The meters window of a flat: the flat's rooms, offered as the meters' places.
    virtual void setMistnosti(std::shared_ptr<cMistnosti> /*value*/) { }
    virtual bool LoadData() = 0;
};

// The building card as the suppliers window reports the supplier now in force: its address
// book ID (Null for none) and the delivery type.
class IAktualizujAdresu {
public:
    virtual ~IAktualizujAdresu() = default;
    virtual void AktualizujAdresu(const QVariant& Adresa, qint32 TypDodavatele) = 0;
};
