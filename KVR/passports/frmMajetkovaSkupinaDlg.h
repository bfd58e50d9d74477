#pragma once
// One property-group assignment of a unit ("Majetková skupina"): its six-character code made
// of the main group (from the code book), the house number (3) and the object number (2), a
// description, the validity and a note. Leaving a short house or object number pads it with
// zeros and keeps the focus; an emptied one takes back its restore value.
#include "KVR/passports/cUnitRecordDialog.h"

class QComboBox;
class cAgenda;
class cMajetkoveSkupiny;
class ucTextBox;

class frmMajetkovaSkupinaDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    frmMajetkovaSkupinaDlg(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMajetkovaSkupinaDlg() override;

    // The opener's numbers, written after the item: they fill empty boxes and become the
    // boxes' restore values.
    void setCisloDomu(const QString& value);
    void setCisloObjektu(const QString& value);

    QComboBox* cboSkupina() const { return m_Skupina; }
    ucTextBox* txtCisloDomu() const { return m_Dum; }
    ucTextBox* txtObjekt() const { return m_Objekt; }
    ucTextBox* txtPopis() const { return m_Popis; }

protected:
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;

private:
    // A chosen group fills an empty description from the code book.
    void GroupRule();
    // The check of leaving a number box of that length: an empty box takes its restore value.
    static bool Pad(ucTextBox* Box, int Length, const QString& Restore);

    std::shared_ptr<cMajetkoveSkupiny> m_Skupiny;
    QComboBox* m_Skupina = nullptr;
    ucTextBox* m_Dum = nullptr;
    ucTextBox* m_Objekt = nullptr;
    ucTextBox* m_Popis = nullptr;
    QString m_DumRestore;
    QString m_ObjektRestore;
};
