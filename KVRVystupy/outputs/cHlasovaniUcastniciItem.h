#pragma once
// One participant of a vote (a row of HlasovaniUcastnici): a unit and its tenant with their
// number of votes, valid for a period, possibly marked as deleted.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cHlasovaniUcastniciItem : public cEntityItem {
public:
    struct Col {
        static inline const QString Skupina = QStringLiteral("Skupina");
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString Najemce = QStringLiteral("Najemce");
        static inline const QString PocetHlasu = QStringLiteral("PocetHlasu");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Smazano = QStringLiteral("Smazano");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cHlasovaniUcastniciItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    // Written only with a new row.
    int Skupina() const { return ParentID(); }
    void setSkupina(int value) { setParentID(value); }
    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    int Najemce() const { return Long(Col::Najemce); }
    void setNajemce(int value) { SetValue(Col::Najemce, value); }
    int PocetHlasu() const { return Long(Col::PocetHlasu); }
    void setPocetHlasu(int value) { SetValue(Col::PocetHlasu, value); }
    // A date or Null.
    QVariant PlatiOd() const { return Value(Col::PlatiOd); }
    void setPlatiOd(const QVariant& value) { SetValue(Col::PlatiOd, value); }
    QVariant PlatiDo() const { return Value(Col::PlatiDo); }
    void setPlatiDo(const QVariant& value) { SetValue(Col::PlatiDo, value); }
    bool Smazano() const { return Bool(Col::Smazano); }
    void setSmazano(bool value) { SetValue(Col::Smazano, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
};
