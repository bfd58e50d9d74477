#pragma once
// "Import souboru SIPO 2000": the Czech Post file of paid payments chosen in the file dialog
// (with its accompanying "PZ" file, which must exist), read into new payments of the payments
// list's collection and stored all at once. A file whose document number is already stored is
// read only after the clerk confirms it.
#include <QDialog>

#include <memory>

class cADODBRecordset;
class cAgenda;
class cPrijatePlatby;
class QLineEdit;
class QPushButton;

class frmPrijatePlatbyImport : public QDialog {
    Q_OBJECT
public:
    explicit frmPrijatePlatbyImport(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatbyImport() override;

    void setPrijatePlatby(std::shared_ptr<cPrijatePlatby> value) { m_PrijatePlatby = std::move(value); }
    void setNajemnici(std::shared_ptr<cADODBRecordset> value) { m_Najemnici = std::move(value); }
    // Lets the clerk choose the file and fills both paths; false only when the dialog was
    // cancelled.
    bool SelectImportFile();
    // Reads the chosen file; the number stored, or -1 when nothing was.
    int ImportujSoubor();

    QLineEdit* txtFile() const { return m_File; }
    QLineEdit* txtPruvodka() const { return m_Pruvodka; }
    QLineEdit* txtCount() const { return m_Count; }
    QPushButton* cmdImport() const { return m_Import; }
    QPushButton* cmdFileImport() const { return m_FileImport; }

private:
    void EnableImport();

    cAgenda& m_Agenda;
    std::shared_ptr<cPrijatePlatby> m_PrijatePlatby;
    std::shared_ptr<cADODBRecordset> m_Najemnici;
    QLineEdit* m_File;
    QLineEdit* m_Pruvodka;
    QLineEdit* m_Count;
    QPushButton* m_FileImport;
    QPushButton* m_Import;
};
