#pragma once
// "Nová databáze": the name of the administered subject, a note, the new data file and the
// template it is copied from. Copies the template on confirmation; the register does the rest.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPripojeniDatNew : public QDialog {
    Q_OBJECT
public:
    explicit frmPripojeniDatNew(QWidget* parent = nullptr);

    int CloseStyle() const { return m_CloseStyle; }
    // The full path of the new file.
    QString NewFileName() const;
    QString Nazev() const;
    QString Poznamka() const;
    // A file name made of the subject's name: blanks to "_", Czech letters without accents,
    // anything a file name must not hold dropped.
    static QString SafeFileName(const QString& name);

protected:
    void reject() override;

private:
    void txtNazev_Change();
    void cmdDatabaze_Click();
    void cmdVzor_Click();
    void cmdOK_Click();
    QString templatePath() const;

    QLineEdit* m_txtNazev;
    QLineEdit* m_txtPoznamka;
    QLineEdit* m_txtDatabaze;
    QLineEdit* m_txtVzor;
    QLabel* m_lblAdresar;
    QString m_DefaultFolder;    // set: txtDatabaze holds a bare name in this folder
    QString m_TemplateFolder;   // set: txtVzor holds a file name in this folder
    bool m_Prompt = true;
    int m_CloseStyle = 2;
};
