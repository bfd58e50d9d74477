#pragma once
// "Poznámka": a memo value of a passport edited as plain text. Enter moves on as Tab does.
#include "KVR/windowparts/cOkStornoDialog.h"

class QTextEdit;

class frmMemoField : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmMemoField(QWidget* parent = nullptr);

    QString Poznamka() const;
    void setPoznamka(const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* rtbMemo;
};
