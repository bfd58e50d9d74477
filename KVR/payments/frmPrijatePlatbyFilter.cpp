#include "KVR/payments/frmPrijatePlatbyFilter.h"

#include "KVR/prescriptions/cPredpisPickers.h"
#include "KVR/prescriptions/frmPredpisyArchivFilter.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/MainToolbarTable.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/frmMain.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A frame of labelled rows; a row with a third widget shows it after the second ("Kč").
QGroupBox* PlatbyFilterFrame(QWidget* parent, const QString& title,
                             std::initializer_list<std::pair<QString, QWidget*>> rows, const QString& unit = QString())
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const auto& [label, widget] : rows) {
        if (!label.isEmpty())
            grid->addWidget(new QLabel(label, box), row, 0);
        grid->addWidget(widget, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, box), row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

} // namespace

frmPrijatePlatbyFilter::frmPrijatePlatbyFilter(frmMain& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Dum(new QComboBox(this)), m_Objekt(new QComboBox(this)), m_Najemnik(new QComboBox(this)),
      m_Doklad(new QLineEdit(this)), m_Obdobi{new QComboBox(this), new QComboBox(this)},
      m_Castka{new QLineEdit(this), new QLineEdit(this)}, m_Datum{new ucDateBox(this), new ucDateBox(this)},
      m_Podminka(new QCheckBox(QStringLiteral("&Platí současně"), this)),
      m_Vyber(new QPushButton(QStringLiteral("&Výběr"), this)), m_Clear(new QPushButton(QStringLiteral("&Zrušit výběr"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    DoCmd::SetBusyCursor(true);
    setObjectName(QStringLiteral("frmPrijatePlatbyFilter"));
    setWindowTitle(QStringLiteral("Přijaté platby - podmínky výběru"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("FILTEREDIT"), style()));
    m_Dum->setObjectName(QStringLiteral("cboDum"));
    m_Objekt->setObjectName(QStringLiteral("cboObjekt"));
    m_Najemnik->setObjectName(QStringLiteral("cboNajemnik"));
    m_Doklad->setObjectName(QStringLiteral("txtDoklad"));
    m_Podminka->setObjectName(QStringLiteral("chkPodminka"));
    m_Podminka->setChecked(true);
    m_Vyber->setObjectName(QStringLiteral("cmdVyber"));
    m_Clear->setObjectName(QStringLiteral("cmdClear"));
    m_Clear->setToolTip(QStringLiteral("Zruší aktuální definici podmínek"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    for (int i = 0; i < 2; ++i) {
        m_Obdobi[i]->setObjectName(QStringLiteral("cboObdobi%1").arg(i));
        frmPredpisyArchivFilter::PrepareObdobi(m_Obdobi[i]);
        m_Castka[i]->setObjectName(QStringLiteral("txtCastka%1").arg(i));
        m_Castka[i]->setAlignment(Qt::AlignRight);
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
    }
    for (QPushButton* button : {m_Vyber, m_Clear, m_Storno})
        button->setAutoDefault(false);
    BuildLayout();
    m_Pickers = new cPredpisPickers(Main, m_Dum, m_Objekt, m_Najemnik, QStringLiteral("KVR.frmPrijatePlatbyFilter"));
    m_Pickers->setWarnTitle(QStringLiteral("Přijatá platba"));
    connect(m_Vyber, &QPushButton::clicked, this, [this] { Close(1); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { Close(2); });
    connect(m_Clear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    Form_Load(Agenda);
    DoCmd::SetBusyCursor(false);
}

frmPrijatePlatbyFilter::~frmPrijatePlatbyFilter()
{
    if (m_Najemnici)
        m_Najemnici->CloseMe();
}

void frmPrijatePlatbyFilter::BuildLayout()
{
    auto* navod = new QLabel(QStringLiteral("Zadejte podmínky výběru a určete, zda platí vše současně."), this);
    navod->setWordWrap(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_Vyber);
    buttons->addWidget(m_Clear);
    buttons->addWidget(m_Storno);
    buttons->addStretch(1);
    auto* frames = new QVBoxLayout;
    frames->addWidget(navod);
    frames->addWidget(PlatbyFilterFrame(this, QStringLiteral("Objekt"),
                                        {{QStringLiteral("dům:"), m_Dum}, {QStringLiteral("objekt:"), m_Objekt}}));
    frames->addWidget(PlatbyFilterFrame(this, QStringLiteral("Nájemce / doklad"),
                                        {{QStringLiteral("Nájemce:"), m_Najemnik}, {QStringLiteral("Doklad:"), m_Doklad}}));
    auto* rozsahy = new QHBoxLayout;
    rozsahy->addWidget(PlatbyFilterFrame(this, QStringLiteral("Období"),
                                         {{QStringLiteral("od:"), m_Obdobi[0]}, {QStringLiteral("do:"), m_Obdobi[1]}}));
    rozsahy->addWidget(PlatbyFilterFrame(this, QStringLiteral("Přijatá částka"),
                                         {{QStringLiteral("od:"), m_Castka[0]}, {QStringLiteral("do:"), m_Castka[1]}},
                                         QStringLiteral("Kč")));
    rozsahy->addWidget(PlatbyFilterFrame(this, QStringLiteral("Datum platby"),
                                         {{QStringLiteral("od:"), m_Datum[0]}, {QStringLiteral("do:"), m_Datum[1]}}));
    frames->addLayout(rozsahy);
    frames->addWidget(m_Podminka);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);
    m_Dum->setMinimumWidth(300);
}

void frmPrijatePlatbyFilter::Form_Load(cAgenda& Agenda)
{
    m_Najemnici = std::make_shared<cADODBRecordset>();
    m_Najemnici->setSource(Agenda.DataDBName());
    m_Najemnici->setMainConnection(Agenda.DataDBConnection());
    m_Najemnici->setsDataMember(QStringLiteral("Najemnici"));
    m_Najemnici->OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockOptimistic);
    m_Pickers->setNajemnici(m_Najemnici);
    const auto db = Agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT DISTINCT PrijatePlatby.Obdobi FROM PrijatePlatby WHERE "
                                                          "PrijatePlatby.Obdobi Is Not Null ORDER BY PrijatePlatby.Obdobi;"),
                                           4)
                       : nullptr;
    for (; rs && !rs->isEOF(); rs->MoveNext()) {
        const QString obdobi = rs->value(0).toString();
        if (obdobi.isEmpty())
            continue;
        for (QComboBox* combo : m_Obdobi)
            frmPredpisyArchivFilter::AddObdobi(combo, obdobi);
    }
    for (QComboBox* combo : m_Obdobi)
        combo->setCurrentIndex(-1);
}

void frmPrijatePlatbyFilter::Close(int Style)
{
    m_CloseStyle = Style;
    Style == 1 ? accept() : reject();
}

void frmPrijatePlatbyFilter::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}

void frmPrijatePlatbyFilter::cmdClear_Click()
{
    if (prompt::msgBox(QStringLiteral("Zrušit podmínky výběru ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Podmínky výběru"))
        != prompt::Answer::Yes)
        return;
    for (ucDateBox* box : m_Datum)
        box->setText(QString());
    m_Najemnik->setCurrentIndex(-1);
    m_Najemnik->setEditText(QString());
    m_Doklad->clear();
    for (QLineEdit* box : m_Castka)
        box->clear();
    for (QComboBox* combo : m_Obdobi) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    m_Pickers->Clear();
    m_Vyber->setFocus();
}

void frmPrijatePlatbyFilter::setPasportyDomy(cPasporty* value)
{
    m_Pickers->setPasportyDomy(value);
}

qint32 frmPrijatePlatbyFilter::DumID() const
{
    return m_Pickers->DumID();
}

void frmPrijatePlatbyFilter::setDumID(qint32 value)
{
    m_Pickers->setDumID(value);
}

qint32 frmPrijatePlatbyFilter::ObjektID() const
{
    return m_Pickers->ObjektID();
}

void frmPrijatePlatbyFilter::setObjektID(qint32 value)
{
    m_Pickers->setObjektID(value);
}

QVariant frmPrijatePlatbyFilter::NajemceID() const
{
    return m_Pickers->NajemceID();
}

void frmPrijatePlatbyFilter::setNajemceID(const QVariant& value)
{
    m_Pickers->setNajemceID(value);
}

QString frmPrijatePlatbyFilter::ObdobiDolni() const
{
    return frmPredpisyArchivFilter::ObdobiOf(m_Obdobi[0]);
}

void frmPrijatePlatbyFilter::setObdobiDolni(const QString& value)
{
    frmPredpisyArchivFilter::SelectObdobi(m_Obdobi[0], value);
}

QString frmPrijatePlatbyFilter::ObdobiHorni() const
{
    return frmPredpisyArchivFilter::ObdobiOf(m_Obdobi[1]);
}

void frmPrijatePlatbyFilter::setObdobiHorni(const QString& value)
{
    frmPredpisyArchivFilter::SelectObdobi(m_Obdobi[1], value);
}
