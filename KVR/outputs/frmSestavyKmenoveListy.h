#pragma once
// "Sestava: Evidenční listy": flats ticked in the passport tree and a day fill the record sheets'
// table and marks; report `KmenoveListy` previews a sheet per flat. A child window of fixed size that stays
// open for another build.
#include "KVR/outputs/cPrehledOkno.h"

class QPushButton;
class cRevizeKalendar;
class ucDateBox;

class frmSestavyKmenoveListy : public cPrehledOkno {
    Q_OBJECT
public:
    frmSestavyKmenoveListy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    ucDateBox* txtDatum() const { return m_Datum; }
    QPushButton* cmdDatum() const { return m_DatumButton; }
    QPushButton* cmdReport() const { return m_Report; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QPushButton* cmdFind() const { return m_Find; }
    cRevizeKalendar& Kalendar() const { return *m_Kalendar; }

    // Kmen and the marks for the ticked flats; false (the error shown) when it failed.
    bool VytvoritSestavu();

protected:
    void Umisti(QMdiSubWindow& Ramec) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdReport_Click();
    void cmdStorno_Click();
    QList<int> Vyber() const;

    ucDateBox* m_Datum;
    QPushButton* m_DatumButton;
    QPushButton* m_Report;
    QPushButton* m_Storno;
    QPushButton* m_Find;
    cRevizeKalendar* m_Kalendar;
    QString m_Hledany;
};
