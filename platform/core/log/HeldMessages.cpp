/*
 * Chains the living holders of a thread through m_Outer, with the newest receiving the messages.
 */
#include "platform/core/log/HeldMessages.h"

#include "platform/core/log/LogWriter.h"

#include <utility>

namespace kvrlog {

namespace {

thread_local HeldMessages* innermost = nullptr;

} // namespace

HeldMessages::HeldMessages() : m_Outer(innermost)
{
    innermost = this;
}

HeldMessages::~HeldMessages()
{
    // Unlinked before anything is shown. Holders must end in the reverse order of their making, on
    // the same thread, or the chain breaks.
    innermost = m_Outer;
    for (const Held& held : std::as_const(m_Held))
        LogWriter::Show(held.text, held.style);
}

HeldMessages* HeldMessages::Current()
{
    return innermost;
}

void HeldMessages::Hold(const QString& text, int style)
{
    m_Held.append({text, style});
}

QStringList HeldMessages::Take()
{
    QStringList texts;
    for (const Held& held : std::as_const(m_Held))
        texts << held.text;
    m_Held.clear();
    return texts;
}

} // namespace kvrlog
