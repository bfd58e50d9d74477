#pragma once
// The card of one row of a code-book list (an address, a municipality, a land-registry office):
// a modeless child window registered in the main window's MultiForms under the key its list
// gives it. It edits a clone of the list's recordset, so the list sees the change at once, and
// asks the list to re-read its rows after a save. A failed save keeps the card open with what
// was typed; Storno, Escape and the close box of a card with typing ask "Uložit změny?".
#include "KVR/windowparts/cStavKarty.h"

#include <QSize>
#include <QVariant>
#include <QWidget>
#include <memory>

class QPushButton;
class cADODBRecordset;
class IMainWindow;
namespace jet {
class Recordset;
}

class CodeBookCard : public QWidget {
    Q_OBJECT
public:
    struct Design {
        QString Name;           // "frmAdresyDlg"
        QString Caption;        // "Adresa: "
        QString MessageTitle;   // the title of its checks' messages
        QString ListWindow;     // "frmAdresy"
        QString PositionName;   // "AdresyDlg": the registry values ...Top and ...Left
    };
    CodeBookCard(const Design& design, IMainWindow& Main, QWidget* parent = nullptr);
    ~CodeBookCard() override;

    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) { m_MultiFormID = value; }
    QVariant RecordID() const { return m_RecordID; }
    void setRecordID(const QVariant& value) { m_RecordID = value; }
    void AddNew();
    void Edit(int Position);
    // Binds the card to the list's recordset and loads the row; set last. False when the row
    // to edit is not there (the card then stays unfilled).
    bool setDataSource(std::shared_ptr<cADODBRecordset> value);
    bool NewMode() const { return m_NewMode; }
    // The working copy (null before the data source is set).
    std::shared_ptr<cADODBRecordset> WorkingCopy() const { return m_Card; }

    // OK: the checks, then the store; true when the row was stored and the card closed.
    bool cmdOK_Click();
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }
    // A card its opener showed for reading: only Storno works.
    void OpenForReading();
    void RefreshCaption();

protected:
    // Builds the buttons; the subclass places them.
    void MakeButtons();
    // The name box whose text follows the caption.
    void setNameBox(QWidget* box);
    // The first box that fails its check, with its message; null when all pass.
    virtual QWidget* MissingField(QString* Message) const = 0;
    // After the checks: whether the clerk wants the card stored (asked of what may be a mistake).
    virtual bool ConfirmStore() { return true; }
    // After the data source is held: lookups of the card.
    virtual void Prepare() { }
    // After the tagged fields are loaded from the current row.
    virtual void LoadRest(const jet::Recordset&) { }
    // After the tagged fields are stored: the card's own columns. Raises jet::Error.
    virtual void StoreRest(jet::Recordset&) { }
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    IMainWindow& m_Main;
    std::shared_ptr<cADODBRecordset> m_Source;
    std::shared_ptr<cADODBRecordset> m_Card;

private:
    void Store();
    void RequeryList();
    void SavePosition();
    QWidget* Frame() const;

    const Design& m_Design;
    QWidget* m_NameBox = nullptr;
    QPushButton* m_OK = nullptr;
    QPushButton* m_Storno = nullptr;
    QString m_MultiFormID;
    QVariant m_RecordID = -1;
    int m_Position = -1;
    bool m_NewMode = false;
    bool m_Placed = false;
    bool m_Closing = false;
    bool m_ForReading = false;
    cStavKarty m_Stav;   // the values as the card was first shown
};
