#pragma once
// The one way library and program code asks the user something or tells them something.
// The program installs a Qt implementation; tests install a scripted one, so nothing blocks.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace prompt {

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
// Values as VB's MsgBox returns them (vbOK .. vbNo): callers compare with 6 and 7.
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct FileDialog {
    QString title;
    QString directory;
    QString fileName;   // proposed name
    QString filter;     // Qt filter text, e.g. "Data (*.mdb);;Vše (*)"
    QString defaultSuffix = {};   // added to a typed name without one, e.g. "MDB"
    bool confirmOverwrite = true;   // false: the caller asks itself about an existing file
};

class IPrompt {
public:
    virtual ~IPrompt() = default;
    // defaultButton: 1-based index of the default button, as VB's vbDefaultButtonN.
    virtual Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                          int defaultButton = 1) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const QString& text, const QString& title,
                                            const QString& defaultValue) = 0;
    // Empty when the user cancels.
    virtual QString openFileName(const FileDialog& dialog) = 0;
    virtual QString saveFileName(const FileDialog& dialog) = 0;
};

// The installed service. Without one, a silent service answers every question with its
// default button and every dialog with cancel, and writes the texts to stderr.
IPrompt& service();
void setService(std::shared_ptr<IPrompt> service);

// Shortcuts used all over the system.
Answer msgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = QString(), int defaultButton = 1);
void error(const QString& text);        // exclamation box titled "Chyba"
bool ask(const QString& text, const QString& title = QString()); // Yes/No question, true on Yes

// The help topic of the message boxes asked while a HelpTopic lives: the program's boxes then
// offer a Help button that shows the topic through the installed handler and stay open.
void setHelpHandler(std::function<void(int Context)> handler);
// The topic in force (0 for none) and showing it; false without a handler.
int helpTopic();
bool showHelpTopic(int Context);
class HelpTopic {
public:
    explicit HelpTopic(int Context);
    ~HelpTopic();
    HelpTopic(const HelpTopic&) = delete;
    HelpTopic& operator=(const HelpTopic&) = delete;

private:
    int m_Previous;
};

} // namespace prompt
