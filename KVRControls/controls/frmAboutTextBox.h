#pragma once
// The about box of the text-box control: the library's icon, title and version, and OK.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAboutTextBox : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutTextBox(QWidget* parent = nullptr);

    // "Version 1.0.57": the numbers as plain numbers, joined by ".".
    static QString VersionText(int major, int minor, int revision);

private:
    QLabel* m_Icon;
    QLabel* m_Title;
    QLabel* m_Version;
    QLabel* m_Description;
    QPushButton* m_OK;
};
