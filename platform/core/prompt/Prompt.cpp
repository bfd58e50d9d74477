/*
 * Routes questions and messages to the installed service, or to a silent one that answers by
 * itself. The shortcuts fetch the service anew on each call through service(), which lets
 * HeldBoxes step in while boxes are held. The help topic and its handler are kept beside the
 * service, and HelpTopic objects set and restore the topic.
 */
#include "platform/core/prompt/Prompt.h"

#include "platform/core/prompt/HeldBoxes.h"

#include <cstdio>

namespace prompt {
namespace {

Answer defaultAnswer(Buttons buttons, int defaultButton)
{
    // Rows follow the order of Buttons and columns the button positions; sets with fewer than
    // three buttons repeat their last answer. YesNo with default button 2 reads row 4, column 1:
    // No.
    static const Answer table[][3] = {
        {Answer::Ok, Answer::Ok, Answer::Ok},
        {Answer::Ok, Answer::Cancel, Answer::Cancel},
        {Answer::Abort, Answer::Retry, Answer::Ignore},
        {Answer::Yes, Answer::No, Answer::Cancel},
        {Answer::Yes, Answer::No, Answer::No},
        {Answer::Retry, Answer::Cancel, Answer::Cancel},
    };
    // A default button outside 1 to 3 counts as the first.
    const int i = defaultButton >= 1 && defaultButton <= 3 ? defaultButton - 1 : 0;
    return table[static_cast<int>(buttons)][i];
}

class SilentPrompt : public IPrompt {
public:
    Answer msgBox(const QString& text, Buttons buttons, Icon, const QString& title,
                  int defaultButton) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        return defaultAnswer(buttons, defaultButton);
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString openFileName(const FileDialog&) override { return {}; }
    QString saveFileName(const FileDialog&) override { return {}; }
};

std::shared_ptr<IPrompt>& current()
{
    static std::shared_ptr<IPrompt> instance = std::make_shared<SilentPrompt>();
    return instance;
}

std::function<void(int)>& helpHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

int& topic()
{
    static int current = 0;
    return current;
}

} // namespace

// HeldBoxes::Release calls this when its count has dropped to zero, so Over then returns the
// installed service and the kept boxes are shown instead of queued again.
IPrompt& service() { return HeldBoxes::Over(*current()); }

void setService(std::shared_ptr<IPrompt> service)
{
    // A null service puts the silent one back, so the dereference in service() holds.
    current() = service ? std::move(service) : std::make_shared<SilentPrompt>();
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton)
{
    return service().msgBox(text, buttons, icon, title, defaultButton);
}

void error(const QString& text)
{
    service().msgBox(text, Buttons::Ok, Icon::Exclamation, QStringLiteral("Chyba"));
}

bool ask(const QString& text, const QString& title)
{
    return service().msgBox(text, Buttons::YesNo, Icon::Question, title) == Answer::Yes;
}

void setHelpHandler(std::function<void(int Context)> handler)
{
    helpHandler() = std::move(handler);
}

int helpTopic()
{
    return helpHandler() ? topic() : 0;
}

bool showHelpTopic(int Context)
{
    if (!helpHandler())
        return false;
    helpHandler()(Context);
    return true;
}

// The previous topic is taken before the new one is set, so nested objects must end in reverse
// order of their making, as locals do.
HelpTopic::HelpTopic(int Context) : m_Previous(topic())
{
    topic() = Context;
}

HelpTopic::~HelpTopic()
{
    topic() = m_Previous;
}

} // namespace prompt
