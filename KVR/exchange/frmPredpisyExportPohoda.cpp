#include "KVR/exchange/frmPredpisyExportPohoda.h"

#include "KVR/exchange/ExportDialogy.h"
#include "KVR/exchange/PohodaDialogy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cPredpisyExportPohoda.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vberror/VbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kExportPohodaName = cmd::frmPredpisyExportPohoda;
const QString kExportPohodaTitle = QStringLiteral("Export POHODA");
const QString kRegRada = QStringLiteral("PredpisyExportRadaPohoda");
const QString kRegPredkontace = QStringLiteral("PredpisyExportPredkontace");
const QString kRegStredisko = QStringLiteral("PredpisyExportStrediskoPohoda");

QString ExportPohodaSText(const jet::Statement& row)
{
    return row.value(QStringLiteral("SText")).toString();
}

} // namespace

frmPredpisyExportPohoda::frmPredpisyExportPohoda(cAgenda& Agenda, QWidget* parent)
    : cPohodaDialog(Agenda, kExportPohodaName, QStringLiteral("Export předpisů"), parent)
{
    QGroupBox* predpisy = RamecObdobi(
        QStringLiteral("Předpisy"),
        QStringLiteral("SELECT Obdobi FROM Predpisy WHERE Export = False AND TypPredpisu = 1 GROUP BY Obdobi ORDER BY Obdobi;"),
        QStringLiteral("SELECT Obdobi FROM Predpisy WHERE TypPredpisu = 1 GROUP BY Obdobi ORDER BY Obdobi;"));

    auto* datum = new QGroupBox(QStringLiteral("Datum"), this);
    VytvorDatumy(datum, m_txtVystaveno, m_txtPlneni, m_txtSplatno);
    for (ucDateBox* box : {m_txtVystaveno, m_txtPlneni, m_txtSplatno})
        box->setMaxLength(10);
    auto* datumLayout = new QFormLayout(datum);
    datumLayout->addRow(QStringLiteral("vystavení:"), m_txtVystaveno);
    datumLayout->addRow(QStringLiteral("plnění:"), m_txtPlneni);
    datumLayout->addRow(QStringLiteral("splatnosti:"), m_txtSplatno);

    auto* ucetnictvi = new QGroupBox(QStringLiteral("Účetnictví"), this);
    m_cboRada = Seznam(ucetnictvi, "cboRada");
    m_cboPredkontace = Seznam(ucetnictvi, "cboPredkontace");
    m_cboStredisko = Seznam(ucetnictvi, "cboStredisko");
    for (QComboBox* list : {m_cboRada, m_cboPredkontace, m_cboStredisko})
        list->setMinimumContentsLength(24);
    m_lblStredisko = new QLabel(QStringLiteral("Středisko:"), ucetnictvi);
    m_lblStredisko->setObjectName(QStringLiteral("lblStredisko"));
    auto* ucetnictviLayout = new QFormLayout(ucetnictvi);
    ucetnictviLayout->addRow(QStringLiteral("Číselná řada:"), m_cboRada);
    ucetnictviLayout->addRow(QStringLiteral("Předkontace:"), m_cboPredkontace);
    ucetnictviLayout->addRow(m_lblStredisko, m_cboStredisko);
    ExportDialogy::ZapamatujPriOpusteni(m_cboRada, kRegRada);
    ExportDialogy::ZapamatujPriOpusteni(m_cboPredkontace, kRegPredkontace);
    ExportDialogy::ZapamatujPriOpusteni(m_cboStredisko, kRegStredisko);

    auto* top = new QHBoxLayout;
    top->addWidget(predpisy, 1);
    top->addWidget(datum, 1);
    QLayout* bottom = SpodniRadek();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ucetnictvi);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ExportDialogy::PoradiTab({m_cboObdobi, m_chkOnlyNew, m_txtVystaveno, m_txtPlneni, m_txtSplatno, m_cboRada, m_cboPredkontace,
                          m_cboStredisko, m_cmdExport, m_cmdClose});
    Nacti([this](const std::shared_ptr<cConnection>& connection) { Priprav(connection); });
}

frmPredpisyExportPohoda::~frmPredpisyExportPohoda() = default;

void frmPredpisyExportPohoda::Priprav(const std::shared_ptr<cConnection>& connection)
{
    // A file that is none of Pohoda's is told before its lists are read.
    pohoda::OverTabulky(BulkDatabase::Of(connection), cPredpisyExportPohoda::Tabulky() + QStringList{QStringLiteral("sSTR")});
    PohodaDialogy::NaplnSeznam(m_cboRada, connection, QStringLiteral("SELECT * FROM sCRady WHERE RelCrAg = 24 ORDER BY SText;"),
                               ExportPohodaSText);
    PohodaDialogy::NaplnSeznam(m_cboPredkontace, connection, QStringLiteral("SELECT pPK.* FROM pPK WHERE RelPkAg = 6 ORDER BY SText;"),
                               ExportPohodaSText);
    PohodaDialogy::NaplnSeznam(m_cboStredisko, connection, QStringLiteral("SELECT * FROM sSTR ORDER BY SText;"), ExportPohodaSText);
    const bool strediska = m_cboStredisko->count() > 0;
    m_cboStredisko->setEnabled(strediska);
    m_lblStredisko->setEnabled(strediska);
    ExportDialogy::VyberZapamatovany(m_cboRada, kRegRada);
    ExportDialogy::VyberZapamatovany(m_cboPredkontace, kRegPredkontace);
    ExportDialogy::VyberZapamatovany(m_cboStredisko, kRegStredisko);
    DatumyDnes(m_txtVystaveno, m_txtPlneni, m_txtSplatno);
    m_chkOnlyNew->setChecked(true);
    m_prbExport->setVisible(false);
}

void frmPredpisyExportPohoda::cmdExport_Click()
{
    if (m_cboRada->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvolena číselná řada !"), m_cboRada, kExportPohodaTitle);
    if (m_cboPredkontace->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musí být zvolen druh předkontace !"), m_cboPredkontace, kExportPohodaTitle);
    if (!PotvrzenoPredpisy(QStringLiteral("Exportovat předpisy nájemného do účetnictví Pohoda ?"), cExportUpozorneni::Ucetnictvi::Pohoda))
        return;
    Spust([this] {
        if (m_cboObdobi->currentIndex() < 0)
            throw vb::VbError(vb::err::InvalidUseOfNull, QStringLiteral("Není zvoleno období."));
        cPredpisyExportPohoda engine;
        engine.setConnectionKVR(m_Connection);
        engine.setConnectionPohoda(m_Agenda.PohodaData().Connection());
        engine.setObdobi(QString::number(m_cboObdobi->currentData().toInt()));
        engine.setOnlyNew(m_chkOnlyNew->isChecked());
        engine.setDokladovaRada(ExportDialogy::Vybrany(m_cboRada));
        engine.setPredkontace(ExportDialogy::Vybrany(m_cboPredkontace));
        if (m_cboStredisko->currentIndex() >= 0)
            engine.setStredisko(ExportDialogy::Vybrany(m_cboStredisko));
        engine.setVystaveno(PohodaDialogy::Datum(m_txtVystaveno->Text()).toDate());
        engine.setPlneni(PohodaDialogy::Datum(m_txtPlneni->Text()).toDate());
        engine.setSplatno(PohodaDialogy::Datum(m_txtSplatno->Text()).toDate());
        engine.ProcessStep = [this](int done, int total) { Prubeh(done, total); };
        if (!m_Pamet)
            m_Pamet = std::make_shared<pohoda::Pamet>();
        engine.setPamet(m_Pamet);
        engine.ExportujPredpisy();
    });
}
