/*
 * Posts one period's prescriptions into the Zelor accounting database. While the window opens,
 * Form_Load reads from Zelor whether centres and contracts are in use and fills the lists, whose
 * items carry Zelor's IDs. cmdExport_Click checks the choices and the sign-in and asks for
 * consent, then Exportuj copies everything into a cPredpisyExport engine and runs it. Two
 * connections are at work: the lists come from Zelor's, the periods from the agenda's own data in
 * m_Connection. Steps that may fail are run through the base class's Krok and Spust, which report
 * success as a bool.
 */
#include "KVR/exchange/frmPredpisyExport.h"

#include "KVR/exchange/ExportDialogy.h"
#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/cPredpisyExport.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPredpisyExportName = cmd::frmPredpisyExport;
// Keys under which the last choice of each list is remembered; the constructor saves under them
// and Form_Load restores from them.
const QString kPredpisyExportRada = QStringLiteral("PredpisyExportRada");
const QString kPredpisyExportStredisko = QStringLiteral("PredpisyExportStredisko");
const QString kPredpisyExportZakazka = QStringLiteral("PredpisyExportZakazka");

QComboBox* PredpisyExportCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    cFieldKeys::Install(combo, cFieldKeys::Mode::Text);
    return combo;
}

// A null field becomes an empty text, so a record without a name still gets its place in the list.
QString PredpisyExportDlgText(const QVariant& value)
{
    return value.isNull() ? QString() : vb::CStr(value);
}

// A code padded with blanks or cut to its width.
QString PredpisyExportCode(const QVariant& code, int width)
{
    // The last argument makes leftJustified cut as well as pad: at width 4, "12" becomes "12" and
    // two blanks, while "12345" becomes "1234".
    return PredpisyExportDlgText(code).leftJustified(width, QLatin1Char(' '), true);
}

// Rows of a statement on a connection; the rows are open until the reader is dropped.
std::unique_ptr<cADODBRecordset> PredpisyExportRows(const std::shared_ptr<cConnection>& connection, const QString& member,
                                                    const QString& sql)
{
    auto rs = std::make_unique<cADODBRecordset>();
    rs->setMainConnection(connection);
    rs->setsDataMember(member);
    rs->OpenRecordset(sql, adoOpenStatic, adoLockOptimistic);
    // A recordset that did not open is turned into an error here, so the callers can go straight
    // to the rows without testing the state.
    if (rs->State() != adoStateOpen)
        throw vb::VbError(vb::err::ObjectNotSet);
    return rs;
}

} // namespace

// The order matters: the frames create the controls, the calendar and the tab order then take
// their pointers, the signals are connected, and Form_Load fills it all at the end.
frmPredpisyExport::frmPredpisyExport(cAgenda& Agenda, QWidget* parent)
    : cExportDialog(Agenda, kPredpisyExportName, QStringLiteral("Export předpisů"), parent)
{
    // Joins the Zelor connector before anything is read through it.
    m_Prihlaseni = new cZelorPrihlaseni(m_Agenda, kPredpisyExportName, this);
    VytvorTlacitka();
    m_cmdExport->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(RamecObdobi(QStringLiteral("Předpisy")));
    left->addWidget(m_Prihlaseni);
    left->addWidget(BuildDatum());
    auto* right = new QVBoxLayout;
    right->addWidget(BuildUcetnictvi());
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdExport);
    buttons->addWidget(m_cmdClose);
    right->addLayout(buttons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(m_prbExport);

    m_Kalendar = new cRevizeKalendar(this, false);
    // The date boxes exist only since BuildDatum ran above, so the calendar cannot be attached any
    // earlier.
    for (ucDateBox* box : {m_txtVystaveno, m_txtPlneni, m_txtSplatno})
        m_Kalendar->Attach(box);

    // Qt's own tab order follows creation, and the sign-in was created before the period list;
    // this puts the fields in the order in which the clerk works through them.
    ExportDialogy::PoradiTab({m_cboObdobi, m_chkOnlyNew, m_Prihlaseni->cboUsers(), m_Prihlaseni->txtPassword(), m_txtVystaveno,
                              m_txtPlneni, m_txtSplatno, m_cboRada, m_cboStredisko, m_cboZakazka, m_cmdExport, m_cmdClose});

    // This signal also fires when the program changes the index, so the dates follow the period
    // after the list is rebuilt too.
    connect(m_cboObdobi, &QComboBox::currentIndexChanged, this, [this] { NastavDatumy(); });
    // In contrast to the signal above, activated fires only for the user's own choice. Selecting
    // an item in Form_Load therefore does not save it over the remembered one.
    for (const auto& [list, setting] : {std::pair{m_cboRada, kPredpisyExportRada}, std::pair{m_cboStredisko, kPredpisyExportStredisko},
                                        std::pair{m_cboZakazka, kPredpisyExportZakazka}})
        connect(list, &QComboBox::activated, this, [list, setting] { ExportDialogy::Zapamatuj(list, setting); });
    Form_Load();
    // At least 640 wide, and wider when the contents ask for more.
    resize(qMax(640, sizeHint().width()), sizeHint().height());
}

frmPredpisyExport::~frmPredpisyExport() = default;

// Only the labels of the centre and the contract are kept as members, because Form_Load greys them
// together with their lists; the series is needed for each export.
QWidget* frmPredpisyExport::BuildUcetnictvi()
{
    auto* frame = new QGroupBox(QStringLiteral("Účetnictví"), this);
    m_cboRada = PredpisyExportCombo(frame, "cboRada");
    m_cboStredisko = PredpisyExportCombo(frame, "cboStredisko");
    m_cboZakazka = PredpisyExportCombo(frame, "cboZakazka");
    m_lblStredisko = new QLabel(QStringLiteral("Středisko:"), frame);
    m_lblStredisko->setObjectName(QStringLiteral("lblStredisko"));
    m_lblZakazka = new QLabel(QStringLiteral("Zakázka:"), frame);
    m_lblZakazka->setObjectName(QStringLiteral("lblZakazka"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Řada:"), frame), 0, 0);
    grid->addWidget(m_cboRada, 0, 1);
    grid->addWidget(m_lblStredisko, 1, 0);
    grid->addWidget(m_cboStredisko, 1, 1);
    grid->addWidget(m_lblZakazka, 2, 0);
    grid->addWidget(m_cboZakazka, 2, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* frmPredpisyExport::BuildDatum()
{
    auto* frame = new QGroupBox(QStringLiteral("Datum"), this);
    // The three pointers are still null here and are filled by this call, so it has to stand
    // before the grid that places the boxes.
    VytvorDatumy(frame, m_txtVystaveno, m_txtPlneni, m_txtSplatno);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("vystavení:"), frame), 0, 0);
    grid->addWidget(m_txtVystaveno, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("plnění:"), frame), 1, 0);
    grid->addWidget(m_txtPlneni, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("splatnosti:"), frame), 2, 0);
    grid->addWidget(m_txtSplatno, 2, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

// A failure in the reading step marks the window as refused. The settings below the step are made
// in either case, so the controls are left in a defined state.
void frmPredpisyExport::Form_Load()
{
    setOdmitnut(!Krok("Form_Load", [this] {
        // A file that is none of Zelor's is told before its lists are read.
        m_Agenda.ZelorData().Over({QStringLiteral("ParametryFirmy"), QStringLiteral("DokladoveRady"), QStringLiteral("Strediska"),
                                   QStringLiteral("Zakazky")});
        // Has to come before the lists, as it sets the two flags that decide whether centres and
        // contracts are read at all.
        NactiParametry();
        // Here the code takes 4 characters and a blank follows; the other two lists use 5
        // characters and no blank. In all three the name thus begins at the sixth character.
        NactiSeznam(m_cboRada, QStringLiteral("DokladoveRady"),
                    QStringLiteral("SELECT * FROM DokladoveRady WHERE (((Rada)=1) AND ((TreeIndent)=2)) ORDER BY Kod;"), 4,
                    QStringLiteral(" "));
        if (m_StrediskaUse)
            NactiSeznam(m_cboStredisko, QStringLiteral("Strediska"), QStringLiteral("SELECT * FROM Strediska ORDER BY Kod;"), 5, QString());
        if (m_ZakazkyUse)
            NactiSeznam(m_cboZakazka, QStringLiteral("Zakazky"), QStringLiteral("SELECT * FROM Zakazky ORDER BY Kod;"), 5, QString());
    }));
    // Both flags start as false, so when the firm's settings could not be read the two lists and
    // their labels stay disabled.
    m_cboStredisko->setEnabled(m_StrediskaUse);
    m_lblStredisko->setEnabled(m_StrediskaUse);
    m_cboZakazka->setEnabled(m_ZakazkyUse);
    m_lblZakazka->setEnabled(m_ZakazkyUse);
    // Stands after the reading, since a remembered choice can be found only among items already in
    // the list.
    ExportDialogy::VyberZapamatovany(m_cboRada, kPredpisyExportRada, ExportDialogy::Chybejici::Prvni);
    ExportDialogy::VyberZapamatovany(m_cboStredisko, kPredpisyExportStredisko, ExportDialogy::Chybejici::Prvni);
    ExportDialogy::VyberZapamatovany(m_cboZakazka, kPredpisyExportZakazka, ExportDialogy::Chybejici::Prvni);
    DatumyDnes(m_txtVystaveno, m_txtPlneni, m_txtSplatno);
    m_chkOnlyNew->setChecked(true);
    m_Prihlaseni->LoadIfKnown();
    m_prbExport->setVisible(false);
}

// Centres and contracts are in use when Zelor's firm settings say -1.
void frmPredpisyExport::NactiParametry()
{
    auto rs = PredpisyExportRows(m_Agenda.ZelorData().Connection(), QStringLiteral("ParametryFirmy"),
                                 QStringLiteral("SELECT * FROM ParametryFirmy WHERE ((UserID)=0) ORDER BY ValueName;"));
    // These remember that a setting was already found switched on. Should a name occur in several
    // rows, the first -1 decides: values 0, -1, 0 end as on, because the third row is no longer
    // looked at.
    bool strediska = false;
    bool zakazky = false;
    for (; !rs->isEOF(); rs->MoveNext(true)) {
        const QString name = vb::CStr(rs->Fields()->Item(QStringLiteral("ValueName")).Value());
        const QVariant value = rs->Fields()->Item(QStringLiteral("ValueLong")).Value();
        // A null value counts as off, and so does any number other than -1, even 1.
        const bool on = !value.isNull() && vb::CLng(value) == -1;
        if (name.compare(QLatin1String("UctovatStrediska"), Qt::CaseInsensitive) == 0 && !strediska)
            strediska = on, m_StrediskaUse = on;
        else if (name.compare(QLatin1String("UctovatZakazky"), Qt::CaseInsensitive) == 0 && !zakazky)
            zakazky = on, m_ZakazkyUse = on;
    }
    rs->CloseMe();
}

// Appends one item per record: the text is for the clerk's eyes, while the ID in the item's data
// is what Exportuj passes on. The list is not cleared first, so a second call would double it.
void frmPredpisyExport::NactiSeznam(QComboBox* Combo, const QString& Member, const QString& Sql, int Width,
                                    const QString& Separator)
{
    auto rs = PredpisyExportRows(m_Agenda.ZelorData().Connection(), Member, Sql);
    for (; !rs->isEOF(); rs->MoveNext(true)) {
        const auto& fields = *rs->Fields();
        Combo->addItem(PredpisyExportCode(fields.Item(QStringLiteral("Kod")).Value(), Width) + Separator
                           + PredpisyExportDlgText(fields.Item(QStringLiteral("Nazev")).Value()),
                       vb::CLng(fields.Item(QStringLiteral("ID")).Value()));
    }
    rs->CloseMe();
}

// Supplies the periods for the base class's list. The grouping gives each period once, in
// ascending order. With "only new" ticked, a period remains listed as long as one of its
// prescriptions is not exported: 9 of 10 done still shows it.
QStringList frmPredpisyExport::Obdobi()
{
    const QString sql = m_chkOnlyNew->isChecked()
        ? QStringLiteral("SELECT Predpisy.Obdobi From Predpisy Where (((Predpisy.Export) = False) AND "
                         "((Predpisy.TypPredpisu)= 1)) GROUP BY Predpisy.Obdobi ORDER BY Predpisy.Obdobi;")
        : QStringLiteral("SELECT Predpisy.Obdobi From Predpisy Where (((Predpisy.TypPredpisu)= 1)) GROUP BY "
                         "Predpisy.Obdobi ORDER BY Predpisy.Obdobi;");
    auto rs = PredpisyExportRows(m_Connection, QStringLiteral("Obdobi"), sql);
    QStringList obdobi;
    for (; !rs->isEOF(); rs->MoveNext(true))
        obdobi << vb::CStr(rs->Fields()->Item(0).Value());
    rs->CloseMe();
    return obdobi;
}

// With no period to export there is nothing to run, so the button is closed until the list has an
// item again.
void frmPredpisyExport::ObdobiVytvorena()
{
    m_cmdExport->setEnabled(m_cboObdobi->count() > 0);
}

void frmPredpisyExport::NastavDatumy()
{
    DatumyObdobi(m_txtVystaveno, m_txtPlneni, m_txtSplatno);
}

// A centre or a contract is demanded only when Zelor uses it; otherwise its list is empty and
// disabled, and the test would block each export.
void frmPredpisyExport::cmdExport_Click()
{
    if (m_StrediskaUse && m_cboStredisko->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvoleno středisko !"), m_cboStredisko);
    if (m_ZakazkyUse && m_cboZakazka->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvolena zakázka !"), m_cboZakazka);
    // The sign-in is checked first and the question is asked only if it passed, so nobody confirms
    // an export that cannot start.
    if (!m_Prihlaseni->Zkontroluj()
        || !PotvrzenoPredpisy(QStringLiteral("Exportovat předpisy plateb do účetnictví ?"), cExportUpozorneni::Ucetnictvi::Zelor))
        return;
    // The period list is rebuilt only after a successful run; after a failure the clerk's choice
    // of period stays.
    if (Spust([this] { Exportuj(); }))
        VytvorObdobi();
}

// Collects and checks the input before the engine exists, so a missing value ends the run before
// anything is handed over. The errors thrown here leave through Spust, under which this method
// runs.
void frmPredpisyExport::Exportuj()
{
    const QString source = m_Prihlaseni->ZelorSource();
    const QVariant vystaveno = m_txtVystaveno->Value();
    const QVariant plneni = m_txtPlneni->Value();
    const QVariant splatno = m_txtSplatno->Value();
    // An empty source, a date box without a date or no series: nothing is written.
    if (source.isEmpty() || m_cboRada->currentIndex() < 0 || m_cboObdobi->currentIndex() < 0)
        throw vb::VbError(vb::err::InvalidUseOfNull);
    // Tested while still variants: toDate would turn a null into an invalid date without any
    // error.
    if (vystaveno.isNull() || plneni.isNull() || splatno.isNull())
        throw vb::VbError(vb::err::TypeMismatch);
    cPredpisyExport engine;
    engine.setConnectionKVR(m_Connection);
    engine.setZelorSource(source);
    engine.setObdobi(QString::number(m_cboObdobi->currentData().toInt()));
    engine.setOnlyNew(m_chkOnlyNew->isChecked());
    engine.setDokladovaRada(m_cboRada->currentData().toInt());
    engine.setStrediskaUse(m_StrediskaUse);
    // The index is not checked again here, as cmdExport_Click has already refused an empty choice
    // for a list in use. For an unused list no ID is passed, only the flag.
    if (m_StrediskaUse)
        engine.setStredisko(m_cboStredisko->currentData().toInt());
    engine.setZakazkyUse(m_ZakazkyUse);
    if (m_ZakazkyUse)
        engine.setZakazka(m_cboZakazka->currentData().toInt());
    engine.setVystaveno(vystaveno.toDate());
    engine.setPlneni(plneni.toDate());
    engine.setSplatno(splatno.toDate());
    engine.setUserID(m_Prihlaseni->UserID());
    // The callback captures this window, which is fine because the engine is a local that ends
    // before the window does.
    engine.ProcessStep = [this](qint32 done, qint32 total) { Prubeh(done, total); };
    engine.ExportujPredpisy();
    engine.setConnectionKVR(nullptr);
}

// Qt sends Esc here as well. Close tells whether a calendar was open, so the first Esc puts the
// calendar away and the next one closes the window.
void frmPredpisyExport::reject()
{
    // Esc or "Zavřít" with the calendar open closes only the calendar.
    if (m_Kalendar->Close())
        return;
    QDialog::reject();
}
