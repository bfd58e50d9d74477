#include "KVR/exchange/cPohodaDialog.h"

#include "KVR/exchange/PohodaDialogy.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/modUtils.h"
#include "KVRZaklad/core/accounting/cPohodaData.h"
#include "KVRZaklad/core/modMain.h"

#include <QCheckBox>
#include <QComboBox>

cPohodaDialog::cPohodaDialog(cAgenda& Agenda, const QString& Name, QWidget* parent)
    : QDialog(parent)
    , m_Agenda(Agenda)
    , m_Name(Name)
{
    setObjectName(Name);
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

void cPohodaDialog::setObdobi(QComboBox* List, QCheckBox* OnlyNew, QString SqlOnlyNew, QString SqlAll)
{
    m_ListObdobi = List;
    m_OnlyNew = OnlyNew;
    m_SqlOnlyNew = std::move(SqlOnlyNew);
    m_SqlAll = std::move(SqlAll);
    connect(OnlyNew, &QCheckBox::clicked, this, &cPohodaDialog::VytvorObdobi);
}

void cPohodaDialog::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = std::move(value);
    if (m_Connection)
        VytvorObdobi();
}

void cPohodaDialog::VytvorObdobi()
{
    if (!m_Connection || !m_ListObdobi)
        return;
    DoCmd::SetBusyCursor(true);
    Krok("VytvorObdobi", [this] {
        PohodaDialogy::NaplnObdobi(m_ListObdobi, m_Connection, m_OnlyNew->isChecked() ? m_SqlOnlyNew : m_SqlAll);
    });
    DoCmd::SetBusyCursor(false);
}
