#include "KVRControls/controls/ucDateBoxGeneral.h"

#include "KVRControls/controls/ucDateBox.h"
#include "platform/widgets/twips/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using twips::toPixels;

ucDateBoxGeneral::ucDateBoxGeneral(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ucDateBoxGeneral"));
    setWindowTitle(Caption());
    resize(toPixels(5925), toPixels(3495));
    m_AllowPrompt = AddCheckBox("AllowPrompt", 90, 120);
    m_AutoTab = AddCheckBox("AutoTab", 90, 770);
    m_Format = AddTextBox("Format", "Format:", 1420);
    m_PromptChar = AddTextBox("PromptChar", "PromptChar:", 2070);
    m_PromptInclude = AddCheckBox("PromptInclude", 90, 2720);
    m_Required = AddCheckBox("Required", 3000, 120);
}

QCheckBox* ucDateBoxGeneral::AddCheckBox(const char* name, int left, int top)
{
    auto* box = new QCheckBox(QString::fromLatin1(name), this);
    box->setObjectName(QStringLiteral("chk") + QString::fromLatin1(name));
    box->setGeometry(toPixels(left), toPixels(top), toPixels(2700), toPixels(285));
    connect(box, &QCheckBox::clicked, this, &ucDateBoxGeneral::MarkChanged);
    return box;
}

QLineEdit* ucDateBoxGeneral::AddTextBox(const char* name, const char* label, int top)
{
    auto* caption = new QLabel(QString::fromLatin1(label), this);
    caption->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name));
    caption->setGeometry(toPixels(90), toPixels(top), toPixels(2700), toPixels(240));
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txt") + QString::fromLatin1(name));
    box->setGeometry(toPixels(90), toPixels(top + 250), toPixels(2700), toPixels(330));
    caption->setBuddy(box);
    connect(box, &QLineEdit::textChanged, this, &ucDateBoxGeneral::MarkChanged);
    return box;
}

void ucDateBoxGeneral::MarkChanged()
{
    if (m_Filling)
        return;
    m_Changed = true;
    emit PageChanged();
}

ucDateBox* ucDateBoxGeneral::FirstSelected() const
{
    return m_Selected.isEmpty() ? nullptr : m_Selected.first().data();
}

void ucDateBoxGeneral::SelectionChanged(const QList<ucDateBox*>& selectedControls)
{
    m_Selected.clear();
    for (ucDateBox* control : selectedControls)
        m_Selected.append(control);
    const ucDateBox* box = FirstSelected();
    if (!box)
        return;
    m_Filling = true;
    m_Required->setChecked(box->Required());
    m_PromptInclude->setChecked(box->PromptInclude());
    m_PromptChar->setText(box->PromptChar());
    m_Format->setText(box->Format());
    m_AutoTab->setChecked(box->AutoTab());
    m_AllowPrompt->setChecked(box->AllowPrompt());
    m_Filling = false;
    m_Changed = false;
}

void ucDateBoxGeneral::ApplyChanges()
{
    ucDateBox* box = FirstSelected();
    if (!box)
        return;
    box->setProperty("Required", m_Required->isChecked());
    box->setProperty("PromptInclude", m_PromptInclude->isChecked());
    box->setProperty("PromptChar", m_PromptChar->text());
    box->setProperty("Format", m_Format->text());
    box->setProperty("AutoTab", m_AutoTab->isChecked());
    box->setProperty("AllowPrompt", m_AllowPrompt->isChecked());
    m_Changed = false;
}
