#pragma once
// The layout for the texts printed on reports: the reports, their items, a description and
// the text. Nothing fills or stores it yet.
#include <QWidget>

class frmReportsText : public QWidget {
    Q_OBJECT
public:
    explicit frmReportsText(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
