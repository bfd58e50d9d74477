#pragma once
// The heating record of a flat ("Vytápění"): the kind, the heated area (typed, or summed from the
// flat's rooms by "..."), the validity and the note.
#include "KVR/technical/cDruhDlg.h"

#include <memory>

class QPushButton;
class cDAODBServices;

class frmVytapeniDlg : public cDruhDlg {
    Q_OBJECT
public:
    explicit frmVytapeniDlg(std::shared_ptr<cDAODBServices> DAODataDB, QWidget* parent = nullptr);

    // The flat whose rooms "..." sums; set before the dialog is shown.
    qint32 PasportID() const { return m_PasportID; }
    void setPasportID(qint32 value) { m_PasportID = value; }
    QPushButton* cmdVypocet() const { return m_Vypocet; }

    // Asks, then writes the rooms' heating-relevant area into the area box.
    void cmdVypocet_Click();

private:
    std::shared_ptr<cDAODBServices> m_DAODataDB;
    qint32 m_PasportID = 0;
    QPushButton* m_Vypocet = nullptr;
};
