/*
 * Offers four start-up actions as radio buttons and leaves the outcome in m_SelectedAction, which
 * the caller reads once the dialog has ended. An action's number is its button index plus one, so
 * that 0 can mean no action. A confirmed choice is stored in the configuration and preselected
 * next time, while the check box writes a setting of its own that the start reads before offering
 * the dialog.
 */
#include "KVR/app/frmWelcomeStartup.h"

#include "KVR/windowparts/ToolButtonIcons.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kLast = QStringLiteral("WelcomeStartupLast");
const QString kNot = QStringLiteral("NotWelcomeStartup");

} // namespace

frmWelcomeStartup::frmWelcomeStartup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWelcomeStartup"));
    setWindowTitle(QStringLiteral("Kaveron"));
    auto* frame = new QGroupBox(QStringLiteral("Aktuální agenda"), this);
    auto* grid = new QGridLayout(frame);
    auto* group = new QButtonGroup(this);
    const char* captions[4] = {"Vytvořit &předpis nájemného na nový měsíc", "&Zadat úhradu nájemného do přijatých plateb",
                               "Otevřít &agendu pasportů", "&Vytvořit nový pasport"};
    const char* pictures[4] = {"ARCHIV", "HOTOVOST", "OPEN", "NEW"};
    for (int i = 0; i < 4; ++i) {
        auto* picture = new QLabel(frame);
        picture->setPixmap(ToolButtonIcon(QString::fromLatin1(pictures[i]), style()).pixmap(24, 24));
        // The captions hold Czech letters in UTF-8, which fromLatin1 would garble; the picture
        // keys are plain ASCII.
        m_Options[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        m_Options[i]->setObjectName(QStringLiteral("optAction%1").arg(i));
        group->addButton(m_Options[i], i);
        grid->addWidget(picture, i, 0);
        grid->addWidget(m_Options[i], i, 1);
    }
    grid->setColumnStretch(1, 1);
    m_ShowNext = new QCheckBox(QStringLiteral("&Toto okno při dalším spuštění nezobrazovat"), this);
    m_OK = new QPushButton(QStringLiteral("OK"), this);
    m_OK->setDefault(true);
    m_Storno = new QPushButton(QStringLiteral("Storno"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ShowNext);
    buttons->addStretch();
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // With nothing stored the first action is preselected. A stored 3 checks m_Options[2]; a value
    // outside 1 to 4 leaves all four unchecked.
    const int last = registry::Store::instance().getLong(registry::configKey(), kLast, 1);
    if (last >= 1 && last <= 4)
        m_Options[last - 1]->setChecked(true);
    connect(m_OK, &QPushButton::clicked, this, &frmWelcomeStartup::cmdOK_Click);
    connect(m_Storno, &QPushButton::clicked, this, &frmWelcomeStartup::reject);
    connect(m_ShowNext, &QCheckBox::clicked, this, &frmWelcomeStartup::chkShowNext_Click);
}

void frmWelcomeStartup::cmdOK_Click()
{
    m_SelectedAction = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_Options[i]->isChecked())
            m_SelectedAction = i + 1;
    }
    // OK without a choice keeps the action remembered earlier.
    if (m_SelectedAction != 0)
        registry::Store::instance().setDword(registry::configKey(), kLast, quint32(m_SelectedAction));
    accept();
}

// Esc and the window's close button also arrive here, so the caller reads 0 after each of them.
void frmWelcomeStartup::reject()
{
    m_SelectedAction = 0;
    QDialog::reject();
}

// The setting is written at the click, not at OK, so leaving through the other button does not
// take it back; that button's caption changes from cancel to close accordingly.
void frmWelcomeStartup::chkShowNext_Click(bool checked)
{
    registry::Store::instance().setDword(registry::configKey(), kNot, checked ? 1 : 0);
    m_Storno->setText(QStringLiteral("Zavří&t"));
}
