#include "KVR/codebooks/frmMajetkoveSkupiny.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/cReadOnlyCard.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVRControls/controls/ucTextBox.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QShowEvent>
#include <QApplication>
#include <QGridLayout>
#include <QPushButton>

frmMajetkoveSkupiny::frmMajetkoveSkupiny(IMainWindow& main, cAgenda& agenda) : QWidget(nullptr)
{
    (void)main;
    setObjectName(cmd::frmMajetkoveSkupiny);
    setWindowTitle(QStringLiteral("Majetkové skupiny"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 10; ++i) {
        auto* kod = new ucTextBox(this);
        kod->setObjectName(QStringLiteral("txtKod%1").arg(i));
        kod->setLocked(true);
        kod->setAlignment(2);
        kod->setFixedWidth(40);
        kod->setFocusPolicy(Qt::NoFocus);   // the codes are fixed: the focus goes to the descriptions
        auto* popis = new ucTextBox(this);
        popis->setObjectName(QStringLiteral("txtPopis%1").arg(i));
        popis->setMaxLength(50);
        popis->setMinimumWidth(320);
        grid->addWidget(kod, i, 0);
        grid->addWidget(popis, i, 1);
        m_txtKod[i] = kod;
        m_txtPopis[i] = popis;
        connect(popis, &ucTextBox::Change, this, [this] { m_Changed = true; });
        connect(popis, &ucTextBox::AfterUpdate, this, [this, i] { Validate(i); });
    }
    m_cmdClose = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    grid->addWidget(m_cmdClose, 10, 1, Qt::AlignRight);
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { (parentWidget() ? parentWidget() : this)->close(); });
    setFixedSize(sizeHint());

    m_oSkupiny = agenda.Data().MajetkoveSkupiny();
    if (!m_oSkupiny)
        return;
    m_Connections.Add(m_oSkupiny->DataLoad.Connect([this] { DataLoad(); }));
    m_oSkupiny->LoadData();
    m_Changed = false;
    // The descriptions are stored as they are left: on a file that can only be read none is typed.
    cReadOnlyCard::Apply(&agenda, this);
}

frmMajetkoveSkupiny::~frmMajetkoveSkupiny() = default;

void frmMajetkoveSkupiny::DataLoad()
{
    modUtils::Log().Frame(QStringLiteral("frmMajetkoveSkupiny.oSkupiny_DataLoad"), [&] {
        for (int i = 0; i < 10; ++i) {
            const auto skupina = m_oSkupiny->FindItem(0, QString::number(i));
            if (!skupina)
                continue;
            m_txtKod[i]->setText(skupina->Kod());
            m_txtPopis[i]->setText(skupina->Popis());
            m_txtPopis[i]->setProperty("Tag", skupina->Key());
        }
    });
    m_Changed = false;
}

void frmMajetkoveSkupiny::Validate(int Index)
{
    if (!m_Changed)
        return;
    m_Changed = false;
    // A row without a group, or a cache cleared meanwhile, has nothing to take the text.
    const QString key = m_txtPopis[Index]->property("Tag").toString();
    const auto skupina = key.isEmpty() || !m_oSkupiny ? nullptr : m_oSkupiny->Item(key);
    if (!skupina)
        return;
    const cBusyCursor busy;
    skupina->setPopis(m_txtPopis[Index]->Text());
    m_oSkupiny->SaveData(key);
}

void frmMajetkoveSkupiny::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        PlaceFrame(this, QSize(), true);
}
