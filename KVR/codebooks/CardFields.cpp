/*
 * Moves text between the boxes of a card and the current row of a recordset, using the column name
 * each box carries as a property. Load and Store both walk the same set, the descendants of the
 * form with a non-empty column name, and reach the text through Text and setText, which hide the
 * kind of box. FilterKeys is independent of the binding and only changes how keys and focus
 * behave. Nothing is kept here between calls; the binding lives in the widgets.
 */
#include "KVR/codebooks/CardFields.h"

#include "KVR/helpers/DoCmd.h"
#include "KVRControls/controls/ucTextBox.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace CardFields {

namespace {

const char* const kCardTag = "Tag";

QList<QWidget*> CardBoundControls(QWidget* Form)
{
    QList<QWidget*> bound;
    // The search goes through all levels, so boxes inside frames or tabs are found as well.
    for (QWidget* child : Form->findChildren<QWidget*>()) {
        if (!Column(child).isEmpty())
            bound << child;
    }
    return bound;
}

// Enter as Tab and select-all on entry for the boxes of one card.
class CardKeyFilter : public QObject {
public:
    // The form becomes the filter's parent, so the filter lives as long as the boxes it watches
    // and needs no delete.
    CardKeyFilter(QWidget* form, bool selectAll) : QObject(form), m_SelectAll(selectAll) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                // The key is swallowed only when KeyPressFilter sets the code to 0; a multi-line
                // box then gets no line break. Enter with Shift or Ctrl never comes here and
                // reaches the box as usual.
                int ascii = 13;
                DoCmd::KeyPressFilter(ascii, false);
                return ascii == 0;
            }
        } else if (event->type() == QEvent::FocusIn && m_SelectAll) {
            // The filter runs before the box handles the event, and a mouse click would drop a
            // selection made now, so the selecting waits for the event loop. With the widget as
            // context the call is dropped if the widget is gone by then.
            QTimer::singleShot(0, widget, [widget] { DoCmd::SelectAllText(widget); });
        }
        return false;
    }

private:
    bool m_SelectAll;
};

} // namespace

void Bind(QWidget* Control, const QString& Column)
{
    Control->setProperty(kCardTag, Column);
}

QString Column(const QWidget* Control)
{
    return Control->property(kCardTag).toString();
}

QString Text(const QWidget* Control)
{
    if (const auto* note = qobject_cast<const QPlainTextEdit*>(Control))
        return note->toPlainText();
    const QLineEdit* line = DoCmd::TextField(const_cast<QWidget*>(Control));
    return line ? line->text() : QString();
}

void setText(QWidget* Control, const QString& Text)
{
    if (auto* note = qobject_cast<QPlainTextEdit*>(Control)) {
        note->setPlainText(Text);
        return;
    }
    if (QLineEdit* line = DoCmd::TextField(Control))
        line->setText(Text);
}

void Load(QWidget* Form, const jet::Recordset& Rows)
{
    for (QWidget* control : CardBoundControls(Form)) {
        const QVariant value = Rows.value(Column(control));
        setText(control, value.isNull() ? QString() : value.toString());
    }
}

void Store(QWidget* Form, jet::Recordset& Rows)
{
    for (QWidget* control : CardBoundControls(Form)) {
        const QString text = Text(control);
        // A throw leaves the columns written so far in the pending row, so the caller must cancel
        // the edit.
        if (!Rows.setValue(Column(control), text.isEmpty() ? QVariant() : QVariant(text)))
            throw Rows.lastError();
    }
}

// Only boxes that exist at the time of the call are reached, so it belongs after the form is
// built.
void FilterKeys(QWidget* Form, bool SelectAll)
{
    auto* filter = new CardKeyFilter(Form, SelectAll);
    for (QWidget* child : Form->findChildren<QWidget*>()) {
        // The input library's boxes move on by themselves.
        if (qobject_cast<ucTextBox*>(child->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child))
            child->installEventFilter(filter);
    }
}

} // namespace CardFields
