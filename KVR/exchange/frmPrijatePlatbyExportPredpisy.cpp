#include "KVR/exchange/frmPrijatePlatbyExportPredpisy.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QStringList kExportPredpisyPopisky = {QStringLiteral("Nájemník:"), QStringLiteral("Datum:"),
                                            QStringLiteral("Období:"), QStringLiteral("Částka:")};

QPushButton* ExportPredpisyButton(const QString& Name, const QString& Text, QWidget* parent)
{
    auto* button = new QPushButton(Text, parent);
    button->setObjectName(Name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmPrijatePlatbyExportPredpisy::frmPrijatePlatbyExportPredpisy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrijatePlatbyExportPredpisy"));
    setWindowTitle(QStringLiteral("Výběr předpisu pro propojení"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ZELOR"), style()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* fraPlatba = new QGroupBox(QStringLiteral("Informace o platbě"), this);
    fraPlatba->setObjectName(QStringLiteral("fraPlatba"));
    auto* grid = new QGridLayout(fraPlatba);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(fraPlatba);
        box->setObjectName(QStringLiteral("txtPlatba%1").arg(i));
        box->setReadOnly(true);
        box->installEventFilter(this);
        auto* label = new QLabel(kExportPredpisyPopisky.at(i), fraPlatba);
        label->setObjectName(QStringLiteral("lblPlatba%1").arg(i));
        label->setBuddy(box);
        // The payer gets the whole first line; date, period and amount share the second.
        const int row = i == 0 ? 0 : 1;
        const int column = i == 0 ? 0 : (i - 1) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1, 1, i == 0 ? 5 : 1);
        m_txtPlatba.at(i) = box;
    }

    auto* label1 = new QLabel(QStringLiteral("Předepsané nájemné:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_lvwPredpisy = new QTreeWidget(this);
    m_lvwPredpisy->setObjectName(QStringLiteral("lvwPredpisy"));
    m_lvwPredpisy->setRootIsDecorated(false);
    m_lvwPredpisy->setAllColumnsShowFocus(true);
    m_lvwPredpisy->setHeaderLabels({QStringLiteral("Pasport"), QStringLiteral("Předepsáno"), QStringLiteral("VS")});
    m_lvwPredpisy->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_lvwPredpisy->setColumnWidth(0, 520);
    m_lvwPredpisy->setColumnWidth(1, 110);
    label1->setBuddy(m_lvwPredpisy);

    m_cmdOK = ExportPredpisyButton(QStringLiteral("cmdOK"), QStringLiteral("&Vybrat"), this);
    m_cmdOK->setEnabled(false);
    m_cmdStorno = ExportPredpisyButton(QStringLiteral("cmdStorno"), QStringLiteral("&Přeskočit"), this);
    connect(m_cmdOK, &QPushButton::clicked, this, [this]() {
        if (PredpisID() != 0)
            Zavri(1);
    });
    connect(m_cmdStorno, &QPushButton::clicked, this, [this]() { Zavri(2); });
    connect(m_lvwPredpisy, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { m_cmdOK->setEnabled(current != nullptr); });
    connect(m_lvwPredpisy, &QTreeWidget::itemDoubleClicked, this, [this]() { m_cmdOK->click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPlatba);
    layout->addWidget(label1);
    layout->addWidget(m_lvwPredpisy, 1);
    layout->addLayout(buttons);
    resize(780, 380);
}

frmPrijatePlatbyExportPredpisy::~frmPrijatePlatbyExportPredpisy() = default;

int frmPrijatePlatbyExportPredpisy::PredpisID() const
{
    const QTreeWidgetItem* row = m_lvwPredpisy->currentItem();
    if (!row)
        return 0;
    return vb::CLng(GetStringItem(row->data(0, Qt::UserRole).toString(), QStringLiteral("ID"), 0));
}

void frmPrijatePlatbyExportPredpisy::setPasporty(std::shared_ptr<cADODBRecordset> Pasporty)
{
    m_Pasporty = std::move(Pasporty);
}

void frmPrijatePlatbyExportPredpisy::Value(const QString& FieldName, const QVariant& Hodnota)
{
    const QString name = FieldName.toLower();
    if (name == QLatin1String("najemce")) {
        m_txtPlatba.at(0)->setText(vb::isNullOrEmpty(Hodnota) ? QString() : vb::CStr(Hodnota));
    } else if (name == QLatin1String("datum")) {
        m_txtPlatba.at(1)->setText(vb::Format(Hodnota, QStringLiteral("Short Date")));
    } else if (name == QLatin1String("obdobi")) {
        const QString obdobi = vb::isNullOrEmpty(Hodnota) ? QString() : vb::CStr(Hodnota);
        m_txtPlatba.at(2)->setText(obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4));
    } else if (name == QLatin1String("castka")) {
        m_txtPlatba.at(3)->setText(vb::Format(Hodnota, QStringLiteral("Standard")));
    }
}

QString frmPrijatePlatbyExportPredpisy::Cesta(int PasportID) const
{
    if (!m_Pasporty)
        kvrlog::CurrentError::raise(91, QStringLiteral("Seznam pasportů není nastaven."));
    QString path;
    QVariant current = PasportID;
    // A tree that loops back on itself would never reach its top: no path is longer than the tree.
    int steps = m_Pasporty->RecordCount();
    while (!vb::isNull(current)) {
        if (steps-- < 0)
            kvrlog::CurrentError::raise(5, QStringLiteral("Strom pasportů se uzavírá do kruhu."));
        m_Pasporty->MoveFirst();
        if (!m_Pasporty->FindKey(QStringLiteral("ID"), current))
            kvrlog::CurrentError::raise(3021, QStringLiteral("Pasport %1 nebyl nalezen.").arg(vb::CStr(current)));
        if (!path.isEmpty())
            path += QStringLiteral(" -> ");
        const auto fields = m_Pasporty->Fields();
        path += vb::CStr(vb::Nz(fields->Item(QStringLiteral("Caption")).Value(), QString()));
        current = fields->Item(QStringLiteral("ParentID")).Value();
    }
    return path;
}

void frmPrijatePlatbyExportPredpisy::Predpis(int PasportID, const QVariant& Castka, int PredpisID, const QVariant& VS)
{
    modUtils::Log().Frame(QStringLiteral("frmPrijatePlatbyExportPredpisy.Predpis"), [&]() {
        const QString path = Cesta(PasportID);
        auto* row = new QTreeWidgetItem(m_lvwPredpisy);
        row->setText(0, path);
        row->setText(1, vb::Format(Castka, QStringLiteral("Standard")));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(2, vb::isNull(VS) ? QString() : vb::CStr(VS));
        row->setData(0, Qt::UserRole, JoinStringItems({QStringLiteral("ID"), PredpisID, QStringLiteral("Pasport"), PasportID}));
        row->setData(0, Qt::UserRole + 1, QStringLiteral("ID%1").arg(PredpisID));
    });
}

bool frmPrijatePlatbyExportPredpisy::eventFilter(QObject* watched, QEvent* event)
{
    // The payment's boxes only show: Enter moves on, every other key is dropped.
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* box : m_txtPlatba) {
            if (watched != box)
                continue;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
            return !static_cast<QKeyEvent*>(event)->text().isEmpty();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrijatePlatbyExportPredpisy::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}

void frmPrijatePlatbyExportPredpisy::Zavri(int Style)
{
    m_CloseStyle = Style;
    if (Style == 1)
        accept();
    else
        reject();
}
