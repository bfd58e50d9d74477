#pragma once
// The small modal window of one text export: the output file (offered in the program folder),
// "..." for a Save dialog, "&Export" and "Storno", and a bar that follows the rows written.
#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class cVystupyExport;
class ucTextBox;

class frmVystupyExport : public QDialog {
    Q_OBJECT
public:
    explicit frmVystupyExport(QWidget* parent = nullptr);
    ~frmVystupyExport() override;

    // Sets the caption and the default file of the exporter's kind; the window follows its
    // events while it lives.
    void setVystupyExport(cVystupyExport* value);

    QString Soubor() const;
    void setSoubor(const QString& value);

private:
    void cmdFile_Click();
    void cmdExport_Click();
    // An existing file is replaced only when the user agrees.
    bool MuzePrepsat(const QString& file) const;

    cVystupyExport* m_Export = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    ucTextBox* m_Soubor;
    QPushButton* m_File;
    QPushButton* m_ExportButton;
    QPushButton* m_Storno;
    QProgressBar* m_Prubeh;
};
