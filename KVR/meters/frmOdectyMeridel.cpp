#include "KVR/meters/frmOdectyMeridel.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

frmOdectyMeridel::frmOdectyMeridel(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_TreeControl(std::make_unique<cPasportTree>())
{
    (void)Main;
    setObjectName(cmd::frmOdectyMeridel);
    setWindowTitle(QStringLiteral("Odečty měřidel"));
    m_Tree = new QTreeWidget(this);
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Druhy = new QListWidget(this);
    m_Druhy->setObjectName(QStringLiteral("lstMeridla"));
    m_Druhy->addItems({QStringLiteral("voda - studená"), QStringLiteral("voda - teplá"), QStringLiteral("Topení"),
                       QStringLiteral("Elektroměry"), QStringLiteral("Plynoměry")});
    m_Druhy->setCurrentRow(0);
    auto* odecty = new QTreeWidget(this);
    odecty->setObjectName(QStringLiteral("lvwOdecty"));
    odecty->setRootIsDecorated(false);
    odecty->setHeaderLabels({QStringLiteral("Označení"), QStringLiteral("Měřidlo"), QStringLiteral("Odečet")});
    auto* hodnota = new ucTextBox(this);
    hodnota->setObjectName(QStringLiteral("txtHodnota"));
    auto* dalsi = new QPushButton(QStringLiteral("Další"), this);
    m_Datum = new ucDateBox(this);
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    auto* poznamka = new QLineEdit(this);
    poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    auto* ulozit = new QPushButton(QStringLiteral("&Uložit"), this);
    auto* tisk = new QPushButton(QStringLiteral("&Tisk"), this);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_Tree, 0, 0, 6, 1);
    layout->addWidget(m_Druhy, 0, 1, 1, 3);
    layout->addWidget(odecty, 1, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Hodnota:"), this), 2, 1);
    layout->addWidget(hodnota, 2, 2);
    layout->addWidget(dalsi, 2, 3);
    layout->addWidget(new QLabel(QStringLiteral("Datum odečtu:"), this), 3, 1);
    layout->addWidget(m_Datum, 3, 2);
    layout->addWidget(new QLabel(QStringLiteral("Poznámka:"), this), 4, 1);
    layout->addWidget(poznamka, 4, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ulozit);
    buttons->addWidget(tisk);
    buttons->addStretch(1);
    buttons->addWidget(zavrit);
    layout->addLayout(buttons, 5, 1, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    connect(ulozit, &QPushButton::clicked, this, [] { modStartup::ShowNotAvailable(); });
    connect(tisk, &QPushButton::clicked, this, [] { modStartup::ShowNotAvailable(); });
    connect(zavrit, &QPushButton::clicked, this, [this] { (parentWidget() ? parentWidget() : this)->close(); });
    m_TreeControl->setLevelRestriction(4);
    MeridlaStrom::Nastav(*m_TreeControl, Agenda, m_Tree, this);
    resize(720, 480);
}

frmOdectyMeridel::~frmOdectyMeridel()
{
    MeridlaStrom::Uvolni(m_TreeControl);
}
