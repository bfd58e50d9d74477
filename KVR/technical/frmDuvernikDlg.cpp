#include "KVR/technical/frmDuvernikDlg.h"

#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/MaskEdBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>

frmDuvernikDlg::frmDuvernikDlg(QWidget* parent)
    : cEvidenceDialog(QStringLiteral("frmDuvernikDlg"), QStringLiteral("Domovní důvěrník"), parent)
{
    m_Jmeno = new QLineEdit(this);
    m_Jmeno->setObjectName(QStringLiteral("txtJmeno"));
    m_Jmeno->setMaxLength(100);
    cFieldKeys::Install(m_Jmeno, cFieldKeys::Mode::Text);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Příjmení a jméno:"), this), 0, 0);
    layout->addWidget(m_Jmeno, 0, 1, 1, 3);
    layout->addWidget(BuildPlati(), 1, 0, 3, 1);
    layout->addWidget(BuildPoznamkaLabel(), 1, 1, 1, 3);
    layout->addWidget(BuildPoznamka(), 2, 1, 1, 3);
    layout->addWidget(cmdOK, 3, 2);
    layout->addWidget(cmdStorno, 3, 3);
    layout->setColumnStretch(1, 1);
    setTabOrder(m_Jmeno, txtDatum(0));
    setTabOrder(txtDatum(0), txtDatum(1));
    setTabOrder(txtDatum(1), txtPoznamka());
    setTabOrder(txtPoznamka(), cmdOK);
    setTabOrder(cmdOK, cmdStorno);
    resize(377, 152);
}

bool frmDuvernikDlg::Checks()
{
    if (m_Jmeno->text().isEmpty())
        return Refuse(m_Jmeno, QStringLiteral("Musí být uvedeno jméno domovního důvěrníka !"), QStringLiteral("Důvěrník"));
    return CheckPlatiOd(QStringLiteral("Důvěrník"));
}
