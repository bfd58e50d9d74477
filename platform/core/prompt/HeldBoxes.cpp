#include "platform/core/prompt/HeldBoxes.h"

namespace prompt {
namespace {

// Per thread: a write holds the boxes of the thread that writes.
thread_local int held = 0;

} // namespace

std::vector<HeldBoxes::Kept>& HeldBoxes::Queue()
{
    thread_local std::vector<Kept> queue;
    return queue;
}

void HeldBoxes::Hold()
{
    ++held;
}

void HeldBoxes::Release()
{
    if (held > 0 && --held == 0)
        Show(service());
}

bool HeldBoxes::IsHeld()
{
    return held > 0;
}

IPrompt& HeldBoxes::Over(IPrompt& installed)
{
    if (!IsHeld())
        return installed;
    thread_local HeldBoxes over;
    over.m_Installed = &installed;
    return over;
}

// Taken out of the queue first: a box shown may let a write of its own keep and show boxes.
void HeldBoxes::Show(IPrompt& installed)
{
    std::vector<Kept> kept;
    kept.swap(Queue());
    for (const Kept& box : kept) {
        const HelpTopic topic(box.Topic);
        installed.msgBox(box.Text, Buttons::Ok, box.BoxIcon, box.Title, 1);
    }
}

Answer HeldBoxes::msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton)
{
    if (buttons == Buttons::Ok) {
        Queue().push_back({text, icon, title, helpTopic()});
        return Answer::Ok;
    }
    return m_Installed->msgBox(text, buttons, icon, title, defaultButton);
}

std::optional<QString> HeldBoxes::inputBox(const QString& text, const QString& title, const QString& defaultValue)
{
    return m_Installed->inputBox(text, title, defaultValue);
}

QString HeldBoxes::openFileName(const FileDialog& dialog)
{
    return m_Installed->openFileName(dialog);
}

QString HeldBoxes::saveFileName(const FileDialog& dialog)
{
    return m_Installed->saveFileName(dialog);
}

} // namespace prompt
