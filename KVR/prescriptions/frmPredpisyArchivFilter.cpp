#include "KVR/prescriptions/frmPredpisyArchivFilter.h"

#include "KVR/prescriptions/cPredpisPickers.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/frmMain.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCastkaFormat = QStringLiteral("#,##0.00");

// A frame with two rows "od:" and "do:", or the given labels.
QGroupBox* FilterFrame(QWidget* parent, const QString& title, const QString& first, QWidget* a, const QString& second,
                       QWidget* b)
{
    auto* box = new QGroupBox(title, parent);
    auto* form = new QFormLayout(box);
    form->addRow(first, a);
    if (b)
        form->addRow(second, b);
    return box;
}

} // namespace

frmPredpisyArchivFilter::frmPredpisyArchivFilter(frmMain& Main, cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Dum(new QComboBox(this)), m_Objekt(new QComboBox(this)), m_Najemnik(new QComboBox(this)),
      m_Obdobi{new QComboBox(this), new QComboBox(this)}, m_Castka{new QLineEdit(this), new QLineEdit(this)},
      m_Podminka(new QCheckBox(QStringLiteral("&Platí současně"), this)),
      m_Vyber(new QPushButton(QStringLiteral("&Výběr"), this)), m_Clear(new QPushButton(QStringLiteral("&Zrušit výběr"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("frmPredpisyArchivFilter"));
    setWindowTitle(QStringLiteral("Podmínky výběru"));
    m_Dum->setObjectName(QStringLiteral("cboDum"));
    m_Objekt->setObjectName(QStringLiteral("cboObjekt"));
    m_Najemnik->setObjectName(QStringLiteral("cboNajemnik"));
    m_Podminka->setObjectName(QStringLiteral("chkPodminka"));
    m_Podminka->setChecked(true);
    m_Vyber->setObjectName(QStringLiteral("cmdVyber"));
    m_Clear->setObjectName(QStringLiteral("cmdClear"));
    m_Clear->setToolTip(QStringLiteral("Zruší aktuální definici podmínek"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    for (int i = 0; i < 2; ++i) {
        m_Obdobi[i]->setObjectName(QStringLiteral("cboObdobi%1").arg(i));
        m_Castka[i]->setObjectName(QStringLiteral("txtCastka%1").arg(i));
        m_Castka[i]->setAlignment(Qt::AlignRight);
    }
    for (QPushButton* button : {m_Vyber, m_Clear, m_Storno})
        button->setAutoDefault(false);

    auto* navod = new QLabel(QStringLiteral("Zadejte podmínky výběru a určete, zda platí vše současně."), this);
    navod->setWordWrap(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_Vyber);
    buttons->addWidget(m_Clear);
    buttons->addWidget(m_Storno);
    buttons->addStretch(1);
    auto* frames = new QVBoxLayout;
    frames->addWidget(navod);
    frames->addWidget(FilterFrame(this, QStringLiteral("Objekt"), QStringLiteral("dům:"), m_Dum, QStringLiteral("objekt:"), m_Objekt));
    frames->addWidget(FilterFrame(this, QStringLiteral("Nájemce"), QString(), m_Najemnik, QString(), nullptr));
    auto* rozsahy = new QHBoxLayout;
    rozsahy->addWidget(FilterFrame(this, QStringLiteral("Období"), QStringLiteral("od:"), m_Obdobi[0], QStringLiteral("do:"), m_Obdobi[1]));
    rozsahy->addWidget(FilterFrame(this, QStringLiteral("Předepsaná částka"), QStringLiteral("od:"), m_Castka[0],
                                   QStringLiteral("do:"), m_Castka[1]));
    frames->addLayout(rozsahy);
    frames->addWidget(m_Podminka);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);
    m_Dum->setMinimumWidth(280);

    m_Pickers = new cPredpisPickers(Main, m_Dum, m_Objekt, m_Najemnik, QStringLiteral("KVR.frmPredpisyArchivFilter"));
    for (QComboBox* combo : m_Obdobi)
        PrepareObdobi(combo);
    for (QLineEdit* box : m_Castka) {
        // A number is shown formatted when the box is left; anything else stays as typed.
        connect(box, &QLineEdit::editingFinished, box, [box] {
            if (!box->text().trimmed().isEmpty() && vb::IsNumeric(box->text()))
                box->setText(vb::Format(vb::CDbl(box->text()), kCastkaFormat));
        });
    }
    connect(m_Vyber, &QPushButton::clicked, this, [this] { Close(1); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { Close(2); });
    connect(m_Clear, &QPushButton::clicked, this, [this] {
        for (QComboBox* combo : m_Obdobi) {
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
        m_Pickers->Clear();
        for (QLineEdit* box : m_Castka)
            box->clear();
        Close(1);
    });
    Form_Load(Agenda);
}

frmPredpisyArchivFilter::~frmPredpisyArchivFilter()
{
    if (m_Najemnici)
        m_Najemnici->CloseMe();
}

void frmPredpisyArchivFilter::Form_Load(cAgenda& Agenda)
{
    m_Najemnici = std::make_shared<cADODBRecordset>();
    m_Najemnici->setSource(Agenda.DataDBName());
    m_Najemnici->setMainConnection(Agenda.DataDBConnection());
    m_Najemnici->setsDataMember(QStringLiteral("Najemnici"));
    m_Najemnici->OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockOptimistic);
    m_Pickers->setNajemnici(m_Najemnici);
    const auto db = Agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT Predpisy.Obdobi From Predpisy GROUP BY Predpisy.Obdobi "
                                                          "ORDER BY Predpisy.Obdobi;"),
                                           4)
                       : nullptr;
    for (; rs && !rs->isEOF(); rs->MoveNext()) {
        for (QComboBox* combo : m_Obdobi)
            AddObdobi(combo, rs->value(0).toString());
    }
    for (QComboBox* combo : m_Obdobi)
        combo->setCurrentIndex(-1);
    DoCmd::SetBusyCursor(false);
}

void frmPredpisyArchivFilter::Close(int Style)
{
    m_CloseStyle = Style;
    Style == 1 ? accept() : reject();
}

void frmPredpisyArchivFilter::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}

void frmPredpisyArchivFilter::setPasportyDomy(cPasporty* value)
{
    m_Pickers->setPasportyDomy(value);
}

qint32 frmPredpisyArchivFilter::DumID() const
{
    return m_Pickers->DumID();
}

void frmPredpisyArchivFilter::setDumID(qint32 value)
{
    m_Pickers->setDumID(value);
}

qint32 frmPredpisyArchivFilter::ObjektID() const
{
    return m_Pickers->ObjektID();
}

void frmPredpisyArchivFilter::setObjektID(qint32 value)
{
    m_Pickers->setObjektID(value);
}

QVariant frmPredpisyArchivFilter::NajemceID() const
{
    return m_Pickers->NajemceID();
}

void frmPredpisyArchivFilter::setNajemceID(const QVariant& value)
{
    m_Pickers->setNajemceID(value);
}

// ---- periods

void frmPredpisyArchivFilter::PrepareObdobi(QComboBox* Combo)
{
    Combo->setEditable(true);
    Combo->setInsertPolicy(QComboBox::NoInsert);
    Combo->setCompleter(nullptr);
    auto message = std::make_shared<QString>();
    LeaveCheck::Attach(Combo, [Combo, message] { return ValidateObdobi(Combo, *message); }, [message] {
        prompt::msgBox(*message, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Období"));
    });
}

void frmPredpisyArchivFilter::AddObdobi(QComboBox* Combo, const QString& Obdobi)
{
    Combo->addItem(QStringLiteral("%1 / %2").arg(Obdobi.left(4), Obdobi.mid(4)), Obdobi.toInt());
}

QString frmPredpisyArchivFilter::ObdobiOf(const QComboBox* Combo)
{
    const QString text = Combo->currentText();
    return text.isEmpty() ? QString() : text.left(4) + text.right(2);
}

void frmPredpisyArchivFilter::SelectObdobi(QComboBox* Combo, const QString& Value)
{
    if (Value.isEmpty())
        return;
    const int index = Combo->findData(Value.toInt());
    if (index >= 0)
        Combo->setCurrentIndex(index);
}

QString frmPredpisyArchivFilter::ObdobiDolni() const
{
    return ObdobiOf(m_Obdobi[0]);
}

void frmPredpisyArchivFilter::setObdobiDolni(const QString& value)
{
    SelectObdobi(m_Obdobi[0], value);
}

QString frmPredpisyArchivFilter::ObdobiHorni() const
{
    return ObdobiOf(m_Obdobi[1]);
}

void frmPredpisyArchivFilter::setObdobiHorni(const QString& value)
{
    SelectObdobi(m_Obdobi[1], value);
}

bool frmPredpisyArchivFilter::ValidateObdobi(QComboBox* Combo, QString& Message)
{
    const QString text = Combo->currentText();
    if (text.isEmpty() || (Combo->currentIndex() >= 0 && Combo->itemText(Combo->currentIndex()) == text))
        return true;
    const int slash = text.indexOf(u'/');
    if (slash < 0) {
        Message = QStringLiteral("Musí být zadáno období ve formátu \"rrrr / mm\", např. 2000 / 07 !");
        return false;
    }
    const QString rok = text.left(slash).trimmed();
    const QString mesic = text.mid(slash + 1).trimmed();
    if (rok.size() != 4) {
        Message = QStringLiteral("Rok musí být zadán na 4 místa !");
        return false;
    }
    if (mesic.size() != 2) {
        Message = QStringLiteral("Musí být zadán měsíc na 2 místa !");
        return false;
    }
    const QString rewritten = QStringLiteral("%1 / %2").arg(rok, mesic);
    const int index = Combo->findText(rewritten, Qt::MatchFixedString);
    if (index >= 0)
        Combo->setCurrentIndex(index);
    else
        Combo->setCurrentIndex(-1);
    Combo->setEditText(rewritten);
    return true;
}
