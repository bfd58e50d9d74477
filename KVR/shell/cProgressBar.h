#pragma once
#include "platform/core/process/ProgressPace.h"
// Drives the status-bar progress bar of long operations: Activate with the number of steps,
// Increment after each, Deactivate in the clean-up. Steps beyond the maximum are ignored.
// While it runs the windows keep repainting.
#include <QObject>
#include <QPointer>
#include <QProgressBar>


class cProgressBar : public QObject {
    Q_OBJECT
public:
    explicit cProgressBar(QObject* parent = nullptr);

    QProgressBar* Control() const { return m_Control; }
    void setControl(QProgressBar* value) { m_Control = value; }

    bool Visible() const;
    // Raises OnActivate or OnDeactivate on every set, also when nothing changes.
    void setVisible(bool value);
    float Min() const { return m_Min; }
    void setMin(float value);
    float Max() const { return m_Max; }
    void setMax(float value);
    float Value() const { return m_Value; }
    // A value above Max is ignored.
    void setValue(float value);

    // Starts a run: the value back to Min, Max = MaxValue (0 keeps it), the bar shown.
    void Activate(float MaxValue);
    // Ends a run: the value back to Min, the bar hidden.
    void Deactivate();
    void Increment();

signals:
    void OnChange(float Value);
    void OnActivate();
    void OnDeactivate();

private:
    void Show(float value);
    // Whether the bar is to show the step: every step of a bar of up to a thousand, else the
    // first step of each thousandth, the first and the last.
    bool Moves(int step) const;
    void KeepResponsive();

    QPointer<QProgressBar> m_Control;
    // The bar counts in whole steps; the values as set are kept here.
    float m_Min = 0;
    float m_Max = 100;
    float m_Value = 0;
    // Windows repaint at most this often while an operation runs.
    platform::ProgressPace m_Repaint{50};
};
