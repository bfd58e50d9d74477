#pragma once
// One payment received from a tenant or owner (a row of PrijatePlatby), with the display
// fields its lists show, its reason for staying unlinked, and its links to prescriptions.
#include "KVRZaklad/core/entity/UnitDisplayFields.h"
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "KVRZaklad/payments/enmPredpisJoinStates.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <memory>

class cConnection;
class cPredpisy;
class cPredpisyPlatby;

class cPrijatePlatbyItem : public cEntityItem, public UnitDisplayFields {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString PredpisID = QStringLiteral("PredpisID");
        static inline const QString NajemnikID = QStringLiteral("NajemnikID");
        static inline const QString PasportID = QStringLiteral("PasportID");
        static inline const QString Datum = QStringLiteral("Datum");
        static inline const QString Obdobi = QStringLiteral("Obdobi");
        static inline const QString Doklad = QStringLiteral("Doklad");
        static inline const QString Castka = QStringLiteral("Castka");
        static inline const QString Mena = QStringLiteral("Mena");
        static inline const QString KodSIPO = QStringLiteral("KodSIPO");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString ImportSIPO = QStringLiteral("ImportSIPO");
        static inline const QString ImportZelor = QStringLiteral("ImportZelor");
        static inline const QString ExportZelor = QStringLiteral("ExportZelor");
        static inline const QString VS = QStringLiteral("VS");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Vystavil = QStringLiteral("Vystavil");
        static inline const QString PohodaUhrada = QStringLiteral("PohodaUhrada");
    };
    cPrijatePlatbyItem();
    ~cPrijatePlatbyItem() override;
    static const EntityShape& Shape();

    using cEntityItem::LoadData;
    // Reads the current row; the links get the recordset's connection and, on request, are
    // loaded.
    bool LoadData(cADODBRecordset& Recordset, bool AutoLoadPredpisy);

    int PredpisID() const { return Long(Col::PredpisID); }
    void setPredpisID(int value) { SetValue(Col::PredpisID, value); }
    int NajemnikID() const { return Long(Col::NajemnikID); }
    void setNajemnikID(int value) { SetValue(Col::NajemnikID, value); }
    int PasportID() const { return Long(Col::PasportID); }
    void setPasportID(int value) { SetValue(Col::PasportID, value); }
    QVariant Datum() const { return Value(Col::Datum); }
    void setDatum(const QVariant& value) { SetValue(Col::Datum, value); }
    QString Obdobi() const { return Text(Col::Obdobi); }
    void setObdobi(const QString& value) { SetValue(Col::Obdobi, value); }
    QString Doklad() const { return Text(Col::Doklad); }
    void setDoklad(const QString& value) { SetValue(Col::Doklad, value); }
    vb::Currency Castka() const { return Amount(Col::Castka); }
    void setCastka(vb::Currency value) { SetValue(Col::Castka, QVariant::fromValue(value)); }
    QString Mena() const { return Text(Col::Mena); }
    void setMena(const QString& value) { SetValue(Col::Mena, value); }
    QString KodSIPO() const { return Text(Col::KodSIPO); }
    void setKodSIPO(const QString& value) { SetValue(Col::KodSIPO, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    bool ImportSIPO() const { return Bool(Col::ImportSIPO); }
    void setImportSIPO(bool value) { SetValue(Col::ImportSIPO, value); }
    bool ImportZelor() const { return Bool(Col::ImportZelor); }
    void setImportZelor(bool value) { SetValue(Col::ImportZelor, value); }
    bool ExportZelor() const { return Bool(Col::ExportZelor); }
    void setExportZelor(bool value) { SetValue(Col::ExportZelor, value); }
    QString VS() const { return Text(Col::VS); }
    void setVS(const QString& value) { SetValue(Col::VS, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Vystavil() const { return Text(Col::Vystavil); }
    void setVystavil(const QString& value) { SetValue(Col::Vystavil, value); }
    int PohodaUhrada() const { return Long(Col::PohodaUhrada); }
    void setPohodaUhrada(int value) { SetValue(Col::PohodaUhrada, value); }

    // Display and working fields, never stored.
    bool NoShow() const { return m_NoShow; }
    void setNoShow(bool value) { m_NoShow = value; }
    enmPredpisJoinStates PredpisJoinState() const { return m_PredpisJoinState; }
    void setPredpisJoinState(enmPredpisJoinStates value) { m_PredpisJoinState = value; }

    // The links and the candidates are made at their first use: a list of every payment holds
    // mostly payments whose links nobody looks at.
    const std::shared_ptr<cPredpisyPlatby>& PredpisyPlatby() const;
    // Candidate prescriptions of this payment: empty and without a connection until filled.
    const std::shared_ptr<cPredpisy>& Predpisy() const;
    // The document number the card proposed (DalsiDoklad); a new payment that still carries it
    // is numbered again under the write lock when another station took that number meanwhile.
    QString NavrzenyDoklad() const { return m_NavrzenyDoklad; }
    void setNavrzenyDoklad(const QString& value) { m_NavrzenyDoklad = value; }
    // Set by a save of only the new payments around the stored ones.
    bool SkipsSave() const { return m_SkipsSave; }
    void setSkipsSave(bool value) { m_SkipsSave = value; }

protected:
    void IDAssigned(int previousID) override;

private:
    bool m_NoShow = false;
    enmPredpisJoinStates m_PredpisJoinState = kvrPrijatePlatbyJoin_Unknow;
    mutable std::shared_ptr<cPredpisyPlatby> m_PredpisyPlatby;
    mutable std::shared_ptr<cPredpisy> m_Predpisy;
    // The connection the payment was read through, for links made later.
    std::shared_ptr<cConnection> m_Connection;
    bool m_SkipsSave = false;
    QString m_NavrzenyDoklad;
};
