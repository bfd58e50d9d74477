#pragma once
// "Fond oprav - vlastnosti": the repair fund's property dialog, for now only its side banner.
#include <QDialog>
#include <memory>

class QLabel;
class cSideLogo;

class frmFondOpravProperty : public QDialog {
    Q_OBJECT
public:
    explicit frmFondOpravProperty(QWidget* parent = nullptr);
    ~frmFondOpravProperty() override;

    QLabel* picLogo() const { return m_Logo; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_Logo;
    std::unique_ptr<cSideLogo> m_SideLogo;
};
