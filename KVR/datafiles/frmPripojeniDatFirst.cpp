#include "KVR/datafiles/frmPripojeniDatFirst.h"

#include "KVR/datafiles/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmPripojeniDatFirst::frmPripojeniDatFirst(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPripojeniDatFirst"));
    setWindowTitle(QStringLiteral("Vytvoření databáze"));
    auto* notice = new QLabel(QStringLiteral("Není žádná databáze k otevření !"), this);
    notice->setObjectName(QStringLiteral("Label1"));
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    m_optSelectAction[0] = new QRadioButton(QStringLiteral("Vytvořit databázi Kaveron"), this);
    m_optSelectAction[1] = new QRadioButton(QStringLiteral("Otevřít ukázková data"), this);
    m_optSelectAction[0]->setObjectName(QStringLiteral("optSelectAction0"));
    m_optSelectAction[1]->setObjectName(QStringLiteral("optSelectAction1"));
    m_optSelectAction[0]->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addSpacing(6);
    layout->addWidget(m_optSelectAction[0]);
    layout->addWidget(m_optSelectAction[1]);
    layout->addSpacing(6);
    const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("OK"), "cmdOK", "cmdStorno");
    setMinimumWidth(320);
    connect(buttons.ok, &QPushButton::clicked, this, &frmPripojeniDatFirst::cmdOK_Click);
}

void frmPripojeniDatFirst::cmdOK_Click()
{
    m_SelectedAction = m_optSelectAction[0]->isChecked() ? CreateNew : OpenSample;
    accept();
}

void frmPripojeniDatFirst::reject()
{
    m_SelectedAction = NoAction;
    QDialog::reject();
}
