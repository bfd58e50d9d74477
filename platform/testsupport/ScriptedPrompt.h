#pragma once
// Test double of the prompt service: answers from a script, remembers what was shown.
#include "platform/core/prompt/Prompt.h"

#include <QStringList>
#include <deque>
#include <functional>

class ScriptedPrompt : public prompt::IPrompt {
public:
    struct Shown {
        QString text;
        QString title;
        prompt::Buttons buttons;
        prompt::Icon icon;
        int helpTopic = 0;   // the topic of the box's Help button, 0 for none
    };

    // Queue answers in the order the code will ask. Unscripted questions take the
    // default button and are counted in unexpected().
    void answer(prompt::Answer a) { answers_.push_back(a); }
    // The next box with a Help button gets Help pressed first (the topic is shown, the box stays),
    // then its answer.
    void pressHelp() { ++helpPresses_; }
    // nullopt scripts a cancel.
    void input(const std::optional<QString>& text) { inputs_.push_back({text.has_value(), text.value_or(QString())}); }
    void file(QString path) { files_.push_back(std::move(path)); }
    // The next box runs Meanwhile while it is shown (another station's work as the clerk
    // reads the question), then takes its answer.
    void whileShown(std::function<void()> Meanwhile) { meanwhile_.push_back(std::move(Meanwhile)); }

    const std::vector<Shown>& shown() const { return shown_; }
    // Every file dialog asked for, as asked.
    const std::vector<prompt::FileDialog>& fileDialogs() const { return fileDialogs_; }
    QStringList texts() const;
    int unexpected() const { return unexpected_; }
    void clear();

    prompt::Answer msgBox(const QString& text, prompt::Buttons buttons, prompt::Icon icon,
                          const QString& title, int defaultButton) override;
    std::optional<QString> inputBox(const QString& text, const QString& title,
                                    const QString& defaultValue) override;
    QString openFileName(const prompt::FileDialog& dialog) override;
    QString saveFileName(const prompt::FileDialog& dialog) override;

private:
    QString nextFile(const prompt::FileDialog& dialog);

    std::deque<prompt::Answer> answers_;
    std::deque<std::pair<bool, QString>> inputs_;   // (confirmed, text)
    std::deque<QString> files_;
    std::deque<std::function<void()>> meanwhile_;
    std::vector<Shown> shown_;
    std::vector<prompt::FileDialog> fileDialogs_;
    int unexpected_ = 0;
    int helpPresses_ = 0;
};
