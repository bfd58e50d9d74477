/*
 * Collects the choices for a new settlement in a modal dialog filled from the agenda: buildings
 * through cPasportTree, services from DruhySluzeb, periods from the Predpisy table. Choosing a
 * service presets its method and type, MetodaKliknuta then fits the fields to the method, and
 * PravidloVytvoreni decides whether the create button is enabled. The dialog ends by hiding, with
 * m_CloseStyle 1 for create and 2 for cancel. FillObjectData reads the widgets themselves, so it
 * has to run after Vytvorit has made the header and before the dialog is destroyed.
 */
#include "KVR/settlement/frmVyuctovaniNew.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cPasportTreeImages.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/enmVyuctovani.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRZaklad/rent/enmPouzitDruhuSluzby.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/imagelist/cImageList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A combo row: the caption in UTF-8 and the number kept as the row's data. Rows are looked up by
// that number, so their order is free except where Form_Load and SluzbaKliknuta pick a row by
// position: row 0 of the methods and row 1 of the areas.
struct NovePolozka {
    const char* Text;
    int Data;
};

const NovePolozka kNoveMetody[] = {
    {"neurčeno", kvrDruhSluzbyVyuctovani_Neurceno},
    {"podle počtu osob", kvrDruhSluzbyVyuctovani_Osoby},
    {"podle měřidel s poměrem", kvrDruhSluzbyVyuctovani_MeridlaPomer},
    {"podle měřidel přímo", kvrDruhSluzbyVyuctovani_MeridlaPrimo},
    {"podle plochy jednotky", kvrDruhSluzbyVyuctovani_Plocha},
    {"teplá voda", kvrDruhSluzbyVyuctovani_TeplaVoda},
    {"fixní měsíční částka", kvrDruhSluzbyVyuctovani_FixniCastka},
    {"rovnoměrné rozdělení", kvrDruhSluzbyVyuctovani_Rovnomerne},
};
// The numbers are compared with a service's Typ_meridla and stored in the header. FillObjectData
// writes 0 when no meter type is chosen, so 0 must not be given to a row here.
const NovePolozka kNoveMeridla[] = {
    {"Studená voda", 1}, {"Teplá voda", 2}, {"Topení", 3}, {"Elektroměry", 4}, {"Plynoměry", 5},
};
// Row 1, the floor area, is the default by its position; a row inserted before it would change the
// default.
const NovePolozka kNovePlochy[] = {
    {"celková", kvrVyuctovaniPlocha_Celkova},
    {"podlahová", kvrVyuctovaniPlocha_Podlahova},
    {"započitatelná (TUV)", kvrVyuctovaniPlocha_TUV},
    {"Započitatelná (teplo)", kvrVyuctovaniPlocha_Teplo},
};

// Taking the array by reference keeps its length N, so the loop needs no separate count.
template <size_t N>
void NoveNaplnit(QComboBox* combo, const NovePolozka (&items)[N])
{
    for (const NovePolozka& item : items)
        combo->addItem(QString::fromUtf8(item.Text), item.Data);
}

// True for the two methods that cannot be created without a meter type.
bool NoveMeridla(int metoda)
{
    return metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer || metoda == kvrDruhSluzbyVyuctovani_MeridlaPrimo;
}

} // namespace

frmVyuctovaniNew::frmVyuctovaniNew(cAgenda& Agenda, QWidget* parent) : QDialog(parent), m_Agenda(Agenda)
{
    setObjectName(QStringLiteral("frmVyuctovaniNew"));
    setWindowTitle(QStringLiteral("Nové vyúčtování služeb"));
    setModal(true);
    m_Tree = new QTreeWidget;
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Sluzby = new QListWidget;
    m_Sluzby->setObjectName(QStringLiteral("lstSluzby"));
    m_Metoda = new QComboBox;
    m_Metoda->setObjectName(QStringLiteral("cboMetoda"));
    m_lblTypMeridla = new QLabel(QStringLiteral("Typ měřidla:"));
    m_lblTypMeridla->setObjectName(QStringLiteral("lblTypMeridla"));
    m_TypMeridla = new QComboBox;
    m_TypMeridla->setObjectName(QStringLiteral("cboTypMeridla"));
    m_TypPlochy = new QComboBox;
    m_TypPlochy->setObjectName(QStringLiteral("cboTypPlochy"));
    m_Vytah = new QCheckBox(QStringLiteral("Vyúčtování výtahu"));
    m_Vytah->setObjectName(QStringLiteral("chkVytah"));
    m_ObdobiOd = new QComboBox;
    m_ObdobiOd->setObjectName(QStringLiteral("cboObdobiOd"));
    m_ObdobiDo = new QComboBox;
    m_ObdobiDo->setObjectName(QStringLiteral("cboObdobiDo"));
    m_Create = new QPushButton(QStringLiteral("&Vytvořit"));
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    m_Storno = new QPushButton(QStringLiteral("Storno"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));

    auto* right = new QGridLayout;
    auto* sluzbyLabel = new QLabel(QStringLiteral("Druh zálohové položky:"));
    right->addWidget(sluzbyLabel, 0, 0, 1, 2);
    right->addWidget(m_Sluzby, 1, 0, 1, 2);
    right->addWidget(new QLabel(QStringLiteral("Metoda vyúčtování:")), 2, 0);
    right->addWidget(m_Metoda, 2, 1);
    right->addWidget(m_lblTypMeridla, 3, 0);
    // The area type takes the meter type's place; one of the two shows.
    auto* typ = new QHBoxLayout;
    typ->setContentsMargins(0, 0, 0, 0);
    typ->addWidget(m_TypMeridla);
    typ->addWidget(m_TypPlochy);
    right->addLayout(typ, 3, 1);
    right->addWidget(m_Vytah, 4, 1);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(new QLabel(QStringLiteral("od:")));
    obdobi->addWidget(m_ObdobiOd);
    obdobi->addWidget(new QLabel(QStringLiteral("do:")));
    obdobi->addWidget(m_ObdobiDo);
    right->addWidget(new QLabel(QStringLiteral("Období:")), 5, 0);
    right->addLayout(obdobi, 5, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_Tree, 1);
    top->addLayout(right, 1);
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("ucLine1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_Create);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    // Two signals lead to the same handler: currentRowChanged covers the keyboard, itemClicked
    // covers a click on the row that is already current, which sets the method back to the
    // service's own. A click on another row runs the handler twice with the same result.
    connect(m_Sluzby, &QListWidget::itemClicked, this, [this] { SluzbaKliknuta(); });
    connect(m_Sluzby, &QListWidget::currentRowChanged, this, [this] { SluzbaKliknuta(); });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // sets the method must call MetodaKliknuta itself.
    connect(m_Metoda, &QComboBox::activated, this, [this] { MetodaKliknuta(); });
    // The area type is not connected, because it has a default row and PravidloVytvoreni does not
    // ask about it.
    for (QComboBox* combo : {m_ObdobiOd, m_ObdobiDo, m_TypMeridla})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { PravidloVytvoreni(); });
    connect(m_Tree, &QTreeWidget::currentItemChanged, this, [this] { PravidloVytvoreni(); });
    connect(m_Create, &QPushButton::clicked, this, &frmVyuctovaniNew::Vytvorit);
    connect(m_Storno, &QPushButton::clicked, this, [this] {
        m_CloseStyle = 2;
        hide();
    });
    Form_Load();
    resize(760, 440);
}

frmVyuctovaniNew::~frmVyuctovaniNew()
{
    if (m_TreeControl) {
        // Detaches the tree control while the QTreeWidget still exists; the widget is a child of
        // the dialog and goes later, with the base class.
        m_TreeControl->setTreeControl(nullptr);
        if (m_TreeControl->Pasporty())
            m_TreeControl->Pasporty()->Clear();
        // Gives up the tree's place among the tenant lookup's users, so the next dialog can take it.
        try {
            // Caught here because an exception that leaves a destructor ends the program.
            m_TreeControl->setConnection(nullptr);
        } catch (const std::exception&) {
            // a lookup already closed with the agenda has no members left
        }
    }
}

void frmVyuctovaniNew::Form_Load()
{
    m_CloseStyle = 2;
    auto images = std::make_shared<cImageList>();
    cPasportTreeImages::Fill(*images);
    m_TreeControl = std::make_unique<cPasportTree>();
    m_TreeControl->setPasShowNajemce(m_Agenda.NastaveniZapnuto(QStringLiteral("PasShowNajemce")));
    m_TreeControl->setConnection(m_Agenda.DataDBConnection());
    // The deleter does nothing, so releasing this pointer does not delete the agenda's tenants.
    // They must therefore outlive the tree control.
    m_TreeControl->setNajemnici(std::shared_ptr<cNajemnici>(m_Agenda.Najemnici(), [](cNajemnici*) { }));
    m_TreeControl->setFormName(objectName());
    m_TreeControl->setTreeControl(m_Tree);
    m_TreeControl->setImageList(images);
    m_TreeControl->setLevelRestriction(3);
    // The value 11 shows the wait cursor; other values bring the normal cursor back.
    connect(m_TreeControl.get(), &cPasportTree::MousePointer, this,
            [this](short value) { value == 11 ? setCursor(Qt::WaitCursor) : unsetCursor(); });
    // Comes after the settings above, so the load finds the connection, the tenants, the images
    // and the level limit in place. A failure is announced and the dialog still opens; without a
    // current building the create button stays disabled.
    if (!m_TreeControl->LoadBasicData())
        prompt::msgBox(QStringLiteral("Nelze načíst strukturu domů !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));

    if (const auto druhy = m_Agenda.Data().DruhySluzeb()) {
        for (const auto& held : *druhy) {
            const auto druh = std::static_pointer_cast<cDruhySluzebItem>(held);
            // Offered as its rent components charge it, whatever the kind itself now says.
            if (druh->Use() && druhy->Zalohovy(*druh)) {
                // The row carries the service's ID, by which SluzbaKliknuta and FillObjectData
                // find the service again; the name is for display.
                auto* entry = new QListWidgetItem(druh->Nazev(), m_Sluzby);
                entry->setData(Qt::UserRole, druh->ID());
            }
        }
    }
    m_Sluzby->setCurrentRow(-1);
    NoveNaplnit(m_Metoda, kNoveMetody);
    m_Metoda->setCurrentIndex(0);
    NoveNaplnit(m_TypMeridla, kNoveMeridla);
    // A QComboBox selects its first row when it is filled, so the choice is cleared to make the
    // clerk pick a meter type.
    m_TypMeridla->setCurrentIndex(-1);
    NoveNaplnit(m_TypPlochy, kNovePlochy);
    m_TypPlochy->setCurrentIndex(1);
    // Setting the method's row above did not run this, and the captions and fields must fit the
    // first method before the dialog shows.
    MetodaKliknuta();
    NactiObdobi();
    m_Create->setEnabled(false);
}

void frmVyuctovaniNew::NactiObdobi()
{
    const auto db = m_Agenda.DAODataDB();
    // Offers the periods that occur in Predpisy. Without a database or a recordset both lists stay
    // empty, and the create button cannot become enabled.
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT DISTINCT Predpisy.Obdobi From Predpisy ORDER BY Predpisy.Obdobi;"), 2)
                       : nullptr;
    if (!rs)
        return;
    for (; !rs->isEOF(); rs->MoveNext()) {
        // A Null period turns into an empty string and is skipped on the next line.
        const QString obdobi = vb::CStr(vb::Nz(rs->value(0), QString()));
        if (obdobi.isEmpty())
            continue;
        const QString text = VyuctovaniUpravy::ObdobiText(obdobi);
        // Kept as a number so that Vytvorit can compare the two ends. FillObjectData turns it back
        // into text, which matches the stored period as long as that has no leading zero: "202401"
        // becomes 202401 and then "202401" again.
        m_ObdobiOd->addItem(text, obdobi.toInt());
        m_ObdobiDo->addItem(text, obdobi.toInt());   // both lists run oldest first, so a clerk looks alike in each
    }
    // Clears the first row that the combos selected while being filled, so both periods must be
    // chosen knowingly.
    m_ObdobiOd->setCurrentIndex(-1);
    m_ObdobiDo->setCurrentIndex(-1);
}

// Gives -1 when no row is chosen; the missing data would otherwise convert to 0 and look like a
// method number.
int frmVyuctovaniNew::Metoda() const
{
    return m_Metoda->currentIndex() < 0 ? -1 : m_Metoda->currentData().toInt();
}

void frmVyuctovaniNew::MetodaKliknuta()
{
    // Runs before the early return, so the button is right without a method too. If the meter type
    // is cleared further down, that combo's signal runs the rule again.
    PravidloVytvoreni();
    const int metoda = Metoda();
    if (metoda < 0)
        return;
    const bool meridla = NoveMeridla(metoda);
    const bool plocha = metoda == kvrDruhSluzbyVyuctovani_Plocha;
    // One label serves both type combos. By area it reads "Plocha:" and the area combo shows; by
    // number of persons it reads "Typ měřidla:" and the meter combo shows disabled, while the lift
    // option is enabled.
    m_lblTypMeridla->setText(plocha ? QStringLiteral("Plocha:") : QStringLiteral("Typ měřidla:"));
    m_lblTypMeridla->setEnabled(meridla || plocha);
    m_TypMeridla->setEnabled(meridla);
    m_TypMeridla->setVisible(!plocha);
    // Clears a type left from an earlier choice, so that FillObjectData stores 0 for a method
    // without meters.
    if (!meridla)
        m_TypMeridla->setCurrentIndex(-1);
    m_TypPlochy->setEnabled(plocha);
    m_TypPlochy->setVisible(plocha);
    const bool osoby = metoda == kvrDruhSluzbyVyuctovani_Osoby;
    m_Vytah->setEnabled(osoby);
    // Unticked as well as disabled, because FillObjectData stores the tick without looking at the
    // method.
    if (!osoby)
        m_Vytah->setChecked(false);
}

void frmVyuctovaniNew::SluzbaKliknuta()
{
    QListWidgetItem* entry = m_Sluzby->currentItem();
    const auto druhy = m_Agenda.Data().DruhySluzeb();
    const auto druh = druhy && entry ? druhy->FindItem(entry->data(Qt::UserRole).toInt()) : nullptr;
    // Without a service, or with a method that the combo does not offer, the index is -1 and the
    // method falls back to row 0, "neurčeno".
    const int index = druh ? m_Metoda->findData(druh->Vyuctovani()) : -1;
    m_Metoda->setCurrentIndex(index < 0 ? 0 : index);
    MetodaKliknuta();
    // A meter type that the combo does not know gives -1, which leaves it empty and the create
    // button disabled until the clerk chooses.
    if (druh && NoveMeridla(Metoda()))
        m_TypMeridla->setCurrentIndex(m_TypMeridla->findData(druh->Typ_meridla()));
    if (druh && Metoda() == kvrDruhSluzbyVyuctovani_Plocha) {
        // An unknown area type falls back to row 1 instead of an empty combo, since
        // PravidloVytvoreni would not notice that the choice is missing.
        const int plocha = m_TypPlochy->findData(druh->Typ_plochy());
        m_TypPlochy->setCurrentIndex(plocha < 0 ? 1 : plocha);
    }
    PravidloVytvoreni();
}

void frmVyuctovaniNew::PravidloVytvoreni()
{
    // The building too: without one the new settlement would have nothing to settle.
    bool enabled = m_Sluzby->currentRow() >= 0 && m_Metoda->currentIndex() >= 0 && m_ObdobiOd->currentIndex() >= 0
        && m_ObdobiDo->currentIndex() >= 0 && m_Tree->currentItem() != nullptr;
    // With building, service and both periods chosen, "podle počtu osob" can be created at once,
    // while "podle měřidel přímo" also waits for a meter type.
    if (enabled && NoveMeridla(Metoda()))
        enabled = m_TypMeridla->currentIndex() >= 0;
    m_Create->setEnabled(enabled);
}

void frmVyuctovaniNew::Vytvorit()
{
    // Equal periods pass and give a settlement of a single period. From 202405 to 202403 is
    // refused, and the dialog stays open with its choices.
    if (m_ObdobiOd->currentData().toInt() > m_ObdobiDo->currentData().toInt()) {
        prompt::msgBox(QStringLiteral("Počáteční období nesmí být pozdější než konečné období."), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Nové vyúčtování služeb"));
        return;
    }
    m_VyuctovaniItem = std::make_shared<cVyuctovaniItem>();
    m_VyuctovaniItem->setMetoda(Metoda());
    // Set before hide(), which ends a running exec(); the opener reads the style right after that.
    m_CloseStyle = 1;
    hide();
}

// Does nothing until Vytvorit has made the header. Building and service are stored as 0 when they
// cannot be found.
void frmVyuctovaniNew::FillObjectData()
{
    cVyuctovaniItem* h = m_VyuctovaniItem.get();
    if (!h)
        return;
    const auto pasporty = m_TreeControl->Pasporty();
    const auto pasport = pasporty && m_Tree->currentItem() ? pasporty->Item(cPasportTree::NodeKey(m_Tree->currentItem())) : nullptr;
    h->setPasport(pasport ? pasport->ID() : 0);
    const int druh = m_Sluzby->currentItem() ? m_Sluzby->currentItem()->data(Qt::UserRole).toInt() : 0;
    h->setDruhSluzby(druh);
    h->setObdobiOd(QString::number(m_ObdobiOd->currentData().toInt()));
    h->setObdobiDo(QString::number(m_ObdobiDo->currentData().toInt()));
    h->setMetoda(Metoda());
    h->setOsobyVytah(m_Vytah->isChecked());
    h->setTypMeridla(m_TypMeridla->currentIndex() >= 0 ? m_TypMeridla->currentData().toInt() : 0);
    // Stored whatever the method is: for a method not by area it is the row left in the hidden
    // combo.
    h->setTyp_plochy(m_TypPlochy->currentData().toInt());
    h->setDatumZpracovani(QDate::currentDate());
    const auto druhy = m_Agenda.Data().DruhySluzeb();
    const auto kind = druhy ? druhy->FindItem(h->DruhSluzby()) : nullptr;
    // The caption joins the service's name and the text of the range with a space. The name is
    // looked up again by the ID just stored in the header.
    h->setOznaceni((kind ? kind->Nazev() : QString()) + u' '
                   + VyuctovaniUpravy::RozsahText(QString::number(m_ObdobiOd->currentData().toInt()),
                                                  QString::number(m_ObdobiDo->currentData().toInt())));
}

void frmVyuctovaniNew::closeEvent(QCloseEvent* event)
{
    // The frame's close counts as Storno; the dialog stays for the opener to read.
    m_CloseStyle = 2;
    event->ignore();
    hide();
}

// Escape arrives here. Setting the style again matters if the dialog is shown a second time after
// a create, when it would still hold 1.
void frmVyuctovaniNew::reject()
{
    m_CloseStyle = 2;
    hide();
}
