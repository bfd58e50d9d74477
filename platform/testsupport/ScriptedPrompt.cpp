/*
 * Plays the user from queues filled beforehand, taking the front entry for each question and
 * recording every box in shown_. Message boxes, input boxes and file dialogs have separate queues,
 * so order matters only within one kind. A question that finds its queue empty gets a fallback
 * and, unless it is a plain OK box, raises unexpected_.
 */
#include "platform/testsupport/ScriptedPrompt.h"

QStringList ScriptedPrompt::texts() const
{
    QStringList out;
    for (const auto& s : shown_)
        out << s.text;
    return out;
}

void ScriptedPrompt::clear()
{
    answers_.clear();
    inputs_.clear();
    files_.clear();
    meanwhile_.clear();
    shown_.clear();
    fileDialogs_.clear();
    unexpected_ = 0;
    helpPresses_ = 0;
}

prompt::Answer ScriptedPrompt::msgBox(const QString& text, prompt::Buttons buttons, prompt::Icon icon,
                                      const QString& title, int defaultButton)
{
    const int topic = prompt::helpTopic();
    shown_.push_back({text, title, buttons, icon, topic});
    if (!meanwhile_.empty()) {
        // Taken off the queue before it runs, so a box opened by the callback gets the next entry
        // and not this one again.
        const auto meanwhile = std::move(meanwhile_.front());
        meanwhile_.pop_front();
        meanwhile();
    }
    // A press stays pending through boxes without a help topic.
    if (topic > 0 && helpPresses_ > 0) {
        --helpPresses_;
        prompt::showHelpTopic(topic);
    }
    if (!answers_.empty()) {
        const auto a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // An OK box offers no choice, so tests need not script it.
    if (buttons != prompt::Buttons::Ok)
        ++unexpected_;
    using prompt::Answer;
    switch (buttons) {
    case prompt::Buttons::Ok: return Answer::Ok;
    // defaultButton counts from 1: OkCancel with 2 gives Cancel, with 1 gives Ok.
    case prompt::Buttons::OkCancel: return defaultButton == 2 ? Answer::Cancel : Answer::Ok;
    case prompt::Buttons::YesNo:
    case prompt::Buttons::YesNoCancel: return defaultButton == 2 ? Answer::No : Answer::Yes;
    case prompt::Buttons::RetryCancel: return Answer::Cancel;
    case prompt::Buttons::AbortRetryIgnore: return Answer::Abort;
    }
    return Answer::Ok;
}

std::optional<QString> ScriptedPrompt::inputBox(const QString& text, const QString& title, const QString&)
{
    shown_.push_back({text, title, prompt::Buttons::OkCancel, prompt::Icon::None, 0});
    if (inputs_.empty()) {
        ++unexpected_;
        return std::nullopt;
    }
    const auto [confirmed, typed] = inputs_.front();
    inputs_.pop_front();
    // A scripted cancel returns the same as a missing input but is not counted as unexpected; a
    // confirmed empty text is still returned as a value.
    if (!confirmed)
        return std::nullopt;
    return typed;
}

QString ScriptedPrompt::nextFile(const prompt::FileDialog& dialog)
{
    shown_.push_back({dialog.title, dialog.title, prompt::Buttons::OkCancel, prompt::Icon::None, 0});
    fileDialogs_.push_back(dialog);
    // Open and save dialogs draw on the same queue, in the order they are asked for.
    if (files_.empty()) {
        ++unexpected_;
        return {};
    }
    auto v = files_.front();
    files_.pop_front();
    return v;
}

QString ScriptedPrompt::openFileName(const prompt::FileDialog& dialog) { return nextFile(dialog); }
QString ScriptedPrompt::saveFileName(const prompt::FileDialog& dialog) { return nextFile(dialog); }
