#pragma once
// "Kmenové soubory SIPO": where to write the SIPO file for the Czech Post and with which
// payment-document text; then the master file (kind 1), the change file (2) or the renumbering
// of the organisation (3).
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cAgenda;
class cSipoSoubory;

class frmPredpisyArchivSipo : public QDialog {
    Q_OBJECT
public:
    explicit frmPredpisyArchivSipo(cAgenda& Agenda, QWidget* parent = nullptr);

    // 1 the whole master file, 2 the changes, 3 the renumbering.
    void setKodZmeny(int value);
    int KodZmeny() const { return m_KodZmeny; }

    QLineEdit* txtFile() const { return m_File; }
    QLineEdit* txtPruvodka() const { return m_Pruvodka; }
    QLineEdit* txtTextSipo() const { return m_TextSipo; }
    // The period reported (YYYYMM in each entry's data), the latest one first.
    QComboBox* cboObdobi() const { return m_Obdobi; }
    QLineEdit* txtStareCislo() const { return m_StareCislo; }
    QLineEdit* txtNoveCislo() const { return m_NoveCislo; }
    QGroupBox* fraCislo() const { return m_Cislo; }
    QPushButton* cmdFileWizard() const { return m_FileWizard; }
    QPushButton* cmdCreate() const { return m_Create; }
    QPushButton* cmdStorno() const { return m_Storno; }

private:
    QString Property(const QString& name) const;
    void SetPaths(const QString& folder);
    void cmdFileWizard_Click();
    void cmdCreate_Click();
    bool Vytvorit();
    bool Precislovat();
    bool Refuse(const QString& message);

    cAgenda& m_Agenda;
    int m_KodZmeny = 0;
    QLineEdit* m_File;
    QLineEdit* m_Pruvodka;
    QLineEdit* m_TextSipo;
    QComboBox* m_Obdobi;
    QGroupBox* m_Cislo;
    QLabel* m_StareLabel;
    QLabel* m_NoveLabel;
    QLineEdit* m_StareCislo;
    QLineEdit* m_NoveCislo;
    QPushButton* m_FileWizard;
    QPushButton* m_Create;
    QPushButton* m_Storno;
    QString m_Folder;
};
