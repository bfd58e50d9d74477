#pragma once
// The number of residents of a unit over a period (a row of PocetObyvatel), with the persons
// counted for the lift, the meter-reading protocol that wrote it, and the numbers of persons
// per kind of service (its own child rows).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "KVRZaklad/persons/cPocetObyvatelSluzby.h"

#include <memory>

class cPocetObyvatelItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString PocetObyvatel = QStringLiteral("PocetObyvatel");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString OsobyVytah = QStringLiteral("OsobyVytah");
        static inline const QString Protokol = QStringLiteral("Protokol");
    };
    cPocetObyvatelItem();
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    float PocetObyvatel() const { return Single(Col::PocetObyvatel); }
    void setPocetObyvatel(float value) { SetValue(Col::PocetObyvatel, value); }
    float OsobyVytah() const { return Single(Col::OsobyVytah); }
    void setOsobyVytah(float value) { SetValue(Col::OsobyVytah, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // The protocol that wrote the record; 0 (stored as Null) for one typed by the user.
    int Protokol() const { return Long(Col::Protokol); }
    void setProtokol(int value) { SetValue(Col::Protokol, value); }
    // "3 / 2": residents / persons for the lift.
    QString Caption() const override;
    // The record's per-service rows; they learn the record's ID once it has one.
    std::shared_ptr<cPocetObyvatelSluzby> OsobySluzby() const;

private:
    std::shared_ptr<cPocetObyvatelSluzby> m_OsobySluzby;
};
