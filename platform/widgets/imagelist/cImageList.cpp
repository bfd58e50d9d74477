#include "platform/widgets/imagelist/cImageList.h"

void cImageList::Add(const QString& Key, const QPixmap& Picture)
{
    if (Keys_.contains(Key))
        return;
    Keys_.append(Key);
    Icons_.append(QIcon(Picture));
}

QIcon cImageList::Item(const QString& Key) const
{
    const qsizetype at = Keys_.indexOf(Key);
    return at < 0 ? QIcon() : Icons_.at(at);
}
