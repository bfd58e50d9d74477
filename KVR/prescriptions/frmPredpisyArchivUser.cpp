/*
 * Edits one prescription on a card of two pages, its fields and its payments. setPredpisItem fills
 * the fields and remembers their state; OK runs Ulozit, which validates, writes the fields into
 * the prescription, saves it and has an open archive window read again. The building, unit and
 * tenant boxes are run by m_Pickers and the payments page by m_Platby, which has to be given each
 * new prescription object. Payments are read when their page is first opened, and a change
 * reported from elsewhere only raises m_OnActiveReload, which is looked at when a window is
 * activated. Closing goes through closeEvent, where unsaved changes can still stop it.
 */
#include "KVR/prescriptions/frmPredpisyArchivUser.h"

#include "KVR/persons/cPredpisPickers.h"
#include "KVR/prescriptions/cPredpisPlatbyTab.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/prescriptions/cPredpisKarta.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kUserKontrola = QStringLiteral("Kontrola dat");

// One entry of the type box: the text shown and the code stored in the prescription. The code
// travels as the item's data, so the order of the table can change without touching stored values.
struct UserTyp {
    const char* Text;
    int Code;
};

const UserTyp kUserTypy[] = {{"Počáteční stav", 2}, {"Vyúčtování", 3}, {"Pohledávka", 4},
                             {"Penále", 5},         {"Pokuta", 6},     {"Ostatní", 0}};

QString UserCastka(vb::Currency value)
{
    return value.toLocalString(2, true);
}

// Reads an amount as it stands in the box. Plain, no-break and narrow no-break spaces are taken
// out first because they may separate thousands: "12 500,00" is read as "12500,00". The result is
// empty when the text is no amount, which Validate relies on.
std::optional<vb::Currency> UserCastkaZTextu(QString text)
{
    text.remove(QChar(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    return vb::Currency::fromText(text);
}

// The period is the year and month without a separator: 5 March 2024 gives "202403".
QString UserObdobi(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMM"));
}

// The tip is decoded as UTF-8 because it holds Czech letters; object names are plain ASCII. Ten
// characters are enough for a date such as 31.12.2024.
ucDateBox* UserDatum(QWidget* parent, const char* name, const char* tip)
{
    auto* box = new ucDateBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromUtf8(tip));
    box->setMaxLength(10);
    box->setMinimumHeight(twips::toPixels(315));
    return box;
}

// A null tip leaves the box without a tooltip, and a length of 0 leaves its maximum length as the
// control has it.
ucTextBox* UserText(QWidget* parent, const char* name, const char* tip, int length)
{
    auto* box = new ucTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (tip)
        box->setToolTip(QString::fromUtf8(tip));
    if (length > 0)
        box->setMaxLength(length);
    box->setMinimumHeight(twips::toPixels(315));
    return box;
}

} // namespace

frmPredpisyArchivUser::frmPredpisyArchivUser(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda),
      m_Poloha(QStringLiteral("PredpisyArchivUserTop"), QStringLiteral("PredpisyArchivUserLeft"), 1440, 1440)
{
    setObjectName(cmd::frmPredpisyArchivUser);
    setWindowTitle(QStringLiteral("Předpis"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ARCHIV"), style()));
    m_Tabs = new QTabWidget(this);
    m_Tabs->setObjectName(QStringLiteral("tsPredpis"));
    // The pages are built first: the calendar, the activation handler and the tab handler below
    // use the date boxes and m_Platby, which the two Build methods create.
    m_Tabs->addTab(BuildPredpis(), QStringLiteral("Předpis"));
    m_Tabs->addTab(BuildPlatby(), QStringLiteral("Platby"));
    // The payments are read only when their page is opened and not yet loaded, so a card opened
    // just for its fields does not wait for them.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1 && !m_Platby->Loaded())
            NactiPlatby();
    });
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setAutoDefault(false);
    m_cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    m_cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    m_cmdStorno->setAutoDefault(false);
    // A refused or failed save returns false and the card stays open with what was typed.
    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        if (Ulozit())
            ListWindowParts::CloseFrame(this);
    });
    connect(m_cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });
    ListWindowParts::EscapePresses(this, m_cmdStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdStorno);
    layout->addLayout(buttons);
    // Fixed at what the pages need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(twips::toPixels(8400));
    // One calendar serves both date boxes; the "..." buttons tell it which of them to show for.
    m_Kalendar = new cRevizeKalendar(this, false);
    m_Kalendar->Attach(m_txtVystaveno);
    m_Kalendar->Attach(m_txtSplatno);
    // The signal comes for whichever window becomes active, so the card passes itself along with
    // the reload flag.
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { m_Platby->Aktivace(this, m_OnActiveReload); });
    // A payment stored or joined elsewhere: the payments page reads again at the next activation.
    for (const enmZmena druh : {enmZmena::Platba, enmZmena::PrirazeniPlateb})
        m_Agenda.Zmeny().Sleduj(druh, this, [this](qint32, qint32) { m_OnActiveReload = true; });
}

frmPredpisyArchivUser::~frmPredpisyArchivUser() = default;

QWidget* frmPredpisyArchivUser::BuildPredpis()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPredpis1"));
    auto* doklad = new QGroupBox(QStringLiteral("Doklad"), page);
    doklad->setObjectName(QStringLiteral("fraDoklad"));
    m_txtDoklad = UserText(doklad, "txtDoklad", "Číslo dokladu", 10);
    m_txtVS = UserText(doklad, "txtVS", "Variabilní symbol", 10);
    m_txtVystaveno = UserDatum(doklad, "txtVystaveno", "Datum vystavení dokladu");
    m_cmdVystaveno = new QPushButton(QStringLiteral("..."), doklad);
    m_cmdVystaveno->setObjectName(QStringLiteral("cmdVystaveno"));
    m_txtSplatno = UserDatum(doklad, "txtSplatno", "Datum splatnosti dokladu");
    m_cmdSplatno = new QPushButton(QStringLiteral("..."), doklad);
    m_cmdSplatno->setObjectName(QStringLiteral("cmdSplatno"));
    for (QPushButton* b : {m_cmdVystaveno, m_cmdSplatno})
        b->setFixedWidth(twips::toPixels(300));
    m_utxObdobi = new ucObdobi(doklad);
    m_utxObdobi->setObjectName(QStringLiteral("utxObdobi"));
    m_utxObdobi->setMinimumHeight(twips::toPixels(315));
    m_txtPopis = UserText(doklad, "txtPopis", nullptr, 0);
    m_txtVystavil = UserText(doklad, "txtVystavil", nullptr, 0);
    m_txtCelkem = UserText(doklad, "txtCelkem", nullptr, 0);
    m_txtCelkem->setNumericOnly(true);
    m_txtCelkem->setAlignment(1);
    m_cboTypPredpisu = new QComboBox(doklad);
    m_cboTypPredpisu->setObjectName(QStringLiteral("cboTypPredpisu"));
    m_cboTypPredpisu->setToolTip(QStringLiteral("Typ dokladu - nelze editovat"));
    // The code goes in as item data; setPredpisItem finds the entry by it and Zapis reads it back.
    for (const UserTyp& typ : kUserTypy)
        m_cboTypPredpisu->addItem(QString::fromUtf8(typ.Text), typ.Code);
    // Off by default; setPredpisItem turns it on for a new prescription only, so the type of a
    // stored one cannot be changed here.
    m_cboTypPredpisu->setEnabled(false);
    // Lets eventFilter turn Enter in this box into a move to the next field.
    m_cboTypPredpisu->installEventFilter(this);
    m_lblUhrada = new QLabel(QStringLiteral("uhrazeno: 0,00 / zbývá: 0,00"), doklad);
    m_lblUhrada->setObjectName(QStringLiteral("lblUhrada"));
    // The row is made without a parent; the form layout takes it over in addRow.
    const auto withButton = [](QWidget* box, QWidget* button) {
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(button);
        return row;
    };
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Doklad:"), m_txtDoklad);
    left->addRow(QStringLiteral("&Var.symbol:"), m_txtVS);
    left->addRow(QStringLiteral("Vystaveno:"), withButton(m_txtVystaveno, m_cmdVystaveno));
    left->addRow(QStringLiteral("Splatno:"), withButton(m_txtSplatno, m_cmdSplatno));
    left->addRow(QStringLiteral("Období:"), m_utxObdobi);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Popis:"), m_txtPopis);
    right->addRow(QStringLiteral("Vystavil:"), m_txtVystavil);
    right->addRow(QStringLiteral("Částka:"), m_txtCelkem);
    right->addRow(QString(), m_cboTypPredpisu);
    right->addRow(QString(), m_lblUhrada);
    auto* dokladLayout = new QHBoxLayout(doklad);
    dokladLayout->addLayout(left, 1);
    dokladLayout->addLayout(right, 1);
    auto* vazba = new QGroupBox(QStringLiteral("Vazba"), page);
    vazba->setObjectName(QStringLiteral("Frame3"));
    m_cboDum = new QComboBox(vazba);
    m_cboDum->setObjectName(QStringLiteral("cboDum"));
    m_cboObjekt = new QComboBox(vazba);
    m_cboObjekt->setObjectName(QStringLiteral("cboObjekt"));
    m_cboNajemnik = new QComboBox(vazba);
    m_cboNajemnik->setObjectName(QStringLiteral("cboNajemnik"));
    auto* vazbaLayout = new QFormLayout(vazba);
    vazbaLayout->addRow(QStringLiteral("Dů&m:"), m_cboDum);
    vazbaLayout->addRow(QStringLiteral("&Objekt:"), m_cboObjekt);
    vazbaLayout->addRow(QStringLiteral("&Nájemník:"), m_cboNajemnik);
    m_txtPoznamka = new QLineEdit(page);
    m_txtPoznamka->setObjectName(QStringLiteral("txtPoznamka"));
    auto* poznamka = new QFormLayout;
    poznamka->addRow(QStringLiteral("&Poznámka:"), m_txtPoznamka);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(doklad);
    layout->addWidget(vazba);
    layout->addLayout(poznamka);
    // Made after the three boxes it is given, and before the handlers below that ask it for the
    // unit and its tenant.
    m_Pickers = new cPredpisPickers(m_Main, m_cboDum, m_cboObjekt, m_cboNajemnik,
                                    QStringLiteral("KVR.frmPredpisyArchivUser"));
    m_Pickers->setWarnTitle(QStringLiteral("Předpis"));
    // A prescription is its month's tenant's: a unit is named by who rents it then.
    m_Pickers->setJmenovany([this](const cNajemciJednotek& Najmy, int Pasport, const QVariant& Ulozeny) {
        return Najmy.JmenovanyVObdobi(Pasport, m_utxObdobi->Obdobi(), m_utxObdobi->Obdobi(), Ulozeny);
    });
    // The signal activated comes from the user's choice and not from setCurrentIndex, so filling
    // the box from code does not by itself replace the tenant.
    connect(m_cboObjekt, &QComboBox::activated, this, [this] {
        // A chosen unit proposes its tenant, not while the card shows its prescription.
        if (m_Loading || m_Pickers->ObjektID() == -1)
            return;
        const QString najemce = m_Pickers->ObjektNajemce();
        // A name missing from the list leaves no entry chosen, yet setEditText still shows it;
        // Validate then refuses it if the pickers have no id for it. A unit without a tenant
        // clears both the choice and the text.
        m_cboNajemnik->setCurrentIndex(najemce.isEmpty() ? -1 : m_cboNajemnik->findText(najemce, Qt::MatchExactly));
        m_cboNajemnik->setEditText(najemce);
    });
    connect(m_cmdVystaveno, &QPushButton::clicked, this, [this] { m_Kalendar->Show(m_txtVystaveno); });
    connect(m_cmdSplatno, &QPushButton::clicked, this, [this] { m_Kalendar->Show(m_txtSplatno); });
    connect(m_txtVystaveno, &ucDateBox::AfterUpdate, this, [this] { ObdobiDleVystaveni(); });
    connect(m_txtCelkem, &ucTextBox::AfterUpdate, this, [this] { ZobrazUhradu(); });
    return page;
}

QWidget* frmPredpisyArchivUser::BuildPlatby()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPredpis2"));
    m_lvwPlatby = new QTreeWidget(page);
    m_lvwPlatby->setObjectName(QStringLiteral("lvwPlatby"));
    // The page gets two callbacks: the first redraws the paid line on the other page, the second
    // changes the caption of the Storno button to "Zavřít".
    m_Platby = new cPredpisPlatbyTab(
        m_Main, m_lvwPlatby, QStringLiteral("frmPredpisyArchivUser.OdstranitVazbu"), [this] { ZobrazUhradu(); },
        [this] { m_cmdStorno->setText(QStringLiteral("Zavřít")); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_lvwPlatby);
    return page;
}

void frmPredpisyArchivUser::setPasportyDomy(cPasporty* value)
{
    m_Pickers->setPasportyDomy(value);
}

// Rows handed over before setPredpisItem spare the card a read of its own, as that method opens
// the persons only when the pickers have none.
void frmPredpisyArchivUser::setNajemnici(std::shared_ptr<cADODBRecordset> value)
{
    m_Pickers->setNajemnici(std::move(value));
}

std::shared_ptr<cADODBRecordset> frmPredpisyArchivUser::Najemnici() const
{
    return m_Pickers->Najemnici();
}

void frmPredpisyArchivUser::RefreshNajemnik()
{
    m_Pickers->RefreshNajemnik();
}

// ---- filling

void frmPredpisyArchivUser::setPredpisItem(std::shared_ptr<cPredpisyItem> value)
{
    m_Item = std::move(value);
    m_Platby->setPredpis(m_Item);
    if (!m_Item)
        return;
    // Opened without the archive's person rows: the card reads its own.
    if (!m_Pickers->Najemnici())
        m_Pickers->setNajemnici(cPredpisPickers::OtevriOsoby(m_Agenda));
    // While this is set, the handler of the unit box proposes no tenant, so the one stored in the
    // prescription is not overwritten.
    m_Loading = true;
    m_txtDoklad->setText(m_Item->Doklad());
    m_txtVS->setText(m_Item->VS());
    m_txtVystaveno->setValue(m_Item->DatumTvorby());
    m_txtSplatno->setValue(m_Item->Splatno());
    m_txtPopis->setText(m_Item->Popis());
    m_txtVystavil->setText(m_Item->Vystavil());
    m_utxObdobi->setObdobi(m_Item->Obdobi());
    m_txtCelkem->setText(UserCastka(m_Item->Celkem()));
    m_cboTypPredpisu->setCurrentIndex(m_cboTypPredpisu->findData(m_Item->TypPredpisu()));
    // The prescription marks a missing building or unit by 0, the pickers by -1, hence the
    // translation. Validate refuses -1, so it does not get back into a prescription.
    m_Pickers->setDumID(m_Item->DumID() != 0 ? m_Item->DumID() : -1);
    m_Pickers->setObjektID(m_Item->Pasport() != 0 ? m_Item->Pasport() : -1);
    if (m_Item->Najemnik() != 0)
        m_Pickers->setNajemceID(m_Item->Najemnik());
    // The name kept in the prescription is shown whatever the list says, and also when there is no
    // tenant id.
    m_cboNajemnik->setEditText(m_Item->Nazev());
    m_txtPoznamka->setText(m_Item->Poznamka());
    // A new prescription gets its dates, period and issuer from today and the current user, over
    // the values set above.
    if (m_Item->NewRecord()) {
        const QDate today = QDate::currentDate();
        m_txtVystaveno->setValue(today);
        // Due on the last day of the current month, reached as the first of the next month less
        // one day, so month lengths and leap years need no table: 10 February 2024 goes to 1
        // February, 1 March and 29 February, and 15 December ends at 31 December.
        m_txtSplatno->setValue(QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
        m_utxObdobi->setObdobi(UserObdobi(today));
        m_cboTypPredpisu->setEnabled(true);
        cUser* user = m_Main.CurrentUser();
        m_txtVystavil->setText(user ? user->FullName() : QString());
        m_lblUhrada->hide();
    } else {
        m_cboTypPredpisu->setEnabled(false);
        ZobrazUhradu();
    }
    m_Loading = false;
    m_Stav.Zapamatuj(this);
}

// Moves the period to the month of the issue date. canConvert looks only at the type of the value,
// so a text that is no date passes it; isValid catches that, and the period then stays as it was.
void frmPredpisyArchivUser::ObdobiDleVystaveni()
{
    const QVariant date = m_txtVystaveno->Value();
    if (date.canConvert<QDate>() && date.toDate().isValid())
        m_utxObdobi->setObdobi(UserObdobi(date.toDate()));
}

// Nothing paid hides the line altogether, and the remainder is added only when it is not zero.
// With 1500 paid and 500 due both parts are shown; once the due amount is 0 only "Uhrazeno"
// remains. The payments page calls this as well, which is why it copes with a card without a
// prescription.
void frmPredpisyArchivUser::ZobrazUhradu()
{
    if (!m_Item)
        return;
    const vb::Currency paid = m_Item->JizUhrazeno();
    if (paid == vb::Currency()) {
        m_lblUhrada->hide();
        return;
    }
    QString text = QStringLiteral("Uhrazeno: ") + UserCastka(paid);
    if (m_Item->KUhrade() != vb::Currency())
        text += QStringLiteral(" / Zbývá: ") + UserCastka(m_Item->KUhrade());
    m_lblUhrada->setText(text);
    m_lblUhrada->show();
}

// ---- the payments tab

void frmPredpisyArchivUser::NactiPlatby()
{
    m_Platby->NactiPlatby();
}

void frmPredpisyArchivUser::OdstranitPlatbu(const QString& Key)
{
    m_Platby->OdstranitPlatbu(Key);
}

// Storno is the one button named to be kept; OK is not on the list.
void frmPredpisyArchivUser::OpenForReading()
{
    cReadOnlyCard::KeepButtons(this, {m_cmdStorno});
}

// The page of fields has no menu commands of its own, so the answer of the payments page is the
// answer of the card.
bool frmPredpisyArchivUser::MainFormMenuAction(int Code)
{
    return m_Platby->MenuAction(Code);
}

// ---- OK

bool frmPredpisyArchivUser::Refuse(const QString& Text, const QString& Title, QWidget* Focus)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, Title);
    m_Tabs->setCurrentIndex(0);
    Focus->setFocus();
    return false;
}

// Stops at the first rule that fails, so the clerk sees one message at a time, in the order of the
// checks. Zapis depends on what is settled here: valid dates, a chosen building and unit, and a
// readable amount.
bool frmPredpisyArchivUser::Validate()
{
    const auto isDate = [](const ucDateBox* box) {
        const QVariant value = box->Value();
        return value.canConvert<QDate>() && value.toDate().isValid();
    };
    if (m_txtVS->Text().isEmpty())
        return Refuse(QStringLiteral("Musí být uveden variabilní symbol !"), kUserKontrola, m_txtVS);
    if (!isDate(m_txtVystaveno))
        return Refuse(QStringLiteral("Musí být uvedeno datum vystavení dokladu !"), kUserKontrola, m_txtVystaveno);
    if (!isDate(m_txtSplatno))
        return Refuse(QStringLiteral("Musí být uvedeno datum splatnosti !"), kUserKontrola, m_txtSplatno);
    if (m_Pickers->DumID() == -1)
        return Refuse(QStringLiteral("Musí být zvolen dům !"), kUserKontrola, m_cboDum);
    if (m_Pickers->ObjektID() == -1)
        return Refuse(QStringLiteral("Musí být zvolen konkrétní objekt !"), kUserKontrola, m_cboObjekt);
    // An empty tenant is allowed; what is refused is a typed name for which the pickers have no
    // id.
    if (!m_cboNajemnik->currentText().isEmpty() && m_Pickers->NajemceID().isNull())
        return Refuse(QStringLiteral("Musí být zvolen platný nájemník !"), QStringLiteral("Integrita dat"), m_cboNajemnik);
    if (m_utxObdobi->Obdobi().isEmpty())
        return Refuse(QStringLiteral("Musí být uvedeno zúčtovací období !"), kUserKontrola, m_utxObdobi);
    // Asks only whether the text can be read as an amount, not how large it is.
    if (!UserCastkaZTextu(m_txtCelkem->Text()))
        return Refuse(QStringLiteral("Musí být uvedena celková částka !"), kUserKontrola, m_txtCelkem);
    return true;
}

// Copies the fields into the prescription and checks nothing itself: it may run only after
// Validate has returned true, as the amount is dereferenced without a test. The building and the
// unit are written both as ids and as the texts shown.
void frmPredpisyArchivUser::Zapis(cPredpisyItem& Predpis) const
{
    Predpis.setDoklad(m_txtDoklad->Text());
    Predpis.setVS(m_txtVS->Text());
    Predpis.setDatumTvorby(m_txtVystaveno->Value().toDate());
    Predpis.setSplatno(m_txtSplatno->Value().toDate());
    Predpis.setPopis(m_txtPopis->Text());
    Predpis.setVystavil(m_txtVystavil->Text());
    Predpis.setObdobi(m_utxObdobi->Obdobi());
    Predpis.setCelkem(*UserCastkaZTextu(m_txtCelkem->Text()));
    Predpis.setTypPredpisu(m_cboTypPredpisu->currentData().toInt());
    Predpis.setPasport(m_Pickers->ObjektID());
    Predpis.setObjekt(m_cboObjekt->currentText());
    Predpis.setDumID(m_Pickers->DumID());
    Predpis.setDum(m_cboDum->currentText());
    const QVariant najemce = m_Pickers->NajemceID();
    if (!najemce.isNull()) {
        Predpis.setNajemnik(najemce.toInt());
        Predpis.setNazev(m_cboNajemnik->currentText());
    }
    Predpis.setPoznamka(m_txtPoznamka->text());
}

// Saves the card and returns true only when the data are stored. The OK button and the closing of
// the window both use it and stay open on false. The card's own members change only after SaveData
// has succeeded.
bool frmPredpisyArchivUser::Ulozit()
{
    if (!m_Item || !Validate())
        return false;
    const cBusyCursor busy;
    // Written into a copy: a failed save leaves the card's prescription as it was.
    const std::shared_ptr<cPredpisyItem> copy = m_Item->NewRecord() ? m_Item : m_Item->Clone();
    // The clone has to count as a stored record, whatever flag Clone gives it, so that the save
    // does not take it for a new one.
    if (!m_Item->NewRecord()) {
        copy->setNewRecord(false);
    }
    Zapis(*copy);
    cPredpisy predpisy;
    predpisy.setConnection(m_Agenda.DataDBConnection());
    if (!m_Item->NewRecord()) {
        // The amount due follows the new total less the links stored in the file.
        const std::optional<vb::Currency> due = cPredpisKarta(predpisy.Connection()).KUhradeDleVazeb(copy->ID(), copy->Celkem());
        if (!due)
            return false;
        copy->setKUhrade(*due);
    }
    if (!predpisy.SaveData(QString(), copy))
        return false;
    // From here on the saved object is the card's prescription. The remembered state is renewed so
    // that closing right after OK asks nothing, and the payments page is moved from the old object
    // to this one.
    m_Item = copy;
    m_Stav.Zapamatuj(this);
    m_Platby->setPredpis(m_Item);
    // The archive need not be open; when it is, it reads again and is given the row's GUID to find
    // this prescription by.
    if (frmPredpisyArchiv* archiv = modPredpisy::Archiv(m_Main))
        archiv->RequeryData(m_Item->RowGUID());
    return true;
}

// The first press closes an open calendar and leaves the card alone; only without one does the
// card close. Escape is tied to the same button, so it works in the same two steps.
void frmPredpisyArchivUser::cmdStorno_Click()
{
    if (m_Kalendar->Close())
        return;
    ListWindowParts::CloseFrame(this);
}

// ---- the window

void frmPredpisyArchivUser::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_Poloha.Umisti(this, m_Main);
}

void frmPredpisyArchivUser::closeEvent(QCloseEvent* event)
{
    // The question about unsaved changes gets Ulozit as its way to save. When the answer is no,
    // the event is ignored and the window stays; the position and the payments page are dealt with
    // only once closing is certain.
    if (!m_Stav.MuzeZavrit(this, [this] { return Ulozit(); })) {
        event->ignore();
        return;
    }
    m_Poloha.Zavri(this, m_Main);
    m_Platby->Release();
    QWidget::closeEvent(event);
}

bool frmPredpisyArchivUser::eventFilter(QObject* watched, QEvent* event)
{
    // Return and the Enter of the numeric keypad are separate keys in Qt, so both are tested.
    // Returning true keeps the key from the box; all other events go to the base class.
    if (watched == m_cboTypPredpisu && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
