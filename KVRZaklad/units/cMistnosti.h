#pragma once
// The rooms of one unit in the order they were added (after a load: by Poradi), with the
// unit's area totals as of the last VypoctiPlochyBytu.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/units/cMistnostiItem.h"

#include <QStringList>
#include <array>
#include <functional>

class cMistnosti : public cEntityCollection<cMistnostiItem> {
public:
    int PasportID() const { return ParentID(); }
    // Every value is kept; the rooms held take it only while none was set before.
    void setPasportID(int value) { StoreParentID(value); }

    // A new room of the unit numbered after the highest Poradi held; neither added nor saved.
    TypedPtr CreateItem() const;

    // Sums the four areas of every room and counts the rooms by use.
    void VypoctiPlochyBytu();
    float Celkova_plocha() const { return m_Celkova_plocha; }
    float Podlahova_plocha() const { return m_Podlahova_plocha; }
    float Zapocitatelna_tuv() const { return m_Zapocitatelna_tuv; }
    float Zapocitatelna_teplo() const { return m_Zapocitatelna_teplo; }
    int ObytneMistnosti() const { return m_ObytneMistnosti; }
    // Rooms of a use 0 to 3; 0 for any other value.
    int PocetMistnosti(int TypMistnosti) const;

    // The meters placed in the room of the key, as "Popis (výrobní číslo)"; empty for none.
    QStringList MeridlaVMistnosti(const QString& Key) const;
    // Deletes the room and clears the room of the meters in it, in one transaction with what
    // PriZmene writes; false, with nothing changed, when any fails.
    bool DeleteRecord(const QString& Key);
    // Stores a new (Nova) or edited room and what PriZmene writes, in one transaction; false,
    // with nothing stored, when either fails (a new room leaves the collection again).
    bool UlozMistnost(const TypedPtr& Mistnost, bool Nova);
    // What a stored change of the rooms also writes inside its transaction (the unit's areas);
    // false fails the change.
    void setPriZmene(std::function<bool(cMistnosti&)> value) { m_PriZmene = std::move(value); }

private:
    using cEntityCollection<cMistnostiItem>::FindItem;

    bool PriZmene();

    std::function<bool(cMistnosti&)> m_PriZmene;
    float m_Celkova_plocha = 0;
    float m_Podlahova_plocha = 0;
    float m_Zapocitatelna_tuv = 0;
    float m_Zapocitatelna_teplo = 0;
    int m_ObytneMistnosti = 0;
    std::array<int, 4> m_PocetMistnosti{};
};
