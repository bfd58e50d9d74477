/*
 * Collects the buildings, the settlement period and the reading date, then makes and stores one
 * batch of protocols for each chosen building. cmdCreate_Click checks the input and settles which
 * buildings are meant, VytvorProtokoly builds the batches in memory and stores them in a second
 * pass, and Zaver reports from the counters and name lists that pass leaves behind. The tree
 * widget holds the selection through its check states, so code that needs all buildings must load
 * the full tree first. CloseStyle tells the opener whether a run took place.
 */
#include "KVR/meters/frmMeridlaProtokolyNew.h"

#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/core/CeskyPocet.h"
#include "KVR/meters/MeridlaProtokolyTexty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVR/windowparts/cSideLogo.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

frmMeridlaProtokolyNew::frmMeridlaProtokolyNew(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent ? parent : Main.Window()), m_Main(Main), m_Agenda(Agenda),
      m_Prehled(std::make_unique<cMeridlaProtokolyPrehled>()), m_SideLogo(std::make_unique<cSideLogo>()),
      m_Logo(cSideLogo::Banner(this, 56, 16, true)), m_Tree(new QTreeWidget(this)),
      m_Select(new QPushButton(QStringLiteral("&Označit vše"), this)),
      m_Prazdne(new QCheckBox(QStringLiteral("Povolit prázdné protokoly"), this)), m_Datum(new ucDateBox(this)),
      m_cmdDatum(new QPushButton(QStringLiteral("..."), this)), m_ObdobiOd(new ucObdobi(this)),
      m_ObdobiDo(new ucObdobi(this)), m_Prubeh(new QProgressBar(this)),
      m_Create(new QPushButton(QStringLiteral("&Vytvořit"), this)), m_Storno(new QPushButton(QStringLiteral("&Zpět"), this)),
      m_Kalendar(new cRevizeKalendar(this, true))
{
    setObjectName(QStringLiteral("frmMeridlaProtokolyNew"));
    setWindowTitle(QStringLiteral("Vytvoření nových protokolů"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_SideLogo->setDrawingObject(m_Logo);
    m_SideLogo->setCaption(QStringLiteral("Odečtové protokoly"));
    m_SideLogo->setStartColor(0x400000);   // dark blue (red 0, green 0, blue 64)
    m_SideLogo->setEndColor(0xFFFFFF);
    m_Tree->setObjectName(QStringLiteral("tvDomy"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setProperty("Checkboxes", true);
    m_Tree->setMinimumSize(320, 300);
    m_Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_Select->setObjectName(QStringLiteral("cmdSelect"));
    m_Prazdne->setObjectName(QStringLiteral("chkPrazdne"));
    m_Prazdne->setToolTip(QStringLiteral("Umožní vytvoření odečtových protokolů i bez definovaných měřidel"));
    m_Prazdne->setChecked(true);
    m_Prazdne->installEventFilter(this);
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_cmdDatum->setObjectName(QStringLiteral("cmdDatum"));
    m_cmdDatum->setFixedWidth(28);
    m_ObdobiOd->setObjectName(QStringLiteral("utxObdobiOd"));
    m_ObdobiDo->setObjectName(QStringLiteral("utxObdobiDo"));
    m_Prubeh->setObjectName(QStringLiteral("pbPrubeh"));
    m_Prubeh->hide();
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would
    // then click one of them, possibly starting the creation.
    for (QPushButton* b : {m_Select, m_cmdDatum, m_Create, m_Storno})
        b->setAutoDefault(false);

    auto* datum = new QHBoxLayout;
    datum->addWidget(new QLabel(QStringLiteral("Datum odečtu:"), this));
    datum->addWidget(m_Datum, 1);
    datum->addWidget(m_cmdDatum);
    auto* obdobi = new QGroupBox(QStringLiteral("Zúčtovací období"), this);
    obdobi->setObjectName(QStringLiteral("fraObdobi"));
    auto* o = new QGridLayout(obdobi);
    o->addWidget(new QLabel(QStringLiteral("od:"), obdobi), 0, 0);
    o->addWidget(m_ObdobiOd, 0, 1);
    o->addWidget(new QLabel(QStringLiteral("do:"), obdobi), 1, 0);
    o->addWidget(m_ObdobiDo, 1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(m_Select);
    side->addWidget(m_Prazdne);
    side->addSpacing(12);
    side->addLayout(datum);
    side->addWidget(obdobi);
    side->addStretch(1);
    side->addWidget(m_Create);
    side->addWidget(m_Storno);
    auto* body = new QHBoxLayout;
    body->addWidget(m_Tree, 1);
    body->addLayout(side);
    auto* right = new QVBoxLayout;
    right->addLayout(body, 1);
    right->addWidget(m_Prubeh);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 8);
    layout->addWidget(m_Logo);
    layout->addSpacing(4);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 8, 0, 0);
    inner->addLayout(right);
    layout->addLayout(inner, 1);

    m_TreeControl = std::make_unique<cPasportTree>();
    m_TreeControl->setLevelRestriction(3);
    m_TreeControl->setCastecneOznaceni(true);
    MeridlaStrom::Nastav(*m_TreeControl, Agenda, m_Tree, this);
    m_Prehled->setConnection(Agenda.DataDBConnection());

    auto* menu = new QMenu(QStringLiteral("Označení"), this);
    menu->setObjectName(QStringLiteral("mnuSelect"));
    menu->addAction(QStringLiteral("Označit vše"), this, [this] { OznacitVse(true); })->setObjectName(QStringLiteral("mnuSelectAll"));
    menu->addSeparator()->setObjectName(QStringLiteral("mnuSelectSep1"));
    menu->addAction(QStringLiteral("Zrušit označení"), this, [this] { OznacitVse(false); })
        ->setObjectName(QStringLiteral("mnuSelectClear"));
    connect(m_Tree, &QTreeWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& pos) { menu->exec(m_Tree->viewport()->mapToGlobal(pos)); });
    connect(m_Select, &QPushButton::clicked, this, [this] { OznacitVse(true); });
    connect(m_Create, &QPushButton::clicked, this, &frmMeridlaProtokolyNew::cmdCreate_Click);
    connect(m_Storno, &QPushButton::clicked, this, &frmMeridlaProtokolyNew::reject);
    m_Kalendar->Attach(m_Datum);
    connect(m_cmdDatum, &QPushButton::clicked, this, [this] { m_Kalendar->Show(m_Datum); });
    // The date box may hand the focus to a child widget, so leaving it is recognised from the
    // application's focus changes: the check runs only when the old widget belongs to the box and
    // the new one does not. Moves inside the box are ignored, and a null widget, as when the
    // application loses focus, counts as outside.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inBox = [this](QWidget* w) { return w && (w == m_Datum || m_Datum->isAncestorOf(w)); };
        if (inBox(old) && !inBox(now))
            txtDatum_Validate();
    });
    resize(640, 440);
}

frmMeridlaProtokolyNew::~frmMeridlaProtokolyNew()
{
    // Children closing below would move the focus and call the focus watcher on a half-gone window.
    disconnect(qApp, nullptr, this, nullptr);
    // Released here while the tree widget still exists; child widgets are deleted later, by the
    // base class destructor.
    Uvolni();
}

void frmMeridlaProtokolyNew::Uvolni()
{
    MeridlaStrom::Uvolni(m_TreeControl);
}

bool frmMeridlaProtokolyNew::eventFilter(QObject* watched, QEvent* event)
{
    // There is no return here, so the banner's label still handles its own resize after the
    // redraw.
    if (watched == m_Logo && event->type() == QEvent::Resize)
        m_SideLogo->Draw();
    // Enter on the check box moves on, as in the program's other fields.
    if (watched == m_Prazdne && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            // Returning true consumes the key, so neither the check box nor the dialog acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmMeridlaProtokolyNew::reject()
{
    // While the calendar is open, Escape or the back button closes only the calendar; the next one
    // closes the wizard.
    if (m_Kalendar->Close())
        return;
    m_CloseStyle = 2;
    QDialog::reject();
}

// Proposes both periods from the date, but never over a start the user has entered. The start
// alone decides: with "od" empty, an end already filled in is replaced too, so that the two belong
// together.
void frmMeridlaProtokolyNew::txtDatum_Validate()
{
    const QVariant datum = m_Datum->Value();
    if (!m_ObdobiOd->Obdobi().isEmpty() || vb::isNullOrEmpty(datum))
        return;
    const auto [od, az] = MeridlaProtokolyTexty::ObdobiNovychProtokolu(vb::CDate(datum).date());
    m_ObdobiDo->setObdobi(az);
    m_ObdobiOd->setObdobi(od);
}

void frmMeridlaProtokolyNew::OznacitVse(bool Oznacit)
{
    if (!m_TreeControl)
        return;
    // The iterator reaches only items present in the widget, so everything is loaded before
    // ticking. Clearing needs no load, as it only has to untick the items that are there.
    if (Oznacit)
        m_TreeControl->LoadFullTree();
    for (QTreeWidgetItemIterator it(m_Tree); *it; ++it)
        (*it)->setCheckState(0, Oznacit ? Qt::Checked : Qt::Unchecked);
    if (m_Tree->currentItem())
        m_Tree->scrollToItem(m_Tree->currentItem());
}

// Checks run from the date through both periods to their order, and the first failure shows its
// message, puts the focus on the field concerned and ends the attempt. The periods are compared
// last because the comparison needs both of them. Nothing is created before all checks and the
// question about unticked buildings are passed.
void frmMeridlaProtokolyNew::cmdCreate_Click()
{
    const auto chyba = [](const QString& text, QWidget* focus) {
        prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation);
        focus->setFocus();
    };
    if (vb::isNullOrEmpty(m_Datum->Value()))
        return chyba(QStringLiteral("Musí být zadáno datum předpokládaného odečtu!"), m_Datum);
    if (m_ObdobiOd->ObdobiRok() == 0)
        return chyba(MeridlaProtokolyTexty::kChybiZacatek, m_ObdobiOd);
    if (m_ObdobiDo->ObdobiRok() == 0)
        return chyba(MeridlaProtokolyTexty::kChybiKonec, m_ObdobiDo);
    if (MeridlaProtokolyTexty::ObdobiObracene(m_ObdobiOd->Obdobi(), m_ObdobiDo->Obdobi()))
        return chyba(MeridlaProtokolyTexty::kObdobiObracene, m_ObdobiOd);
    int oznaceno = 0;
    // Partially checked nodes are not counted; a building ticked below one counts through its own
    // item.
    for (QTreeWidgetItemIterator it(m_Tree); *it; ++it)
        oznaceno += (*it)->checkState(0) == Qt::Checked ? 1 : 0;
    bool vse = false;
    if (oznaceno == 0) {
        const auto answer = prompt::msgBox(QStringLiteral("Není označen žádný dům. Vytvořit odečtové protokoly pro všechny domy?"),
                                           prompt::Buttons::YesNoCancel, prompt::Icon::Question);
        if (answer == prompt::Answer::Cancel)
            return;
        setCursor(Qt::WaitCursor);
        if (m_TreeControl)
            m_TreeControl->LoadFullTree();
        unsetCursor();
        // No closes the wizard as if it had been left, with CloseStyle 2, whereas Cancel above
        // keeps it open for ticking buildings. The base reject is called directly, so an open
        // calendar does not hold the closing back.
        if (answer != prompt::Answer::Yes) {
            m_CloseStyle = 2;
            QDialog::reject();
            return;
        }
        vse = true;
    }
    VytvorProtokoly(vse);
    m_CloseStyle = 1;
    // The window is hidden first so that the summary appears without it. Zaver still reads this
    // object's lists after done, so the dialog must not be destroyed by then. A caller waiting in
    // exec continues only once this method has returned, after the summary is dismissed.
    hide();
    done(QDialog::Accepted);
    Zaver();
}

// Works in two passes: the first builds a batch in memory for each chosen building, the second
// stores them one by one. Results of an earlier run are reset first, since Zaver and the public
// getters read them afterwards. Vse takes every building regardless of its tick.
void frmMeridlaProtokolyNew::VytvorProtokoly(bool Vse)
{
    m_Preskocene.clear();
    m_Neulozene.clear();
    m_Vytvoreno = 0;
    m_Jednotek = 0;
    int uzlu = 0;
    for (QTreeWidgetItemIterator it(m_Tree); *it; ++it)
        ++uzlu;
    // Showing the progress bar can make the layout enlarge the window, so the height is remembered
    // and restored once the bar is hidden.
    const int vyska = height();
    // A QProgressBar with the range 0 to 0 turns into a busy indicator, so the maximum is kept at
    // 1 or more even for an empty tree.
    m_Prubeh->setRange(0, qMax(uzlu, 1));
    m_Prubeh->setValue(0);
    m_Prubeh->show();
    for (QWidget* w : std::initializer_list<QWidget*>{m_Tree, m_Select, m_Create, m_Storno})
        w->setEnabled(false);
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokolyNew.VytvorProtokoly"), [&] {
        m_Prehled->Clear();
        // Periods and date are read once before the loop, so all batches of one run carry the same
        // values.
        const QString od = m_ObdobiOd->Obdobi();
        const QString az = m_ObdobiDo->Obdobi();
        const QDate datum = vb::CDate(m_Datum->Value()).date();
        for (QTreeWidgetItemIterator it(m_Tree); *it; ++it) {
            QTreeWidgetItem* node = *it;
            // Only nodes without children stand for buildings here. A ticked parent makes no batch
            // itself, and its children are judged by their own ticks.
            if (node->childCount() > 0 || (node->checkState(0) != Qt::Checked && !Vse))
                continue;
            const auto pasport = m_TreeControl->Pasporty()->Item(cPasportTree::NodeKey(node));
            if (!pasport)
                continue;
            const QString nazev = vb::CStrOrEmpty(pasport->Caption());
            // The reading date is not part of the test: a building with a batch for the same "od"
            // and "do" is skipped even if the date now entered is different. Its name goes into
            // the summary.
            if (m_Prehled->ExistujeDavka(pasport->ID(), od, az)) {
                m_Preskocene << nazev;
                continue;
            }
            auto row = m_Prehled->CreateItem();
            // The building, periods and date are set before the row builds its protocols and
            // before its key is read for the list; keep this order when adding a field.
            row->setPasport_objekt(pasport->ID());
            row->setPasport_nazev(nazev);
            row->setObdobiOd(od);
            row->setObdobiDo(az);
            row->setDatumOdectu(datum);
            row->setTypProtokolu(1);
            row->VytvorProtokoly(m_Prazdne->isChecked());
            m_Prehled->Add(row, row->Key());
            m_Prubeh->setValue(qMin(m_Prubeh->value() + 1, m_Prubeh->maximum()));
            // Lets the bar repaint during the long loop while holding back keys and clicks, so no
            // tick can change under the running iterator.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        m_Main.ShowStatusText(QStringLiteral("probíhá ukládání protokolů ..."));
        // The bar starts again for the storing pass, now counting batches. If every building was
        // skipped the count is 0, and the maximum stays at 1.
        m_Prubeh->setRange(0, qMax(m_Prehled->Count(), 1));
        m_Prubeh->setValue(0);
        for (const auto& row : m_Prehled->Items()) {
            // A batch that fails to store is only noted by name and the loop goes on. With three
            // buildings of 10, 12 and 8 units where the second fails, m_Vytvoreno ends at 2,
            // m_Jednotek at 18 and m_Neulozene holds one name.
            if (!row->Protokoly()->UlozNoveProtokoly())
                m_Neulozene << row->Pasport_nazev();
            else {
                ++m_Vytvoreno;
                m_Jednotek += row->Protokoly()->Count();
            }
            m_Prubeh->setValue(m_Prubeh->value() + 1);
        }
    });
    m_Prubeh->hide();
    resize(width(), vyska);
    for (QWidget* w : std::initializer_list<QWidget*>{m_Tree, m_Select, m_Create, m_Storno})
        w->setEnabled(true);
    m_Main.ShowStatusText(QString());
}

// Builds the summary from up to three paragraphs: the count, the skipped buildings and those not
// stored. The last two appear only when their lists have names, and more than one paragraph turns
// the information icon into an exclamation mark.
void frmMeridlaProtokolyNew::Zaver() const
{
    QString pocet = QString::number(m_Vytvoreno);
    // The units follow in brackets only when there are some, so a run that stored nothing reports
    // a plain 0. Three noun forms are passed because the Czech word changes with the number.
    if (m_Jednotek > 0)
        pocet += QStringLiteral(" (%1)").arg(CeskyPocet::Pocet(m_Jednotek, QStringLiteral("jednotka"), QStringLiteral("jednotky"),
                                                               QStringLiteral("jednotek")));
    QStringList parts{QStringLiteral("Počet vytvořených odečtových protokolů: %1.").arg(pocet)};
    if (!m_Preskocene.isEmpty())
        parts << QStringLiteral("Pro tyto domy již odečtové protokoly zvoleného zúčtovacího období existují, nové nebyly vytvořeny:\r\n")
                     + m_Preskocene.join(QStringLiteral("\r\n"));
    if (!m_Neulozene.isEmpty())
        parts << QStringLiteral("Odečtové protokoly těchto domů se nepodařilo uložit, nebyly uloženy vůbec:\r\n")
                     + m_Neulozene.join(QStringLiteral("\r\n"));
    prompt::msgBox(parts.join(QStringLiteral("\r\n\r\n")), prompt::Buttons::Ok,
                   parts.size() > 1 ? prompt::Icon::Exclamation : prompt::Icon::Information,
                   QStringLiteral("Vytvoření nových protokolů"));
}
