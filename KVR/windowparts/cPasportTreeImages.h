#pragma once
// The six 16x16 pictures of the passport tree, drawn in code: a closed and an open folder
// (for buildings and for the other levels), a framed B for a flat and a framed N for a space.
#include <QPixmap>
#include <QString>

class cImageList;

class cPasportTreeImages {
public:
    // The keys in the order the pictures go into an image list.
    static const QStringList& Keys();
    // The picture of a key; a null pixmap for an unknown key.
    static QPixmap Picture(const QString& Key);
    // Adds the six pictures, unless the list already holds pictures.
    static void Fill(cImageList& Images);

private:
    static QPixmap Folder(bool open);
    static QPixmap FramedLetter(QChar letter);
};
