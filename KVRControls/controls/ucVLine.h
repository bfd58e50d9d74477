#pragma once
// The :ApplicationWorkspace:vertical separator of the program's windows.
#include "KVRControls/controls/ucEtchedLine.h"

class ucVLine : public ucEtchedLine {
    Q_OBJECT
public:
    explicit ucVLine(QWidget* parent = nullptr);
};
