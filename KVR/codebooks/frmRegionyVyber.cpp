#include "KVR/codebooks/frmRegionyVyber.h"

#include "KVR/codebooks/SortedList.h"
#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/units/cRegiony.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmRegionyVyber::frmRegionyVyber(QWidget* parent) : CodeBookDialog(parent)
{
    setObjectName(QStringLiteral("frmRegionyVyber"));
    setWindowTitle(QStringLiteral("Regiony"));
    m_lstSeznam = new QListWidget(this);
    m_lstSeznam->setObjectName(QStringLiteral("lstSeznam"));
    const auto button = [this](const char* name, const char* caption, const char* tip) {
        QPushButton* b = Button(name, QString::fromUtf8(caption));
        b->setToolTip(QString::fromUtf8(tip));
        return b;
    };
    m_cmdOK = button("cmdOK", "OK", "");
    m_cmdStorno = button("cmdStorno", "Storno", "");
    m_cmdAdd = button("cmdAdd", "Přidat", "Přidání nového záznamu");
    m_cmdRemove = button("cmdRemove", "Odstranit", "Odstranění záznamu");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdStorno);
    buttons->addSpacing(16);
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdRemove);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_lstSeznam, 1);
    layout->addLayout(buttons);
    resize(380, 300);
    setFixedSize(size());

    connect(m_cmdOK, &QPushButton::clicked, this, &frmRegionyVyber::Confirm);
    connect(m_lstSeznam, &QListWidget::itemDoubleClicked, this, &frmRegionyVyber::Confirm);
    connect(m_cmdStorno, &QPushButton::clicked, this, &frmRegionyVyber::Cancel);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmRegionyVyber::AddNewRecord);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmRegionyVyber::RemoveRecord);
}

void frmRegionyVyber::ListClear()
{
    m_lstSeznam->clear();
}

void frmRegionyVyber::AddItem(const QString& Text, const QVariant& ID)
{
    modUtils::Log().Frame(QStringLiteral("frmRegionyVyber.AddItem"), [&] {
        SortedList::Insert(m_lstSeznam, Text, vb::CLng(vb::Nz(ID, 0)));
    });
}

QVariant frmRegionyVyber::SelectedItem(QString& Text)
{
    return modUtils::Log().Frame(QStringLiteral("frmRegionyVyber.SelectedItem"), QVariant(), [&] {
        const QListWidgetItem* item = m_lstSeznam->currentItem();
        if (!item || !item->isSelected()) {
            Text.clear();
            return QVariant();
        }
        Text = item->text();
        return QVariant(vb::CLng(item->data(Qt::UserRole)));
    });
}

void frmRegionyVyber::AddNewRecord()
{
    const std::optional<QString> text =
        prompt::service().inputBox(QStringLiteral("Zadejte text, který chcete přidat do seznamu:"), QStringLiteral("Regiony"), QString());
    if (!text || text->isEmpty() || !m_Regiony)
        return;
    const int id = m_Regiony->AddNewRecord(*text);
    if (id == 0)
        return;
    QListWidgetItem* item = SortedList::Insert(m_lstSeznam, *text, id);
    m_lstSeznam->setCurrentItem(item);
    m_lstSeznam->scrollToItem(item);
}

void frmRegionyVyber::RemoveRecord()
{
    QListWidgetItem* item = m_lstSeznam->currentItem();
    if (!item || !item->isSelected() || !m_Regiony)
        return;
    if (const QString blokace = m_Regiony->Blokace(vb::CLng(item->data(Qt::UserRole))); !blokace.isEmpty()) {
        prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Odstranění"));
        return;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ze seznamu a databáze ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Odstranění"), 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmRegionyVyber.RemoveRecord"), [&] {
        if (m_Regiony->RemoveRecord(vb::CLng(item->data(Qt::UserRole))))
            delete item;
    });
}
