/*
 * Offers the clerk the span of the prescription archive to open and keeps the answer for the
 * caller. The constructor reads the distinct periods from Predpisy, newest first, lets
 * cPredpisyArchivFiltr::StartVolby turn them into captions with values, and lists those.
 * Confirming sets m_CloseStyle to 1, while Storno and closing the window set 2, so the caller
 * reads CloseStyle() first and ObdobiVyber() after it.
 */
#include "KVR/prescriptions/frmPredpisyArchivStart.h"

#include "KVR/session/cAgenda.h"
#include "KVRZaklad/prescriptions/cPredpisyArchivFiltr.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmPredpisyArchivStart::frmPredpisyArchivStart(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_List(new QListWidget(this)), m_NextShow(new QCheckBox(QStringLiteral("Příště &nezobrazovat"), this)),
      m_OK(new QPushButton(QStringLiteral("&Zobrazit"), this)), m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("frmPredpisyArchivStart"));
    setWindowTitle(QStringLiteral("Předepsané nájemné - výběr"));
    m_List->setObjectName(QStringLiteral("lstVyber"));
    m_NextShow->setObjectName(QStringLiteral("chkNextShow"));
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_OK->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_List, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(m_NextShow);
    resize(360, 300);
    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, [this] {
        m_CloseStyle = 2;
        reject();
    });
    connect(m_List, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });

    QStringList obdobi;
    const auto db = Agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT DISTINCT Predpisy.Obdobi From Predpisy ORDER BY Predpisy.Obdobi DESC;"), 4)
                       : nullptr;
    // Without a database or recordset the loop does not run, and StartVolby gets an empty list.
    for (; rs && !rs->isEOF(); rs->MoveNext())
        obdobi << rs->value(0).toString();
    for (const auto& [text, value] : cPredpisyArchivFiltr::StartVolby(obdobi)) {
        auto* item = new QListWidgetItem(text, m_List);
        item->setData(Qt::UserRole, value);
    }
    // The first choice is preselected, so Enter on the default button confirms it at once.
    m_List->setCurrentRow(0);
    m_List->setFocus();
}

qint32 frmPredpisyArchivStart::ObdobiVyber() const
{
    const QListWidgetItem* item = m_List->currentItem();
    // With no current row the answer is 0, the same value as for the whole archive.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void frmPredpisyArchivStart::cmdOK_Click()
{
    // The tick counts only on confirmation; leaving by Storno writes nothing to the registry.
    if (m_NextShow->isChecked())
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    m_CloseStyle = 1;
    accept();
}

void frmPredpisyArchivStart::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}
