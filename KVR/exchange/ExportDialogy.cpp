/*
 * Keeps a combo box's choice as a settings value between uses and turns Enter into Tab, with one
 * event filter class doing both jobs. An empty value name makes the filter handle keys, a
 * non-empty one makes it save on focus-out, so a single filter never does both. Saving and
 * restoring go by the entry's integer data, not its position, so a list has to be filled before
 * its choice is restored.
 */
#include "KVR/exchange/ExportDialogy.h"

#include "KVR/helpers/modAPI.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace ExportDialogy {

namespace {

// Enter moves on, the key itself is dropped; focus-out remembers a list's choice.
class ExportDialogFilter : public QObject {
public:
    ExportDialogFilter(QObject* parent, QString valueName)
        : QObject(parent)
        , m_ValueName(std::move(valueName))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (m_ValueName.isEmpty() && (key == Qt::Key_Return || key == Qt::Key_Enter) && widget) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                // Delivered synchronously, so the event may live on the stack. It passes through
                // this filter again, where Tab matches neither Enter key and goes on to the
                // widget.
                QCoreApplication::sendEvent(widget, &tab);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !m_ValueName.isEmpty()) {
            if (auto* list = qobject_cast<QComboBox*>(watched))
                Zapamatuj(list, m_ValueName);
        }
        return false;
    }

private:
    QString m_ValueName;
};

} // namespace

void VyberZapamatovany(QComboBox* List, const QString& ValueName, Chybejici Kdyz)
{
    if (List->count() == 0)
        return;
    const int stored = modAPI::GetRegSetting(modAPI::ConfigKey, ValueName, 0).toInt();
    // Zero doubles as "nothing stored" and picks the first entry. With 7 stored and no entry
    // holding 7, findData gives -1, and Kdyz decides between no choice and entry 0.
    const int index = stored == 0 ? 0 : List->findData(stored);
    List->setCurrentIndex(index < 0 && Kdyz == Chybejici::Prvni ? 0 : index);
}

void Zapamatuj(const QComboBox* List, const QString& ValueName)
{
    // Without this check Vybrany would return 0 and overwrite the value remembered earlier.
    if (List->currentIndex() >= 0)
        modAPI::SaveRegValue(modAPI::ConfigKey, ValueName, Vybrany(List), modAPI::REG_DWORD);
}

void ZapamatujPriOpusteni(QComboBox* List, const QString& ValueName)
{
    // The list owns the filter as its parent, so both go together; calling this twice would
    // install two filters.
    List->installEventFilter(new ExportDialogFilter(List, ValueName));
}

int Vybrany(const QComboBox* List)
{
    return List->currentIndex() < 0 ? 0 : List->currentData().toInt();
}

void EnterJakoTab(QWidget* Widget)
{
    Widget->installEventFilter(new ExportDialogFilter(Widget, QString()));
}

void PoradiTab(const QList<QWidget*>& Widgets)
{
    for (qsizetype i = 1; i < Widgets.size(); ++i)
        QWidget::setTabOrder(Widgets[i - 1], Widgets[i]);
}

} // namespace ExportDialogy
