#pragma once
// "Přehled předepsaných záloh": a node of the passport tree, the ticked kinds of services paid as
// advances and an optional period give a row per tenancy of the units below the node, a column
// per kind, the row totals and a totals row. The list's popup ticks or clears every kind.
#include "KVR/outputs/cPrehledOkno.h"

#include <QElapsedTimer>
#include <memory>

class QListWidget;
class QPushButton;
class QTabWidget;
class cPrehledGrid;
class cVystupyZaplZalohy;
class cVystupyZaplZalohyItem;
class ucDateBox;

class frmVystupyZaplZalohy : public cPrehledOkno {
    Q_OBJECT
public:
    frmVystupyZaplZalohy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmVystupyZaplZalohy() override;

    cVystupyZaplZalohy& Zalohy() const { return *m_Zalohy; }
    QTabWidget* tsPage() const { return m_Pages; }
    QListWidget* lstZalohy() const { return m_List; }
    ucDateBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QPushButton* cmdCreate() const { return m_Create; }
    cPrehledGrid* fgPrehled() const { return m_Grid; }

    void cmdCreate_Click();
    Q_INVOKABLE void SelectAll();
    Q_INVOKABLE void UnSelectAll();
    // The cells of a row from column 1; an empty total where it cannot be made.
    static QStringList Bunky(const cVystupyZaplZalohyItem& Item);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildSettings();
    void Sleduj();
    void CreateColumns();
    void CreateDataDone();
    void Posun(int Smer);
    void ShowPopup(const QPoint& At);

    std::unique_ptr<cVystupyZaplZalohy> m_Zalohy;
    QTabWidget* m_Pages;
    QListWidget* m_List;
    ucDateBox* m_Datum[2];
    QPushButton* m_Create;
    cPrehledGrid* m_Grid;
    // Units of the build under way and those done, for the progress bar.
    int m_Pocet = 0;
    int m_Hotovo = 0;
    QElapsedTimer m_Posun;
    // The bar is shown.
    bool m_Prubeh = false;
};
