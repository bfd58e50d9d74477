#pragma once
// "BYT - nový záznam" / "Nebytový prostor - nový záznam": the name and number of a new flat or
// space that the passport tree adds to a floor. The two dialogs differ only in their texts.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmJednotkaNew : public QDialog {
    Q_OBJECT
public:
    frmJednotkaNew(bool Byt, QWidget* parent = nullptr);

    // 1 once confirmed with a name, 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    QLineEdit* txtNazev() const { return m_Nazev; }
    QLineEdit* txtCislo() const { return m_Cislo; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

private:
    QLineEdit* m_Nazev;
    QLineEdit* m_Cislo;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    int m_CloseStyle = 2;
};
