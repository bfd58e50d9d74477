#pragma once
// The record dialog of a coded dated attribute (flat category, form of tenancy): the code from
// a drop-down list whose item data is the stored code, the validity and the note. "OK" wants a
// chosen entry and a start date.
#include "KVR/passports/cUnitRecordDialog.h"

class QComboBox;

class cKodDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    struct Texts {
        QString Name;          // "frmKategorieBytuDlg"
        QString Caption;
        QString ComboName;     // "cboKategorie"
        QString Label;         // "Kategorie bytu:"
        QStringList Entries;   // list position = stored code
        int DefaultEntry;
        QString Missing;       // the warning when no entry is chosen
        QString Title;         // the warnings' title
        QString Column;        // the item's column of the code
    };

    QComboBox* cboKod() const { return m_Kod; }

protected:
    cKodDlg(const Texts& texts, QWidget* parent);
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;

private:
    const Texts m_Texts;
    QComboBox* m_Kod = nullptr;
};
