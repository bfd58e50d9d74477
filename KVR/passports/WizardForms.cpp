/*
 * Makes the named input fields and buttons of the wizard's forms, lays them out, and reads whole
 * numbers back from typed text. The makers hand each widget to a parent at once, while the labels
 * get theirs from the layout they are put into. The row helpers share one grid of four columns, so
 * labelled rows and number pairs can be mixed. The form's own layout is built last, around a
 * finished body.
 */
#include "KVR/passports/WizardForms.h"

#include "platform/core/vb/VbConvert.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

namespace WizardForms {

QLineEdit* Text(QWidget* parent, const char* name, int maxLength)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // Zero leaves the line edit's own default limit in place.
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    return field;
}

QComboBox* Streets(QWidget* parent, const char* name)
{
    auto* field = new QComboBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setEditable(true);
    // Without this, Enter would add the typed street to the list as a new entry.
    field->setInsertPolicy(QComboBox::NoInsert);
    field->setEditText(QString());
    return field;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter in a field
    // could then press it.
    button->setAutoDefault(false);
    return button;
}

void Row(QGridLayout* grid, int row, const QString& label, QWidget* field)
{
    auto* text = new QLabel(label);
    text->setBuddy(field);
    grid->addWidget(text, row, 0);
    grid->addWidget(field, row, 1, 1, 3);
}

void Numbers(QGridLayout* grid, int row, QLineEdit* cp, QLineEdit* co)
{
    const QString popisne = QStringLiteral("číslo popisné");
    const QString orientacni = QStringLiteral("číslo orientační");
    auto* cpLabel = new QLabel(QStringLiteral("č.p.:"));
    auto* coLabel = new QLabel(QStringLiteral("č.o.:"));
    cpLabel->setToolTip(popisne);
    cp->setToolTip(popisne);
    coLabel->setToolTip(orientacni);
    co->setToolTip(orientacni);
    grid->addWidget(cpLabel, row, 0);
    grid->addWidget(cp, row, 1);
    grid->addWidget(coLabel, row, 2, Qt::AlignRight);
    grid->addWidget(co, row, 3);
}

namespace {

// The body is added before the button row, which is what keeps the buttons at the bottom.
void Lay(QWidget* form, const std::function<void(QVBoxLayout*)>& body, QPushButton* ok, QPushButton* storno)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(storno);
    auto* layout = new QVBoxLayout(form);
    body(layout);
    layout->addLayout(buttons);
}

} // namespace

void Lay(QWidget* form, QWidget* body, QPushButton* ok, QPushButton* storno)
{
    Lay(
        form, [body](QVBoxLayout* layout) { layout->addWidget(body); }, ok, storno);
}

void Lay(QWidget* form, QLayout* body, QPushButton* ok, QPushButton* storno)
{
    Lay(
        form, [body](QVBoxLayout* layout) { layout->addLayout(body); }, ok, storno);
}

std::optional<int> WholeNumber(const QString& text, int max)
{
    if (text.trimmed().isEmpty() || !vb::IsNumeric(text))
        return std::nullopt;
    const auto number = vb::TryCDbl(text);
    // The range is checked before rounding, so the conversion to int cannot overflow: with max 10,
    // 10.4 is refused although it would round to 10.
    if (!number || std::isnan(*number) || *number < 0 || *number > max)
        return std::nullopt;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    return int(std::nearbyint(*number));
}

} // namespace WizardForms
