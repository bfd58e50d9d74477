#pragma once
// "Vložený dokument": one document of the register, for a new insertion and for its
// properties. Edits the description and the note, shows the kind, the file and the dates,
// opens the file or shows its properties, and for a file about to be copied offers to leave
// it where it lies. Writes into the item only on OK and never saves.
#include "KVR/windowparts/cStavDialog.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class cDokumentyItem;
class ucTextBox;

class frmDokumentyDlg : public cStavDialog {
    Q_OBJECT
public:
    explicit frmDokumentyDlg(QWidget* parent = nullptr);

    // Umisteni: where the document's file lies (its stored name resolved).
    void setDokumentItem(std::shared_ptr<cDokumentyItem> Item, const QString& Umisteni);
    // 1 after OK, 2 after Storno or a close by the frame.
    int CloseStyle() const { return m_CloseStyle; }

    QLineEdit* txtTypDokumentu() const { return m_Typ; }
    ucTextBox* txtPopis() const { return m_Popis; }
    ucTextBox* txtFileName() const { return m_FileName; }
    ucTextBox* txtInsertData() const { return m_InsertDate; }
    ucTextBox* txtLastUseDate() const { return m_LastUse; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QCheckBox* chkPonechat() const { return m_Ponechat; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QToolButton* cmdOpen() const { return m_Open; }
    QToolButton* cmdProperties() const { return m_Properties; }

    void cmdOK_Click();
    void cmdOpen_Click();
    void cmdProperties_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    ucTextBox* LockedField(bool Centred);

    std::shared_ptr<cDokumentyItem> m_Item;
    int m_CloseStyle = 2;
    QLineEdit* m_Typ = nullptr;
    ucTextBox* m_Popis = nullptr;
    ucTextBox* m_FileName = nullptr;
    ucTextBox* m_InsertDate = nullptr;
    ucTextBox* m_LastUse = nullptr;
    QPlainTextEdit* m_Poznamka = nullptr;
    QCheckBox* m_Ponechat = nullptr;
    QPushButton* m_OK = nullptr;
    QPushButton* m_Storno = nullptr;
    QToolButton* m_Open = nullptr;
    QToolButton* m_Properties = nullptr;
};
