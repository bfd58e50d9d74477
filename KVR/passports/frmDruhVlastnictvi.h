#pragma once
// "Druh vlastnictví": the choice of a building's kind of ownership.
#include "KVR/windowparts/cOkStornoDialog.h"

class QListWidget;

class frmDruhVlastnictvi : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmDruhVlastnictvi(QWidget* parent = nullptr);

    // The code of the chosen kind; 0 when none is chosen.
    qint32 Selection() const;
    // 0 chooses the first kind; a code 1 to 4 its kind.
    void setSelection(qint32 value);

private:
    QListWidget* lstSeznam;
};
