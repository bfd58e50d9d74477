#pragma once
// "Odstranění pasportu": the current user's password typed again before a passport is
// deleted. The text stays in the field only while the dialog lives.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmPasportsTreeHeslo : public QDialog {
    Q_OBJECT
public:
    explicit frmPasportsTreeHeslo(QWidget* parent = nullptr);

    // 1 after "OK", 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    QString Heslo() const;

    QLineEdit* txtHeslo() const { return m_Heslo; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

private:
    QLineEdit* m_Heslo;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    int m_CloseStyle = 2;
};
