#include "platform/widgets/imagelist/cImageList.h"

void cImageList::Add(const QString& Key, const QPixmap& Picture)
{
    if (m_Keys.contains(Key))
        return;
    m_Keys.append(Key);
    m_Icons.append(QIcon(Picture));
}

QIcon cImageList::Item(const QString& Key) const
{
    const qsizetype at = m_Keys.indexOf(Key);
    return at < 0 ? QIcon() : m_Icons.at(at);
}
