/*
 * Writes a short payment statement for the ticked units and one month, then previews it. Obdobi
 * and Jednotky read the choices; Vytvor picks the prescriptions, takes out those that cannot be
 * asked for, may put a question to the clerk, and only then computes and stores the rows. What was
 * left out is gathered as text in m_Vynechane, which cmdReport_Click shows after a successful
 * build and before the preview. VytvoritSestavu runs the same build without the question.
 */
#include "KVR/outputs/frmSestavyZkracenyVypis.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/outputs/cPrehledStrom.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyCteni.h"
#include "KVR/reports/cSestavyZkracenyVypis.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportTreeSelection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Given to the tree when it is made and compared with Level() in Jednotky, so the tree and the
// filter agree on what a unit is.
constexpr int kZkracenyVypisJednotka = 5;

} // namespace

frmSestavyZkracenyVypis::frmSestavyZkracenyVypis(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent ? parent : Main.Window()), m_Main(Main), m_Agenda(Agenda), m_Tree(new QTreeWidget(this)),
      m_Obdobi{new QRadioButton(QStringLiteral("aktuální"), this), new QRadioButton(QStringLiteral("historie"), this)},
      m_Mesice(new QComboBox(this)), m_Find(new QPushButton(QStringLiteral("&Hledej"), this)),
      m_Report(new QPushButton(QStringLiteral("&Sestava"), this)), m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    // Must be set before the tree control is made below, because objectName() is passed to it.
    setObjectName(cmd::frmSestavyZkracenyVypis);
    setWindowTitle(QStringLiteral("Zkrácený rozpis plateb"));
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setMinimumSize(twips::toPixels(4500), twips::toPixels(4500));
    m_Obdobi[0]->setObjectName(QStringLiteral("optObdobi0"));
    m_Obdobi[1]->setObjectName(QStringLiteral("optObdobi1"));
    // Matches the disabled month list: the list is enabled through the toggled signal of the other
    // button, so it follows that choice from here on.
    m_Obdobi[0]->setChecked(true);
    m_Mesice->setObjectName(QStringLiteral("cboObdobi"));
    m_Mesice->setEnabled(false);
    m_Find->setObjectName(QStringLiteral("cmdFind"));
    m_Report->setObjectName(QStringLiteral("cmdReport"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    QFont bold = m_Report->font();
    bold.setBold(true);
    m_Report->setFont(bold);
    // Push buttons in a dialog are auto-default, so Enter could press them. These two opt out;
    // Storno keeps the property.
    m_Report->setAutoDefault(false);
    m_Find->setAutoDefault(false);

    auto* obdobi = new QGroupBox(QStringLiteral("Období"), this);
    obdobi->setObjectName(QStringLiteral("fraObdobi"));
    auto* obdobiLayout = new QVBoxLayout(obdobi);
    // Adding the buttons to this layout moves them under the group box. Both stay children of one
    // parent, which is what makes them exclude each other.
    obdobiLayout->addWidget(m_Obdobi[0]);
    obdobiLayout->addWidget(m_Obdobi[1]);
    obdobiLayout->addWidget(m_Mesice);
    auto* right = new QVBoxLayout;
    right->addWidget(obdobi);
    right->addWidget(m_Report);
    right->addWidget(m_Storno);
    right->addStretch();
    right->addWidget(m_Find);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_Tree, 1);
    layout->addLayout(right);

    bool nacteno = false;
    // The dialog does not derive from cPrehledOkno, so it creates the tree control itself and has
    // to release it, in closeEvent and in the destructor.
    m_TreeControl = cPrehledStrom::Vytvor(m_Agenda, m_Tree, objectName(), this, kZkracenyVypisJednotka, true, nacteno);
    NactiObdobi();
    connect(m_Obdobi[1], &QRadioButton::toggled, m_Mesice, &QComboBox::setEnabled);
    connect(m_Report, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Find, &QPushButton::clicked, this, [this] {
        if (!m_TreeControl)
            return;
        cPrehledStrom::Najdi(*m_TreeControl, m_Hledany,
                             QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                                            "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru"));
        m_Find->setText(m_Hledany.isEmpty() ? QStringLiteral("&Hledej") : QStringLiteral("Najdi &další"));
    });
}

frmSestavyZkracenyVypis::~frmSestavyZkracenyVypis()
{
    cPrehledStrom::Uvolni(m_TreeControl);
}

// The months with stored rent prescriptions, newest first; without any, only "aktuální".
void frmSestavyZkracenyVypis::NactiObdobi()
{
    m_Mesice->clear();
    modUtils::Log().Frame(QStringLiteral("frmSestavyZkracenyVypis.NactiObdobi"), [&] {
        // The text is for reading and the item data keeps the raw key: 202403 is shown as "2024 /
        // 03", and Obdobi returns 202403.
        for (const QString& obdobi : cSestavyZkracenyVypis::Obdobi(*m_Agenda.DAODataDB()))
            m_Mesice->addItem(obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2), obdobi);
    });
    if (m_Mesice->count() > 0)
        m_Mesice->setCurrentIndex(0);
    else
        m_Obdobi[1]->setEnabled(false);
}

// "aktuální" is the newest month stored (the list's first); with none stored, this month, whose
// statement then says so.
QString frmSestavyZkracenyVypis::Obdobi() const
{
    // Index 0 is also used for the current period, so an empty list must be caught by the count
    // below; an empty combo box itself reports -1.
    const int index = m_Obdobi[1]->isChecked() ? m_Mesice->currentIndex() : 0;
    if (index >= 0 && index < m_Mesice->count())
        return m_Mesice->itemData(index).toString();
    // Same six-digit form as the stored keys: any day of March 2024 gives 202403.
    return QDate::currentDate().toString(QStringLiteral("yyyyMM"));
}

// The ticked units in the tree's order.
QList<int> frmSestavyZkracenyVypis::Jednotky() const
{
    QList<int> out;
    if (!m_TreeControl)
        return out;
    // Ticked nodes of other levels, such as a building, are skipped here; only their units that
    // are in the selection themselves get through.
    if (const auto vyber = m_TreeControl->CreateSelectionList())
        for (const auto& pasport : vyber->NewEnum())
            if (pasport->Level() == kZkracenyVypisJednotka)
                out.append(pasport->ID());
    return out;
}

bool frmSestavyZkracenyVypis::VytvoritSestavu()
{
    // Without the question the list of payers stays empty, so those with payments lacking a unit
    // remain in the statement.
    return Vytvor(false);
}

// With `Zeptat`, the payers asked to pay whose payments have no unit yet are named first, and
// the clerk leaves them out, keeps them, or stops.
bool frmSestavyZkracenyVypis::Vytvor(bool Zeptat)
{
    cSestavyZkracenyVypis vypis(*m_Agenda.DAODataDB(), m_Agenda.Sestavy().SestavyDB());
    const QString obdobi = Obdobi();
    cSestavyZkracenyVypis::Vyber vyber;
    cSestavyZkracenyVypis::Neprirazeni neprirazeni;
    QList<cNeobsazeneMesice::Predpis> neobsazene;
    cSestavyZkracenyVypis::BezUctu bezUctu;
    // Cleared before anything can fail, so a stopped build does not leave the text of an earlier
    // one.
    m_Vynechane.clear();
    // The work is split into two frames because the question comes between them. The busy cursor
    // lives inside this lambda and is gone before the message box appears.
    const bool chosen = modUtils::Log().Frame(QStringLiteral("frmSestavyZkracenyVypis.VytvoritSestavu"), [&] {
        const cBusyCursor busy;
        vyber = vypis.VyberJednotky(Jednotky(), obdobi, &neobsazene);
        // A letter asking to pay with no account to pay to is not written.
        bezUctu = vypis.BezUctuKPlatbe(vyber);
        // Done before the unassigned payments are looked up, so the clerk is not asked about
        // prescriptions already dropped.
        vyber = cSestavyZkracenyVypis::Bez(vyber, bezUctu.Predpisy);
        if (Zeptat)
            neprirazeni = vypis.NeprirazenePlatby(vyber, obdobi, m_Agenda.DataDBConnection());
    });
    if (!chosen)
        return false;
    m_Vynechane = cNeobsazeneMesice::Text(neobsazene, cNeobsazeneMesice::MimoVypis());
    // The blank line is added only when a first text exists, so the message never begins with an
    // empty gap.
    if (const QString text = cSestavyZkracenyVypis::BezUctuText(bezUctu.Jednotky); !text.isEmpty())
        m_Vynechane += (m_Vynechane.isEmpty() ? QString() : QStringLiteral("\n\n")) + text;
    if (!neprirazeni.Platci.isEmpty()) {
        // Yes removes the prescriptions of the named payers, No goes on with all of them, and
        // Cancel returns before anything has been stored.
        const prompt::Answer answer = prompt::msgBox(cSestavyZkracenyVypis::Otazka(neprirazeni.Platci),
                                                     prompt::Buttons::YesNoCancel, prompt::Icon::Question, windowTitle());
        if (answer == prompt::Answer::Cancel)
            return false;
        if (answer == prompt::Answer::Yes)
            vyber = cSestavyZkracenyVypis::Bez(vyber, neprirazeni.Predpisy);
    }
    const cBusyCursor busy;
    cProgressBar* bar = m_Main.ProgressBar();
    const bool done = modUtils::Log().Frame(QStringLiteral("frmSestavyZkracenyVypis.VytvoritSestavu"), [&] {
        // Counts what remains after both removals, so the range fits the units really processed.
        if (bar)
            bar->Activate(float(vyber.size()));
        const auto radky = vypis.Radky(vyber, obdobi, SestavyCteni::Pronajimatel([this](const QString& Name) { return m_Agenda.Nastaveni(Name); }), [bar] {
            if (bar)
                bar->Increment();
        });
        // Rows are stored only after all of them are computed; an error in Radky skips this call.
        vypis.Zapis(radky);
    });
    // Outside the frame, so the bar is put away after a failure too.
    if (bar)
        bar->Deactivate();
    return done;
}

void frmSestavyZkracenyVypis::cmdReport_Click()
{
    // False means an error or the clerk's Cancel; either way no message about omissions and no
    // preview follow.
    if (!Vytvor(true))
        return;
    if (!m_Vynechane.isEmpty())
        prompt::msgBox(m_Vynechane, prompt::Buttons::Ok, prompt::Icon::Information, windowTitle());
    m_Storno->setText(QStringLiteral("Zavří&t"));
    // From now on Enter closes the dialog, while another build can still be started with its own
    // button.
    m_Storno->setDefault(true);
    m_Agenda.Sestavy().Show(Sestava::MesicniPredpisUhrad, Zobrazeni::Nahled,
                            cSestavyZkracenyVypis::Parametry(Obdobi()));
}

void frmSestavyZkracenyVypis::closeEvent(QCloseEvent* event)
{
    // After a close the destructor passes the same member to Uvolni again, so that function has to
    // bear a second call.
    cPrehledStrom::Uvolni(m_TreeControl);
    QDialog::closeEvent(event);
}
