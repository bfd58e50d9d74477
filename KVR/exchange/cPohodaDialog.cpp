/*
 * Loads a Pohoda export dialog on the connection of the agenda's connector and supplies the parts
 * that descendants build their windows from. Nacti joins the connector and hands its connection to
 * the descendant's Body; the destructor leaves the connector if the joining succeeded. RamecObdobi
 * stores two queries and Obdobi picks one of them by the state of the box, so the frame must be
 * built before the periods are read. Obdobi reads through m_Connection, which Nacti does not set
 * itself.
 */
#include "KVR/exchange/cPohodaDialog.h"

#include "KVR/exchange/ExportDialogy.h"
#include "KVR/exchange/PohodaDialogy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "platform/core/vberror/VbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

cPohodaDialog::cPohodaDialog(cAgenda& Agenda, const QString& Name, const QString& Title, QWidget* parent)
    : cExportDialog(Agenda, Name, Title, parent)
{
    setWindowIcon(ToolButtonIcon(QStringLiteral("POHODA"), style()));
}

QComboBox* cPohodaDialog::Seznam(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    ExportDialogy::EnterJakoTab(list);
    return list;
}

cPohodaDialog::~cPohodaDialog()
{
    // Unloading never fails: leaving the connector and dropping the connection ignore errors.
    if (m_Registered)
        m_Agenda.PohodaData().RemoveMember(m_Name);
    m_Connection.reset();
}

void cPohodaDialog::Nacti(const std::function<void(const std::shared_ptr<cConnection>&)>& Body)
{
    bool opened = false;
    const bool loaded = Krok("Form_Load", [this, &Body, &opened] {
        // A file the connector cannot open it tells itself, and then holds no member to leave.
        const int members = m_Agenda.PohodaData().MembersCount();
        // Success is judged by the member count: with 2 members before, 3 afterwards means this
        // dialog has joined, while 2 means it has not and the destructor must not remove it.
        m_Agenda.PohodaData().AddMember(m_Name);
        m_Registered = m_Agenda.PohodaData().MembersCount() > members;
        if (!m_Registered)
            return;
        try {
            Body(m_Agenda.PohodaData().Connection());
        } catch (const vb::VbError& error) {
            pohoda::Odmitni(m_Agenda.PohodaData().DataFile(), error);
        }
        // The early return above leaves this false, so a dialog that did not join is refused even
        // if Krok reports success.
        opened = true;
    });
    setOdmitnut(!loaded || !opened);
}

QLayout* cPohodaDialog::SpodniRadek()
{
    VytvorTlacitka();
    m_prbExport->setTextVisible(false);
    return PohodaDialogy::SpodniRadek(m_prbExport, m_cmdExport, m_cmdClose);
}

QGroupBox* cPohodaDialog::RamecObdobi(const QString& Title, QString SqlOnlyNew, QString SqlAll)
{
    m_SqlOnlyNew = std::move(SqlOnlyNew);
    m_SqlAll = std::move(SqlAll);
    auto* frame = new QGroupBox(Title, this);
    VytvorVyberObdobi(frame);
    ExportDialogy::EnterJakoTab(m_cboObdobi);
    ExportDialogy::EnterJakoTab(m_chkOnlyNew);
    m_cboObdobi->setMinimumContentsLength(10);
    auto* layout = new QFormLayout(frame);
    layout->addRow(QStringLiteral("Období:"), m_cboObdobi);
    layout->addRow(QString(), m_chkOnlyNew);
    return frame;
}

QStringList cPohodaDialog::Obdobi()
{
    return PohodaDialogy::Obdobi(m_Connection, m_chkOnlyNew->isChecked() ? m_SqlOnlyNew : m_SqlAll);
}
