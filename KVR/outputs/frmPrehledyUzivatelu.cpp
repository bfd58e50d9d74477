#include "KVR/outputs/frmPrehledyUzivatelu.h"

#include "KVR/meters/MeridlaStrom.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/cPrehledStrom.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVR/reports/cSestavyAccess.h"
#include "KVR/shell/ListWindowParts.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/frmMain.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/overviews/cPrehledyUzivatelu.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportTree.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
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

constexpr int kPrehledyUzivateluDum = 3;

QString PrehledyUzivateluCislo(float Value)
{
    return vb::Format(QVariant(double(Value)), QStringLiteral("#0.0"));
}

QString PrehledyUzivateluDen(const QDate& Value)
{
    return vb::Format(QVariant(Value), QStringLiteral("Short Date"));
}

} // namespace

frmPrehledyUzivatelu::frmPrehledyUzivatelu(frmMain& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Prehled(std::make_unique<cPrehledyUzivatelu>()),
      m_Tree(new QTreeWidget(this)), m_Datum{new ucDateBox(this), new ucDateBox(this)},
      m_Create(new QPushButton(QStringLiteral("&Přehled"), this)), m_Print(new QPushButton(QStringLiteral("&Tisk"), this)),
      m_Grid(new cPrehledGrid(QStringLiteral("|<Patro|<Označení|>Počet místností|>Celková plocha|>Podlahová plocha"
                                             "|>Otápěná plocha|<Nájemce|^Počet osob|^Platí od|^Platí do"),
                              {360, 1200, 900, 1450, 1450, 1600, 1450, 2500, 1100, 1300, 1300}, this))
{
    setObjectName(QStringLiteral("frmPrehledyUzivatelu"));
    setWindowTitle(QStringLiteral("Přehled osob v jednotkách"));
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
    setTabOrder(m_Tree, m_Datum[0]);
    setTabOrder(m_Datum[0], m_Datum[1]);
    setTabOrder(m_Datum[1], m_Create);
    setTabOrder(m_Create, m_Print);
    setTabOrder(m_Print, m_Grid);

    bool nacteno = false;
    m_TreeControl = cPrehledStrom::Vytvor(m_Agenda, m_Tree, objectName(), this, kPrehledyUzivateluDum, true, nacteno);
    m_Prehled->setConnection(m_Agenda.DataDBConnection());
    m_Create->setEnabled(false);
    m_Print->setEnabled(false);
    m_Prehled->Cleared.Connect([this] {
        m_Grid->Vyprazdni();
        SetToolbarPrintPreview(false);
    });
    m_Prehled->NewRecord.Connect([this](const std::shared_ptr<cPrehledyUzivateluItem>& Item) {
        Item->setGridRow(m_Grid->PridejRadek(Item->GridID(), Bunky(*Item), m_Prehled->Count() == 1));
        SetToolbarPrintPreview(true);
    });
    connect(m_TreeControl.get(), &cPasportTree::NodeClick, this, [this](QTreeWidgetItem* Node) { NodeRule(Node); });
    connect(m_Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Node) { NodeRule(Node); });
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(m_Print, &QPushButton::clicked, this, [this] { ReportPreview(); });
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
}

frmPrehledyUzivatelu::~frmPrehledyUzivatelu()
{
    cPrehledStrom::Uvolni(m_TreeControl);
}

QWidget* frmPrehledyUzivatelu::BuildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    const QString captions[] = {QStringLiteral("Období od:"), QStringLiteral("Období do:")};
    for (int i = 0; i < 2; ++i) {
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        m_Datum[i]->setFixedWidth(twips::toPixels(1215));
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

QStringList frmPrehledyUzivatelu::Bunky(const cPrehledyUzivateluItem& Item)
{
    return {Item.Patro,
            Item.Oznaceni,
            QString::number(Item.PocetMistnosti),
            PrehledyUzivateluCislo(Item.CelkovaPlocha),
            PrehledyUzivateluCislo(Item.PodlahovaPlocha),
            PrehledyUzivateluCislo(Item.OtapenaPlocha),
            Item.Najemce,
            PrehledyUzivateluCislo(Item.PocetOsob),
            PrehledyUzivateluDen(Item.PlatiOd),
            PrehledyUzivateluDen(Item.PlatiDo)};
}

// Only a building can be overviewed; no node leaves the button as it is.
void frmPrehledyUzivatelu::NodeRule(const QTreeWidgetItem* Node)
{
    if (!Node || !m_TreeControl || !m_TreeControl->Pasporty())
        return;
    const auto pasport = m_TreeControl->Pasporty()->Item(cPasportTree::NodeKey(Node));
    m_Create->setEnabled(pasport && pasport->Level() == kPrehledyUzivateluDum);
}

void frmPrehledyUzivatelu::cmdCreate_Click()
{
    if (!m_Datum[1]->Value().toDate().isValid())
        m_Datum[1]->setValue(vb::Date());
    if (!m_Datum[0]->Value().toDate().isValid()) {
        prompt::msgBox(QStringLiteral("Není uvedeno počáteční datum zpracovávaného období !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Přehled uživatelů"));
        m_Datum[0]->setFocus();
        return;
    }
    const QTreeWidgetItem* node = m_Tree->currentItem();
    if (!node)
        return;
    const ListWindowParts::Busy busy;
    m_Prehled->VytvodDataPrehledu(cPasportTree::NodeKey(node), m_Datum[0]->Value().toDate(), m_Datum[1]->Value().toDate());
    setWindowTitle(QStringLiteral("Přehled uživatelů bytů -> %1  za období od: %2 do %3")
                       .arg(MeridlaStrom::CestaUzlu(m_Tree), m_Datum[0]->Text(), m_Datum[1]->Text()));
}

bool frmPrehledyUzivatelu::ReportPreview()
{
    RunReport(2);
    return true;
}

bool frmPrehledyUzivatelu::ReportPrint()
{
    RunReport(0);
    return true;
}

// Report 5 reads the rows of the last build under the node and the dates shown now.
void frmPrehledyUzivatelu::RunReport(int ViewType)
{
    if (m_Prehled->Count() == 0) {
        prompt::msgBox(QStringLiteral("Přehled plateb neobsahuje žádné záznamy !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Tisk"));
        return;
    }
    QList<SestavyTabulky::Uzivatel> rows;
    for (const auto& item : *m_Prehled)
        rows.append({item->Patro, item->Oznaceni, item->PocetMistnosti, item->CelkovaPlocha, item->PodlahovaPlocha,
                     item->OtapenaPlocha, item->Najemce, item->PocetOsob, item->PlatiOd, item->PlatiDo});
    const QString cesta = MeridlaStrom::CestaUzlu(m_Tree);
    const QString od = m_Datum[0]->Text();
    const QString dodo = m_Datum[1]->Text();
    m_Agenda.SestavyAccess().setTableFiller(
        5, [rows, cesta, od, dodo](cDAODBServices& db, const QString&, reports::ReportParameters& Items) {
            SestavyTabulky::FillPrehledyUzivatelu(db, rows);
            Items.set(QStringLiteral("PasportTree"), cesta);
            Items.set(QStringLiteral("ObdobiOd"), od);
            Items.set(QStringLiteral("ObdobiDo"), dodo);
            return true;
        });
    m_Agenda.ZobrazSestavuAccess(5, ViewType, QString());
}

void frmPrehledyUzivatelu::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    if (now == m_Active)
        return;
    m_Active = now;
    SetToolbarPrintPreview(now && m_Prehled->Count() > 0);
}

void frmPrehledyUzivatelu::SetToolbarPrintPreview(bool Enabled)
{
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), Enabled);
    m_Main.SetToolBar(QStringLiteral("PRINT"), Enabled);
    m_Print->setEnabled(Enabled);
}

void frmPrehledyUzivatelu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setGeometry(QRect(QPoint(0, 0), m_Main.MdiArea()->viewport()->size()));
}

void frmPrehledyUzivatelu::closeEvent(QCloseEvent* event)
{
    cPrehledStrom::Uvolni(m_TreeControl);
    SetToolbarPrintPreview(false);
    event->accept();
}
