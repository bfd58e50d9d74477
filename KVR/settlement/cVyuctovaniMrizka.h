#pragma once
// The per-unit grid of a settlement window: one row per item (its position in the items kept
// with the row), the totals row last, every figure's column within the grid's width (the unit's
// name gives way, whole in its tip), and the clerk's edits in place without an editor: keys
// become the cell's text, Ctrl+C/V/X and Delete work through the clipboard, and leaving a
// changed cell writes it into the item (units or price also give the cost again).
#include <QTableWidget>
#include <array>
#include <memory>

class cVyuctovaniPolozky;
class cVyuctovaniPolozkyItem;

class cVyuctovaniMrizka : public QTableWidget {
    Q_OBJECT
public:
    enum Sloupec { Objekt = 1, Jednotky = 2, ZaJednotku = 3, Naklady = 4, Predepsano = 5, Rozdil = 6, Poznamka = 7 };

    explicit cVyuctovaniMrizka(QWidget* parent = nullptr);

    void setPolozky(cVyuctovaniPolozky* Value) { m_Polozky = Value; }
    void setReadOnly(bool Value) { m_ReadOnly = Value; }
    bool ReadOnly() const { return m_ReadOnly; }
    // Back to the header row and one empty row.
    void Vyprazdnit();
    // A row for the item (the first one replaces the empty row).
    void PridejRadek(const cVyuctovaniPolozkyItem& Item, int PocetPolozek);
    // Columns 2 to 7 of the item's row from the item.
    void ZapisRadek(const cVyuctovaniPolozkyItem& Item);
    // The totals row (added once, after the items) with its sums.
    void Soucty(int PocetPolozek, const QStringList& Hodnoty);
    // Shows or hides a column; a hidden one is not edited either.
    void UkazSloupec(int Column, bool Ukazat);
    QString Text(int Row, int Column) const;
    bool IsCellEditable() const;
    bool CellEdited() const { return m_CellEdited; }

signals:
    // An item's values were written from a cell.
    void PolozkaUpravena();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setText(int Row, int Column, const QString& Text, bool Bold = false);
    // The shown columns laid out in the grid's width.
    void RozvrhSirek();
    // What the column's caption and texts need, measured once after they change.
    int Potreba(int Column);
    void ZnakVlozen(const QString& Text);
    void KopirujVse() const;
    void Commit();
    void CelleOpustena(int Row, int Column);

    cVyuctovaniPolozky* m_Polozky = nullptr;
    bool m_ReadOnly = false;
    bool m_CellEdited = false;
    int m_EditRow = -1;
    int m_EditColumn = -1;
    // The columns' needs as last measured; -1 where the texts changed since.
    std::array<int, 8> m_Potreby = {-1, -1, -1, -1, -1, -1, -1, -1};
};
