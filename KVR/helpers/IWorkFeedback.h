#pragma once
// Where long work shows that it runs: the status-bar text and the progress bar of the main
// window. The tools see only this, never the window.
#include <QString>

class IWorkFeedback {
public:
    virtual ~IWorkFeedback() = default;
    // An empty text clears the status bar.
    virtual void ShowStatusText(const QString& text) = 0;
    virtual void ProgressStart(int steps) = 0;
    virtual void ProgressStep() = 0;
    virtual void ProgressEnd() = 0;
};
