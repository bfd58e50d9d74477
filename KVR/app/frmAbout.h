/*
 * Declares a dialog whose accessors read its own labels; the plain pointers do not own the
 * widgets, which Qt deletes with the dialog.
 */
#pragma once
// "O aplikaci": the program's title, version and description.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QString VersionText() const;
    QString Description() const;
    QPushButton* cmdSystemInfo() const { return m_SystemInfo; }

private:
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QPushButton* m_SystemInfo;
};
