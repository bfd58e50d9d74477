/*
 * Shows the program's questions as modal Qt dialogs and turns what the user did into an Answer, a
 * text or a path. Each of the three dialog methods pauses the busy cursor, builds its dialog over
 * the active window, sets the Czech texts and blocks in exec(). The helpers in the unnamed
 * namespace translate between the caller's terms and Qt's: button sets, icons, filters and start
 * folders. Opening and saving share fileName(), which differs by its save flag.
 */
#include "platform/widgets/prompt/QtPrompt.h"

#include "platform/core/home/ProgramFolder.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QDir>
#include "platform/widgets/prompt/CzechFileList.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFileInfo>
#include <QInputDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPushButton>
#include <QRegularExpression>

#include <vector>

namespace prompt {
namespace {

// Ties a Qt button to the answer it stands for; msgBox reads the pair forwards to add buttons and
// backwards to find the answer.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    Answer answer;
};

// The buttons of each kind in the order the caller counts them for the default button.
std::vector<ButtonSpec> buttonSpecs(Buttons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case Buttons::Ok: return {{B::Ok, Answer::Ok}};
    case Buttons::OkCancel: return {{B::Ok, Answer::Ok}, {B::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore:
        return {{B::Abort, Answer::Abort}, {B::Retry, Answer::Retry}, {B::Ignore, Answer::Ignore}};
    case Buttons::YesNoCancel:
        return {{B::Yes, Answer::Yes}, {B::No, Answer::No}, {B::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{B::Yes, Answer::Yes}, {B::No, Answer::No}};
    case Buttons::RetryCancel: return {{B::Retry, Answer::Retry}, {B::Cancel, Answer::Cancel}};
    }
    // Reached for a value outside the enumerators. The list is therefore never empty, and msgBox
    // can take its first entry without asking.
    return {{B::Ok, Answer::Ok}};
}

QString buttonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Cancel: return QStringLiteral("Storno");
    case QMessageBox::Yes: return QStringLiteral("Ano");
    case QMessageBox::No: return QStringLiteral("Ne");
    case QMessageBox::Abort: return QStringLiteral("Přerušit");
    case QMessageBox::Retry: return QStringLiteral("Opakovat");
    case QMessageBox::Ignore: return QStringLiteral("Ignorovat");
    default: return QStringLiteral("OK");
    }
}

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString titleOr(const QString& title, const QString& fallback)
{
    return title.isEmpty() ? fallback : title;
}

// Never the folder the program was started from, which Qt would take: a folder named from the
// program folder lies there, and none, or one that is not there, gives the program folder.
QString startFolder(const QString& requested)
{
    // Backslashes become slashes first, so that "Data\SIPO" is understood as a path on systems
    // where a backslash is an ordinary character. There "C:/Data/SIPO" counts as relative, is
    // looked for under the program folder and, if not found, gives the program folder.
    QString folder = QString(requested).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && QDir::isRelativePath(folder))
        folder = home::programFile(folder);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : home::programFolder();
}

QWidget* owner()
{
    // Null when no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

// "Popis (*.ini)" with the pattern "*.ini;*.txt" gives "Popis (*.ini *.txt)".
QString filterEntry(QString description, QString patterns)
{
    // Matches just a bracketed group at the very end, so the patterns are not shown twice while
    // brackets inside the description stay.
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    description.remove(shownPatterns);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // As a wildcard "*.*" asks for a dot in the name; "*" also takes files without a suffix.
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    return description + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
}

} // namespace

QString QtPrompt::qtFilter(const QString& filter)
{
    // No bar, as in an empty filter or one Qt entry, or a ";;" means there is nothing to convert.
    if (!filter.contains(QLatin1Char('|')) || filter.contains(QStringLiteral(";;")))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Takes description and pattern in pairs; a last part without a partner is dropped.
    // "A|*.a|B|*.b" gives "A (*.a);;B (*.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append(filterEntry(parts[i], parts[i + 1]));
    return entries.join(QStringLiteral(";;"));
}

// Reads the window title, so the title has to be set before. A title 200 pixels wide gives an
// empty item of 340 pixels in a new row across all columns, which holds the box at least that
// wide. The layout takes ownership of the item; a layout that is not a grid is left alone.
void QtPrompt::KeepTitleRoom(QMessageBox& box)
{
    // A short message makes a narrow box whose title bar cuts the title: the bar's icon and
    // buttons take about as much again as a bold title.
    QFont bold = box.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 140;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(title, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

QString QtPrompt::CzechPunctuation(const QString& text)
{
    // A mark that closes a sentence: followed by a blank, a line break or the end.
    static const QRegularExpression before(QStringLiteral("[ \\t\\r\\n]+([!?])(?=\\s|$)"));
    // The lookahead does not consume what follows the mark, so a line break after it stays.
    // "Přepsat ?" becomes "Přepsat?", while the "?" in "/?a=1" has no blank before it and is kept.
    QString shown = text;
    return shown.replace(before, QStringLiteral("\\1"));
}

Answer QtPrompt::msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                        int defaultButton)
{
    const cBusyCursor::Paused question;   // asked in the middle of work, answered with the pointer
    QMessageBox box(owner());
    box.setWindowTitle(titleOr(title, programName()));
    // Plain text keeps characters such as "<b>" in a message visible instead of taking them for
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(CzechPunctuation(text));
    box.setIcon(boxIcon(icon));
    const std::vector<ButtonSpec> specs = buttonSpecs(buttons);
    // Added as standard buttons and then renamed: they keep their identity, by which the click is
    // found again below, and their role, from which Qt picks the button for Escape.
    for (const ButtonSpec& spec : specs)
        box.addButton(spec.button)->setText(buttonText(spec.button));
    // The caller counts from 1: with Yes, No and Cancel, 2 presets No. Zero, a negative number or
    // one past the end presets the first button.
    const ButtonSpec& preset = specs[defaultButton >= 1 && size_t(defaultButton) <= specs.size()
                                         ? size_t(defaultButton - 1) : 0];
    box.setDefaultButton(preset.button);
    // Help shows the topic and leaves the question open.
    const int topic = prompt::helpTopic();
    QAbstractButton* help = topic > 0 ? box.addButton(QStringLiteral("Nápověda"), QMessageBox::HelpRole) : nullptr;
    KeepTitleRoom(box);
    box.exec();
    // The help button ends exec() like any other, so the same box is run again until another
    // button closes it.
    while (help && box.clickedButton() == help) {
        prompt::showHelpTopic(topic);
        box.exec();
    }
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonSpec& spec : specs) {
        if (spec.button == clicked)
            return spec.answer;
    }
    // Taken when the box ended without one of the listed buttons.
    return preset.answer;
}

std::optional<QString> QtPrompt::inputBox(const QString& text, const QString& title,
                                          const QString& defaultValue)
{
    const cBusyCursor::Paused question;
    QInputDialog dialog(owner());
    dialog.setWindowTitle(titleOr(title, programName()));
    dialog.setLabelText(CzechPunctuation(text));
    dialog.setTextValue(defaultValue);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Storno"));
    // An empty optional means cancelled; an empty text that was confirmed comes back as an empty
    // string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtPrompt::fileName(const FileDialog& request, bool save)
{
    const cBusyCursor::Paused question;
    QFileDialog dialog(owner(), titleOr(request.title, save ? QStringLiteral("Uložit jako")
                                                            : QStringLiteral("Otevřít")));
    // Qt's own dialog: it speaks the program's Czech whatever the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Owned by the dialog. setProxyModel puts the dialog's own file system model under it, which
    // CzechFileList::data needs. The proxy and the tree view looked up next belong to Qt's own
    // dialog, so the option above comes first.
    dialog.setProxyModel(new CzechFileList(&dialog));
    // The size, the kind and the date whole beside the names.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int column = 1; column < details->header()->count(); ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening has to name one that does.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Uložit") : QStringLiteral("Otevřít"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
    dialog.setDirectory(startFolder(request.directory));
    if (!request.filter.isEmpty())
        dialog.setNameFilters(qtFilter(request.filter).split(QStringLiteral(";;")));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // An empty string stands for no choice, the same as after a cancel; value(0) also gives it for
    // an empty list.
    return dialog.selectedFiles().value(0);
}

QString QtPrompt::openFileName(const FileDialog& dialog)
{
    return fileName(dialog, false);
}

QString QtPrompt::saveFileName(const FileDialog& dialog)
{
    return fileName(dialog, true);
}

} // namespace prompt
