#pragma once
// The progress window of building a settlement: one line per step and a progress bar. It
// offers no way to break the run off.
#include "KVRVystupy/settlement/IVyuctovaniPrubeh.h"
#include "platform/core/process/ProgressPace.h"

#include <QDialog>

class QListWidget;
class QProgressBar;

class frmVyuctovaniCreate : public QDialog, public IVyuctovaniPrubeh {
public:
    frmVyuctovaniCreate();

    // A new bar from 0 to the value; a run without items keeps an empty bar, not a busy one.
    void setMaxValue(int value) override;
    // One step on; the bar is redrawn a few times a second and at its end, not at every step.
    void ValueInc() override;
    // Appends the line, scrolls to it and lets the window repaint.
    void setStatus(const QString& value) override;
    QStringList Lines() const;
    int Value() const;
    int Maximum() const;

private:
    void Ukaz();

    QListWidget* m_lstVystup;
    QProgressBar* m_pbState;
    int m_Value = 0;
    // How long the bar may lag behind its steps.
    platform::ProgressPace m_Ukazano{40};
};
