#pragma once
// The modal dialog of one reading of a meter: date, value, the initial-reading mark, the period
// it is used for (a cumulative meter) or the settlement period from and to (a meter read per
// period), and a note. It fills the reading handed in, or a new one it makes on OK, and runs the
// opener's store before it closes: a value that is not a number is refused, and a failed store
// keeps the dialog open with what was typed.
#include "KVR/windowparts/cDialogStore.h"
#include "KVR/windowparts/cOkStornoDialog.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class cMeridlaHodnotyItem;
class cMeridlaItem;
class ucDateBox;
class ucObdobi;
class ucTextBox;

class frmMeridlaOdectyDlg : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmMeridlaOdectyDlg(QWidget* parent = nullptr);
    ~frmMeridlaOdectyDlg() override;

    std::shared_ptr<cMeridlaHodnotyItem> Hodnota() const { return m_Hodnota; }
    void setHodnota(std::shared_ptr<cMeridlaHodnotyItem> value);
    void setMeridlo(std::shared_ptr<cMeridlaItem> value);
    void setStore(cDialogStore::Store value) { m_Store.setStore(std::move(value)); }

    ucDateBox* txtDatum() const { return m_Datum; }
    ucTextBox* txtHodnota() const { return m_Value; }
    QCheckBox* chkPocStav() const { return m_PocStav; }
    ucObdobi* utxOdecetObdobi() const { return m_OdecetObdobi; }
    ucObdobi* utxObdobiOd() const { return m_ObdobiOd; }
    ucObdobi* utxObdobiDo() const { return m_ObdobiDo; }
    QLineEdit* txtPoznamka() const { return m_Poznamka; }
    QGroupBox* fraOdecetObdobi() const { return m_fraOdecetObdobi; }
    QGroupBox* fraObdobi() const { return m_fraObdobi; }

    void accept() override;

private:
    void DatumAfterUpdate();

    std::shared_ptr<cMeridlaHodnotyItem> m_Hodnota;
    std::shared_ptr<cMeridlaItem> m_Meridlo;
    ucDateBox* m_Datum;
    ucTextBox* m_Value;
    QCheckBox* m_PocStav;
    ucObdobi* m_OdecetObdobi;
    ucObdobi* m_ObdobiOd;
    ucObdobi* m_ObdobiDo;
    QLineEdit* m_Poznamka;
    QGroupBox* m_fraOdecetObdobi;
    QGroupBox* m_fraObdobi;
    cDialogStore m_Store;
};
