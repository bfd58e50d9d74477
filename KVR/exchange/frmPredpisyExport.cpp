#include "KVR/exchange/frmPredpisyExport.h"

#include "KVR/datafiles/DataFilesLog.h"
#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/inspections/cRevizeKalendar.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cFieldKeys.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/core/accounting/cPredpisyExport.h"
#include "KVRZaklad/core/accounting/cZelorData.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"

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

const QString kPredpisyExportName = QStringLiteral("frmPredpisyExport");
const QString kPredpisyExportTitle = QStringLiteral("Export");

QString PredpisyExportSource(const char* procedure)
{
    return QStringLiteral("KVR.frmPredpisyExport.") + QLatin1String(procedure);
}

QComboBox* PredpisyExportCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    cFieldKeys::Install(combo, cFieldKeys::Mode::Text);
    return combo;
}

ucDateBox* PredpisyExportDate(QWidget* parent, const char* name)
{
    auto* box = new ucDateBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QString PredpisyExportDlgText(const QVariant& value)
{
    return value.isNull() ? QString() : vb::CStr(value);
}

// A code padded with blanks or cut to its width.
QString PredpisyExportCode(const QVariant& code, int width)
{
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
    if (rs->State() != adoStateOpen)
        throw vb::VbError(vb::err::ObjectNotSet);
    return rs;
}

} // namespace

frmPredpisyExport::frmPredpisyExport(cAgenda& Agenda, QWidget* parent) : QDialog(parent), m_Agenda(Agenda)
{
    setObjectName(kPredpisyExportName);
    setWindowTitle(QStringLiteral("Export předpisů"));
    // Joins the Zelor connector before anything is read through it.
    m_Prihlaseni = new cZelorPrihlaseni(m_Agenda, kPredpisyExportName, this);
    m_prbExport = new QProgressBar(this);
    m_prbExport->setObjectName(QStringLiteral("prbExport"));
    m_cmdExport = new QPushButton(QStringLiteral("&Export"), this);
    m_cmdExport->setObjectName(QStringLiteral("cmdExport"));
    m_cmdExport->setDefault(true);
    m_cmdClose = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(BuildPredpisy());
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
    for (ucDateBox* box : {m_txtVystaveno, m_txtPlneni, m_txtSplatno})
        m_Kalendar->Attach(box);

    setTabOrder(m_cboObdobi, m_chkOnlyNew);
    setTabOrder(m_chkOnlyNew, m_Prihlaseni->cboUsers());
    setTabOrder(m_Prihlaseni->cboUsers(), m_Prihlaseni->txtPassword());
    setTabOrder(m_Prihlaseni->txtPassword(), m_txtVystaveno);
    setTabOrder(m_txtVystaveno, m_txtPlneni);
    setTabOrder(m_txtPlneni, m_txtSplatno);
    setTabOrder(m_txtSplatno, m_cboRada);
    setTabOrder(m_cboRada, m_cboStredisko);
    setTabOrder(m_cboStredisko, m_cboZakazka);
    setTabOrder(m_cboZakazka, m_cmdExport);
    setTabOrder(m_cmdExport, m_cmdClose);

    connect(m_cboObdobi, &QComboBox::currentIndexChanged, this, [this] { NastavDatumy(); });
    connect(m_chkOnlyNew, &QCheckBox::toggled, this, [this] { VytvorObdobi(); });
    connect(m_cboRada, &QComboBox::activated, this, [this] { UlozVolbu(m_cboRada, QStringLiteral("PredpisyExportRada")); });
    connect(m_cboStredisko, &QComboBox::activated, this,
            [this] { UlozVolbu(m_cboStredisko, QStringLiteral("PredpisyExportStredisko")); });
    connect(m_cboZakazka, &QComboBox::activated, this,
            [this] { UlozVolbu(m_cboZakazka, QStringLiteral("PredpisyExportZakazka")); });
    connect(m_cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    Form_Load();
    resize(qMax(640, sizeHint().width()), sizeHint().height());
}

frmPredpisyExport::~frmPredpisyExport() = default;

QWidget* frmPredpisyExport::BuildPredpisy()
{
    auto* frame = new QGroupBox(QStringLiteral("Předpisy"), this);
    m_cboObdobi = PredpisyExportCombo(frame, "cboObdobi");
    m_chkOnlyNew = new QCheckBox(QStringLiteral("Pouze nové"), frame);
    m_chkOnlyNew->setObjectName(QStringLiteral("chkOnlyNew"));
    cFieldKeys::Install(m_chkOnlyNew, cFieldKeys::Mode::Text);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Období:"), frame), 0, 0);
    grid->addWidget(m_cboObdobi, 0, 1);
    grid->addWidget(m_chkOnlyNew, 1, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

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
    m_txtVystaveno = PredpisyExportDate(frame, "txtVystaveno");
    m_txtPlneni = PredpisyExportDate(frame, "txtPlneni");
    m_txtSplatno = PredpisyExportDate(frame, "txtSplatno");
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

void frmPredpisyExport::Form_Load()
{
    datafiles::Trap(PredpisyExportSource("Form_Load"), false, [&] {
        NactiParametry();
        NactiSeznam(m_cboRada, QStringLiteral("DokladoveRady"),
                    QStringLiteral("SELECT * FROM DokladoveRady WHERE (((Rada)=1) AND ((TreeIndent)=2)) ORDER BY Kod;"), 4,
                    QStringLiteral(" "));
        if (m_StrediskaUse)
            NactiSeznam(m_cboStredisko, QStringLiteral("Strediska"), QStringLiteral("SELECT * FROM Strediska ORDER BY Kod;"), 5, QString());
        if (m_ZakazkyUse)
            NactiSeznam(m_cboZakazka, QStringLiteral("Zakazky"), QStringLiteral("SELECT * FROM Zakazky ORDER BY Kod;"), 5, QString());
        return true;
    }, true);
    m_cboStredisko->setEnabled(m_StrediskaUse);
    m_lblStredisko->setEnabled(m_StrediskaUse);
    m_cboZakazka->setEnabled(m_ZakazkyUse);
    m_lblZakazka->setEnabled(m_ZakazkyUse);
    VyberUlozene(m_cboRada, QStringLiteral("PredpisyExportRada"));
    VyberUlozene(m_cboStredisko, QStringLiteral("PredpisyExportStredisko"));
    VyberUlozene(m_cboZakazka, QStringLiteral("PredpisyExportZakazka"));
    const QDate today = QDate::currentDate();
    m_txtVystaveno->setValue(today);
    m_txtPlneni->setValue(today);
    m_txtSplatno->setValue(today.addDays(14));
    m_chkOnlyNew->setChecked(true);
    m_Prihlaseni->LoadIfKnown();
    m_prbExport->setVisible(false);
}

// Centres and contracts are in use when Zelor's firm settings say -1.
void frmPredpisyExport::NactiParametry()
{
    auto rs = PredpisyExportRows(m_Agenda.ZelorData().Connection(), QStringLiteral("ParametryFirmy"),
                                 QStringLiteral("SELECT * FROM ParametryFirmy WHERE ((UserID)=0) ORDER BY ValueName;"));
    bool strediska = false;
    bool zakazky = false;
    for (; !rs->isEOF(); rs->MoveNext(true)) {
        const QString name = vb::CStr(rs->Fields()->Item(QStringLiteral("ValueName")).Value());
        const QVariant value = rs->Fields()->Item(QStringLiteral("ValueLong")).Value();
        const bool on = !value.isNull() && vb::CLng(value) == -1;
        if (name.compare(QLatin1String("UctovatStrediska"), Qt::CaseInsensitive) == 0 && !strediska)
            strediska = on, m_StrediskaUse = on;
        else if (name.compare(QLatin1String("UctovatZakazky"), Qt::CaseInsensitive) == 0 && !zakazky)
            zakazky = on, m_ZakazkyUse = on;
    }
    rs->CloseMe();
}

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

void frmPredpisyExport::VyberUlozene(QComboBox* Combo, const QString& Setting)
{
    if (Combo->count() == 0)
        return;
    Combo->setCurrentIndex(0);
    const qint32 stored = registry::Store::instance().getLong(registry::configKey(), Setting, 0);
    if (stored == 0)
        return;
    const int index = Combo->findData(stored);
    if (index >= 0)
        Combo->setCurrentIndex(index);
}

void frmPredpisyExport::UlozVolbu(QComboBox* Combo, const QString& Setting)
{
    if (Combo->currentIndex() >= 0)
        registry::Store::instance().setDword(registry::configKey(), Setting, quint32(Combo->currentData().toInt()));
}

void frmPredpisyExport::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = std::move(value);
    if (m_Connection)
        VytvorObdobi();
}

void frmPredpisyExport::VytvorObdobi()
{
    if (!m_Connection)
        return;
    DoCmd::SetBusyCursor(true);
    datafiles::Trap(PredpisyExportSource("VytvorObdobi"), false, [&] {
        const QString sql = m_chkOnlyNew->isChecked()
            ? QStringLiteral("SELECT Predpisy.Obdobi From Predpisy Where (((Predpisy.Export) = False) AND "
                             "((Predpisy.TypPredpisu)= 1)) GROUP BY Predpisy.Obdobi ORDER BY Predpisy.Obdobi;")
            : QStringLiteral("SELECT Predpisy.Obdobi From Predpisy Where (((Predpisy.TypPredpisu)= 1)) GROUP BY "
                             "Predpisy.Obdobi ORDER BY Predpisy.Obdobi;");
        auto rs = PredpisyExportRows(m_Connection, QStringLiteral("Obdobi"), sql);
        const QSignalBlocker quiet(m_cboObdobi);
        m_cboObdobi->clear();
        for (; !rs->isEOF(); rs->MoveNext(true)) {
            const QString obdobi = vb::CStr(rs->Fields()->Item(0).Value());
            m_cboObdobi->addItem(obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4), obdobi.toInt());
        }
        rs->CloseMe();
        return true;
    }, true);
    m_cmdExport->setEnabled(m_cboObdobi->count() > 0);
    if (m_cboObdobi->count() > 0) {
        m_cboObdobi->setCurrentIndex(0);
        NastavDatumy();
    }
    DoCmd::SetBusyCursor(false);
}

void frmPredpisyExport::NastavDatumy()
{
    if (m_cboObdobi->currentIndex() < 0)
        return;
    const QString obdobi = m_cboObdobi->currentData().toString();
    const QDate prvni(obdobi.left(4).toInt(), obdobi.right(2).toInt(), 1);
    if (!prvni.isValid())
        return;
    m_txtVystaveno->setValue(prvni);
    m_txtPlneni->setText(m_txtVystaveno->Text());
    qint32 den = 0;
    if (cPropertyFields* properties = m_Agenda.DataProperties()) {
        const QVariant value = properties->Value(QStringLiteral("PredpisySplatnost"));
        den = value.isNull() ? 0 : qint32(vb::Val(vb::CStr(value)));
    }
    // Day 31 of a 30-day month carries into the next month, as the calendar does.
    m_txtSplatno->setValue(den > 0 ? prvni.addDays(den - 1) : prvni.addMonths(1).addDays(-1));
}

bool frmPredpisyExport::Odmitni(const QString& Message, QWidget* Focus)
{
    prompt::msgBox(Message, prompt::Buttons::Ok, prompt::Icon::Exclamation, kPredpisyExportTitle);
    Focus->setFocus();
    return false;
}

void frmPredpisyExport::cmdExport_Click()
{
    if (m_StrediskaUse && m_cboStredisko->currentIndex() < 0) {
        Odmitni(QStringLiteral("Musí být zvoleno středisko !"), m_cboStredisko);
        return;
    }
    if (m_ZakazkyUse && m_cboZakazka->currentIndex() < 0) {
        Odmitni(QStringLiteral("Musí být zvolena zakázka !"), m_cboZakazka);
        return;
    }
    if (!m_Prihlaseni->Zkontroluj())
        return;
    if (prompt::msgBox(QStringLiteral("Exportovat předpisy plateb do účetnictví ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Export dat"))
        != prompt::Answer::Yes)
        return;
    DoCmd::SetBusyCursor(true);
    m_prbExport->setVisible(true);
    const bool done = datafiles::Trap(PredpisyExportSource("cmdExport_Click"), false, [&] {
        Exportuj();
        return true;
    }, true);
    if (done)
        VytvorObdobi();
    DoCmd::SetBusyCursor(false);
    m_prbExport->setVisible(false);
}

void frmPredpisyExport::Exportuj()
{
    const QString source = m_Prihlaseni->ZelorSource();
    const QVariant vystaveno = m_txtVystaveno->Value();
    const QVariant plneni = m_txtPlneni->Value();
    const QVariant splatno = m_txtSplatno->Value();
    // An empty source, a date box without a date or no series: nothing is written.
    if (source.isEmpty() || m_cboRada->currentIndex() < 0 || m_cboObdobi->currentIndex() < 0)
        throw vb::VbError(vb::err::InvalidUseOfNull);
    if (vystaveno.isNull() || plneni.isNull() || splatno.isNull())
        throw vb::VbError(vb::err::TypeMismatch);
    cPredpisyExport engine;
    engine.setConnectionKVR(m_Connection);
    engine.setZelorSource(source);
    engine.setObdobi(QString::number(m_cboObdobi->currentData().toInt()));
    engine.setOnlyNew(m_chkOnlyNew->isChecked());
    engine.setDokladovaRada(m_cboRada->currentData().toInt());
    engine.setStrediskaUse(m_StrediskaUse);
    if (m_StrediskaUse)
        engine.setStredisko(m_cboStredisko->currentData().toInt());
    engine.setZakazkyUse(m_ZakazkyUse);
    if (m_ZakazkyUse)
        engine.setZakazka(m_cboZakazka->currentData().toInt());
    engine.setVystaveno(vystaveno.toDate());
    engine.setPlneni(plneni.toDate());
    engine.setSplatno(splatno.toDate());
    engine.setUserID(m_Prihlaseni->UserID());
    // Repainted when the bar moves by a percent, not after each of thousands of prescriptions.
    int shown = -1;
    engine.ProcessStep = [this, &shown](qint32 done, qint32 total) {
        m_prbExport->setRange(0, total == 0 ? 1 : total);
        m_prbExport->setValue(done);
        const int percent = total == 0 ? 100 : int(qint64(done) * 100 / total);
        if (percent != shown) {
            shown = percent;
            m_prbExport->repaint();
        }
    };
    engine.ExportujPredpisy();
    engine.setConnectionKVR(nullptr);
}

void frmPredpisyExport::reject()
{
    // Esc or "Zavřít" with the calendar open closes only the calendar.
    if (m_Kalendar->Close())
        return;
    QDialog::reject();
}
