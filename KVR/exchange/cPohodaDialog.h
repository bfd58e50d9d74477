#pragma once
// The frame of the Pohoda export dialogs: registered with the agenda's Pohoda connector while
// loaded (its shared connection serves the code lists and the run); the periods are read
// through the Pohoda connector's queries.
#include "KVR/exchange/cExportDialog.h"

class QLayout;

class cPohodaDialog : public cExportDialog {
    Q_OBJECT
public:
    ~cPohodaDialog() override;

protected:
    cPohodaDialog(cAgenda& Agenda, const QString& Name, const QString& Title, QWidget* parent);

    // Registers with the connector, then runs the preparation with the connector's connection;
    // an error is logged and shown under "<Name>.Form_Load", skips the rest and refuses the dialog.
    void Nacti(const std::function<void(const std::shared_ptr<cConnection>&)>& Body);
    // The frame of the period list and its "Pouze nové" box, which selects the query of the list.
    QGroupBox* RamecObdobi(const QString& Title, QString SqlOnlyNew, QString SqlAll);
    // The bottom row: the progress bar and the buttons, none of them the default button.
    QLayout* SpodniRadek();
    // A drop-down list in which Enter moves on.
    static QComboBox* Seznam(QWidget* parent, const char* name);

    QStringList Obdobi() override;

private:
    bool m_Registered = false;
    QString m_SqlOnlyNew;
    QString m_SqlAll;
};
