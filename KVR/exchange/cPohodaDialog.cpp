#include "KVR/exchange/cPohodaDialog.h"

#include "KVR/exchange/PohodaDialogy.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/MainToolbarTable.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/modUtils.h"
#include "KVRZaklad/core/accounting/cPohodaData.h"
#include "KVRZaklad/core/modMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

cPohodaDialog::cPohodaDialog(cAgenda& Agenda, const QString& Name, const QString& Title, QWidget* parent)
    : QDialog(parent)
    , m_Agenda(Agenda)
    , m_Name(Name)
{
    setObjectName(Name);
    setWindowTitle(Title);
    setWindowIcon(ToolButtonIcon(QStringLiteral("POHODA"), style()));
}

QComboBox* cPohodaDialog::Seznam(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    PohodaDialogy::EnterJakoTab(list);
    return list;
}

cPohodaDialog::~cPohodaDialog()
{
    // Unloading never fails: leaving the connector and dropping the connection ignore errors.
    if (m_Registered)
        m_Agenda.PohodaData().RemoveMember(m_Name);
    m_Connection.reset();
}

void cPohodaDialog::Krok(const char* Procedure, const std::function<void()>& Body)
{
    modUtils::Log().Frame(m_Name + QLatin1Char('.') + QString::fromLatin1(Procedure), Body, modMain::ErrObject().get());
}

void cPohodaDialog::Nacti(const std::function<void(const std::shared_ptr<cConnection>&)>& Body)
{
    Krok("Form_Load", [this, &Body] {
        m_Agenda.PohodaData().AddMember(m_Name);
        m_Registered = true;
        Body(m_Agenda.PohodaData().Connection());
    });
}

QLayout* cPohodaDialog::SpodniRadek()
{
    m_prbExport = new QProgressBar(this);
    m_prbExport->setObjectName(QStringLiteral("prbExport"));
    m_prbExport->setTextVisible(false);
    m_cmdExport = new QPushButton(QStringLiteral("&Export"), this);
    m_cmdExport->setObjectName(QStringLiteral("cmdExport"));
    m_cmdClose = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {m_cmdExport, m_cmdClose}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Esc rejects the dialog, as the close button does.
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    return PohodaDialogy::SpodniRadek(m_prbExport, m_cmdExport, m_cmdClose);
}

QGroupBox* cPohodaDialog::RamecObdobi(const QString& Title, QString SqlOnlyNew, QString SqlAll)
{
    m_SqlOnlyNew = std::move(SqlOnlyNew);
    m_SqlAll = std::move(SqlAll);
    auto* frame = new QGroupBox(Title, this);
    m_cboObdobi = Seznam(frame, "cboObdobi");
    m_cboObdobi->setMinimumContentsLength(10);
    m_chkOnlyNew = new QCheckBox(QStringLiteral("Pouze nové"), frame);
    m_chkOnlyNew->setObjectName(QStringLiteral("chkOnlyNew"));
    PohodaDialogy::EnterJakoTab(m_chkOnlyNew);
    connect(m_chkOnlyNew, &QCheckBox::clicked, this, &cPohodaDialog::VytvorObdobi);
    auto* layout = new QFormLayout(frame);
    layout->addRow(QStringLiteral("Období:"), m_cboObdobi);
    layout->addRow(QString(), m_chkOnlyNew);
    return frame;
}

void cPohodaDialog::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = std::move(value);
    if (m_Connection)
        VytvorObdobi();
}

void cPohodaDialog::VytvorObdobi()
{
    if (!m_Connection || !m_cboObdobi)
        return;
    DoCmd::SetBusyCursor(true);
    Krok("VytvorObdobi", [this] {
        PohodaDialogy::NaplnObdobi(m_cboObdobi, m_Connection, m_chkOnlyNew->isChecked() ? m_SqlOnlyNew : m_SqlAll);
    });
    DoCmd::SetBusyCursor(false);
}
