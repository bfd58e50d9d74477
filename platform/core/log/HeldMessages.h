#pragma once
// The log's messages that would be shown with an OK button alone, held while one of these lives
// on the thread: its owner tells them within its own message (Take), and what it did not take is
// shown as it ends. Questions are never held.
#include <QList>
#include <QString>
#include <QStringList>

namespace kvrlog {

class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    // The innermost one of this thread; null when none lives.
    static HeldMessages* Current();

    // `style` the MsgBox style it would be shown with.
    void Hold(const QString& text, int style);
    // What was held, in order; it is shown no more.
    QStringList Take();

private:
    struct Held {
        QString text;
        int style;
    };
    HeldMessages* m_Outer;
    QList<Held> m_Held;
};

} // namespace kvrlog
