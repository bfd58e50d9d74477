/*
 * Lists the tenants who owe money, on two tabs: the first sets the conditions, the second shows
 * the result. cmdCreate_Click checks the conditions, copies them into m_Prehled, hands over the
 * units from the tree and starts the build; the grid and the warning line under it then show what
 * m_Prehled holds. Tiskni prints from the same object, so it follows the last build and not the
 * current state of the controls. The toolbar's FIND key, switched on while the window is active,
 * comes in through MainFormAction and searches the tree.
 */
#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/cPrehledStrom.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVR/windowparts/cUpozorneniBox.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/overviews/cPrehledyNeplatici.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kNeplaticiTitle = QStringLiteral("Neplatiči");
// The same key goes to AddMember and RemoveMember in cmdCreate_Click; the two calls have to match.
const QString kNeplaticiMember = QStringLiteral("KVR.frmPrehledyPlatebNeplatici.");

void NeplaticiWarn(const QString& text, const QString& title)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

// Two choices of a group; the first selected.
QGroupBox* NeplaticiGroup(const QString& caption, QRadioButton* (&buttons)[2], const QString& first,
                          const QString& second, QWidget* extra, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    // Radio buttons with the same parent exclude each other, so giving each pair its own group box
    // keeps the three choices independent.
    buttons[0] = new QRadioButton(first, box);
    buttons[1] = new QRadioButton(second, box);
    buttons[0]->setChecked(true);
    layout->addWidget(buttons[0]);
    auto* row = new QHBoxLayout;
    row->addWidget(buttons[1]);
    // The extra box stands beside the second choice, the one it belongs to; adding it to the row
    // also makes it a child of the group box.
    if (extra)
        row->addWidget(extra);
    row->addStretch();
    layout->addLayout(row);
    return box;
}

} // namespace

frmPrehledyPlatebNeplatici::frmPrehledyPlatebNeplatici(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrehledOkno(Main, Agenda, cmd::frmPrehledyPlatebNeplatici, parent),
      m_Prehled(std::make_unique<cPrehledyNeplatici>()), m_Tabs(new QTabWidget(this)), m_Datum(new ucDateBox(this)),
      m_Rozdil(new ucTextBox(this)), m_Create(new QPushButton(QStringLiteral("&Vytvořit přehled"), this)),
      m_Grid(new cPrehledGrid(QStringLiteral("|<Označení|<Nájemce|>Předepsáno |>Zaplaceno |>Rozdíl "),
                              {360, 2000, 2000, 1200, 1200, 1200}, this)),
      m_Neprirazene(new cUpozorneniBox(QStringLiteral("lblNeprirazene"), this))
{
    setWindowTitle(QStringLiteral("Přehled neplatičů"));
    // Without a button of its own this window prints from the toolbar only.
    setTisk();
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    // Houses with their units are long: where the window is narrow they wrap, and what each
    // debtor owes stays in view.
    m_Grid->setZalomeni(1);
    // BuildConditions also creates the radio buttons, so it has to run before Connect, which uses
    // them.
    m_Tabs->addTab(BuildConditions(), QStringLiteral("Podmínky zobrazení"));
    m_Tabs->setTabToolTip(0, QStringLiteral("Nastavení podmínek zobrazení"));
    m_Tabs->addTab(BuildOverview(), QStringLiteral("Přehled dlužníků"));
    m_Tabs->setTabToolTip(1, QStringLiteral("Přehled dlužníků"));
    Rozloz({m_Tabs});

    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_Datum->setValue(vb::Date());
    // Disabled to match the first choice, which NeplaticiGroup selects before any signal is
    // connected. The limit box below starts the same way.
    m_Datum->setEnabled(false);
    m_Rozdil->setObjectName(QStringLiteral("txtRozdil"));
    m_Rozdil->setNumericOnly(true);
    m_Rozdil->setAlignment(1);
    m_Rozdil->setText(QStringLiteral("100"));
    m_Rozdil->setEnabled(false);

    bool nacteno = false;
    // The ticks serve the choice of marked objects only; PredejJednotky reads them.
    VytvorStrom(5, true, nacteno);
    m_Create->setEnabled(nacteno && tvwDomy()->topLevelItemCount() > 0);
    m_Prehled->setConnection(m_Agenda.DataDBConnection());
    Connect();
}

frmPrehledyPlatebNeplatici::~frmPrehledyPlatebNeplatici() = default;

QLabel* frmPrehledyPlatebNeplatici::lblNeprirazene() const
{
    return m_Neprirazene->Label();
}

bool frmPrehledyPlatebNeplatici::MaTisk() const
{
    return m_Prehled->Count() > 0;
}

// Find in the tree is the window's own key.
void frmPrehledyPlatebNeplatici::Aktivace(bool Aktivni)
{
    // The base class calls this with false on closing too, so the key does not stay on after the
    // window has gone.
    m_Main.SetToolBar(QStringLiteral("FIND"), Aktivni);
}

QWidget* frmPrehledyPlatebNeplatici::BuildConditions()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(NeplaticiGroup(QStringLiteral("Podmínky výběru"), m_Objekty, QStringLiteral("&všechny objekty"),
                                     QStringLiteral("pouze &označené"), nullptr, page));
    layout->addWidget(NeplaticiGroup(QStringLiteral("Období přehledu"), m_Obdobi, QStringLiteral("stav k dnešnímu dni"),
                                     QStringLiteral("stav historie ke dni:"), m_Datum, page));
    layout->addWidget(NeplaticiGroup(QStringLiteral("Podmínka neplatiče"), m_Nedoplatky,
                                     QStringLiteral("zobrazit všechny nedoplatky"),
                                     QStringLiteral("pouze nedoplatky vyšší než:"), m_Rozdil, page));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_Create);
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

QWidget* frmPrehledyPlatebNeplatici::BuildOverview()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Grid, 1);
    layout->addWidget(m_Neprirazene);
    return page;
}

void frmPrehledyPlatebNeplatici::ZobrazNeprirazene()
{
    m_Neprirazene->Zobraz(m_Prehled->Upozorneni());
}

void frmPrehledyPlatebNeplatici::Connect()
{
    // The signal carries the button's new state, so the date can be edited only while the history
    // choice is selected; the limit box follows its own choice in the same way.
    connect(m_Obdobi[1], &QRadioButton::toggled, m_Datum, &QWidget::setEnabled);
    connect(m_Nedoplatky[1], &QRadioButton::toggled, m_Rozdil, &QWidget::setEnabled);
    m_Kalendar = new cRevizeKalendar(this, false);
    m_Kalendar->Attach(m_Datum);
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    m_Grid->Sleduj(*m_Prehled, [this](bool Tisk) { SetToolbarPrintPreview(Tisk); });
    // When the grid is short of width it says by how much, and the tree gives up what it has above
    // its usual width.
    connect(m_Grid, &cPrehledGrid::MaloMista, this, &frmPrehledyPlatebNeplatici::UvolniMisto);
    // The value 11 puts the wait cursor on this window; any other value takes it off.
    m_Prehled->MousePointer.Connect([this](short value) { value == 11 ? setCursor(Qt::WaitCursor) : unsetCursor(); });
}

void frmPrehledyPlatebNeplatici::cmdCreate_Click()
{
    const bool historie = m_Obdobi[1]->isChecked();
    // The date and the limit are checked only when their choice is selected. Both checks come
    // before anything is changed, so a refused input leaves the last overview as it was.
    if (historie && !m_Datum->Value().toDate().isValid()) {
        NeplaticiWarn(QStringLiteral("Musí být zadáno platné datum !"), kNeplaticiTitle);
        m_Datum->setFocus();
        return;
    }
    const bool hranice = m_Nedoplatky[1]->isChecked();
    // An empty box is not numeric, so it is refused here and does not reach CCur below.
    if (hranice && !vb::IsNumeric(m_Rozdil->Text())) {
        NeplaticiWarn(QStringLiteral("Musí být zadána hranice pro zařazení mezi neplatiče !"), kNeplaticiTitle);
        m_Rozdil->setFocus();
        return;
    }
    // The list can be null, so both calls are guarded. The early returns lie above AddMember, so
    // they leave no member behind.
    cNajemnici* najemnici = m_Agenda.Najemnici();
    if (najemnici)
        najemnici->AddMember(kNeplaticiMember);
    const bool vsechny = m_Objekty[0]->isChecked();
    m_Prehled->setPodminkyVyberu(vsechny ? kvrNeplaticiPodminky_VsechnyObjekty : kvrNeplaticiPodminky_PouzeOznacene);
    m_Prehled->setObdobiPrehledu(historie ? kvrNeplaticiObdobi_DleHistorie : kvrNeplaticiObdobi_DnesniDen);
    // Values of choices not selected are not passed on. On an untouched form the limit box reads
    // 100, but all arrears are selected, so the limit goes in as zero and the date as today.
    m_Prehled->setObdobiDatum(historie ? m_Datum->Value().toDate() : vb::Date());
    m_Prehled->setNedoplatky(hranice ? kvrNeplaticiNedoplatky_DleHranice : kvrNeplaticiNedoplatky_Vsechny);
    m_Prehled->setNedoplatkyHranice(hranice ? vb::CCur(m_Rozdil->Text()) : vb::Currency());
    // Without this setting the due day is 0.
    const auto den = m_Agenda.NastaveniCislo(QStringLiteral("PredpisySplatnost"));
    m_Prehled->setSplatnostDen(den ? int(*den) : 0);
    m_Tabs->setCurrentIndex(1);
    {
        // The block ends the busy cursor once the build is done, before the warning is shown.
        const cBusyCursor busy;
        PredejJednotky(vsechny);
        m_Prehled->VytvodDataPrehledu();
    }
    // Comes after the build, because the warning text is read from its result.
    ZobrazNeprirazene();
    // The units are needed only for the build; each new one takes them from the tree again.
    m_Prehled->setJednotky({});
    if (najemnici)
        najemnici->RemoveMember(kNeplaticiMember);
}

void frmPrehledyPlatebNeplatici::PredejJednotky(bool Vsechny)
{
    // Without a tree control the build gets an empty list, not the units of an earlier run.
    if (!TreeControl()) {
        m_Prehled->setJednotky({});
        return;
    }
    // All objects can be taken only from a tree loaded in full, so the first such build loads it
    // and the flag spares later ones the wait. A build of ticked objects does not load it.
    if (Vsechny && !m_StromNacten) {
        TreeControl()->LoadFullTree();
        setCursor(Qt::WaitCursor);
        m_StromNacten = true;
    }
    // The argument asks for ticked units only, hence the negation.
    m_Prehled->setJednotky(TreeControl()->VybraneJednotky(!Vsechny));
}

void frmPrehledyPlatebNeplatici::FindItem()
{
    // m_Hledany lives as long as the window: the first FIND asks for a name, the next one goes on
    // to another match, and after a search without a match it asks again.
    if (TreeControl())
        cPrehledStrom::Najdi(*TreeControl(), m_Hledany,
                             QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                                            "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru"));
}

std::optional<int> frmPrehledyPlatebNeplatici::MainFormAction(const QString& Action)
{
    // Other actions are given back as not handled. FIND counts as handled even when nothing is
    // found, since Najdi tells the user itself.
    if (Action.compare(QLatin1String("FIND"), Qt::CaseInsensitive) != 0)
        return NotHandled;
    FindItem();
    return Handled;
}

// Report `PrehledNeplaticu` reads the rows of the last build.
void frmPrehledyPlatebNeplatici::Tiskni(Zobrazeni View)
{
    if (m_Prehled->Count() == 0) {
        NeplaticiWarn(QStringLiteral("Přehled plateb neobsahuje žádné záznamy !"), QStringLiteral("Tisk"));
        return;
    }
    // Unlike the payments overview, each row carries its block and house, and the difference is
    // always filled in.
    QList<SestavyTabulky::Platba> rows;
    for (const auto& item : *m_Prehled)
        rows.append({item->Blok(), item->Dum(), item->Oznaceni(), item->Najemce(), QVariant::fromValue(item->Predepsano()),
                     QVariant::fromValue(item->Zaplaceno()), QVariant::fromValue(item->Rozdil())});
    // The rows are captured by value, so the filler does not depend on this function's locals.
    m_Agenda.Sestavy().setTableFiller(Sestava::PrehledNeplaticu,
                                      [rows](cDAODBServices& db, reports::ReportParameters&) {
                                          SestavyTabulky::FillPrehledyPlateb(db, 2, rows);
                                          return true;
                                      });
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("ObdobiDatum"), m_Prehled->ObdobiDatum());
    parameters.set(QStringLiteral("Upozorneni"), m_Prehled->Upozorneni());
    // A limit is printed only if the build used one: after a build with 250 the report gets 250,
    // after one with all arrears it gets zero.
    parameters.set(QStringLiteral("Hranice"), QVariant::fromValue(m_Prehled->Nedoplatky() == kvrNeplaticiNedoplatky_Vsechny
                                                                      ? vb::Currency()
                                                                      : m_Prehled->NedoplatkyHranice()));
    m_Agenda.Sestavy().Show(Sestava::PrehledNeplaticu, View, parameters);
}

