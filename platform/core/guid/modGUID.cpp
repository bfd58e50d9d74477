#include "platform/core/guid/modGUID.h"

#include <QUuid>

#include <algorithm>

QString NewGuidString(bool WithDashes)
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return {};
    return id.toString(WithDashes ? QUuid::WithoutBraces : QUuid::Id128).toUpper();
}

bool IsGuidString(const QString& Text)
{
    return Text.size() == 32 && std::all_of(Text.begin(), Text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
           });
}
