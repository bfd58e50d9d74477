#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"

#include "KVR/exchange/ZelorUctyCombo.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSymbolUcetValue = QStringLiteral("PlatbyExportUcetPredpis");

} // namespace

frmPrijatePlatbyExportSymbol::frmPrijatePlatbyExportSymbol(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(cmd::frmPrijatePlatbyExportSymbol);
    setWindowTitle(QStringLiteral("Variabilní symbol"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ZELOR"), style()));

    auto* platba = new QGroupBox(QStringLiteral("Informace o platbě"), this);
    platba->setObjectName(QStringLiteral("fraPlatba"));
    auto* platbaForm = new QFormLayout(platba);
    const char* popisky[4] = {"Nájemník:", "Datum:", "Období:", "Částka:"};
    for (int index = 0; index < 4; ++index) {
        m_Platba[index] = new QLineEdit(platba);
        m_Platba[index]->setObjectName(QStringLiteral("txtPlatba%1").arg(index));
        // Nothing reads them back: they only show the payment.
        m_Platba[index]->setReadOnly(true);
        m_Platba[index]->setFocusPolicy(Qt::NoFocus);
        platbaForm->addRow(QString::fromUtf8(popisky[index]), m_Platba[index]);
    }
    m_Platba[0]->setMinimumWidth(260);
    m_Platba[3]->setAlignment(Qt::AlignRight);

    auto* predpis = new QGroupBox(QStringLiteral("Předpis nájemného"), this);
    predpis->setObjectName(QStringLiteral("Frame1"));
    m_VSymbol = new QLineEdit(predpis);
    m_VSymbol->setObjectName(QStringLiteral("txtVSymbol"));
    m_Ucet = new QComboBox(predpis);
    m_Ucet->setObjectName(QStringLiteral("cboUcet"));
    m_Ucet->setMinimumWidth(260);
    auto* predpisForm = new QFormLayout(predpis);
    predpisForm->addRow(QStringLiteral("Variabilní symbol:"), m_VSymbol);
    predpisForm->addRow(QStringLiteral("Účet:"), m_Ucet);

    m_OK = new QPushButton(QStringLiteral("&Přiřadit"), this);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_OK->setAutoDefault(false);
    m_Storno = new QPushButton(QStringLiteral("&Vynechat"), this);
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Storno->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(platba);
    layout->addWidget(predpis);
    layout->addLayout(buttons);

    cFieldKeys::Install(m_VSymbol, cFieldKeys::Mode::Text);
    cFieldKeys::Install(m_Ucet, cFieldKeys::Mode::Text);
    m_Ucet->installEventFilter(this);
    connect(m_OK, &QPushButton::clicked, this, &frmPrijatePlatbyExportSymbol::cmdOK_Click);
    connect(m_Storno, &QPushButton::clicked, this, &frmPrijatePlatbyExportSymbol::cmdStorno_Click);
    setTabOrder(m_VSymbol, m_Ucet);
    setTabOrder(m_Ucet, m_OK);
    setTabOrder(m_OK, m_Storno);
}

frmPrijatePlatbyExportSymbol::~frmPrijatePlatbyExportSymbol() = default;

void frmPrijatePlatbyExportSymbol::setDAODB(cDAODBServices& DAODB)
{
    std::shared_ptr<jet::Recordset> osnova;
    const bool ok = modUtils::Log().Frame(
        QStringLiteral("frmPrijatePlatbyExportSymbol.DAODB"),
        [&]() {
            osnova = DAODB.OpenRecordset(QStringLiteral("SELECT * FROM UcetniOsnova WHERE ((Blokovat)=False) ORDER BY Ucet;"),
                                         cDAODBServices::dbOpenSnapshot);
            if (!osnova)
                throw vb::VbError(vb::err::ObjectNotSet, QString());
            for (osnova->MoveFirst(); !osnova->isEOF(); osnova->MoveNext()) {
                const QString ucet = vb::CStr(vb::Nz(osnova->value(QStringLiteral("Ucet")), QString()));
                m_Ucet->addItem(ZelorUctyCombo::Polozka(ucet, vb::CStr(vb::Nz(osnova->value(QStringLiteral("Nazev")), QString()))));
            }
        },
        modMain::ErrObject().get());
    if (osnova)
        osnova->Close();
    if (ok)
        ZelorUctyCombo::Vyber(*m_Ucet, registry::Store::instance().getString(registry::configKey(), kSymbolUcetValue, QString()));
}

void frmPrijatePlatbyExportSymbol::setValue(const QString& Name, const QVariant& Value)
{
    const QString name = Name.toLower();
    if (name == QLatin1String("najemce")) {
        m_Platba[0]->setText(vb::isNull(Value) ? QString() : vb::CStr(Value));
    } else if (name == QLatin1String("datum")) {
        m_Platba[1]->setText(vb::Format(Value, QStringLiteral("Short date")));
    } else if (name == QLatin1String("obdobi")) {
        const QString obdobi = vb::isNull(Value) ? QString() : vb::CStr(Value);
        m_Platba[2]->setText(obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4));
    } else if (name == QLatin1String("castka")) {
        m_Platba[3]->setText(vb::Format(Value, QStringLiteral("Standard")));
    }
}

QString frmPrijatePlatbyExportSymbol::VariabilniSymbol() const
{
    return m_VSymbol->text();
}

QString frmPrijatePlatbyExportSymbol::UcetPohledavky() const
{
    // No account to choose gives an empty code, which the export does not post.
    return ZelorUctyCombo::Kod(*m_Ucet);
}

void frmPrijatePlatbyExportSymbol::cmdOK_Click()
{
    if (m_VSymbol->text().isEmpty()) {
        prompt::msgBox(QStringLiteral("Musí být zadán variabilní symbol !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Variabilní symbol"));
        m_VSymbol->setFocus();
        return;
    }
    m_CloseStyle = 1;
    hide();
}

void frmPrijatePlatbyExportSymbol::cmdStorno_Click()
{
    m_CloseStyle = 2;
    hide();
}

void frmPrijatePlatbyExportSymbol::closeEvent(QCloseEvent* event)
{
    // The frame's close box only hides: the caller still reads the dialog.
    m_CloseStyle = 2;
    event->ignore();
    hide();
}

bool frmPrijatePlatbyExportSymbol::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Ucet && event->type() == QEvent::FocusOut)
        cboUcet_Validate();
    return QDialog::eventFilter(watched, event);
}

void frmPrijatePlatbyExportSymbol::cboUcet_Validate()
{
    if (m_Ucet->currentIndex() >= 0)
        registry::Store::instance().setString(registry::configKey(), kSymbolUcetValue, UcetPohledavky());
}
