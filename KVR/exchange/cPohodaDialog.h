#pragma once
// The frame of the Pohoda export dialogs: registered with the agenda's Pohoda connector while
// loaded (its shared connection serves the code lists and the run), the data file's connection
// given by the opener, which builds the period list, and the error frame of each step.
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QProgressBar;
class QPushButton;
class cAgenda;
class cConnection;

class cPohodaDialog : public QDialog {
    Q_OBJECT
public:
    // Rebuilds the period list.
    void setConnection(std::shared_ptr<cConnection> value);
    void VytvorObdobi();

protected:
    cPohodaDialog(cAgenda& Agenda, const QString& Name, const QString& Title, QWidget* parent);
    ~cPohodaDialog() override;

    // Registers with the connector, then runs the preparation with the connector's connection;
    // an error is logged and shown under "<Name>.Form_Load" and skips the rest.
    void Nacti(const std::function<void(const std::shared_ptr<cConnection>&)>& Body);
    // The frame of the period list (cboObdobi) and its "Pouze nové" box (chkOnlyNew), which
    // selects the query of the list.
    QGroupBox* RamecObdobi(const QString& Title, QString SqlOnlyNew, QString SqlAll);
    // The bottom row: the progress bar (prbExport) and the buttons "&Export" (cmdExport) and
    // "Zavří&t" (cmdClose, Esc), none of them the default button.
    QLayout* SpodniRadek();
    // A drop-down list in which Enter moves on.
    static QComboBox* Seznam(QWidget* parent, const char* name);
    // Runs a step in the error frame "<Name>.<Procedure>".
    void Krok(const char* Procedure, const std::function<void()>& Body);

    cAgenda& m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    QComboBox* m_cboObdobi = nullptr;
    QCheckBox* m_chkOnlyNew = nullptr;
    QProgressBar* m_prbExport = nullptr;
    QPushButton* m_cmdExport = nullptr;
    QPushButton* m_cmdClose = nullptr;

private:
    QString m_Name;
    bool m_Registered = false;
    QString m_SqlOnlyNew;
    QString m_SqlAll;
};
