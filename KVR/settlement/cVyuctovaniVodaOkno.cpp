/*
 * Builds and runs the part common to settlement windows that have tabs of fields above a grid of
 * units. A derived window makes its pages and columns and hands them to Sestav; after that, header
 * events fill the boxes and item events fill the grid rows. Edits go the other way: a change marks
 * the settlement changed, and leaving a box or saving writes its value into the header. Spocti
 * wraps a computation supplied by the caller and ends in ShowSummary, which writes the totals row.
 * The boxes and the grid must exist before a header is bound, since the event handlers use them
 * unchecked.
 */
#include "KVR/settlement/cVyuctovaniVodaOkno.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaDataCorrections.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

cVyuctovaniVodaOkno::cVyuctovaniVodaOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name, const QString& Predpona)
    : cVyuctovaniOkno(Main, Agenda, Name)
{
    setPredponaNadpisu(Predpona);
    // The base constructor has already set a title with its own prefix, so the new prefix has to
    // be shown here as well.
    setWindowTitle(Predpona);
    if (cNajemnici* najemnici = m_Agenda.Najemnici())
        najemnici->AddMember(objectName());
}

cVyuctovaniVodaOkno::~cVyuctovaniVodaOkno()
{
    // Leaves the tenants' list under the name used to join it, so the object name must not change
    // during the window's life.
    if (cNajemnici* najemnici = m_Agenda.Najemnici())
        najemnici->RemoveMember(objectName());
}

QString cVyuctovaniVodaOkno::Cislo(float Value)
{
    return vb::CStr(Value);
}

QString cVyuctovaniVodaOkno::Castka(vb::Currency Value)
{
    // VB's Standard format groups thousands and shows two decimals. CastkaProsta gives the same
    // value as a plain number without grouping.
    return vb::Format(QVariant::fromValue(Value), QStringLiteral("Standard"));
}

QString cVyuctovaniVodaOkno::CastkaProsta(vb::Currency Value)
{
    return vb::CStr(QVariant::fromValue(Value));
}

ucTextBox* cVyuctovaniVodaOkno::Box(const char* Name, bool Locked, int Alignment, int MaxLength)
{
    // Made without a parent; the layout that takes it in gives it one, and with it an owner. A
    // MaxLength of zero sets no limit.
    auto* box = new ucTextBox;
    box->setObjectName(QString::fromLatin1(Name));
    box->setLocked(Locked);
    box->setAlignment(Alignment);
    if (MaxLength > 0)
        box->setMaxLength(MaxLength);
    return box;
}

ucTextBox* cVyuctovaniVodaOkno::CiselnyBox(const char* Name)
{
    ucTextBox* box = Box(Name, false, 1);
    box->setNumericOnly(true);
    // Sestav connects the Change signals of the input boxes later, so this starting zero does not
    // mark the settlement as changed there.
    box->setText(QStringLiteral("0"));
    return box;
}

void cVyuctovaniVodaOkno::Radek(QGridLayout* Grid, int Row, const QString& Label, QWidget* Box, const QString& Jednotka)
{
    auto* label = new QLabel(Label);
    label->setBuddy(Box);
    Grid->addWidget(label, Row, 0);
    Grid->addWidget(Box, Row, 1);
    if (!Jednotka.isEmpty())
        Grid->addWidget(new QLabel(Jednotka), Row, 2);
}

QGroupBox* cVyuctovaniVodaOkno::RamecVyuctovani()
{
    auto* frame = new QGroupBox(QStringLiteral("Vyúčtování"));
    auto* g = new QGridLayout(frame);
    // Only the designation can be typed into; the locked boxes are filled by HlavickaZmenena.
    m_Oznaceni = Box("txtOznaceni", false, 0, 100);
    m_DruhSluzby = Box("txtDruhSluzby", true);
    m_Budova = Box("txtBudova", true);
    m_Metoda = Box("txtMetoda", true);
    m_ObdobiOd = Box("utxObdobiOd", true, 2);
    m_ObdobiDo = Box("utxObdobiDo", true, 2);
    Radek(g, 0, QStringLiteral("Označení:"), m_Oznaceni, QString());
    Radek(g, 1, QStringLiteral("Druh položky:"), m_DruhSluzby, QString());
    Radek(g, 2, QStringLiteral("Budova:"), m_Budova, QString());
    Radek(g, 3, QStringLiteral("Metoda:"), m_Metoda, QString());
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(m_ObdobiOd);
    obdobi->addWidget(new QLabel(QStringLiteral("do:")));
    obdobi->addWidget(m_ObdobiDo);
    g->addWidget(new QLabel(QStringLiteral("Období od:")), 4, 0);
    g->addLayout(obdobi, 4, 1);
    g->setRowStretch(5, 1);
    // Typing only sets the flag; the text goes into the header when the box is left, through
    // PrevezmiOznaceni.
    connect(m_Oznaceni, &ucTextBox::Change, this, [this] { setValuesChanged(true); });
    connect(m_Oznaceni, &ucTextBox::AfterUpdate, this, &cVyuctovaniVodaOkno::PrevezmiOznaceni);
    // The caption names the building.
    connect(m_Budova, &ucTextBox::Change, this, [this] { UpdateCaption(m_Budova->Text()); });
    return frame;
}

QWidget* cVyuctovaniVodaOkno::StrankaDoplnujici()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Vyúčtování"));
    frame->setObjectName(QStringLiteral("fraInfo"));
    auto* g = new QGridLayout(frame);
    m_Datum = new ucDateBox;
    m_Datum->setObjectName(QStringLiteral("txtDatumZpracovani"));
    m_cmdDatum = new QPushButton(QStringLiteral("..."));
    m_cmdDatum->setObjectName(QStringLiteral("cmdDatumZpracovani"));
    m_cmdDatum->setFixedWidth(24);
    m_cmdDatum->setFocusPolicy(Qt::NoFocus);
    auto* datum = new QHBoxLayout;
    datum->setSpacing(0);
    datum->addWidget(m_Datum, 1);
    datum->addWidget(m_cmdDatum);
    m_Zpracoval = Box("txtZpracoval", false, 0, 50);
    m_Zaokrouhleni = new QComboBox;
    m_Zaokrouhleni->setObjectName(QStringLiteral("cboZakrouhleni"));
    m_Zaokrouhleni->addItems(ZaokrouhleniVolby());
    // Starts at index 1, tenths of a crown.
    m_Zaokrouhleni->setCurrentIndex(1);
    auto* lblDatum = new QLabel(QStringLiteral("Datum zpracování:"));
    lblDatum->setBuddy(m_Datum);
    g->addWidget(lblDatum, 0, 0);
    g->addLayout(datum, 0, 1);
    Radek(g, 1, QStringLiteral("Zpracoval:"), m_Zpracoval, QString());
    Radek(g, 2, QStringLiteral("Zaokrouhlení výpočtu:"), m_Zaokrouhleni, QString());
    g->setRowStretch(3, 1);
    auto* poznamka = new QVBoxLayout;
    poznamka->addWidget(new QLabel(QStringLiteral("Poznámky:")));
    m_Poznamka = new QPlainTextEdit;
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    poznamka->addWidget(m_Poznamka);
    row->addWidget(frame, 1);
    row->addLayout(poznamka, 1);
    // The calendar drops down under the date box from its button or the box's keys.
    m_Kalendar = new cRevizeKalendar(this, false);
    m_Kalendar->Attach(m_Datum);
    connect(m_cmdDatum, &QPushButton::clicked, this, [this] { m_Kalendar->Show(m_Datum); });
    // Enter moves on from the rounding list and the note.
    cFieldKeys::Install(m_Zaokrouhleni, cFieldKeys::Mode::Text);
    cFieldKeys::Install(m_Poznamka, cFieldKeys::Mode::Text);
    const auto zmena = [this] { setValuesChanged(true); };
    connect(m_Zpracoval, &ucTextBox::Change, this, zmena);
    connect(m_Datum, &ucDateBox::Change, this, zmena);
    // textChanged also comes from setPlainText, so a note taken over from the header sets the flag
    // just as a typed one does.
    connect(m_Poznamka, &QPlainTextEdit::textChanged, this, zmena);
    // Controls that Zamknout disables; the text boxes are locked and the note is made read-only
    // instead.
    m_Zamykane << m_Zaokrouhleni << m_Datum << m_cmdDatum;
    connect(m_Zpracoval, &ucTextBox::AfterUpdate, this, [this] {
        if (Vyuctovani() && !Zamceno())
            Vyuctovani()->setZpracoval(m_Zpracoval->Text());
    });
    // The engine's places follow the list; nothing is recomputed until the next change.
    connect(m_Zaokrouhleni, &QComboBox::activated, this, [this](int index) {
        if (Vyuctovani())
            Vyuctovani()->Service().setZaokrouhleni(index);
    });
    return page;
}

void cVyuctovaniVodaOkno::Sestav(const QList<Stranka>& Stranky, const QList<Sloupec>& Sloupce)
{
    // Call once, after the derived window has made its pages and the boxes that Vstupy lists,
    // because their signals are connected here.
    m_Tabs = new QTabWidget;
    m_Tabs->setObjectName(QStringLiteral("tsVyuctovani"));
    for (const Stranka& s : Stranky)
        m_Tabs->addTab(s.Obsah, s.Nazev);
    m_Tabs->addTab(StrankaDoplnujici(), QStringLiteral("Doplňující údaje"));
    // With a vertical Maximum the tabs take no more than their size hint; the rest of the height
    // goes to the grid, which has the stretch.
    m_Tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    cFieldKeys::Install(m_Tabs->tabBar(), cFieldKeys::Mode::Text);
    // Each page hands the focus to its first field.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this, Stranky](int index) {
        QWidget* field = index == m_Tabs->count() - 1 ? m_Datum : index >= 0 ? Stranky.at(index).Prvni : nullptr;
        if (field)
            field->setFocus();
    });
    for (ucTextBox* box : Vstupy())
        connect(box, &ucTextBox::Change, this, [this] { setValuesChanged(true); });
    m_Sloupce = Sloupce;
    // Starts with one empty row for the first unit or, without units, the sums. Column 0 is a
    // narrow one without a caption, so the entry at index c of m_Sloupce is shown in grid column c
    // + 1.
    m_Grid = new QTableWidget(1, int(Sloupce.size()) + 1);
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    m_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Grid->verticalHeader()->hide();
    m_Grid->verticalHeader()->setDefaultSectionSize(20);
    m_Grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    m_Grid->setColumnWidth(0, 24);
    for (int c = 0; c < Sloupce.size(); ++c) {
        m_Grid->setHorizontalHeaderItem(c + 1, new QTableWidgetItem(QString::fromUtf8(Sloupce[c].Caption)));
        // The caption stays readable where the design's width is narrower.
        const int caption = m_Grid->fontMetrics().horizontalAdvance(QString::fromUtf8(Sloupce[c].Caption)) + 14;
        // Widths are in twips, 15 to a pixel at 96 dpi: 2000 gives 133 pixels and 960 gives 64.
        // The wider of this and the caption with its 14 pixels of margin wins.
        m_Grid->setColumnWidth(c + 1, std::max(Sloupce[c].Twips / 15, caption));
    }
    layout()->addWidget(m_Tabs);
    layout()->addWidget(m_Grid);
    // The cast holds because BuildToolbar made the window's layout a QVBoxLayout.
    static_cast<QBoxLayout*>(layout())->setStretchFactor(m_Grid, 1);
}

int cVyuctovaniVodaOkno::Zaokrouhleni() const
{
    return m_Zaokrouhleni->currentIndex();
}

QString cVyuctovaniVodaOkno::TextNadpisu() const
{
    // The building's name takes the place of the designation that the base class shows.
    return m_Budova->Text();
}

// ---- the header

void cVyuctovaniVodaOkno::HlavickaZmenena(const QString& Property)
{
    // Not checked for null: the base passes events on only while their binding lasts, so a header
    // is there.
    cVyuctovaniItem* h = Vyuctovani();
    using C = cVyuctovaniItem::Col;
    if (is(Property, C::Oznaceni)) {
        m_Oznaceni->setText(h->Oznaceni());
    } else if (is(Property, C::DruhSluzby)) {
        const auto druhy = m_Agenda.Data().DruhySluzeb();
        // A service kind that is not found leaves the box empty.
        const auto druh = druhy ? druhy->FindItem(h->DruhSluzby()) : nullptr;
        m_DruhSluzby->setText(druh ? druh->Nazev() : QString());
    } else if (is(Property, C::Pasport)) {
        m_Budova->setText(cAgendaDataCorrections(m_Agenda.DAODataDB(), nullptr).PasportName(h->Pasport(), true));
    } else if (is(Property, C::Metoda)) {
        m_Metoda->setText(h->MetodaCaption());
    } else if (is(Property, C::ObdobiOd)) {
        m_ObdobiOd->setText(VyuctovaniUpravy::ObdobiText(h->ObdobiOd()));
    } else if (is(Property, C::ObdobiDo)) {
        m_ObdobiDo->setText(VyuctovaniUpravy::ObdobiText(h->ObdobiDo()));
    } else if (is(Property, C::Poznamka)) {
        m_Poznamka->setPlainText(h->Poznamka());
    } else if (is(Property, C::DatumZpracovani)) {
        m_Datum->setValue(h->DatumZpracovani());
    } else if (is(Property, C::Zpracoval)) {
        m_Zpracoval->setText(h->Zpracoval());
    } else {
        // Whatever is not common to these windows goes on to the derived one.
        Vlastnost(Property);
    }
}

void cVyuctovaniVodaOkno::PrevezmiOznaceni()
{
    if (!Vyuctovani() || Zamceno())
        return;
    // An emptied designation falls back to the name of the service kind, in the box and in the
    // header alike.
    if (m_Oznaceni->Text().isEmpty())
        m_Oznaceni->setText(m_DruhSluzby->Text());
    Vyuctovani()->setOznaceni(m_Oznaceni->Text());
}

void cVyuctovaniVodaOkno::PredUlozenim()
{
    PrevezmiOznaceni();
    // The box still being edited hands its value to the header as leaving it would.
    QWidget* focus = QApplication::focusWidget();
    // A click on a toolbar button does not take the focus, so the box may never have been left
    // when SAVE is pressed. Raising AfterUpdate runs the same handlers as leaving it. isAncestorOf
    // looks for the focus in a child of the box, not on the box itself.
    for (ucTextBox* box : Vstupy()) {
        if (focus && box->isAncestorOf(focus))
            emit box->AfterUpdate();
    }
    // SaveData returns early when nothing is bound, so the header is there. In this class the note
    // and the date reach the header only here; their boxes merely set the flag while being edited.
    cVyuctovaniItem* h = Vyuctovani();
    h->setZpracoval(m_Zpracoval->Text());
    h->setPoznamka(m_Poznamka->toPlainText());
    const QVariant datum = m_Datum->Value();
    // Text that is not a date is stored as an empty value, and a time of day is cut off.
    h->setDatumZpracovani(vb::IsDate(datum) ? QVariant(vb::CDate(datum).date()) : QVariant());
}

void cVyuctovaniVodaOkno::Zamknout()
{
    for (ucTextBox* box : QList<ucTextBox*>{m_Oznaceni, m_Zpracoval} + Vstupy())
        box->setLocked(true);
    // Read-only and not disabled, so that a long note can still be scrolled and copied.
    m_Poznamka->setReadOnly(true);
    for (QWidget* control : m_Zamykane)
        control->setEnabled(false);
}

void cVyuctovaniVodaOkno::Spocti(const std::function<void(cVyuctovaniService&)>& Metoda)
{
    if (!Vyuctovani() || Zamceno())
        return;
    // Zero costs leave nothing to divide, so the clerk is told and the engine is not started.
    if (Vyuctovani()->Naklady() == vb::Currency()) {
        prompt::msgBox(QStringLiteral("Musí být zadány náklady k vyúčtování !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Vyúčtování"));
        return;
    }
    const cBusyCursor busy;
    try {
        cVyuctovaniService& engine = Vyuctovani()->Service();
        // Given again before each computation: the list's own handler runs only when the clerk
        // picks an entry while a header is bound, so the engine may not have the shown choice yet.
        engine.setZaokrouhleni(Zaokrouhleni());
        Metoda(engine);
        // Reached only if the computation did not throw. A failure leaves the flag as it was,
        // skips the new totals and is reported under Calculate.
        setValuesChanged(true);
        ShowSummary();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Calculate"), QString::fromUtf8(e.what()));
    }
}

cVyuctovaniVodaOkno::Sloupec cVyuctovaniVodaOkno::SloupecJednotka()
{
    // Shows the caption that PolozkaPridana stores in the item, so it must be set before the row
    // is written.
    return {"Byt (n.prostor)", 2000, Qt::AlignLeft, [](const cVyuctovaniPolozkyItem& i) { return i.PasportCaption(); }};
}

cVyuctovaniVodaOkno::Sloupec cVyuctovaniVodaOkno::SloupecPlocha()
{
    return {"Podl.plocha", 960, Qt::AlignHCenter, [](const cVyuctovaniPolozkyItem& i) { return Cislo(i.Podlahova_plocha()); }};
}

QList<cVyuctovaniVodaOkno::Sloupec> cVyuctovaniVodaOkno::SloupceZaver()
{
    using I = cVyuctovaniPolozkyItem;
    // ShowSummary matches its sums to the columns by position, so a column added or moved here
    // needs the same change in what Soucty returns.
    return {
        {"Předepsáno", 1200, Qt::AlignRight, [](const I& i) { return Castka(i.Predepsano()); }},
        {"Rozdíl", 1200, Qt::AlignRight, [](const I& i) { return Castka(i.RozdilPredepsanoNaklady()); }},
        {"Poznámka", 3000, Qt::AlignLeft, [](const I& i) { return i.Poznamka(); }},
    };
}

// ---- the grid

void cVyuctovaniVodaOkno::Uvolneni()
{
    // Binding may come before Sestav has made the grid; there is nothing to empty then.
    if (!m_Grid)
        return;
    m_Grid->clearContents();
    // Drops the units and the totals row together and leaves the one empty row that PolozkaPridana
    // expects for the first unit. clearContents keeps the column captions.
    m_Grid->setRowCount(1);
}

void cVyuctovaniVodaOkno::ZapisRadek(int Row, const cVyuctovaniPolozkyItem& Item, int Od)
{
    // Od is the first grid column to write: 1 for a new row, 2 to leave the unit's name and the
    // number kept with it alone. setItem deletes the cell it replaces, so writing a row again
    // leaks nothing.
    for (int c = Od; c <= m_Sloupce.size(); ++c) {
        auto* cell = new QTableWidgetItem(m_Sloupce[c - 1].Text(Item));
        cell->setTextAlignment(m_Sloupce[c - 1].Zarovnani | Qt::AlignVCenter);
        m_Grid->setItem(Row, c, cell);
    }
}

void cVyuctovaniVodaOkno::PolozkaPridana(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item, int Pocet)
{
    try {
        // Has to precede ZapisRadek, as the first column is read from this caption. It throws for
        // a unit missing from the passport tree, which is then reported below without a row.
        Item->setPasportCaption(PopisJednotky(*Item));
        // The first unit takes the empty row the grid starts with.
        const int row = Pocet == 1 ? 0 : m_Grid->rowCount();
        if (row == m_Grid->rowCount())
            m_Grid->insertRow(row);
        ZapisRadek(row, *Item, 1);
        m_Grid->item(row, 1)->setData(Qt::UserRole, Item->Poradi());
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("oPolozky_NewRecord"), QString::fromUtf8(e.what()));
    }
}

void cVyuctovaniVodaOkno::PolozkaZmenena(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item)
{
    // Relies on rows following the items' order: the item with Poradi 3 is in row 2. An item that
    // has no row yet is passed over.
    const int row = Item->Poradi() - 1;
    if (row >= 0 && row < m_Grid->rowCount())
        ZapisRadek(row, *Item, 2);
}

void cVyuctovaniVodaOkno::ShowSummary()
{
    cVyuctovaniItem* h = Vyuctovani();
    if (!h || !h->Polozky())
        return;
    const cBusyCursor busy;
    try {
        const int units = h->Polozky()->Count();
        // Without units the grid's empty row takes the sums; else they come once, after the units.
        if (units > 0 && m_Grid->rowCount() == units)
            m_Grid->insertRow(units);
        const int last = m_Grid->rowCount() - 1;
        QStringList texts{QStringLiteral("Součet za položky")};
        texts << Soucty();
        QFont bold = m_Grid->font();
        bold.setBold(true);
        // The label goes to grid column 1 and the first sum to column 2. Sums beyond the last
        // column are dropped, and columns without a sum are left untouched.
        for (int c = 0; c < texts.size() && c < m_Sloupce.size(); ++c) {
            auto* cell = new QTableWidgetItem(texts.at(c));
            cell->setFont(bold);
            cell->setTextAlignment(m_Sloupce[c].Zarovnani | Qt::AlignVCenter);
            m_Grid->setItem(last, c + 1, cell);
        }
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("ShowSummary"), QString::fromUtf8(e.what()));
    }
}
