#pragma once
// A window's image list: pictures kept under keys in the order of adding, handed to the
// controllers that fill a tree control with keyed images.
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

class cImageList {
public:
    int Count() const { return int(Keys_.size()); }
    // Appends a picture; a key already present keeps its first picture.
    void Add(const QString& Key, const QPixmap& Picture);
    // The picture under a key; a null icon when there is none.
    QIcon Item(const QString& Key) const;

private:
    QStringList Keys_;
    QList<QIcon> Icons_;
};
