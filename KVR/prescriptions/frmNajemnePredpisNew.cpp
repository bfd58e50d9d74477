/*
 * Lets the user choose a period, dates, an account and optionally buildings, then has
 * cNovePredpisy create and store the prescriptions. The constructor builds and wires the controls
 * first and fills them second, so handlers already run during filling and check for what is not
 * there yet. A change of month or year flows through NastavDatumy() to both dates and to the
 * tenant names in the tree. cmdCreate_Click() checks the input and asks, and VytvorPredpisy()
 * locks the window, reads the tree, runs the creation and proposes the next period.
 */
#include "KVR/prescriptions/frmNajemnePredpisNew.h"

#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cRevizeKalendar.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/passports/cBankovniUcetCombo.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/billing/cNovePredpisy.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRZaklad/passports/cPasportTreeSelection.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/process/ProgressPace.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {


// A setting that is not there gives 0, and a fraction is cut off.
int NovePredpisySetting(cAgenda& agenda, const QString& name)
{
    const auto number = agenda.NastaveniCislo(name);
    return number ? int(*number) : 0;
}

} // namespace

// Without a parent given, the dialog belongs to the main window.
frmNajemnePredpisNew::frmNajemnePredpisNew(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent ? parent : Main.Window()), m_Main(Main), m_Agenda(Agenda), m_Mesic(new QComboBox(this)),
      m_Rok(new QComboBox(this)), m_Vystaveno(new ucDateBox(this)), m_Splatno(new ucDateBox(this)),
      m_UcetLabel(new QLabel(QStringLiteral("Bankovní účet:"), this)), m_Ucet(new QComboBox(this)),
      m_Domy(new QCheckBox(QStringLiteral("Vybrané domy"), this)), m_Tree(new QTreeWidget(this)),
      m_Find(new QPushButton(QStringLiteral("&Hledej"), this)), m_Create(new QPushButton(QStringLiteral("&Vytvořit"), this)),
      m_Storno(new QPushButton(QStringLiteral("Zavří&t"), this)), m_Count(new QLabel(QStringLiteral("0 / 0"), this)),
      m_Prubeh(new QProgressBar(this))
{
    setObjectName(cmd::frmNajemnePredpisNew);
    setWindowTitle(QStringLiteral("Nové předpisy"));
    BuildLayout();
    Form_Load();
}

frmNajemnePredpisNew::~frmNajemnePredpisNew()
{
    // Done here, while the tree widget still exists: the members are destroyed after this body,
    // and the child widgets only after them, by the base class.
    MeridlaStrom::Uvolni(m_TreeControl);
}

void frmNajemnePredpisNew::BuildLayout()
{
    m_Mesic->setObjectName(QStringLiteral("cboMesic"));
    m_Mesic->setToolTip(QStringLiteral("kalendářní měsíce"));
    m_Rok->setObjectName(QStringLiteral("cboRok"));
    m_Vystaveno->setObjectName(QStringLiteral("txtVystaveno"));
    m_Splatno->setObjectName(QStringLiteral("txtSplatno"));
    m_UcetLabel->setObjectName(QStringLiteral("lblBankovniUcet"));
    m_Ucet->setObjectName(QStringLiteral("cboBankovniUcet"));
    m_Domy->setObjectName(QStringLiteral("chkDomy"));
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setProperty("Checkboxes", true);
    m_Tree->setMinimumSize(360, 300);
    m_Find->setObjectName(QStringLiteral("cmdFind"));
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Count->setObjectName(QStringLiteral("lblCount"));
    m_Count->setAlignment(Qt::AlignCenter);
    m_Prubeh->setObjectName(QStringLiteral("pbPrubeh"));

    auto* form = new QGridLayout;
    auto* nadpis = new QLabel(QStringLiteral("Vytvoření předpisů pro období:"), this);
    nadpis->setObjectName(QStringLiteral("lblNadpis"));
    form->addWidget(nadpis, 0, 0);
    form->addWidget(m_Mesic, 0, 1);
    form->addWidget(m_Rok, 0, 2);
    form->addWidget(new QLabel(QStringLiteral("Vystaveno / Splatno:"), this), 1, 0);
    form->addWidget(m_Vystaveno, 1, 1);
    form->addWidget(m_Splatno, 1, 2);
    form->addWidget(m_UcetLabel, 2, 0);
    form->addWidget(m_Ucet, 2, 1, 1, 2);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(2, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(m_Create);
    side->addWidget(m_Storno);
    side->addStretch(1);
    side->addWidget(m_Count);
    side->addWidget(m_Find);
    auto* treeRow = new QHBoxLayout;
    treeRow->addWidget(m_Tree, 1);
    treeRow->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_Domy);
    layout->addLayout(treeRow, 1);
    layout->addWidget(m_Prubeh);
    // The run's progress has its place from the start: the window does not grow when it shows.
    for (QWidget* prubeh : std::initializer_list<QWidget*>{m_Prubeh, m_Count}) {
        QSizePolicy policy = prubeh->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        prubeh->setSizePolicy(policy);
    }

    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
    // Switched off, Enter does not start a run by accident.
    m_Storno->setAutoDefault(false);
    m_Create->setAutoDefault(false);
    m_Find->setAutoDefault(false);
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_Find, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(m_Domy, &QCheckBox::toggled, this, [this] { chkDomy_Click(); });
    // Connected before the boxes are filled. The first item added to an empty combo box becomes
    // current and raises this signal, so NastavDatumy() runs during Form_Load() as well and has to
    // cope with a box that is still empty.
    connect(m_Mesic, &QComboBox::currentIndexChanged, this, [this] { NastavDatumy(); });
    connect(m_Rok, &QComboBox::currentIndexChanged, this, [this] { NastavDatumy(); });
    // One calendar serves both date boxes; reject() asks it first whether it has something to
    // close.
    m_Kalendar = new cRevizeKalendar(this, true);
    m_Kalendar->Attach(m_Vystaveno);
    m_Kalendar->Attach(m_Splatno);
}

void frmNajemnePredpisNew::Form_Load()
{
    const QStringList mesice = cNovePredpisy::Mesice();
    // The list of names counts from 0, the stored item data from 1: January is item 0 with data 1.
    // Later code reads the month from the data.
    for (int m = 1; m <= 12; ++m)
        m_Mesic->addItem(mesice.at(m - 1), m);
    // The month after the latest run stored, whenever the window opens.
    cNovePredpisy beh;
    beh.setConnection(m_Agenda.DataDBConnection());
    const QDate vychozi = beh.Navrh(QDate::currentDate());
    // The list starts at the earlier of the two years, so a proposed period before the usual first
    // year can still be selected: with a first year of 2020 and a proposal in 2019, it starts at
    // 2019.
    for (int rok : cNovePredpisy::Roky(qMin(modStartup::YearBegin(), vychozi.year()), QDate::currentDate()))
        m_Rok->addItem(QString::number(rok), rok);
    NastavObdobi(vychozi);
    m_Prubeh->hide();
    m_Count->hide();

    m_TreeControl = std::make_unique<cPasportTree>();
    m_TreeControl->setLevelRestriction(5);
    // The date changes above came before the tree control existed and could not pass it the month,
    // so it is passed here, before the tree is set up.
    JmenujNajemce();
    if (MeridlaStrom::Nastav(*m_TreeControl, m_Agenda, m_Tree, this))
        m_Create->setEnabled(m_Tree->topLevelItemCount() > 0);
    // Brings the tree and the search button into line with the check box, since no toggle has been
    // raised yet.
    chkDomy_Click();

    m_UcetCombo = new cBankovniUcetCombo(m_Ucet, [this] { return windowTitle(); });
    m_UcetCombo->setSNazvem(true);
    m_UcetCombo->setBankovniUcty(m_Agenda.Data().BankovniUcty());
    // With a single account there is nothing to choose: it is selected and the row hidden. With
    // none, the box stays empty and cmdCreate_Click() does not insist on a choice.
    if (m_Ucet->count() == 1) {
        m_Ucet->setCurrentIndex(0);
        m_Ucet->hide();
        m_UcetLabel->hide();
    } else if (m_Ucet->count() > 0) {
        // The account of the previous run, so that a rent keeps its account from month to month;
        // else the one the rent prescriptions carry most; never an arbitrary first entry.
        m_UcetCombo->setUcet(beh.NavrhUctu());
    }
    // Sized last, when it is known whether the account row is shown.
    resize(sizeHint());
}

void frmNajemnePredpisNew::NastavObdobi(const QDate& Obdobi)
{
    // Each box that changes raises its own signal, so going from December 2024 to January 2025
    // passes through January 2024. The explicit call at the end sets the dates for the final pair,
    // and also covers the case where neither box changed and no signal came.
    m_Mesic->setCurrentIndex(Obdobi.month() - 1);
    m_Rok->setCurrentIndex(m_Rok->findData(Obdobi.year()));
    NastavDatumy();
}

QString frmNajemnePredpisNew::Obdobi() const
{
    return cNovePredpisy::Obdobi(m_Rok->currentData().toInt(), m_Mesic->currentData().toInt());
}

void frmNajemnePredpisNew::NastavDatumy()
{
    // An index below 0 means a box is empty or has no choice; the dates then stay as they are.
    if (m_Rok->currentIndex() < 0 || m_Mesic->currentIndex() < 0)
        return;
    const int rok = m_Rok->currentData().toInt();
    const int mesic = m_Mesic->currentData().toInt();
    // Both dates are overwritten on each change of period, including ones typed by hand, so the
    // period has to be chosen before the dates are adjusted.
    m_Vystaveno->setValue(QDate(rok, mesic, 1));
    m_Splatno->setValue(cNovePredpisy::Splatnost(rok, mesic, NovePredpisySetting(m_Agenda, QStringLiteral("PredpisySplatnost"))));
    JmenujNajemce();
}

// The units are named by their tenants of the month prescribed.
void frmNajemnePredpisNew::JmenujNajemce()
{
    if (!m_TreeControl || m_Rok->currentIndex() < 0 || m_Mesic->currentIndex() < 0)
        return;
    // The range is the whole month, with its last day found by going one month on and one day
    // back: for February 2024 it is the 1st to the 29th.
    const QDate prvni(m_Rok->currentData().toInt(), m_Mesic->currentData().toInt(), 1);
    m_TreeControl->setDnyNajemce(prvni, prvni.addMonths(1).addDays(-1));
}

void frmNajemnePredpisNew::chkDomy_Click()
{
    // The tree counts only when the box is ticked; otherwise the run takes all units, and ticks
    // left in the disabled tree are ignored.
    m_Tree->setEnabled(m_Domy->isChecked());
    m_Find->setEnabled(m_Tree->isEnabled());
    if (!m_Tree->isEnabled()) {
        // Switching the tree off also ends a search in progress, so the next one asks for a name
        // again.
        m_HledanyUzivatel.clear();
        m_Find->setText(QStringLiteral("&Hledej"));
    }
}

void frmNajemnePredpisNew::reject()
{
    // Escape, the closing button and the window's own close all lead here. When the calendar
    // reports that it closed, the dialog stays open and a second attempt closes it.
    if (!m_Kalendar->Close())
        QDialog::reject();
}

// ---- the run

bool frmNajemnePredpisNew::cmdCreate_Click()
{
    // A prescription without a due date would be late from a day nobody chose.
    if (!m_Splatno->Value().toDate().isValid()) {
        prompt::msgBox(QStringLiteral("Zadejte datum splatnosti."), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Nové předpisy"));
        m_Splatno->setFocus();
        return false;
    }
    // An account is demanded only when there are some to choose from; 0 stands for no choice.
    if (m_Ucet->count() > 0 && m_UcetCombo->Ucet() == 0) {
        prompt::msgBox(QStringLiteral("Zvolte bankovní účet, na který mají nájemníci platit."), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Nové předpisy"));
        m_Ucet->setFocus();
        return false;
    }
    const QString question = QStringLiteral("Vytvořit nové předpisy pro období: %1 %2 ?").arg(m_Mesic->currentText(), m_Rok->currentText());
    if (prompt::msgBox(question, prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Nové předpisy"), 2)
        != prompt::Answer::Yes)
        return false;
    // The run moves the window on to the next month: the counts are of the month asked for.
    const QString obdobi = Obdobi();
    // Reads the count from the database at each call, so the same question can be asked before and
    // after the run and the two answers compared.
    const auto pocet = [this, &obdobi] { return cNovePredpisy::PocetBehu(m_Agenda.DataDBConnection(), obdobi); };
    const int before = pocet();
    // A second confirmation is needed only when the period already has prescriptions, since
    // running again may duplicate them.
    if (before > 0) {
        const auto answer = prompt::msgBox(QStringLiteral("Archiv předpisů již obsahuje předpisy pro zvolené období !\r\n\r\n"
                                                          "Pokračováním může dojít k duplicitě záznamů v předpisech nájemného ! "
                                                          "Pokračovat ?"),
                                           prompt::Buttons::YesNo, prompt::Icon::Question,
                                           QStringLiteral("Předpisy nájemného"), 2);
        if (answer != prompt::Answer::Yes)
            return false;
    }
    if (!VytvorPredpisy(before))
        return false;
    // Success is judged by what is stored: the count has to be higher than before, so 1 before and
    // 2 after gives true, while an unchanged count gives false.
    return pocet() > before;
}

void frmNajemnePredpisNew::SetRunning(bool Running)
{
    // Everything the run reads is locked, so the choices cannot change under it. Every call with
    // true needs one with false, or the window stays unusable.
    for (QWidget* control : std::initializer_list<QWidget*>{m_Mesic, m_Rok, m_Vystaveno, m_Splatno, m_Ucet, m_Domy, m_Tree,
                                                            m_Find, m_Create, m_Storno})
        control->setEnabled(!Running);
    // The loop above has enabled the tree and the search button regardless of the check box, so
    // their proper state is restored after it.
    if (!Running)
        chkDomy_Click();
    m_Prubeh->setVisible(Running);
    m_Count->setVisible(Running);
    // The busy cursor lasts as long as the optional holds it; emptying the optional ends it.
    if (Running)
        m_Busy.emplace(this);
    else
        m_Busy.reset();
}

bool frmNajemnePredpisNew::VytvorPredpisy(int Existujici)
{
    SetRunning(true);
    // The hourglass and the progress show before the tree is read.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Stays null when no buildings are to be picked, and the filter below reads null as "every
    // unit".
    std::shared_ptr<cPasportTreeSelection> vyber;
    if (m_Domy->isChecked())
        vyber = m_TreeControl->CreateSelectionList();
    else
        m_TreeControl->LoadFullTree();
    const auto pasporty = m_TreeControl->Pasporty();
    // The total counts all units handed to the run, not only the ticked ones, so the progress is
    // measured against the same list in both cases.
    const int celkem = pasporty ? pasporty->Count() : 0;
    m_Prubeh->setRange(0, celkem);
    m_Prubeh->setValue(0);
    m_Count->setText(QStringLiteral("0 / %1").arg(celkem));
    // Paints at once, before the long call below keeps the event loop from doing it.
    repaint();

    cNovePredpisy beh;
    beh.setConnection(m_Agenda.DataDBConnection());
    beh.setNajemnici(m_Agenda.Najemnici());
    cNovePredpisy::Udaje udaje;
    udaje.Obdobi = Obdobi();
    udaje.Vystaveno = m_Vystaveno->Value().toDate();
    udaje.Splatno = m_Splatno->Value().toDate();
    udaje.Ucet = m_UcetCombo->Ucet();
    // The count the user has already agreed to goes with the run's data.
    udaje.Existujici = Existujici;
    const auto vybran = [&](const cPasport& pasport) {
        // Selection keys are "ID" followed by the unit's number: unit 42 is looked up as "ID42".
        return !vyber || vyber->InCollection(QStringLiteral("ID%1").arg(pasport.ID()));
    };
    // The progress is shown now and then, not per unit.
    platform::ProgressPace prubeh(100);
    prubeh.shown();
    QString chyba;
    const bool ok = pasporty && beh.Vytvor(*pasporty, vybran, udaje, [&](int hotovo) {
        // The last unit is flagged to the pacing helper, so that it can tell the end of the run
        // from a step on the way.
        if (!prubeh.due(hotovo >= celkem))
            return;
        m_Count->setText(QStringLiteral("%1 / %2").arg(hotovo).arg(celkem));
        m_Prubeh->setValue(hotovo);
        // Lets the window repaint during the run. User input is held back, so a click cannot start
        // a second run or close the dialog from inside this callback.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }, &chyba);
    // The controls and the cursor are restored before any message, so the user does not answer it
    // under an hourglass, and the new period is set on a working window.
    SetRunning(false);
    if (ok) {
        prompt::msgBox(beh.Zprava(), prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Tvorba předpisů"));
        // Left open, the window proposes the next month to make.
        NastavObdobi(beh.Navrh(QDate::currentDate()));
        return true;
    }
    if (!chyba.isEmpty()) {
        // The technical text goes to the log, while the user sees the message the run prepared.
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemnePredpisNew.VytvorPredpisy: 5 - %1").arg(chyba), false, 0);
        prompt::msgBox(beh.Zprava(), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
    }
    return false;
}

// ---- finding a tenant in the tree

void frmNajemnePredpisNew::cmdFind_Click()
{
    // The remembered text decides what the button does: with a text, it looks for the next match;
    // without one, it asks for a name.
    if (!m_HledanyUzivatel.isEmpty()) {
        Vyhledej(m_HledanyUzivatel, true);
        return;
    }
    const auto text = prompt::service().inputBox(
        QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                       "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru"),
        QStringLiteral("Hledej"), QString());
    // Cancelling the question and leaving it empty are treated alike: nothing is searched and the
    // next click asks again.
    m_HledanyUzivatel = text.value_or(QString());
    if (!m_HledanyUzivatel.isEmpty())
        Vyhledej(m_HledanyUzivatel, false);
}

void frmNajemnePredpisNew::Vyhledej(const QString& Text, bool Dalsi)
{
    const int id = m_TreeControl->VysledkyHledani(Text, Dalsi);
    // An id of 0 or less means no match. The remembered text is cleared, so after the last match
    // the button goes back to asking for a name instead of repeating a finished search.
    if (id <= 0) {
        m_HledanyUzivatel.clear();
        m_Find->setText(QStringLiteral("&Hledej"));
        prompt::msgBox(Dalsi ? QStringLiteral("Nenalezen žádný další odpovídající záznam !")
                             : QStringLiteral("Nenalezen žádný odpovídající záznam !"),
                       prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Vyhledávání"));
        return;
    }
    m_TreeControl->FoundSelectByID(id);
    // Focus goes to the tree so that the found unit shows as its active row.
    m_Tree->setFocus();
    // The caption matches the remembered text, which is still set here, so the next click
    // continues from this match.
    m_Find->setText(QStringLiteral("Najdi &další"));
}
