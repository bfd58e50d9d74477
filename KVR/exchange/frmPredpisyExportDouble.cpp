#include "KVR/exchange/frmPredpisyExportDouble.h"

#include "KVR/datafiles/DataFilesLog.h"
#include "KVR/inspections/cRevizeKalendar.h"
#include "KVR/rent/RentSettings.h"
#include "KVR/rent/cDoubleOsnova.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/cFieldKeys.h"
#include "KVR/shell/cAgenda.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/prescriptions/cNovePredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyExportDouble.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kExportDoubleDruh = QStringLiteral("PredpisyExportDruhDokladu");
const QString kExportDoubleStredisko = QStringLiteral("PredpisyExportStrediskoDouble");

QString ExportDoubleRegistry(const QString& name)
{
    return registry::Store::instance().getString(registry::configKey(), name, QString());
}

} // namespace

frmPredpisyExportDouble::frmPredpisyExportDouble(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent),
      m_Agenda(Agenda),
      m_Obdobi(new QComboBox(this)),
      m_OnlyNew(new QCheckBox(QStringLiteral("Pouze nové"), this)),
      m_Vystaveno(new ucDateBox(this)),
      m_Plneni(new ucDateBox(this)),
      m_Splatno(new ucDateBox(this)),
      m_DruhDokladu(new QComboBox(this)),
      m_Stredisko(new QComboBox(this)),
      m_CenovaSkupina(new QComboBox(this)),
      m_Prubeh(new QProgressBar(this)),
      m_Export(new QPushButton(QStringLiteral("&Export"), this)),
      m_Close(new QPushButton(QStringLiteral("Zavří&t"), this)),
      m_MenuStredisko(new QMenu(QStringLiteral("Středisko"), this)),
      m_Kalendar(new cRevizeKalendar(this, true))
{
    setObjectName(QStringLiteral("frmPredpisyExportDouble"));
    setWindowTitle(QStringLiteral("Export předpisů"));
    BuildLayout();
    Form_Load();
}

frmPredpisyExportDouble::~frmPredpisyExportDouble() = default;

void frmPredpisyExportDouble::BuildLayout()
{
    m_Obdobi->setObjectName(QStringLiteral("cboObdobi"));
    m_OnlyNew->setObjectName(QStringLiteral("chkOnlyNew"));
    m_Vystaveno->setObjectName(QStringLiteral("txtVystaveno"));
    m_Plneni->setObjectName(QStringLiteral("txtPlneni"));
    m_Splatno->setObjectName(QStringLiteral("txtSplatno"));
    m_DruhDokladu->setObjectName(QStringLiteral("cboDruhDokladu"));
    m_Stredisko->setObjectName(QStringLiteral("cboStredisko"));
    m_CenovaSkupina->setObjectName(QStringLiteral("cboCenovaSkupina"));
    m_Prubeh->setObjectName(QStringLiteral("prbExport"));
    m_Export->setObjectName(QStringLiteral("cmdExport"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    m_MenuStredisko->setObjectName(QStringLiteral("mnuStredisko"));
    QAction* clear = m_MenuStredisko->addAction(QStringLiteral("Zrušit výběr"));
    clear->setObjectName(QStringLiteral("mnuStrediskoClear"));
    connect(clear, &QAction::triggered, this, [this] { m_Stredisko->setCurrentIndex(-1); });

    auto* predpisy = new QGroupBox(QStringLiteral("Předpisy"), this);
    auto* predpisyForm = new QGridLayout(predpisy);
    predpisyForm->addWidget(new QLabel(QStringLiteral("Období:"), predpisy), 0, 0);
    predpisyForm->addWidget(m_Obdobi, 0, 1);
    predpisyForm->addWidget(m_OnlyNew, 1, 1);
    predpisyForm->setColumnStretch(1, 1);

    auto* datum = new QGroupBox(QStringLiteral("Datum"), this);
    auto* datumForm = new QGridLayout(datum);
    const std::pair<const char*, ucDateBox*> boxes[] = {
        {"vystavení:", m_Vystaveno}, {"plnění:", m_Plneni}, {"splatnosti:", m_Splatno}};
    int row = 0;
    for (const auto& [label, box] : boxes) {
        auto* button = new QToolButton(datum);
        button->setObjectName(QStringLiteral("cmd") + box->objectName().mid(3));
        button->setText(QStringLiteral("…"));
        button->setToolTip(QStringLiteral("Kalendář"));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, box] { m_Kalendar->Show(box); });
        m_Kalendar->Attach(box);
        datumForm->addWidget(new QLabel(QString::fromUtf8(label), datum), row, 0);
        datumForm->addWidget(box, row, 1);
        datumForm->addWidget(button, row, 2);
        ++row;
    }
    datumForm->setColumnStretch(1, 1);

    auto* ucetnictvi = new QGroupBox(QStringLiteral("Účetnictví"), this);
    auto* ucetnictviForm = new QGridLayout(ucetnictvi);
    ucetnictviForm->addWidget(new QLabel(QStringLiteral("Druh dokladu:"), ucetnictvi), 0, 0);
    ucetnictviForm->addWidget(m_DruhDokladu, 0, 1);
    ucetnictviForm->addWidget(new QLabel(QStringLiteral("Středisko:"), ucetnictvi), 1, 0);
    ucetnictviForm->addWidget(m_Stredisko, 1, 1);
    ucetnictviForm->addWidget(new QLabel(QStringLiteral("Cenová skupina:"), ucetnictvi), 2, 0);
    ucetnictviForm->addWidget(m_CenovaSkupina, 2, 1);
    ucetnictviForm->setColumnStretch(1, 1);
    for (QComboBox* combo : {m_DruhDokladu, m_Stredisko, m_CenovaSkupina}) {
        combo->setMinimumContentsLength(32);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(predpisy, 1);
    top->addWidget(datum, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_Export);
    buttons->addWidget(m_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ucetnictvi);
    layout->addWidget(m_Prubeh);
    layout->addLayout(buttons);

    m_Export->setAutoDefault(false);
    m_Close->setAutoDefault(false);
    connect(m_Export, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_OnlyNew, &QCheckBox::toggled, this, [this] { VytvorObdobi(); });
    connect(m_Obdobi, &QComboBox::currentIndexChanged, this, [this] { NastavDatumy(); });
    connect(m_Stredisko, &QComboBox::activated, this, [this] { cboStredisko_Click(); });
    m_DruhDokladu->installEventFilter(this);
    m_Stredisko->installEventFilter(this);
    // Enter in the lists and on the option moves on.
    for (QWidget* w : std::initializer_list<QWidget*>{m_Obdobi, m_DruhDokladu, m_Stredisko, m_CenovaSkupina, m_OnlyNew})
        cFieldKeys::Install(w, cFieldKeys::Mode::Text);
}

void frmPredpisyExportDouble::Form_Load()
{
    const QDate today = QDate::currentDate();
    m_Vystaveno->setValue(today);
    m_Plneni->setValue(today);
    m_Splatno->setValue(today.addDays(14));
    m_OnlyNew->setChecked(true);
    m_Prubeh->hide();
    NactiDouble();
    resize(sizeHint());
}

void frmPredpisyExportDouble::NactiDouble()
{
    cDoubleDatabase& data = m_Agenda.DoubleData();
    if (!data.JoinConfigTable(cDoubleOsnova::DoublePath()))
        return;
    data.setCodePage(static_cast<enmDoubleCodePage>(RentSettingValue(m_Agenda, QStringLiteral("DOUBLECODEPAGE")).toInt()));
    const QString active = RentSettingValue(m_Agenda, QStringLiteral("DOUBLEACTIVE")).toString();
    data.setStatusFirma(RentSettingValue(m_Agenda, QStringLiteral("DOUBLE") + active).toString());

    DoubleRows rows;
    const int druhy = data.DruhDokladu(QStringLiteral("FV"), rows);
    for (int r = 1; r <= druhy; ++r)
        m_DruhDokladu->addItem(rows.at(1, r).toString().leftJustified(3, u' ', true) + rows.at(2, r).toString() + QStringLiteral(" (")
                               + rows.at(3, r).toString() + u'/' + rows.at(4, r).toString() + u')');
    if (m_DruhDokladu->count() > 0) {
        const QString last = ExportDoubleRegistry(kExportDoubleDruh);
        if (last.isEmpty() || !DoCmd::ComboFindString(m_DruhDokladu, last, false))
            m_DruhDokladu->setCurrentIndex(0);
    }
    const int skupiny = data.CenoveSkupiny(rows);
    for (int r = 1; r <= skupiny; ++r)
        m_CenovaSkupina->addItem(rows.at(1, r).toString().leftJustified(2, u' ', true) + rows.at(2, r).toString());
    m_CenovaSkupina->setCurrentIndex(-1);
    const int strediska = data.Strediska(rows);
    for (int r = 1; r <= strediska; ++r)
        m_Stredisko->addItem(rows.at(1, r).toString().leftJustified(4, u' ', true) + rows.at(2, r).toString(),
                             rows.at(3, r).toInt());
    m_Stredisko->setCurrentIndex(-1);
    const QString last = ExportDoubleRegistry(kExportDoubleStredisko);
    if (m_Stredisko->count() > 0 && !last.isEmpty() && DoCmd::ComboFindString(m_Stredisko, last, false))
        cboStredisko_Click();
    if (m_CenovaSkupina->currentIndex() < 0 && m_CenovaSkupina->count() > 0)
        m_CenovaSkupina->setCurrentIndex(0);
}

void frmPredpisyExportDouble::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = std::move(value);
    if (m_Connection)
        VytvorObdobi();
}

void frmPredpisyExportDouble::VytvorObdobi()
{
    if (!m_Connection)
        return;
    DoCmd::SetBusyCursor(true);
    m_Obdobi->clear();
    datafiles::Trap(QStringLiteral("KVR.frmPredpisyExportDouble.VytvorObdobi"), false, [this] {
        for (const QString& obdobi : cPredpisyExportDouble::ObdobiKExportu(m_Connection, m_OnlyNew->isChecked()))
            m_Obdobi->addItem(obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4), obdobi.toInt());
        return true;
    }, true);
    m_Export->setEnabled(m_Obdobi->count() > 0);
    if (m_Obdobi->count() > 0)
        m_Obdobi->setCurrentIndex(0);
    DoCmd::SetBusyCursor(false);
}

void frmPredpisyExportDouble::NastavDatumy()
{
    if (m_Obdobi->currentIndex() < 0)
        return;
    const int obdobi = m_Obdobi->currentData().toInt();
    const int rok = obdobi / 100;
    const int mesic = obdobi % 100;
    m_Vystaveno->setValue(QDate(rok, mesic, 1));
    m_Plneni->setValue(QDate(rok, mesic, 1));
    m_Splatno->setValue(cNovePredpisy::Splatnost(rok, mesic, RentSettingValue(m_Agenda, QStringLiteral("PredpisySplatnost")).toInt()));
}

void frmPredpisyExportDouble::cboStredisko_Click()
{
    if (m_Stredisko->currentIndex() < 0)
        return;
    const QString skupina = QString::number(m_Stredisko->currentData().toInt());
    for (int i = 0; i < m_CenovaSkupina->count(); ++i) {
        if (m_CenovaSkupina->itemText(i).startsWith(skupina)) {
            m_CenovaSkupina->setCurrentIndex(i);
            return;
        }
    }
}

bool frmPredpisyExportDouble::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Stredisko && event->type() == QEvent::ContextMenu) {
        if (m_Stredisko->currentIndex() >= 0)
            m_MenuStredisko->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_DruhDokladu)
            registry::Store::instance().setString(registry::configKey(), kExportDoubleDruh, m_DruhDokladu->currentText().left(2));
        else if (watched == m_Stredisko)
            registry::Store::instance().setString(registry::configKey(), kExportDoubleStredisko,
                                                  m_Stredisko->currentText().left(3).trimmed());
    }
    return QDialog::eventFilter(watched, event);
}

void frmPredpisyExportDouble::reject()
{
    if (m_Kalendar->Close())
        return;
    QDialog::reject();
}

void frmPredpisyExportDouble::cmdExport_Click()
{
    if (m_Obdobi->currentIndex() < 0)
        return;
    const QString titulek = QStringLiteral("Export");
    if (m_DruhDokladu->currentIndex() < 0) {
        prompt::msgBox(QStringLiteral("Musíte zvolit druh dokladu !"), prompt::Buttons::Ok, prompt::Icon::Exclamation, titulek);
        m_DruhDokladu->setFocus();
        return;
    }
    if (m_CenovaSkupina->currentIndex() < 0) {
        prompt::msgBox(QStringLiteral("Musíte zvolit cenovou skupinu !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       titulek);
        m_CenovaSkupina->setFocus();
        return;
    }
    if (prompt::msgBox(QStringLiteral("Exportovat předpisy plateb do účetnictví ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Export dat"))
        != prompt::Answer::Yes)
        return;
    DoCmd::SetBusyCursor(true);
    m_Prubeh->show();
    datafiles::Trap(QStringLiteral("KVR.frmPredpisyExportDouble.cmdExport_Click"), false, [this] {
        Exportuj();
        return true;
    }, true);
    DoCmd::SetBusyCursor(false);
    m_Prubeh->hide();
}

void frmPredpisyExportDouble::Exportuj()
{
    const auto date = [](ucDateBox* box) {
        const QDate value = box->Value().toDate();
        if (!value.isValid())
            datafiles::Raise(13, QStringLiteral("Type mismatch"));
        return value;
    };
    cPredpisyExportDouble export_;
    connect(&export_, &cPredpisyExportDouble::ProcessStep, this, &frmPredpisyExportDouble::ProcessStep);
    export_.setConnectionKVR(m_Connection);
    export_.setDoubleData(&m_Agenda.DoubleData());
    export_.setObdobi(QString::number(m_Obdobi->currentData().toInt()));
    export_.setOnlyNew(m_OnlyNew->isChecked());
    export_.setDruhDokladu(m_DruhDokladu->currentText().left(2));
    export_.setStredisko(m_Stredisko->currentIndex() < 0 ? QStringLiteral("   ")
                                                         : m_Stredisko->currentText().left(3));
    export_.setCenovaSkupina(m_CenovaSkupina->currentText().left(1));
    export_.setVystaveno(date(m_Vystaveno));
    export_.setPlneni(date(m_Plneni));
    export_.setSplatno(date(m_Splatno));
    export_.ExportujPredpisy();
    export_.setConnectionKVR(nullptr);
    export_.setDoubleData(nullptr);
    VytvorObdobi();
}

void frmPredpisyExportDouble::ProcessStep(int Done, int Total)
{
    m_Prubeh->setRange(0, Total == 0 ? 1 : Total);
    m_Prubeh->setValue(Done);
    m_Prubeh->repaint();
}
