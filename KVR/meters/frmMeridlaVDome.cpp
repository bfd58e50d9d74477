#include "KVR/meters/frmMeridlaVDome.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaMrizka.h"
#include "KVR/meters/MeridlaTexty.h"
#include "KVR/meters/frmMeridlaVDomeNew.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using twips::toPixels;

namespace {

const QString kVDomeFormat = QStringLiteral("|<Umístění|<Popis|<Výrobní číslo|^Datum montáže|^Datum odstranění|^Poč. stav|^Kon. stav");

} // namespace

frmMeridlaVDome::frmMeridlaVDome(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Toolbar(new QToolBar(this))
{
    setObjectName(cmd::frmMeridlaVDome);
    setWindowTitle(QStringLiteral("Měřidla v domě"));
    BuildToolbar();
    auto* lblTyp = new QLabel(QStringLiteral("Typ měřidla:"), this);
    lblTyp->setObjectName(QStringLiteral("lblTypMeridla"));
    m_Typ = new QComboBox(this);
    m_Typ->setObjectName(QStringLiteral("cboTypMeridla"));
    m_Platne = new QCheckBox(QStringLiteral("&pouze platné"), this);
    m_Platne->setObjectName(QStringLiteral("chkPlatne"));
    m_Tree = new QTreeWidget(this);
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Grid = new QTableWidget(this);
    m_Grid->setObjectName(QStringLiteral("fgMeridla"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_Toolbar);
    top->addSpacing(12);
    top->addWidget(lblTyp);
    top->addWidget(m_Typ);
    top->addWidget(m_Platne);
    top->addStretch(1);
    auto* split = new QSplitter(this);
    split->addWidget(m_Tree);
    split->addWidget(m_Grid);
    split->setStretchFactor(1, 1);
    split->setSizes({toPixels(3600), toPixels(9000)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(split, 1);

    m_TreeControl = std::make_unique<cPasportTree>();
    connect(m_TreeControl.get(), &cPasportTree::NodeClick, this,
            [this](QTreeWidgetItem* node) { NactiMeridla(cPasportTree::NodeKey(node)); });
    MeridlaStrom::Nastav(*m_TreeControl, Agenda, m_Tree, this);
    m_PasportItems = std::make_unique<cPasportItems>();
    m_PasportItems->setConnection(Agenda.DataDBConnection());
    m_PasportItems->LoadTreeData();
    MeridlaTexty::TypyMeridel(m_Typ, false);
    m_Meridla = std::make_shared<cMeridla>();
    m_Meridla->setConnection(Agenda.DataDBConnection());
    const QPointer<frmMeridlaVDome> self(this);
    m_Meridla->NewRecord.Connect([self](const auto& item, const auto&) {
        if (!self)
            return;
        const auto meter = cMeridla::Typed(item);
        modUtils::Log().Frame(QStringLiteral("frmMeridlaVDome.oMeridla_NewRecord"), [&] {
            MeridlaMrizka::Pridej(self->m_Grid, MeridlaMrizka::Bunky(*meter, meter->Caption(), false), meter->ID());
            self->EnableButtons(true);
        });
    });
    m_Meridla->Cleared.Connect([self] {
        if (!self)
            return;
        MeridlaMrizka::Vyprazdni(self->m_Grid);
        self->EnableButtons(false);
        self->Button(QStringLiteral("NEW"))->setEnabled(false);
    });
    MeridlaMrizka::Nastav(m_Grid, kVDomeFormat);
    const int widths[] = {360, 3000, 2200, 1600, 1500, 1700, 1100, 1100};
    for (int c = 0; c < 8; ++c)
        m_Grid->setColumnWidth(c, toPixels(widths[c]));
    connect(m_Typ, &QComboBox::activated, this, &frmMeridlaVDome::Relist);
    connect(m_Platne, &QCheckBox::clicked, this, &frmMeridlaVDome::Relist);
    connect(m_Grid, &QTableWidget::cellDoubleClicked, this, &frmMeridlaVDome::UpravMeridlo);
    EnableButtons(false);
    Button(QStringLiteral("NEW"))->setEnabled(false);
    m_Loading = false;
}

frmMeridlaVDome::~frmMeridlaVDome()
{
    Release();
}

void frmMeridlaVDome::BuildToolbar()
{
    m_Toolbar->setObjectName(QStringLiteral("tlbMeridla"));
    m_Toolbar->setIconSize(QSize(16, 16));
    struct Def {
        const char* key;
        const char* picture;
        QStyle::StandardPixmap fallback;   // where the main toolbar has no picture of that name
        const char* tip;
        void (frmMeridlaVDome::*action)();
    };
    const Def defs[] = {
        {"NEW", "NEW", QStyle::SP_FileIcon, "Přidá nové měřidlo", &frmMeridlaVDome::VytvorNoveMeridlo},
        {"EDIT", "EDIT", QStyle::SP_FileDialogDetailedView, "Zobrazí informace o měřidle", &frmMeridlaVDome::UpravMeridlo},
        {"ODECTY", "MERIDLA", QStyle::SP_FileDialogContentsView, "Zobrazí tabulku odečtů zvoleného měřidla",
         &frmMeridlaVDome::OdectyMeridel},
        {"PRINT", "PRINT", QStyle::SP_DialogSaveButton, "Tisk", &frmMeridlaVDome::Tisk},
        {nullptr, nullptr, QStyle::SP_CustomBase, nullptr, nullptr},
        {"CALC", "CALC_RED", QStyle::SP_BrowserReload, "Vypočte konečné stavy měřidel podle tabulky odečtů",
         &frmMeridlaVDome::VypoctiKonecneStavy},
    };
    for (const Def& def : defs) {
        if (!def.key) {
            m_Toolbar->addSeparator();
            continue;
        }
        QIcon icon = ListButtonIcon(QString::fromLatin1(def.picture), style());
        if (icon.isNull())
            icon = style()->standardIcon(def.fallback);
        QAction* action = m_Toolbar->addAction(icon, QString::fromUtf8(def.tip));
        action->setObjectName(QString::fromLatin1(def.key));
        action->setToolTip(QString::fromUtf8(def.tip));
        connect(action, &QAction::triggered, this, def.action);
    }
}

QAction* frmMeridlaVDome::Button(const QString& Key) const
{
    for (QAction* action : m_Toolbar->actions()) {
        if (action->objectName().compare(Key, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

void frmMeridlaVDome::EnableButtons(bool Meters)
{
    for (const char* key : {"EDIT", "ODECTY", "CALC", "PRINT"})
        Button(QString::fromLatin1(key))->setEnabled(Meters);
}

void frmMeridlaVDome::Relist()
{
    if (m_Loading || !m_Tree->currentItem())
        return;
    NactiMeridla(cPasportTree::NodeKey(m_Tree->currentItem()));
    m_Grid->setFocus();
}

void frmMeridlaVDome::NactiMeridla(const QString& Key)
{
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaVDome.NactiMeridla"), [&] {
        if (m_Meridla->Count() > 0)
            m_Meridla->Clear();
        // The meters of the type read at once, then handed out passport by passport.
        cMeridla vse;
        vse.setConnection(m_Meridla->Connection());
        if (vse.LoadVse(m_Typ->currentData().toInt())) {
            const auto meridla = vse.PodlePasportu();
            vse.Clear();
            NactiMeridlaPasportu(Key, meridla, QDate::currentDate());
        }
        vse.setConnection(nullptr);
        Button(QStringLiteral("NEW"))->setEnabled(true);
    });
}

void frmMeridlaVDome::NactiMeridlaPasportu(const QString& Key, const QHash<int, QList<std::shared_ptr<cMeridlaItem>>>& Meridla,
                                           const QDate& Dnes)
{
    const auto node = m_PasportItems->Item(Key);
    if (!node)
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaVDome.NactiMeridlaPasportu"), [&] {
        const QString caption = vb::CStrOrEmpty(node->Pasport()->Caption());
        const bool platne = m_Platne->isChecked();
        for (const auto& meter : Meridla.value(node->ID())) {
            if (platne && !meter->Platne(Dnes))
                continue;
            meter->setCaption(caption);
            m_Meridla->Add(meter, meter->Key());
        }
    });
    // The children with their subtrees, in the in-memory tree's order (by caption).
    for (auto child = node->Child(); child; child = child->NextNode())
        NactiMeridlaPasportu(child->Index().toString(), Meridla, Dnes);
}

std::shared_ptr<cMeridlaItem> frmMeridlaVDome::CurrentMeter() const
{
    const int id = MeridlaMrizka::RowData(m_Grid, m_Grid->currentRow());
    return id != 0 ? m_Meridla->FindItem(id) : nullptr;
}

void frmMeridlaVDome::UpravMeridlo()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaVDome.fgMeridla_DblClick"), [&] {
        const auto meter = CurrentMeter();
        if (!meter)
            return;
        if (modMeridla::UpravMeridlo(this, &m_Agenda, *m_Meridla, meter, nullptr))
            MeridlaMrizka::Prepis(m_Grid, m_Grid->currentRow(), MeridlaMrizka::Bunky(*meter, meter->Caption(), false), 2);
    });
}

void frmMeridlaVDome::OdectyMeridel()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaVDome.OdectyMeridel"), [&] {
        if (const auto meter = CurrentMeter())
            modMeridla::OdectyMeridla(this, &m_Agenda, meter);
    });
}

void frmMeridlaVDome::VytvorNoveMeridlo()
{
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaVDome.VytvorNoveMeridlo"), [&] {
        frmMeridlaVDomeNew dialog(m_Agenda, this);
        dialog.setDruhMeridla(m_Typ->currentData().toInt());
        dialog.setSelectedNode(m_Tree->currentItem());
        dialog.setMeridla(m_Meridla);
        dialog.exec();
        if (dialog.CloseStyle() == 1 && m_Tree->currentItem())
            NactiMeridla(cPasportTree::NodeKey(m_Tree->currentItem()));
    });
}

void frmMeridlaVDome::VypoctiKonecneStavy()
{
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    bool done = false;
    {
        const cBusyCursor busy;
        cProgressBar* bar = m_Main.ProgressBar();
        if (bar)
            bar->Activate(float(m_Meridla->Count()));
        modUtils::Log().Frame(QStringLiteral("frmMeridlaVDome.VypoctiKonecneStavy"), [&] {
            done = m_Meridla->PrepocitejStavy([bar] {
                if (bar)
                    bar->Increment();
            });
        });
        if (bar)
            bar->Deactivate();
    }
    if (!done) {
        // Nothing was stored: the list is read again as the data file has it.
        Relist();
        prompt::msgBox(QStringLiteral("Výpočet konečných stavů měřidel se nezdařil, žádný stav nebyl uložen !"),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Měřidla"));
        return;
    }
    const int row = m_Grid->currentRow();
    const int column = m_Grid->currentColumn();
    for (int r = 0; r < MeridlaMrizka::Meridel(m_Grid); ++r) {
        if (const auto meter = m_Meridla->FindItem(MeridlaMrizka::RowData(m_Grid, r)))
            MeridlaMrizka::Prepis(m_Grid, r, MeridlaMrizka::Bunky(*meter, meter->Caption(), false), 6);
    }
    m_Grid->setCurrentCell(row, column);
    prompt::msgBox(QStringLiteral("Výpočet konečných stavů měřidel byl proveden."), prompt::Buttons::Ok,
                   prompt::Icon::Information, QStringLiteral("Měřidla"));
}

QString frmMeridlaVDome::CestaUzlu() const
{
    return MeridlaStrom::CestaUzlu(m_Tree);
}

void frmMeridlaVDome::Tisk()
{
    if (!m_Tree->currentItem())
        return;
    QList<SestavyTabulky::Meridlo> rows;
    for (const auto& held : *m_Meridla) {
        const auto meter = cMeridla::Typed(held);
        const auto datum = [](const QVariant& value) {
            return vb::isNullOrEmpty(value) || !vb::IsDate(value) ? QVariant() : QVariant(vb::CDate(value));
        };
        rows.append({meter->Caption(), meter->Popis(), meter->VyrobniCislo(), datum(meter->Montaz()),
                     datum(meter->Demontaz()), meter->PocatecniStav(), meter->KonecnyStav()});
    }
    const int typ = m_Typ->currentData().toInt();
    const bool platne = m_Platne->isChecked();
    const QString cesta = CestaUzlu();
    m_Agenda.Sestavy().setTableFiller(Sestava::MeridlaVDomePrehled,
                                      [rows, typ, platne, cesta](cDAODBServices& db, reports::ReportParameters&) {
                                          SestavyTabulky::FillMeridlaPrehled(db, cesta, typ, platne, rows);
                                          return true;
                                      });
    m_Agenda.Sestavy().Show(Sestava::MeridlaVDomePrehled, Zobrazeni::Nahled, {});
}

void frmMeridlaVDome::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    FillWorkArea(this);
}

void frmMeridlaVDome::closeEvent(QCloseEvent* event)
{
    Release();
    event->accept();
}

void frmMeridlaVDome::Release()
{
    MeridlaStrom::Uvolni(m_TreeControl);
    if (m_Meridla) {
        m_Meridla->Clear();
        m_Meridla->setConnection(nullptr);
    }
    if (m_PasportItems) {
        m_PasportItems->Clear();
        m_PasportItems->setConnection(nullptr);
        m_PasportItems.reset();
    }
}
