#pragma once
// "Hodnota": a yes-or-no value of a passport; neither answer is chosen for an empty value.
#include "KVR/windowparts/cOkStornoDialog.h"

#include <QVariant>

class QRadioButton;

class frmHodnotaBoolean : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmHodnotaBoolean(QWidget* parent = nullptr);

    // True, False, or Null when neither is chosen.
    QVariant Value() const;
    // Null leaves the choice as it is; a true value (a number not 0) chooses "A N O".
    void setValue(const QVariant& value);

private:
    QRadioButton* optAno;
    QRadioButton* optNe;
};
