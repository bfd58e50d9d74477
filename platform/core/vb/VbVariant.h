#pragma once
// VB's Variant on QVariant: Null is the invalid QVariant(), Empty a registered tag type.
#include <QMetaType>
#include <QVariant>
#include <optional>

namespace vb {

// The value held by vb::Empty(); converts to 0, "" and False as VB's Empty does.
struct EmptyTag {
    bool operator==(const EmptyTag&) const = default;
};

inline QVariant Null() { return QVariant(); }
QVariant Empty();

bool isNull(const QVariant& v);
bool isEmpty(const QVariant& v);
bool isNullOrEmpty(const QVariant& v);
// A Date in VB's sense: a date or a date and time.
bool isDateValue(const QVariant& v);

// A whole number of any width (not Boolean, not Currency).
bool isWholeNumber(const QVariant& v);
// Numbers in VB's sense: integers, Single, Double, Currency, Boolean (Empty counts as 0 too).
bool isNumericValue(const QVariant& v);

// Nz: the value, or valueIfNull when it is Null.
QVariant Nz(const QVariant& value, const QVariant& valueIfNull = Empty());

// VB's comparison of two variants: -1, 0 or 1; nullopt when either is Null (VB gives Null).
// Both numeric (or a number and a numeric text): compared as numbers; dates by their OLE value;
// otherwise as texts, binary or (compareText) case-blind under Czech rules.
std::optional<int> Compare(const QVariant& a, const QVariant& b, bool compareText = false);

// Registers EmptyTag and Currency with QMetaType, with their converters. Runs when the
// library loads; calling it again is harmless.
void registerTypes();

} // namespace vb

Q_DECLARE_METATYPE(vb::EmptyTag)
