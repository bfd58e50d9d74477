#pragma once
// The date box of an overview's "Období od:" or "Období do:": it takes a date as any date box,
// and a month or a year too, which stands for its first day in the start box and its last day
// in the end box.
#include "KVRControls/controls/ucDateBox.h"

#include <QDate>

class cObdobiBox : public ucDateBox {
    Q_OBJECT
public:
    // Konec: the box ends the range.
    cObdobiBox(bool Konec, QWidget* parent);

    // The day the text stands for; invalid when the box is empty or holds nothing it takes.
    QDate Datum() const;
    // Empty or a date, month or year; otherwise says so, takes the focus and answers false.
    bool Zkontroluj();

protected:
    bool CheckOnLeave() override;
    void RefuseLeave() override;

private:
    bool m_Konec;
};
