/*
 * Drives QtPrompt's real dialogs as a user would and checks both what they showed and what they
 * returned. The prompt's methods block, so a case first registers its action with whenShown(),
 * whose timer then fires inside the dialog's own event loop, and calls the prompt afterwards. The
 * actions copy titles, texts and options into locals of the case, which are compared once the
 * dialog is gone. Filters, punctuation and file sizes are checked by direct calls without a
 * dialog.
 */
#include "platform/widgets/prompt/QtPrompt.h"
#include "platform/widgets/prompt/CzechFileList.h"

#include "platform/core/home/ProgramFolder.h"
#include "platform/testsupport/TestHome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using prompt::Answer;
using prompt::Buttons;
using prompt::Icon;
using prompt::QtPrompt;

namespace {

// Runs the action on the dialog of type W as soon as it shows, the way a user would act on it. The
// polls end with the case; at a generous deadline a dialog still open is closed, so that a case
// fails instead of hanging.
template <class W>
void whenShown(std::function<void(W*)> action)
{
    // Polls every 10 ms. An action may capture the case's locals by reference, since the blocking
    // prompt call that follows runs within their lifetime.
    auto* timer = new QTimer(kvrtest::caseScope());
    timer->setInterval(10);
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    QObject::connect(timer, &QTimer::timeout, [timer, action, deadline] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<W*>(widget);
            if (dialog && dialog->isVisible()) {
                // Stopped before the action runs, which may itself process events and must not be
                // started a second time. deleteLater waits, because the timer is the sender of the
                // signal being handled.
                timer->stop();
                timer->deleteLater();
                action(dialog);
                return;
            }
        }
        if (!deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        // Deadline passed: whatever modal dialog is open gets closed, which ends its exec() and
        // lets the case go on with a recorded failure.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "no expected dialog; closing " << modal->metaObject()->className();
            modal->close();
        }
    });
    timer->start();
}

QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts.append(button->text());
    // Sorted, because the order of buttons in a box depends on the platform's style; the expected
    // texts are sorted the same way.
    texts.sort();
    return texts;
}

QAbstractButton* buttonWithText(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        // The text must match whole, and hidden buttons are passed over because a user could not
        // click them.
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// Types like a user; QTest::keyClicks takes ASCII only, Czech letters come as key texts.
void typeText(QWidget* widget, const QString& text)
{
    // One key event for each character, with no key code; the line edit inserts the text the event
    // carries.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void clickButton(QWidget* dialog, const QString& text)
{
    QAbstractButton* button = buttonWithText(dialog, text);
    // Names the missing text in the failure and keeps the click from going to a null button.
    ASSERT_NE(button, nullptr) << text.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST(QtPrompt, EveryButtonAnswersAsClicked)
{
    // texts and answers run side by side: in the Yes/No/Cancel row, index 1 clicks "Ne" and
    // expects Answer::No.
    const struct {
        Buttons buttons;
        QStringList texts;   // in the order the caller counts them
        std::vector<Answer> answers;
    } kinds[] = {
        {Buttons::Ok, {QStringLiteral("OK")}, {Answer::Ok}},
        {Buttons::OkCancel, {QStringLiteral("OK"), QStringLiteral("Storno")}, {Answer::Ok, Answer::Cancel}},
        {Buttons::AbortRetryIgnore, {QStringLiteral("Přerušit"), QStringLiteral("Opakovat"), QStringLiteral("Ignorovat")},
         {Answer::Abort, Answer::Retry, Answer::Ignore}},
        {Buttons::YesNoCancel, {QStringLiteral("Ano"), QStringLiteral("Ne"), QStringLiteral("Storno")},
         {Answer::Yes, Answer::No, Answer::Cancel}},
        {Buttons::YesNo, {QStringLiteral("Ano"), QStringLiteral("Ne")}, {Answer::Yes, Answer::No}},
        {Buttons::RetryCancel, {QStringLiteral("Opakovat"), QStringLiteral("Storno")}, {Answer::Retry, Answer::Cancel}},
    };
    QtPrompt prompt;
    for (const auto& kind : kinds) {
        QStringList expectedShown = kind.texts;
        expectedShown.sort();
        // A fresh box for every button, since a click closes it.
        for (qsizetype i = 0; i < kind.texts.size(); ++i) {
            QStringList seen;
            whenShown<QMessageBox>([&](QMessageBox* box) {
                seen = buttonTexts(box);
                clickButton(box, kind.texts[i]);
            });
            EXPECT_EQ(prompt.msgBox(QStringLiteral("Otázka"), kind.buttons, Icon::None, QString()),
                      kind.answers[size_t(i)])
                << kind.texts[i].toStdString();
            // Besides the answer, the box must have shown exactly the buttons of its kind, with
            // none missing or added.
            EXPECT_EQ(seen, expectedShown) << kind.texts[i].toStdString();
        }
    }
}

TEST(QtPrompt, DefaultButtonIconAndTitleAreAsAsked)
{
    // The key is either Return, which takes the default button, or Escape, which must not: with
    // "Ano" preset, Escape gives Cancel where there is one and No in a Yes/No box. Default 9 on a
    // box of two buttons falls back to the first, "OK". An empty title expects the program's name.
    const struct {
        Buttons buttons;
        Icon icon;
        int defaultButton;
        int key;
        QString title;
        QString expectedTitle;
        QMessageBox::Icon expectedIcon;
        QString expectedDefault;
        Answer answer;
    } cases[] = {
        {Buttons::YesNoCancel, Icon::Question, 2, Qt::Key_Return, QString(), QStringLiteral("Kaveron"),
         QMessageBox::Question, QStringLiteral("Ne"), Answer::No},
        {Buttons::YesNo, Icon::Exclamation, 1, Qt::Key_Return, QStringLiteral("Chyba"), QStringLiteral("Chyba"),
         QMessageBox::Warning, QStringLiteral("Ano"), Answer::Yes},
        {Buttons::AbortRetryIgnore, Icon::Critical, 3, Qt::Key_Return, QStringLiteral("Zálohování"),
         QStringLiteral("Zálohování"), QMessageBox::Critical, QStringLiteral("Ignorovat"), Answer::Ignore},
        {Buttons::OkCancel, Icon::Information, 9, Qt::Key_Return, QString(), QStringLiteral("Kaveron"),
         QMessageBox::Information, QStringLiteral("OK"), Answer::Ok},
        {Buttons::YesNoCancel, Icon::None, 1, Qt::Key_Escape, QString(), QStringLiteral("Kaveron"),
         QMessageBox::NoIcon, QStringLiteral("Ano"), Answer::Cancel},
        {Buttons::YesNo, Icon::Question, 1, Qt::Key_Escape, QString(), QStringLiteral("Kaveron"),
         QMessageBox::Question, QStringLiteral("Ano"), Answer::No},
    };
    // The "?" has no blank before it, so the punctuation step has nothing to change and the text,
    // tags included, must come back as given.
    const QString text = QStringLiteral("Smazat <b>všechny</b> předpisy?\nOperaci nelze vrátit.");
    QtPrompt prompt;
    for (const auto& c : cases) {
        QString title, shownText, defaultText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            shownText = box->text();
            icon = box->icon();
            // The default button may be null; an empty text then fails the comparison instead of
            // crashing.
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key(c.key));
        });
        EXPECT_EQ(prompt.msgBox(text, c.buttons, c.icon, c.title, c.defaultButton), c.answer) << c.expectedDefault.toStdString();
        EXPECT_EQ(title, c.expectedTitle);
        EXPECT_EQ(shownText, text);
        EXPECT_EQ(icon, c.expectedIcon);
        EXPECT_EQ(defaultText, c.expectedDefault);
    }
}

TEST(QtPrompt, InputBoxReturnsTypedTextOrNothing)
{
    QtPrompt prompt;
    QString label, shownValue;
    whenShown<QInputDialog>([&](QInputDialog* dialog) {
        label = dialog->labelText();
        auto* edit = dialog->findChild<QLineEdit*>();
        shownValue = edit->text();
        // Selected first, so that the typed text replaces the preset "Skupina".
        edit->selectAll();
        typeText(edit, QStringLiteral("Nová skupina"));
        clickButton(dialog, QStringLiteral("OK"));
    });
    EXPECT_EQ(prompt.inputBox(QStringLiteral("Název:"), QString(), QStringLiteral("Skupina")),
              std::optional<QString>(QStringLiteral("Nová skupina")));
    EXPECT_EQ(label, QStringLiteral("Název:"));
    EXPECT_EQ(shownValue, QStringLiteral("Skupina"));

    // Something is typed before the cancel, to show that it is thrown away and not returned.
    whenShown<QInputDialog>([&](QInputDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("zahozeno"));
        clickButton(dialog, QStringLiteral("Storno"));
    });
    EXPECT_EQ(prompt.inputBox(QStringLiteral("Název:"), QStringLiteral("Skupiny"), QString()), std::nullopt);
}

TEST(QtPrompt, FileDialogsReturnTheChosenPathOrNothing)
{
    const QString folder = kvrtest::home();
    // The file has to exist, because the open dialog accepts existing files only.
    QFile existing(folder + QStringLiteral("/pohoda.ini"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    // The braces give title, folder, file name and filter, in that order.
    const prompt::FileDialog request{QStringLiteral("Konfigurační soubor programu POHODA"), folder,
                                     QStringLiteral("pohoda.ini"),
                                     QStringLiteral("Konfigurační soubory (*.ini)|*.ini|Všechny soubory (*.*)|*.*")};
    QtPrompt prompt;

    QString title;
    QStringList filters;
    QAbstractItemModel* list = nullptr;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        list = dialog->proxyModel();
        // Checked while the dialog is open, since the proxy model is its child and goes with it.
        EXPECT_TRUE(dynamic_cast<prompt::CzechFileList*>(list)) << "the list speaks Czech";
        // The name is already filled in from the request, so Return alone confirms it.
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    EXPECT_EQ(prompt.openFileName(request), folder + QStringLiteral("/pohoda.ini"));
    EXPECT_EQ(title, request.title);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Konfigurační soubory (*.ini)"), QStringLiteral("Všechny soubory (*)")}));

    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A name that no file has yet: saving must accept it and return its full path, though
        // nothing is written.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("export.txt"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(prompt.saveFileName({QString(), folder, QString(), QString()}), folder + QStringLiteral("/export.txt"));
    // The request had no title, so the one for saving is used.
    EXPECT_EQ(title, QStringLiteral("Uložit jako"));

    // Qt's own dialog, whatever the desktop offers; a caller that asks itself keeps it from asking.
    for (const bool confirm : {true, false}) {
        // Starts false and must end true, which also proves that the action ran; confirms alone
        // could not tell in the round where false is expected.
        bool own = false;
        bool confirms = false;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            own = dialog->testOption(QFileDialog::DontUseNativeDialog);
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            clickButton(dialog, QStringLiteral("Storno"));
        });
        prompt::FileDialog save{QString(), folder, QStringLiteral("export.txt"), QString()};
        save.confirmOverwrite = confirm;
        // A cancelled dialog returns an empty string whether or not it would have asked about
        // overwriting.
        EXPECT_EQ(prompt.saveFileName(save), QString());
        EXPECT_TRUE(own);
        EXPECT_EQ(confirms, confirm);
    }

    whenShown<QFileDialog>([&](QFileDialog* dialog) { clickButton(dialog, QStringLiteral("Storno")); });
    EXPECT_EQ(prompt.openFileName(request), QString());
}

// A file dialog never starts in the folder the program was started from: a folder named from the
// program folder lies there, and none, a Windows path or one not there give the program folder.
// The file dialog's list names a folder, a file's kind, its size and date in Czech.
TEST(QtPrompt, TheFileListSpeaksCzech)
{
    // 1023 is the last size shown in bytes. 1536 * 1024 passes through kB, 1536, to 1.5 MB; 3 <<
    // 30 is divided three times and ends as 3.0 GB.
    const struct {
        qint64 bytes;
        const char* size;
    } sizes[] = {{0, "0 B"}, {1023, "1023 B"}, {2048, "2,0 kB"}, {1536 * 1024, "1,5 MB"}, {qint64(3) << 30, "3,0 GB"}};
    for (const auto& s : sizes)
        EXPECT_EQ(prompt::CzechFileList::Size(s.bytes), QString::fromLatin1(s.size)) << s.bytes;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("zalohy")));
    QFile file(folder.filePath(QStringLiteral("pohoda.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2048 bytes, for a size of exactly "2,0 kB".
    file.write(QByteArray(2048, 'x'));
    file.close();
    QFileSystemModel files;
    prompt::CzechFileList list;
    list.setSourceModel(&files);
    const QModelIndex root = files.setRootPath(folder.path());
    // QFileSystemModel reads folders in the background, so both entries are awaited, for at most
    // 200 rounds of 10 ms, about two seconds.
    for (int i = 0; i < 200 && files.rowCount(root) < 2; ++i)
        QTest::qWait(10);
    ASSERT_EQ(files.rowCount(root), 2);
    // An identity proxy keeps rows and columns, so the row found in the source model is valid in
    // the list. Only the parent has to be mapped, because an index belongs to one model.
    const auto cell = [&](const QString& name, int column) {
        return list.index(files.index(folder.filePath(name)).row(), column, list.mapFromSource(root)).data().toString();
    };
    EXPECT_EQ(cell(QStringLiteral("zalohy"), 2), QStringLiteral("Složka"));
    EXPECT_EQ(cell(QStringLiteral("pohoda.ini"), 2), QStringLiteral("Soubor INI"));
    EXPECT_EQ(cell(QStringLiteral("pohoda.ini"), 1), QStringLiteral("2,0 kB"));
    // The expected date is read from the file itself, which was written a moment ago, and
    // formatted the same way.
    EXPECT_EQ(cell(QStringLiteral("pohoda.ini"), 3), QFileInfo(file).lastModified().toString(QStringLiteral("d.M.yyyy H:mm")));
}

TEST(QtPrompt, AFileDialogStartsInItsFolderElseInTheProgramFolder)
{
    const QString program = home::programFolder();
    const QString sipo = home::programFile(QStringLiteral("SIPO"));
    // Created first, because a folder that is not there would give the program folder and the case
    // could not tell the two apart.
    ASSERT_TRUE(QDir().mkpath(sipo));
    QTemporaryDir elsewhere;
    // In turn: an existing absolute folder, a name relative to the program folder, none, a Windows
    // path, and a folder that was never created. The last three end in the program folder.
    const struct {
        QString asked;
        QString shown;
    } cases[] = {
        {elsewhere.path(), elsewhere.path()},
        {QStringLiteral("SIPO"), sipo},
        {QString(), program},
        {QStringLiteral("C:\\Data\\SIPO"), program},
        {elsewhere.filePath(QStringLiteral("chybi")), program},
    };
    QtPrompt prompt;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        QString shown;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            shown = dialog->directory().absolutePath();
            clickButton(dialog, QStringLiteral("Storno"));
        });
        EXPECT_EQ(prompt.openFileName({QString(), c.asked, QString(), QString()}), QString());
        // Both sides go through absolutePath, so a difference in spelling, such as a trailing
        // slash, does not count.
        EXPECT_EQ(shown.toStdString(), QDir(c.shown).absolutePath().toStdString());
    }
}

// A wait for a dialog that never came ends with its case: the next case's dialog is its own.
TEST(QtPrompt, AWaitACaseLeftEndsWithIt)
{
    // Shared and captured by value, so the flag outlives whichever of the action and the case ends
    // first.
    const auto taken = std::make_shared<bool>(false);
    whenShown<QMessageBox>([taken](QMessageBox* box) {
        *taken = true;
        box->close();
    });
    // Plays the boundary between two cases inside one: the environment's end and start hooks are
    // called by hand with this case's own info, while the wait above is still pending.
    const auto& info = *::testing::UnitTest::GetInstance()->current_test_info();
    kvrtest::Environment between;
    between.OnTestEnd(info);
    between.OnTestStart(info);
    QMessageBox next;
    // open() returns at once, unlike exec(), so the box stays up while events are processed.
    next.open();
    // About ten polls of 10 ms: a timer still alive would find the box in that time and close it.
    QTest::qWait(100);
    EXPECT_FALSE(*taken);
    EXPECT_TRUE(next.isVisible());
    next.close();
}

TEST(QtPrompt, CommonDialogFiltersBecomeQtFilters)
{
    // A Qt filter passes unchanged, bar-separated pairs are converted, a description without
    // brackets gets its patterns added, with ";" turned into a blank, and an empty filter stays
    // empty.
    const struct { QString given; QString expected; } cases[] = {
        {QStringLiteral("Data (*.mdb);;Vše (*)"), QStringLiteral("Data (*.mdb);;Vše (*)")},
        {QStringLiteral("Konfigurační soubory (*.ini)|*.ini|Všechny soubory (*.*)|*.*"),
         QStringLiteral("Konfigurační soubory (*.ini);;Všechny soubory (*)")},
        {QStringLiteral("Texty|*.txt;*.csv"), QStringLiteral("Texty (*.txt *.csv)")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtPrompt::qtFilter(c.given), c.expected) << c.given.toStdString();
}

namespace {

TEST(QtPrompt, AShortMessageLeavesRoomForTheWholeTitle)
{
    QtPrompt prompt;
    int width = 0;
    int title = 0;
    // Measured with the same bold font that KeepTitleRoom uses, so the two widths can be compared.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        QFont bold = box->font();
        bold.setBold(true);
        title = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    prompt.msgBox(QStringLiteral("OK"), Buttons::Ok, Icon::None, QStringLiteral("Kaveron – zálohování dat"));
    // The title bar's icon and buttons beside the title.
    EXPECT_GE(width, title + 100);
}

} // namespace

TEST(QtPrompt, AMessageShowsItsMarksAsCzechWritesThem)
{
    // The whole run of line breaks before a mark goes, but one after it stays. In "! POZOR !" the
    // first mark has nothing before it and is kept as it is, and the "?" inside the address
    // neither follows a blank nor ends a sentence.
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"Cílový soubor již existuje ! Přepsat ?", "Cílový soubor již existuje! Přepsat?"},
        {"Soubor nelze otevřít\r\n\r\n!", "Soubor nelze otevřít!"},
        {"Uložit změny ?\n", "Uložit změny?\n"},
        {"! POZOR ! Budou odstraněny záznamy !", "! POZOR! Budou odstraněny záznamy!"},
        {"Adresa https://example.cz/?a=1 zůstává.", "Adresa https://example.cz/?a=1 zůstává."},
        {"Hotovo.", "Hotovo."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prompt::QtPrompt::CzechPunctuation(QString::fromUtf8(c.given)), QString::fromUtf8(c.shown)) << c.given;
}
