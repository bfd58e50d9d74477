#include "KVR/exchange/frmPrijatePlatbyExportPohoda.h"

#include "KVR/exchange/ExportDialogy.h"
#include "KVR/exchange/PohodaDialogy.h"
#include "KVR/exchange/frmPrijatePlatbyExportPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cPrijatePlatbyExportPohoda.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/vberror/VbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPrenosPohodaName = cmd::frmPrijatePlatbyExportPohoda;
const QString kPrenosRegRada = QStringLiteral("PlatbyExportRadaPohoda");
const QString kPrenosRegKontace = QStringLiteral("PlatbyExportPredkontace");

frmPrijatePlatbyExportPohoda::Vyber& PrenosVyber()
{
    static frmPrijatePlatbyExportPohoda::Vyber vyber;
    return vyber;
}

// A code padded with blanks or cut to its width, then the text.
QString PrenosPolozka(const jet::Statement& row, int width, const QString& gap)
{
    return row.value(QStringLiteral("IDS")).toString().leftJustified(width, QLatin1Char(' '), true) + gap
           + row.value(QStringLiteral("SText")).toString();
}

} // namespace

void frmPrijatePlatbyExportPohoda::setVyberPredpisu(Vyber value)
{
    PrenosVyber() = std::move(value);
}

frmPrijatePlatbyExportPohoda::frmPrijatePlatbyExportPohoda(cAgenda& Agenda, QWidget* parent)
    : cPohodaDialog(Agenda, kPrenosPohodaName, QStringLiteral("Přenos do účetnictví Pohoda"), parent)
{
    QGroupBox* platby = RamecObdobi(
        QStringLiteral("Platby"),
        QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ExportZelor = False AND ImportSIPO = True GROUP BY Obdobi "
                       "ORDER BY Obdobi;"),
        QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ImportSIPO = True GROUP BY Obdobi ORDER BY Obdobi;"));
    platby->setObjectName(QStringLiteral("fraPlatby"));

    auto* ucetnictvi = new QGroupBox(QStringLiteral("Účetnictví"), this);
    ucetnictvi->setObjectName(QStringLiteral("Frame2"));
    m_cboRada = Seznam(ucetnictvi, "cboRada");
    m_cboKontace = Seznam(ucetnictvi, "cboKontace");
    for (QComboBox* list : {m_cboRada, m_cboKontace}) {
        list->setMinimumContentsLength(36);
        list->setFont(QFont(QStringLiteral("Liberation Mono"), font().pointSize()));
    }
    m_txtDatum = new ucDateBox(ucetnictvi);
    m_txtDatum->setObjectName(QStringLiteral("txtDatum"));
    m_txtDatum->setMaxLength(10);
    m_chkDatumUhrady = new QCheckBox(QStringLiteral("dle data úhrady"), ucetnictvi);
    m_chkDatumUhrady->setObjectName(QStringLiteral("chkDatumUhrady"));
    auto* datum = new QHBoxLayout;
    datum->addWidget(m_txtDatum);
    datum->addWidget(m_chkDatumUhrady);
    datum->addStretch(1);
    auto* ucetnictviLayout = new QFormLayout(ucetnictvi);
    ucetnictviLayout->addRow(QStringLiteral("Číselná řada:"), m_cboRada);
    ucetnictviLayout->addRow(QStringLiteral("Předkontace:"), m_cboKontace);
    ucetnictviLayout->addRow(QStringLiteral("Datum:"), datum);
    ucetnictviLayout->labelForField(datum)->setToolTip(QStringLiteral("Datum zaúčtování platby"));
    ExportDialogy::ZapamatujPriOpusteni(m_cboRada, kPrenosRegRada);
    ExportDialogy::ZapamatujPriOpusteni(m_cboKontace, kPrenosRegKontace);

    connect(m_chkDatumUhrady, &QCheckBox::toggled, this, [this](bool checked) { m_txtDatum->setEnabled(!checked); });

    auto* top = new QHBoxLayout;
    top->addWidget(platby, 0, Qt::AlignTop);
    top->addWidget(ucetnictvi, 1);
    QLayout* bottom = SpodniRadek();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ExportDialogy::PoradiTab({m_cboObdobi, m_chkOnlyNew, m_cboRada, m_cboKontace, m_txtDatum, m_chkDatumUhrady, m_cmdExport, m_cmdClose});
    Nacti([this](const std::shared_ptr<cConnection>& connection) { Priprav(connection); });
}

frmPrijatePlatbyExportPohoda::~frmPrijatePlatbyExportPohoda() = default;

void frmPrijatePlatbyExportPohoda::Priprav(const std::shared_ptr<cConnection>& connection)
{
    // A file that is none of Pohoda's is told before its lists are read.
    pohoda::OverTabulky(BulkDatabase::Of(connection), cPrijatePlatbyExportPohoda::Tabulky());
    PohodaDialogy::NaplnSeznam(m_cboRada, connection, QStringLiteral("SELECT * FROM sCRady WHERE RelCrAg = 7 ORDER BY SText;"),
                               [](const jet::Statement& row) { return PrenosPolozka(row, 5, QStringLiteral(" ")); });
    PohodaDialogy::NaplnSeznam(m_cboKontace, connection, QStringLiteral("SELECT * FROM pPK WHERE RelPkAg = 4 ORDER BY SText;"),
                               [](const jet::Statement& row) { return PrenosPolozka(row, 11, QString()); });
    ExportDialogy::VyberZapamatovany(m_cboRada, kPrenosRegRada);
    ExportDialogy::VyberZapamatovany(m_cboKontace, kPrenosRegKontace);
    m_txtDatum->setText(vb::DateFormat::shortDate(QDate::currentDate()));
    m_chkOnlyNew->setChecked(true);
    m_prbExport->setVisible(false);
}

void frmPrijatePlatbyExportPohoda::cmdExport_Click()
{
    if (m_cboKontace->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvolen typ předkontace !"), m_cboKontace);
    if (m_cboRada->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvolena číselná řada !"), m_cboRada);
    if (m_cboObdobi->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvoleno převáděné období !"), m_cboObdobi);
    if (!PotvrzenoPlatby(QStringLiteral("Exportovat přijaté platby SIPO do účetnictví ?")))
        return;
    m_Chyby.clear();
    Spust([this] {
        cPrijatePlatbyExportPohoda engine;
        engine.setConnectionKVR(m_Connection);
        engine.setConnectionPohoda(m_Agenda.PohodaData().Connection());
        engine.setObdobi(QString::number(m_cboObdobi->currentData().toInt()));
        engine.setOnlyNew(m_chkOnlyNew->isChecked());
        engine.setDokladovaRada(ExportDialogy::Vybrany(m_cboRada));
        const bool podleUhrady = m_chkDatumUhrady->isChecked();
        engine.setDatumUhrady(podleUhrady);
        const QString datum = m_txtDatum->Text().trimmed();
        engine.setDatum(podleUhrady || datum.isEmpty() ? QVariant() : PohodaDialogy::Datum(datum));
        engine.setPredkontace(ExportDialogy::Vybrany(m_cboKontace));
        engine.ProcessStep = [this](int done, int total) { Prubeh(done, total); };
        engine.ProcessError = [this](const QString& text) { m_Chyby << text; };
        engine.ProcessWindowRefres = [this] { repaint(); };
        engine.VyberPredpis = [this](const cPrijatePlatbyExportPohoda::Vyber& vyber) -> std::optional<int> {
            return PrenosVyber() ? PrenosVyber()(vyber, this) : VyberPredpis(vyber);
        };
        engine.ExportujPlatby();
    });
    m_Pasporty.reset();
    VytvorObdobi();
    UkazChyby();
}

void frmPrijatePlatbyExportPohoda::UkazChyby() const
{
    QStringList lines;
    for (const QString& chyba : std::as_const(m_Chyby))
        lines << QStringLiteral("Platba %1: %2").arg(GetStringItem(chyba, QStringLiteral("ID")).toString(),
                                                    GetStringItem(chyba, QStringLiteral("Desc")).toString());
    UkazVynechane(lines);
}

std::optional<int> frmPrijatePlatbyExportPohoda::VyberPredpis(const cPrijatePlatbyExportPohoda::Vyber& Vyber)
{
    // The unit paths come from the passports, read once for the run's picker.
    if (!m_Pasporty) {
        m_Pasporty = std::make_shared<cADODBRecordset>();
        m_Pasporty->setMainConnection(m_Connection);
        m_Pasporty->OpenRecordset(QStringLiteral("SELECT * FROM Pasporty ORDER BY ID;"));
    }
    frmPrijatePlatbyExportPredpisy picker(this);
    picker.Value(QStringLiteral("Najemce"), Vyber.Najemce);
    picker.Value(QStringLiteral("Datum"), Vyber.Datum);
    picker.Value(QStringLiteral("Obdobi"), Vyber.Obdobi);
    picker.Value(QStringLiteral("Castka"), Vyber.Castka);
    picker.setPasporty(m_Pasporty);
    for (const cPrijatePlatbyExportPohoda::Kandidat& predpis : Vyber.Predpisy)
        picker.Predpis(predpis.Pasport, predpis.Celkem, predpis.ID, predpis.VS);
    picker.exec();
    picker.setPasporty(nullptr);
    return picker.CloseStyle() == 1 ? std::optional<int>(picker.PredpisID()) : std::nullopt;
}

void frmPrijatePlatbyExportPohoda::reject()
{
    m_CloseStyle = 2;
    QDialog::reject();
}
