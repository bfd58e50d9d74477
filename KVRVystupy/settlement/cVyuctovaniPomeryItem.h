/*
 * Holds one month's weight with its period and note in the row's columns, and two working values
 * in plain members beside them. VytvorPomery creates such items and fills in the period and the
 * weight.
 */
#pragma once
// The weight of one month of a settlement (a row of VyuctovaniPomery).
#include "KVRVystupy/settlement/cSettlementItem.h"

class cVyuctovaniPomeryItem : public cSettlementItem {
public:
    struct Col {
        static inline const QString Vyuctovani = QStringLiteral("Vyuctovani");
        static inline const QString Obdobi = QStringLiteral("Obdobi");
        static inline const QString Koeficient = QStringLiteral("Koeficient");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cVyuctovaniPomeryItem() : cSettlementItem(Shape()) { }
    static const EntityShape& Shape();

    int Vyuctovani() const { return ParentID(); }
    void setVyuctovani(int value) { setParentID(value); }
    QString Obdobi() const { return Text(Col::Obdobi); }
    void setObdobi(const QString& value) { SetValue(Col::Obdobi, value); }
    float Koeficient() const { return Single(Col::Koeficient); }
    // VytvorPomery sets 1 for each month, or the seasonal weight under the heating method: 19 for
    // January, 0 for June to August.
    void setKoeficient(float value) { SetSingle(Col::Koeficient, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // Working values of the computation, never stored.
    vb::Currency Naklady() const { return m_Naklady; }
    // Goes straight to the member, not through SetValue as the note does, because Shape() has no
    // column for it.
    void setNaklady(vb::Currency value) { m_Naklady = value; }
    float Mereno() const { return m_Mereno; }
    void setMereno(float value) { m_Mereno = value; }

private:
    vb::Currency m_Naklady;
    float m_Mereno = 0.0f;
};
