#pragma once
// "Poznámka": the note of one passport (column Pasporty.Note, kept as RTF) for reading, editing,
// saving and printing. Modal; OK stores the whole note, Storno leaves it as it was.
#include "KVR/windowparts/cStavDialog.h"

#include <functional>
#include <memory>

class QPrinter;
class QPushButton;
class QTextEdit;
class cDAODBServices;

class frmPasportsTreeMemo : public cStavDialog {
    Q_OBJECT
public:
    // Shows the print dialog; false when the clerk cancels. `selection` presets the selection.
    using PrintDialog = std::function<bool(QPrinter& printer, bool selection, QWidget* parent)>;

    explicit frmPasportsTreeMemo(QWidget* parent = nullptr);

    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    // Reads the passport's note at once; set DAODB first.
    void setPasportID(int value);
    void setPasportCaption(const QString& value);
    // True when the note was stored.
    bool SaveData();
    void Print();

    QTextEdit* rtbMemo() const { return m_Memo; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QPushButton* cmdPrint() const { return m_Print; }
    static void setPrintDialog(PrintDialog dialog);

private:
    void LoadData();
    QString SelectSql() const;

    std::shared_ptr<cDAODBServices> m_DAODB;
    int m_PasportID = 0;
    QTextEdit* m_Memo;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    QPushButton* m_Print;
};
