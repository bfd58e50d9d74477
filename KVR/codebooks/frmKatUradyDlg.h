#pragma once
// "Katastrální úřad": the card of one land-registry office (table KatUrady of the system
// database): name, street address, telephone and fax.
#include "KVR/codebooks/CodeBookCard.h"

class QLineEdit;

class frmKatUradyDlg : public CodeBookCard {
    Q_OBJECT
public:
    explicit frmKatUradyDlg(IMainWindow& Main, QWidget* parent = nullptr);

    QLineEdit* Box(const char* Name) const;

protected:
    QWidget* MissingField(QString* Message) const override;
    void StoreRest(jet::Recordset& Rows) override;
};
