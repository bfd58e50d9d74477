#include "KVR/exchange/frmPrijatePlatbyInfo1.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kInfo1Value = QStringLiteral("ShowInfoPlatby1");
}

frmPrijatePlatbyInfo1::frmPrijatePlatbyInfo1(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(cmd::frmPrijatePlatbyInfo1);
    setWindowTitle(QStringLiteral("Export do účetnictví"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ZELOR"), style()));
    auto* message = new QLabel(
        QStringLiteral("Export přijatých plateb se vztahuje pouze na položky načtené ze souborů formátu SIPO 2000."), this);
    message->setObjectName(QStringLiteral("lblMessage"));
    message->setWordWrap(true);
    message->setMinimumWidth(320);
    m_ShowNext = new QCheckBox(QStringLiteral("příště nezobrazovat"), this);
    m_ShowNext->setObjectName(QStringLiteral("chkShowNext"));
    m_OK = new QPushButton(QStringLiteral("OK"), this);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_OK->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_ShowNext);
    row->addStretch();
    row->addWidget(m_OK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addLayout(row);
    connect(m_OK, &QPushButton::clicked, this, &frmPrijatePlatbyInfo1::cmdOK_Click);
}

frmPrijatePlatbyInfo1::~frmPrijatePlatbyInfo1() = default;

bool frmPrijatePlatbyInfo1::Zobrazit()
{
    return registry::Store::instance().getLong(registry::configKey(), kInfo1Value, 0) != 1;
}

void frmPrijatePlatbyInfo1::cmdOK_Click()
{
    if (m_ShowNext->isChecked())
        registry::Store::instance().setDword(registry::configKey(), kInfo1Value, 1);
    hide();
}
