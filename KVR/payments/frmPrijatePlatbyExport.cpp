/*
 * Runs the dialog that hands one period's received payments to the accounting export. The
 * constructor builds the controls and fills the series and account lists over the accounting
 * connection; the period list stays empty until setConnection brings the data connection. The
 * export button checks the account and the sign-in, asks, and then Exportuj copies the choices
 * into a short-lived engine that reports back through signals. Afterwards, also on failure, the
 * engine is deleted and the periods are queried again. Closing hides the window, and the series
 * and account are stored when their boxes lose focus.
 */
#include "KVR/payments/frmPrijatePlatbyExport.h"

#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/payments/ZelorUctyCombo.h"
#include "KVR/payments/cPrijatePlatbyExportDotazy.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/MainToolbarTable.h"
#include "KVR/shell/modUtils.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cFieldKeys.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/accounting/cZelorData.h"
#include "KVRZaklad/payments/cPrijatePlatbyExport.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used both as the dialog's object name and as the name under which it joins the sign-in part, so
// a change here reaches both.
const QString kPlatbyExportJmeno = QStringLiteral("frmPrijatePlatbyExport");
// Names of the stored values: the series is kept as a number, the account as text. Renaming one
// makes the dialog forget the choice stored under the old name.
const QString kPlatbyExportRada = QStringLiteral("PlatbyExportRada");
const QString kPlatbyExportUcet = QStringLiteral("PlatbyExportUcet");

// The parent widget owns the returned list, so it is never deleted by hand. The caller fills it.
QComboBox* PlatbyExportList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumWidth(190);
    cFieldKeys::Install(list, cFieldKeys::Mode::Text);
    return list;
}

} // namespace

// BuildControls must come before Form_Load: the widget pointers have no initial value, and
// Form_Load fills and selects in them.
frmPrijatePlatbyExport::frmPrijatePlatbyExport(frmMain& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent)
    , m_Main(Main)
    , m_Agenda(Agenda)
{
    setObjectName(kPlatbyExportJmeno);
    setWindowTitle(QStringLiteral("Přenos do účetnictví"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ZELOR"), style()));
    BuildControls();
    Form_Load();
}

frmPrijatePlatbyExport::~frmPrijatePlatbyExport() = default;

void frmPrijatePlatbyExport::BuildControls()
{
    auto* platby = new QGroupBox(QStringLiteral("Platby"), this);
    platby->setObjectName(QStringLiteral("fraPlatby"));
    m_Obdobi = PlatbyExportList(platby, "cboObdobi");
    m_OnlyNew = new QCheckBox(QStringLiteral("Pouze nové"), platby);
    m_OnlyNew->setObjectName(QStringLiteral("chkOnlyNew"));
    auto* platbyForm = new QFormLayout(platby);
    platbyForm->addRow(QStringLiteral("Období:"), m_Obdobi);
    platbyForm->addRow(QString(), m_OnlyNew);

    // Joins the agenda's Zelor connector under the dialog's name until the dialog goes.
    m_Prihlaseni = new cZelorPrihlaseni(m_Agenda, kPlatbyExportJmeno, this);
    // Both boxes belong to the sign-in part. The pointers are kept here for the tab order and the
    // public accessors, so they can be taken only after that part exists.
    m_Users = m_Prihlaseni->cboUsers();
    m_Password = m_Prihlaseni->txtPassword();

    auto* ucetnictvi = new QGroupBox(QStringLiteral("Účetnictví"), this);
    ucetnictvi->setObjectName(QStringLiteral("Frame2"));
    m_Rada = PlatbyExportList(ucetnictvi, "cboRada");
    m_Ucet = PlatbyExportList(ucetnictvi, "cboUcet");
    // Watching the two boxes for loss of focus is what gets the series and account stored; without
    // the filter eventFilter would not see their events.
    m_Rada->installEventFilter(this);
    m_Ucet->installEventFilter(this);
    m_Datum = new ucDateBox(ucetnictvi);
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_Datum->setToolTip(QStringLiteral("Datum zaúčtování platby"));
    m_DatumUhrady = new QCheckBox(QStringLiteral("dle data úhrady"), ucetnictvi);
    m_DatumUhrady->setObjectName(QStringLiteral("chkDatumUhrady"));
    auto* datumRow = new QHBoxLayout;
    datumRow->addWidget(m_Datum);
    datumRow->addWidget(m_DatumUhrady);
    auto* ucetnictviForm = new QFormLayout(ucetnictvi);
    ucetnictviForm->addRow(QStringLiteral("Řada:"), m_Rada);
    ucetnictviForm->addRow(QStringLiteral("Účet:"), m_Ucet);
    ucetnictviForm->addRow(QStringLiteral("Datum:"), datumRow);

    m_Progress = new QProgressBar(this);
    m_Progress->setObjectName(QStringLiteral("prbExport"));
    m_Export = new QPushButton(QStringLiteral("&Export"), this);
    m_Export->setObjectName(QStringLiteral("cmdExport"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter pressed in a
    // field could then start the export.
    m_Export->setAutoDefault(false);
    m_Close = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    m_Close->setAutoDefault(false);

    auto* frames = new QHBoxLayout;
    frames->addWidget(platby);
    frames->addWidget(m_Prihlaseni);
    frames->addWidget(ucetnictvi);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_Progress, 1);
    bottom->addStretch();
    bottom->addWidget(m_Export);
    bottom->addWidget(m_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(bottom);

    // The pairs form one chain, each starting with the widget that ended the pair before. Qt
    // applies them one at a time, so a new control needs its pair inserted at the right place, not
    // added at the end.
    setTabOrder(m_Obdobi, m_OnlyNew);
    setTabOrder(m_OnlyNew, m_Users);
    setTabOrder(m_Users, m_Password);
    setTabOrder(m_Password, m_Rada);
    setTabOrder(m_Rada, m_Ucet);
    setTabOrder(m_Ucet, m_Datum);
    setTabOrder(m_Datum, m_DatumUhrady);
    setTabOrder(m_DatumUhrady, m_Export);
    setTabOrder(m_Export, m_Close);

    // Connected before Form_Load ticks the box, so that tick already calls VytvorObdobi. No
    // connection is set at that moment and the call returns at once.
    connect(m_OnlyNew, &QCheckBox::toggled, this, [this]() { VytvorObdobi(); });
    // With the box ticked the typed date plays no part: Exportuj then passes on an empty date,
    // whatever the date box still shows.
    connect(m_DatumUhrady, &QCheckBox::toggled, this, [this](bool checked) { m_Datum->setEnabled(!checked); });
    connect(m_Export, &QPushButton::clicked, this, &frmPrijatePlatbyExport::cmdExport_Click);
    connect(m_Close, &QPushButton::clicked, this, &frmPrijatePlatbyExport::cmdClose_Click);
}

// Appends one entry for each row, with the row's ID as item data, and does not clear the list
// first; Form_Load calls it once for each list. The display text depends on Rada: code and name
// for a series, the account helper's format otherwise.
void frmPrijatePlatbyExport::NactiCiselnik(QComboBox* List, const QString& Member, const QString& SQL, bool Rada)
{
    cADODBRecordset rs;
    rs.setMainConnection(m_Agenda.ZelorData().Connection());
    rs.setsDataMember(Member);
    rs.OpenRecordset(SQL, adoOpenStatic, adoLockOptimistic);
    // A recordset that did not open is turned into an exception. It leaves the frame in Form_Load,
    // so the steps after the failed list are skipped.
    if (rs.State() != adoStateOpen)
        throw vb::VbError(vb::err::ObjectNotSet, QString());
    // A NULL column becomes empty text, so a row without a name is still listed.
    const auto text = [&rs](const char* column) {
        const QVariant value = rs.Fields()->Item(QString::fromLatin1(column)).Value();
        return vb::isNull(value) ? QString() : vb::CStr(value);
    };
    for (; !rs.isEOF(); rs.MoveNext(true)) {
        // The code is padded or cut to four characters so that the names line up: "12" gives "12",
        // two spaces, the separating space and the name, while "12345" is shown as "1234". The cut
        // affects the display alone, since the choice is identified by its ID.
        const QString entry = Rada ? text("Kod").leftJustified(4, QLatin1Char(' '), true) + QLatin1Char(' ') + text("Nazev")
                                   : ZelorUctyCombo::Polozka(text("Ucet"), text("Nazev"));
        List->addItem(entry, vb::CLng(rs.Fields()->Item(QStringLiteral("ID")).Value()));
    }
    rs.CloseMe();
}

void frmPrijatePlatbyExport::Form_Load()
{
    m_CloseStyle = 2;
    modUtils::Log().Frame(QStringLiteral("frmPrijatePlatbyExport.Form_Load"), [this]() {
        // Both lists have to be filled before the remembered choices are looked up in them.
        NactiCiselnik(m_Rada, QStringLiteral("DokladoveRady"),
                      QStringLiteral("SELECT * FROM DokladoveRady WHERE (((Rada)=5) AND ((TreeIndent)=2)) ORDER BY Kod;"), true);
        NactiCiselnik(m_Ucet, QStringLiteral("Osnova"),
                      QStringLiteral("SELECT * FROM UcetniOsnova WHERE ((Blokovat)=False) ORDER BY Ucet;"), false);
        registry::Store& store = registry::Store::instance();
        if (m_Rada->count() > 0) {
            // The first series is the fallback. If the stored ID is 17 and no entry carries 17,
            // findData gives -1 and the first row stays selected.
            m_Rada->setCurrentIndex(0);
            const int rada = store.getLong(registry::configKey(), kPlatbyExportRada, 0);
            // Zero stands for "nothing stored", being the default passed to getLong, so it is not
            // searched for.
            const int index = rada != 0 ? m_Rada->findData(rada) : -1;
            if (index >= 0)
                m_Rada->setCurrentIndex(index);
        }
        // The account is remembered by its code, not by a row ID. There is no first-row fallback
        // here as for the series; cmdExport_Click catches the case where no account is selected.
        ZelorUctyCombo::Vyber(*m_Ucet, store.getString(registry::configKey(), kPlatbyExportUcet, QString()));
        m_Datum->setValue(QDate::currentDate());
        m_OnlyNew->setChecked(true);
        m_Prihlaseni->LoadIfKnown();
    }, modMain::ErrObject().get());
    // The bar is visible during an export alone: Exportuj shows it and cmdExport_Click hides it
    // again.
    m_Progress->setVisible(false);
}

// Takes a share in the connection and builds the period list at once. A null value leaves the list
// as it was.
void frmPrijatePlatbyExport::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = std::move(value);
    if (m_Connection)
        VytvorObdobi();
}

// Called when the connection arrives, when the "only new" box changes and after an export. Without
// a connection it does nothing, so the box may change before setConnection.
void frmPrijatePlatbyExport::VytvorObdobi()
{
    if (!m_Connection)
        return;
    DoCmd::SetBusyCursor(true);
    // Declared outside the frame so that it can be closed below, after the framed work has ended.
    cADODBRecordset rs;
    modUtils::Log().Frame(QStringLiteral("frmPrijatePlatbyExport.VytvorObdobi"), [&]() {
        rs.setMainConnection(m_Connection);
        rs.setsDataMember(QStringLiteral("Obdobi"));
        // Both queries keep to payments with ImportSIPO set and give one row for a period however
        // many payments it has. The first also asks for ExportZelor = False: a period with three
        // exported payments and one new one is listed, a fully exported period is not.
        rs.OpenRecordset(m_OnlyNew->isChecked()
                             ? QStringLiteral("SELECT PrijatePlatby.Obdobi From PrijatePlatby Where (((PrijatePlatby.ExportZelor) = False) "
                                              "AND ((PrijatePlatby.ImportSIPO) = True)) GROUP BY PrijatePlatby.Obdobi ORDER BY PrijatePlatby.Obdobi;")
                             : QStringLiteral("SELECT PrijatePlatby.Obdobi From PrijatePlatby Where (((PrijatePlatby.ImportSIPO) = True)) "
                                              "GROUP BY PrijatePlatby.Obdobi ORDER BY PrijatePlatby.Obdobi;"),
                         adoOpenStatic, adoLockOptimistic);
        if (rs.State() != adoStateOpen)
            throw vb::VbError(vb::err::ObjectNotSet, QString());
        // Cleared only once the recordset is open, so a failed query leaves the earlier periods in
        // place.
        m_Obdobi->clear();
        for (; !rs.isEOF(); rs.MoveNext(true)) {
            const QVariant value = rs.Fields()->Item(QStringLiteral("Obdobi")).Value();
            // Payments without a period form a group of their own, which cannot be offered for
            // export.
            if (vb::isNullOrEmpty(value))
                continue;
            const QString obdobi = vb::CStr(value);
            // The entry shows a split form but carries the whole number: 202403 reads "2024 / 03"
            // with 202403 as its data, which Exportuj later uses.
            m_Obdobi->addItem(obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4), vb::CLng(value));
        }
        // The rows are sorted upwards, so every rebuild goes back to the lowest period and drops
        // the clerk's earlier selection.
        if (m_Obdobi->count() > 0)
            m_Obdobi->setCurrentIndex(0);
    }, modMain::ErrObject().get());
    rs.CloseMe();
    DoCmd::SetBusyCursor(false);
}

// ---- export

void frmPrijatePlatbyExport::cmdExport_Click()
{
    // A missing account gets its own message and the focus, before the sign-in check and the
    // question. A missing period or series is found later, in Exportuj, and raised as an error.
    if (m_Ucet->currentIndex() < 0) {
        prompt::msgBox(QStringLiteral("Musí být zvolen účetz účtové osnovy !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Export"));
        m_Ucet->setFocus();
        return;
    }
    if (!m_Prihlaseni->Zkontroluj())
        return;
    if (prompt::msgBox(QStringLiteral("Exportovat přijaté platby SIPO do účetnictví ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Export dat")) != prompt::Answer::Yes)
        return;
    modUtils::Log().Frame(QStringLiteral("frmPrijatePlatbyExport.cmdExport_Click"), [this]() { Exportuj(); },
                                  modMain::ErrObject().get());
    // Closing steps, also after a failure.
    delete m_PrijatePlatbyExport;
    // Deleting here rather than in Exportuj also covers an exception thrown halfway. If the checks
    // failed before the engine was made, the pointer was still null and the delete did nothing.
    m_PrijatePlatbyExport = nullptr;
    DoCmd::SetBusyCursor(false);
    m_Progress->setVisible(false);
    // Queried again so that a period whose payments have been marked as exported leaves the "only
    // new" list.
    VytvorObdobi();
}

// Checks the choices, then sets up the engine and runs it within this call. It does not tidy up:
// the cursor, the bar and the engine are left to cmdExport_Click, which must therefore remain its
// caller.
void frmPrijatePlatbyExport::Exportuj()
{
    DoCmd::SetBusyCursor(true);
    m_Progress->setVisible(true);
    // A missing choice or path fails here, before anything is posted.
    if (m_Obdobi->currentIndex() < 0)
        throw vb::VbError(vb::err::InvalidUseOfNull, QStringLiteral("Není vybráno období."));
    if (m_Rada->currentIndex() < 0)
        throw vb::VbError(vb::err::InvalidUseOfNull, QStringLiteral("Není vybrána dokladová řada."));
    const QString source = m_Prihlaseni->ZelorSource();
    if (source.isEmpty())
        throw vb::VbError(vb::err::InvalidUseOfNull, QStringLiteral("Není nastavena cesta k účetnictví ZELOR."));
    // Stays an invalid variant in two cases, when the payments' own dates are wanted and when the
    // date box is empty; the engine receives both the same way.
    QVariant datum;
    if (!m_DatumUhrady->isChecked() && !m_Datum->Text().trimmed().isEmpty()) {
        // Text that is present but does not give a date stops the export instead of passing for an
        // empty date.
        datum = m_Datum->Value();
        if (!datum.isValid() || vb::isNull(datum))
            throw vb::VbError(vb::err::TypeMismatch, QStringLiteral("Datum zaúčtování není platné datum."));
    }
    // Lives on this method's stack, so the pointer given to the engine is valid only until
    // Exportuj returns.
    cPrijatePlatbyExportDotazy dotazy(this);
    m_PrijatePlatbyExport = new cPrijatePlatbyExport;
    m_PrijatePlatbyExport->setConnectionKVR(m_Connection);
    m_PrijatePlatbyExport->setZelorSource(source);
    // The item data is the whole number, so the engine gets "202403" and not the displayed "2024 /
    // 03".
    m_PrijatePlatbyExport->setObdobi(QString::number(m_Obdobi->currentData().toInt()));
    m_PrijatePlatbyExport->setOnlyNew(m_OnlyNew->isChecked());
    m_PrijatePlatbyExport->setDokladovaRada(m_Rada->currentData().toInt());
    m_PrijatePlatbyExport->setDatum(datum);
    m_PrijatePlatbyExport->setUcet(ZelorUctyCombo::Kod(*m_Ucet));
    m_PrijatePlatbyExport->setUserID(m_Prihlaseni->UserID());
    m_PrijatePlatbyExport->setDotazy(&dotazy);
    connect(m_PrijatePlatbyExport, &cPrijatePlatbyExport::ProcessStep, this, &frmPrijatePlatbyExport::ProcessStep);
    // The export runs inside the click handler and the event loop does not turn meanwhile.
    // repaint() draws at once, where update() would wait for the loop.
    connect(m_PrijatePlatbyExport, &cPrijatePlatbyExport::ProcessWindowRefres, this, [this]() { repaint(); });
    m_PrijatePlatbyExport->ExportujPlatby();
    m_PrijatePlatbyExport->setConnectionKVR(nullptr);
}

void frmPrijatePlatbyExport::ProcessStep(int Done, int Total)
{
    m_Progress->setMinimum(0);
    // A progress bar with both limits at zero turns into a busy indicator. With Total 0 the range
    // becomes 0 to 1, which shows an ordinary empty bar.
    m_Progress->setMaximum(Total == 0 ? 1 : Total);
    m_Progress->setValue(Done);
}

// ---- closing and remembered choices

void frmPrijatePlatbyExport::cmdClose_Click()
{
    // The button and closeEvent end the same way: the object stays alive with its lists and
    // choices, and CloseStyle is 2.
    m_CloseStyle = 2;
    hide();
}

void frmPrijatePlatbyExport::closeEvent(QCloseEvent* event)
{
    // Only hidden: the opener unloads the dialog.
    m_CloseStyle = 2;
    event->ignore();
    hide();
}

// Stores the choice when the clerk leaves the box, not at every change while scrolling through it.
// The event is then passed to the base class, so the boxes still handle it themselves.
bool frmPrijatePlatbyExport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_Rada)
            cboRada_Validate();
        else if (watched == m_Ucet)
            cboUcet_Validate();
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrijatePlatbyExport::cboRada_Validate()
{
    // With nothing selected the value stored earlier is kept.
    if (m_Rada->currentIndex() >= 0)
        registry::Store::instance().setDword(registry::configKey(), kPlatbyExportRada, quint32(m_Rada->currentData().toInt()));
}

void frmPrijatePlatbyExport::cboUcet_Validate()
{
    // Stores the account code, the same form that Form_Load hands to ZelorUctyCombo::Vyber.
    if (m_Ucet->currentIndex() >= 0)
        registry::Store::instance().setString(registry::configKey(), kPlatbyExportUcet, ZelorUctyCombo::Kod(*m_Ucet));
}
