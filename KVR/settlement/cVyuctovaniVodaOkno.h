#pragma once
// The frame shared by the hot-water window and the window of a settlement by meters: the
// settlement's identification, the page of more data (date, who, rounding, note), the per-unit
// grid that is shown and never edited, its totals row, and the header fields both windows
// show alike. Each window adds its own page of values, grid columns, sums and lock.
#include "KVR/settlement/cVyuctovaniOkno.h"

#include "platform/core/currency/Currency.h"

#include <functional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class cRevizeKalendar;
class cVyuctovaniService;
class ucDateBox;
class ucTextBox;

class cVyuctovaniVodaOkno : public cVyuctovaniOkno {
    Q_OBJECT
public:
    struct Sloupec {
        const char* Caption;
        int Twips;
        Qt::Alignment Zarovnani;
        std::function<QString(const cVyuctovaniPolozkyItem&)> Text;
    };

    cVyuctovaniVodaOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name, const QString& Predpona);
    ~cVyuctovaniVodaOkno() override;

    int Zaokrouhleni() const override;
    void ShowSummary() override;

    ucTextBox* txtOznaceni() const { return m_Oznaceni; }
    ucTextBox* txtDruhSluzby() const { return m_DruhSluzby; }
    ucTextBox* txtBudova() const { return m_Budova; }
    ucTextBox* txtMetoda() const { return m_Metoda; }
    ucTextBox* utxObdobi(int Index) const { return Index == 1 ? m_ObdobiOd : m_ObdobiDo; }
    ucTextBox* txtZpracoval() const { return m_Zpracoval; }
    ucDateBox* txtDatumZpracovani() const { return m_Datum; }
    QPushButton* cmdDatumZpracovani() const { return m_cmdDatum; }
    cRevizeKalendar* MonthView1() const { return m_Kalendar; }
    QComboBox* cboZakrouhleni() const { return m_Zaokrouhleni; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QTabWidget* tsVyuctovani() const { return m_Tabs; }
    QTableWidget* fgPrehled() const { return m_Grid; }

    // Plain number text and "Standard" of the header's and the units' values.
    static QString Cislo(float Value);
    static QString Castka(vb::Currency Value);
    // A currency amount as plain text (up to four decimals, no thousands separators).
    static QString CastkaProsta(vb::Currency Value);
    // The grid's columns that both windows have: the unit first; the advances, the difference
    // and the note last.
    static Sloupec SloupecJednotka();
    static Sloupec SloupecPlocha();
    static QList<Sloupec> SloupceZaver();

protected:
    // The frame "Vyúčtování" of the first page: designation, kind, building, method, period.
    QGroupBox* RamecVyuctovani();
    struct Stranka {
        QWidget* Obsah;
        QString Nazev;
        QWidget* Prvni;   // the field that takes the focus when the page is chosen
    };
    // The tab strip (the window's pages and the page of more data) over the grid.
    void Sestav(const QList<Stranka>& Stranky, const QList<Sloupec>& Sloupce);
    // A labelled box with its unit label in a frame's grid.
    static void Radek(QGridLayout* Grid, int Row, const QString& Label, QWidget* Box, const QString& Jednotka);
    static ucTextBox* Box(const char* Name, bool Locked, int Alignment = 0, int MaxLength = 0);
    static ucTextBox* CiselnyBox(const char* Name);

    // The header's properties that both windows show; the rest go to Vlastnost.
    void HlavickaZmenena(const QString& Property) override;
    virtual void Vlastnost(const QString& Property) = 0;
    void PolozkaPridana(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item, int Pocet) override;
    void PolozkaZmenena(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item) override;
    void Uvolneni() override;
    // The lock freezes the window's own value boxes and disables what was given to Zamykat.
    void Zamknout() override;
    void Zamykat(QWidget* Control) { m_Zamykane << Control; }
    void PredUlozenim() override;
    // The boxes the clerk types the window's own values into: any change marks the window
    // changed, the lock freezes them, a save takes what is still being typed in one.
    virtual QList<ucTextBox*> Vstupy() const = 0;
    QString TextNadpisu() const override;
    // The totals row's texts from column 2 on.
    virtual QStringList Soucty() const = 0;
    // The engine's computation with the hourglass, the chosen places and the totals after it;
    // refuses costs of 0.
    void Spocti(const std::function<void(cVyuctovaniService&)>& Metoda);

    bool is(const QString& Property, const QString& Name) const { return Property.compare(Name, Qt::CaseInsensitive) == 0; }

private:
    QWidget* StrankaDoplnujici();
    void PrevezmiOznaceni();
    void ZapisRadek(int Row, const cVyuctovaniPolozkyItem& Item, int Od);

    QTabWidget* m_Tabs = nullptr;
    ucTextBox* m_Oznaceni;
    ucTextBox* m_DruhSluzby;
    ucTextBox* m_Budova;
    ucTextBox* m_Metoda;
    ucTextBox* m_ObdobiOd;
    ucTextBox* m_ObdobiDo;
    ucTextBox* m_Zpracoval = nullptr;
    ucDateBox* m_Datum = nullptr;
    QPushButton* m_cmdDatum = nullptr;
    cRevizeKalendar* m_Kalendar = nullptr;
    QComboBox* m_Zaokrouhleni = nullptr;
    QPlainTextEdit* m_Poznamka = nullptr;
    QTableWidget* m_Grid = nullptr;
    QList<Sloupec> m_Sloupce;
    QList<QWidget*> m_Zamykane;
};
