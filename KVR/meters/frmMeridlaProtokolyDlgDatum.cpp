/*
 * Shows the reading date of one protocol and writes an edited date back when the dialog is
 * accepted. setProtokol has to run before the window is shown, since accept with no protocol only
 * closes it. Nothing reaches the protocol before accept.
 */
#include "KVR/meters/frmMeridlaProtokolyDlgDatum.h"

#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/costs/cMeridlaProtokolyItem.h"
#include "platform/core/vb/VbVariant.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

frmMeridlaProtokolyDlgDatum::frmMeridlaProtokolyDlgDatum(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmMeridlaProtokolyDlgDatum"), QStringLiteral("Datum odečtu"), true, parent),
      m_Datum(new ucDateBox(this))
{
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_Datum->setMaxLength(10);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Zadejte nové datum odečtu:"), this));
    layout->addWidget(m_Datum);
    layout->addWidget(cmdOK);
    layout->addWidget(cmdStorno);
}

void frmMeridlaProtokolyDlgDatum::setProtokol(std::shared_ptr<cMeridlaProtokolyItem> value)
{
    // The pointer is shared with the caller, so a date set in accept is seen at once by whoever
    // else holds the protocol.
    m_Protokol = std::move(value);
    if (m_Protokol)
        m_Datum->setValue(m_Protokol->DatumOdectu());
}

void frmMeridlaProtokolyDlgDatum::accept()
{
    // A text that is no date leaves the protocol's date as it was.
    const QVariant datum = m_Datum->Value();
    if (m_Protokol && !vb::isNullOrEmpty(datum))
        m_Protokol->setDatumOdectu(datum);
    cOkStornoDialog::accept();
}
