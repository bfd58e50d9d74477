/*
 * Shows the items of a settlement in a grid, one row each with a sum row below, and lets the user
 * edit some of the figures and the note in place. PridejRadek fills the rows in item order and
 * Soucty adds or refreshes the sums and lays out the columns. Typing changes only the cell text
 * and marks it as edited; Commit, run when the cell is left or at once after cut, paste and
 * delete, passes the value to the item and signals the change. Column needs are measured once and
 * kept until a text, the font or the style changes.
 */
#include "KVR/settlement/cVyuctovaniMrizka.h"

#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

namespace {

// Widths in twips, at the size of the program's grid font: as designed (the row marker, the unit,
// the figures, the note), the least a unit's name keeps, and the most a note takes from it.
constexpr int kMrizkaTwips = 12;
// Indexed by column, as are the captions and alignments below, so the three tables and the column
// count of 8 must change together. Divided by 12 they give pixels: 1440 becomes 120.
const int kMrizkaSirky[] = {360, 2000, 1440, 1440, 1440, 1140, 1440, 3000};
constexpr int kMrizkaObjektNejmene = 1440;
constexpr int kMrizkaPoznamkaNejvice = 3000;
const char* const kMrizkaHlavicky[] = {"", "Objekt", "Jednotky", "Za jednotku", "Náklady", "Předepsáno", "Rozdíl", "Poznámka"};
const Qt::Alignment kMrizkaZarovnani[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                          Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft};

// Widths as designed (or as needed, when more) that fit `Misto` in all, each narrowed by the
// same share of what it has above its need; never below the need.
QList<int> MrizkaZuzene(const QList<int>& Potreba, const QList<int>& Navrzene, int Misto)
{
    // With needs 60 and 80, designed widths 120 and 100 and room for 180, the needs take 140 and
    // 40 remain for a surplus of 60 + 20. Each column gets half its surplus, so both end at 90.
    int nejmene = 0;
    int navic = 0;
    for (int i = 0; i < Potreba.size(); ++i) {
        nejmene += Potreba.at(i);
        navic += std::max(0, Navrzene.at(i) - Potreba.at(i));
    }
    // Too little room gives 0, so the needs stand even if the sum is then too wide; ample room
    // stops at the designed widths.
    const int dano = std::clamp(Misto - nejmene, 0, navic);
    QList<int> sirky;
    for (int i = 0; i < Potreba.size(); ++i) {
        const int nad = std::max(0, Navrzene.at(i) - Potreba.at(i));
        // The product is formed in 64 bits so it cannot overflow, and the division rounds down, so
        // the sum never exceeds the room through rounding.
        sirky << Potreba.at(i) + (navic > 0 ? int(qint64(nad) * dano / navic) : 0);
    }
    return sirky;
}

QString MrizkaCastka(vb::Currency value)
{
    return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard"));
}

QString MrizkaCislo(const QVariant& value)
{
    // A missing measure shows as an empty cell, not as 0.
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

} // namespace

cVyuctovaniMrizka::cVyuctovaniMrizka(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("fgPrehled"));
    setColumnCount(8);
    QStringList headers;
    for (const char* h : kMrizkaHlavicky)
        headers << QString::fromUtf8(h);
    setHorizontalHeaderLabels(headers);
    // The unit's name takes what the figures leave; cut, it stays whole in its tip.
    setProperty(fit::ColumnFit::GivesWay, int(Objekt));
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Qt opens no editor of its own; keyPressEvent does the editing on the cell texts.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Must come before the layout, as it marks the column needs as not yet measured.
    Vyprazdnit();
    RozvrhSirek();
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int, int, int previousRow, int previousColumn) { CelleOpustena(previousRow, previousColumn); });
}

void cVyuctovaniMrizka::UkazSloupec(int Column, bool Ukazat)
{
    setColumnHidden(Column, !Ukazat);
    RozvrhSirek();
}

// The figures' columns as designed where the row has room, narrowed evenly towards what their
// captions and figures need where it has not, never below it, so that no amount is ever cut; the
// note as its texts up to a limit; the unit's name what is left (down to a least width) and the
// note, stretched, the rest. A vertical scroll bar's room is kept aside whether it shows or not.
void cVyuctovaniMrizka::RozvrhSirek()
{
    // The viewport size as it would be without scroll bars, less the width of one, so the layout
    // does not jump when the bar appears.
    const int sirka = maximumViewportSize().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int poznamka = std::min(Potreba(Poznamka), kMrizkaPoznamkaNejvice / kMrizkaTwips);
    const int objekt = Potreba(Objekt);
    QList<int> cisla;
    QList<int> potreba;
    QList<int> navrzene;
    // Hidden columns take no room. The loop relies on the figures' columns lying side by side from
    // Jednotky to Rozdil.
    for (int c = Jednotky; c <= Rozdil; ++c) {
        if (!isColumnHidden(c)) {
            cisla << c;
            potreba << Potreba(c);
            navrzene << kMrizkaSirky[c] / kMrizkaTwips;
        }
    }
    int pevne = kMrizkaSirky[0] / kMrizkaTwips;
    // The unit's name is counted with its full need here, so the figures give up their surplus
    // before the name is cut.
    const QList<int> sirky = MrizkaZuzene(potreba, navrzene, sirka - pevne - poznamka - objekt);
    for (int i = 0; i < cisla.size(); ++i) {
        setColumnWidth(cisla.at(i), sirky.at(i));
        pevne += sirky.at(i);
    }
    setColumnWidth(0, kMrizkaSirky[0] / kMrizkaTwips);
    // With 1000 pixels in all, 650 fixed and 100 for the note, a name needing 300 gets 250. The
    // outer maximum keeps it at 120 or more even when the row then becomes too wide.
    setColumnWidth(Objekt, std::max(kMrizkaObjektNejmene / kMrizkaTwips, std::min(objekt, sirka - pevne - poznamka)));
    setColumnWidth(Poznamka, poznamka);
}

int cVyuctovaniMrizka::Potreba(int Column)
{
    // A reference into the cache, so the measured need is stored by the assignment; a negative
    // entry means not measured yet.
    int& potreba = m_Potreby.at(Column);
    if (potreba < 0)
        potreba = fit::ColumnFit::Need(*this, Column);
    return potreba;
}

// A resize lays the columns out again on what they were measured to need.
void cVyuctovaniMrizka::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    RozvrhSirek();
}

// Another font or style changes the width of the texts, so the needs are dropped and measured
// again at the next layout.
void cVyuctovaniMrizka::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_Potreby.fill(-1);
    QTableWidget::changeEvent(event);
}

void cVyuctovaniMrizka::Vyprazdnit()
{
    setRowCount(0);
    // The grid keeps one empty row, which PridejRadek gives to the first item.
    setRowCount(1);
    m_Potreby.fill(-1);
    m_CellEdited = false;
}

void cVyuctovaniMrizka::setText(int Row, int Column, const QString& Text, bool Bold)
{
    QTableWidgetItem* cell = item(Row, Column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(kMrizkaZarovnani[Column] | Qt::AlignVCenter);
        setItem(Row, Column, cell);
    }
    // Equal texts keep the measured needs, so rewriting a row without a change costs no new
    // measuring.
    if (cell->text() != Text)
        m_Potreby.fill(-1);
    cell->setText(Text);
    if (Column == Objekt)
        cell->setToolTip(Text);
    // Bold is only switched on here. A later call without it leaves the cell bold, which Soucty
    // relies on when it fills in the sums.
    if (Bold) {
        QFont font = cell->font();
        font.setBold(true);
        cell->setFont(font);
        m_Potreby.fill(-1);
    }
}

QString cVyuctovaniMrizka::Text(int Row, int Column) const
{
    const QTableWidgetItem* cell = item(Row, Column);
    return cell ? cell->text() : QString();
}

void cVyuctovaniMrizka::PridejRadek(const cVyuctovaniPolozkyItem& Item, int PocetPolozek)
{
    // The first item takes the empty row the grid starts with.
    const int row = PocetPolozek == 1 ? 0 : rowCount();
    if (row == rowCount())
        insertRow(row);
    setText(row, 0, QString());
    // Commit finds the edited item by this number, so the cell in column 0 has to exist although
    // it shows nothing.
    item(row, 0)->setData(Qt::UserRole, Item.Poradi());
    setText(row, Objekt, Item.PasportCaption());
    ZapisRadek(Item);
}

void cVyuctovaniMrizka::ZapisRadek(const cVyuctovaniPolozkyItem& Item)
{
    // The row follows from the item's order number: item 3 is written to row 2. Items must
    // therefore be added in that order.
    const int row = Item.Poradi() - 1;
    if (row < 0 || row >= rowCount())
        return;
    setText(row, Jednotky, MrizkaCislo(Item.Mereno()));
    setText(row, ZaJednotku, MrizkaCastka(Item.NaJednotku()));
    setText(row, Naklady, MrizkaCastka(Item.Naklady()));
    setText(row, Predepsano, MrizkaCastka(Item.Predepsano()));
    setText(row, Rozdil, MrizkaCastka(Item.RozdilPredepsanoNaklady()));
    setText(row, Poznamka, Item.Poznamka());
}

void cVyuctovaniMrizka::Soucty(int PocetPolozek, const QStringList& Hodnoty)
{
    // True only while the sum row is missing. With 5 items the first call makes a sixth row, and
    // later calls find 6 rows and just refresh it.
    if (rowCount() == PocetPolozek && PocetPolozek > 0) {
        const int row = rowCount();
        insertRow(row);
        setText(row, Objekt, QStringLiteral("Součet za položky"), true);
        for (int c = Jednotky; c <= Rozdil; ++c)
            setText(row, c, QString(), true);
    }
    const int last = rowCount() - 1;
    // The values go into the columns from Jednotky on; those beyond Rozdil are ignored.
    for (int i = 0; i < Hodnoty.size() && Jednotky + i <= Rozdil; ++i)
        setText(last, Jednotky + i, Hodnoty.at(i));
    RozvrhSirek();
}

bool cVyuctovaniMrizka::IsCellEditable() const
{
    // The last row is held to be the sums and stays closed, as do the marker, the unit's name, the
    // prescribed amount and the difference.
    const int column = currentColumn();
    return !m_ReadOnly && currentRow() >= 0 && currentRow() < rowCount() - 1 && !isColumnHidden(column) && column > 1
        && column != Predepsano && column != Rozdil;
}

void cVyuctovaniMrizka::ZnakVlozen(const QString& Text)
{
    const int row = currentRow();
    const int column = currentColumn();
    // The first key replaces the old content and later ones append to it: over 500, the keys 1 and
    // 2 give 1 and then 12.
    const QString base = m_CellEdited ? this->Text(row, column) : QString();
    setText(row, column, base + Text);
    m_CellEdited = true;
    m_EditRow = row;
    m_EditColumn = column;
}

void cVyuctovaniMrizka::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    const int column = currentColumn();
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    // Having no selection counts as one cell, so the current cell can still be copied or cut.
    const bool jednaBunka = selectedRanges().size() <= 1
        && (selectedRanges().isEmpty() || (selectedRanges().first().rowCount() == 1 && selectedRanges().first().columnCount() == 1));
    if (ctrl && event->key() == Qt::Key_C) {
        if (jednaBunka) {
            QApplication::clipboard()->setText(vb::UngroupedNumber(Text(row, column)));
        } else {
            KopirujVse();
        }
        return;
    }
    // Cut, paste and delete work on one cell; with a larger selection they are swallowed.
    if (!jednaBunka && (ctrl || event->key() == Qt::Key_Delete))
        return;
    if (ctrl && (event->key() == Qt::Key_V || event->key() == Qt::Key_X)) {
        if (!IsCellEditable())
            return;
        if (event->key() == Qt::Key_X) {
            QApplication::clipboard()->setText(vb::UngroupedNumber(Text(row, column)));
            setText(row, column, QString());
        } else {
            setText(row, column, QApplication::clipboard()->text());
        }
        // Commit does nothing without this mark and takes the position from the two fields below,
        // so all three are set first.
        m_CellEdited = true;
        m_EditRow = row;
        m_EditColumn = column;
        Commit();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        if (IsCellEditable()) {
            setText(row, column, QString());
            m_CellEdited = true;
            m_EditRow = row;
            m_EditColumn = column;
            Commit();
        }
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // On along the row, then to the first column of the next row (back to the top at the end).
        if (column < columnCount() - 1)
            setCurrentCell(row, column + 1);
        else
            setCurrentCell(row >= rowCount() - 1 ? 0 : row + 1, 1);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (IsCellEditable() && !Text(row, column).trimmed().isEmpty()) {
            QString text = Text(row, column);
            text.chop(1);
            setText(row, column, text);
            // The mark makes the next key append to the shortened text: 500 becomes 50, and a 3
            // then gives 503. The value waits for the cell to be left.
            m_CellEdited = true;
            m_EditRow = row;
            m_EditColumn = column;
        }
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!IsCellEditable())
            return;
        const QChar ch = text.at(0);
        // The note in the last column takes all printable characters, the others only digits,
        // point, comma and minus.
        const bool numeric = column != columnCount() - 1;
        if (numeric && !ch.isDigit() && ch != u'.' && ch != u',' && ch != u'-')
            return;
        ZnakVlozen(QString(ch));
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void cVyuctovaniMrizka::KopirujVse() const
{
    // Takes the whole grid with its captions and hidden columns, not just the selected cells, as
    // tab-separated lines without the empty marker column.
    const cBusyCursor busy;
    QString out;
    QStringList line;
    for (int c = 1; c < columnCount(); ++c)
        line << horizontalHeaderItem(c)->text();
    out += line.join(u'\t') + QStringLiteral("\r\n");
    for (int r = 0; r < rowCount(); ++r) {
        line.clear();
        for (int c = 1; c < columnCount(); ++c)
            line << vb::UngroupedNumber(Text(r, c));
        out += line.join(u'\t') + QStringLiteral("\r\n");
    }
    QApplication::clipboard()->setText(out);
}

void cVyuctovaniMrizka::CelleOpustena(int Row, int Column)
{
    if (!m_CellEdited)
        return;
    // The current cell has already moved on, so the position of the cell just left is used.
    m_EditRow = Row;
    m_EditColumn = Column;
    Commit();
}

void cVyuctovaniMrizka::Commit()
{
    if (!m_CellEdited)
        return;
    // Cleared before the item changes, so a Commit started again by the setters or the signal
    // returns at once.
    m_CellEdited = false;
    const int row = m_EditRow;
    const int column = m_EditColumn;
    const QTableWidgetItem* data = item(row, 0);
    // The sum row has no cell in column 0, so it leads to no item and nothing is written.
    const auto polozka = m_Polozky && data ? m_Polozky->Item(data->data(Qt::UserRole).toInt()) : nullptr;
    if (!polozka)
        return;
    QString text = Text(row, column);
    if (column == columnCount() - 1) {
        polozka->setPoznamka(text);
    } else {
        // Text that is no number, an emptied cell included, counts as 0.
        if (!vb::IsNumeric(text))
            text = QStringLiteral("0");
        if (column == Jednotky)
            polozka->setMereno(vb::CSng(text));
        else if (column == ZaJednotku)
            polozka->setNaJednotku(vb::CCur(text));
        else if (column == Naklady)
            polozka->setNaklady(vb::CCur(text));
        // Changed units or a changed unit price set the costs anew, after the new value is in the
        // item. Costs typed directly leave both of them as they are.
        if (column == Jednotky || column == ZaJednotku)
            polozka->setNaklady(VyuctovaniUpravy::NakladyZJednotek(polozka->NaJednotku(), polozka->Mereno()));
    }
    m_Polozky->ChangeItem(polozka);
    emit PolozkaUpravena();
}
