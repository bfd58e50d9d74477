#pragma once
// The pictures of the toolbar buttons: drawn for the program, so they look the same on every
// desktop. The main toolbar and the list windows' own toolbars share them.
#include <QIcon>
#include <QString>

class QStyle;

// The picture of a button by its picture name.
QIcon ToolButtonIcon(const QString& Picture, QStyle* style);
// The picture of a list window's own toolbar button: the main toolbar's where it has one.
QIcon ListButtonIcon(const QString& Key, QStyle* style);
