/*
 * Takes a range of dates and one node of the passport tree, has an overview object build the
 * payment rows for them, and prints what was built. The constructor lays out the controls and
 * hands the overview to the grid through Sleduj, so cmdCreate_Click only checks the input and
 * starts the build, touching no grid row itself. Tiskni reads rows and dates back from the
 * overview and the path from m_Cesta, not from the controls, so edits made after a build do not
 * reach the report.
 */
#include "KVR/outputs/frmPrehledyPlatebSluzby.h"

#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/frmPrehledyPlateb.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRVystupy/overviews/cObdobiZadani.h"
#include "KVRVystupy/overviews/cPrehledyPlatebSluzby.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbDate.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kSluzbyOknoDum = 3;

// A month or a year stands for its first day in the first box and its last day in the second.
QDate SluzbyDatum(const MaskEdBox* Box, bool Konec)
{
    // Text that cannot be read gives a null QDate, so callers need only isValid(). The year 2023
    // becomes 1 January 2023 with Konec false and 31 December 2023 with it true.
    const auto datum = Konec ? cObdobiZadani::Konec(Box->Text()) : cObdobiZadani::Zacatek(Box->Text());
    return datum.value_or(QDate());
}

} // namespace

// The grid's heading and its width list both describe six columns, the first without a title, and
// must change together. The widgets are children of the window while m_Prehled is a member, so the
// overview is destroyed first, with the grid still in place.
frmPrehledyPlatebSluzby::frmPrehledyPlatebSluzby(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrehledOkno(Main, Agenda, cmd::frmPrehledyPlatebSluzby, parent),
      m_Prehled(std::make_unique<cPrehledyPlatebSluzby>()), m_Datum{new MaskEdBox(this), new MaskEdBox(this)}, m_Sluzby(new QListWidget(this)),
      m_Create(new QPushButton(QStringLiteral("&Přehled"), this)), m_Print(new QPushButton(QStringLiteral("&Tisk"), this)),
      m_Grid(new cPrehledGrid(QStringLiteral("|<Označení|<Nájemce|>Předepsáno|>Zaplaceno|>Rozdíl"),
                              {360, 2000, 2000, 1200, 1200, 1200}, this))
{
    setWindowTitle(QStringLiteral("Přehled plateb podle služeb"));
    setTisk(m_Print);
    m_Sluzby->setObjectName(QStringLiteral("lstSluzby"));
    m_Sluzby->setToolTip(QStringLiteral("Zobrazované služby"));
    m_Sluzby->setFixedHeight(twips::toPixels(1100));
    // The design's placeholder lines; the list is neither filled nor read.
    for (const char* text : {"1. položka", "2. položka", "3. položka", "4- položka", "5. položka"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(text), m_Sluzby);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    m_Grid->setKopirovani(false);
    Rozloz({BuildHeader(), m_Sluzby, m_Grid});

    bool nacteno = false;
    VytvorStrom(kSluzbyOknoDum, false, nacteno);
    m_Prehled->setConnection(m_Agenda.DataDBConnection());
    m_Prehled->setNajemnici(m_Agenda.Najemnici());
    m_Grid->Sleduj(*m_Prehled, [this](bool Tisk) { SetToolbarPrintPreview(Tisk); });
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
}

frmPrehledyPlatebSluzby::~frmPrehledyPlatebSluzby() = default;

bool frmPrehledyPlatebSluzby::MaTisk() const
{
    return m_Prehled->Count() > 0;
}

QWidget* frmPrehledyPlatebSluzby::BuildHeader()
{
    // Both boxes share one check: it asks for the start even in the end box, since only validity
    // counts here. The pointer is captured by value because the loop variable is gone when the
    // check runs.
    for (MaskEdBox* box : m_Datum) {
        box->setFixedWidth(twips::toPixels(1200));
        cFieldKeys::Install(box, cFieldKeys::Mode::Date);
        box->setToolTip(cObdobiZadani::Napoveda());
        // An empty box passes; text must be a date, a month or a year.
        LeaveCheck::Attach(
            box, [box] { return box->Text().trimmed().isEmpty() || SluzbyDatum(box, false).isValid(); },
            [] {
                prompt::msgBox(cObdobiZadani::Chyba(), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                               QStringLiteral("Chybná hodnota"));
            });
    }
    return RadekObdobi(m_Datum[0], m_Datum[1], {m_Create, m_Print});
}

// The end defaults to today; a start is required. The highlighted node is the overview's root.
void frmPrehledyPlatebSluzby::cmdCreate_Click()
{
    // An unreadable end is overwritten just like an empty one. Writing today into the box itself
    // lets the build and the title below read the same value.
    if (!SluzbyDatum(m_Datum[1], true).isValid())
        m_Datum[1]->setText(modTechnickeUdaje::DatumText(vb::Date()));
    if (!SluzbyDatum(m_Datum[0], false).isValid()) {
        prompt::msgBox(QStringLiteral("Není uvedeno počáteční datum zpracovávaného období !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Přehled plateb"));
        m_Datum[0]->setFocus();
        return;
    }
    const QTreeWidgetItem* node = tvwDomy()->currentItem();
    if (!node) {
        prompt::msgBox(QStringLiteral("Není vybrán žádný objekt !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Přehled plateb"));
        return;
    }
    const cBusyCursor busy;
    // Kept for Tiskni, so highlighting another node later does not change the heading of rows
    // already built.
    m_Cesta = MeridlaStrom::CestaUzlu(tvwDomy());
    m_Prehled->VytvodDataPrehledu(cPasportTree::NodeKey(node), SluzbyDatum(m_Datum[0], false), SluzbyDatum(m_Datum[1], true));
    // One arg call takes all three values, so a percent sign with a digit inside the node path is
    // not mistaken for a marker.
    setWindowTitle(QStringLiteral("Přehledy plateb -> %1  za období od: %2 do %3")
                       .arg(m_Cesta, m_Datum[0]->Text(), m_Datum[1]->Text()));
}

// Report `PrehledyPlateb` of this window's own rows, headed with its months and node.
void frmPrehledyPlatebSluzby::Tiskni(Zobrazeni ViewType)
{
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("ObdobiOd"), m_Prehled->ObdobiOd());
    parameters.set(QStringLiteral("ObdobiDo"), m_Prehled->ObdobiDo());
    // Before the first build the path is empty, and the parameter is then left out.
    if (!m_Cesta.isEmpty())
        parameters.set(QStringLiteral("PasportTree"), m_Cesta);
    frmPrehledyPlateb::TiskniSestavu(m_Agenda, m_Prehled->Items(), m_Prehled->DatumOd(), m_Prehled->DatumDo(), parameters,
                                     ViewType);
}

// The designed size, not the main window's whole area.
void frmPrehledyPlatebSluzby::Umisti(QMdiSubWindow& Ramec)
{
    // At 96 dpi a pixel is 15 twips, which makes 920 by 520 pixels.
    Ramec.resize(twips::toPixels(13800), twips::toPixels(7800));
}

void frmPrehledyPlatebSluzby::closeEvent(QCloseEvent* event)
{
    // Comes before the base handles the close, while the grid is still there. The object itself
    // lives until the destructor, so MaTisk can still ask it for its count.
    if (m_Prehled)
        m_Prehled->CloseObject();
    cPrehledOkno::closeEvent(event);
}
