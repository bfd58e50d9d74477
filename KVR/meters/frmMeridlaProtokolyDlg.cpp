/*
 * Shows one batch of reading protocols as a grid and lets the clerk type readings into it.
 * setPrehled loads the batch and VytvorTabulku lists it. Keys caught by eventFilter write straight
 * into the cell's text and raise m_Upraveno; Aplikuj then carries that text into the meter or
 * reading, at the latest when the cell is left or the batch saved. The first column of a row
 * carries the id that ties it to its objects. Saving applies the open cell, then the period, then
 * stores the batch. Closing without saving first goes through MuzeZavrit, which asks about unsaved
 * changes.
 */
#include "KVR/meters/frmMeridlaProtokolyDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaProtokolyTexty.h"
#include "KVR/meters/frmMeridlaDlg.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVR/meters/frmMeridlaProtokolyDlgDatum.h"
#include "KVR/meters/frmMeridlaProtokolyDlgOsoby.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehledItem.h"
#include "KVRZaklad/costs/enmMeridla.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using MeridlaProtokolyTexty::Cislo;

namespace {

// Each caption starts with its alignment mark; the first column has neither mark nor caption.
// Entries are matched by position, so they must stay in step with kProtokolDlgSirky, with the
// cells VytvorTabulku puts together and with the col constants.
const QString kProtokolDlgFormat =
    QStringLiteral("|<Jednotka|^Podlaží|^Osoby|^Typ|<Popis|>Předchozí|>Odečet|>Rozdíl|^Nezjištěno|<Výrobní číslo|<Poznámka");
// Floor and description wider than the original design, whose captions it cut short.
const int kProtokolDlgSirky[] = {360, 2000, 1300, 600, 600, 2600, 1440, 1440, 1440, 1440, 2040, 3000};
// Stands in the description and serial number of a row whose meter does not exist yet.
const QString kDoplnit = QStringLiteral("! doplnit !");

// Turns the mark of a caption into a cell alignment: ^ is centred, > is right, and < or any other
// character is left.
Qt::Alignment ProtokolDlgZarovnani(QChar mark)
{
    if (mark == u'^')
        return Qt::AlignCenter;
    if (mark == u'>')
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

frmMeridlaProtokolyDlg::frmMeridlaProtokolyDlg(QWidget* parent)
    : QDialog(parent), m_Datum(new ucDateBox(this)), m_cmdDatum(new QPushButton(QStringLiteral("..."), this)),
      m_ObdobiOd(new ucObdobi(this)), m_ObdobiDo(new ucObdobi(this)), m_Grid(new QTableWidget(this)),
      m_Save(new QPushButton(QStringLiteral("&Uložit"), this)), m_Close(new QPushButton(QStringLiteral("&Zavřít"), this)),
      m_Kalendar(new cRevizeKalendar(this, false))
{
    setObjectName(QStringLiteral("frmMeridlaProtokolyDlg"));
    setWindowTitle(QStringLiteral("Odečtový protokol"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_cmdDatum->setObjectName(QStringLiteral("cmdDatum"));
    m_cmdDatum->setFixedWidth(28);
    // QDialog passes Enter to an auto-default button. It is switched off here, and for the save
    // and close buttons below, so that Enter does not press one of them by surprise.
    m_cmdDatum->setAutoDefault(false);
    m_ObdobiOd->setObjectName(QStringLiteral("utxObdobiOd"));
    m_ObdobiDo->setObjectName(QStringLiteral("utxObdobiDo"));
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    m_Save->setObjectName(QStringLiteral("cmdSave"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    m_Save->setAutoDefault(false);
    m_Close->setAutoDefault(false);

    auto* zahlavi = new QGroupBox(QStringLiteral("Záhlaví protokolu"), this);
    zahlavi->setObjectName(QStringLiteral("fraZahlavi"));
    auto* z = new QHBoxLayout(zahlavi);
    z->addWidget(new QLabel(QStringLiteral("Datum odečtu:"), zahlavi));
    z->addWidget(m_Datum);
    z->addWidget(m_cmdDatum);
    z->addSpacing(24);
    z->addWidget(new QLabel(QStringLiteral("Zúčtovací období od:"), zahlavi));
    z->addWidget(m_ObdobiOd);
    z->addWidget(new QLabel(QStringLiteral("do:"), zahlavi));
    z->addWidget(m_ObdobiDo);
    z->addStretch(1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(m_Save);
    tlacitka->addWidget(m_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zahlavi);
    layout->addWidget(m_Grid, 1);
    layout->addLayout(tlacitka);

    // The grid: a fixed header row and a fixed column 0, one empty row while nothing is listed.
    const QStringList headers = kProtokolDlgFormat.split(u'|');
    m_Grid->setColumnCount(colPocet);
    m_Grid->setRowCount(1);
    for (int c = 0; c < colPocet; ++c) {
        const QString h = headers.value(c);
        // The first character is the mark, so "<Jednotka" gives the caption "Jednotka" aligned
        // left. An empty entry has no mark to cut off and counts as left.
        auto* header = new QTableWidgetItem(h.isEmpty() ? QString() : h.mid(1));
        header->setTextAlignment(c == 0 ? Qt::AlignCenter : ProtokolDlgZarovnani(h.isEmpty() ? u'<' : h.at(0)));
        m_Grid->setHorizontalHeaderItem(c, header);
        m_Grid->setColumnWidth(c, twips::toPixels(kProtokolDlgSirky[c]));
    }
    m_Grid->verticalHeader()->hide();
    // The grid never opens an editor of its own: KeyPress changes the cell's text directly and
    // m_Upraveno remembers that it still has to be applied.
    m_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_Grid->setWordWrap(false);
    m_Grid->verticalHeader()->setDefaultSectionSize(m_Grid->fontMetrics().height() + 6);
    // Both are watched because key presses arrive at the table itself, while mouse events arrive
    // at its viewport.
    m_Grid->installEventFilter(this);
    m_Grid->viewport()->installEventFilter(this);
    connect(m_Grid, &QTableWidget::currentCellChanged, this, [this](int row, int column, int prevRow, int prevColumn) {
        // By the time this signal comes the grid has already moved, so a cell that refuses its
        // text has to be made current again. The new cell is then not entered at all. A row or
        // column of -1 means there was no previous cell, or there is no new one.
        if (prevRow >= 0 && prevColumn >= 0 && !LeaveCell(prevRow, prevColumn)) {
            VratNaBunku(prevRow, prevColumn);
            return;
        }
        if (row >= 0 && column >= 0)
            EnterCell(row, column);
    });

    m_mnuOsoby = NoveMenu(QStringLiteral("mnuOsoby"), QStringLiteral("Osoby"), QStringLiteral("Změnit počet osob"),
                          &frmMeridlaProtokolyDlg::mnuOsobyShow_Click);
    m_mnuMeridlo = NoveMenu(QStringLiteral("mnuMeridlo"), QStringLiteral("Měřidlo"), QStringLiteral("Informace o měřidlu"),
                            &frmMeridlaProtokolyDlg::mnuMeridloInfo_Click);
    // No command of its own is passed, so this menu holds just the date command that NoveMenu adds
    // to each menu.
    m_mnuDatum = NoveMenu(QStringLiteral("mnuDatum"), QStringLiteral("Datum odečtu"), QString(), nullptr);

    m_Kalendar->Attach(m_Datum);
    connect(m_cmdDatum, &QPushButton::clicked, this, [this] { m_Kalendar->Show(m_Datum); });
    connect(m_Save, &QPushButton::clicked, this, &frmMeridlaProtokolyDlg::cmdSave_Click);
    connect(m_Close, &QPushButton::clicked, this, &frmMeridlaProtokolyDlg::cmdClose_Click);
    // The date box is validated when the focus leaves it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Parts inside the date box count as the box, so moving between them does not validate.
        // Moving to the open calendar does not either, because the date is still being chosen
        // there.
        const auto inBox = [this](QWidget* w) { return w && (w == m_Datum || m_Datum->isAncestorOf(w)); };
        if (inBox(old) && !inBox(now) && !(m_Kalendar->MonthView() && now == static_cast<QWidget*>(m_Kalendar->MonthView())))
            txtDatum_Validate();
    });
    resize(twips::toPixels(17400), twips::toPixels(7800));
}

frmMeridlaProtokolyDlg::~frmMeridlaProtokolyDlg()
{
    // Children closing below would move the focus and call the focus watcher on a half-gone window.
    disconnect(qApp, nullptr, this, nullptr);
}

// Akce is the menu's own first command; when it is null, First is ignored and the separator is
// left out.
QMenu* frmMeridlaProtokolyDlg::NoveMenu(const QString& Name, const QString& Title, const QString& First,
                                        void (frmMeridlaProtokolyDlg::*Akce)())
{
    auto* menu = new QMenu(Title, this);
    menu->setObjectName(Name);
    if (Akce) {
        menu->addAction(First, this, Akce);
        menu->addSeparator();
    }
    menu->addAction(QStringLiteral("Jiné datum odečtu"), this, &frmMeridlaProtokolyDlg::ZmenitDatumOdectu);
    return menu;
}

// Takes over the batch to show. The header boxes are filled before the table is listed; a null
// batch drops the protocols, after which Uloz refuses and Zmeneno reports no change.
void frmMeridlaProtokolyDlg::setPrehled(std::shared_ptr<cMeridlaProtokolyPrehledItem> value)
{
    m_Prehled = std::move(value);
    if (!m_Prehled) {
        m_Protokoly.reset();
        return;
    }
    setWindowTitle(QStringLiteral("Odečtový protokol - ") + m_Prehled->Pasport_nazev());
    m_Datum->setValue(m_Prehled->DatumOdectu());
    // Kept as the box's own text, so that later comparisons are text against text in one format
    // and loading the batch does not count as a change of date.
    m_PouziteDatum = m_Datum->Text();
    m_ObdobiOd->setObdobi(m_Prehled->ObdobiOd());
    m_ObdobiDo->setObdobi(m_Prehled->ObdobiDo());
    m_Protokoly = m_Prehled->Protokoly();
    VytvorTabulku();
}

// ---- the grid

QString frmMeridlaProtokolyDlg::text(int Row, int Column) const
{
    const QTableWidgetItem* item = m_Grid->item(Row, Column);
    return item ? item->text() : QString();
}

// Creates the cell when there is none yet, since a QTableWidget holds no item until one is set.
void frmMeridlaProtokolyDlg::setText(int Row, int Column, const QString& Text)
{
    QTableWidgetItem* item = m_Grid->item(Row, Column);
    if (!item) {
        item = new QTableWidgetItem;
        m_Grid->setItem(Row, Column, item);
    }
    item->setText(Text);
}

// The id behind a row: above zero it is the id of a reading, below zero it is the negated id of a
// protocol that still lacks a meter of the row's kind. For example 57 is reading 57, and -12 is a
// placeholder row of protocol 12. A row without an item gives 0.
int frmMeridlaProtokolyDlg::RowData(int Row) const
{
    const QTableWidgetItem* item = m_Grid->item(Row, colPoradi);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Appends one row. Cells may be shorter than the number of columns: QStringList::value gives an
// empty text past the end, which is how a placeholder row gets its empty note.
void frmMeridlaProtokolyDlg::PridejRadek(const QStringList& Cells, int Data)
{
    const int row = m_Grid->rowCount();
    m_Grid->insertRow(row);
    const QStringList headers = kProtokolDlgFormat.split(u'|');
    for (int c = 0; c < colPocet; ++c) {
        auto* item = new QTableWidgetItem(Cells.value(c));
        const QString h = headers.value(c);
        item->setTextAlignment(c == 0 ? Qt::AlignCenter : ProtokolDlgZarovnani(h.isEmpty() ? u'<' : h.at(0)));
        if (c == colPoradi) {
            item->setData(Qt::UserRole, Data);
            item->setBackground(palette().color(QPalette::Button));
            // Enabled but not selectable: the row's number is a fixed heading and not a value to
            // work with.
            item->setFlags(Qt::ItemIsEnabled);
        }
        m_Grid->setItem(row, c, item);
    }
    // The constructor's single empty row goes once the first real row stands below it, so an empty
    // batch still shows one blank row.
    if (++m_Radku == 1)
        m_Grid->removeRow(0);
}

// Lists each protocol as its cold water rows followed by its hot water rows. Where a protocol has
// no meter of one kind, a placeholder row takes its place, so each protocol has at least two rows.
// A protocol with two cold meters and no hot one gives three: SV, SV and a TUV placeholder.
void frmMeridlaProtokolyDlg::VytvorTabulku()
{
    // Without the blocker, inserting and removing rows could report a change of the current cell
    // and run LeaveCell and EnterCell on a half-built table.
    const QSignalBlocker blocker(m_Grid);
    int poradi = 0;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokolyDlg.VytvorTabulku"), [&] {
        for (const auto& held : m_Protokoly->Items()) {
            const auto protocol = cMeridlaProtokoly::Typed(held);
            ++poradi;
            // A change in the number of persons during the period shows the new number with an x,
            // such as 3x; otherwise the number at the start is shown.
            QString osoby = protocol->Osoby_zmena_obdobi().isEmpty() ? Cislo(protocol->Osoby_pocatek())
                                                                      : Cislo(protocol->Osoby_zmena_stav()) + u'x';
            const QStringList spolecne{QString::number(poradi), protocol->Objekt(), protocol->Podlazi(), osoby};
            for (const auto& [urceni, typ] : {std::pair{int(kvrMeridlaUrceni_StudenaVoda), QStringLiteral("SV")},
                                              std::pair{int(kvrMeridlaUrceni_TeplaVoda), QStringLiteral("TUV")}}) {
                bool pridan = false;
                for (const auto& h : protocol->Hodnoty()->Items()) {
                    const auto reading = cMeridlaHodnoty::Typed(h);
                    const auto meter = protocol->Meridla()->FindItem(reading->Meridlo());
                    // A reading must have its meter among the protocol's meters. One that does not
                    // stops the listing with an error instead of showing a row that could not be
                    // edited.
                    if (!meter)
                        throw vb::VbError(vb::err::ObjectNotSet);
                    if (meter->Urceni() != urceni)
                        continue;
                    // A meter not read yet has no difference to show.
                    const bool precteno = reading->Hodnota() != 0 || reading->Nezjisteno();
                    PridejRadek(spolecne + QStringList{typ, meter->Popis(), Cislo(reading->Predchozi()),
                                                       Cislo(reading->Hodnota()),
                                                       precteno ? Cislo(reading->Rozdil()) : QString(),
                                                       reading->Nezjisteno() ? QStringLiteral("X") : QString(),
                                                       meter->VyrobniCislo(), reading->Poznamka()},
                                reading->ID());
                    pridan = true;
                }
                if (!pridan)
                    PridejRadek(spolecne + QStringList{typ, kDoplnit, QString(), QString(), QString(), QString(), kDoplnit},
                                -protocol->ID());
            }
        }
    });
    // The spans depend on the final rows, so merging comes last.
    Sluc();
}

// Columns 0 to 3 merge equal cells downwards, each only within the merged cells to its left.
void frmMeridlaProtokolyDlg::Sluc()
{
    m_Grid->clearSpans();
    // Half-open row ranges that may still merge, starting with the whole table. With the numbers
    // 1, 1, 2, 2 in the first column they become 0 to 2 and 2 to 4, so two neighbouring protocols
    // with the same number of persons are still not merged in the persons column.
    QList<QPair<int, int>> skupiny{{0, m_Grid->rowCount()}};
    for (int c = colPoradi; c <= colOsoby; ++c) {
        QList<QPair<int, int>> dalsi;
        for (const auto& [od, az] : skupiny) {
            int start = od;
            for (int r = od + 1; r <= az; ++r) {
                // The end of the range is tested first, so the text of a row beyond it is never
                // compared.
                if (r == az || text(r, c) != text(start, c)) {
                    dalsi.append({start, r});
                    // A span of a single cell would be pointless, and Qt warns about one.
                    if (r - start > 1)
                        m_Grid->setSpan(start, c, r - start, 1);
                    start = r;
                }
            }
        }
        skupiny = dalsi;
    }
}

// ---- the current cell

void frmMeridlaProtokolyDlg::EnterCell(int Row, int Column)
{
    QTableWidgetItem* item = m_Grid->item(Row, Column);
    if (!item)
        return;
    item->setBackground(palette().color(QPalette::Highlight));
    // The colour is saved before the highlight replaces it, so that LeaveCell can put it back. A
    // cell without a colour of its own is saved with the normal text colour. Entering must
    // therefore be paired with one leaving.
    m_Tag = item->foreground().style() == Qt::NoBrush ? palette().color(QPalette::WindowText) : item->foreground().color();
    item->setForeground(palette().color(QPalette::HighlightedText));
}

// Takes the highlight off and applies what was typed. False means the text was refused, and the
// caller must then bring the user back with VratNaBunku.
bool frmMeridlaProtokolyDlg::LeaveCell(int Row, int Column)
{
    if (QTableWidgetItem* item = m_Grid->item(Row, Column)) {
        // The numbering column goes back to its button grey, the others to the normal background.
        item->setBackground(Column == colPoradi ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
        if (m_Tag.isValid()) {
            item->setForeground(m_Tag);
            m_Tag = QColor();
        }
    }
    return Aplikuj(Row, Column);
}

void frmMeridlaProtokolyDlg::VratNaBunku(int Row, int Column)
{
    {
        // The way back must not be reported: the handler would treat the cell the user was heading
        // for as left, though it was never entered. EnterCell is therefore called by hand below.
        const QSignalBlocker blocker(m_Grid);
        m_Grid->setCurrentCell(Row, Column);
    }
    EnterCell(Row, Column);
    m_Grid->setFocus();
}

// The columns up to the type describe the unit and the difference is calculated, so none of them
// can be typed into. Neither can a column of zero width, nor anything while the window is open for
// reading.
bool frmMeridlaProtokolyDlg::Editovatelna(int Column) const
{
    return !m_JenCteni && m_Grid->columnWidth(Column) > 0 && Column > colTyp && Column != colRozdil;
}

// Switches the window to reading. When cReadOnlyCard does not apply, it returns False before
// m_JenCteni or any of the controls below are touched.
bool frmMeridlaProtokolyDlg::OpenForReading(cAgenda* Agenda)
{
    if (!cReadOnlyCard::Apply(Agenda, this))
        return false;
    m_Agenda = Agenda;
    m_JenCteni = true;
    m_Save->setEnabled(false);
    m_cmdDatum->setEnabled(false);
    m_ObdobiOd->setEnabled(false);
    m_ObdobiDo->setEnabled(false);
    m_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return true;
}

// ---- keys

bool frmMeridlaProtokolyDlg::eventFilter(QObject* watched, QEvent* event)
{
    // True from KeyPress keeps the key from the grid; False lets the grid handle it, as with the
    // arrow keys.
    if (watched == m_Grid && event->type() == QEvent::KeyPress)
        return KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == m_Grid->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        const QModelIndex index = m_Grid->indexAt(mouse->position().toPoint());
        if (!index.isValid() || index.column() == colPoradi)
            return false;
        // The menu commands work on the current row, so the clicked cell is made current before
        // the menu opens. This also applies whatever was being typed in the cell left behind.
        m_Grid->setFocus();
        m_Grid->setCurrentCell(index.row(), index.column());
        if (QMenu* menu = KontextoveMenu(index.column()))
            menu->exec(mouse->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Chooses the menu by column: persons, meter (type, description and serial number), or the reading
// date for the rest. Null means no menu.
QMenu* frmMeridlaProtokolyDlg::KontextoveMenu(int Column) const
{
    if (Column <= colPoradi)
        return nullptr;
    // For reading only the meter's card is offered: the other menus change the batch.
    if (m_JenCteni && Column != colTyp && Column != colPopis && Column != colVyrobniCislo)
        return nullptr;
    if (Column == colOsoby)
        return m_mnuOsoby;
    if (Column == colTyp || Column == colPopis || Column == colVyrobniCislo)
        return m_mnuMeridlo;
    return m_mnuDatum;
}

// Does the work of a cell editor. Typing and Backspace only change the text and raise m_Upraveno,
// while Paste, Cut and Delete apply the cell at once. Returns True when the key was dealt with
// here.
bool frmMeridlaProtokolyDlg::KeyPress(QKeyEvent* Event)
{
    const int row = m_Grid->currentRow();
    const int column = m_Grid->currentColumn();
    if (row < 0 || column < 0)
        return false;
    const bool editovatelna = Editovatelna(column);
    const auto mods = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && (Event->key() == Qt::Key_C || Event->key() == Qt::Key_V || Event->key() == Qt::Key_X)) {
        QClipboard* clipboard = QApplication::clipboard();
        const auto ranges = m_Grid->selectedRanges();
        const bool rozsah = ranges.size() > 1 || (ranges.size() == 1 && (ranges[0].rowCount() > 1 || ranges[0].columnCount() > 1));
        if (Event->key() == Qt::Key_C) {
            // With more than one cell selected the whole table is copied, not just the selection.
            // A single cell is copied as a number without grouping, ready to paste elsewhere.
            if (rozsah)
                KopirujVse();
            else
                clipboard->setText(vb::UngroupedNumber(text(row, column)));
        } else if (editovatelna && !rozsah) {
            if (Event->key() == Qt::Key_V) {
                setText(row, column, clipboard->text());
            } else {
                clipboard->setText(vb::UngroupedNumber(text(row, column)));
                setText(row, column, QString());
            }
            m_Upraveno = true;
            Aplikuj(row, column);
        }
        return true;
    }
    if (Event->key() == Qt::Key_Delete) {
        if (editovatelna) {
            setText(row, column, QString());
            m_Upraveno = true;
            Aplikuj(row, column);
        }
        return true;
    }
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        PosunEnter();
        return true;
    }
    if (Event->key() == Qt::Key_Backspace) {
        if (editovatelna && !text(row, column).trimmed().isEmpty()) {
            // A refused text goes whole, as a selected one would.
            setText(row, column, m_Nahradit ? QString() : text(row, column).chopped(1));
            m_Nahradit = false;
            m_Upraveno = true;
        }
        return true;
    }
    // Ctrl+A marks the cell's text: what is typed next replaces it.
    if (mods == Qt::ControlModifier && Event->key() == Qt::Key_A && editovatelna)
        m_Nahradit = true;
    const QString typed = Event->text();
    // Only a single printable character is typing. Arrows, Tab, Escape and combinations with Ctrl
    // or Alt go on to the grid.
    if (typed.size() != 1 || typed.at(0).unicode() < 32 || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Swallowed, because the grid would otherwise take the letter as a search and move the current
    // cell.
    if (!editovatelna)
        return true;
    // A letter in a reading stays in sight: the cell refuses it when left.
    const QChar ch = typed.at(0);
    // The first character typed after entering replaces the old text and later ones are added. In
    // a cell showing 125, typing 1 and then 3 gives 1 and then 13.
    setText(row, column, m_Upraveno && !m_Nahradit ? text(row, column) + ch : QString(ch));
    m_Nahradit = false;
    m_Upraveno = true;
    return true;
}

// Enter goes right, from the last column to the unit column of the next row, and from the last row
// back to the first. The number column is skipped. Each move reports a changed cell, which applies
// the text just typed.
void frmMeridlaProtokolyDlg::PosunEnter()
{
    const int row = m_Grid->currentRow();
    const int column = m_Grid->currentColumn();
    if (column < colPocet - 1)
        m_Grid->setCurrentCell(row, column + 1);
    else if (row < m_Grid->rowCount() - 1)
        m_Grid->setCurrentCell(row + 1, colJednotka);
    else
        m_Grid->setCurrentCell(0, colJednotka);
}

void frmMeridlaProtokolyDlg::KopirujVse()
{
    const cBusyCursor busy;
    QString out;
    // Row -1 stands for the captions. Cells are parted by tabs and rows by CR LF, so that a
    // spreadsheet can take them; merged cells repeat their text in each row, because the span
    // hides the items without emptying them.
    for (int r = -1; r < m_Grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = colJednotka; c < colPocet; ++c)
            cells << (r < 0 ? m_Grid->horizontalHeaderItem(c)->text() : vb::UngroupedNumber(text(r, c)));
        out += cells.join(u'\t') + QStringLiteral("\r\n");
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(out);
}

// ---- applying a cell

std::shared_ptr<cMeridlaProtokolyItem> frmMeridlaProtokolyDlg::ProtokolRadku(int Row) const
{
    if (!m_Protokoly)
        return nullptr;
    const int data = RowData(Row);
    // The two id spaces are told apart by the sign: a positive id is looked up as a reading, a
    // negative one as the protocol itself, so -12 finds protocol 12.
    return data > 0 ? m_Protokoly->FindItem(0, data) : m_Protokoly->FindItem(-data, 0);
}

// Carries the text of a cell into its meter or reading. False means only that a number was
// refused; an untouched cell or a cancelled new meter returns True, so the user may leave. A
// current row of -1, as when no cell is chosen, is accepted too.
bool frmMeridlaProtokolyDlg::Aplikuj(int Row, int Column)
{
    m_Nahradit = false;
    if (!m_Upraveno || Row < 0 || Row >= m_Grid->rowCount())
        return true;
    // Checked before anything is stored or a meter created. On refusal m_Upraveno stays set, so
    // the next attempt to leave or save checks the text again.
    if ((Column == colPredchozi || Column == colOdecet) && !MeridlaProtokolyTexty::CisloPlatne(text(Row, Column))) {
        prompt::msgBox(QStringLiteral("Musí být zadána platná číselná hodnota !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Číslo"));
        // The refused text stands selected: typing replaces it.
        m_Nahradit = true;
        return false;
    }
    if (RowData(Row) < 0 && !VytvorMeridlo(Row)) {
        // A cancelled card stores nothing; the row stays a placeholder.
        m_Upraveno = false;
        return true;
    }
    // Read afresh, because VytvorMeridlo may just have turned the placeholder id into that of a
    // new reading.
    const int data = RowData(Row);
    const auto protocol = ProtokolRadku(Row);
    const auto reading = protocol ? protocol->Hodnoty()->FindItem(data) : nullptr;
    const auto meter = reading ? protocol->Meridla()->FindItem(reading->Meridlo()) : nullptr;
    if (!meter)
        return true;
    // Taken only now, since the card may have changed the description or serial number that was
    // typed.
    const QString value = text(Row, Column);
    m_Zmeneno = true;
    switch (Column) {
    case colPopis:
        meter->setPopis(value);
        break;
    case colPredchozi:
        reading->setPredchozi(MeridlaProtokolyTexty::CisloBunky(value));
        break;
    case colOdecet:
        reading->setHodnota(MeridlaProtokolyTexty::CisloBunky(value));
        // The value is already stored; this is a warning and does not refuse it.
        if (reading->Rozdil() <= 0)
            prompt::msgBox(QStringLiteral("UPOZORNĚNÍ! Odečtená hodnota je nižší, než poslední odečet !"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, QStringLiteral("Upozornění"));
        break;
    case colNezjisteno:
        // Any text at all marks the meter as not read, and clearing the cell takes the mark off.
        // The listing shows it as X.
        reading->setNezjisteno(!value.isEmpty());
        break;
    case colVyrobniCislo:
        meter->setVyrobniCislo(value);
        break;
    case colPoznamka:
        reading->setPoznamka(value);
        break;
    default:
        break;
    }
    if (Column == colPredchozi || Column == colOdecet) {
        // The number taken shows as the protocol shows it when opened again.
        if (!value.trimmed().isEmpty())
            setText(Row, Column, Cislo(Column == colOdecet ? reading->Hodnota() : reading->Predchozi()));
        setText(Row, colRozdil, Cislo(reading->Rozdil()));
    }
    m_Upraveno = false;
    return true;
}

// Turns a placeholder row into a real one by letting the clerk fill in a new meter's card. The
// meter starts from what the row already shows. False means that nothing was created: no protocol,
// refused for reading only, or the card was closed without storing.
bool frmMeridlaProtokolyDlg::VytvorMeridlo(int Row)
{
    const auto protocol = ProtokolRadku(Row);
    if (!protocol || (m_JenCteni && cReadOnlyCard::Refuses(m_Agenda)))
        return false;
    auto meter = protocol->Meridla()->CreateItem();
    meter->setPasport(protocol->Pasport());
    meter->setUrceni(text(Row, colTyp) == QStringLiteral("SV") ? kvrMeridlaUrceni_StudenaVoda : kvrMeridlaUrceni_TeplaVoda);
    meter->setPopis(text(Row, colPopis));
    meter->setVyrobniCislo(text(Row, colVyrobniCislo));
    std::shared_ptr<cMeridlaHodnotyItem> reading;
    {
        // The meter and its reading are stored before the card closes: a failure keeps what was typed.
        frmMeridlaDlg card(this);
        card.setMeridlo(meter);
        // The card calls this when it is confirmed. The result is kept in reading, which is needed
        // below and stays null when storing fails.
        card.setStore([&] {
            reading = protocol->VytvorMeridlo(meter);
            return bool(reading);
        });
        card.exec();
        if (card.CloseStyle() != 1 || !reading)
            return false;
    }
    setText(Row, colPopis, meter->Popis());
    setText(Row, colVyrobniCislo, meter->VyrobniCislo());
    // The reading column is not rewritten, so a reading typed into the placeholder row is still
    // there for Aplikuj to store.
    setText(Row, colPredchozi, Cislo(reading->Predchozi()));
    setText(Row, colRozdil, Cislo(reading->Rozdil()));
    // From here on the row's id is positive, and edits go to the reading instead of opening the
    // card again.
    m_Grid->item(Row, colPoradi)->setData(Qt::UserRole, reading->ID());
    return true;
}

// ---- context menu commands

void frmMeridlaProtokolyDlg::mnuOsobyShow_Click()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokolyDlg.mnuOsobyShow_Click"), [&] {
        const int row = m_Grid->currentRow();
        const auto protocol = ProtokolRadku(row);
        if (!protocol)
            return;
        frmMeridlaProtokolyDlgOsoby dialog(this);
        dialog.setProtokol(protocol);
        dialog.exec();
        if (dialog.CloseStyle() != 1)
            return;
        m_Zmeneno = true;
        QTableWidgetItem* cell = m_Grid->item(row, m_Grid->currentColumn());
        if (!cell)
            return;
        QFont font = cell->font();
        if (!protocol->Osoby_zmena_obdobi().isEmpty()) {
            cell->setText(Cislo(protocol->Osoby_zmena_stav()));
            font.setBold(true);
            cell->setForeground(QColor(255, 0, 0));
            // The cell is highlighted at this moment, so the colour is also put in m_Tag.
            // Otherwise LeaveCell would restore the one saved on entering and the red would be
            // lost.
            m_Tag = QColor(255, 0, 0);
        } else {
            cell->setText(Cislo(protocol->Osoby_pocatek()));
            font.setBold(false);
            cell->setForeground(palette().color(QPalette::HighlightedText));
            m_Tag = palette().color(QPalette::WindowText);
        }
        cell->setFont(font);
    });
}

void frmMeridlaProtokolyDlg::mnuMeridloInfo_Click()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokolyDlg.mnuMeridloInfo_Click"), [&] {
        const int row = m_Grid->currentRow();
        const auto protocol = ProtokolRadku(row);
        if (!protocol)
            return;
        // A placeholder row has no meter to show, so the clerk is offered to create one instead.
        if (RowData(row) < 0) {
            if (prompt::msgBox(QStringLiteral("Odečtové měřidlo nebylo dosud vytvořeno. Vytvořit ?"), prompt::Buttons::YesNo,
                               prompt::Icon::Question)
                == prompt::Answer::Yes)
                VytvorMeridlo(row);
            return;
        }
        const auto reading = protocol->Hodnoty()->FindItem(RowData(row));
        const auto meter = reading ? protocol->Meridla()->FindItem(reading->Meridlo()) : nullptr;
        if (meter && modMeridla::UpravMeridlo(this, m_Agenda, *protocol->Meridla(), meter, nullptr)) {
            setText(row, colPopis, meter->Popis());
            setText(row, colVyrobniCislo, meter->VyrobniCislo());
        }
    });
}

void frmMeridlaProtokolyDlg::ZmenitDatumOdectu()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokolyDlg.ZmenitDatumOdectu"), [&] {
        const auto protocol = ProtokolRadku(m_Grid->currentRow());
        if (!protocol)
            return;
        frmMeridlaProtokolyDlgDatum dialog(this);
        dialog.setProtokol(protocol);
        dialog.exec();
        // An earlier change must survive a cancelled dialog, so the flag is only ever raised here.
        m_Zmeneno = m_Zmeneno || dialog.CloseStyle() == 1;
    });
}

// ---- header, saving and closing

void frmMeridlaProtokolyDlg::txtDatum_Validate()
{
    const QVariant datum = m_Datum->Value();
    if (vb::isNullOrEmpty(datum))
        return;
    // A period is proposed from the reading date only while its start is empty, so a start already
    // chosen is never overwritten.
    if (m_ObdobiOd->Obdobi().isEmpty()) {
        const auto [od, az] = MeridlaProtokolyTexty::ObdobiNavrh(vb::CDate(datum).date());
        m_ObdobiDo->setObdobi(az);
        m_ObdobiOd->setObdobi(od);
    }
    // Leaving the box without changing it must not touch the protocols: the date below is given to
    // all of them and would overwrite those set one by one through ZmenitDatumOdectu.
    if (m_Datum->Text() == m_PouziteDatum || !m_Protokoly)
        return;
    for (const auto& held : m_Protokoly->Items())
        cMeridlaProtokoly::Typed(held)->setDatumOdectu(datum);
    m_PouziteDatum = m_Datum->Text();
    m_Zmeneno = true;
}

void frmMeridlaProtokolyDlg::cmdSave_Click()
{
    if (Uloz())
        Zavri(1);
}

// MuzeZavrit has to come first, because it sets the m_CloseStyle handed on here when it asks about
// changes.
void frmMeridlaProtokolyDlg::cmdClose_Click()
{
    if (MuzeZavrit())
        Zavri(m_CloseStyle);
}

// Applies, checks and stores the batch, stopping at the first step that fails and leaving the
// window open. Returns True only when the batch was stored.
bool frmMeridlaProtokolyDlg::Uloz()
{
    if (!m_Protokoly)
        return false;
    // A value still being typed counts.
    if (!Aplikuj(m_Grid->currentRow(), m_Grid->currentColumn())) {
        m_Grid->setFocus();
        return false;
    }
    if (!PrevezmiObdobi())
        return false;
    // The lambda ends the busy cursor before a message box can appear.
    const bool saved = [this] {
        const cBusyCursor busy;
        return m_Protokoly->UlozDavku();
    }();
    if (!saved) {
        prompt::msgBox(QStringLiteral("Odečtové protokoly se nepodařilo uložit, v datech nebylo nic změněno !"),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return false;
    }
    // The batch's header changes only after a successful save. Zmeneno and PrevezmiObdobi compare
    // against it, so after a failure the window still counts as changed and the period is checked
    // again.
    m_Prehled->setDatumOdectu(m_Datum->Value());
    m_Prehled->setObdobiOd(m_ObdobiOd->Obdobi());
    m_Prehled->setObdobiDo(m_ObdobiDo->Obdobi());
    m_Zmeneno = false;
    return true;
}

bool frmMeridlaProtokolyDlg::Zmeneno() const
{
    if (m_JenCteni || !m_Protokoly)
        return false;
    // A date or period typed in the header counts before it is applied.
    const bool zahlavi = m_Prehled
        && (m_Datum->Text() != m_PouziteDatum || m_ObdobiOd->Obdobi() != m_Prehled->ObdobiOd()
            || m_ObdobiDo->Obdobi() != m_Prehled->ObdobiDo());
    return m_Zmeneno || m_Upraveno || zahlavi;
}

// Asks whether to save when something has changed. Yes closes only if saving succeeds and sets
// style 1, No sets style 2 and drops the changes, and any other answer keeps the window open. With
// nothing changed, m_CloseStyle stays as it was.
bool frmMeridlaProtokolyDlg::MuzeZavrit()
{
    if (!Zmeneno())
        return true;
    switch (prompt::msgBox(QStringLiteral("Uložit změny?"), prompt::Buttons::YesNoCancel, prompt::Icon::Question,
                           QStringLiteral("Odečtový protokol"))) {
    case prompt::Answer::Yes:
        if (!Uloz())
            return false;
        m_CloseStyle = 1;
        return true;
    case prompt::Answer::No:
        m_CloseStyle = 2;
        return true;
    default:
        return false;
    }
}

void frmMeridlaProtokolyDlg::Zavri(int CloseStyle)
{
    m_CloseStyle = CloseStyle;
    // While the flag is set, closeEvent and reject let the window go without asking a second time.
    m_Zavira = true;
    hide();
    done(CloseStyle == 1 ? QDialog::Accepted : QDialog::Rejected);
    m_Zavira = false;
}

// The header's period checked and given to the batch; False, with a message and nothing
// changed, when it is missing, reversed or that of another batch of the building.
bool frmMeridlaProtokolyDlg::PrevezmiObdobi()
{
    const auto chyba = [](const QString& text, QWidget* focus) {
        prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation);
        focus->setFocus();
        return false;
    };
    const QString od = m_ObdobiOd->Obdobi();
    const QString az = m_ObdobiDo->Obdobi();
    if (m_ObdobiOd->ObdobiRok() == 0)
        return chyba(MeridlaProtokolyTexty::kChybiZacatek, m_ObdobiOd);
    if (m_ObdobiDo->ObdobiRok() == 0)
        return chyba(MeridlaProtokolyTexty::kChybiKonec, m_ObdobiDo);
    if (MeridlaProtokolyTexty::ObdobiObracene(od, az))
        return chyba(MeridlaProtokolyTexty::kObdobiObracene, m_ObdobiOd);
    // An unchanged period needs no check, and must not get one: the search below would find this
    // very batch and report it as a duplicate.
    if (!m_Prehled || (od == m_Prehled->ObdobiOd() && az == m_Prehled->ObdobiDo()))
        return true;
    cMeridlaProtokolyPrehled davky;
    // The search runs on the connection the protocols themselves use.
    davky.setConnection(m_Protokoly->Connection());
    if (davky.ExistujeDavka(m_Prehled->Pasport_objekt(), od, az))
        return chyba(QStringLiteral("Pro tento dům již odečtové protokoly zvoleného zúčtovacího období existují!"), m_ObdobiOd);
    m_Protokoly->ZmenObdobi(od, az);
    return true;
}

void frmMeridlaProtokolyDlg::closeEvent(QCloseEvent* event)
{
    if (!m_Zavira && !MuzeZavrit()) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls reject for a visible dialog. The flag tells it that the question
    // has already been answered.
    m_Zavira = true;
    QDialog::closeEvent(event);
    m_Zavira = false;
}

// Escape closes the calendar first, then the window as "Zavřít" does.
void frmMeridlaProtokolyDlg::reject()
{
    // An open calendar takes this Escape for itself; the window closes on the next one.
    if (m_Kalendar->Close())
        return;
    if (m_Zavira || MuzeZavrit())
        Zavri(m_CloseStyle);
}
