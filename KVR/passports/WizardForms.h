#pragma once
// The fields the new-building wizard and its dialogs share: texts with their limits, the street
// field, the číslo popisné / orientační pair with their tooltips, labelled rows and buttons.
#include <QString>
#include <optional>

class QComboBox;
class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace WizardForms {

QLineEdit* Text(QWidget* parent, const char* name, int maxLength = 0);
// An editable list of streets, free text allowed.
QComboBox* Streets(QWidget* parent, const char* name);
QPushButton* Button(QWidget* parent, const char* name, const QString& caption);
// A label and its field on one row of the grid, the field across the remaining columns.
void Row(QGridLayout* grid, int row, const QString& label, QWidget* field);
// "č.p.:" and "č.o.:" with their fields side by side.
void Numbers(QGridLayout* grid, int row, QLineEdit* cp, QLineEdit* co);
// The form's layout: the body above, OK and Storno at the bottom right.
void Lay(QWidget* form, QWidget* body, QPushButton* ok, QPushButton* storno);
void Lay(QWidget* form, QLayout* body, QPushButton* ok, QPushButton* storno);
// A whole number from a field in [0, max]; none for an empty, non-numeric or out-of-range text.
std::optional<int> WholeNumber(const QString& text, int max);

} // namespace WizardForms
