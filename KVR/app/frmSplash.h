#pragma once
// The start-up window with the program's identity and a message line.
#include "KVR/app/IStartupWindow.h"

#include <QWidget>

class QFrame;
class QLabel;

class frmSplash : public QWidget, public IStartupSplash {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    QString Message() const;
    // Shown at once, also while the caller works without processing events.
    void setMessage(const QString& text) override;
    void Show() override;
    void Unload() override;

    QString VersionLabel() const;
    QString BuildLabel() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void repaintNow();

    QFrame* Frame1;
    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* lblBuild;
    QLabel* lblCompany;
    QLabel* lblPlatform;
    QLabel* lblMessage;
    QLabel* imgLogo;
};
