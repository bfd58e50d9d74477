#pragma once
// "Přehledy plateb": a group of buildings or a building highlighted in the passport tree and a
// range of dates give the payments overview of its units (all units for any other node): what
// was prescribed for the range's months, paid within its days, and the difference, with the
// totals, the grid's copy and report `PrehledyPlateb`.
#include "KVR/outputs/cObdobiBox.h"
#include "KVR/outputs/cPrehledOkno.h"
#include "KVR/reports/Zobrazeni.h"

#include <QDate>
#include <memory>

class QPushButton;
class cRevizeKalendar;
class cPrehledGrid;
class cPrehledyPlateb;
class cPrehledyPlatebItem;
namespace reports {
class ReportParameters;
}

class frmPrehledyPlateb : public cPrehledOkno {
    Q_OBJECT
public:
    frmPrehledyPlateb(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrehledyPlateb() override;

    cPrehledyPlateb& PrehledPlateb() const { return *m_Prehled; }
    cObdobiBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QPushButton* cmdCreate() const { return m_Create; }
    // The month calendar of the date boxes (Shift, Ctrl or Alt with Down).
    cRevizeKalendar* MonthView1() const { return m_Kalendar; }
    QPushButton* cmdPrint() const { return m_Print; }
    cPrehledGrid* fgPrehled() const { return m_Grid; }
    using cPrehledOkno::TreeControl;

    void cmdCreate_Click();
    // Report `PrehledyPlateb` of the given rows (paid from Od to Do), or the message that there are none.
    static void TiskniSestavu(cAgenda& Agenda, const QList<std::shared_ptr<cPrehledyPlatebItem>>& Rows, const QDate& Od,
                              const QDate& Do, const reports::ReportParameters& Parameters, Zobrazeni ViewType);

protected:
    void Tiskni(Zobrazeni ViewType) override;
    bool MaTisk() const override;

private:

    std::unique_ptr<cPrehledyPlateb> m_Prehled;
    cObdobiBox* m_Datum[2];
    QPushButton* m_Create;
    QPushButton* m_Print;
    cPrehledGrid* m_Grid;
    cRevizeKalendar* m_Kalendar = nullptr;
};
