/*
 * Shows what the units under the highlighted tree node were prescribed and paid in a range of
 * dates, and prints it. cmdCreate_Click completes the dates, turns the node into a house or block
 * limit and has m_Prehled build the rows, which the grid follows. Printing takes rows, dates and
 * tree path from m_Prehled, not from the controls, so the report matches the last build even if
 * the user has since changed the boxes or the node. TiskniSestavu is static and works on the rows
 * it is handed, without an open window.
 */
#include "KVR/outputs/frmPrehledyPlateb.h"

#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRVystupy/overviews/cPrehledyPlateb.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbDate.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// Passport levels as cmdCreate_Click compares them; the house level is also how deep the tree
// goes.
constexpr int kPrehledyBlok = 2;
constexpr int kPrehledyDum = 3;

QDate PrehledyDatum(const cObdobiBox* Box)
{
    return Box->Datum();
}

} // namespace

frmPrehledyPlateb::frmPrehledyPlateb(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrehledOkno(Main, Agenda, cmd::frmPrehledyPlateb, parent), m_Prehled(std::make_unique<cPrehledyPlateb>()),
      m_Datum{new cObdobiBox(false, this), new cObdobiBox(true, this)},
      m_Create(new QPushButton(QStringLiteral("&Přehled"), this)), m_Print(new QPushButton(QStringLiteral("&Tisk"), this)),
      m_Grid(new cPrehledGrid(QStringLiteral("|<Označení|<Nájemce|>Předepsáno|>Zaplaceno|>Rozdíl"),
                              {360, 2000, 2000, 1200, 1200, 1200}, this))
{
    setWindowTitle(QStringLiteral("Přehledy plateb"));
    setTisk(m_Print);
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    Rozloz({RadekObdobi(m_Datum[0], m_Datum[1], {m_Create, m_Print}), m_Grid});

    bool nacteno = false;
    // No ticks here: the highlighted node alone picks the units, and nothing below a house can be
    // chosen.
    VytvorStrom(kPrehledyDum, false, nacteno);
    if (nacteno)
        m_Create->setEnabled(tvwDomy()->topLevelItemCount() > 0);
    m_Prehled->setConnection(m_Agenda.DataDBConnection());
    // The grid reports through this callback whether there is something to print, so the keys also
    // change while the window stays active.
    m_Grid->Sleduj(*m_Prehled, [this](bool Tisk) { SetToolbarPrintPreview(Tisk); });
    m_Kalendar = new cRevizeKalendar(this, false);
    for (cObdobiBox* box : m_Datum)
        m_Kalendar->Attach(box);
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
}

frmPrehledyPlateb::~frmPrehledyPlateb() = default;

bool frmPrehledyPlateb::MaTisk() const
{
    return m_Prehled->Count() > 0;
}

// Empty boxes become today and the first of its year; the node's level picks the limit.
void frmPrehledyPlateb::cmdCreate_Click()
{
    if (!m_Datum[0]->Zkontroluj() || !m_Datum[1]->Zkontroluj())
        return;
    // The end is filled in first because the start is taken from its year. With both boxes empty
    // on a day in May, the range runs from 1 January of this year to today; with only an end in
    // last year's March, it starts on 1 January of last year.
    if (!PrehledyDatum(m_Datum[1]).isValid())
        m_Datum[1]->setValue(vb::Date());
    if (!PrehledyDatum(m_Datum[0]).isValid())
        m_Datum[0]->setValue(QDate(PrehledyDatum(m_Datum[1]).year(), 1, 1));
    const cBusyCursor busy;
    int dum = 0, blok = 0;
    const QTreeWidgetItem* node = tvwDomy()->currentItem();
    const auto pasport = node && TreeControl() && TreeControl()->Pasporty()
        ? TreeControl()->Pasporty()->Item(cPasportTree::NodeKey(node))
        : nullptr;
    // At most one of the two limits is set. A house with ID 12 gives dum 12 and blok 0; no node,
    // or one of another level, leaves both at 0.
    if (pasport && pasport->Level() == kPrehledyDum)
        dum = pasport->ID();
    else if (pasport && pasport->Level() == kPrehledyBlok)
        blok = pasport->ID();
    const QString cesta = MeridlaStrom::CestaUzlu(tvwDomy());
    // Kept with the rows, so the report names the node they were built for and not the one
    // highlighted when printing.
    m_Prehled->PasportTree = cesta;
    m_Prehled->VytvodDataPrehledu(dum, blok, PrehledyDatum(m_Datum[0]), PrehledyDatum(m_Datum[1]));
    setWindowTitle(QStringLiteral("Přehledy plateb -> %1  za období od: %2 do %3")
                       .arg(cesta, m_Datum[0]->Text(), m_Datum[1]->Text()));
}

// Report `PrehledyPlateb` reads the rows of the last build.
void frmPrehledyPlateb::Tiskni(Zobrazeni ViewType)
{
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("ObdobiOd"), m_Prehled->ObdobiOd());
    parameters.set(QStringLiteral("ObdobiDo"), m_Prehled->ObdobiDo());
    if (!m_Prehled->PasportTree.isEmpty())
        parameters.set(QStringLiteral("PasportTree"), m_Prehled->PasportTree);
    TiskniSestavu(m_Agenda, m_Prehled->Items(), m_Prehled->DatumOd(), m_Prehled->DatumDo(), parameters, ViewType);
}

void frmPrehledyPlateb::TiskniSestavu(cAgenda& Agenda, const QList<std::shared_ptr<cPrehledyPlatebItem>>& Rows, const QDate& Od,
                                      const QDate& Do, const reports::ReportParameters& Parameters, Zobrazeni ViewType)
{
    if (Rows.isEmpty()) {
        prompt::msgBox(QStringLiteral("Přehled plateb neobsahuje žádné záznamy !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Tisk"));
        return;
    }
    // An empty unit's row shows what it was prescribed and paid, but no difference: nobody owes it.
    QList<SestavyTabulky::Platba> rows;
    // The first two columns stay empty here; the debtors' report fills them with block and house
    // in the same Platba row.
    for (const auto& item : Rows)
        rows.append({QString(), QString(), item->Oznaceni(), item->Najemce(), QVariant::fromValue(item->Predepsano()),
                     QVariant::fromValue(item->Zaplaceno()), item->Neobsazeno() ? QVariant() : QVariant::fromValue(item->Rozdil())});
    // A copy, since the caller's parameters are const and the warning text is added to them.
    reports::ReportParameters parameters = Parameters;
    parameters.set(QStringLiteral("Upozorneni"), cPrehledyPlateb::Upozorneni(Agenda.DataDBConnection(), Rows, Od, Do));
    // The filler holds its own copy of the rows, so it does not depend on this function's locals
    // when the report service calls it. It has to be set before Show.
    Agenda.Sestavy().setTableFiller(Sestava::PrehledyPlateb, [rows](cDAODBServices& db, reports::ReportParameters&) {
        SestavyTabulky::FillPrehledyPlateb(db, 1, rows);
        return true;
    });
    Agenda.Sestavy().Show(Sestava::PrehledyPlateb, ViewType, parameters);
}
