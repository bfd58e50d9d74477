#pragma once
// The modal dialogs of the code books: CloseStyle 2 from loading, 1 after a confirmed OK;
// Storno, Esc and the close box hide the dialog with 2, so the opener can still read it. With
// values typed since it was shown, those three ask "Uložit změny?" first: Ano presses OK.
#include "KVR/windowparts/cStavDialog.h"

class QPushButton;
class cAgenda;

class CodeBookDialog : public cStavDialog {
    Q_OBJECT
public:
    explicit CodeBookDialog(QWidget* parent = nullptr);

    int CloseStyle() const { return m_CloseStyle; }
    // Storno and Esc.
    void reject() override;
    // On a data file that can only be read: said before anything is typed, the fields take no
    // input and only Storno works; true when so.
    bool OpenForReading(cAgenda* Agenda);

protected:
    // A button of the dialog that Enter does not press on its own.
    QPushButton* Button(const char* Name, const QString& Caption);
    // The button that confirms the dialog, pressed by Ano.
    QPushButton* OKButton(const char* Name, const QString& Caption);
    // The button that closes with 2.
    QPushButton* StornoButton(const char* Name);
    // OK passed its checks.
    void Confirm();
    void Cancel();
    void closeEvent(QCloseEvent* event) override;

private:
    int m_CloseStyle = 2;
    QPushButton* m_Storno = nullptr;
};
