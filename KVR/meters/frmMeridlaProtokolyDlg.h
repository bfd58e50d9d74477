#pragma once
// "Odečtový protokol": the readings of one batch of reading protocols in a grid, two or more
// rows a unit (its cold-water and hot-water meters, or a placeholder row "! doplnit !" for a
// type it has none of), typed cell by cell and applied to the batch's objects when a cell is
// left; the header's reading date dates every protocol. Saving stores the batch in one go;
// closing with changes not saved asks first. Modal; the reading-protocols window opens it for a
// batch and reads CloseStyle.
#include <QColor>
#include <QDialog>
#include <QStringList>
#include <memory>

class QMenu;
class QPushButton;
class QTableWidget;
class cMeridlaProtokoly;
class cMeridlaProtokolyItem;
class cMeridlaProtokolyPrehledItem;
class cRevizeKalendar;
class ucDateBox;
class ucObdobi;
class cAgenda;

class frmMeridlaProtokolyDlg : public QDialog {
    Q_OBJECT
public:
    enum Sloupec { colPoradi, colJednotka, colPodlazi, colOsoby, colTyp, colPopis, colPredchozi, colOdecet, colRozdil,
                   colNezjisteno, colVyrobniCislo, colPoznamka, colPocet };

    explicit frmMeridlaProtokolyDlg(QWidget* parent = nullptr);
    ~frmMeridlaProtokolyDlg() override;

    void setPrehled(std::shared_ptr<cMeridlaProtokolyPrehledItem> value);
    // On a data file that can only be read: said first, then the batch is shown for reading, its
    // cells and header take no input, "Uložit" is off and no meter is made (true when so).
    bool OpenForReading(cAgenda* Agenda);
    // 1 after saving, 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }

    ucDateBox* txtDatum() const { return m_Datum; }
    QPushButton* cmdDatum() const { return m_cmdDatum; }
    ucObdobi* utxObdobiOd() const { return m_ObdobiOd; }
    ucObdobi* utxObdobiDo() const { return m_ObdobiDo; }
    QTableWidget* fgPrehled() const { return m_Grid; }
    QPushButton* cmdSave() const { return m_Save; }
    QPushButton* cmdClose() const { return m_Close; }
    cRevizeKalendar* MonthView1() const { return m_Kalendar; }
    // The grid row's data: a reading's ID, a protocol's ID negated on a placeholder row.
    int RowData(int Row) const;
    // The context menu a right click on the column opens; null for column 0.
    QMenu* KontextoveMenu(int Column) const;

    void cmdSave_Click();
    void cmdClose_Click();
    void mnuOsobyShow_Click();
    void mnuMeridloInfo_Click();
    void ZmenitDatumOdectu();
    // The header's date applied to every protocol, the period proposed while "od" is empty.
    void txtDatum_Validate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QMenu* NoveMenu(const QString& Name, const QString& Title, const QString& First, void (frmMeridlaProtokolyDlg::*Akce)());
    void VytvorTabulku();
    void PridejRadek(const QStringList& Cells, int Data);
    void Sluc();
    void EnterCell(int Row, int Column);
    // False when the cell's value is refused: the cell is current again with what was typed.
    bool LeaveCell(int Row, int Column);
    void VratNaBunku(int Row, int Column);
    bool Editovatelna(int Column) const;
    bool KeyPress(QKeyEvent* Event);
    void PosunEnter();
    // The typed value given to the batch; false, said, when a reading is not a number.
    bool Aplikuj(int Row, int Column);
    std::shared_ptr<cMeridlaProtokolyItem> ProtokolRadku(int Row) const;
    // The meter of a placeholder row made on the card and stored with its first reading.
    bool VytvorMeridlo(int Row);
    void KopirujVse();
    bool PrevezmiObdobi();
    // Stores the batch; false, with a message and the window as it was, when it cannot.
    bool Uloz();
    // Something typed since the batch was set or saved that is not stored.
    bool Zmeneno() const;
    // Closing asks "Uložit změny?" while there are changes: Ano saves (and closes only when it
    // did), Ne closes without storing, Storno stays. True when the window may close.
    bool MuzeZavrit();
    void Zavri(int CloseStyle);
    void setText(int Row, int Column, const QString& Text);
    QString text(int Row, int Column) const;

    std::shared_ptr<cMeridlaProtokolyPrehledItem> m_Prehled;
    std::shared_ptr<cMeridlaProtokoly> m_Protokoly;
    int m_CloseStyle = 2;
    bool m_Upraveno = false;
    // The cell's text is taken as selected (refused, or Ctrl+A): typing replaces it.
    bool m_Nahradit = false;
    bool m_Zmeneno = false;    // a value, the date or persons applied to the batch, not stored
    bool m_Zavira = false;     // the window closes as asked: no second question
    cAgenda* m_Agenda = nullptr;  // set only for reading: the meters' cards are asked of it
    bool m_JenCteni = false;
    int m_Radku = 0;
    QString m_PouziteDatum;
    QColor m_Tag;
    ucDateBox* m_Datum;
    QPushButton* m_cmdDatum;
    ucObdobi* m_ObdobiOd;
    ucObdobi* m_ObdobiDo;
    QTableWidget* m_Grid;
    QPushButton* m_Save;
    QPushButton* m_Close;
    cRevizeKalendar* m_Kalendar;
    QMenu* m_mnuOsoby;
    QMenu* m_mnuMeridlo;
    QMenu* m_mnuDatum;
};
