#pragma once
// The buttons of the main window's toolbar, left to right.
#include <QIcon>
#include <QList>
#include <QString>

class QStyle;

struct ToolButtonDef {
    QString Key;
    QString Picture;
    QString ToolTip;
    bool SeparatorBefore = false;
};

const QList<ToolButtonDef>& MainToolButtons();
// The picture of a button: drawn for the program, so it looks the same on every desktop.
QIcon ToolButtonIcon(const QString& Picture, QStyle* style);
// The picture of a list window's own toolbar button: the main toolbar's where it has one.
QIcon ListButtonIcon(const QString& Key, QStyle* style);
