/*
 * Shows and edits one building's passport: basic data on top, a tree of value groups beside a list
 * that gives either the chosen group's values or the inspected devices. ReadData loads the
 * passport and then the building it points to, and needs the record ID and the multi-form ID set
 * beforehand. Edits gather in the boxes and in the two shared records until SaveData writes them
 * in one transaction. m_Loading keeps the filling of the boxes from counting as an edit, and
 * m_Changed decides whether there is anything to save or to ask about on closing. The value list
 * and the device list are run by two helpers that work on this form's widgets.
 */
#include "KVR/passports/frmPasportDomu.h"

#include "KVR/passports/TwipsRect.h"
#include "KVR/passports/cBankovniUcetCombo.h"
#include "KVR/passports/cPasportDomuHodnoty.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/cPasportRevize.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomu.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/passports/modPasportDomu.h"
#include "KVRdata/access/cReadScope.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString kCaption = QStringLiteral("Pasport domu");
using modPasportKarta::kRevize;
using modPasportKarta::kTagRole;
// All three sizes are in twips, like the rest of the layout. The tree ends at 120 + 2580 = 2700,
// the splitter takes the next 90, and the lists start at 2790.
constexpr int kSplitterWidth = 90;
constexpr int kMinListWidth = 3135;
constexpr int kMinListHeight = 1575;

// Null and empty database values both become an empty string, so the optional address fields can
// go straight into a line edit.
QString Text(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

int Twips(int pixels)
{
    return twips::fromPixels(pixels);
}

} // namespace

frmPasportDomu::frmPasportDomu(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda)
{
    setObjectName(cmd::frmPasportDomu);
    setWindowTitle(kCaption);
    // BuildForm comes first because both helpers work on the widgets it creates; the device helper
    // is handed the two list pointers by value.
    BuildForm();
    m_Hodnoty = std::make_unique<cPasportDomuHodnoty>(*this);
    // The passport is passed as a function, not as a pointer, because ReadData creates it only
    // later and Release drops it again. m_Loading goes by address so that the helper and the form
    // share one flag.
    m_Revize = std::make_unique<cPasportRevize>(cPasportRevize::Karta{
        this, m_Main, m_Agenda, lvRevize, lvwPolozky, [this] { return m_Pasport; }, &m_Loading,
        [this] { return txtNazev->text(); }, QStringLiteral("KVR.frmPasportDomu")});
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    Form_Load();
}

frmPasportDomu::~frmPasportDomu()
{
    // After closeEvent this is a second call; it then finds the address book pointer null and both
    // records already dropped. It does the real work when the card is destroyed without having
    // been closed.
    Release();
}

// ---- the form

void frmPasportDomu::BuildForm()
{
    Frame1 = new QGroupBox(QStringLiteral("Základní údaje"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwipsRect(120, 120, 7815, 1935));
    // A left of 4320 marks the right column. Its labels really start at 4080 and are 1420 wide, so
    // they end at 5500, just short of the boxes at 5520. Left-column labels are 600 wide: from 240
    // they reach the boxes at 840.
    const auto label = [&](const char* name, const char* text, int left, int top) {
        auto* caption = new QLabel(QString::fromUtf8(text), Frame1);
        caption->setObjectName(QString::fromLatin1(name));
        // The right column's labels are longer than the left's: they start a little further left.
        const bool right = left == 4320;
        caption->setGeometry(TwipsRect(right ? 4080 : left, top + 30, right ? 1420 : 600, 255));
    };
    // Hands the box back in its own type, so one helper serves line edits, ucTextBox and the
    // combo, and the result can be assigned to the typed member.
    const auto field = [&](auto* box, const char* name, int left, int top, int width, int height = 285) {
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(TwipsRect(left, top, width, height));
        return box;
    };
    label("lblNazev", "Název:", 240, 360);
    txtNazev = field(new QLineEdit(Frame1), "txtNazev", 840, 360, 3135);
    txtNazev->setMaxLength(50);
    label("lblUlice", "Ulice:", 240, 720);
    txtUlice = field(new QLineEdit(Frame1), "txtUlice", 840, 720, 3135);
    label("lblCP", "č.p.:", 240, 1080);
    txtCP = field(new QLineEdit(Frame1), "txtCP", 840, 1080, 1215);
    txtCP->setMaxLength(20);
    label("lblCO", "č.o.:", 2280, 1080);
    txtCO = field(new QLineEdit(Frame1), "txtCO", 2760, 1080, 1215);
    txtCO->setMaxLength(20);
    label("Label3", "PSČ:", 240, 1440);
    txtPSC = field(new ucTextBox(Frame1), "txtPSC", 840, 1440, 1215);
    txtPSC->setMaxLength(6);
    label("lblCislo", "Číslo pasportu:", 4320, 360);
    txtCislo = field(new QLineEdit(Frame1), "txtCislo", 5520, 360, 2055);
    label("Label1", "Číslo domu:", 4320, 720);
    txtCisloDomu = field(new ucTextBox(Frame1), "txtCisloDomu", 5520, 720, 735);
    txtCisloDomu->setMaxLength(3);
    txtCisloDomu->setAlignment(2);
    txtCisloDomu->setToolTip(QStringLiteral("Číslo domu pro kód majetkové skupiny"));
    label("Label2", "Bankovní účet", 4320, 1080);
    cboBankovniUcet = field(new QComboBox(Frame1), "cboBankovniUcet", 5520, 1080, 2235, 315);

    tvwSkupiny = new QTreeWidget(this);
    tvwSkupiny->setObjectName(QStringLiteral("tvwSkupiny"));
    tvwSkupiny->setHeaderHidden(true);
    tvwSkupiny->setGeometry(TwipsRect(120, 2160, 2580, 3615));
    pctMove = new QFrame(this);
    pctMove->setObjectName(QStringLiteral("pctMove"));
    pctMove->setCursor(Qt::SizeHorCursor);
    pctMove->setGeometry(TwipsRect(2700, 2160, kSplitterWidth, 3615));
    lvwPolozky = new QTreeWidget(this);
    lvwPolozky->setObjectName(QStringLiteral("lvwPolozky"));
    lvwPolozky->setRootIsDecorated(false);
    lvwPolozky->setHeaderLabels({QStringLiteral("Položka"), QStringLiteral("Hodnota")});
    lvwPolozky->setColumnWidth(0, twips::toPixels(2400));
    lvwPolozky->setGeometry(TwipsRect(2790, 2160, 5175, 3615));
    lvRevize = new QTreeWidget(this);
    lvRevize->setObjectName(QStringLiteral("lvRevize"));
    lvRevize->setRootIsDecorated(false);
    lvRevize->setHeaderLabels({QStringLiteral("Název zařízení"), QStringLiteral("Poslední revize"),
                               QStringLiteral("Příští revize"), QStringLiteral("Umístění"), QStringLiteral("Odp. osoba"),
                               QStringLiteral("Dodavatel"), QStringLiteral("Typ zařízení")});
    // One width in twips for each header label above; the count in the loop has to follow when a
    // column is added or removed.
    const int widths[] = {2400, 1320, 1080, 2400, 1800, 2400, 2400};
    for (int i = 0; i < 7; ++i)
        lvRevize->setColumnWidth(i, twips::toPixels(widths[i]));
    lvRevize->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    lvRevize->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    lvRevize->header()->setSectionsClickable(true);
    // The device list lies exactly over the value list and starts hidden. Every later move or
    // resize must treat both alike, or the lists would jump when one replaces the other.
    lvRevize->setGeometry(lvwPolozky->geometry());
    lvRevize->hide();
    const QList<QWidget*> order{txtNazev, txtUlice, txtCP, txtCO, txtPSC, txtCislo, txtCisloDomu, cboBankovniUcet,
                                tvwSkupiny, lvwPolozky, lvRevize};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // These boxes get Enter as "next field" and select their text on focus, both through
    // eventFilter.
    for (QWidget* box : {static_cast<QWidget*>(txtNazev), static_cast<QWidget*>(txtUlice), static_cast<QWidget*>(txtCP),
                         static_cast<QWidget*>(txtCO), static_cast<QWidget*>(txtCislo)})
        box->installEventFilter(this);
    // The helper must exist before the next line: a QComboBox has a line edit only once it is
    // editable, and nothing in this method makes it so.
    m_Ucty = new cBankovniUcetCombo(cboBankovniUcet, [this] { return windowTitle(); });
    cboBankovniUcet->lineEdit()->installEventFilter(this);
    pctMove->installEventFilter(this);
    // Keys reach the view itself, while mouse events reach its viewport. That is why the value
    // list is watched directly for Enter and the device list through its viewport for the right
    // button.
    lvwPolozky->installEventFilter(this);
    lvRevize->viewport()->installEventFilter(this);

    for (QLineEdit* box : {txtNazev, txtUlice, txtCP, txtCO, txtCislo})
        connect(box, &QLineEdit::textChanged, this, [this] { SetChanged(); });
    // The passport number goes into the record with each change of the text, which is why SaveData
    // does not copy it from the box. Before ReadData and after Release there is no passport to
    // write to.
    connect(txtCislo, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_Pasport)
            m_Pasport->setCislo(text);
    });
    connect(txtCisloDomu, &ucTextBox::Change, this, [this] { SetChanged(); });
    connect(txtPSC, &ucTextBox::AfterUpdate, this, [this] { AfterUpdatePSC(); });
    connect(m_Ucty, &cBankovniUcetCombo::Changed, this, [this] { SetChanged(); });
    // Both callbacks return true whatever was typed: leaving the box serves to carry the number
    // over into the values, not to refuse it.
    LeaveCheck::Attach(txtCP, [this] { ValidateCP(); return true; });
    LeaveCheck::Attach(txtCO, [this] { ValidateCO(); return true; });

    connect(tvwSkupiny, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { tvwSkupiny_NodeClick(node); });
    connect(lvwPolozky, &QTreeWidget::itemClicked, this, [this] { m_ItemClickedHodnoty = true; });
    // A move by the arrow keys also counts as picking a row, so Enter can open a value that was
    // never clicked.
    connect(lvwPolozky, &QTreeWidget::currentItemChanged, this, [this] { m_ItemClickedHodnoty = true; });
    connect(lvwPolozky, &QTreeWidget::itemDoubleClicked, this, [this] { UpravVybranou(); });
    connect(lvRevize, &QTreeWidget::itemClicked, this, [this] { m_Revize->OnItemClicked(); });
    connect(lvRevize, &QTreeWidget::currentItemChanged, this, [this] { m_Revize->OnItemClicked(); });
    connect(lvRevize, &QTreeWidget::itemDoubleClicked, this, [this] { m_Revize->OnDoubleClick(); });
    connect(lvRevize->header(), &QHeaderView::sectionClicked, this, [this](int column) { m_Revize->OnHeaderClick(column); });
}

void frmPasportDomu::Form_Load()
{
    resize(TwipsRect(0, 0, 8175, 7185).size());
    setWindowIcon(HouseIcon::Icon());
    m_Changed = false;
    m_ItemClickedHodnoty = false;
    // Stays set until ReadData has filled the boxes; until then SetChanged ignores the signals
    // that the filling raises.
    m_Loading = true;
    m_Ucty->setBankovniUcty(m_Agenda.Data().BankovniUcty());
}

// ---- reading and saving

bool frmPasportDomu::ReadData()
{
    const bool read = datafiles::Trap(QStringLiteral("KVR.frmPasportDomu.ReadData"), false, [&] {
        const cReadScope scope(m_Agenda.DataDBConnection());
        m_Pasport = std::make_shared<cPasport>();
        m_Pasport->setConnection(m_Agenda.DataDBConnection());
        m_Adresar = m_Agenda.Adresar();
        // The card registers with the address book before anything is loaded. If loading then
        // fails, the registration stays until Release removes it under the same ID.
        if (m_Adresar)
            m_Adresar->AddMember(m_MultiFormID);
        if (!m_Pasport->LoadData(m_RecordID, true))
            return false;
        // Needs the loaded passport, since the tree is built from its values.
        NactiStromHodnot();
        m_PasportDomu = std::make_shared<cPasportDomu>();
        m_PasportDomu->setDAODB(m_Agenda.DAODataDB());
        // A Null source becomes 0, and 0 means that no building belongs to the passport, so
        // reading ends with false before any box is filled.
        const int source = vb::CLng(vb::Nz(m_Pasport->PasportSource(), 0));
        if (source == 0 || !m_PasportDomu->LoadData(source))
            return false;
        txtNazev->setText(m_PasportDomu->Nazev());
        txtUlice->setText(Text(m_PasportDomu->Ulice()));
        txtCP->setText(Text(m_PasportDomu->CisloPopisne()));
        txtCO->setText(Text(m_PasportDomu->CisloOrientacni()));
        txtCislo->setText(Text(m_Pasport->Cislo()));
        txtCisloDomu->setText(m_PasportDomu->CisloDomu());
        txtPSC->setText(m_PasportDomu->PSC());
        m_PasportDomu->setPasport(m_Pasport);
        m_Ucty->setUcet(m_Pasport->BankovniUcet());
        return true;
    }, true);
    // Stands after the trapped block so that the early returns inside it pass here too; otherwise
    // the card would go on ignoring edits.
    m_Loading = false;
    return read;
}

bool frmPasportDomu::SaveData()
{
    // An unchanged card also gives false, so a caller cannot read false alone as a failed write.
    if (!m_Changed)
        return false;
    return datafiles::Trap(QStringLiteral("KVR.frmPasportDomu.SaveData"), false, [&] {
        cPasportDomu& dum = *m_PasportDomu;
        dum.setNazev(txtNazev->text());
        dum.setUlice(txtUlice->text());
        dum.setCisloPopisne(txtCP->text());
        dum.setCisloOrientacni(txtCO->text());
        dum.setCisloDomu(modPasportDomu::CisloDomu(txtCisloDomu->Text()));
        dum.setPSC(txtPSC->Text());
        // Takes the number back from the building record, not from the box, so the passport gets
        // the form that modPasportDomu::CisloDomu produced.
        m_Pasport->setMajetkovaSkupina(dum.CisloDomu());
        m_Pasport->setBankovniUcet(m_Ucty->Ucet());
        // The passport's row, its values and the building's row go together or not at all.
        EntityTransaction transaction(m_Pasport->Connection());
        // Each step runs only if the one before it succeeded, and the commit comes last. On
        // failure m_Changed stays set and the records keep the new values, so the next save tries
        // them again.
        if (!m_Pasport->SaveData(false) || !dum.SaveData() || !transaction.Commit())
            return false;
        m_Changed = false;
        return true;
    }, true);
}

// ---- the value tree

void frmPasportDomu::NactiStromHodnot()
{
    tvwSkupiny->clear();
    if (m_Pasport->Values())
        modPasportKarta::NactiSkupiny(tvwSkupiny, *m_Pasport->Values(), nullptr);
    {
        // The tree must open without a current node: currentItemChanged does not fire for a node
        // that is already current, so the first click on it would show nothing. The blocker keeps
        // this reset itself from being taken for a choice.
        const QSignalBlocker quiet(tvwSkupiny);
        tvwSkupiny->setCurrentItem(nullptr);
        tvwSkupiny->clearSelection();
    }
    modPasportKarta::PridejRevize(tvwSkupiny);
}

// Choosing the group already shown does nothing. The new tag is stored before the device branch,
// so going from a group to the devices and back no longer matches and the group's list is filled
// again.
void frmPasportDomu::tvwSkupiny_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    const QString tag = Node->data(0, kTagRole).toString();
    if (tag == m_Hodnoty->Tag())
        return;
    m_Hodnoty->setTag(tag);
    if (Node->data(0, Qt::UserRole).toString() == kRevize) {
        m_Revize->Show();
        return;
    }
    datafiles::Trap(QStringLiteral("KVR.frmPasportDomu.tvwSkupiny_NodeClick"), false, [&] {
        m_Hodnoty->ShowGroup(tag);
        return true;
    }, true);
}

void frmPasportDomu::ObnovSeznamHodnot()
{
    // Clearing the tag gets past the "already shown" test in tvwSkupiny_NodeClick. With no current
    // node nothing is refilled.
    m_Hodnoty->setTag(QString());
    tvwSkupiny_NodeClick(tvwSkupiny->currentItem());
}

void frmPasportDomu::UpravVybranou()
{
    // The flag is used up by one activation: after a value was opened, a further Enter does
    // nothing until a row is clicked or the current row changes.
    if (!m_ItemClickedHodnoty)
        return;
    m_ItemClickedHodnoty = false;
    m_Hodnoty->UpravHodnotu();
}

void frmPasportDomu::AktualizujAdresu(const QVariant& Adresa, qint32 TypDodavatele)
{
    m_Hodnoty->AktualizujAdresu(Adresa, TypDodavatele);
}

// ---- the basic data

void frmPasportDomu::SetChanged()
{
    if (!m_Loading)
        m_Changed = true;
}

// m_Changed covers the whole card, so an edit in another box is enough for the č.p. to be carried
// over on leaving. The house number is derived from it again and replaces what its box held; a
// number typed there lasts only until then.
void frmPasportDomu::ValidateCP()
{
    if (!m_Changed)
        return;
    txtCisloDomu->setText(modPasportDomu::CisloDomu(txtCP->text()));
    SetAddressValue(QStringLiteral("ADRESY\\ADR_CPOP"), txtCP->text());
    ObnovSeznamHodnot();
}

void frmPasportDomu::ValidateCO()
{
    if (!m_Changed)
        return;
    // The č.o. goes only into the address value; unlike the č.p. it has no part in the house
    // number. The list is refilled afterwards so that a shown address group displays the new
    // number.
    SetAddressValue(QStringLiteral("ADRESY\\ADR_CORI"), txtCO->text());
    ObnovSeznamHodnot();
}

// A building whose templates give no such value keeps the number in its own row only.
void frmPasportDomu::SetAddressValue(const QString& Path, const QString& Text)
{
    // The outcome is dropped on purpose of the call: the box keeps its text, and SaveData still
    // writes it into the building record.
    datafiles::Trap(QStringLiteral("KVR.frmPasportDomu.SetAddressValue"), false, [&] {
        m_Pasport->setValue(Path, Text);
        return true;
    });
}

void frmPasportDomu::AfterUpdatePSC()
{
    // The edit is noted first, then the box is rewritten in the form modPasportDomu::PSC gives.
    SetChanged();
    txtPSC->setText(modPasportDomu::PSC(txtPSC->Text()));
}

bool frmPasportDomu::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse position is relative to the splitter, so the splitter's own left edge is added to
    // get the new left in the form's coordinates, in twips.
    if (watched == pctMove && event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            MoveSplitter(Twips(pctMove->x()) + Twips(int(mouse->position().x())));
        return false;
    }
    if (watched == lvRevize->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_Revize->OnRightButtonUp();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (watched == lvwPolozky) {
            UpravVybranou();
            return true;
        }
        // In the watched boxes Enter goes to the next field and is consumed; in the value list it
        // opens the selected value instead.
        focusNextChild();
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched != lvwPolozky) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Selecting waits for the event loop because a mouse press that gives the focus arrives
        // after FocusIn and would clear the selection. The box is the timer's context, so nothing
        // runs once it is destroyed, and the focus is checked again in case it has moved on.
        if (box && box != cboBankovniUcet->lineEdit())
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus() && !box->text().isEmpty())
                    box->selectAll();
            });
    }
    return false;
}

// ---- layout

QSize frmPasportDomu::sizeHint() const
{
    return TwipsRect(0, 0, 8175, 7185).size();
}

// Stretches the lists to the right edge and everything below the basic data to the bottom, leaving
// 120 twips. At the designed width the list gets 8175 - 2790 - 120 = 5265. With the splitter at
// its first place, a form under 6045 wide leaves the list at its last width, because less than
// 3135 would remain.
void frmPasportDomu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    lvRevize->move(lvwPolozky->pos());
    const int w = Twips(width()) - Twips(lvwPolozky->x()) - 120;
    if (w >= kMinListWidth) {
        lvwPolozky->resize(twips::toPixels(w), lvwPolozky->height());
        lvRevize->resize(lvwPolozky->size());
    }
    const int h = Twips(height()) - Twips(tvwSkupiny->y()) - 120;
    if (h >= kMinListHeight) {
        for (QWidget* part : {static_cast<QWidget*>(tvwSkupiny), static_cast<QWidget*>(pctMove),
                              static_cast<QWidget*>(lvwPolozky), static_cast<QWidget*>(lvRevize)})
            part->resize(part->width(), twips::toPixels(h));
    }
}

void frmPasportDomu::MoveSplitter(int NewLeft)
{
    modPasportKarta::PosunDelic(this, pctMove, tvwSkupiny, {lvwPolozky, lvRevize}, NewLeft);
}

// ---- the main window's keys

std::optional<int> frmPasportDomu::MainFormAction(const QString& Key)
{
    // The key is compared without regard to case. "Handled" says only that the command was
    // recognised; whether the save succeeded shows in m_Changed.
    if (Key.toUpper() != QLatin1String("SAVE"))
        return NotHandled;
    SaveData();
    return Handled;
}

bool frmPasportDomu::MainFormMenuAction(int Code)
{
    m_Revize->MenuAction(Code);
    return true;
}

void frmPasportDomu::SetToolbarSavePrintPreview(bool Enabled)
{
    modPasportKarta::SetToolbarSavePrintPreview(m_Main, Enabled);
}

void frmPasportDomu::ActivationChanged()
{
    // The main window's area can go on signalling while a closed card still exists; the flag keeps
    // such a card from switching the toolbar again.
    if (!m_Closed)
        modPasportKarta::SledujAktivaci(m_Main, this, m_Active);
}

// ---- closing

void frmPasportDomu::closeEvent(QCloseEvent* event)
{
    // A repeated close is accepted at once, without asking or cleaning up a second time.
    if (m_Closed) {
        event->accept();
        return;
    }
    if (!modPasportKarta::SmiZavrit(m_Changed, kCaption, [this] { return SaveData(); })) {
        event->ignore();
        return;
    }
    // The suppliers windows opened from the card go with it; the other windows stay.
    for (int type = 0; type <= 9; ++type) {
        // Type 3 of record 42 gives "PASDUMDODAVATEL3_42", so only this building's windows are
        // found.
        const QString key = QStringLiteral("PASDUMDODAVATEL%1_%2").arg(type).arg(m_RecordID);
        // When the window sits inside a frame, the frame is closed, not just its content, or an
        // empty frame would remain.
        if (QWidget* window = m_Main.MultiForms().Item(key))
            (window->parentWidget() ? window->parentWidget() : window)->close();
    }
    // Set before the card leaves the main window, so activations caused by its removal are already
    // ignored.
    m_Closed = true;
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    Release();
    m_Active = false;
    SetToolbarSavePrintPreview(false);
    event->accept();
}

void frmPasportDomu::Release()
{
    if (m_Adresar && !m_MultiFormID.isEmpty())
        m_Adresar->RemoveMember(m_MultiFormID);
    m_Adresar = nullptr;
    m_Pasport.reset();
    // The database is detached explicitly, since dropping this pointer destroys the building
    // record only if nobody else shares it.
    if (m_PasportDomu)
        m_PasportDomu->setDAODB(nullptr);
    m_PasportDomu.reset();
}
