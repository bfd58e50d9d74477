#include "KVR/outputs/frmPrehledyPlateb.h"

#include "KVR/meters/MeridlaStrom.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/inspections/cRevizeKalendar.h"
#include "KVR/outputs/cPrehledStrom.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVR/reports/cSestavyAccess.h"
#include "KVR/shell/ListWindowParts.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/frmMain.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/overviews/cPrehledyPlateb.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportTree.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbDate.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPrehledyBlok = 2;
constexpr int kPrehledyDum = 3;

QDate PrehledyDatum(const ucDateBox* Box)
{
    return Box->Value().toDate();
}

} // namespace

frmPrehledyPlateb::frmPrehledyPlateb(frmMain& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Prehled(std::make_unique<cPrehledyPlateb>()),
      m_Tree(new QTreeWidget(this)), m_Datum{new ucDateBox(this), new ucDateBox(this)},
      m_Create(new QPushButton(QStringLiteral("&Přehled"), this)), m_Print(new QPushButton(QStringLiteral("&Tisk"), this)),
      m_Grid(new cPrehledGrid(QStringLiteral("|<Označení|<Nájemce|>Předepsáno|>Zaplaceno|>Rozdíl"),
                              {360, 2000, 2000, 1200, 1200, 1200}, this))
{
    setObjectName(QStringLiteral("frmPrehledyPlateb"));
    setWindowTitle(QStringLiteral("Přehledy plateb"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setFixedWidth(twips::toPixels(3255));
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    auto* right = new QVBoxLayout;
    right->addWidget(BuildHeader());
    right->addWidget(m_Grid, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Tree);
    layout->addLayout(right, 1);

    bool nacteno = false;
    m_TreeControl = cPrehledStrom::Vytvor(m_Agenda, m_Tree, objectName(), this, kPrehledyDum, false, nacteno);
    if (nacteno)
        m_Create->setEnabled(m_Tree->topLevelItemCount() > 0);
    m_Prehled->setConnection(m_Agenda.DataDBConnection());
    m_Print->setEnabled(false);
    m_Grid->Sleduj(*m_Prehled, [this](bool Tisk) { SetToolbarPrintPreview(Tisk); });
    m_Kalendar = new cRevizeKalendar(this, false);
    for (ucDateBox* box : m_Datum)
        m_Kalendar->Attach(box);
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(m_Print, &QPushButton::clicked, this, [this] { ReportPreview(); });
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
}

frmPrehledyPlateb::~frmPrehledyPlateb()
{
    cPrehledStrom::Uvolni(m_TreeControl);
}

QWidget* frmPrehledyPlateb::BuildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    const QString captions[] = {QStringLiteral("Období od:"), QStringLiteral("Období do:")};
    for (int i = 0; i < 2; ++i) {
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        auto* label = new QLabel(captions[i], header);
        label->setObjectName(QStringLiteral("lblObdobi%1").arg(i));
        label->setBuddy(m_Datum[i]);
        row->addWidget(label);
        row->addWidget(m_Datum[i]);
    }
    row->addWidget(m_Create);
    row->addWidget(m_Print);
    row->addStretch();
    return header;
}

// Dates that are none become today and the first of its year; the node's level picks the limit.
void frmPrehledyPlateb::cmdCreate_Click()
{
    if (!PrehledyDatum(m_Datum[1]).isValid())
        m_Datum[1]->setValue(vb::Date());
    if (!PrehledyDatum(m_Datum[0]).isValid())
        m_Datum[0]->setValue(QDate(PrehledyDatum(m_Datum[1]).year(), 1, 1));
    const ListWindowParts::Busy busy;
    int dum = 0, blok = 0;
    const QTreeWidgetItem* node = m_Tree->currentItem();
    const auto pasport = node && m_TreeControl && m_TreeControl->Pasporty()
        ? m_TreeControl->Pasporty()->Item(cPasportTree::NodeKey(node))
        : nullptr;
    if (pasport && pasport->Level() == kPrehledyDum)
        dum = pasport->ID();
    else if (pasport && pasport->Level() == kPrehledyBlok)
        blok = pasport->ID();
    const QString cesta = MeridlaStrom::CestaUzlu(m_Tree);
    m_Prehled->PasportTree = cesta;
    m_Prehled->VytvodDataPrehledu(dum, blok, PrehledyDatum(m_Datum[0]), PrehledyDatum(m_Datum[1]));
    setWindowTitle(QStringLiteral("Přehledy plateb -> %1  za období od: %2 do %3")
                       .arg(cesta, m_Datum[0]->Text(), m_Datum[1]->Text()));
}

bool frmPrehledyPlateb::ReportPreview()
{
    PrintReport(2);
    return true;
}

bool frmPrehledyPlateb::ReportPrint()
{
    PrintReport(0);
    return true;
}

// Report 4 reads the rows of the last build.
void frmPrehledyPlateb::PrintReport(int ViewType)
{
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("ObdobiOd"), m_Prehled->ObdobiOd());
    parameters.set(QStringLiteral("ObdobiDo"), m_Prehled->ObdobiDo());
    if (!m_Prehled->PasportTree.isEmpty())
        parameters.set(QStringLiteral("PasportTree"), m_Prehled->PasportTree);
    TiskniSestavu(m_Agenda, m_Prehled->Items(), parameters, ViewType);
}

void frmPrehledyPlateb::TiskniSestavu(cAgenda& Agenda, const QList<std::shared_ptr<cPrehledyPlatebItem>>& Rows,
                                      const reports::ReportParameters& Parameters, int ViewType)
{
    if (Rows.isEmpty()) {
        prompt::msgBox(QStringLiteral("Přehled plateb neobsahuje žádné záznamy !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Tisk"));
        return;
    }
    QList<SestavyTabulky::Platba> rows;
    for (const auto& item : Rows)
        rows.append({QString(), QString(), item->Oznaceni(), item->Najemce(), QVariant::fromValue(item->Predepsano()),
                     QVariant::fromValue(item->Zaplaceno()), QVariant::fromValue(item->Rozdil())});
    Agenda.SestavyAccess().setTableFiller(4, [rows](cDAODBServices& db, const QString&, reports::ReportParameters&) {
        SestavyTabulky::FillPrehledyPlateb(db, 1, rows);
        return true;
    });
    Agenda.ZobrazSestavuAccess(4, ViewType, Parameters);
}

void frmPrehledyPlateb::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    if (now == m_Active)
        return;
    m_Active = now;
    SetToolbarPrintPreview(now && m_Prehled->Count() > 0);
}

void frmPrehledyPlateb::SetToolbarPrintPreview(bool Enabled)
{
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), Enabled);
    m_Main.SetToolBar(QStringLiteral("PRINT"), Enabled);
    m_Print->setEnabled(Enabled);
}

void frmPrehledyPlateb::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setGeometry(QRect(QPoint(0, 0), m_Main.MdiArea()->viewport()->size()));
}

void frmPrehledyPlateb::closeEvent(QCloseEvent* event)
{
    cPrehledStrom::Uvolni(m_TreeControl);
    SetToolbarPrintPreview(false);
    event->accept();
}
