/*
 * Builds and runs the card shared by a flat and a non-residential unit, with m_Byt choosing sizes,
 * texts and keys. BuildForm makes the widgets and ends in Form_Load, which raises m_Loading;
 * ReadData then loads passport and unit, fills the fields and the group tree, and lowers the flag,
 * so it has to run after BuildForm. A click in the tree fills the list on the right, and a chosen
 * row opens an editor picked by its key. Edits gather behind m_Changed until SaveData, while
 * tenant and property group events store the passport at once. Release cuts the card off from its
 * objects.
 */
#include "KVR/passports/frmPasportJednotky.h"

#include "KVR/passports/TwipsRect.h"
#include "KVR/passports/cPasportHistorie.h"
#include "KVR/passports/cPasportRevize.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/IPasportDomuEvidence.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/passports/PasportUnitRecord.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportDomu.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/passports/cSymbolJednotky.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cNajemceItem.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/cReadScope.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QDate>
#include <QTreeWidget>

namespace {

using modPasportJednotky::enmEditor;

// Width of the splitter in twips. The tree ends at 120 + 2580 = 2700 and the list starts at 2700 +
// 90 = 2790, so a change here also needs the list's left edge in BuildForm moved.
constexpr int kJednotkySplitter = 90;

int JednotkyTwips(int pixels)
{
    return twips::fromPixels(pixels);
}

// Handlers of the collections' events leave their errors behind.
template <class Body>
void Quiet(Body&& body)
{
    // Swallows every exception, so a failed refresh does not travel back into the collection that
    // raised the event. Use it only where the row or tree text may stay stale.
    try {
        body();
    } catch (...) {
    }
}

} // namespace

// Creates no child widgets: until BuildForm runs the card has no fields to fill. The object name
// set here also goes into the error sources made by Zdroj, so it has to be set before the first
// trapped call.
frmPasportJednotky::frmPasportJednotky(IMainWindow& Main, cAgenda& Agenda, bool Byt, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Byt(Byt)
{
    setObjectName(Byt ? cmd::frmPasportBytu : cmd::frmPasportProstor);
    setWindowTitle(Byt ? QStringLiteral("Pasport bytu") : QStringLiteral("Nebytový prostor"));
}

frmPasportJednotky::~frmPasportJednotky()
{
    // Usually a second pass after closeEvent; resetting empty pointers does nothing, so both paths
    // may call it.
    Release();
}

QString frmPasportJednotky::Zdroj(const char* Procedure) const
{
    // Both texts go in through one arg call, so a percent sign in the first is not taken for a
    // placeholder of the second.
    return QStringLiteral("KVR.%1.%2").arg(objectName(), QLatin1String(Procedure));
}

// ---- the form

void frmPasportJednotky::BuildForm()
{
    // Twips. For a flat the tabs end at 120 + 2775 = 2895 and the lower part starts at 3000; for
    // other units 120 + 2175 = 2295 and 2400. Both keep a gap of 105, so tabHeight and top have to
    // change together.
    const int tabHeight = m_Byt ? 2775 : 2175;
    const int top = m_Byt ? 3000 : 2400;
    const int height = m_Byt ? 2775 : 3015;
    tsPasport = new QTabWidget(this);
    tsPasport->setObjectName(m_Byt ? QStringLiteral("tsPasportBytu") : QStringLiteral("tsPasport"));
    tsPasport->setGeometry(TwipsRect(120, 120, 7815, tabHeight));
    const QString frame = m_Byt ? QStringLiteral("fraPasByt") : QStringLiteral("fraPasport");
    auto* zakladni = new QWidget;
    zakladni->setObjectName(frame + u'1');
    auto* plocha = new QWidget;
    plocha->setObjectName(frame + u'2');
    tsPasport->addTab(zakladni, QStringLiteral("Základní údaje"));
    tsPasport->addTab(plocha, QStringLiteral("Plocha"));
    BuildZakladni(zakladni);

    // The order fixes the meaning of the txtPlocha index: 0 total, 1 floor, 2 hot water, 3
    // heating. ReadData, SaveData and VypocetPlochyBytu rely on the same order.
    const char* labels[] = {"Celková plocha:", "Podlahová plocha:", "Započitatelná (TÚV):", "Započitatelná (teplo):"};
    // Left edge of the second column of boxes. Its captions start 1650 to the left and are 1620
    // wide: for a flat 5760 - 1650 = 4110, ending at 5730, 30 short of the box.
    const int right = m_Byt ? 5760 : 5040;
    const auto label = [&](const char* text, int left, int top_, int width) {
        auto* caption = new QLabel(QString::fromUtf8(text), plocha);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(TwipsRect(left, top_ + 15, width, 255));
    };
    // Rows lie 360 apart, at 240, 600, 960 and 1320; the second column reuses the first two, so
    // its boxes line up with these.
    for (int i = 0; i < 4; ++i) {
        label(labels[i], 30, 240 + 360 * i, 1950);
        txtPlocha[i] = new ucTextBox(plocha);
        txtPlocha[i]->setObjectName(QStringLiteral("txtPlocha%1").arg(i));
        txtPlocha[i]->setNumericOnly(true);
        txtPlocha[i]->setAlignment(1);
        txtPlocha[i]->setGeometry(TwipsRect(2040, 240 + 360 * i, 1170, 285));
    }
    BuildPlocha(plocha);
    label("Počet místností:", right - 1650, 240, 1620);
    txtPocetMistnosti = new ucTextBox(plocha);
    txtPocetMistnosti->setObjectName(QStringLiteral("txtPocetMistnosti"));
    txtPocetMistnosti->setNumericOnly(true);
    txtPocetMistnosti->setAlignment(m_Byt ? 0 : 1);
    txtPocetMistnosti->setGeometry(TwipsRect(right, 240, 1095, 285));
    label("Variabilní symbol:", right - 1650, 600, 1620);
    txtVarSymbol = new ucTextBox(plocha);
    txtVarSymbol->setObjectName(QStringLiteral("txtVarSymbol"));
    txtVarSymbol->setMaxLength(20);
    txtVarSymbol->setToolTip(QStringLiteral("Variabilní symbol předepisovaných plateb"));
    txtVarSymbol->setGeometry(TwipsRect(right, 600, 1695, 285));
    // Filling the boxes in ReadData may raise Change as well; SetChanged ignores it while
    // m_Loading is set, so a freshly read card is not taken for an edited one.
    for (ucTextBox* box : {txtPlocha[0], txtPlocha[1], txtPlocha[2], txtPlocha[3], txtPocetMistnosti, txtVarSymbol})
        connect(box, &ucTextBox::Change, this, [this] { SetChanged(); });

    tvwSkupiny = new QTreeWidget(this);
    tvwSkupiny->setObjectName(QStringLiteral("tvwSkupiny"));
    tvwSkupiny->setHeaderHidden(true);
    tvwSkupiny->setGeometry(TwipsRect(120, top, 2580, height));
    pctMove = new QFrame(this);
    pctMove->setObjectName(QStringLiteral("pctMove"));
    pctMove->setCursor(Qt::SizeHorCursor);
    pctMove->setGeometry(TwipsRect(2700, top, kJednotkySplitter, height));
    lvwPolozky = new QTreeWidget(this);
    lvwPolozky->setObjectName(QStringLiteral("lvwPolozky"));
    lvwPolozky->setRootIsDecorated(false);
    lvwPolozky->setHeaderLabels({QStringLiteral("Položka"), QStringLiteral("Hodnota")});
    lvwPolozky->setColumnWidth(0, twips::toPixels(3000));
    lvwPolozky->setColumnWidth(1, twips::toPixels(m_Byt ? 2160 : 2000));
    lvwPolozky->setGeometry(TwipsRect(2790, top, 5175, height));
    lvRevize = new QTreeWidget(this);
    lvRevize->setObjectName(QStringLiteral("lvRevize"));
    lvRevize->setRootIsDecorated(false);
    lvRevize->setHeaderLabels({QStringLiteral("Název zařízení"), QStringLiteral("Poslední revize"),
                               QStringLiteral("Příští revize"), QStringLiteral("Umístění"), QStringLiteral("Odp. osoba"),
                               QStringLiteral("Dodavatel"), QStringLiteral("Typ zařízení")});
    const int widths[] = {2400, 1320, 1080, 2400, 1800, 2400, 2400};
    for (int i = 0; i < 7; ++i)
        lvRevize->setColumnWidth(i, twips::toPixels(widths[i]));
    lvRevize->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    lvRevize->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    lvRevize->header()->setSectionsClickable(true);
    // Both lists take the same place and one is shown at a time: tvwSkupiny_NodeClick swaps them,
    // and resizeEvent keeps position and size equal.
    lvRevize->setGeometry(lvwPolozky->geometry());
    lvRevize->hide();

    // Key presses reach the tree widget itself, but mouse events of a Qt item view go to its
    // viewport. That is why lvwPolozky is watched directly and lvRevize through viewport().
    pctMove->installEventFilter(this);
    lvwPolozky->installEventFilter(this);
    lvRevize->viewport()->installEventFilter(this);
    // The first signal covers moves by keyboard, the second clicks. A click on another node raises
    // both; the second call ends at the m_Tag comparison, so the group is not read twice.
    connect(tvwSkupiny, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { tvwSkupiny_NodeClick(node); });
    connect(tvwSkupiny, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvwSkupiny_NodeClick(node); });
    // Opening a value needs a click on a row first. The flag is used up by a double click here or
    // by Enter in eventFilter, so the next opening needs a new click.
    connect(lvwPolozky, &QTreeWidget::itemClicked, this, [this] { m_ItemClicked = true; });
    connect(lvwPolozky, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_ItemClicked)
            return;
        ZadejHodnotu();
        m_ItemClicked = false;
    });

    // Needs both lists to exist already. The passport is handed over as a function, not as a
    // value, because ReadData creates it only later and Release drops it; the loading flag goes as
    // a pointer for the same reason.
    m_Revize = std::make_unique<cPasportRevize>(cPasportRevize::Karta{
        this, m_Main, m_Agenda, lvRevize, lvwPolozky, [this] { return m_Pasport; }, &m_Loading,
        [this] {
            // Gives "house / unit". When the house cannot be loaded its part stays empty and the
            // text starts with the slash.
            const auto dum = PasportDomu();
            return (dum ? dum->Nazev() : QString()) + QStringLiteral(" / ") + Nazev();
        },
        QStringLiteral("KVR.") + objectName()});
    connect(lvRevize, &QTreeWidget::itemClicked, this, [this] { m_Revize->OnItemClicked(); });
    connect(lvRevize, &QTreeWidget::itemDoubleClicked, this, [this] { m_Revize->OnDoubleClick(); });
    connect(lvRevize->header(), &QHeaderView::sectionClicked, this, [this](int column) { m_Revize->OnHeaderClick(column); });
    m_Historie = std::make_unique<cPasportHistorie>(*this);
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    Form_Load();
}

void frmPasportJednotky::Form_Load()
{
    resize(sizeHint());
    setWindowIcon(HouseIcon::Icon());
    m_Changed = false;
    m_ItemClicked = false;
    // Stays set until the end of ReadData, so the filling of fields between the two does not count
    // as an edit.
    m_Loading = true;
}

QSize frmPasportJednotky::sizeHint() const
{
    // The lower part ends at 3000 + 2775 = 5775 for a flat and at 2400 + 3015 = 5415 otherwise;
    // both heights leave 1410 below it, which resizeEvent then hands to the lists.
    return TwipsRect(0, 0, m_Byt ? 8400 : 8235, m_Byt ? 7185 : 6825).size();
}

// ---- reading and saving

bool frmPasportJednotky::ReadData()
{
    // False comes back when the passport row or the unit record does not load. A unit object whose
    // record failed still gets its tree, yet the result is false.
    const bool read = datafiles::Trap(Zdroj("ReadData"), false, [&] {
        // The passport, its values, the unit record and the row texts' collections under one lock.
        const cReadScope scope(m_Agenda.DataDBConnection());
        m_Pasport = std::make_shared<cPasport>();
        m_Pasport->setConnection(m_Agenda.DataDBConnection());
        if (!m_Pasport->LoadData(m_RecordID, true))
            return false;
        // Kept in a member because TitulekKarty uses the house name for each title without another
        // query.
        m_Dum = NazevDomu();
        m_Jednotka = Jednotka(*m_Pasport);
        const bool unit = m_Jednotka && m_Jednotka->LoadData(0);
        if (unit) {
            ZobrazZakladni();
            for (int i = 0; i < 4; ++i) {
                const float values[] = {m_Jednotka->Celkova_plocha(), m_Jednotka->Podlahova_plocha(),
                                        m_Jednotka->Zapocitatelna_tuv(), m_Jednotka->Zapocitatelna_teplo()};
                txtPlocha[i]->setText(modPasportJednotky::Plocha(values[i]));
            }
            txtPocetMistnosti->setText(vb::CStr(QVariant(m_Jednotka->PocetMistnosti())));
            txtVarSymbol->setText(m_Jednotka->VariabilniSymbol());
            // Subscribed only after the unit has loaded, because the handlers use both m_Pasport
            // and m_Jednotka without checking them.
            ConnectPasport();
            ConnectJednotka();
        }
        // The tree needs the unit record for its row texts.
        if (m_Jednotka)
            NactiStromSkupin();
        return unit;
    }, true);
    // Stands outside the trapped body, so an early return of false lowers the flag too. It must
    // come after the tree is filled: tvwSkupiny_NodeClick lets its errors out to this load only
    // while the flag is up.
    m_Loading = false;
    return read;
}

// False does not always mean a failure: it also comes back when nothing was changed or when the
// clerk chose not to keep a shared symbol. After a failed write m_Changed stays set, so the next
// call tries again.
bool frmPasportJednotky::SaveData()
{
    // The symbol is asked about before any field goes into the objects, since SymbolPonechat
    // compares the box with the symbol still held by m_Jednotka.
    if (!m_Changed || !SymbolPonechat())
        return false;
    const bool saved = datafiles::Trap(Zdroj("SaveData"), false, [&] {
        UlozZakladni();
        const QString nazev = Nazev();
        m_Jednotka->setNazev(nazev);
        // An empty name goes into the unit, but the passport keeps its former caption.
        if (!nazev.isEmpty())
            m_Pasport->setCaption(nazev);
        const auto area = [](ucTextBox* box) { return vb::CSng(box->NumericValue(4)); };
        m_Jednotka->setCelkova_plocha(area(txtPlocha[0]));
        m_Jednotka->setPodlahova_plocha(area(txtPlocha[1]));
        m_Jednotka->setZapocitatelna_tuv(area(txtPlocha[2]));
        m_Jednotka->setZapocitatelna_teplo(area(txtPlocha[3]));
        m_Jednotka->setPocetMistnosti(area(txtPocetMistnosti));
        m_Jednotka->setVariabilniSymbol(txtVarSymbol->Text());
        // The passport's row, its values and the unit's row go together or not at all.
        EntityTransaction transaction(m_Pasport->Connection());
        // The order matters: Commit is reached only when both writes succeeded, and m_Changed is
        // cleared only after it.
        if (!m_Pasport->SaveData(false) || !m_Jednotka->SaveData() || !transaction.Commit())
            return false;
        m_Changed = false;
        return true;
    }, true);
    // Done after the commit, so the tree does not show a caption that was not stored.
    if (saved)
        UpdateCaption();
    return saved;
}

// True lets the save go on. An unchanged symbol passes without a question even if other units
// carry it. Example: the unit holds 100 and the box says 200; if another unit carries 200 the
// clerk is asked, and on No the save stops with the edits still in the boxes.
bool frmPasportJednotky::SymbolPonechat()
{
    const QString vs = txtVarSymbol->Text();
    if (!m_Jednotka || vs == m_Jednotka->VariabilniSymbol())
        return true;
    QStringList jine;
    // When the lookup itself fails the save stops too, rather than storing a symbol nobody could
    // compare.
    if (!datafiles::Trap(Zdroj("SymbolPonechat"), false, [&] {
            jine = cSymbolJednotky::Jine(m_Agenda.DataDBConnection(), vs, m_Pasport->ID());
            return true;
        }, true))
        return false;
    if (jine.isEmpty())
        return true;
    // Stored agendas may hold such pairs: the clerk keeps it, knowing its payments wait for him.
    const prompt::Answer answer = prompt::msgBox(
        QStringLiteral("Variabilní symbol %1 nese již %2. Platbě pod symbolem, který nese více pronajatých jednotek, "
                       "program plátce nenavrhne, vyberete jej sami. Ponechat symbol i u této jednotky?")
            .arg(vs, jine.join(QStringLiteral(", "))),
        prompt::Buttons::YesNo, prompt::Icon::Question, Titulek());
    if (answer == prompt::Answer::Yes)
        return true;
    // The box lies on the area tab, and its parent is that tab's page. The page has to be brought
    // forward first, or the focus would go to a field the clerk cannot see.
    tsPasport->setCurrentWidget(txtVarSymbol->parentWidget());
    txtVarSymbol->setFocus();
    return false;
}

void frmPasportJednotky::UpdateCaption()
{
    frmPasportsTree* tree = Strom();
    if (!tree)
        return;
    // Without a numeric tenant in the passport the name is left empty and the tenancies are not
    // searched. Does nothing when no passport tree is open.
    tree->UpdateCaption(m_Pasport->ID(), Nazev(), vb::IsNumeric(m_Pasport->Najemce()) ? JmenovanyDnes() : QString());
}

QString frmPasportJednotky::JmenovanyDnes() const
{
    // Looks at today's date, so a tenancy that starts later gives no name yet; an empty text means
    // nobody is named today.
    const auto najemce = m_Pasport->NajemceObj()->JmenovanyKeDni(vb::Date());
    return najemce ? najemce->Nazev() : QString();
}

QString frmPasportJednotky::TitulekKarty(const QString& Najemce) const
{
    // With all parts known the title reads "unit (tenant) (house)"; without a house name the last
    // bracket is left out. Each arg call takes both texts at once, so a percent sign in a name
    // stays as typed.
    const QString jednotka = QStringLiteral("%1 (%2)").arg(Nazev(), Najemce);
    return m_Dum.isEmpty() ? jednotka : QStringLiteral("%1 (%2)").arg(jednotka, m_Dum);
}

QString frmPasportJednotky::NazevDomu() const
{
    const auto db = m_Agenda.DAODataDB();
    // A house ID of 0 means there is nothing to look up. That, a lacking database and a missing
    // row all end in an empty name, which TitulekKarty accepts.
    const auto rs = db && m_PasportDomuID != 0
        ? db->OpenRecordset(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), cDAODBServices::dbOpenSnapshot,
                            {m_PasportDomuID})
        : nullptr;
    if (!rs)
        return QString();
    const QString nazev = rs->isEOF() ? QString() : vb::CStrOrEmpty(rs->value(QStringLiteral("Caption")));
    rs->Close();
    return nazev;
}

frmPasportsTree* frmPasportJednotky::Strom() const
{
    // Returns the first tree found among the open windows, or null, which the callers have to
    // check. The pointer is not kept, as the clerk may close the tree at any time.
    for (QMdiSubWindow* sub : m_Main.MdiArea()->subWindowList())
        if (auto* tree = qobject_cast<frmPasportsTree*>(sub->widget()))
            return tree;
    return nullptr;
}

std::shared_ptr<cPasportDomu> frmPasportJednotky::PasportDomu()
{
    // Loaded on first use and then kept. A failed load is not remembered: the caller gets null and
    // the next call tries again.
    if (m_PasportDomu)
        return m_PasportDomu;
    auto dum = std::make_shared<cPasportDomu>();
    dum->setDAODB(m_Agenda.DAODataDB());
    dum->setConnection(m_Agenda.DataDBConnection());
    if (!dum->LoadDataFromPasport(m_PasportDomuID))
        return nullptr;
    m_PasportDomu = dum;
    return m_PasportDomu;
}

void frmPasportJednotky::SetChanged()
{
    if (!m_Loading)
        m_Changed = true;
}

// ---- the value tree

void frmPasportJednotky::NactiStromSkupin()
{
    tvwSkupiny->clear();
    if (m_Pasport->Values())
        modPasportKarta::NactiSkupiny(tvwSkupiny, *m_Pasport->Values(), nullptr);
    if (QTreeWidgetItem* first = tvwSkupiny->topLevelItem(0)) {
        // With signals blocked the group is shown by the direct call below. An exception from it
        // then climbs straight to ReadData's trap instead of passing through Qt's signal code.
        const QSignalBlocker quiet(tvwSkupiny);
        tvwSkupiny->setCurrentItem(first);
        tvwSkupiny_NodeClick(first);
    }
    // Added after the first node was chosen, so a passport without value groups does not open on
    // the revisions.
    modPasportKarta::PridejRevize(tvwSkupiny);
}

void frmPasportJednotky::tvwSkupiny_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    const QString tag = Node->data(0, modPasportKarta::kTagRole).toString();
    // A repeated click on the shown node changes nothing, so the row selected in the list survives
    // it.
    if (tag == m_Tag)
        return;
    // Also the path prefix that ObecnaHodnota puts before a row's key, so it has to match the
    // group whose rows are in the list.
    m_Tag = tag;
    if (Node->data(0, Qt::UserRole).toString() == modPasportKarta::kRevize) {
        m_Revize->Show();
        return;
    }
    const auto show = [&] {
        const auto group = m_Pasport->ValueObject(tag);
        // isHidden tells whether this list itself was hidden. isVisible would also be false while
        // the card is not yet on screen, as during loading.
        if (lvwPolozky->isHidden()) {
            lvwPolozky->show();
            lvRevize->hide();
        }
        lvwPolozky->clear();
        if (group->Values())
            modPasportKarta::NaplnRadky(lvwPolozky, *group->Values(), [this](const cPasportValue& value) {
                return modPasportJednotky::RadekText(value, m_Byt, *m_Pasport, *m_Jednotka);
            });
        return true;
    };
    // While the card loads a failure fails the load; later it is told and the card goes on.
    if (m_Loading)
        show();
    else
        datafiles::Trap(Zdroj("tvwSkupiny_NodeClick"), false, show, true);
}

void frmPasportJednotky::ZadejHodnotu()
{
    QTreeWidgetItem* row = lvwPolozky->currentItem();
    // The list was rebuilt after the click: nothing is selected.
    if (!row || lvwPolozky->isHidden())
        return;
    datafiles::Trap(Zdroj("ZadejHodnotu"), false, [&] {
        const QString key = row->data(0, Qt::UserRole).toString();
        // The row's key decides: general values and meters have their own branch, and each
        // remaining editor kind goes to the history windows.
        switch (const enmEditor editor = modPasportJednotky::Editor(key, m_Byt)) {
        case enmEditor::Obecna: ObecnaHodnota(row); break;
        case enmEditor::Meridla: MeridlaHodnot(row); break;
        default: OtevriHistorii(editor); break;
        }
        return true;
    }, true);
}

void frmPasportJednotky::OtevriHistorii(modPasportJednotky::enmEditor Editor)
{
    m_Historie->Otevri(Editor);
}

void frmPasportJednotky::ObecnaHodnota(QTreeWidgetItem* Row)
{
    const modPasportKarta::Titulky texty{
        Titulek(), m_Byt ? Titulek() : QStringLiteral("Pasport nebytového prostoru"), Zdroj("ZadejObecnouHodnotu")};
    // The value's path is the group tag, a backslash and the row key: tag G and key K give G\K.
    // m_Changed is set only when the editor reports a change; SaveData then writes the values with
    // the passport.
    if (modPasportKarta::ZadejObecnouHodnotu(this, *m_Pasport, m_Tag + u'\\' + Row->data(0, Qt::UserRole).toString(), Row,
                                             texty))
        m_Changed = true;
}

void frmPasportJednotky::MeridlaHodnot(QTreeWidgetItem* Row)
{
    const int urceni = modPasportJednotky::UrceniMeridla(Row->data(0, Qt::UserRole).toString());
    const QString kind = m_Byt ? QStringLiteral("PASBYTMERIDLO") : QStringLiteral("PASPROSTORMERIDLO");
    // Null for a non-residential unit, whose meter window therefore gets no rooms.
    const auto byt = std::dynamic_pointer_cast<cPasportBytu>(m_Jednotka);
    // The identifier joins purpose and record: purpose 2 of record 57 gives 2_57, so another
    // purpose or another unit gets a different one.
    modPasportKarta::OtevriEvidenci(m_Main, this, cmd::frmMeridla, kind,
                                    QStringLiteral("%1_%2").arg(urceni).arg(m_RecordID), m_RecordID,
                                    QStringLiteral("Měřidla (%1) - %2").arg(Row->text(0), windowTitle()),
                                    QStringLiteral("Nelze načíst tabulku měřidel !"), [&](IPasportDomuEvidence& window) {
                                        window.setUrceniMeridla(urceni);
                                        if (byt)
                                            window.setMistnosti(byt->Mistnosti());
                                    });
}

// ---- the unit's events

std::function<void()> frmPasportJednotky::Guarded(std::function<void()> Action)
{
    // The collections may outlive the card in the history windows.
    const std::weak_ptr<bool> alive = m_Alive;
    // Holds only a weak reference, so a handler left in a collection does not keep the card alive.
    // Once Release has reset m_Alive the call does nothing and does not reach the dropped objects.
    return [alive, Action = std::move(Action)] {
        if (alive.lock())
            Action();
    };
}

void frmPasportJednotky::ObnovRadek(const QString& Key)
{
    Quiet([&] {
        // Only the group now in the list is searched. If another one is shown there is no such row
        // and nothing is done; the text is made anew when its group is opened.
        if (QTreeWidgetItem* row = modPasportKarta::Radek(lvwPolozky, Key))
            modPasportKarta::OznacRadek(row, modPasportJednotky::TabulkaText(Key, m_Byt, *m_Pasport, *m_Jednotka), true);
    });
}

void frmPasportJednotky::ConnectPasport()
{
    m_Pasport->NajemceChanged.Connect(Guarded([this] { NajemceChanged(); }));
    m_Pasport->MajetkovaSkupinaChanged.Connect(Guarded([this] { MajetkovaSkupinaChanged(); }));
    m_Pasport->PocetObyvatelChanget.Connect(Guarded([this] { ObnovRadek(modPasportJednotky::KlicObyvatel(m_Byt)); }));
    m_Jednotka->VztahNajemceChanged.Connect(Guarded([this] { ObnovRadek(QStringLiteral("VZTAH")); }));
    // Changed rooms recompute the areas in the boxes; the stored unit keeps its old figures until
    // SaveData.
    m_Jednotka->MistnostiChanged.Connect(Guarded([this] { Quiet([this] { VypocetPlochyBytu(); }); }));
}

void frmPasportJednotky::NajemceChanged()
{
    const auto najemci = m_Pasport->NajemceObj();
    const auto active = najemci->NajemcePasportu(vb::Date());
    // Nobody renting today gives a null value, which UpdateCaption later reads as no tenant
    // because it is not numeric.
    m_Pasport->setNajemce(active ? QVariant(active->Najemnik()) : QVariant());
    // Stored at once and not left for the SAVE key; m_Changed is untouched, so other pending edits
    // still wait for SaveData.
    m_Pasport->SaveData(true);
    ZobrazNajemce();
    ObnovRadek(QStringLiteral("NAJEMCE"));
    Quiet([&] {
        // A tenancy from a later day waits for it: till then the tree names who rents the unit today.
        if (frmPasportsTree* tree = Strom())
            tree->UpdateCaption(m_Pasport->ID(), Nazev(), JmenovanyDnes());
    });
}

void frmPasportJednotky::MajetkovaSkupinaChanged()
{
    // Copies the group now active in the collection into the passport before saving, so the row
    // and the collection agree. This too is stored without waiting for SAVE.
    m_Pasport->setMajetkovaSkupina(m_Pasport->MajetkovaSkupinaObj()->ActiveKodItem());
    m_Pasport->SaveData(true);
    ObnovRadek(QStringLiteral("MAJETKOVASKUPINA"));
}

// ---- areas

void frmPasportJednotky::VypocetPlochyBytu()
{
    const cBusyCursor busy(this);
    datafiles::Trap(Zdroj("VypocetPlochyBytu"), false, [&] {
        const auto plochy = modPasportJednotky::VypocetPlochy(*m_Jednotka->Mistnosti(), m_Byt);
        // Without a result the boxes keep what they hold and the card is not marked as changed.
        if (!plochy)
            return false;
        txtPlocha[0]->setText(plochy->Celkova);
        txtPlocha[1]->setText(plochy->Podlahova);
        txtPlocha[2]->setText(plochy->Tuv);
        txtPlocha[3]->setText(plochy->Teplo);
        txtPocetMistnosti->setText(plochy->PocetMistnosti);
        // Set directly and not through SetChanged, so the new areas count as an edit whether or
        // not the boxes report one.
        m_Changed = true;
        return true;
    }, true);
}

// ---- keys, mouse and layout

bool frmPasportJednotky::eventFilter(QObject* watched, QEvent* event)
{
    // The card's fields are watched before the lists are built.
    if (!lvRevize)
        return false;
    // The mouse position is relative to the splitter, so its own x is added to get the place in
    // the card: splitter at 180 and mouse at 10 means 190 pixels. Returning false lets the event
    // go on to the widget.
    if (watched == pctMove && event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            modPasportKarta::PosunDelic(this, pctMove, tvwSkupiny, {lvwPolozky, lvRevize},
                                        JednotkyTwips(pctMove->x()) + JednotkyTwips(int(mouse->position().x())));
        return false;
    }
    if (watched == lvRevize->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_Revize->OnRightButtonUp();
        return false;
    }
    if (watched == lvwPolozky && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter works only after a click on a row; moving there by keyboard alone does not open a
        // value. True consumes the key so the list does not handle it again.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_ItemClicked) {
            ZadejHodnotu();
            m_ItemClicked = false;
            return true;
        }
    }
    return false;
}

void frmPasportJednotky::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt may send a resize before BuildForm has made the widgets, and a minimized window has no
    // useful size.
    if (isMinimized() || !tvwSkupiny)
        return;
    lvRevize->move(lvwPolozky->pos());
    // All sums are in twips with a margin of 120. With the list at 2790 a card 6045 wide gives
    // 3135, the smallest width still applied; on a narrower card the list keeps its last size.
    const int w = JednotkyTwips(width()) - JednotkyTwips(lvwPolozky->x()) - 120;
    if (w >= 3135) {
        lvwPolozky->resize(twips::toPixels(w), lvwPolozky->height());
        lvRevize->resize(lvwPolozky->size());
        modPasportKarta::SirkaHodnot(lvwPolozky);
    }
    const int left = JednotkyTwips(tsPasport->x());
    // With the tabs at 120 both formulas come to the width less 240: a flat's 8400 gives 8160,
    // above its limit of 7875.
    const int t = m_Byt ? JednotkyTwips(width()) - left - 120 : JednotkyTwips(width()) - 2 * left;
    if (t >= (m_Byt ? 7875 : 7815))
        tsPasport->resize(twips::toPixels(t), tsPasport->height());
    // A flat at its first height gives 7185 - 3000 - 120 = 4065. Below 1215 the four parts keep
    // their height; otherwise they get the same one, so the splitter stays as tall as the lists.
    const int h = JednotkyTwips(height()) - JednotkyTwips(tvwSkupiny->y()) - 120;
    if (h >= 1215)
        for (QWidget* part : {static_cast<QWidget*>(tvwSkupiny), static_cast<QWidget*>(pctMove),
                              static_cast<QWidget*>(lvwPolozky), static_cast<QWidget*>(lvRevize)})
            part->resize(part->width(), twips::toPixels(h));
}

// ---- the main window's keys

std::optional<int> frmPasportJednotky::MainFormAction(const QString& Key)
{
    if (Key != QLatin1String("SAVE"))
        return NotHandled;
    // The key counts as handled even when nothing was saved; the result of SaveData is not passed
    // on.
    SaveData();
    return Handled;
}

bool frmPasportJednotky::MainFormMenuAction(int Code)
{
    m_Revize->MenuAction(Code);
    return true;
}

void frmPasportJednotky::SetToolbarSavePrintPreview(bool Enabled)
{
    modPasportKarta::SetToolbarSavePrintPreview(m_Main, Enabled);
}

void frmPasportJednotky::ActivationChanged()
{
    // Closing a window activates another one and raises this signal again; a closed card must not
    // touch the toolbar any more.
    if (!m_Closed)
        modPasportKarta::SledujAktivaci(m_Main, this, m_Active);
}

// ---- closing

void frmPasportJednotky::closeEvent(QCloseEvent* event)
{
    // A second close after the first has gone through is accepted without asking again.
    if (m_Closed) {
        event->accept();
        return;
    }
    // SaveData is passed in so pending edits can be stored on the way out. On a refusal the card
    // stays open with its objects intact, because Release comes later.
    if (!modPasportKarta::SmiZavrit(m_Changed, Titulek(), [this] { return SaveData(); })) {
        event->ignore();
        return;
    }
    // Set before the instance is removed and the objects are released, so a close or activation
    // arriving meanwhile finds the card already closed.
    m_Closed = true;
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    Release();
    m_Active = false;
    SetToolbarSavePrintPreview(false);
    event->accept();
}

void frmPasportJednotky::Release()
{
    // Goes first: it silences the guarded handlers before the objects they use are dropped, as the
    // collections may live on in other windows.
    m_Alive.reset();
    m_Jednotka.reset();
    m_Pasport.reset();
    // The house is detached from the database before the card lets go of it.
    if (m_PasportDomu)
        m_PasportDomu->setDAODB(nullptr);
    m_PasportDomu.reset();
}
