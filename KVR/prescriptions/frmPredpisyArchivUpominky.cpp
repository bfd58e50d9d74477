/*
 * Leads the clerk through five steps to reminders for unpaid prescriptions: what to select, how to
 * reckon the penalty, which rows to tick, the wording of the letter, and storing. The steps share
 * one grid cell, and ZobrazKrok swaps them. Entering step 3 with m_Zmena set hands the choices to
 * cUpominky through Zadani(), and its events fill the list, drive the progress bar and clear the
 * flag. Ticks go back to the items by key through RadekZmenen. UlozUpominky then stores the run
 * under a new key, which the report uses as its filter.
 */
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"

#include "KVR/session/cAgendaTools.h"
#include "KVR/shell/frmNapoveda.h"

#include "KVR/persons/cPredpisPickers.h"
#include "KVR/prescriptions/cUpominkyRadky.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cSideLogo.h"
#include "KVR/windowparts/cUpozorneniBox.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRZaklad/payments/cUpominkyZadani.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kUpominkyTitulek = QStringLiteral("Upomínky");

// A digits-only box of the wizard.
ucTextBox* UpominkyCislo(const char* name, const QString& text, int longest, QWidget* parent)
{
    auto* box = new ucTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setNumericOnly(true);
    // A longest of 0 or less leaves the length of the box unlimited, as the amounts in step 1 use
    // it.
    if (longest > 0)
        box->setMaxLength(longest);
    box->setText(text);
    box->setAlignment(1);
    box->setFixedWidth(90);
    return box;
}

QRadioButton* UpominkyVolba(const QString& caption, const QString& name, QButtonGroup* group, int id, QWidget* parent)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    group->addButton(option, id);
    return option;
}

// The text of a data property; an absent one gives "".
QString UpominkyVlastnost(cAgenda& agenda, const char* name)
{
    return agenda.NastaveniText(QString::fromLatin1(name));
}

} // namespace

frmPredpisyArchivUpominky::frmPredpisyArchivUpominky(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Main(Main), m_Agenda(Agenda), m_Upominky(std::make_unique<cUpominky>()),
      m_Logo(std::make_unique<cSideLogo>())
{
    setObjectName(cmd::frmPredpisyArchivUpominky);
    setWindowTitle(QStringLiteral("Upomínky předpisů nájemného"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ARCHIV"), style()));
    setModal(true);

    m_Pic = cSideLogo::Banner(this);

    auto* frames = new QGridLayout;
    // The place in this array sets the number of the step: Krok3() lies at index 2 and is named
    // fraStep3.
    QGroupBox* steps[] = {Krok1(), Krok2(), Krok3(), Krok4(), Krok5()};
    for (int i = 0; i < 5; ++i) {
        m_Step[i] = steps[i];
        m_Step[i]->setObjectName(QStringLiteral("fraStep%1").arg(i + 1));
        // All five frames lie in the same cell, so only one of them may be visible at a time.
        frames->addWidget(m_Step[i], 0, 0);
    }

    m_Status = new QProgressBar(this);
    m_Status->setObjectName(QStringLiteral("pbStatus"));
    m_Status->setTextVisible(false);
    m_Status->setFixedHeight(14);
    m_Back = new QPushButton(QStringLiteral("< &Zpět"), this);
    m_Back->setObjectName(QStringLiteral("cmdBack"));
    m_Next = new QPushButton(QStringLiteral("&Další >"), this);
    m_Next->setObjectName(QStringLiteral("cmdNext"));
    m_Help = new QPushButton(QStringLiteral("Ná&pověda"), this);
    m_Help->setObjectName(QStringLiteral("cmdHelp"));
    m_Close = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {m_Back, m_Next, m_Help, m_Close}) {
        // Qt makes the push buttons of a dialog auto-default, so Enter in a box would press one of
        // them; here Enter has to stay with the box.
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    // Leaving a box for "Zavřít" checks nothing: nothing is kept.
    m_Close->setProperty(ucTextBox::CausesValidationProperty, false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Status, 1);
    buttons->addStretch(1);
    buttons->addWidget(m_Back);
    buttons->addWidget(m_Next);
    buttons->addSpacing(12);
    buttons->addWidget(m_Help);
    buttons->addWidget(m_Close);

    cSideLogo::Rozvrzeni(this, m_Pic, frames, buttons);
    connect(m_Help, &QPushButton::clicked, this, [this] { frmNapoveda::ZobrazOkno(this); });

    // The handlers are connected first, so that the options set in Form_Load already pass through
    // them.
    PripojUdalosti();
    Form_Load();
    resize(880, 460);
}

// Defined where cUpominky and cSideLogo are complete types, which unique_ptr needs to delete them.
frmPredpisyArchivUpominky::~frmPredpisyArchivUpominky() = default;

QGroupBox* frmPredpisyArchivUpominky::Krok1()
{
    auto* step = new QGroupBox(QStringLiteral("Výchozí výběr"), this);
    auto* vybrat = new QGroupBox(QStringLiteral("Vybrat"), step);
    auto* vyberGroup = new QButtonGroup(this);
    m_Neuhrazene[0] = UpominkyVolba(QStringLiteral("neuhrazené předpisy starší než"), QStringLiteral("optNeuhrazene1"),
                                    vyberGroup, 1, vybrat);
    m_Neuhrazene[1] = UpominkyVolba(QStringLiteral("všechny neuhrazené předpisy"), QStringLiteral("optNeuhrazene2"),
                                    vyberGroup, 2, vybrat);
    m_Neuhrazene[2] = UpominkyVolba(QStringLiteral("neuhrazené předpisy objektu"), QStringLiteral("optNeuhrazene3"),
                                    vyberGroup, 3, vybrat);
    m_Dny = UpominkyCislo("txtNeuhrazeneDny", QStringLiteral("30"), 3, vybrat);
    m_Dum = new QComboBox(vybrat);
    m_Dum->setObjectName(QStringLiteral("cboDum"));
    m_Dum->setEditable(true);
    // Typed text never becomes an entry of its own, and with no completer KontrolaDum alone
    // matches it to the houses.
    m_Dum->setInsertPolicy(QComboBox::NoInsert);
    m_Dum->setCompleter(nullptr);
    m_Dum->setMinimumWidth(260);
    auto* vybratGrid = new QGridLayout(vybrat);
    vybratGrid->addWidget(m_Neuhrazene[0], 0, 0);
    auto* dny = new QHBoxLayout;
    dny->addWidget(m_Dny);
    dny->addWidget(new QLabel(QStringLiteral("dnů"), vybrat));
    dny->addStretch();
    vybratGrid->addLayout(dny, 0, 1);
    vybratGrid->addWidget(m_Neuhrazene[1], 1, 0);
    vybratGrid->addWidget(m_Neuhrazene[2], 2, 0);
    vybratGrid->addWidget(m_Dum, 2, 1);
    vybratGrid->setColumnStretch(1, 1);

    auto* podminka = new QGroupBox(QStringLiteral("Podmínka"), step);
    auto* podminkaGroup = new QButtonGroup(this);
    m_Podminka[0] = UpominkyVolba(QStringLiteral("všechny nedoplatky"), QStringLiteral("optPodminka1"), podminkaGroup, 1,
                                  podminka);
    m_Podminka[1] = UpominkyVolba(QStringLiteral("nedoplatky za objekt vyšší než"), QStringLiteral("optPodminka2"),
                                  podminkaGroup, 2, podminka);
    m_Podminka[2] = UpominkyVolba(QStringLiteral("nedoplatky jednotlivě vyšší než"), QStringLiteral("optPodminka3"),
                                  podminkaGroup, 3, podminka);
    m_PodminkaCastka[0] = UpominkyCislo("txtPodminka2", QStringLiteral("100,00"), 0, podminka);
    // Both limits are amounts of money and read alike.
    m_PodminkaCastka[1] = UpominkyCislo("txtPodminka3", QStringLiteral("30,00"), 0, podminka);
    auto* podminkaGrid = new QGridLayout(podminka);
    podminkaGrid->addWidget(m_Podminka[0], 0, 0);
    // The first condition needs no amount, so the boxes sit one index lower than their options:
    // option 2 at index 1 goes with m_PodminkaCastka[0].
    for (int i = 1; i < 3; ++i) {
        podminkaGrid->addWidget(m_Podminka[i], i, 0);
        auto* castka = new QHBoxLayout;
        castka->addWidget(m_PodminkaCastka[i - 1]);
        castka->addWidget(new QLabel(QStringLiteral("Kč"), podminka));
        castka->addStretch();
        podminkaGrid->addLayout(castka, i, 1);
    }
    podminkaGrid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(step);
    layout->addWidget(vybrat);
    layout->addWidget(podminka);
    layout->addStretch();
    return step;
}

QGroupBox* frmPredpisyArchivUpominky::Krok2()
{
    auto* step = new QGroupBox(QStringLiteral("Výpočet penále"), this);
    auto* penale = new QGroupBox(QStringLiteral("Penále"), step);
    auto* group = new QButtonGroup(this);
    m_Penale[0] = UpominkyVolba(QStringLiteral("nevypočítávat"), QStringLiteral("optPenale1"), group, 1, penale);
    m_Penale[1] = UpominkyVolba(QStringLiteral("promile za každý den prodlení z dlužné částky"),
                                QStringLiteral("optPenale2"), group, 2, penale);
    m_Penale[2] = UpominkyVolba(QStringLiteral("pevná částka za každý den prodlení"), QStringLiteral("optPenale3"), group,
                                3, penale);
    // The rate proposed is the one of the legal basis the office keeps in its options.
    const cPoplatekZProdleni poplatek(UpominkyVlastnost(m_Agenda, "PenalePredpis"), UpominkyVlastnost(m_Agenda, "PenalePromile"),
                                      UpominkyVlastnost(m_Agenda, "PenaleMinimum"));
    // The minimum has no box of its own in the step, so it is kept here until Zadani() passes it
    // on.
    m_PenaleMinimum = poplatek.Minimum();
    m_Promile = UpominkyCislo("txtPromile", poplatek.Promile(), 10, penale);
    m_PenaleCastka = UpominkyCislo("txtPenale", QStringLiteral("2,5"), 10, penale);
    auto* grid = new QGridLayout(penale);
    grid->addWidget(m_Penale[0], 0, 0);
    grid->addWidget(m_Penale[1], 1, 0);
    grid->addWidget(m_Promile, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("‰"), penale), 1, 2);
    grid->addWidget(m_Penale[2], 2, 0);
    grid->addWidget(m_PenaleCastka, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kč"), penale), 2, 2);
    grid->setColumnStretch(3, 1);

    // The explanation comes from the same object as the proposed rate, so the two agree when the
    // dialog opens.
    auto* vyklad = new QLabel(poplatek.Vyklad(), step);
    vyklad->setObjectName(QStringLiteral("lblPenale"));
    vyklad->setWordWrap(true);
    auto* layout = new QVBoxLayout(step);
    layout->addWidget(penale);
    layout->addWidget(vyklad);
    layout->addStretch();
    return step;
}

QGroupBox* frmPredpisyArchivUpominky::Krok3()
{
    auto* step = new QGroupBox(QStringLiteral("Neuhrazené předpisy"), this);
    m_Lvw = new QTreeWidget(step);
    m_Lvw->setObjectName(QStringLiteral("lvwUpominky"));
    cUpominkyRadky::Sloupce(m_Lvw);
    m_Vyber = new QPushButton(QStringLiteral("Vyber &vše"), step);
    m_Vyber->setObjectName(QStringLiteral("cmdUpominkyVyber"));
    m_Vyber->setAutoDefault(false);
    m_NeprirazeneText = new cUpozorneniBox(QStringLiteral("lblNeprirazene"), step);
    m_Vynechat = new QCheckBox(QStringLiteral("&Vynechat tyto plátce"), step);
    m_Vynechat->setObjectName(QStringLiteral("chkNeprirazeneVynechat"));
    // Hidden until ZobrazNeprirazene finds payers to warn about; a hidden box counts as unticked.
    m_Vynechat->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(m_Vyber);
    row->addStretch();
    row->addWidget(m_Vynechat);
    auto* layout = new QVBoxLayout(step);
    layout->addWidget(m_Lvw, 1);
    layout->addWidget(m_NeprirazeneText);
    layout->addLayout(row);
    return step;
}

QGroupBox* frmPredpisyArchivUpominky::Krok4()
{
    auto* step = new QGroupBox(QStringLiteral("Upomínka"), this);
    m_Nadpis = new QLineEdit(step);
    m_Nadpis->setObjectName(QStringLiteral("txtUpominkaNadpis"));
    m_Nadpis->setMaxLength(50);
    m_Text = new QPlainTextEdit(step);
    m_Text->setObjectName(QStringLiteral("txtUpominkaText"));
    m_Text->setTabChangesFocus(true);
    m_TextSave = new QToolButton(step);
    m_TextSave->setObjectName(QStringLiteral("cmdUpominkaTextSave"));
    m_TextSave->setIcon(ToolButtonIcon(QStringLiteral("SAVE"), style()));
    m_TextSave->setToolTip(QStringLiteral("Uložit text upomínky pro příští použití"));
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(new QLabel(QStringLiteral("Text upomínky:"), step));
    textRow->addStretch();
    textRow->addWidget(m_TextSave);
    auto* layout = new QVBoxLayout(step);
    layout->addWidget(new QLabel(QStringLiteral("Nadpis:"), step));
    layout->addWidget(m_Nadpis);
    layout->addLayout(textRow);
    layout->addWidget(m_Text, 1);
    return step;
}

QGroupBox* frmPredpisyArchivUpominky::Krok5()
{
    auto* step = new QGroupBox(QStringLiteral("Dokončení"), this);
    auto* group = new QButtonGroup(this);
    // UlozUpominky asks only about index 0; the second option needs no test, as storing happens
    // with either.
    m_Dokoncit[0] = UpominkyVolba(QStringLiteral("Uložit upomínky a zobrazit tiskovou sestavu"),
                                  QStringLiteral("optDokoncit1"), group, 1, step);
    m_Dokoncit[1] = UpominkyVolba(QStringLiteral("Pouze uložit "), QStringLiteral("optDokoncit2"), group, 2, step);
    auto* layout = new QVBoxLayout(step);
    layout->addWidget(new QLabel(QStringLiteral("Upomínky jsou připraveny. Vyberte činnost, která má následovat:"), step));
    layout->addSpacing(8);
    layout->addWidget(m_Dokoncit[0]);
    layout->addWidget(m_Dokoncit[1]);
    layout->addStretch();
    return step;
}

void frmPredpisyArchivUpominky::Form_Load()
{
    m_Logo->setDrawingObject(m_Pic);
    m_Logo->setCaption(QStringLiteral("UPOMÍNKY"));
    m_Logo->setStartColor(0x0000FF);   // OLE colours: red
    m_Logo->setEndColor(0xFFFFFF);
    for (QGroupBox* step : m_Step)
        step->hide();
    m_Step[0]->show();
    // Set directly, because ZobrazKrok takes m_Krok for the step being left and there is none yet.
    m_Krok = 1;
    // The first arrival at step 3 has to load the reminders even if the clerk changes nothing
    // before it.
    m_Zmena = true;
    m_Upominky->setConnection(m_Agenda.DataDBConnection());
    m_Nadpis->setText(UpominkyVlastnost(m_Agenda, "UpominkaNadpis"));
    m_Text->setPlainText(UpominkyVlastnost(m_Agenda, "UpominkaText"));
    m_Neuhrazene[0]->setChecked(true);
    m_Podminka[0]->setChecked(true);
    m_Penale[0]->setChecked(true);
    m_Dokoncit[0]->setChecked(true);
    // Called outright as well, since an option that is already checked raises no signal.
    NastavVolby();
    m_Back->setEnabled(false);
}

void frmPredpisyArchivUpominky::PripojUdalosti()
{
    for (QRadioButton* option : {m_Neuhrazene[0], m_Neuhrazene[1], m_Neuhrazene[2], m_Podminka[0], m_Podminka[1],
                                 m_Podminka[2], m_Penale[0], m_Penale[1], m_Penale[2]})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // A change of option raises toggled twice, off for the old button and on for the new;
            // only the second is acted on, so one choice counts once.
            if (!on)
                return;
            NastavVolby();
            Zmena();
        });

    // The check lies on the box's own edit field, where the focus is.
    LeaveCheck::Attach(
        m_Dny->findChild<QLineEdit*>(), [this] { return !m_Dny->isEnabled() || cUpominkyZadani::KontrolaDnu(m_Dny->Text()).isEmpty(); },
        [this] { Varuj(cUpominkyZadani::KontrolaDnu(m_Dny->Text()), QStringLiteral("Neuhrazené předpisy")); });
    connect(m_Dny, &ucTextBox::AfterUpdate, this, [this] { Zmena(); });
    const auto oprava = [this](ucTextBox* box, QString (*Oprav)(const QString&)) {
        connect(box, &ucTextBox::AfterUpdate, this, [this, box, Oprav] {
            // The corrected text goes back into the box before Zmena() is called, and only when it
            // differs from what was typed.
            const QString corrected = Oprav(box->Text());
            if (corrected != box->Text())
                box->setText(corrected);
            Zmena();
        });
    };
    oprava(m_Promile, &cUpominkyZadani::OpravPromile);
    oprava(m_PenaleCastka, &cUpominkyZadani::OpravPenale);
    oprava(m_PodminkaCastka[0], &cUpominkyZadani::OpravPodminku);
    oprava(m_PodminkaCastka[1], &cUpominkyZadani::OpravPodminku);

    // The building list takes typed text: matched when left, refused when nothing matches.
    auto* dum = LeaveCheck::Attach(m_Dum, [this] { return KontrolaDum(); }, [this] {
        Varuj(QStringLiteral("Musí být zadáno platné číslo popisné, nebo musí být vybrán existující dům!"),
              kUpominkyTitulek);
    });
    connect(dum, &LeaveCheck::Entered, this, [this] { m_DumPsano = false; });
    // textEdited comes only from the user's own editing and not from setEditText, so a house
    // filled in by code is not searched for again on leaving.
    connect(m_Dum->lineEdit(), &QLineEdit::textEdited, this, [this] { m_DumPsano = true; });
    // Enter moves the focus on, and leaving the list is what starts the check of the typed house.
    connect(m_Dum->lineEdit(), &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(m_Dum, &QComboBox::currentIndexChanged, this, [this] { Zmena(); });

    connect(m_Next, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(m_Back, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_TextSave, &QToolButton::clicked, this, [this] { cmdUpominkaTextSave_Click(); });
    connect(m_Vyber, &QPushButton::clicked, this, [this] {
        // Disabled rows belong to payers left out by VynechejNeprirazene, so ticking all passes
        // over them.
        for (int i = 0; i < m_Lvw->topLevelItemCount(); ++i)
            if (!m_Lvw->topLevelItem(i)->isDisabled())
                m_Lvw->topLevelItem(i)->setCheckState(0, Qt::Checked);
    });
    connect(m_Vynechat, &QCheckBox::toggled, this, [this] { VynechejNeprirazene(); });
    connect(m_Lvw, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row) { RadekZmenen(row); });

    m_Upominky->Cleared.Connect([this] {
        // The map holds bare pointers to rows that clear() deletes, so it is emptied together with
        // the list and before it.
        m_Radky.clear();
        m_Lvw->clear();
    });
    m_Upominky->InitProgressBar.Connect([this](float maximum) {
        // The fraction of maximum is cut off; a maximum of 0 gives the range 0 to 0, which Qt
        // draws as a busy bar.
        m_Status->setRange(0, int(maximum));
        m_Status->setValue(0);
        m_Status->show();
    });
    m_Upominky->UpdateBar.Connect([this] {
        if (m_Status->value() < m_Status->maximum())
            m_Status->setValue(m_Status->value() + 1);
    });
    m_Upominky->NewRecord.Connect(
        [this](const std::shared_ptr<cEntityItem>& item, const std::shared_ptr<cEntityItem>&) { PridejRadek(item); });
    m_Upominky->ItemChanged.Connect([this](const std::shared_ptr<cEntityItem>& item) {
        // Items of another type and keys without a row are passed over, so a change reported
        // before PridejRadek has nothing to redraw.
        const auto upominka = std::dynamic_pointer_cast<cUpominkyItem>(item);
        if (QTreeWidgetItem* row = upominka ? m_Radky.value(upominka->Key()) : nullptr)
            VyplnRadek(row, *upominka);
    });
    m_Upominky->DataLoad.Connect([this] {
        // Only a finished load clears the flag; without this event the next entry into step 3
        // loads again.
        m_Zmena = false;
        m_Status->hide();
        ZobrazNeprirazene();
    });
    m_Status->hide();
}

// Each option group enables the box or list of its chosen option only.
void frmPredpisyArchivUpominky::NastavVolby()
{
    // A box turned off keeps its text, and the check of the days passes it, so a wrong number
    // cannot hold the clerk in an option not chosen.
    m_Dny->setEnabled(m_Neuhrazene[0]->isChecked());
    m_Dum->setEnabled(m_Neuhrazene[2]->isChecked());
    m_PodminkaCastka[0]->setEnabled(m_Podminka[1]->isChecked());
    m_PodminkaCastka[1]->setEnabled(m_Podminka[2]->isChecked());
    m_Promile->setEnabled(m_Penale[1]->isChecked());
    m_PenaleCastka->setEnabled(m_Penale[2]->isChecked());
}

bool frmPredpisyArchivUpominky::Varuj(const QString& Text, const QString& Title)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, Title);
    return false;
}

// Passes at once when nothing was typed. Otherwise the text has to occur in an entry, regardless
// of case, and the first such entry wins: with 5 Nová and 7 Novotná in the list, nov selects the
// first. A match clears m_DumPsano and spares the next check; after a failure it stays set, so the
// same text is refused again.
bool frmPredpisyArchivUpominky::KontrolaDum()
{
    if (!m_DumPsano)
        return true;
    const QString typed = m_Dum->currentText();
    if (typed.isEmpty()) {
        m_DumPsano = false;
        return true;
    }
    for (int i = 0; i < m_Dum->count(); ++i) {
        if (m_Dum->itemText(i).contains(typed, Qt::CaseInsensitive)) {
            m_DumPsano = false;
            m_Dum->setCurrentIndex(i);
            m_Dum->setEditText(m_Dum->itemText(i));
            return true;
        }
    }
    return false;
}

void frmPredpisyArchivUpominky::setPasportyDomy(cPasporty* value)
{
    m_PasportyDomy = value;
    // Filling the list must not look like the clerk's choice, which would call Zmena().
    const QSignalBlocker quiet(m_Dum);
    cPredpisPickers::NaplnDomy(m_Dum, value);
    m_Dum->setEditText(QString());
}

bool frmPredpisyArchivUpominky::eventFilter(QObject* watched, QEvent* event)
{
    // The logo is drawn anew when its widget changes size, but not while the window is minimised;
    // the event itself goes on to QDialog in either case.
    if (watched == m_Pic && event->type() == QEvent::Resize && !isMinimized())
        m_Logo->Draw();
    return QDialog::eventFilter(watched, event);
}

// ---- steps

void frmPredpisyArchivUpominky::cmdNext_Click()
{
    // Up to step 4 the button moves on; in step 5 the same button bears Dokončit and stores.
    if (m_Krok < 5)
        ZobrazKrok(m_Krok + 1);
    else
        UlozUpominky();
}

void frmPredpisyArchivUpominky::cmdBack_Click()
{
    if (m_Krok > 1)
        ZobrazKrok(m_Krok - 1);
}

// Swaps the visible step and does what entering it needs. A refused move leaves the steps as they
// were: no house chosen in step 1, the same step again, or a number outside 1 to 5. Loading comes
// last, when m_Krok, the buttons and the frames already show the new step, since the load reports
// its progress into the dialog.
void frmPredpisyArchivUpominky::ZobrazKrok(int Krok)
{
    // Checked on the way out of step 1 whatever the target, and only for the third option, which
    // alone needs a house.
    if (m_Krok == 1 && m_Neuhrazene[2]->isChecked() && m_Dum->currentIndex() < 0) {
        Varuj(QStringLiteral("Vyberte dům, pro nějž chcete vytvořit upomínky nezaplaceného nájemného !"), kUpominkyTitulek);
        m_Dum->setFocus();
        return;
    }
    if (Krok == m_Krok || Krok < 1 || Krok > 5)
        return;
    m_Step[Krok - 1]->show();
    m_Step[m_Krok - 1]->hide();
    if (Krok == 3)
        m_Lvw->setFocus();
    else if (Krok == 4)
        m_Nadpis->setFocus();
    m_Krok = Krok;
    m_Back->setEnabled(Krok > 1);
    m_Next->setText(Krok == 5 ? QStringLiteral("&Dokončit") : QStringLiteral("&Další >"));
    // Coming back from step 4 with nothing changed keeps the list and its ticks; a load would
    // clear both.
    if (Krok == 3 && m_Zmena)
        NactiUpominky();
}

// Gathers the choices of steps 1 and 2 as they stand. Options are counted from 1, so the third
// button checked at i = 2 gives 3, and the amounts go over as text, including those in boxes
// turned off.
cUpominkyZadani frmPredpisyArchivUpominky::Zadani() const
{
    cUpominkyZadani zadani;
    for (int i = 0; i < 3; ++i) {
        if (m_Neuhrazene[i]->isChecked())
            zadani.Vyber = i + 1;
        if (m_Podminka[i]->isChecked())
            zadani.Podminka = i + 1;
        if (m_Penale[i]->isChecked())
            zadani.Penale = i + 1;
    }
    zadani.Dny = m_Dny->Text();
    // No current entry gives 0 instead of a house number.
    zadani.Pasport = m_Dum->currentIndex() >= 0 ? m_Dum->currentData().toInt() : 0;
    zadani.PodminkaObjekt = m_PodminkaCastka[0]->Text();
    zadani.PodminkaJednotlive = m_PodminkaCastka[1]->Text();
    zadani.Promile = m_Promile->Text();
    zadani.PenaleCastka = m_PenaleCastka->Text();
    zadani.PenaleMinimum = m_PenaleMinimum;
    const auto den = m_Agenda.NastaveniCislo(QStringLiteral("PredpisySplatnost"));
    zadani.SplatnostDen = den ? int(*den) : 0;
    return zadani;
}

void frmPredpisyArchivUpominky::NactiUpominky()
{
    const cBusyCursor busy;
    Zadani().Nastav(*m_Upominky);
    // The rows do not come back as a result but through the events connected in PripojUdalosti;
    // the criteria have to be set before this call.
    m_Upominky->VytvorUpominky();
}

void frmPredpisyArchivUpominky::PridejRadek(const std::shared_ptr<cEntityItem>& Item)
{
    const auto upominka = std::dynamic_pointer_cast<cUpominkyItem>(Item);
    if (!upominka)
        return;
    // The reminder carries the full name of the signed-in user; with none signed in it is left as
    // created.
    if (cUser* user = m_Main.CurrentUser())
        upominka->setZpracoval(user->FullName());
    // Filled before it joins the list, so that the list hears of it once.
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::UserRole, upominka->Key());
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Unchecked);
    VyplnRadek(row, *upominka);
    // ItemChanged finds the row through this map, so each row added to the list has to be entered
    // here too.
    m_Radky.insert(upominka->Key(), row);
    // While m_Plneni is set RadekZmenen ignores the list, so adding a row is not taken for a tick
    // by the clerk.
    m_Plneni = true;
    m_Lvw->addTopLevelItem(row);
    m_Plneni = false;
    cUpominkyRadky::Prekresli(m_Lvw);
}

void frmPredpisyArchivUpominky::VyplnRadek(QTreeWidgetItem* Row, const cUpominkyItem& Upominka) const
{
    cUpominkyRadky::Vypln(Row, Upominka);
}

void frmPredpisyArchivUpominky::RadekZmenen(QTreeWidgetItem* Row)
{
    if (m_Plneni || !Row)
        return;
    // A change in any column ends up here, and the state of the tick is passed on each time; a key
    // without an item is ignored.
    if (const auto upominka = m_Upominky->Item(Row->data(0, Qt::UserRole).toString()))
        upominka->setItemCheck(Row->checkState(0) == Qt::Checked);
}

QLabel* frmPredpisyArchivUpominky::lblNeprirazene() const
{
    return m_NeprirazeneText->Label();
}

void frmPredpisyArchivUpominky::ZobrazNeprirazene()
{
    // The order matters: the warning decides whether its box shows, the box decides whether the
    // option shows, and VynechejNeprirazene reads that last state.
    m_NeprirazeneText->Zobraz(cNeprirazenePlatby::Upozorneni(m_Upominky->NeprirazenePlatby(), QStringLiteral("v upomínkách")));
    m_Vynechat->setVisible(!m_NeprirazeneText->isHidden());
    VynechejNeprirazene();
}

// The reminders of those payers are unticked and cannot be ticked while they are left out.
void frmPredpisyArchivUpominky::VynechejNeprirazene()
{
    // isHidden() asks about the option itself, while isVisible() would also be false whenever step
    // 3 is not the one shown.
    const bool vynechat = !m_Vynechat->isHidden() && m_Vynechat->isChecked();
    QSet<int> platci;
    for (const auto& platce : m_Upominky->NeprirazenePlatby())
        platci.insert(platce.Najemnik);
    for (int i = 0; i < m_Lvw->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_Lvw->topLevelItem(i);
        const auto upominka = m_Upominky->Item(row->data(0, Qt::UserRole).toString());
        const bool ven = vynechat && upominka && platci.contains(upominka->Najemce());
        // Unticking raises itemChanged, so the item learns of it through RadekZmenen. Taking the
        // option back enables the row again but does not restore its tick.
        if (ven)
            row->setCheckState(0, Qt::Unchecked);
        row->setDisabled(ven);
    }
}

// ---- the letter and the finish

void frmPredpisyArchivUpominky::cmdUpominkaTextSave_Click()
{
    cPropertyFields* settings = m_Agenda.DataProperties();
    // The text is the data file's shared setting, as the options are.
    if (!settings || !cAgendaTools::MayUse(m_Main.CurrentUser(), QStringLiteral("System")))
        return;
    // This stores the letter's text alone; the heading is used in SaveData but not written back to
    // the settings here.
    settings->setValue(QStringLiteral("UpominkaText"), m_Text->toPlainText());
    if (!settings->UpdateInTable())
        Varuj(QStringLiteral("Text upomínky se nepodařilo uložit."), kUpominkyTitulek);
}

// Stores the ticked reminders and ends the dialog. With no tick it returns to step 3, and after a
// failed store it stays open; only a successful store reaches accept().
void frmPredpisyArchivUpominky::UlozUpominky()
{
    int ticked = 0;
    for (int i = 0; i < m_Lvw->topLevelItemCount(); ++i)
        ticked += m_Lvw->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
    if (ticked == 0) {
        Varuj(QStringLiteral("Musí být označeny upomínky, které mají být vytvořeny !"), kUpominkyTitulek);
        ZobrazKrok(3);
        return;
    }
    // Each attempt gets its own key, and the same key then goes to the report so that it shows
    // this run only.
    const QString key = NewGuidString();
    // The block ends the busy cursor before any message box opens.
    const bool stored = [&] {
        const cBusyCursor busy;
        return m_Upominky->SaveData(key, m_Nadpis->text(), m_Text->toPlainText());
    }();
    m_Status->hide();
    if (!stored) {
        // Nothing of the run is kept: the clerk may try again with the same ticks and texts.
        Varuj(QStringLiteral("Upomínky nebyly uloženy. Výběr a texty zůstávají, ukládání lze opakovat."),
              kUpominkyTitulek);
        return;
    }
    // Prescriptions changed elsewhere are only reported: the rest is stored already, so the dialog
    // goes on to the report, if chosen, and closes.
    if (!m_Upominky->Vynechane().isEmpty())
        Varuj(QStringLiteral("Upomínky jsou uloženy. Tyto předpisy se mezitím změnily na jiné pracovní stanici, upomínky je "
                             "neuvádějí:\n\n")
                  + m_Upominky->Vynechane().join(u'\n'),
              kUpominkyTitulek);
    if (m_Dokoncit[0]->isChecked())
        ZobrazSestavu(m_Agenda, key);
    accept();
}

void frmPredpisyArchivUpominky::ZobrazSestavu(cAgenda& Agenda, const QString& ReportKey)
{
    reports::ReportParameters parametry;
    // The key goes in as a literal made by textLiteral, because the filter is a condition in text
    // form and a bare key would not read as a value.
    parametry.set(QStringLiteral("Filter"), QStringLiteral("((ReportKey)=%1)").arg(jet::textLiteral(ReportKey)));
    Agenda.Sestavy().Show(Sestava::PredpisyUpominky, Zobrazeni::Nahled, parametry);
}
