#include "KVR/codebooks/frmSIPOKodyNew.h"

#include "KVRZaklad/rent/cSipoKodyItem.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSIPOKodyNew::frmSIPOKodyNew(QWidget* parent)
    : CodeBookDialog(parent), m_txtKod(new QLineEdit(this)), m_chkUse(new QCheckBox(QStringLiteral("&Používat"), this)),
      m_txtNazev(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmSIPOKodyNew"));
    setWindowTitle(QStringLiteral("Kód SIPO 2000"));
    m_txtKod->setObjectName(QStringLiteral("txtKod"));
    m_txtKod->setMaxLength(3);
    m_txtKod->setFixedWidth(60);
    m_chkUse->setObjectName(QStringLiteral("chkUse"));
    m_chkUse->installEventFilter(this);
    m_txtNazev->setObjectName(QStringLiteral("txtNazev"));
    m_txtNazev->setMaxLength(50);
    m_cmdOK = OKButton("cmdOK", QStringLiteral("OK"));
    m_cmdStorno = StornoButton("cmdStorno");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Kód:"), this), 0, 0);
    grid->addWidget(m_txtKod, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_chkUse, 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Název:"), this), 1, 0);
    grid->addWidget(m_txtNazev, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdStorno);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resize(440, 110);
    setFixedSize(size());
    setTabOrder(m_txtKod, m_chkUse);
    setTabOrder(m_chkUse, m_txtNazev);
    setTabOrder(m_txtNazev, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdStorno);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmSIPOKodyNew::cmdOK_Click);
}

void frmSIPOKodyNew::setSIPOKodyItem(std::shared_ptr<cSipoKodyItem> item)
{
    m_Item = std::move(item);
    if (!m_Item)
        return;
    m_txtKod->setText(m_Item->Kod());
    m_txtNazev->setText(m_Item->Nazev());
    m_chkUse->setChecked(m_Item->Use());
}

void frmSIPOKodyNew::cmdOK_Click()
{
    if (!vb::IsNumeric(m_txtKod->text())) {
        prompt::msgBox(QStringLiteral("Pole Kód musí obsahovat číselnou hodnotu !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
        m_txtKod->setFocus();
        return;
    }
    if (!m_Item)
        m_Item = std::make_shared<cSipoKodyItem>();
    const bool stored = m_Store.Commit(m_Item.get(), [&] {
        m_Item->setKod(m_txtKod->text());
        m_Item->setNazev(m_txtNazev->text());
        m_Item->setUse(m_chkUse->isChecked());
    });
    if (stored)
        Confirm();
}

// Enter on the check box moves on, as in the other fields.
bool frmSIPOKodyNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_chkUse && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return CodeBookDialog::eventFilter(watched, event);
}
