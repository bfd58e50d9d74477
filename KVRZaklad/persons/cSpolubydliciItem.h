#pragma once
// A co-resident of a unit (a row of Spolubydlici): name, birth number as typed, the relation
// to the person they live with, the validity and the mark of the record-sheet report.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

class cSpolubydliciItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Jmeno = QStringLiteral("Jmeno");
        static inline const QString RC = QStringLiteral("RC");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString rEvidencniList = QStringLiteral("rEvidencniList");
        static inline const QString Vztah = QStringLiteral("Vztah");
    };
    cSpolubydliciItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    QString Jmeno() const { return Text(Col::Jmeno); }
    void setJmeno(const QString& value) { SetValue(Col::Jmeno, value); }
    QString RC() const { return Text(Col::RC); }
    void setRC(const QString& value) { SetValue(Col::RC, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    bool rEvidencniList() const { return Bool(Col::rEvidencniList); }
    void setrEvidencniList(bool value) { SetValue(Col::rEvidencniList, value); }
    QString Vztah() const { return Text(Col::Vztah); }
    void setVztah(const QString& value) { SetValue(Col::Vztah, value); }
};
