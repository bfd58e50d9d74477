#include "platform/core/guid/modGUID.h"

#include <QUuid>

QString NewGuidString(bool WithDashes)
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return {};
    return id.toString(WithDashes ? QUuid::WithoutBraces : QUuid::Id128).toUpper();
}
