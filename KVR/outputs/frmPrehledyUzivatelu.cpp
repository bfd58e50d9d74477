/*
 * Lists the units of one building over a range of dates and prints the list. Highlighting a node
 * runs NodeRule, which decides whether the build button is enabled; cmdCreate_Click checks the
 * dates and starts the overview object, whose Cleared and NewRecord events empty the grid and add
 * its rows. Tiskni does not read the grid: it copies the overview's items into a filler that
 * writes the report's table, and registers that filler before it shows the report.
 */
#include "KVR/outputs/frmPrehledyUzivatelu.h"

#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRVystupy/overviews/cPrehledyUzivatelu.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// Serves twice: VytvorStrom gets it when the tree is made, and NodeRule compares it with the level
// of the highlighted passport.
constexpr int kPrehledyUzivateluDum = 3;

// The zeros in the pattern are required digits, so nothing is dropped: 0 keeps both its digits and
// a whole number such as 3 still shows one decimal.
QString PrehledyUzivateluCislo(float Value)
{
    return vb::Format(QVariant(double(Value)), QStringLiteral("#0.0"));
}

QString PrehledyUzivateluDen(const QDate& Value)
{
    return vb::Format(QVariant(Value), QStringLiteral("Short Date"));
}

} // namespace

// Heading and width list both have eleven columns. Column 0 has no title, and the other ten are
// filled by Bunky in the same order.
frmPrehledyUzivatelu::frmPrehledyUzivatelu(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrehledOkno(Main, Agenda, cmd::frmPrehledyUzivatelu, parent),
      m_Prehled(std::make_unique<cPrehledyUzivatelu>()), m_Datum{new cObdobiBox(false, this), new cObdobiBox(true, this)},
      m_Create(new QPushButton(QStringLiteral("&Přehled"), this)), m_Print(new QPushButton(QStringLiteral("&Tisk"), this)),
      m_Grid(new cPrehledGrid(QStringLiteral("|<Patro|<Označení|>Počet místností|>Celková plocha|>Podlahová plocha"
                                             "|>Otápěná plocha|<Nájemce|^Počet osob|^Platí od|^Platí do"),
                              {360, 1200, 900, 1450, 1450, 1600, 1450, 2500, 1100, 1300, 1300}, this))
{
    setWindowTitle(QStringLiteral("Přehled osob v jednotkách"));
    setTisk(m_Print);
    QTreeWidget* tree = tvwDomy();
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    for (cObdobiBox* box : m_Datum)
        box->setFixedWidth(twips::toPixels(1215));
    Rozloz({RadekObdobi(m_Datum[0], m_Datum[1], {m_Create, m_Print}), m_Grid});
    // Each call links one pair, so the pairs are given in sequence: tree, start, end, build,
    // print, grid.
    setTabOrder(tree, m_Datum[0]);
    setTabOrder(m_Datum[0], m_Datum[1]);
    setTabOrder(m_Datum[1], m_Create);
    setTabOrder(m_Create, m_Print);
    setTabOrder(m_Print, m_Grid);

    bool nacteno = false;
    VytvorStrom(kPrehledyUzivateluDum, true, nacteno);
    m_Prehled->setConnection(m_Agenda.DataDBConnection());
    // Stays disabled until NodeRule meets a building. The tree's signals are connected further
    // down, so a node highlighted while the tree was being made does not enable it.
    m_Create->setEnabled(false);
    m_Prehled->Cleared.Connect([this] {
        m_Grid->Vyprazdni();
        SetToolbarPrintPreview(false);
    });
    // The last argument is true only while the overview counts one item, which marks the first row
    // of a build. The row given by the grid is stored in the item, tying the two together.
    m_Prehled->NewRecord.Connect([this](const std::shared_ptr<cPrehledyUzivateluItem>& Item) {
        Item->setGridRow(m_Grid->PridejRadek(Item->GridID(), Bunky(*Item), m_Prehled->Count() == 1));
        SetToolbarPrintPreview(true);
    });
    // Two signals are needed: moving by keyboard changes the current item without a click, and
    // clicking the item that is already current does not change it. NodeRule gives the same result
    // when both arrive.
    connect(TreeControl(), &cPasportTree::NodeClick, this, [this](QTreeWidgetItem* Node) { NodeRule(Node); });
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Node) { NodeRule(Node); });
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
}

// Defined here because the header only declares cPrehledyUzivatelu, and unique_ptr needs the
// complete type to delete it.
frmPrehledyUzivatelu::~frmPrehledyUzivatelu() = default;

bool frmPrehledyUzivatelu::MaTisk() const
{
    return m_Prehled->Count() > 0;
}

QStringList frmPrehledyUzivatelu::Bunky(const cPrehledyUzivateluItem& Item)
{
    // The order must follow the grid's headings from Patro on. Persons go through the one-decimal
    // format like the areas, while rooms are a plain whole number.
    return {Item.Patro,
            Item.Oznaceni,
            QString::number(Item.PocetMistnosti),
            PrehledyUzivateluCislo(Item.CelkovaPlocha),
            PrehledyUzivateluCislo(Item.PodlahovaPlocha),
            PrehledyUzivateluCislo(Item.OtapenaPlocha),
            Item.Najemce,
            PrehledyUzivateluCislo(Item.PocetOsob),
            PrehledyUzivateluDen(Item.PlatiOd),
            PrehledyUzivateluDen(Item.PlatiDo)};
}

// Only a building can be overviewed; no node leaves the button as it is.
void frmPrehledyUzivatelu::NodeRule(const QTreeWidgetItem* Node)
{
    // The tree reports a null current item when it loses its last one, and the passports may not
    // be there yet.
    if (!Node || !TreeControl() || !TreeControl()->Pasporty())
        return;
    const auto pasport = TreeControl()->Pasporty()->Item(cPasportTree::NodeKey(Node));
    // A key without a passport disables the button, just as a passport of another level does.
    m_Create->setEnabled(pasport && pasport->Level() == kPrehledyUzivateluDum);
}

void frmPrehledyUzivatelu::cmdCreate_Click()
{
    // The second box is not checked when the first fails, so one click complains about one box at
    // most.
    if (!m_Datum[0]->Zkontroluj() || !m_Datum[1]->Zkontroluj())
        return;
    // An empty box can pass the check above and still have no valid date, so both dates are tested
    // again: the end is filled in, the start is demanded.
    if (!m_Datum[1]->Datum().isValid())
        m_Datum[1]->setValue(vb::Date());
    if (!m_Datum[0]->Datum().isValid()) {
        prompt::msgBox(QStringLiteral("Není uvedeno počáteční datum zpracovávaného období !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Přehled uživatelů"));
        m_Datum[0]->setFocus();
        return;
    }
    const QTreeWidgetItem* node = tvwDomy()->currentItem();
    if (!node)
        return;
    const cBusyCursor busy;
    m_Prehled->VytvodDataPrehledu(cPasportTree::NodeKey(node), m_Datum[0]->Datum(), m_Datum[1]->Datum());
    setWindowTitle(QStringLiteral("Přehled uživatelů bytů -> %1  za období od: %2 do %3")
                       .arg(MeridlaStrom::CestaUzlu(tvwDomy()), m_Datum[0]->Text(), m_Datum[1]->Text()));
}

// Report `PrehledyUzivatelu` reads the rows of the last build under the node and the dates shown now.
void frmPrehledyUzivatelu::Tiskni(Zobrazeni ViewType)
{
    if (m_Prehled->Count() == 0) {
        prompt::msgBox(QStringLiteral("Přehled plateb neobsahuje žádné záznamy !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Tisk"));
        return;
    }
    // The rows are copied by value and in the field order of Uzivatel, so the filler depends
    // neither on this window nor on a later build that clears the overview.
    QList<SestavyTabulky::Uzivatel> rows;
    for (const auto& item : *m_Prehled)
        rows.append({item->Patro, item->Oznaceni, item->PocetMistnosti, item->CelkovaPlocha, item->PodlahovaPlocha,
                     item->OtapenaPlocha, item->Najemce, item->PocetOsob, item->PlatiOd, item->PlatiDo});
    const QString cesta = MeridlaStrom::CestaUzlu(tvwDomy());
    const QString od = m_Datum[0]->Text();
    const QString dodo = m_Datum[1]->Text();
    // Must be registered before Show. The filler sets the three heading parameters itself, which
    // is why Show gets an empty set.
    m_Agenda.Sestavy().setTableFiller(Sestava::PrehledyUzivatelu,
                                      [rows, cesta, od, dodo](cDAODBServices& db, reports::ReportParameters& Items) {
                                          SestavyTabulky::FillPrehledyUzivatelu(db, rows);
                                          Items.set(QStringLiteral("PasportTree"), cesta);
                                          Items.set(QStringLiteral("ObdobiOd"), od);
                                          Items.set(QStringLiteral("ObdobiDo"), dodo);
                                          return true;
                                      });
    m_Agenda.Sestavy().Show(Sestava::PrehledyUzivatelu, ViewType, {});
}
