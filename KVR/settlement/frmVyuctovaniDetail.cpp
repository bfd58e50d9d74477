/*
 * Shows and edits a settlement divided by floor area, persons, a fixed amount or evenly. Values
 * come in by the change events of the header, the items and the month weights, which write the
 * boxes, the grid and the tree. They go back when a box is finished, and PredUlozenim collects the
 * rest before a save. Calculate first takes the costs and the price from their boxes, then runs
 * the engine's method and sums the items again. RozvrhMetody fits columns and boxes to the method,
 * and the enabled state it gives the price box decides whether a typed price is accepted.
 */
#include "KVR/settlement/frmVyuctovaniDetail.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaDataCorrections.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/settlement/cVyuctovaniMrizka.h"
#include "KVR/settlement/frmVyuctovaniDetailObdobi.h"
#include "KVR/shell/IMainWindow.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QString kDetailOkno = cmd::frmVyuctovaniDetail;

// Gives two decimals and grouped thousands, so the result often differs from what was typed: 1500
// gains its decimals and a separator.
QString DetailCastka(vb::Currency value)
{
    return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard"));
}

// A price to four places, as the floor-area method computes it: "77,1605".
QString DetailCena(vb::Currency value)
{
    // Two decimals are always shown, the third and fourth only when they are not zero: 77.5 gives
    // 77,50.
    return vb::Format(QVariant::fromValue(value), QStringLiteral("#,##0.00##"));
}

// A missing reading gives an empty box, which keeps it apart from a reading of 0.
QString DetailCislo(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

// The box is made without a parent and gets one from the layout it is put in. A maxLength of 0
// leaves the control's own limit in force.
ucTextBox* DetailBox(const char* name, bool locked, int alignment = 0, int maxLength = 0)
{
    auto* box = new ucTextBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setLocked(locked);
    box->setAlignment(alignment);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// The label takes the given column and the box the next one, so with column 0 a unit text belongs
// in column 2. The label is returned for callers that rename or disable it later.
QLabel* DetailLabel(QGridLayout* grid, int row, int column, const QString& text, QWidget* box, int span = 1)
{
    auto* label = new QLabel(text);
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1, 1, span);
    return label;
}

// Enter in the box of the first month weight moves on through the months.
class KoeficientFilter : public QObject {
public:
    // The caller passes the watched box as parent, so the filter is deleted with it.
    KoeficientFilter(QObject* parent, std::function<void()> enter) : QObject(parent), m_Enter(std::move(enter)) { }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_Enter();
                // The key is swallowed here, so Enter does not go on to the box or, through it, to
                // the window.
                return true;
            }
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // Keys without text, such as the arrows, and control characters below 32, such as
            // Backspace, pass on to the box. Of the rest only digits, point, comma and minus do:
            // 1,5 can be typed, a letter is swallowed. The form of the number is not checked here,
            // so a lone minus gets through to KoeficientEnter.
            if (!text.isEmpty() && text.at(0).unicode() >= 32) {
                const QChar ch = text.at(0);
                return !(ch.isDigit() || ch == u'.' || ch == u',' || ch == u'-');
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_Enter;
};

} // namespace

frmVyuctovaniDetail::frmVyuctovaniDetail(IMainWindow& Main, cAgenda& Agenda)
    : cVyuctovaniOkno(Main, Agenda, kDetailOkno)
{
    m_Tabs = new QTabWidget;
    m_Tabs->setObjectName(QStringLiteral("tsZahlavi"));
    // The order of the pages is relied on by index: the tips below and the table of focus fields
    // in PripojUdalosti both follow it. A page inserted here needs an entry in each and a new
    // bound in both places.
    m_Tabs->addTab(StrankaZakladni(), QStringLiteral("Základní údaje"));
    m_Tabs->addTab(StrankaPomery(), QStringLiteral("Poměry pro období"));
    m_Tabs->addTab(StrankaDoplnkove(), QStringLiteral("Doplňkové údaje"));
    m_Poznamka = new QPlainTextEdit;
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_Poznamka->setTabChangesFocus(true);
    m_Tabs->addTab(m_Poznamka, QStringLiteral("Poznámka"));
    // Enter moves on from these as from every field; the note selects its text when entered.
    for (QWidget* field : std::initializer_list<QWidget*>{m_Poznamka, m_Zaokrouhleni, m_Pomery, m_Tabs->tabBar()})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    const char* const tips[] = {"Základní údaje o provedeném vyúčtování", "Nastavení poměrů rozdělení pro období vyúčtování",
                                "Doplňující údaje k provedenému vyúčtování", "Poznámka k provedenému vyúčtování"};
    for (int i = 0; i < 4; ++i)
        m_Tabs->setTabToolTip(i, QString::fromUtf8(tips[i]));
    m_Grid = new cVyuctovaniMrizka;
    // The pages keep their height; the grid takes the rest.
    m_Tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout()->addWidget(m_Tabs);
    layout()->addWidget(m_Grid);
    // Relies on the base window being laid out by a box layout; the cast makes no check at run
    // time.
    static_cast<QBoxLayout*>(layout())->setStretchFactor(m_Grid, 1);
    // Every widget has to exist before this call. Coming this late, it also keeps the setup above,
    // such as the preset rounding, from reaching the handlers.
    PripojUdalosti();
    // The registration is paired with RemoveMember in the destructor under the same name. The
    // tenants may be absent, so both ends test for null.
    if (cNajemnici* najemnici = m_Agenda.Najemnici())
        najemnici->AddMember(kDetailOkno);
    resize(1000, 680);
}

frmVyuctovaniDetail::~frmVyuctovaniDetail()
{
    // The opener unloads the window once it has closed.
    if (cNajemnici* najemnici = m_Agenda.Najemnici())
        najemnici->RemoveMember(kDetailOkno);
}

// The boxes created as locked, the kind, building, method and period, only display the header. No
// handler of this window writes them back.
QWidget* frmVyuctovaniDetail::StrankaZakladni()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* vyuctovani = new QGroupBox(QStringLiteral("Vyúčtování"));
    auto* g1 = new QGridLayout(vyuctovani);
    m_Oznaceni = DetailBox("txtOznaceni", false, 0, 100);
    m_DruhSluzby = DetailBox("txtDruhSluzby", true);
    m_Pasport = DetailBox("txtPasport", true);
    m_Metoda = DetailBox("txtMetoda", true);
    DetailLabel(g1, 0, 0, QStringLiteral("Označení:"), m_Oznaceni);
    DetailLabel(g1, 1, 0, QStringLiteral("Druh služby:"), m_DruhSluzby);
    DetailLabel(g1, 2, 0, QStringLiteral("Objekt:"), m_Pasport);
    DetailLabel(g1, 3, 0, QStringLiteral("Metoda:"), m_Metoda);
    auto* naklady = new QGroupBox(QStringLiteral("Náklady"));
    auto* g2 = new QGridLayout(naklady);
    m_Naklady = DetailBox("txtNaklady", false, 1);
    m_Naklady->setNumericOnly(true);
    m_NaJednotku = DetailBox("txtNaJednotku", false, 1);
    m_NaJednotku->setNumericOnly(true);
    m_Jednotka = DetailBox("txtMerna_jednotka", false, 2, 10);
    m_ObdobiOd = DetailBox("txtObdobi1", true, 2);
    m_ObdobiDo = DetailBox("txtObdobi2", true, 2);
    DetailLabel(g2, 0, 0, QStringLiteral("Celkové náklady:"), m_Naklady);
    g2->addWidget(new QLabel(QStringLiteral("Kč")), 0, 2);
    m_lblNaJednotku = DetailLabel(g2, 1, 0, QStringLiteral("Cena na jednotku:"), m_NaJednotku);
    m_lblNaJednotku->setObjectName(QStringLiteral("lblNaJednotku"));
    g2->addWidget(new QLabel(QStringLiteral("Kč")), 1, 2);
    DetailLabel(g2, 2, 0, QStringLiteral("Měrná jednotka:"), m_Jednotka);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(new QLabel(QStringLiteral("od:")));
    obdobi->addWidget(m_ObdobiOd);
    obdobi->addWidget(new QLabel(QStringLiteral("do:")));
    obdobi->addWidget(m_ObdobiDo);
    g2->addWidget(new QLabel(QStringLiteral("Období")), 3, 0);
    g2->addLayout(obdobi, 3, 1, 1, 2);
    // The row after the last one takes the spare height, which keeps the fields together at the
    // top.
    for (QGridLayout* g : {g1, g2})
        g->setRowStretch(g->rowCount(), 1);
    row->addWidget(vyuctovani, 3);
    row->addWidget(naklady, 2);
    return page;
}

QWidget* frmVyuctovaniDetail::StrankaPomery()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    m_Pomery = new QTreeWidget;
    m_Pomery->setObjectName(QStringLiteral("lvwPomery"));
    m_Pomery->setRootIsDecorated(false);
    m_Pomery->setHeaderLabels({QStringLiteral("Období"), QStringLiteral("Poměr")});
    auto* grid = new QGridLayout;
    m_PomerObdobi = DetailBox("txtPomerObdobi", true, 2);
    m_Koeficient = new QLineEdit(QStringLiteral("0"));
    m_Koeficient->setObjectName(QStringLiteral("txtKoeficient"));
    DetailLabel(grid, 0, 0, QStringLiteral("Období:"), m_PomerObdobi);
    m_lblKoeficient = DetailLabel(grid, 1, 0, QStringLiteral("Koeficient:"), m_Koeficient);
    m_lblKoeficient->setObjectName(QStringLiteral("lblKoeficient"));
    // No month is chosen yet, so there is nothing to weigh; PomerKliknut enables both.
    m_Koeficient->setEnabled(false);
    m_lblKoeficient->setEnabled(false);
    m_Vyhlaska = new QPushButton(QStringLiteral("Dle vyhlášky 372/2001"));
    m_Vyhlaska->setObjectName(QStringLiteral("cmdKoeficienty"));
    m_Vyhlaska->setToolTip(QStringLiteral("Dlouhodobé měsíční průměry klimatické náročnosti"));
    m_Rovnomerne = new QPushButton(QStringLiteral("Rovnoměrně"));
    m_Rovnomerne->setObjectName(QStringLiteral("cmdRovnomerne"));
    m_Rovnomerne->setToolTip(QStringLiteral("Nastavení koeficientů pro rovnoměrné rozdělení"));
    grid->addWidget(m_Vyhlaska, 2, 0, 1, 2);
    grid->addWidget(m_Rovnomerne, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    row->addWidget(m_Pomery, 1);
    row->addLayout(grid, 1);
    return page;
}

QWidget* frmVyuctovaniDetail::StrankaDoplnkove()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* vyuctovani = new QGroupBox(QStringLiteral("Vyúčtování"));
    auto* g1 = new QGridLayout(vyuctovani);
    m_Zaokrouhleni = new QComboBox;
    m_Zaokrouhleni->setObjectName(QStringLiteral("cboZakrouhleni"));
    m_Zaokrouhleni->addItems(ZaokrouhleniVolby());
    // The index itself is the rounding passed to the engine and to the breakdown by months, so the
    // order of the choices carries meaning and must not be rearranged alone.
    m_Zaokrouhleni->setCurrentIndex(1);
    m_Zpracoval = DetailBox("txtZpracoval", false, 0, 50);
    m_Datum = new ucDateBox;
    m_Datum->setObjectName(QStringLiteral("txtDatumZpracovani"));
    DetailLabel(g1, 0, 0, QStringLiteral("Zaokrouhlení výpočtu:"), m_Zaokrouhleni);
    DetailLabel(g1, 1, 0, QStringLiteral("Zpracoval:"), m_Zpracoval);
    DetailLabel(g1, 2, 0, QStringLiteral("Datum zpracování:"), m_Datum);
    auto* meridlo = new QGroupBox(QStringLiteral("Odběrové měřidlo"));
    meridlo->setObjectName(QStringLiteral("fraMeridlo"));
    auto* g2 = new QGridLayout(meridlo);
    m_TypMeridla = DetailBox("txtTypMeridla", true);
    m_MerenoHlavicky = DetailBox("txtMereno", false, 1);
    DetailLabel(g2, 0, 0, QStringLiteral("Typ měřidla:"), m_TypMeridla);
    DetailLabel(g2, 1, 0, QStringLiteral("Odečtené hodnoty:"), m_MerenoHlavicky);
    auto* aktualizovat = new QPushButton(QStringLiteral("Aktualizovat"));
    aktualizovat->setObjectName(QStringLiteral("cmdMerenoUpdate"));
    g2->addWidget(aktualizovat, 2, 1);
    // No method of this window reads the building's own meter.
    meridlo->setEnabled(false);
    m_Meridlo = meridlo;
    for (QGridLayout* g : {g1, g2})
        g->setRowStretch(g->rowCount(), 1);
    row->addWidget(vyuctovani, 1);
    row->addWidget(meridlo, 1);
    return page;
}

// Change only marks the window as changed, while AfterUpdate takes the finished text into the
// header, so a half-typed amount does not get there. The person, the date and the note have no
// such step and reach the header only in PredUlozenim.
void frmVyuctovaniDetail::PripojUdalosti()
{
    const auto zmena = [this] { setValuesChanged(true); };
    for (ucTextBox* box : {m_Naklady, m_NaJednotku, m_Jednotka, m_Zpracoval, m_MerenoHlavicky})
        connect(box, &ucTextBox::Change, this, zmena);
    connect(m_Datum, &ucDateBox::Change, this, zmena);
    connect(m_Poznamka, &QPlainTextEdit::textChanged, this, zmena);
    connect(m_Oznaceni, &ucTextBox::Change, this, [this] {
        setValuesChanged(true);
        UpdateCaption(m_Oznaceni->Text());
    });
    connect(m_Oznaceni, &ucTextBox::AfterUpdate, this, &frmVyuctovaniDetail::PrevezmiOznaceni);
    connect(m_Naklady, &ucTextBox::AfterUpdate, this, &frmVyuctovaniDetail::PrevezmiNaklady);
    connect(m_NaJednotku, &ucTextBox::AfterUpdate, this, &frmVyuctovaniDetail::PrevezmiNaJednotku);
    connect(m_Jednotka, &ucTextBox::AfterUpdate, this, [this] {
        if (Vyuctovani())
            Vyuctovani()->setMerna_jednotka(m_Jednotka->Text());
    });
    // The activated signal comes only from the user's choice, not from setCurrentIndex. Calculate
    // passes the index again, so the engine also learns a preset that nobody touched.
    connect(m_Zaokrouhleni, &QComboBox::activated, this, [this](int index) {
        if (Vyuctovani())
            Vyuctovani()->Service().setZaokrouhleni(index);
    });
    connect(m_Pomery, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { PomerKliknut(row); });
    m_Koeficient->installEventFilter(new KoeficientFilter(m_Koeficient, [this] { KoeficientEnter(); }));
    connect(m_Vyhlaska, &QPushButton::clicked, this, [this] {
        if (Vyuctovani() && Vyuctovani()->Pomery())
            VyuctovaniUpravy::NastavDleVyhlasky(*Vyuctovani()->Pomery());
        ObnovPomery();
    });
    connect(m_Rovnomerne, &QPushButton::clicked, this, [this] {
        if (Vyuctovani() && Vyuctovani()->Pomery())
            VyuctovaniUpravy::NastavRovnomerne(*Vyuctovani()->Pomery());
        ObnovPomery();
    });
    // Each page hands the focus to its first field.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The second page has no entry, because its weight box is disabled until a month is
        // clicked; the focus then stays where Qt puts it.
        QWidget* const fields[] = {m_Oznaceni, nullptr, m_Datum, m_Poznamka};
        if (index >= 0 && index < 4 && fields[index])
            fields[index]->setFocus();
    });
    connect(m_Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OtevriObdobi(row); });
    connect(m_Grid, &cVyuctovaniMrizka::PolozkaUpravena, this, [this] { ShowSummary(); });
}

// The first page was already current when the signals were connected, so opening the window brings
// no page change to set the focus. It is set here instead.
void frmVyuctovaniDetail::showEvent(QShowEvent* event)
{
    cVyuctovaniOkno::showEvent(event);
    m_Oznaceni->setFocus();
}

int frmVyuctovaniDetail::Zaokrouhleni() const
{
    return m_Zaokrouhleni->currentIndex();
}

// Built from the text on display, so the name is complete only after the header has announced its
// kind of service.
QString frmVyuctovaniDetail::SkupinaSestav() const
{
    return QStringLiteral("Sestavy vyúčtování druhu položky ") + m_DruhSluzby->Text();
}

// The grid keeps the pointer to the items that PolozkaPridana gave it. It is taken away here,
// before the header that owns the items goes.
void frmVyuctovaniDetail::Uvolneni()
{
    m_Grid->Vyprazdnit();
    m_Grid->setPolozky(nullptr);
    m_Pomery->clear();
}

// ---- the header's events

void frmVyuctovaniDetail::HlavickaZmenena(const QString& Property)
{
    // Properties come by their column names, compared without regard to case, and each rewrites
    // its own part of the window. A name that no branch knows is ignored, so a new header field
    // stays invisible until it gets a branch.
    cVyuctovaniItem* h = Vyuctovani();
    using C = cVyuctovaniItem::Col;
    const auto is = [&Property](const QString& name) { return Property.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(C::Oznaceni)) {
        m_Oznaceni->setText(h->Oznaceni());
    } else if (is(C::DruhSluzby)) {
        const auto druhy = m_Agenda.Data().DruhySluzeb();
        // A kind that is no longer in the book, or a book that is not there, leaves the box blank.
        const auto druh = druhy ? druhy->FindItem(h->DruhSluzby()) : nullptr;
        m_DruhSluzby->setText(druh ? druh->Nazev() : QString());
    } else if (is(C::Pasport)) {
        m_Pasport->setText(cAgendaDataCorrections(m_Agenda.DAODataDB(), nullptr).PasportName(h->Pasport(), true));
    } else if (is(C::Metoda)) {
        m_Metoda->setText(h->MetodaCaption());
        // The method also decides which columns and boxes are in use, so its layout is renewed
        // together with its name.
        RozvrhMetody(h->Metoda());
    } else if (is(C::Naklady)) {
        m_Naklady->setText(DetailCastka(h->Naklady()));
    } else if (is(C::NaJednotku)) {
        m_NaJednotku->setText(DetailCastka(h->NaJednotku()));
    } else if (is(C::Merna_jednotka)) {
        m_Jednotka->setText(h->Merna_jednotka());
    } else if (is(C::ObdobiOd)) {
        m_ObdobiOd->setText(VyuctovaniUpravy::ObdobiText(h->ObdobiOd()));
    } else if (is(C::ObdobiDo)) {
        m_ObdobiDo->setText(VyuctovaniUpravy::ObdobiText(h->ObdobiDo()));
    } else if (is(C::Poznamka)) {
        m_Poznamka->setPlainText(h->Poznamka());
    } else if (is(C::TypMeridla)) {
        m_TypMeridla->setText(h->TypMeridlaCaption());
    } else if (is(C::Mereno)) {
        m_MerenoHlavicky->setText(DetailCislo(h->Mereno()));
    } else if (is(C::DatumZpracovani)) {
        m_Datum->setValue(h->DatumZpracovani());
    } else if (is(C::Zpracoval)) {
        m_Zpracoval->setText(h->Zpracoval());
    }
}

// Starts from the full layout and takes away what the method does not use, so nothing is left over
// from a previous method. A fixed amount and the even split keep both columns and the price box
// but not the month weights. Floor area and persons keep the units and the weights but hide the
// price column. Any other method loses both columns.
void frmVyuctovaniDetail::RozvrhMetody(int Metoda)
{
    m_Grid->horizontalHeaderItem(cVyuctovaniMrizka::Jednotky)->setText(
        Metoda == kvrDruhSluzbyVyuctovani_Plocha ? QStringLiteral("Plocha") : QStringLiteral("Jednotky"));
    m_Grid->UkazSloupec(cVyuctovaniMrizka::Jednotky, true);
    m_Grid->UkazSloupec(cVyuctovaniMrizka::ZaJednotku, true);
    m_lblNaJednotku->setText(QStringLiteral("Cena na jednotku:"));
    m_Pomery->setEnabled(true);
    bool cena = true;
    switch (Metoda) {
    case kvrDruhSluzbyVyuctovani_FixniCastka:
        m_lblNaJednotku->setText(QStringLiteral("Fixní částka"));
        m_Pomery->setEnabled(false);
        break;
    case kvrDruhSluzbyVyuctovani_Rovnomerne:
        m_Pomery->setEnabled(false);
        break;
    case kvrDruhSluzbyVyuctovani_Osoby:
    case kvrDruhSluzbyVyuctovani_Plocha:
        m_Grid->UkazSloupec(cVyuctovaniMrizka::ZaJednotku, false);
        cena = false;
        break;
    default:
        m_Grid->UkazSloupec(cVyuctovaniMrizka::Jednotky, false);
        m_Grid->UkazSloupec(cVyuctovaniMrizka::ZaJednotku, false);
        cena = false;
        break;
    }
    // This state is more than appearance: PrevezmiNaJednotku reads it to tell a price that may be
    // typed from one that is only shown.
    m_NaJednotku->setEnabled(cena);
    m_lblNaJednotku->setEnabled(cena);
    m_Meridlo->setEnabled(false);
}

void frmVyuctovaniDetail::Zamknout()
{
    for (ucTextBox* box : {m_Oznaceni, m_Naklady, m_NaJednotku, m_Jednotka, m_MerenoHlavicky, m_Zpracoval})
        box->setLocked(true);
    // A read-only box still passes Enter to its filter, which is why KoeficientEnter tests the
    // lock itself.
    m_Koeficient->setReadOnly(true);
    m_Zaokrouhleni->setEnabled(false);
    m_Poznamka->setReadOnly(true);
    m_Datum->setEnabled(false);
    m_Grid->setReadOnly(true);
}

// ---- the boxes into the header

void frmVyuctovaniDetail::PrevezmiOznaceni()
{
    if (!Vyuctovani() || Zamceno())
        return;
    // An empty designation is replaced by the kind of service before it goes to the header, so a
    // blank one is stored only when the kind is blank too.
    if (m_Oznaceni->Text().isEmpty())
        m_Oznaceni->setText(m_DruhSluzby->Text());
    Vyuctovani()->setOznaceni(m_Oznaceni->Text());
}

void frmVyuctovaniDetail::PrevezmiNaklady()
{
    if (!Vyuctovani() || Zamceno())
        return;
    // Kept for the comparison below, so that a box already in the program's form is not written
    // again.
    const QString text = m_Naklady->Text();
    // Text that is not a number, an empty box included, counts as costs of 0.
    Vyuctovani()->setNaklady(vb::IsNumeric(text) ? vb::CCur(text) : vb::Currency());
    // What was taken, written as the program writes amounts.
    if (const QString taken = DetailCastka(Vyuctovani()->Naklady()); taken != text)
        m_Naklady->setText(taken);
}

void frmVyuctovaniDetail::PrevezmiNaJednotku()
{
    // A price the method computes is shown, never taken back as typed.
    if (!Vyuctovani() || Zamceno() || !m_NaJednotku->isEnabled())
        return;
    // The box is corrected first, so that it and the header agree on 0.
    if (!vb::IsNumeric(m_NaJednotku->Text()))
        m_NaJednotku->setText(QStringLiteral("0"));
    const vb::Currency value = vb::CCur(m_NaJednotku->Text());
    // Leaving the box with the same price ends here and spares the items and the grid a rewrite.
    if (value == Vyuctovani()->NaJednotku())
        return;
    const cBusyCursor busy(this);
    Vyuctovani()->setNaJednotku(value);
    if (cVyuctovaniPolozky* polozky = Vyuctovani()->Polozky()) {
        polozky->setNaJednotku(value);
        // All units share one price, so the same text goes into each row without asking its item.
        // The loop stops at the shorter of the two counts, since the grid may not yet have a row
        // for every item.
        for (int row = 0; row < polozky->Count() && row < m_Grid->rowCount(); ++row)
            m_Grid->item(row, cVyuctovaniMrizka::ZaJednotku)->setText(DetailCastka(value));
    }
}

// A save can come while a box is still being typed in, before its AfterUpdate, so all boxes are
// taken once more. Unlike the three methods called first, the rest needs a bound settlement.
void frmVyuctovaniDetail::PredUlozenim()
{
    PrevezmiOznaceni();
    PrevezmiNaklady();
    PrevezmiNaJednotku();
    cVyuctovaniItem* h = Vyuctovani();
    h->setMerna_jednotka(m_Jednotka->Text());
    h->setZpracoval(m_Zpracoval->Text());
    h->setPoznamka(m_Poznamka->toPlainText());
    const QVariant datum = m_Datum->Value();
    // Anything that is not a date, an empty box included, is stored as an empty value; from a date
    // with a time only the day is kept.
    h->setDatumZpracovani(vb::IsDate(datum) ? QVariant(vb::CDate(datum).date()) : QVariant());
}

// ---- the items

void frmVyuctovaniDetail::PolozkaPridana(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item, int Pocet)
{
    cVyuctovaniItem* h = Vyuctovani();
    // An exception is reported and ends here, so one bad item does not break off the loading of
    // the others.
    try {
        // Given anew with each item, because the grid must know the items before its first row and
        // Uvolneni takes them away.
        m_Grid->setPolozky(h->Polozky());
        // Stored on the item before the row is added, so that the row is made from an item that
        // already has its caption.
        Item->setPasportCaption(PopisJednotky(*Item));
        m_Grid->PridejRadek(*Item, Pocet);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("oPolozky_NewRecord"), QString::fromUtf8(e.what()));
    }
}

void frmVyuctovaniDetail::PolozkaZmenena(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item)
{
    m_Grid->ZapisRadek(*Item);
}

void frmVyuctovaniDetail::ShowSummary()
{
    cVyuctovaniItem* h = Vyuctovani();
    if (!h || !h->Polozky())
        return;
    const cBusyCursor busy;
    vb::Currency predepsano;
    vb::Currency naklady;
    vb::Currency zaplaceno;
    float mereno = 0;
    h->Polozky()->SumHodnoty(predepsano, naklady, zaplaceno, mereno);
    // Must come before the totals are written, since the totals row copies its price from the text
    // of this box.
    UkazCenu();
    // The last total is predepsano less naklady: 12000 and 10500 give 1500, and a negative result
    // means that the costs are the higher of the two.
    m_Grid->Soucty(h->Polozky()->Count(), {vb::CStr(mereno), m_NaJednotku->Text(), DetailCastka(naklady),
                                           DetailCastka(predepsano), DetailCastka(predepsano - naklady)});
}

// The price of a m² by the floor area, of a person and month by persons, shown where its box
// stands; showing it changes nothing.
void frmVyuctovaniDetail::UkazCenu()
{
    const cVyuctovaniItem* h = Vyuctovani();
    if (h->Metoda() != kvrDruhSluzbyVyuctovani_Plocha && h->Metoda() != kvrDruhSluzbyVyuctovani_Osoby)
        return;
    // Writing the box raises Change, which marks the window as changed. The earlier mark is kept
    // and put back, so looking at a settlement does not make it look edited.
    const bool changed = ValuesChanged();
    const std::optional<vb::Currency> cena = h->CenaMerneJednotky();
    // When no price can be given the box is emptied rather than left with the previous one.
    m_NaJednotku->setText(cena ? DetailCena(*cena) : QString());
    setValuesChanged(changed);
}

void frmVyuctovaniDetail::Calculate()
{
    cVyuctovaniItem* h = Vyuctovani();
    if (!h || Zamceno())
        return;
    // Judges the text of the box before anything is taken from it, so a refusal leaves the header
    // as it was.
    if (!VyuctovaniUpravy::CelkoveNaklady(m_Naklady->Text())) {
        prompt::msgBox(QStringLiteral("Musí být zadány celkové náklady k vyúčtování !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Vyúčtování"));
        return;
    }
    // The computation may be started from a box that has not been left yet. Both amounts must be
    // in the header before the engine works with it.
    PrevezmiNaklady();
    PrevezmiNaJednotku();
    const cBusyCursor busy;
    cVyuctovaniService& engine = h->Service();
    engine.setZaokrouhleni(Zaokrouhleni());
    // The even split sets the header's units and price; the boxes follow its announcements.
    h->setAllowChangeEvent(true);
    switch (h->Metoda()) {
    case kvrDruhSluzbyVyuctovani_Neurceno: break;
    case kvrDruhSluzbyVyuctovani_Plocha: engine.VypocetVyuctovaniPodlaha(); break;
    case kvrDruhSluzbyVyuctovani_Osoby: engine.VypocetVyuctovaniOsoby(); break;
    case kvrDruhSluzbyVyuctovani_FixniCastka: engine.VypocetVyuctovaniFixniCastka(); break;
    case kvrDruhSluzbyVyuctovani_Rovnomerne: engine.VypocetVyuctovaniRovnomerne(); break;
    // Reached by methods that have no computation in this window, such as those by meters.
    default:
        prompt::msgBox(QStringLiteral("Podle zadané metody vyúčtování není možné provést výpočet."), prompt::Buttons::Ok,
                       prompt::Icon::Information, QStringLiteral("Vyúčtování"));
        break;
    }
    h->setAllowChangeEvent(false);
    setValuesChanged(true);
    ShowSummary();
}

void frmVyuctovaniDetail::OtevriObdobi(int Row)
{
    cVyuctovaniItem* h = Vyuctovani();
    // Grid rows count from 0 and items from 1. With 5 items, rows 0 to 4 open items 1 to 5, and a
    // double click on row 5 or below does nothing.
    if (!h || !h->Polozky() || Row < 0 || Row >= h->Polozky()->Count())
        return;
    frmVyuctovaniDetailObdobi breakdown(m_Agenda, this);
    // Either lock is enough, the header's own or the one the window is under.
    breakdown.setReadOnly(h->LockMe() || Zamceno());
    breakdown.setZaokrouhleni(Zaokrouhleni());
    breakdown.setPomery(h->Pomery());
    breakdown.setVyuctovaniPolozky(h->Polozky());
    breakdown.setPolozkaVyuctovani(h->Polozky()->Item(Row + 1));
    breakdown.exec();
    // The breakdown works on the same items, so their sums may have changed; they are renewed
    // however it was closed.
    ShowSummary();
}

// ---- the month weights

void frmVyuctovaniDetail::PomerPridan(const std::shared_ptr<cVyuctovaniPomeryItem>& Item)
{
    auto* row = new QTreeWidgetItem(m_Pomery);
    // The key ties the row to its weight. PomerZmenen and KoeficientEnter go by it and not by the
    // row's position.
    row->setData(0, Qt::UserRole, Item->Key());
    row->setText(0, VyuctovaniUpravy::ObdobiText(Item->Obdobi()));
    row->setText(1, vb::CStr(Item->Koeficient()));
}

void frmVyuctovaniDetail::PomerZmenen(const std::shared_ptr<cVyuctovaniPomeryItem>& Item)
{
    for (int i = 0; i < m_Pomery->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_Pomery->topLevelItem(i);
        if (row->data(0, Qt::UserRole).toString() == Item->Key()) {
            row->setText(0, VyuctovaniUpravy::ObdobiText(Item->Obdobi()));
            row->setText(1, vb::CStr(Item->Koeficient()));
        }
    }
}

// Brings the rows in line after a button has set all the weights at once, without relying on
// events for each. Rows are only rewritten here, so they must have been added by PomerPridan
// before.
void frmVyuctovaniDetail::ObnovPomery()
{
    if (!Vyuctovani() || !Vyuctovani()->Pomery())
        return;
    for (const auto& held : *Vyuctovani()->Pomery())
        PomerZmenen(cVyuctovaniPomery::Typed(held));
}

// Serves both a click and the step to the next month from KoeficientEnter. Making the row current
// matters for the latter, which finds its month through currentItem.
void frmVyuctovaniDetail::PomerKliknut(QTreeWidgetItem* Row)
{
    if (!Row)
        return;
    m_Pomery->setCurrentItem(Row);
    m_PomerObdobi->setText(Row->text(0));
    m_Koeficient->setEnabled(true);
    m_lblKoeficient->setEnabled(true);
    m_Koeficient->setText(Row->text(1));
    m_Koeficient->selectAll();
}

void frmVyuctovaniDetail::KoeficientEnter()
{
    QTreeWidgetItem* row = m_Pomery->currentItem();
    // A locked settlement's weights stay as they are.
    if (!row || !Vyuctovani() || !Vyuctovani()->Pomery() || Zamceno())
        return;
    const QString text = m_Koeficient->text();
    // Text that is not a number, such as an empty box or a lone minus, gives a weight of 0.
    const float value = vb::IsNumeric(text) ? vb::CSng(text) : 0.0f;
    // The row shows the converted value and not the typed text, so it agrees with what the weight
    // holds.
    row->setText(1, vb::CStr(value));
    if (const auto pomer = Vyuctovani()->Pomery()->Item(row->data(0, Qt::UserRole).toString()))
        pomer->setKoeficient(value);
    // The weight box is not among those connected to the change mark, so the mark is set by hand.
    setValuesChanged(true);
    const int index = m_Pomery->indexOfTopLevelItem(row);
    // After the last month there is nowhere to go: with twelve rows, Enter at index 11 stores the
    // weight and stays there.
    if (index + 1 < m_Pomery->topLevelItemCount()) {
        QTreeWidgetItem* next = m_Pomery->topLevelItem(index + 1);
        m_Pomery->scrollToItem(next);
        PomerKliknut(next);
        m_Koeficient->setFocus();
    }
}
