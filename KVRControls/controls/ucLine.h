#pragma once
// The horizontal separator of the program's windows.
#include "KVRControls/controls/ucEtchedLine.h"

class ucLine : public ucEtchedLine {
    Q_OBJECT
public:
    explicit ucLine(QWidget* parent = nullptr);
};
