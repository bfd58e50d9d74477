#pragma once
// The buttons of the main window's toolbar, left to right.
#include <QList>
#include <QString>

struct ToolButtonDef {
    QString Key;
    QString Picture;
    QString ToolTip;
    bool SeparatorBefore = false;
};

const QList<ToolButtonDef>& MainToolButtons();
