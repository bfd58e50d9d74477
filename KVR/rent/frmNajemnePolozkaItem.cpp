/*
 * Builds and runs the dialog that edits one rent item. The constructor lays out the fields, lets
 * the data file's links choose the account mode and connects the code lists before loading them,
 * so that their load events fill the combos. setNajemnePolozka then copies the item into the
 * fields, and cmdOK_Click checks them and writes them back into the same shared item. Each way of
 * closing ends in Hide, which records the close style that Uprav turns into its result. The DOUBLE
 * chart has to be filled before the item is handed over, because filling it clears the account
 * combo.
 */
#include "KVR/rent/frmNajemnePolozkaItem.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/rent/RentTabOrder.h"
#include "KVR/rent/cDataPicker.h"
#include "KVR/rent/cDoubleOsnova.h"
#include "KVR/rent/SipoKodyCombo.h"
#include "KVR/rent/cUctovePickery.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/session/cNajemneNazvy.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRdata/access/DoubleRows.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/currency/MoneyText.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/twips/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

const QString kPolozkaFormsKey = QStringLiteral("Software\\Tomvik\\KVR\\Forms");
const QString kPolozkaMember = QStringLiteral("frmNajemneDefiniceNew");
// The column of the fields: the labels take the room their texts need.
constexpr int kPolozkaField = 1560;

// Positions are given in twips and converted to pixels here. A width of 0 leaves the widget's size
// alone, and a width without a height takes the height from the size hint, as the labels do.
void PolozkaAt(QWidget* w, int left, int top, int width = 0, int height = 0)
{
    w->move(twips::toPixels(left), twips::toPixels(top));
    if (width > 0)
        w->resize(twips::toPixels(width), height > 0 ? twips::toPixels(height) : w->sizeHint().height());
}

void PolozkaRefuse(const char* text, const QString& title)
{
    prompt::msgBox(QString::fromUtf8(text), prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

} // namespace

frmNajemnePolozkaItem::frmNajemnePolozkaItem(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent)
    : cStavDialog(parent), m_Agenda(Agenda), m_oSIPOKody(std::move(SIPOKody))
{
    setObjectName(QStringLiteral("frmNajemnePolozkaItem"));
    setWindowTitle(QStringLiteral("Položka předpisu"));
    setWindowIcon(HouseIcon::Icon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A label starts 30 twips below the given top, to line up with the text inside its field. It
    // runs from 210 for 1560 - 240 = 1320 twips, so it ends at 1530, just short of the field
    // column.
    const auto label = [this](const char* text, int top) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        PolozkaAt(l, 210, top + 30, kPolozkaField - 240);
        return l;
    };
    // NoInsert keeps Enter from adding typed text to the list. Entries come only from the code
    // lists, and the validation methods match typed text against those.
    const auto combo = [this](const char* name, int top, bool editable) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(editable);
        if (editable)
            c->setInsertPolicy(QComboBox::NoInsert);
        PolozkaAt(c, kPolozkaField, top, 4575 - kPolozkaField, 315);
        return c;
    };
    label("Název:", 180);
    m_txtNazev = new ucTextBox(this);
    m_txtNazev->setObjectName(QStringLiteral("txtNazev"));
    m_txtNazev->setMaxLength(100);
    PolozkaAt(m_txtNazev, kPolozkaField, 120, 4575 - kPolozkaField, 285);
    m_cboNazev = combo("cboNazev", 1080, true);
    // This place is provisional. NactiNazvy moves the combo over txtNazev once there are names to
    // offer and keeps only the height set here.
    PolozkaAt(m_cboNazev, 4800, 1080, 1335, 315);
    m_cboNazev->hide();
    m_lblCastka = label("Částka:", 540);
    m_txtCastka = new ucTextBox(this);
    m_txtCastka->setObjectName(QStringLiteral("txtCastka"));
    m_txtCastka->setNumericOnly(true);
    m_txtCastka->setAlignment(1);
    PolozkaAt(m_txtCastka, kPolozkaField, 480, 1300, 285);
    m_chkVybaveniBytu = new QCheckBox(QStringLiteral("&Vybavení bytu"), this);
    m_chkVybaveniBytu->setObjectName(QStringLiteral("chkVybaveniBytu"));
    m_chkVybaveniBytu->setToolTip(QStringLiteral("Výši částky přebírat z definice vybavení bytu"));
    PolozkaAt(m_chkVybaveniBytu, kPolozkaField + 1420, 480, 1800, 315);
    m_lblZelor = label("Účet Zelor:", 900);
    m_cboZelor = new cDataPicker(this);
    m_cboZelor->setObjectName(QStringLiteral("cboZelor"));
    PolozkaAt(m_cboZelor, kPolozkaField, 840, 4575 - kPolozkaField, 315);
    m_cboUcet = combo("cboUcet", 2040, true);
    // Like the names combo, this one waits hidden. SetUpLink puts it in the place of cboZelor when
    // DOUBLE is on, keeping its own height.
    PolozkaAt(m_cboUcet, 2880, 2040, 3255, 315);
    m_cboUcet->hide();
    m_lblOsvobozeni = label("Osvobození:", 1260);
    m_cboOsvobozeni = new cDataPicker(this);
    m_cboOsvobozeni->setObjectName(QStringLiteral("cboOsvobozeni"));
    PolozkaAt(m_cboOsvobozeni, kPolozkaField, 1200, 4575 - kPolozkaField, 315);
    // The account and exemption rows start disabled. SetUpLink enables all four widgets for Zelor
    // and Pohoda, but only the account label for DOUBLE, where the exemption row stays visible and
    // disabled.
    for (QWidget* w : {static_cast<QWidget*>(m_lblZelor), static_cast<QWidget*>(m_cboZelor), static_cast<QWidget*>(m_lblOsvobozeni),
                       static_cast<QWidget*>(m_cboOsvobozeni)})
        w->setEnabled(false);
    m_lblSIPO = label("Kód SIPO", 1620);
    m_cboSIPO = combo("cboSIPO", 1560, true);
    m_cboSIPO->setToolTip(QStringLiteral("Druh služby"));
    m_lblUrceni = label("Druh položky:", 1965);
    m_cboUrceni = combo("cboUrceni", 1920, true);
    m_cboUrceni->setToolTip(QStringLiteral("Druh služby"));
    m_lblPouziti = label("Použití:", 2325);
    m_cboPouziti = combo("cboPouziti", 2280, false);
    // The order matters: the index of an entry is the value stored in the item, so 0 is
    // "neurčeno", 1 "přímá platba" and 2 "záloha".
    m_cboPouziti->addItems({QStringLiteral("neurčeno"), QStringLiteral("přímá platba"), QStringLiteral("záloha")});
    m_chkJednotkove = new QCheckBox(QStringLiteral("&Jednotkový předpis"), this);
    m_chkJednotkove->setObjectName(QStringLiteral("chkJednotkove"));
    m_chkJednotkove->setToolTip(QStringLiteral("Jednotkové nájemné"));
    PolozkaAt(m_chkJednotkove, kPolozkaField, 2760, 4575 - kPolozkaField, 255);
    m_chkJednotkove->hide();
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    setPotvrzeni(m_cmdOK);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setAutoDefault(false);
    PolozkaAt(m_cmdOK, 4800, 120, 1215, 375);
    m_cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    m_cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    m_cmdStorno->setAutoDefault(false);
    PolozkaAt(m_cmdStorno, 4800, 600, 1215, 375);
    RentTabOrder({m_txtNazev, m_cboNazev, m_txtCastka, m_chkVybaveniBytu, m_cboZelor, m_cboUcet, m_cboOsvobozeni, m_cboSIPO,
                  m_cboUrceni, m_cboPouziti, m_chkJednotkove, m_cmdOK, m_cmdStorno});
    for (QWidget* w : {static_cast<QWidget*>(m_cboNazev), static_cast<QWidget*>(m_cboUcet), static_cast<QWidget*>(m_cboSIPO),
                       static_cast<QWidget*>(m_cboUrceni)})
        cFieldKeys::Install(w, cFieldKeys::Mode::Combo);
    for (QWidget* w : {static_cast<QWidget*>(m_cboZelor), static_cast<QWidget*>(m_cboOsvobozeni), static_cast<QWidget*>(m_cboPouziti),
                       static_cast<QWidget*>(m_chkVybaveniBytu), static_cast<QWidget*>(m_chkJednotkove)})
        cFieldKeys::Install(w, cFieldKeys::Mode::Text);
    // These four fields are checked when they lose the focus; eventFilter picks the check by
    // comparing the watched object.
    for (QComboBox* c : {static_cast<QComboBox*>(m_cboZelor), static_cast<QComboBox*>(m_cboOsvobozeni), m_cboSIPO, m_cboUrceni})
        c->installEventFilter(this);

    // The hidden text box follows whatever is typed or picked in the combo. m_Syncing mutes this
    // direction while the combo is being changed by code, which would otherwise write back into
    // the text box.
    connect(m_cboNazev, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_Syncing)
            m_txtNazev->setText(text);
    });
    // The opposite direction. The comparison ends the echo when both already hold the same text,
    // and it also spares the cursor position in the combo.
    connect(m_txtNazev, &ucTextBox::Change, this, [this] {
        if (m_cboNazev->currentText() == m_txtNazev->Text())
            return;
        m_Syncing = true;
        m_cboNazev->setEditText(m_txtNazev->Text());
        m_Syncing = false;
    });
    // The clicked signal comes only from the user, not from setChecked, so setNajemnePolozka has
    // to call VybaveniBytuChange itself.
    connect(m_chkVybaveniBytu, &QCheckBox::clicked, this, &frmNajemnePolozkaItem::VybaveniBytuChange);
    // Unlike clicked, this signal also fires when code changes the index. Code that fills the list
    // therefore blocks signals, and setNajemnePolozka sets the usage only after the kind.
    connect(m_cboUrceni, &QComboBox::currentIndexChanged, this, &frmNajemnePolozkaItem::UrceniChanged);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmNajemnePolozkaItem::cmdOK_Click);
    connect(m_cmdStorno, &QPushButton::clicked, this, &frmNajemnePolozkaItem::reject);

    // At the saved place, else centred on the screen at the design size.
    setFixedSize(twips::toPixels(6240), twips::toPixels(3135));
    // The centring below uses height() and width(), so the fixed size has to be set first. Without
    // a primary screen a 1024 x 768 area is assumed.
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
    const int top = modAPI::GetRegSetting(kPolozkaFormsKey, QStringLiteral("NajemneDefiniceNewTop"),
                                          twips::fromPixels((screen.height() - height()) / 2)).toInt();
    const int left = modAPI::GetRegSetting(kPolozkaFormsKey, QStringLiteral("NajemneDefiniceNewLeft"),
                                           twips::fromPixels((screen.width() - width()) / 2)).toInt();
    move(twips::toPixels(left), twips::toPixels(top));

    // SetUpLink opens the charts through m_Pickery, so it has to exist before the frame below
    // runs.
    m_Pickery = std::make_unique<cUctovePickery>(kPolozkaMember, QStringLiteral("frmNajemnePolozkaItem.Form_Unload"), m_cboZelor,
                                                 m_cboOsvobozeni);
    modUtils::Log().Frame(QStringLiteral("frmNajemnePolozkaItem.Form_Load"), [&] {
        SetUpLink(m_Agenda.NastaveniZapnuto(QStringLiteral("ZELORJOIN")), m_Agenda.NastaveniZapnuto(QStringLiteral("POHODAJOIN")), m_Agenda.NastaveniZapnuto(QStringLiteral("DOUBLEJOIN")));
        if (m_oSIPOKody) {
            // The handler is connected before LoadData, so the load event of this very call can
            // fill the combo.
            m_Connections.Add(m_oSIPOKody->DataLoad.Connect([this] { NactiSIPO(); }));
            m_oSIPOKody->LoadData(0);
        }
        m_oDruhySluzeb = m_Agenda.Data().DruhySluzeb();
        if (m_oDruhySluzeb) {
            m_Connections.Add(m_oDruhySluzeb->DataLoad.Connect([this] { NactiDruhy(); }));
            m_oDruhySluzeb->LoadData();
        }
    });
}

// The connected handlers capture this, and the lists they hang on are shared with others and may
// outlive the dialog. They have to be disconnected before the dialog is gone.
frmNajemnePolozkaItem::~frmNajemnePolozkaItem()
{
    SavePosition();
    m_Connections.DisconnectAll();
}

// Exactly one mode is chosen, in the order DOUBLE, Zelor, Pohoda, none. With Zelor and Pohoda both
// on, for example, the Zelor branch runs and Pohoda is not opened. Without a link m_Rezim stays
// Zadny. The mode later decides which account widget setNajemnePolozka fills and cmdOK_Click
// reads.
void frmNajemnePolozkaItem::SetUpLink(bool Zelor, bool Pohoda, bool Double)
{
    // DOUBLE on governs display, showing and writing alone, whatever the other links say.
    if (Double) {
        m_Rezim = Rezim::Double;
        m_lblZelor->setText(QStringLiteral("Účet DOUBLE:"));
        m_lblZelor->setEnabled(true);
        m_cboUcet->setGeometry(m_cboZelor->x(), m_cboZelor->y(), m_cboZelor->width(), m_cboUcet->height());
        m_cboUcet->show();
        m_cboZelor->hide();
    } else if (Zelor) {
        m_Rezim = Rezim::Zelor;
        m_Pickery->Open(m_Agenda.ZelorData(), false);
        // The exemption starts at code 0, the same value cmdOK_Click stores when the code is
        // empty.
        m_cboOsvobozeni->setBoundText(QStringLiteral("0"));
        EnablePickers();
    } else if (Pohoda) {
        m_Rezim = Rezim::Pohoda;
        m_Pickery->Open(m_Agenda.PohodaData(), true);
        m_lblZelor->setText(QStringLiteral("Účet Pohoda"));
        m_lblOsvobozeni->setText(QStringLiteral("Členění DPH"));
        EnablePickers();
    } else {
        HideAccountRows();
    }
}

void frmNajemnePolozkaItem::EnablePickers()
{
    for (QWidget* w : {static_cast<QWidget*>(m_lblZelor), static_cast<QWidget*>(m_cboZelor), static_cast<QWidget*>(m_lblOsvobozeni),
                       static_cast<QWidget*>(m_cboOsvobozeni)})
        w->setEnabled(true);
}

// Closes the gap left by the two account rows. The hidden pickers are still given the item's
// values and read again on OK, since the mode is not DOUBLE.
void frmNajemnePolozkaItem::HideAccountRows()
{
    for (QWidget* w : {static_cast<QWidget*>(m_lblZelor), static_cast<QWidget*>(m_cboZelor), static_cast<QWidget*>(m_lblOsvobozeni),
                       static_cast<QWidget*>(m_cboOsvobozeni)})
        w->hide();
    // Measured before anything moves, because cboSIPO is among the widgets moved. By the design
    // positions this is 1560 - 840 = 720 twips, two rows of 360, so the window shrinks from 3135
    // to about 2415. The per-unit box moves too although it is hidden, as it may be shown later.
    const int up = m_cboSIPO->y() - m_cboZelor->y();
    for (QWidget* w : {static_cast<QWidget*>(m_lblSIPO), static_cast<QWidget*>(m_cboSIPO), static_cast<QWidget*>(m_lblUrceni),
                       static_cast<QWidget*>(m_cboUrceni), static_cast<QWidget*>(m_lblPouziti), static_cast<QWidget*>(m_cboPouziti),
                       static_cast<QWidget*>(m_chkJednotkove)})
        w->move(w->x(), w->y() - up);
    setFixedHeight(height() - up);
}

void frmNajemnePolozkaItem::NactiSIPO()
{
    SipoKodyCombo::Nacti(*m_cboSIPO, m_oSIPOKody.get());
}

// Offers only the kinds in use, with the ID as item data, which UkazDruh and cmdOK_Click work
// with. Signals are blocked because adding to an empty combo can select its first entry, and that
// would run UrceniChanged. The final index of -1 leaves nothing chosen.
void frmNajemnePolozkaItem::NactiDruhy()
{
    const QSignalBlocker quiet(m_cboUrceni);
    for (const auto& held : *m_oDruhySluzeb) {
        const auto& druh = static_cast<const cDruhySluzebItem&>(*held);
        if (druh.Use())
            m_cboUrceni->addItem(druh.Kod() + u' ' + druh.Nazev(), druh.ID());
    }
    m_cboUrceni->setCurrentIndex(-1);
}

// Selects the kind by its ID. A kind of 0 that is not listed leaves the combo without a choice.
// Another missing kind gets an entry of its own: ID 7 that is gone from the book shows as "druh č.
// 7 (není v číselníku)", while one merely out of use shows its code and name with a note.
void frmNajemnePolozkaItem::UkazDruh(int DruhSluzby)
{
    // The item's own kind stays offered out of use or gone from the book, so OK keeps it.
    int at = m_cboUrceni->findData(DruhSluzby);
    if (at < 0 && DruhSluzby != 0) {
        const auto druh = m_oDruhySluzeb ? m_oDruhySluzeb->FindItem(DruhSluzby) : nullptr;
        const QSignalBlocker quiet(m_cboUrceni);
        m_cboUrceni->addItem(druh && druh->ID() == DruhSluzby
                                 ? druh->KodNazev() + QStringLiteral(" (mimo užívání)")
                                 : QStringLiteral("druh č. %1 (není v číselníku)").arg(DruhSluzby),
                             DruhSluzby);
        at = m_cboUrceni->count() - 1;
    }
    // The signal blocker ended with the block above, so a changed index runs UrceniChanged here.
    m_cboUrceni->setCurrentIndex(at);
}

// Fills the names combo and, if there is at least one name, puts it in the place of the text box.
// With no list or an empty one the text box stays in view, and cmdOK_Click tells the two cases
// apart by the combo's visibility.
void frmNajemnePolozkaItem::NactiNazvy(std::shared_ptr<cNajemneNazvy> Names)
{
    m_Nazvy = std::move(Names);
    if (!m_Nazvy)
        return;
    // Clearing, filling and sorting change the combo's edit text. The flag keeps those passing
    // values out of txtNazev, which still holds the name that is put back below.
    m_Syncing = true;
    m_cboNazev->clear();
    for (const auto& item : m_Nazvy->NewEnum())
        m_cboNazev->addItem(item->Nazev(), item->ID());
    m_cboNazev->model()->sort(0);
    // Removing the selection also empties the edit text, so the name has to be written after it.
    m_cboNazev->setCurrentIndex(-1);
    m_cboNazev->setEditText(m_txtNazev->Text());
    m_Syncing = false;
    if (m_cboNazev->count() > 0) {
        m_cboNazev->setGeometry(m_txtNazev->x(), m_txtNazev->y(), m_txtNazev->width(), m_cboNazev->height());
        m_cboNazev->show();
        m_txtNazev->hide();
    }
}

// Holds the item by shared pointer, so OK changes the caller's own object. A null item releases
// the item and the names but leaves the fields as they are.
void frmNajemnePolozkaItem::setNajemnePolozka(std::shared_ptr<cNajemnePolozkaItem> Item)
{
    m_Polozka = std::move(Item);
    if (!m_Polozka) {
        m_Nazvy.reset();
        return;
    }
    modUtils::Log().Frame(QStringLiteral("frmNajemnePolozkaItem.NajemnePolozka[Set]"), [&] {
        const cNajemnePolozkaItem& item = *m_Polozka;
        NactiNazvy(m_Agenda.Data().NajemneNazvy());
        m_txtNazev->setText(item.Nazev());
        m_txtCastka->setText(item.Castka().toLocalString(2, true));
        if (m_Rezim == Rezim::Double) {
            // An account the chart does not contain is shown as plain text instead of being lost,
            // and OK reads the code from the combo's text either way. An empty account clears the
            // choice.
            if (!item.UcetZelor().isEmpty() && !DoCmd::ComboFindString(m_cboUcet, item.UcetZelor(), false))
                m_cboUcet->setEditText(item.UcetZelor());
            else if (item.UcetZelor().isEmpty())
                m_cboUcet->setCurrentIndex(-1);
        } else {
            m_cboZelor->setBoundText(item.UcetZelor());
            m_cboOsvobozeni->setBoundText(QString::number(item.Osvobozeni()));
        }
        SipoKodyCombo::Ukaz(*m_cboSIPO, m_oSIPOKody.get(), item.KodSIPO());
        UkazDruh(item.DruhSluzby());
        UrceniChanged();
        m_chkVybaveniBytu->setChecked(item.VybaveniBytu());
        // Has to come after UkazDruh and UrceniChanged, which set the usage belonging to the kind;
        // the item's own usage wins. Stored values outside 0 to 2 show as no choice.
        m_cboPouziti->setCurrentIndex(item.Pouziti() >= 0 && item.Pouziti() <= 2 ? item.Pouziti() : -1);
        VybaveniBytuChange();
        m_chkJednotkove->setChecked(item.Jednotkove());
        // Long texts show from their beginning.
        for (QComboBox* c : {m_cboNazev, m_cboUcet, m_cboSIPO, m_cboUrceni, static_cast<QComboBox*>(m_cboZelor),
                             static_cast<QComboBox*>(m_cboOsvobozeni)})
            c->lineEdit()->setCursorPosition(0);
    });
}

// The height grows by 375 twips from whatever it is now, so this also fits a window already
// shortened by HideAccountRows. Each call with true adds the height again, so it is meant to be
// called once per dialog.
void frmNajemnePolozkaItem::setJednotkoveNajemne(bool Value)
{
    if (!Value)
        return;
    m_chkJednotkove->show();
    setFixedHeight(height() + twips::toPixels(255 + 120));
}

// Osnova is called in every mode, not just for DOUBLE, so it must hold a callable function; an
// empty std::function would throw. The item comes last because OsnovaDouble clears the account
// combo.
bool frmNajemnePolozkaItem::Uprav(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent,
                                  const std::shared_ptr<cNajemnePolozkaItem>& Item, bool Jednotkove,
                                  const std::function<void(frmNajemnePolozkaItem&)>& Osnova)
{
    frmNajemnePolozkaItem dialog(Agenda, std::move(SIPOKody), parent);
    Osnova(dialog);
    dialog.setJednotkoveNajemne(Jednotkove);
    dialog.setNajemnePolozka(Item);
    // Its card was shown for reading and told the clerk so.
    if (!Agenda.ReadOnlyReason().isEmpty())
        cReadOnlyCard::ShowForReading(&dialog, {dialog.m_cmdStorno});
    dialog.exec();
    // Hide does not destroy the dialog, so the close style can still be read after exec returns. A
    // dialog that OK never confirmed gives 2 and so false.
    const bool confirmed = dialog.CloseStyle() == 1;
    dialog.setNajemnePolozka(nullptr);
    return confirmed;
}

// Builds entries with the code padded or cut to 6 characters, a space and the name, so "311"
// becomes "311" with three spaces of padding, the separating space and then the name. The equal
// code width lines up the start of the names by character count.
void frmNajemnePolozkaItem::OsnovaDouble(int Count, const DoubleRows& Pole)
{
    m_cboUcet->clear();
    bool wide = false;
    for (int row = 1; row <= Count; ++row) {
        const QString entry = Pole.at(1, row).toString().leftJustified(6, u' ', true) + u' ' + Pole.at(2, row).toString();
        // 40 characters are used up by the 7 of code and space plus a name of 33. One longer name
        // is enough to widen the list, which then reaches from the combo's left edge to the
        // window's right edge.
        wide = wide || entry.size() > 40;
        m_cboUcet->addItem(entry);
    }
    m_cboUcet->model()->sort(0);
    m_cboUcet->setCurrentIndex(-1);
    if (wide)
        m_cboUcet->view()->setMinimumWidth(width() - m_cboUcet->x());
}

// With the box ticked the amount cannot be typed. The text stays in the disabled field, and
// cmdOK_Click still reads and stores it.
void frmNajemnePolozkaItem::VybaveniBytuChange()
{
    const bool own = !m_chkVybaveniBytu->isChecked();
    m_txtCastka->setEnabled(own);
    m_lblCastka->setEnabled(own);
}

// Presets the usage from the chosen kind, clamped to the three entries: 5 becomes 2 and -1 becomes
// 0. A kind that is not found gives 0, and with no kind chosen the usage is left alone.
void frmNajemnePolozkaItem::UrceniChanged()
{
    if (m_cboUrceni->currentIndex() < 0 || !m_oDruhySluzeb)
        return;
    const auto druh = m_oDruhySluzeb->FindItem(m_cboUrceni->currentData().toInt());
    m_cboPouziti->setCurrentIndex(druh ? qBound(0, druh->Pouziti(), 2) : 0);
}

bool frmNajemnePolozkaItem::cboZelor_Validate()
{
    return m_Pickery->UcetPlatny();
}

bool frmNajemnePolozkaItem::cboOsvobozeni_Validate()
{
    return m_Pickery->OsvobozeniPlatne();
}

// Accepts an untouched choice or an empty field. Other text is looked up as a case-sensitive part
// of the code and name, and the first hit decides. If that hit is not offered in the combo,
// findData gives -1 and the text is refused.
bool frmNajemnePolozkaItem::cboSIPO_Validate()
{
    const QString text = m_cboSIPO->currentText();
    // Typing into an editable combo can leave the old index in place, so the index alone does not
    // prove a choice; the text has to match the entry too.
    const bool selected = m_cboSIPO->currentIndex() >= 0 && text == m_cboSIPO->itemText(m_cboSIPO->currentIndex());
    if (selected || text.isEmpty())
        return true;
    int at = -1;
    if (m_oSIPOKody) {
        // The first of the whole list, codes out of use included.
        for (const auto& held : *m_oSIPOKody) {
            const auto& kod = static_cast<const cSipoKodyItem&>(*held);
            if (kod.KodNazev().contains(text, Qt::CaseSensitive)) {
                at = m_cboSIPO->findData(kod.ID());
                break;
            }
        }
    }
    if (at >= 0) {
        m_cboSIPO->setCurrentIndex(at);
        // The typed fragment is replaced by the whole entry, so the next check accepts it as
        // selected.
        m_cboSIPO->setEditText(m_cboSIPO->itemText(at));
        return true;
    }
    PolozkaRefuse("Musí být zadán platný kód SIPO !", QStringLiteral("SIPO"));
    return false;
}

// Works like the SIPO check, except that the typed text has to match the beginning of the code and
// name, not any part of it.
bool frmNajemnePolozkaItem::cboUrceni_Validate()
{
    const QString text = m_cboUrceni->currentText();
    const bool selected = m_cboUrceni->currentIndex() >= 0 && text == m_cboUrceni->itemText(m_cboUrceni->currentIndex());
    if (selected || text.isEmpty())
        return true;
    int at = -1;
    if (m_oDruhySluzeb) {
        for (const auto& held : *m_oDruhySluzeb) {
            const auto& druh = static_cast<const cDruhySluzebItem&>(*held);
            if (druh.KodNazev().startsWith(text, Qt::CaseSensitive)) {
                at = m_cboUrceni->findData(druh.ID());
                break;
            }
        }
    }
    if (at >= 0) {
        m_cboUrceni->setCurrentIndex(at);
        m_cboUrceni->setEditText(m_cboUrceni->itemText(at));
        // If the index was already at this entry and only its text had been edited,
        // setCurrentIndex emits no change, so the usage is refreshed by hand.
        UrceniChanged();
        return true;
    }
    PolozkaRefuse("Musí být zadán platný kód druhu služby !", QStringLiteral("Služby"));
    return false;
}

// Runs the check that belongs to the field losing the focus. The event is passed on in any case.
// Once the dialog is hidden nothing is checked, so closing it does not raise messages. The focus
// is returned through a queued call, after the focus change in progress has finished.
bool frmNajemnePolozkaItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && isVisible()) {
        bool ok = true;
        if (watched == m_cboZelor)
            ok = cboZelor_Validate();
        else if (watched == m_cboOsvobozeni)
            ok = cboOsvobozeni_Validate();
        else if (watched == m_cboSIPO)
            ok = cboSIPO_Validate();
        else if (watched == m_cboUrceni)
            ok = cboUrceni_Validate();
        if (!ok)
            QMetaObject::invokeMethod(static_cast<QWidget*>(watched), qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

// All checks come before the first write into the item, so a refused OK leaves the item unchanged
// and the dialog open with the focus in the field at fault.
void frmNajemnePolozkaItem::cmdOK_Click()
{
    const auto refuse = [](const char* text, QWidget* field, const QString& title) {
        PolozkaRefuse(text, title);
        field->setFocus();
    };
    // isVisibleTo asks whether the combo is shown relative to the dialog, so the answer is right
    // even when the dialog itself is not on screen.
    const bool combo = m_cboNazev->isVisibleTo(this);
    const QString nazev = combo ? m_cboNazev->currentText() : m_txtNazev->Text();
    if (nazev.isEmpty())
        return refuse("Musí být zadán název položky předpisu !", combo ? static_cast<QWidget*>(m_cboNazev) : m_txtNazev,
                      QStringLiteral("Chyba"));
    if (combo)
        m_txtNazev->setText(nazev);
    const QString castka = m_txtCastka->Text();
    // An empty amount counts as zero. Text that cannot be read leaves amount without a value, and
    // beyondHaler then chooses between the specific message and the general one.
    const auto amount = castka.trimmed().isEmpty() ? std::optional<vb::Currency>(vb::Currency()) : vb::MoneyText::read(castka);
    if (!amount && vb::MoneyText::beyondHaler(castka)) {
        prompt::msgBox(vb::MoneyText::refusal(castka, QStringLiteral("Částka")), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
        return m_txtCastka->setFocus();
    }
    if (!amount)
        return refuse("pole \"Částka\" musí obsahovat číselnou hodnotu !", m_txtCastka, QStringLiteral("Chyba"));
    // The item keeps exemptions as whole numbers: a code that is none cannot be taken.
    bool whole = true;
    // An empty code gives 0 and leaves whole true. A code such as "A1" sets whole to false, which
    // is refused in Zelor mode.
    const int osvobozeni = m_cboOsvobozeni->BoundText().isEmpty() ? 0 : m_cboOsvobozeni->BoundText().toInt(&whole);
    if (m_Rezim == Rezim::Zelor && !whole)
        return refuse("Musí být zvolen existující kód osvobození !", m_cboOsvobozeni, QStringLiteral("Zelor"));
    // A name picked from the list and left unedited is known already. Any other name is passed to
    // CheckItem, on the agenda's list if the combo is not in use.
    const bool picked = combo && m_cboNazev->currentIndex() >= 0 && m_cboNazev->itemText(m_cboNazev->currentIndex()) == nazev;
    if (!picked) {
        const auto names = combo && m_Nazvy ? m_Nazvy : m_Agenda.Data().NajemneNazvy();
        if (names)
            names->CheckItem(nazev);
    }
    // Without an item handed in, OK creates one, which the opener can fetch through
    // NajemnePolozka.
    if (!m_Polozka)
        m_Polozka = std::make_shared<cNajemnePolozkaItem>();
    cNajemnePolozkaItem& item = *m_Polozka;
    item.setNazev(m_txtNazev->Text());
    item.setCastka(*amount);
    if (m_Rezim == Rezim::Double) {
        item.setUcetZelor(cDoubleOsnova::KodDouble(m_cboUcet->currentText()));
        item.setOsvobozeni(0);
    } else {
        item.setUcetZelor(m_cboZelor->BoundText());
        item.setOsvobozeni(osvobozeni);
    }
    item.setKodSIPO(SipoKodyCombo::Kod(*m_cboSIPO));
    item.setMena(QStringLiteral("CZK"));
    item.setDruhSluzby(m_cboUrceni->currentIndex() >= 0 ? m_cboUrceni->currentData().toInt() : 0);
    item.setVybaveniBytu(m_chkVybaveniBytu->isChecked());
    item.setPouziti(m_cboPouziti->currentIndex());
    // When the box was never shown, the item keeps the flag it came with.
    if (m_chkJednotkove->isVisibleTo(this))
        item.setJednotkove(m_chkJednotkove->isChecked());
    Hide(1);
}

// The common end of OK and Storno. The style is set before done ends the modal loop, because the
// opener reads it right after exec returns.
void frmNajemnePolozkaItem::Hide(int Style)
{
    m_CloseStyle = Style;
    SavePosition();
    hide();
    done(Style);
}

// Storno, the Esc key and the window's close button all arrive here. The dialog closes with style
// 2 only if MuzeOdmitnout agrees.
void frmNajemnePolozkaItem::reject()
{
    if (MuzeOdmitnout())
        Hide(2);
}

void frmNajemnePolozkaItem::closeEvent(QCloseEvent* event)
{
    // The frame only hides the dialog; the opener still reads it.
    event->ignore();
    reject();
}

// Stores twips under the names the constructor reads back. A minimized window is skipped, since
// its position is not where the user placed it.
void frmNajemnePolozkaItem::SavePosition()
{
    if (isMinimized())
        return;
    modAPI::SaveRegValue(kPolozkaFormsKey, QStringLiteral("NajemneDefiniceNewTop"), twips::fromPixels(y()), modAPI::REG_DWORD);
    modAPI::SaveRegValue(kPolozkaFormsKey, QStringLiteral("NajemneDefiniceNewLeft"), twips::fromPixels(x()), modAPI::REG_DWORD);
}
