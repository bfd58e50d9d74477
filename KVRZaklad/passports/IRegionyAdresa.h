#pragma once
// The regions code book as a building's address needs it: the choice of a region, district or
// municipality and the name of a row.
#include <QString>
#include <QVariant>

class IRegionyAdresa {
public:
    virtual ~IRegionyAdresa() = default;
    // Kind 1 region, 2 district, 3 municipality. The ID of the chosen row, or Old when the
    // user cancels.
    virtual QVariant SelectRegion(int Kind, const QVariant& Old) = 0;
    // The row's name; "" for Null or an ID the book does not hold.
    virtual QString FindName(const QVariant& ID) = 0;
};
