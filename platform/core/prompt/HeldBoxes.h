#pragma once
// While a write of this thread holds a data file's lock, a box standing before the clerk would
// keep a colleague's save or export waiting until the clerk reads it. So a box that only tells
// something (its Ok button alone) is kept, in order and with its help topic, and shown when the
// last such write has ended, committed or rolled back. A question asked meanwhile decides what
// is written and cannot wait: it is asked at once, and the boxes kept stay kept, for showing
// them now would hold the lock too. Holds nest; the data file's engine holds boxes for each
// outermost transaction.
#include "platform/core/prompt/Prompt.h"

#include <vector>

namespace prompt {

class HeldBoxes : public IPrompt {
public:
    static void Hold();
    // The last release shows what was kept, through the installed service.
    static void Release();
    static bool IsHeld();
    // The service the prompt's callers reach: this one while held, else the installed one.
    static IPrompt& Over(IPrompt& installed);

    Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton) override;
    std::optional<QString> inputBox(const QString& text, const QString& title, const QString& defaultValue) override;
    QString openFileName(const FileDialog& dialog) override;
    QString saveFileName(const FileDialog& dialog) override;

private:
    struct Kept {
        QString Text;
        Icon BoxIcon;
        QString Title;
        int Topic;
    };
    static std::vector<Kept>& Queue();
    // The kept boxes, in order, on the installed service.
    static void Show(IPrompt& installed);

    IPrompt* m_Installed = nullptr;
};

} // namespace prompt
