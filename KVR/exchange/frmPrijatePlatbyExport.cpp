#include "KVR/exchange/frmPrijatePlatbyExport.h"

#include "KVR/exchange/ExportDialogy.h"
#include "KVR/exchange/ZelorUctyCombo.h"
#include "KVR/exchange/cPrijatePlatbyExportDotazy.h"
#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/cPrijatePlatbyExport.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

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

const QString kPlatbyExportJmeno = cmd::frmPrijatePlatbyExport;
const QString kPlatbyExportRada = QStringLiteral("PlatbyExportRada");
const QString kPlatbyExportUcet = QStringLiteral("PlatbyExportUcet");

QComboBox* PlatbyExportList(QComboBox* list)
{
    list->setMinimumWidth(190);
    cFieldKeys::Install(list, cFieldKeys::Mode::Text);
    return list;
}

QComboBox* PlatbyExportList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return PlatbyExportList(list);
}

} // namespace

frmPrijatePlatbyExport::frmPrijatePlatbyExport(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cExportDialog(Agenda, kPlatbyExportJmeno, QStringLiteral("Přenos do účetnictví"), parent)
    , m_Main(Main)
{
    setWindowIcon(ToolButtonIcon(QStringLiteral("ZELOR"), style()));
    BuildControls();
    Form_Load();
}

frmPrijatePlatbyExport::~frmPrijatePlatbyExport() = default;

void frmPrijatePlatbyExport::BuildControls()
{
    auto* platby = new QGroupBox(QStringLiteral("Platby"), this);
    platby->setObjectName(QStringLiteral("fraPlatby"));
    VytvorVyberObdobi(platby);
    PlatbyExportList(m_cboObdobi);
    auto* platbyForm = new QFormLayout(platby);
    platbyForm->addRow(QStringLiteral("Období:"), m_cboObdobi);
    platbyForm->addRow(QString(), m_chkOnlyNew);

    // Joins the agenda's Zelor connector under the dialog's name until the dialog goes.
    m_Prihlaseni = new cZelorPrihlaseni(m_Agenda, kPlatbyExportJmeno, this);
    m_Prihlaseni->setUzivatel(m_Main.CurrentUser());
    m_Users = m_Prihlaseni->cboUsers();
    m_Password = m_Prihlaseni->txtPassword();

    auto* ucetnictvi = new QGroupBox(QStringLiteral("Účetnictví"), this);
    ucetnictvi->setObjectName(QStringLiteral("Frame2"));
    m_Rada = PlatbyExportList(ucetnictvi, "cboRada");
    m_Ucet = PlatbyExportList(ucetnictvi, "cboUcet");
    ExportDialogy::ZapamatujPriOpusteni(m_Rada, kPlatbyExportRada);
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

    VytvorTlacitka();

    auto* frames = new QHBoxLayout;
    frames->addWidget(platby);
    frames->addWidget(m_Prihlaseni);
    frames->addWidget(ucetnictvi);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_prbExport, 1);
    bottom->addStretch();
    bottom->addWidget(m_cmdExport);
    bottom->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(bottom);

    ExportDialogy::PoradiTab(
        {m_cboObdobi, m_chkOnlyNew, m_Users, m_Password, m_Rada, m_Ucet, m_Datum, m_DatumUhrady, m_cmdExport, m_cmdClose});
    connect(m_DatumUhrady, &QCheckBox::toggled, this, [this](bool checked) { m_Datum->setEnabled(!checked); });
}

void frmPrijatePlatbyExport::NactiCiselnik(QComboBox* List, const QString& Member, const QString& SQL, bool Rada)
{
    cADODBRecordset rs;
    rs.setMainConnection(m_Agenda.ZelorData().Connection());
    rs.setsDataMember(Member);
    rs.OpenRecordset(SQL, adoOpenStatic, adoLockOptimistic);
    if (rs.State() != adoStateOpen)
        throw vb::VbError(vb::err::ObjectNotSet, QString());
    const auto text = [&rs](const char* column) {
        const QVariant value = rs.Fields()->Item(QString::fromLatin1(column)).Value();
        return vb::isNull(value) ? QString() : vb::CStr(value);
    };
    for (; !rs.isEOF(); rs.MoveNext(true)) {
        const QString entry = Rada ? text("Kod").leftJustified(4, QLatin1Char(' '), true) + QLatin1Char(' ') + text("Nazev")
                                   : ZelorUctyCombo::Polozka(text("Ucet"), text("Nazev"));
        List->addItem(entry, vb::CLng(rs.Fields()->Item(QStringLiteral("ID")).Value()));
    }
    rs.CloseMe();
}

void frmPrijatePlatbyExport::Form_Load()
{
    m_CloseStyle = 2;
    setOdmitnut(!Krok("Form_Load", [this]() {
        // A file that is none of Zelor's is told before its lists are read.
        m_Agenda.ZelorData().Over({QStringLiteral("DokladoveRady"), QStringLiteral("UcetniOsnova")});
        NactiCiselnik(m_Rada, QStringLiteral("DokladoveRady"),
                      QStringLiteral("SELECT * FROM DokladoveRady WHERE (((Rada)=5) AND ((TreeIndent)=2)) ORDER BY Kod;"), true);
        NactiCiselnik(m_Ucet, QStringLiteral("Osnova"),
                      QStringLiteral("SELECT * FROM UcetniOsnova WHERE ((Blokovat)=False) ORDER BY Ucet;"), false);
        ExportDialogy::VyberZapamatovany(m_Rada, kPlatbyExportRada, ExportDialogy::Chybejici::Prvni);
        ZelorUctyCombo::Vyber(*m_Ucet, registry::Store::instance().getString(registry::configKey(), kPlatbyExportUcet, QString()));
        m_Datum->setValue(QDate::currentDate());
        m_chkOnlyNew->setChecked(true);
        m_Prihlaseni->LoadIfKnown();
    }));
    m_prbExport->setVisible(false);
}

QStringList frmPrijatePlatbyExport::Obdobi()
{
    cADODBRecordset rs;
    rs.setMainConnection(m_Connection);
    rs.setsDataMember(QStringLiteral("Obdobi"));
    rs.OpenRecordset(m_chkOnlyNew->isChecked()
                         ? QStringLiteral("SELECT PrijatePlatby.Obdobi From PrijatePlatby Where (((PrijatePlatby.ExportZelor) = False) "
                                          "AND ((PrijatePlatby.ImportSIPO) = True)) GROUP BY PrijatePlatby.Obdobi ORDER BY PrijatePlatby.Obdobi;")
                         : QStringLiteral("SELECT PrijatePlatby.Obdobi From PrijatePlatby Where (((PrijatePlatby.ImportSIPO) = True)) "
                                          "GROUP BY PrijatePlatby.Obdobi ORDER BY PrijatePlatby.Obdobi;"),
                     adoOpenStatic, adoLockOptimistic);
    if (rs.State() != adoStateOpen)
        throw vb::VbError(vb::err::ObjectNotSet, QString());
    QStringList obdobi;
    for (; !rs.isEOF(); rs.MoveNext(true)) {
        const QVariant value = rs.Fields()->Item(QStringLiteral("Obdobi")).Value();
        if (!vb::isNullOrEmpty(value))
            obdobi << vb::CStr(value);
    }
    rs.CloseMe();
    return obdobi;
}

// ---- export

void frmPrijatePlatbyExport::cmdExport_Click()
{
    if (m_Ucet->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvolen účet z účtové osnovy !"), m_Ucet);
    if (!m_Prihlaseni->Zkontroluj() || !PotvrzenoPlatby(QStringLiteral("Exportovat přijaté platby SIPO do účetnictví ?")))
        return;
    m_Vynechane.clear();
    Spust([this] { Exportuj(); });
    // Closing steps, also after a failure.
    delete m_PrijatePlatbyExport;
    m_PrijatePlatbyExport = nullptr;
    VytvorObdobi();
    UkazVynechane(m_Vynechane);
}

void frmPrijatePlatbyExport::Exportuj()
{
    // A missing choice or path fails here, before anything is posted.
    if (m_cboObdobi->currentIndex() < 0)
        throw vb::VbError(vb::err::InvalidUseOfNull, QStringLiteral("Není vybráno období."));
    if (m_Rada->currentIndex() < 0)
        throw vb::VbError(vb::err::InvalidUseOfNull, QStringLiteral("Není vybrána dokladová řada."));
    const QString source = m_Prihlaseni->ZelorSource();
    if (source.isEmpty())
        throw vb::VbError(vb::err::InvalidUseOfNull, QStringLiteral("Není nastavena cesta k účetnictví ZELOR."));
    QVariant datum;
    if (!m_DatumUhrady->isChecked() && !m_Datum->Text().trimmed().isEmpty()) {
        datum = m_Datum->Value();
        if (!datum.isValid() || vb::isNull(datum))
            throw vb::VbError(vb::err::TypeMismatch, QStringLiteral("Datum zaúčtování není platné datum."));
    }
    cPrijatePlatbyExportDotazy dotazy(this);
    m_PrijatePlatbyExport = new cPrijatePlatbyExport;
    m_PrijatePlatbyExport->setConnectionKVR(m_Connection);
    m_PrijatePlatbyExport->setZelorSource(source);
    m_PrijatePlatbyExport->setObdobi(QString::number(m_cboObdobi->currentData().toInt()));
    m_PrijatePlatbyExport->setOnlyNew(m_chkOnlyNew->isChecked());
    m_PrijatePlatbyExport->setDokladovaRada(m_Rada->currentData().toInt());
    m_PrijatePlatbyExport->setDatum(datum);
    m_PrijatePlatbyExport->setUcet(ZelorUctyCombo::Kod(*m_Ucet));
    m_PrijatePlatbyExport->setUserID(m_Prihlaseni->UserID());
    m_PrijatePlatbyExport->setDotazy(&dotazy);
    connect(m_PrijatePlatbyExport, &cPrijatePlatbyExport::ProcessStep, this, [this](int done, int total) { Prubeh(done, total); });
    connect(m_PrijatePlatbyExport, &cPrijatePlatbyExport::ProcessWindowRefres, this, [this]() { repaint(); });
    connect(m_PrijatePlatbyExport, &cPrijatePlatbyExport::ProcessError, this, [this](const QString& items) {
        // One line a payment: the engine names it, then says why.
        m_Vynechane << GetStringItem(items, QStringLiteral("Desc")).toString().replace(QStringLiteral(":\n"), QStringLiteral(": "));
    });
    m_PrijatePlatbyExport->ExportujPlatby();
    m_PrijatePlatbyExport->setConnectionKVR(nullptr);
}

// ---- closing and remembered choices

void frmPrijatePlatbyExport::cmdClose_Click()
{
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

bool frmPrijatePlatbyExport::eventFilter(QObject* watched, QEvent* event)
{
    // The account is remembered by its number, not by its ID.
    if (watched == m_Ucet && event->type() == QEvent::FocusOut && m_Ucet->currentIndex() >= 0)
        registry::Store::instance().setString(registry::configKey(), kPlatbyExportUcet, ZelorUctyCombo::Kod(*m_Ucet));
    return QDialog::eventFilter(watched, event);
}
