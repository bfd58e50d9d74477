#pragma once
// The prompt service of the program: Qt message boxes, input boxes and file dialogs with
// Czech button texts, over the window that is active at the moment.
#include "platform/core/prompt/Prompt.h"

class QMessageBox;

namespace prompt {

class QtPrompt : public IPrompt {
public:
    // The title of a box whose caller gives none.
    static QString programName() { return QStringLiteral("Kaveron"); }
    // A filter in the common-dialog form "Popis (*.ini)|*.ini|Vše (*.*)|*.*" becomes Qt's
    // "Popis (*.ini);;Vše (*)"; a Qt filter passes unchanged.
    static QString qtFilter(const QString& filter);
    // A message as Czech writes it: no space or line break before a closing "!" or "?", so a
    // mark never stands alone on a line. The texts stay as the program keeps them; only the
    // box shows them so.
    static QString CzechPunctuation(const QString& text);

    Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                  int defaultButton = 1) override;
    std::optional<QString> inputBox(const QString& text, const QString& title,
                                    const QString& defaultValue) override;
    QString openFileName(const FileDialog& dialog) override;
    QString saveFileName(const FileDialog& dialog) override;
    // Widens the box so that its title bar shows the whole title.
    static void KeepTitleRoom(QMessageBox& box);

private:
    QString fileName(const FileDialog& dialog, bool save);
};

} // namespace prompt
