/*
 * Extends the shared kind dialog with a button that fills the area box from the flat's room
 * records. The caller sets the passport ID first; a click then asks, opens the rooms of that
 * passport, sums them and writes the formatted total over what was typed.
 */
#include "KVR/technical/frmVytapeniDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vberror/VbError.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

frmVytapeniDlg::frmVytapeniDlg(std::shared_ptr<cDAODBServices> DAODataDB, QWidget* parent)
    : cDruhDlg({QStringLiteral("frmVytapeniDlg"), QStringLiteral("Vytápění"), QStringLiteral("cboVytapeni"), QString(),
                QStringLiteral("vytápěná plocha:"), QStringLiteral("Vytápěná plocha"), 207,
                QStringLiteral("Musí být zvolen typ vytápění !")},
               parent),
      m_DAODataDB(std::move(DAODataDB))
{
    m_Vypocet = new QPushButton(QStringLiteral("..."), txtPlocha()->parentWidget());
    m_Vypocet->setObjectName(QStringLiteral("cmdVypocet"));
    m_Vypocet->setToolTip(QStringLiteral("Výpočet vytápěné plocha z definice místností"));
    // Buttons in a dialog are auto-default in Qt, so Enter could otherwise start the calculation.
    m_Vypocet->setAutoDefault(false);
    m_Vypocet->setFixedWidth(28);
    AreaRow()->addWidget(m_Vypocet, 1, 3);
    connect(m_Vypocet, &QPushButton::clicked, this, &frmVytapeniDlg::cmdVypocet_Click);
}

void frmVytapeniDlg::cmdVypocet_Click()
{
    if (prompt::msgBox(QStringLiteral("Vypočítat z evidence místností velikost vytápěné plochy ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Vytápěná plocha"))
        != prompt::Answer::Yes)
        return;
    // Created after the question, so the busy cursor does not show while the user is still
    // deciding.
    const cBusyCursor busy;
    // Declared outside the lambda because the recordset is closed after the logged frame.
    std::shared_ptr<jet::Recordset> rooms;
    modUtils::Log().Frame(QStringLiteral("frmVytapeniDlg.cmdVypocet_Click"), [&] {
        // The statement takes the numeric passport ID only.
        rooms = m_DAODataDB ? m_DAODataDB->OpenRecordset(modTechnickeUdaje::MistnostiSql(m_PasportID),
                                                         cDAODBServices::dbOpenDynaset)
                            : nullptr;
        // A missing service and a failed opening end alike, before the area box is touched.
        if (!rooms)
            throw vb::VbError(vb::err::ObjectNotSet);
        // A room without an area adds nothing: 12.5, Null and 20.25 give "32,75".
        const float sum = modTechnickeUdaje::VytapenaPlocha(*rooms);
        txtPlocha()->setText(modTechnickeUdaje::PlochaText(sum));
    });
    if (rooms)
        rooms->Close();
}
