#include "KVR/outputs/cPrehledGrid.h"

#include "KVR/outputs/cJednotkaDelegate.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/TextRoom.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>
#include <QStyle>

cPrehledGrid::cPrehledGrid(const QString& Format, const QList<int>& Widths, QWidget* parent)
    : QTableWidget(parent)
{
    NastavSloupce(Format, Widths);
    verticalHeader()->hide();
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Any change of the rows or their texts is measured again.
    QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { Zapomen(); });
    connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { Zapomen(); });
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { Zapomen(); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { Zapomen(); });
    connect(rows, &QAbstractItemModel::columnsInserted, this, [this] { Zapomen(); });
    connect(rows, &QAbstractItemModel::columnsRemoved, this, [this] { Zapomen(); });
    connect(rows, &QAbstractItemModel::dataChanged, this, [this] { Zapomen(); });
    connect(rows, &QAbstractItemModel::headerDataChanged, this, [this] { Zapomen(); });
    Vyprazdni();
}

// The rows go after the grid, with their last signals.
cPrehledGrid::~cPrehledGrid()
{
    model()->disconnect(this);
}

void cPrehledGrid::NastavSloupce(const QString& Format, const QList<int>& Widths)
{
    m_Sirky.clear();
    Zapomen();
    m_Align.clear();
    QStringList captions;
    for (const QString& column : Format.split(u'|')) {
        const bool right = column.startsWith(u'>');
        const bool centre = column.startsWith(u'^');
        m_Align << ((right ? Qt::AlignRight : centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        captions << (column.startsWith(u'<') || right || centre ? column.mid(1) : column);
    }
    setColumnCount(int(captions.size()));
    setHorizontalHeaderLabels(captions);
    for (int c = 0; c < columnCount(); ++c) {
        horizontalHeaderItem(c)->setTextAlignment(m_Align.at(c));
        // The widths were made for a narrower font: a caption is never cut.
        setColumnWidth(c, qMax(twips::toPixels(Widths.value(c, 1200)), horizontalHeader()->sectionSizeHint(c)));
    }
}

void cPrehledGrid::Vyprazdni()
{
    m_Odlozene.clear();
    m_BezPrazdneho = false;
    setRowCount(0);
    setRowCount(1);
}

int cPrehledGrid::PridejRadek(int GridID, const QStringList& Cells, bool Prvni)
{
    if (m_Odlozit) {
        if (Prvni && m_Odlozene.isEmpty())
            m_BezPrazdneho = true;
        m_Odlozene.append({GridID, Cells});
        return (m_BezPrazdneho ? 0 : rowCount()) + int(m_Odlozene.size()) - 1;
    }
    if (Prvni)
        setRowCount(0);
    const int row = rowCount();
    insertRow(row);
    SetCells(row, Cells);
    item(row, 0)->setData(Qt::UserRole, GridID);
    return row;
}

void cPrehledGrid::Dopln()
{
    m_Odlozit = false;
    PridejOdlozene();
}

void cPrehledGrid::PridejOdlozene()
{
    if (m_BezPrazdneho)
        setRowCount(0);
    m_BezPrazdneho = false;
    if (m_Odlozene.isEmpty())
        return;
    const int first = rowCount();
    setRowCount(first + int(m_Odlozene.size()));
    for (int i = 0; i < m_Odlozene.size(); ++i) {
        SetCells(first + i, m_Odlozene.at(i).Cells);
        item(first + i, 0)->setData(Qt::UserRole, m_Odlozene.at(i).GridID);
    }
    m_Odlozene.clear();
}

void cPrehledGrid::PridejSoucty(const QStringList& Cells)
{
    PridejOdlozene();
    const int row = rowCount();
    insertRow(row);
    SetCells(row, Cells);
    item(row, 0)->setData(Qt::UserRole, -1);
    for (int c = 2; c < columnCount(); ++c) {
        QFont font = item(row, c)->font();
        font.setBold(true);
        item(row, c)->setFont(font);
    }
    // Bold totals are wider than the rows: a column grows to show them whole, never shrinks.
    for (int c = 1; c < columnCount(); ++c)
        if (c != m_Zalomeni)
            setColumnWidth(c, qMax(columnWidth(c), SirkaSloupce(c)));
    Vejdi();
}

void cPrehledGrid::setZalomeni(int Column)
{
    if (m_Zalomeni >= 0)
        setItemDelegateForColumn(m_Zalomeni, nullptr);
    m_Zalomeni = Column;
    if (Column >= 0) {
        if (!m_Delegate)
            m_Delegate = new cJednotkaDelegate(this);
        setItemDelegateForColumn(Column, m_Delegate);
    }
    setWordWrap(Column >= 0);
    setProperty(fit::CutTextCheck::WrapsTexts, Column >= 0);
    Zapomen();
    Vejdi();
}

// The other columns as wide as their texts need (the fit of lists measures them alike and finds
// nothing more to widen); the wrapping column whole where there is room, else what is left, never
// narrower than its longest word, its texts on as many lines as they take. The texts are measured
// once for the rows as they stand; a resize only shares out the room.
void cPrehledGrid::Vejdi()
{
    if (m_Zalomeni < 0 || m_Zalomeni >= columnCount() || m_Vchazi)
        return;
    m_Vchazi = true;
    QHeaderView* header = horizontalHeader();
    if (m_Vyska == 0)
        m_Vyska = verticalHeader()->defaultSectionSize();
    if (m_Miry.Zmereno && rowCount() > fit::ColumnFit::EdgeRows && PrvniZobrazeny() != m_Miry.Radek)
        Zapomen();
    ZmerZalomeni();
    int others = 0;
    for (int c = 0; c < columnCount(); ++c)
        if (c != m_Zalomeni && !isColumnHidden(c)) {
            if (c > 0)
                setColumnWidth(c, qMax(columnWidth(c), Potreba(c)));
            others += columnWidth(c);
        }
    const int need = qMax(m_Miry.Sirka, Potreba(m_Zalomeni));
    // The room without the scroll bar, which a long overview shows.
    const int room = maximumViewportSize().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) - others;
    int width = need;
    int height = m_Vyska;
    if (need > room) {
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
        // The unit's words held together where that leaves room, else broken as any words.
        const bool held = m_Miry.SlovoDrzene + margin <= room;
        m_Delegate->setDrzet(held);
        width = qMax(room, (held ? m_Miry.SlovoDrzene : m_Miry.Slovo) + margin);
        const int key = 2 * width + (held ? 1 : 0);
        auto known = m_Miry.Vysky.constFind(key);
        if (known == m_Miry.Vysky.cend()) {
            int tallest = 0;
            for (const QString& text : std::as_const(m_Miry.Texty)) {
                const QString shown = held ? cJednotkaDelegate::Drz(text) : text;
                tallest = qMax(tallest, fit::TextRoom::WrappedHeight(*this, font(), shown, width - 1) + 4);
            }
            known = m_Miry.Vysky.insert(key, tallest);
        }
        height = qMax(height, *known);
    } else {
        m_Delegate->setDrzet(true);
    }
    header->setSectionResizeMode(m_Zalomeni, need > room ? QHeaderView::Fixed : QHeaderView::Interactive);
    setColumnWidth(m_Zalomeni, width);
    if (verticalHeader()->defaultSectionSize() != height)
        verticalHeader()->setDefaultSectionSize(height);
    viewport()->update();
    m_Vchazi = false;
    if (width > room)
        emit MaloMista(width - room);
}

// The wrapping column's width and its texts: the names differ mostly in their digits.
void cPrehledGrid::ZmerZalomeni()
{
    if (m_Miry.Zmereno)
        return;
    m_Miry.Zmereno = true;
    m_Miry.Radek = PrvniZobrazeny();
    m_Miry.Sirka = SirkaSloupce(m_Zalomeni);
    QSet<QString> texts;
    for (int r = 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* cell = item(r, m_Zalomeni)) {
            QString key = cell->text();
            for (QChar& ch : key)
                if (ch.isDigit())
                    ch = u'0';
            texts.insert(key);
        }
    m_Miry.Texty = texts.values();
    const auto longestWord = [&](bool held) {
        int word = 0;
        for (const QString& text : std::as_const(m_Miry.Texty))
            for (const QString& part : (held ? cJednotkaDelegate::Drz(text) : text).split(u' ', Qt::SkipEmptyParts))
                word = qMax(word, fit::TextRoom::ElidedWidth(font(), part));
        return word;
    };
    m_Miry.SlovoDrzene = longestWord(true);
    m_Miry.Slovo = longestWord(false);
}

// The wrapping column shows its texts by the delegate, the unit's words held or not: each way
// measured when asked for.
int cPrehledGrid::Potreba(int Column)
{
    const int key = 2 * Column + (Column == m_Zalomeni && m_Delegate && m_Delegate->Drzet() ? 1 : 0);
    auto known = m_Miry.Potreby.constFind(key);
    if (known == m_Miry.Potreby.cend())
        known = m_Miry.Potreby.insert(key, fit::ColumnFit::Need(*this, Column));
    return *known;
}

void cPrehledGrid::Zapomen()
{
    if (m_Miry.Zmereno)
        m_Miry = {};
}

int cPrehledGrid::PrvniZobrazeny() const
{
    return qMax(0, indexAt(QPoint(1, 1)).row());
}

void cPrehledGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    Vejdi();
}

// What resizing to the contents gives, from the first rows (as many as the view weighs) and the
// last. A text is measured once, and texts that differ only in their digits count as one: the
// figures of the fonts are of one width, and the overviews' amounts, periods and unit names
// differ mostly in their digits.
int cPrehledGrid::SirkaSloupce(int Column)
{
    int width = horizontalHeader()->sectionSizeHint(Column);
    const int rows = rowCount();
    const int precision = horizontalHeader()->resizeContentsPrecision();
    const int first = precision < 0 ? rows : qMin(rows, qMax(precision, 1));
    auto measure = [&](int Row) {
        const QTableWidgetItem* cell = item(Row, Column);
        if (!cell)
            return;
        QString key = (cell->font().bold() ? QStringLiteral("b") : QStringLiteral("r")) + cell->text();
        for (QChar& ch : key)
            if (ch.isDigit())
                ch = u'0';
        auto known = m_Sirky.constFind(key);
        if (known == m_Sirky.cend())
            known = m_Sirky.insert(key, sizeHintForIndex(indexFromItem(cell)).width() + (showGrid() ? 1 : 0));
        width = qMax(width, *known);
    };
    for (int r = 0; r < first; ++r)
        measure(r);
    if (first < rows)
        measure(rows - 1);
    return width;
}

void cPrehledGrid::SetCells(int Row, const QStringList& Cells)
{
    for (int c = 0; c < columnCount(); ++c) {
        auto* cell = new QTableWidgetItem(c == 0 ? QString() : Cells.value(c - 1));
        cell->setTextAlignment(m_Align.value(c));
        setItem(Row, c, cell);
    }
}

int cPrehledGrid::RowData(int Row) const
{
    const QTableWidgetItem* cell = item(Row, 0);
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

// Columns from 1; a cell that reads as a number loses its grouping blanks; CR LF between rows.
QString cPrehledGrid::Text() const
{
    QString text;
    auto line = [&](auto cellText) {
        QStringList cells;
        for (int c = 1; c < columnCount(); ++c) {
            const QString value = cellText(c);
            cells << vb::UngroupedNumber(value);
        }
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += cells.join(u'\t');
    };
    line([this](int c) { return horizontalHeaderItem(c)->text(); });
    for (int r = 0; r < rowCount(); ++r)
        line([this, r](int c) { return item(r, c) ? item(r, c)->text() : QString(); });
    return text;
}

void cPrehledGrid::Kopiruj()
{
    const cBusyCursor busy;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(Text());
}

QStringList cPrehledGrid::Bunky(const cPrehledRadek& Item)
{
    // An empty unit's prescription is nobody's to pay: no difference, as in the totals.
    return {Item.Jednotka(), Item.Najemce(), Standard(Item.Predepsano()), Standard(Item.Zaplaceno()),
            Item.Neobsazeno() ? QString() : Standard(Item.Rozdil())};
}

QString cPrehledGrid::Standard(const vb::Currency& Value)
{
    return vb::Format(QVariant::fromValue(Value), QStringLiteral("Standard"));
}

void cPrehledGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_Sirky.clear();
        Zapomen();
    }
    QTableWidget::changeEvent(event);
}

void cPrehledGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (m_Kopirovani && event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier)
        Kopiruj();
    QTableWidget::keyReleaseEvent(event);
}
