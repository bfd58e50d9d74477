#include "KVR/meters/frmMeridlaVDomeNew.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

frmMeridlaVDomeNew::frmMeridlaVDomeNew(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_TreeControl(std::make_unique<cPasportTree>())
{
    setObjectName(QStringLiteral("frmMeridlaVDomeNew"));
    setWindowTitle(QStringLiteral("Nové měřidlo"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_Tree = new QTreeWidget(this);
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Druh = new QListWidget(this);
    m_Druh->setObjectName(QStringLiteral("lstDruhMeridla"));
    const char* const druhy[] = {"Studená voda", "teplá voda", "topení", "elektroměr", "plynoměr"};
    for (int i = 0; i < 5; ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(druhy[i]), m_Druh);
        item->setData(Qt::UserRole, i + 1);
    }
    m_Druh->setCurrentRow(0);
    m_Create = new QPushButton(QStringLiteral("&Vytvořit"), this);
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    m_Create->setAutoDefault(false);
    m_Close = new QPushButton(QStringLiteral("Storno"), this);
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    m_Close->setAutoDefault(false);
    auto* lblPasport = new QLabel(QStringLiteral("&Pasport:"), this);
    lblPasport->setBuddy(m_Tree);
    auto* lblDruh = new QLabel(QStringLiteral("Druh &měřidla:"), this);
    lblDruh->setBuddy(m_Druh);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblPasport, 0, 0);
    layout->addWidget(lblDruh, 0, 1);
    layout->addWidget(m_Tree, 1, 0, 3, 1);
    layout->addWidget(m_Druh, 1, 1);
    layout->addWidget(m_Create, 2, 1);
    layout->addWidget(m_Close, 3, 1, Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    connect(m_Create, &QPushButton::clicked, this, &frmMeridlaVDomeNew::cmdCreate_Click);
    connect(m_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_TreeControl.get(), &cPasportTree::NodeClick, this, &frmMeridlaVDomeNew::NodeClick);
    MeridlaStrom::Nastav(*m_TreeControl, m_Agenda, m_Tree, this);
    resize(520, 360);
}

frmMeridlaVDomeNew::~frmMeridlaVDomeNew()
{
    MeridlaStrom::Uvolni(m_TreeControl);
}

void frmMeridlaVDomeNew::setDruhMeridla(int value)
{
    if (value >= 1 && value <= m_Druh->count())
        m_Druh->setCurrentRow(value - 1);
}

void frmMeridlaVDomeNew::ExpandParents(const QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    ExpandParents(Node->parent());
    if (QTreeWidgetItem* own = m_TreeControl->Node(cPasportTree::NodeKey(Node)))
        own->setExpanded(true);
}

void frmMeridlaVDomeNew::setSelectedNode(const QTreeWidgetItem* Node)
{
    if (!Node || !m_TreeControl)
        return;
    ExpandParents(Node->parent());
    if (QTreeWidgetItem* own = m_TreeControl->Node(cPasportTree::NodeKey(Node)))
        m_Tree->setCurrentItem(own);
}

void frmMeridlaVDomeNew::NodeClick(QTreeWidgetItem* Node)
{
    const auto pasport = Node && m_TreeControl->Pasporty() ? m_TreeControl->Pasporty()->Item(cPasportTree::NodeKey(Node))
                                                          : nullptr;
    m_Create->setEnabled(!pasport || pasport->Level() != 4);
}

void frmMeridlaVDomeNew::cmdCreate_Click()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaVDomeNew.cmdCreate_Click"), [&] {
        const QListWidgetItem* druh = m_Druh->currentItem();
        QTreeWidgetItem* node = m_Tree->currentItem();
        if (!druh || !node || !m_Meridla)
            return;
        const int urceni = druh->data(Qt::UserRole).toInt();
        const auto pasport = m_TreeControl->Pasporty()->Item(cPasportTree::NodeKey(node));
        if (!pasport)
            return;
        const auto stored = modMeridla::NoveMeridlo(this, urceni, nullptr, [&](const auto& meter) {
            meter->setCaption(node->text(0));
            return m_Meridla->CreateNewRecord(meter, pasport->ID(), urceni);
        });
        if (stored)
            m_CloseStyle = 1;
    });
}

void frmMeridlaVDomeNew::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}
