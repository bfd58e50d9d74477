#pragma once
// The grid of an overview window: a caption row, an empty narrow column 0, the columns of a
// format string ("|<Označení|>Předepsáno": '<' left, '>' right, '^' centred), rows added as the overview
// reports them (their GridID as row data), a totals row "Celkem" in bold with row data -1,
// and Ctrl+C copying the whole grid as text (numbers without the no-break spaces of their
// grouping). It always keeps at least one row below the captions.
#include "KVRVystupy/overviews/cPrehledRadek.h"

#include <QHash>
#include <QStringList>
#include <QTableWidget>
#include <functional>

class cJednotkaDelegate;

class cPrehledGrid : public QTableWidget {
    Q_OBJECT
public:
    // Widths in twips, one per column of the format string.
    cPrehledGrid(const QString& Format, const QList<int>& Widths, QWidget* parent = nullptr);
    ~cPrehledGrid() override;

    // The columns anew (widths in twips, 1200 where none is given).
    void NastavSloupce(const QString& Format, const QList<int>& Widths);
    // The caption row and one empty row.
    void Vyprazdni();
    // Appends a row with cells from column 1; the empty row goes when it is the first one.
    // Returns the row's index. While rows are held back (Odloz) the row only gets its index and
    // goes into the grid with the others at Dopln.
    int PridejRadek(int GridID, const QStringList& Cells, bool Prvni);
    // Rows added from now on wait for Dopln: a build of many rows changes the grid once, and
    // repaints meanwhile (the progress bar's) find nothing of it to paint.
    void Odloz() { m_Odlozit = true; }
    // The rows held back go in, and rows are added at once again.
    void Dopln();
    void PridejSoucty(const QStringList& Cells);
    int RowData(int Row) const;
    // The whole grid as the copy puts it on the clipboard.
    QString Text() const;
    void Kopiruj();
    // Off: Ctrl+C copies nothing (a grid without the key handler).
    void setKopirovani(bool value) { m_Kopirovani = value; }
    // The column that gives up room where the columns need more than the grid's width: it takes
    // what the others leave and wraps its texts ("house / unit", the unit's words held together),
    // the rows as high as its texts need; -1 none.
    void setZalomeni(int Column);
    // The named format "Standard": grouped, two decimals.
    static QString Standard(const vb::Currency& Value);

    // Draws an overview's rows as its events report them: emptied on Cleared, a row per
    // NewRecord (its GridRow written back), the totals on DataLoad. `Tisk` tells whether
    // there is anything to print.
    template <class Prehled>
    void Sleduj(Prehled& Overview, std::function<void(bool)> Tisk)
    {
        Overview.Cleared.Connect([this, Tisk] {
            Vyprazdni();
            Tisk(false);
        });
        Overview.NewRecord.Connect([this, &Overview, Tisk](const typename Prehled::Ptr& Item) {
            Item->setGridRow(PridejRadek(Item->GridID(), Bunky(*Item), Overview.Count() == 1));
            Tisk(true);
        });
        Overview.DataLoad.Connect([this, &Overview] {
            PridejSoucty({QString(), QStringLiteral("Celkem"), Standard(Overview.Predepsano()),
                          Standard(Overview.Zaplaceno()), Standard(Overview.Rozdil())});
            setCurrentCell(0, 1);
        });
    }
    static QStringList Bunky(const cPrehledRadek& Item);

signals:
    // The columns need this many pixels more than the grid has, the wrapping one at its narrowest.
    void MaloMista(int Chybi);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void SetCells(int Row, const QStringList& Cells);
    void PridejOdlozene();
    int SirkaSloupce(int Column);
    // The width the column's caption and rows need, as the fit of lists measures it.
    int Potreba(int Column);
    // The rows' texts measured anew at the next fit.
    void Zapomen();
    // The first row in view: a long overview's rows in view are measured with its first and last.
    int PrvniZobrazeny() const;
    // The wrapping column's width, texts and longest words, once for the rows as they stand.
    void ZmerZalomeni();
    void Vejdi();

    struct Odlozeny {
        int GridID;
        QStringList Cells;
    };
    QList<Qt::Alignment> m_Align;
    bool m_Kopirovani = true;
    int m_Zalomeni = -1;
    cJednotkaDelegate* m_Delegate = nullptr;
    // The rows' height before any wrapping.
    int m_Vyska = 0;
    bool m_Vchazi = false;
    bool m_Odlozit = false;
    // The held-back rows take the empty row's place.
    bool m_BezPrazdneho = false;
    QList<Odlozeny> m_Odlozene;
    // The widths of the texts measured so far ("b" or "r" for bold or regular, then the text
    // with every digit a 0).
    QHash<QString, int> m_Sirky;
    // What the rows as they stand need, measured once and shared out at every resize: the row
    // first in view then, the wrapping column's width, its texts and their longest words (held,
    // broken), the columns' needs (by 2 x column, + 1 for the wrapping one with the unit's words
    // held) and the rows' height by the wrapping column's width (2 x width, + 1 held).
    struct Miry {
        bool Zmereno = false;
        int Radek = 0;
        int Sirka = 0;
        QStringList Texty;
        int SlovoDrzene = 0;
        int Slovo = 0;
        QHash<int, int> Potreby;
        QHash<int, int> Vysky;
    };
    Miry m_Miry;
};
