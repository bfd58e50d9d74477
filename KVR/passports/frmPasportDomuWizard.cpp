/*
 * Guides the user through founding one building or a group of buildings in two steps: the
 * addresses first, then a plan of floors for each house. Going from step 1 to step 2 turns the
 * input into house objects held in memory, and the floor list then shows and edits the plan of the
 * house chosen in the combo. m_Single decides the mode from there on: when set it is the only
 * house, otherwise the list m_DomySkupiny applies. Nothing is written until the finish, which
 * checks that all houses have a plan, stores them in one run and reopens the passport tree if it
 * was open.
 */
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/shell/frmNapoveda.h"

#include "KVR/passports/WizardForms.h"
#include "KVR/passports/frmPasportDomuWizardAddDum.h"
#include "KVR/passports/frmPasportDomuWizardPatro.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomuWiz.h"
#include "KVRZaklad/passports/cPasportDumWizPatra.h"
#include "KVRZaklad/passports/cPasportNoveDomy.h"
#include "KVRZaklad/passports/cPasportPredpisy.h"
#include "KVRZaklad/passports/cPasportPredpisyWizard.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kWizardCaption = QStringLiteral("Nový dům");
constexpr int kMaxPater = 999;
constexpr int kMaxSklepu = 99;
constexpr int kMaxBytu = 999;

// The parent is also made the event filter of the list's viewport, so it must be the wizard
// itself. The pages therefore pass the wizard here and move the list onto the page afterwards.
QTreeWidget* List(QWidget* parent, const char* name, const QStringList& columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    list->setAllColumnsShowFocus(true);
    list->viewport()->installEventFilter(parent);
    return list;
}

QLabel* Heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

void Warn(const QString& text, const QString& title)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

// True only for an explicit Yes; any other answer leaves things as they are.
bool AskNo(const QString& text, const QString& title)
{
    return prompt::msgBox(text, prompt::Buttons::YesNo, prompt::Icon::Question, title, 2) == prompt::Answer::Yes;
}

} // namespace

frmPasportDomuWizard::frmPasportDomuWizard(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent ? parent : Main.Window()),
      m_Main(Main),
      m_Agenda(Agenda),
      m_Predpisy(std::make_unique<cPasportDomuWizard>()),
      m_Pages(new QStackedWidget(this)),
      m_Help(WizardForms::Button(this, "cmdHelp", QStringLiteral("Nápo&věda"))),
      m_Storno(WizardForms::Button(this, "cmdStorno", QStringLiteral("Storno"))),
      m_Back(WizardForms::Button(this, "cmdBack", QStringLiteral("< &Zpět"))),
      m_Next(WizardForms::Button(this, "cmdNext", QStringLiteral("&Další >"))),
      m_Done(WizardForms::Button(this, "cmdDone", QStringLiteral("Dokonči&t"))),
      m_Progress(new QProgressBar(this)),
      m_MenuSkupina(new QMenu(this)),
      m_MenuSkupina2(new QMenu(this)),
      m_MenuPatra(new QMenu(this))
{
    setObjectName(cmd::frmPasportDomuWizard);
    setWindowTitle(kWizardCaption);
    setWindowIcon(HouseIcon::Icon());
    connect(m_Help, &QPushButton::clicked, this, [this] { frmNapoveda::ZobrazOkno(this); });
    // The pages create the input fields, so they must be built before the street list is filled
    // and the filters are installed further down.
    m_Pages->addWidget(Page1());
    m_Pages->addWidget(Page2());
    m_Progress->setObjectName(QStringLiteral("prgPrubeh"));
    m_Progress->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Help);
    buttons->addWidget(m_Progress, 1);
    buttons->addStretch();
    for (QPushButton* button : {m_Storno, m_Back, m_Next, m_Done})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Pages);
    layout->addLayout(buttons);
    m_Next->setDefault(true);

    const auto action = [](QMenu* menu, const char* name, const QString& text) {
        QAction* item = menu->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    connect(action(m_MenuSkupina, "mnuSkupinaDomuRemove", QStringLiteral("Odstranit dům")), &QAction::triggered, this,
            &frmPasportDomuWizard::OdstranDum);
    connect(action(m_MenuSkupina, "mnuSkupinaDomuNew", QStringLiteral("Nový dům ...")), &QAction::triggered, this,
            &frmPasportDomuWizard::PridejDum);
    connect(action(m_MenuSkupina2, "mnuSkupinaDomu2New", QStringLiteral("Nový dům ...")), &QAction::triggered, this,
            &frmPasportDomuWizard::PridejDum);
    connect(action(m_MenuPatra, "mnuPatraUpravit", QStringLiteral("Upravit")), &QAction::triggered, this,
            &frmPasportDomuWizard::UpravPatro);
    m_MenuPatra->addSeparator();
    connect(action(m_MenuPatra, "mnuPatraDelete", QStringLiteral("Vymazat patra")), &QAction::triggered, this,
            &frmPasportDomuWizard::VymazPatra);

    connect(m_Next, &QPushButton::clicked, this, [this] { Move(1); });
    connect(m_Back, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(m_Done, &QPushButton::clicked, this, &frmPasportDomuWizard::Dokonci);
    connect(m_Storno, &QPushButton::clicked, this, &frmPasportDomuWizard::Zrusit);

    m_Predpisy->setDAODB(m_Agenda.DAODataDB());
    // A failed load only warns and the wizard goes on; NovyDum then works with an empty set of
    // templates.
    if (!m_Predpisy->LoadPredpisy())
        Warn(QStringLiteral("Šablony pasportů datového souboru nelze úplně načíst !"), kWizardCaption);
    if (const auto db = m_Agenda.DAODataDB()) {
        // Offers the streets already used by stored buildings, each once and in order; rows
        // without a street are skipped.
        if (const auto rs = db->OpenRecordset(
                QStringLiteral("SELECT DISTINCT PasportyDum.Ulice FROM PasportyDum ORDER BY PasportyDum.Ulice;"), cDAODBServices::dbOpenSnapshot)) {
            for (; !rs->isEOF(); rs->MoveNext())
                if (!rs->value(0).isNull())
                    m_Ulice->addItem(rs->value(0).toString());
            rs->Close();
        }
    }
    // The first item added to an empty combo becomes current and puts its text into the edit
    // field. Clearing it makes the wizard start without a street, and the derived house label is
    // rebuilt to match.
    m_Ulice->setEditText(QString());
    for (QWidget* field : std::initializer_list<QWidget*>{m_Samostatny, m_Skupina, m_Ulice->lineEdit(), m_CP, m_CO,
                                                          m_Oznaceni, m_PocetPater, m_Sklepy, m_PocetBytu}) {
        // The filter gives these fields text selection on focus, and membership in m_EnterMoves
        // makes Enter go to the next field. A field that has the filter but is not in the set
        // keeps its usual Enter.
        field->installEventFilter(this);
        m_EnterMoves.insert(field);
    }
    m_Samostatny->setChecked(true);
    EnablePage1();
    ShowStep();
    resize(560, 420);
}

frmPasportDomuWizard::~frmPasportDomuWizard() = default;

QWidget* frmPasportDomuWizard::Page1()
{
    auto* page = new QWidget(this);
    m_Samostatny = new QRadioButton(QStringLiteral("Samostatný dům (pasport)"), page);
    m_Samostatny->setObjectName(QStringLiteral("optSkupinaDomu0"));
    m_Skupina = new QRadioButton(QStringLiteral("Skupina domů"), page);
    m_Skupina->setObjectName(QStringLiteral("optSkupinaDomu1"));
    m_Frame = new QWidget(page);
    m_Frame->setObjectName(QStringLiteral("fraDumUdaje"));
    m_Ulice = WizardForms::Streets(m_Frame, "cboSt1Ulice");
    m_CP = WizardForms::Text(m_Frame, "txtSt1CP", 10);
    m_CO = WizardForms::Text(m_Frame, "txtSt1CO", 10);
    m_Oznaceni = WizardForms::Text(m_Frame, "txtSt1Oznaceni", 50);
    auto* grid = new QGridLayout(m_Frame);
    grid->setContentsMargins(24, 0, 0, 0);
    WizardForms::Row(grid, 0, QStringLiteral("Ulice:"), m_Ulice);
    WizardForms::Numbers(grid, 1, m_CP, m_CO);
    WizardForms::Row(grid, 2, QStringLiteral("Označení:"), m_Oznaceni);
    // Created under the wizard so that its mouse events reach the wizard's eventFilter, then moved
    // to the page for the layout.
    m_SkupinaDomu =
        List(this, "lvwSkupinaDomu",
             {QStringLiteral("Označení"), QStringLiteral("Ulice"), QStringLiteral("č.p."), QStringLiteral("č.o.")});
    m_SkupinaDomu->setParent(page);
    m_Add = WizardForms::Button(page, "cmdSkupinaDomuAdd", QStringLiteral("+"));
    m_Add->setToolTip(QStringLiteral("Přidání nového domu do skupiny domů"));
    m_Remove = WizardForms::Button(page, "cmdSkupinaDomuRemove", QStringLiteral("-"));
    m_Remove->setToolTip(QStringLiteral("Odstranění domu ze skupiny domů"));
    auto* side = new QVBoxLayout;
    side->addWidget(m_Add);
    side->addWidget(m_Remove);
    side->addStretch();
    auto* group = new QHBoxLayout;
    group->setContentsMargins(24, 0, 0, 0);
    group->addWidget(m_SkupinaDomu, 1);
    group->addLayout(side);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(QStringLiteral("Vytvoření pasportu nového domu"), page));
    layout->addWidget(m_Samostatny);
    layout->addWidget(m_Frame);
    layout->addWidget(m_Skupina);
    layout->addLayout(group, 1);
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing the group also toggles this one.
    connect(m_Samostatny, &QRadioButton::toggled, this, &frmPasportDomuWizard::EnablePage1);
    connect(m_Ulice, &QComboBox::editTextChanged, this, &frmPasportDomuWizard::SestavOznaceni);
    connect(m_CP, &QLineEdit::textChanged, this, &frmPasportDomuWizard::SestavOznaceni);
    connect(m_CO, &QLineEdit::textChanged, this, &frmPasportDomuWizard::SestavOznaceni);
    connect(m_Add, &QPushButton::clicked, this, &frmPasportDomuWizard::PridejDum);
    connect(m_Remove, &QPushButton::clicked, this, &frmPasportDomuWizard::OdstranDum);
    connect(m_SkupinaDomu, &QTreeWidget::itemClicked, this, [this] { m_SkupinaClicked = true; });
    return page;
}

QWidget* frmPasportDomuWizard::Page2()
{
    auto* page = new QWidget(this);
    m_Domy = new QComboBox(page);
    m_Domy->setObjectName(QStringLiteral("cboSt3Domy"));
    m_Patra = List(this, "lvwStep3",
                   {QStringLiteral("Název"), QStringLiteral("Počet bytů"), QStringLiteral("Neb. prostory")});
    m_Patra->setParent(page);
    // Double click is left out of the edit triggers because it opens the floor dialog; renaming in
    // place starts with the edit key or a click on a selected row.
    m_Patra->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_Patra->header()->setStretchLastSection(false);
    m_Patra->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_Patra->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_Patra->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_PocetPater = WizardForms::Text(page, "txtSt3PocetPater");
    m_Sklepy = WizardForms::Text(page, "txtSt3Sklepy");
    m_PocetBytu = WizardForms::Text(page, "txtSt3PocetBytu");
    m_Vytvorit = WizardForms::Button(page, "cmdSt3Vytvorit", QStringLiteral("Vytvoř podlaží"));
    auto* numbers = new QGridLayout;
    numbers->addWidget(new QLabel(QStringLiteral("Počet podlaží:"), page), 0, 0);
    numbers->addWidget(m_PocetPater, 0, 1);
    numbers->addWidget(new QLabel(QStringLiteral("z toho podzemních:"), page), 1, 0);
    numbers->addWidget(m_Sklepy, 1, 1);
    numbers->addWidget(new QLabel(QStringLiteral("počet bytů na podlaží:"), page), 2, 0);
    numbers->addWidget(m_PocetBytu, 2, 1);
    numbers->addWidget(m_Vytvorit, 3, 0, 1, 2);
    numbers->setRowStretch(4, 1);
    auto* house = new QHBoxLayout;
    house->addWidget(new QLabel(QStringLiteral("Dům:"), page));
    house->addWidget(m_Domy, 1);
    auto* floors = new QVBoxLayout;
    floors->addWidget(new QLabel(QStringLiteral("Podlaží:"), page));
    floors->addWidget(m_Patra, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(floors, 3);
    body->addLayout(numbers, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(QStringLiteral("Pasporty bytů"), page));
    layout->addWidget(new QLabel(QStringLiteral("podklady pro vytvoření"), page));
    layout->addLayout(house);
    layout->addLayout(body, 1);
    // While the combo is being refilled its index changes several times; m_Filling holds back the
    // floor list until all houses are in.
    connect(m_Domy, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_Filling)
            ShowFloors();
    });
    connect(m_Vytvorit, &QPushButton::clicked, this, &frmPasportDomuWizard::VytvorPodlazi);
    connect(m_Patra, &QTreeWidget::itemChanged, this, &frmPasportDomuWizard::PatroPrejmenovano);
    connect(m_Patra, &QTreeWidget::itemClicked, this, [this] { m_PatraClicked = true; });
    connect(m_Patra, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_Patra->currentItem())
            UpravPatro();
    });
    return page;
}

QAction* frmPasportDomuWizard::MenuItem(const QString& Name) const
{
    // Finds a menu entry by the object name given to it in the constructor; an unknown name gives
    // null.
    return findChild<QAction*>(Name);
}

// ---- steps

void frmPasportDomuWizard::Move(int Delta)
{
    // The step being left is remembered because ShowStep checks the input and builds the houses
    // only on the way from 1 to 2, not on the way back. The bounds keep the step at 1 or 2.
    m_PrevStep = m_Step;
    m_Step = qBound(1, m_Step + Delta, 2);
    ShowStep();
}

// Checks step 1 before leaving it, then sets the page and the buttons. A refused move puts m_Step
// back to 1, so the page does not change and the last condition, which builds the houses, fails as
// well.
void frmPasportDomuWizard::ShowStep()
{
    if (m_PrevStep == 1 && m_Step == 2) {
        if (m_Samostatny->isChecked() && m_Oznaceni->text().isEmpty()) {
            Warn(QStringLiteral("Musíte zadat označení domu !"), kWizardCaption);
            m_Oznaceni->setFocus();
            m_Step = m_PrevStep;
        } else if (m_Skupina->isChecked() && m_SkupinaDomu->topLevelItemCount() == 0) {
            Warn(QStringLiteral("Musíte vytvořit alespoň jeden dům ve skupině domů !"), kWizardCaption);
            m_SkupinaDomu->setFocus();
            m_Step = m_PrevStep;
        }
    }
    m_Pages->setCurrentIndex(m_Step - 1);
    m_Back->setEnabled(m_Step > 1);
    m_Next->setEnabled(m_Step < 2);
    // Finishing is possible only on the last step, and the default button follows: Next on step 1,
    // Done on step 2.
    m_Done->setEnabled(!m_Next->isEnabled());
    m_Done->setDefault(m_Done->isEnabled());
    m_Next->setDefault(m_Next->isEnabled());
    // Runs on each passage to step 2, since the user may have gone back and changed addresses or
    // the group.
    if (m_PrevStep == 1 && m_Step == 2)
        VytvorObjektyDomu();
}

// The single house's fields and the group's list with its buttons exclude each other. What was
// entered in the disabled half stays there and returns when the choice is switched back.
void frmPasportDomuWizard::EnablePage1()
{
    const bool single = m_Samostatny->isChecked();
    m_Frame->setEnabled(single);
    m_SkupinaDomu->setEnabled(!single);
    m_Add->setEnabled(!single);
    m_Remove->setEnabled(!single);
}

void frmPasportDomuWizard::SestavOznaceni()
{
    // Each change of the street or of either number rebuilds the label, so a label typed by hand
    // lasts only until the next such change.
    m_Oznaceni->setText(cPasportDomuWiz::SestavOznaceni(m_Ulice->currentText(), m_CP->text(), m_CO->text()));
}

// ---- the group list

void frmPasportDomuWizard::PridejDum()
{
    frmPasportDomuWizardAddDum dialog(this);
    QStringList ulice;
    for (int i = 0; i < m_Ulice->count(); ++i)
        ulice << m_Ulice->itemText(i);
    dialog.setSeznamUlic(ulice);
    // The street of the last house in the list is offered for the new one, as the houses of a
    // group often stand in the same street.
    if (const int rows = m_SkupinaDomu->topLevelItemCount())
        dialog.setUlice(m_SkupinaDomu->topLevelItem(rows - 1)->text(1));
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return;
    auto* row = new QTreeWidgetItem(
        QStringList{dialog.Oznaceni(), dialog.Ulice(), dialog.CisloPopisne(), dialog.CisloOrientacni()});
    // The counter only goes up, so the tag of a removed house is not given out again.
    // VytvorObjektyDomu matches houses by this tag; a reused one would hand the old house's floors
    // to the new one.
    row->setData(0, Qt::UserRole, cPasportDomuWiz::Tag(++m_Counter));
    m_SkupinaDomu->addTopLevelItem(row);
}

void frmPasportDomuWizard::OdstranDum()
{
    QTreeWidgetItem* row = m_SkupinaDomu->currentItem();
    if (!row || !AskNo(QStringLiteral("Odstranit vybraný dům ?"), QStringLiteral("Odstranění")))
        return;
    // Deleting the item also takes it out of the tree. Its house object, if one was built, is
    // dropped on the next passage to step 2.
    delete row;
}

bool frmPasportDomuWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_EnterMoves.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter moves on to the next field, as in the other input forms.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // Deferred so that the mouse press which brought the focus cannot clear the selection
        // again; the cast leaves out the radio buttons.
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
    }
    // From here on only the release of a mouse button over one of the two lists matters;
    // everything else goes to the base class.
    if (event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->globalPosition().toPoint();
    const bool right = mouse->button() == Qt::RightButton;
    // A release over a row follows the click on it.
    if (watched == m_SkupinaDomu->viewport() && m_SkupinaDomu->isEnabled()) {
        const bool row = m_SkupinaClicked || m_SkupinaDomu->itemAt(mouse->position().toPoint());
        // The menu opens through the event queue, after the list has finished handling the
        // release. A right click on a row offers removing and adding; outside the rows either
        // button offers adding only.
        QMetaObject::invokeMethod(
            this,
            [this, at, row, right] {
                if (row && right)
                    m_MenuSkupina->popup(at);
                else if (!row)
                    m_MenuSkupina2->popup(at);
            },
            Qt::QueuedConnection);
        m_SkupinaClicked = false;
    } else if (watched == m_Patra->viewport()) {
        // The floor menu needs a row, since its edit command works on one; the empty area of this
        // list has no menu.
        if (right && (m_PatraClicked || m_Patra->itemAt(mouse->position().toPoint())))
            QMetaObject::invokeMethod(
                this, [this, at] { m_MenuPatra->popup(at); }, Qt::QueuedConnection);
        m_PatraClicked = false;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPasportDomuWizard::keyPressEvent(QKeyEvent* event)
{
    // Escape presses "Storno", which asks first.
    if (event->key() == Qt::Key_Escape) {
        Zrusit();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- the houses of step 2

std::shared_ptr<cPasportDomuWiz> frmPasportDomuWizard::NovyDum(const QString& ID) const
{
    auto dum = std::make_shared<cPasportDomuWiz>();
    dum->setID(ID);
    // When the templates could not be loaded, an empty set stands in for the missing one, so the
    // house object is still created.
    dum->VytvorPromenne(m_Predpisy->Predpisy() ? *m_Predpisy->Predpisy() : cPasportPredpisy());
    return dum;
}

// Brings the house objects in line with step 1 while keeping floor plans already made. Houses are
// matched to the group's rows by tag: known ones are taken over as they are, new rows get a new
// object, and houses whose row is gone fall out. The order follows the list.
void frmPasportDomuWizard::VytvorObjektyDomu()
{
    const bool done = datafiles::Trap(
        QStringLiteral("KVR.frmPasportDomuWizard.VytvorObjektyDomu"), false,
        [&] {
            QList<std::shared_ptr<cPasportDomuWiz>> kept;
            for (int i = 0; i < m_SkupinaDomu->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* row = m_SkupinaDomu->topLevelItem(i);
                const QString tag = row->data(0, Qt::UserRole).toString();
                auto found = std::find_if(m_DomySkupiny.begin(), m_DomySkupiny.end(),
                                          [&](const auto& dum) { return dum->ID() == tag; });
                if (found != m_DomySkupiny.end()) {
                    kept << *found;
                    continue;
                }
                auto dum = NovyDum(tag);
                // The row's texts are copied only when the house is created; a row does not change
                // after it was added.
                dum->setNazev(row->text(0));
                dum->setUlice(row->text(1));
                dum->setCP(row->text(2));
                dum->setCO(row->text(3));
                kept << dum;
            }
            m_DomySkupiny = kept;
            // Clearing and adding change the combo's index, which would otherwise show floors of a
            // half-built list.
            m_Filling = true;
            m_Domy->clear();
            if (m_Samostatny->isChecked()) {
                // An existing single house is kept, so its floors survive a step back; only its
                // name and address are taken from the fields again.
                if (!m_Single) {
                    m_Single = NovyDum(QStringLiteral("ID000"));
                    m_Single->setPoradi(1);
                }
                m_Single->setNazev(m_Oznaceni->text());
                m_Single->setUlice(m_Ulice->currentText());
                m_Single->setCP(m_CP->text());
                m_Single->setCO(m_CO->text());
                m_Domy->addItem(m_Oznaceni->text(), 0);
            } else {
                // Dropping the single house is what switches the rest of the wizard to the group,
                // because GetHouse and the finish look at m_Single first. Its floor plan goes with
                // it.
                m_Single.reset();
                for (const auto& dum : m_DomySkupiny) {
                    // The combo carries the number from the tag: "ID007" without its two letters
                    // gives 7, and GetHouse makes the tag from it again.
                    m_Domy->addItem(dum->Nazev(), dum->ID().mid(2).toInt());
                    // The item has just been added, so the count gives an order that starts at 1.
                    dum->setPoradi(m_Domy->count());
                }
            }
            m_Filling = false;
            // The first item became current during the filling, so this call usually raises no
            // signal. The floors are therefore shown explicitly on the next line.
            m_Domy->setCurrentIndex(0);
            ShowFloors();
            return true;
        },
        false);
    // Repeated outside the trapped block: left set, the flag would stop the combo from switching
    // floors.
    m_Filling = false;
    Q_UNUSED(done);
}

// A single house is returned whatever number is asked for. In a group the number is turned into a
// tag and searched for; null means there is no such house, and the callers test for it.
std::shared_ptr<cPasportDomuWiz> frmPasportDomuWizard::GetHouse(int ItemData) const
{
    if (m_Single)
        return m_Single;
    const QString tag = cPasportDomuWiz::Tag(ItemData);
    for (const auto& dum : m_DomySkupiny)
        if (dum->ID() == tag)
            return dum;
    return nullptr;
}

// Shows the chosen house's plan. A house without one gets zeros and an enabled create button; with
// a plan the boxes show its figures and the button is off, so a new plan can be made only after
// the old one was deleted.
void frmPasportDomuWizard::ShowFloors()
{
    const auto dum = m_Domy->currentIndex() < 0 ? nullptr : GetHouse(m_Domy->currentData().toInt());
    const auto plan = dum && dum->Pasport() ? dum->Pasport()->Patra() : nullptr;
    // Keeps the refill from being taken for the user's renaming in PatroPrejmenovano.
    const QSignalBlocker blocker(m_Patra);
    m_Patra->clear();
    if (!plan) {
        for (QLineEdit* field : {m_PocetPater, m_Sklepy, m_PocetBytu})
            field->setText(QStringLiteral("0"));
        m_Vytvorit->setEnabled(true);
        return;
    }
    for (const auto& patro : *plan) {
        auto* row = new QTreeWidgetItem(
            QStringList{patro->Name(), QString::number(patro->Byty()), QString::number(patro->Prostory())});
        // The key ties the row to its floor in the plan; renaming and the floor dialog both find
        // the floor by it, so the name may change freely.
        row->setData(0, Qt::UserRole, patro->Key());
        // Tree items are not editable by default, and without this flag the floors could not be
        // renamed in place.
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        m_Patra->addTopLevelItem(row);
    }
    m_PocetPater->setText(QString::number(plan->PocetPater()));
    m_Sklepy->setText(QString::number(plan->Sklepy()));
    m_PocetBytu->setText(QString::number(plan->PocetBytu()));
    m_Vytvorit->setEnabled(false);
}

void frmPasportDomuWizard::VytvorPodlazi()
{
    // Reads one box with its own upper limit. A refused value brings the message, puts the focus
    // back into that box and gives nullopt, on which the caller stops.
    const auto number = [](QLineEdit* field, int max, const QString& message) -> std::optional<int> {
        if (const auto value = WizardForms::WholeNumber(field->text(), max))
            return value;
        Warn(message, QStringLiteral("Chyba"));
        field->setFocus();
        return std::nullopt;
    };
    // The boxes are checked one after another, so the user sees one message at a time and no plan
    // is made until all three numbers are accepted.
    const auto patra =
        number(m_PocetPater, kMaxPater, QStringLiteral("Pole \"Počet pater\" neobsahuje číselnou hodnotu !"));
    if (!patra)
        return;
    const auto sklepy =
        number(m_Sklepy, kMaxSklepu, QStringLiteral("V poli počtu sklepních prostor není číselná hodnota !"));
    if (!sklepy)
        return;
    const auto byty =
        number(m_PocetBytu, kMaxBytu, QStringLiteral("V poli počtu bytů na patro není uvedena číselná hodnota !"));
    if (!byty)
        return;
    if (const auto dum = GetHouse(m_Domy->currentData().toInt()))
        dum->VytvorPatra(*patra, *sklepy, *byty);
    // Reads the figures back from the house, so the list and the boxes show the plan as it was
    // made, and the create button is switched off.
    ShowFloors();
}

void frmPasportDomuWizard::PatroPrejmenovano(QTreeWidgetItem* Row, int Column)
{
    const auto dum = GetHouse(m_Domy->currentData().toInt());
    // Only the name in column 0 is taken from the list; the counts reach the plan through
    // UpravPatro.
    if (Column != 0 || !dum || !dum->Pasport()->Patra())
        return;
    if (const auto patro = dum->Pasport()->Patra()->Find(Row->data(0, Qt::UserRole).toString()))
        patro->setName(Row->text(0));
}

// Edits the two counts of the current floor. The dialog starts from the figures in the row, and
// unless it was confirmed neither the row nor the plan changes.
void frmPasportDomuWizard::UpravPatro()
{
    QTreeWidgetItem* row = m_Patra->currentItem();
    const auto dum = GetHouse(m_Domy->currentData().toInt());
    if (!row || !dum || !dum->Pasport()->Patra())
        return;
    frmPasportDomuWizardPatro dialog(this);
    dialog.setPocetBytu(row->text(1).toInt());
    dialog.setPocetProstor(row->text(2).toInt());
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return;
    // The row and the plan's floor are changed together below, so the signals from the row are not
    // needed.
    const QSignalBlocker blocker(m_Patra);
    row->setText(1, QString::number(dialog.PocetBytu()));
    row->setText(2, QString::number(dialog.PocetProstor()));
    if (const auto patro = dum->Pasport()->Patra()->Find(row->data(0, Qt::UserRole).toString())) {
        patro->setByty(dialog.PocetBytu());
        patro->setProstory(dialog.PocetProstor());
    }
}

void frmPasportDomuWizard::VymazPatra()
{
    if (!AskNo(QStringLiteral("Zrušit vygenerovaný seznam pater ?"), QStringLiteral("Patra")))
        return;
    // A null plan puts the house back to the state before its floors were made: the create button
    // works again, and Dokonci refuses the house until it has a new plan.
    if (const auto dum = GetHouse(m_Domy->currentData().toInt()))
        dum->Pasport()->setPatra(nullptr);
    ShowFloors();
}

// ---- finishing

void frmPasportDomuWizard::Dokonci()
{
    // All houses are checked before the question is asked. If the second of three has no plan, the
    // message names it and nothing is written, not even the first.
    const QList<std::shared_ptr<cPasportDomuWiz>> domy = m_Single ? QList{m_Single} : m_DomySkupiny;
    for (const auto& dum : domy) {
        if (!dum->Pasport()->Patra()) {
            Warn(QStringLiteral("Dům \"%1\" nemá vytvořen předpis pro patra !").arg(dum->Nazev()),
                 QStringLiteral("Patra"));
            return;
        }
    }
    if (prompt::msgBox(QStringLiteral("Vytvořit datovou strukturu pasportu domu(ů) a bytů ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Pasporty")) != prompt::Answer::Yes)
        return;
    // After a failed write the wizard stays open with everything entered, so the user can try
    // again or go back.
    if (!VytvorDatabazi()) {
        Warn(QStringLiteral("Pasport nebyl úspěšně vytvořen !"), QStringLiteral("Chyba"));
        return;
    }
    prompt::msgBox(QStringLiteral("Pasporty byly vytvořeny !"), prompt::Buttons::Ok, prompt::Icon::Information,
                   QStringLiteral("Pasporty"));
    // The wizard leaves the screen before the tree is closed and opened again; accept then ends
    // the dialog as successful.
    hide();
    ObnovStrom();
    accept();
}

bool frmPasportDomuWizard::VytvorDatabazi()
{
    const QList<std::shared_ptr<cPasportDomuWiz>> domy = m_Single ? QList{m_Single} : m_DomySkupiny;
    // An empty group has nothing to write and counts as a failure.
    if (domy.isEmpty())
        return false;
    std::optional<QString> skupina;
    const cBusyCursor busy;
    // A group has one step more than it has houses: three houses give a range of 0 to 4, a single
    // house 0 to 1.
    m_Progress->setRange(0, int(domy.size()) + (m_Single ? 0 : 1));
    m_Progress->setValue(0);
    m_Progress->setVisible(true);
    repaint();
    // Lets the bar appear before the writing holds up the event loop. User input is left out, so a
    // second click on the finish button cannot start another run from here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!m_Single) {
        // The name is asked before anything is written: the whole run is one transaction.
        const auto name = prompt::service().inputBox(QStringLiteral("Zadejte název skupiny domů"),
                                                     QStringLiteral("Skupina domů"), QStringLiteral("Skupina domů"));
        // Cancelling the question does not stop the run: a cancelled or empty name becomes the
        // default one, and a longer name is cut to 50 characters. For a single house no name is
        // set at all, which tells the writer that there is no group.
        skupina = name && !name->isEmpty() ? name->left(50) : QStringLiteral("Skupina domů");
    }
    const bool written =
        cPasportNoveDomy::Zapis(m_Agenda.DAODataDB(), domy, skupina, [this](int done) { m_Progress->setValue(done); });
    m_Progress->setVisible(false);
    return written;
}

// An open tree shows the new buildings only when it reads the tree again.
void frmPasportDomuWizard::ObnovStrom()
{
    // With no tree open nothing happens. The loop ends at the first tree found.
    for (QMdiSubWindow* sub : m_Main.MdiArea()->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == cmd::frmPasportsTree) {
            // If the tree refuses to close, it stays as it is and no second one is opened.
            if (!sub->close())
                return;
            // A closed subwindow can remain in the area until it is deleted, so it is taken out
            // before the tree is opened anew.
            m_Main.MdiArea()->removeSubWindow(sub);
            m_Main.OpenSingle(cmd::frmPasportsTree);
            return;
        }
    }
}

// Serves both the Storno button and Escape. Since nothing is stored before the finish, a confirmed
// cancel only throws away what is in memory.
void frmPasportDomuWizard::Zrusit()
{
    if (AskNo(QStringLiteral("Přerušit průvodce zadáním nového domu ?"), QStringLiteral("Nový pasport")))
        QDialog::reject();
}
