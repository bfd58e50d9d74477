#pragma once
// What a settlement's build shows as it goes: a line for each step and a bar over its items.
#include <QString>

class IVyuctovaniPrubeh {
public:
    virtual ~IVyuctovaniPrubeh() = default;
    // A new bar from 0 to the value.
    virtual void setMaxValue(int value) = 0;
    // One item on.
    virtual void ValueInc() = 0;
    // The next step's line.
    virtual void setStatus(const QString& value) = 0;
};
