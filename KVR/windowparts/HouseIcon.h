#pragma once
// The program's house picture ("HOUSE"), drawn at any size.
#include <QIcon>
#include <QPixmap>

namespace HouseIcon {

QPixmap Pixmap(int size);
QIcon Icon();

} // namespace HouseIcon
