#pragma once
// Whether a column still holds what an item last read or wrote there: the held value and the
// value in the row are compared in the form a save stores and a load reads back, so that Null
// against an empty text, a date against the same date with its time of midnight or a number
// read in another numeric type count as the same.
#include "KVRZaklad/core/entity/EntityShape.h"

#include <QVariant>

namespace EntityStoredValue {

bool Same(const EntityColumn& column, const QVariant& held, const QVariant& stored);

} // namespace EntityStoredValue
