/*
 * Drives a ucDateBox with simulated keys and focus changes and checks the text, the events and the
 * messages that follow. Cases that need focus build a ControlForm, a fresh one for each table row
 * so that text and counts start clean; the others use a bare box. Refusals are read back through
 * kvrtest::prompt(), except in the last case, which puts the real message box in its place.
 */
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/PropertyBag.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/tests/ControlForm.h"
#include "platform/widgets/prompt/QtPrompt.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

using DateBoxForm = ControlForm<ucDateBox>;

const QString DateMessage = QStringLiteral("Musí být zadáno platné datum !");

// Writes day and month without leading zeros, as the box does when no format is set: 5 March 2026
// gives "5.3.2026".
QString ShortDate(const QDate& d)
{
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
}

// Reaches the inner field by its object name, so the box has to go on calling it "txtDate".
QString SelectedText(ucDateBox* box)
{
    return box->findChild<QLineEdit*>(QStringLiteral("txtDate"))->selectedText();
}

// Collects the key codes in the order the box reports them. The lambdas hold this, so a log must
// stay where it was built while the box emits.
struct KeyLog {
    QList<int> down, press, up;
    int monthViews = 0;
    explicit KeyLog(ucDateBox* box)
    {
        QObject::connect(box, &ucDateBox::KeyDown, [this](qint16& c, qint16&) { down.append(c); });
        QObject::connect(box, &ucDateBox::KeyPress, [this](qint16& a) { press.append(a); });
        QObject::connect(box, &ucDateBox::KeyUp, [this](qint16& c, qint16&) { up.append(c); });
        // The -1 goes into the same list as the released keys, so one comparison shows which came
        // first.
        QObject::connect(box, &ucDateBox::ShowMonthView, [this] { ++monthViews; up.append(-1); });
    }
};

} // namespace

TEST(ucDateBox, TodayKeysFillAnEmptyOrBadField)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier},
        {"Ctrl+keypad plus", Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    // An empty field and one holding text that is no date must both give way to today's date, with
    // each of the five keys.
    for (const char* start : {"", "abc"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on '" + start + "'");
            DateBoxForm form;
            form.control->setText(QString::fromLatin1(start));
            form.enter();
            form.key(c.key, c.modifiers);
            EXPECT_EQ(form.control->Text(), ShortDate(QDate::currentDate()));
            // The new date is left wholly selected, so typing would replace it.
            EXPECT_EQ(SelectedText(form.control), form.control->Text());
        }
    }
}

TEST(ucDateBox, KeypadArithmeticByDayAndMonth)
{
    struct Case {
        const char* from;
        Qt::Key key;
        bool ctrl;
        const char* to;
    };
    // Ctrl steps by a month and a plain key by a day. A month step keeps the day where it can and
    // otherwise takes the month's last one: 31.1. becomes 28.2. in 2026 and 29.2. in the leap year
    // 2024. Leading zeros in the start value are gone from the result.
    const Case cases[] = {
        {"31.01.2026", Qt::Key_Plus, true, "28.2.2026"},
        {"31.1.2024", Qt::Key_Plus, true, "29.2.2024"},
        {"01.03.2026", Qt::Key_Minus, false, "28.2.2026"},
        {"31.3.2026", Qt::Key_Minus, true, "28.2.2026"},
        {"31.12.2026", Qt::Key_Plus, false, "1.1.2027"},
        {"15.1.2026", Qt::Key_Minus, true, "15.12.2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        DateBoxForm form;
        form.control->setText(QString::fromLatin1(c.from));
        form.enter();
        form.key(c.key, Qt::KeypadModifier | (c.ctrl ? Qt::ControlModifier : Qt::NoModifier));
        EXPECT_EQ(form.control->Text(), QString::fromLatin1(c.to));
        EXPECT_EQ(SelectedText(form.control), QString::fromLatin1(c.to));
    }
}

TEST(ucDateBox, WindowHandlersSeeTheDateKeysSwallowed)
{
    DateBoxForm form;
    KeyLog log(form.control);
    form.enter();
    form.key(Qt::Key_Plus, Qt::KeypadModifier);
    form.key(Qt::Key_Minus, Qt::KeypadModifier);
    form.key(Qt::Key_1);
    form.key(Qt::Key_Space);
    // A swallowed key still raises its events, but with code 0, as both keypad keys do here. The
    // digit passes through unchanged, while Space keeps its code 32 until the release, which
    // reports 0.
    EXPECT_EQ(log.down, (QList<int>{0, 0, '1', 32}));
    EXPECT_EQ(log.press, (QList<int>{0, 0, '1', 32}));   // "+" and "-" are never typed
    EXPECT_EQ(log.up, (QList<int>{0, 0, '1', 0}));

    log.down.clear();
    log.up.clear();
    // QTest also presses and releases Ctrl around the D, which is where the two 17s come from. The
    // D is seen going down, and its release reads 0.
    form.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(log.down, (QList<int>{17, 'D'}));
    EXPECT_EQ(log.up, (QList<int>{0, 17}));
}

TEST(ucDateBox, TypedPlusAndMinusChangeNothing)
{
    DateBoxForm form;
    form.control->setText(QStringLiteral("1.2.2026"));
    form.enter();
    // End drops any selection, so a sign that got through would show up as "1.2.2026+".
    form.key(Qt::Key_End);
    form.type(QStringLiteral("+-"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("1.2.2026"));
}

// F4, or Down with Alt, Shift or Ctrl, asks for the calendar; Down alone must not.
TEST(ucDateBox, CalendarKeysRaiseShowMonthViewBeforeKeyUp)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> raising[] = {
        {Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier},
        {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : raising) {
        DateBoxForm form;
        KeyLog log(form.control);
        form.enter();
        form.key(key, modifiers);
        EXPECT_EQ(log.monthViews, 1);
        const int code = key == Qt::Key_F4 ? 115 : 40;
        // Only the first two entries are compared, because the release of the modifier key follows
        // them for the Down rows.
        EXPECT_EQ(log.up.mid(0, 2), (QList<int>{-1, code}));
    }
    DateBoxForm form;
    KeyLog log(form.control);
    form.enter();
    form.key(Qt::Key_Down);
    EXPECT_EQ(log.monthViews, 0);
}

TEST(ucDateBox, EnterMovesOnWithoutKeyPress)
{
    DateBoxForm form;
    KeyLog log(form.control);
    form.enter();
    form.type(QStringLiteral("1.2.2026"));
    form.key(Qt::Key_Return);
    EXPECT_EQ(form.focused(), form.next);
    // Return is used up by moving the focus, so handlers of KeyPress must not see its code 13.
    EXPECT_FALSE(log.press.contains(13));
    EXPECT_EQ(form.control->Text(), QStringLiteral("1.2.2026"));
    EXPECT_EQ(form.afterUpdates, 1);
}

TEST(ucDateBox, LeavingWithTextThatIsNoDateIsRefused)
{
    // The date has to exist, not only look like one: February has no 31st and there is no month
    // 13.
    for (const char* typed : {"31.2.2026", "abc", "1.13.2026"}) {
        SCOPED_TRACE(typed);
        DateBoxForm form;
        form.enter();
        form.type(QString::fromLatin1(typed));
        form.leaveTo(form.next);
        EXPECT_TRUE(form.inControl());
        // An ASSERT, since the lines below take the front of the list and need it not to be empty.
        ASSERT_EQ(kvrtest::prompt().texts(), QStringList{DateMessage});
        EXPECT_EQ(kvrtest::prompt().shown().front().title, QStringLiteral("Chybná hodnota"));
        EXPECT_EQ(kvrtest::prompt().shown().front().icon, prompt::Icon::Exclamation);
        EXPECT_EQ(form.control->Text(), QString::fromLatin1(typed));
        EXPECT_EQ(form.afterUpdates, 0);
        // The recorded messages outlive the form, so without this the next row would find two of
        // them.
        kvrtest::prompt().clear();
    }
}

TEST(ucDateBox, LeavingRewritesTheDateInItsFormat)
{
    struct Case {
        const char* format;
        const char* typed;
        const char* shown;
    };
    // In these formats m is the month, and the slash comes out as a dot. The year in "5.6.26" is
    // filled up to 2026.
    const Case cases[] = {
        {"dd/mm/yyyy", "1.2.2026", "01.02.2026"},
        {"dd/mm/yyyy", "01.02.2026", "01.02.2026"},
        {"d/m/yyyy", "01.02.2026", "1.2.2026"},
        {"dd/mm/yyyy", "5.6.26", "05.06.2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DateBoxForm form;
        form.control->setFormat(QString::fromLatin1(c.format));
        form.enter();
        form.type(QString::fromLatin1(c.typed));
        form.leaveQuietly();
        EXPECT_EQ(form.control->Text(), QString::fromLatin1(c.shown));
        // The typing alone makes this 1: in the second row the text is already in its format and
        // is still reported.
        EXPECT_EQ(form.afterUpdates, 1);
    }
}

TEST(ucDateBox, ADateCodePutInAnotherFormIsRewrittenAndReported)
{
    DateBoxForm form;
    // The focus goes elsewhere first, so the text is put in while the field is not being edited.
    form.leaveTo(form.next);
    form.control->setText(QStringLiteral("01.02.2026"));
    form.enter();
    form.leaveTo(form.next);
    EXPECT_EQ(form.control->Text(), QStringLiteral("1.2.2026"));
    // Nothing was typed after enter() cleared the count, so this one report comes from the
    // rewriting of "01.02.2026" on leaving.
    EXPECT_EQ(form.afterUpdates, 1);
}

// Typed or proposed, a date reads as the program writes dates in its lists and letters.
TEST(ucDateBox, ADateTypedReadsAsTheProgramWritesDates)
{
    // No format is set here, so the three spellings must meet in the default one, with a two-digit
    // 27 read as 2027.
    for (const char* typed : {"15.1.2027", "15.01.2027", "15.1.27"}) {
        SCOPED_TRACE(typed);
        DateBoxForm form;
        form.enter();
        form.type(QString::fromLatin1(typed));
        form.leaveQuietly();
        EXPECT_EQ(form.control->Text(), QStringLiteral("15.1.2027"));
    }
}

// Required does not hold an empty date field back, unlike ucTextBox, where an empty required
// numeric field is refused.
TEST(ucDateBox, EmptyFieldPassesEvenWhenRequired)
{
    DateBoxForm form;
    form.control->setRequired(true);
    form.enter();
    form.leaveQuietly();
}

TEST(ucDateBox, AChangeNoCheckSeesIsNotReported)
{
    DateBoxForm form;
    form.enter();
    form.type(QStringLiteral("abc"));
    // Storno has CausesValidation off, so no check runs: "abc" neither brings up a message nor
    // counts as an update.
    form.leaveTo(form.storno);
    EXPECT_EQ(form.focused(), form.storno);
    EXPECT_EQ(form.afterUpdates, 0);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST(ucDateBox, EnteringSelectsTheWholeText)
{
    DateBoxForm form;
    // The box may already have the focus as the first field of the window, and setting it again
    // would not count as entering.
    form.leaveTo(form.next);
    form.control->setText(QStringLiteral("17.12.2026"));
    form.control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SelectedText(form.control), QStringLiteral("17.12.2026"));
}

// Value() is invalid both for an empty field and for text that is no date, such as "nic"; only
// Text() tells the two apart.
TEST(ucDateBox, ValueKeepsEmptyAndDateApart)
{
    ucDateBox box;
    EXPECT_FALSE(box.Value().isValid());   // Null
    box.setValue(QDate(2026, 12, 17));
    EXPECT_EQ(box.Text(), QStringLiteral("17.12.2026"));
    EXPECT_EQ(box.Value(), QVariant(QDate(2026, 12, 17)));
    box.setText(QStringLiteral("nic"));
    EXPECT_FALSE(box.Value().isValid());
    box.setValue(QVariant());
    EXPECT_TRUE(box.Text().isEmpty());
}

TEST(ucDateBox, SavingDefaultsWritesOnlyTheFont)
{
    ucDateBox box;
    PropertyBag bag;
    box.WriteProperties(bag);
    // Font is the one property written even when nobody has changed it.
    EXPECT_EQ(bag.Names(), QStringList{QStringLiteral("Font")});
}

TEST(ucDateBox, StoredPropertiesComeBackWithoutTheText)
{
    ucDateBox original;
    original.setFormat(QStringLiteral("dd/mm/yyyy"));
    original.setMaxLength(10);
    original.setPromptChar(QStringLiteral("#"));
    original.setRequired(true);
    original.setAutoTab(true);
    original.setText(QStringLiteral("1.1.2026"));
    PropertyBag bag;
    original.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains(QStringLiteral("Text")));
    // A stored value that is no number must not spoil the loading: BorderStyle has to come back as
    // 1 and the other properties as saved.
    bag.WriteProperty(QStringLiteral("BorderStyle"), QStringLiteral("x"));

    ucDateBox loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Format(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(loaded.MaxLength(), 10);
    EXPECT_EQ(loaded.PromptChar(), QStringLiteral("#"));
    EXPECT_TRUE(loaded.Required());
    EXPECT_TRUE(loaded.AutoTab());
    EXPECT_EQ(loaded.BorderStyle(), 1);
    EXPECT_TRUE(loaded.Text().isEmpty());
}

TEST(ucDateBox, MaxLengthLimitsTypingOnly)
{
    DateBoxForm form;
    form.control->setMaxLength(10);
    // Sixteen characters set from code stay whole despite the limit of 10, whereas the eleventh
    // character typed below is dropped.
    form.control->setText(QStringLiteral("01.02.2026 navíc"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("01.02.2026 navíc"));
    form.control->setText(QString());
    form.enter();
    form.type(QStringLiteral("01.02.20261"));
    // The field has not been left yet, so the leading zeros are still there.
    EXPECT_EQ(form.control->Text(), QStringLiteral("01.02.2026"));
}

TEST(ucDateBox, FormattedTextIsRunTimeOnly)
{
    ucDateBox box;
    box.setText(QStringLiteral("01.02.2026"));
    EXPECT_EQ(box.FormattedText(), QStringLiteral("1.2.2026"));
    PropertyBag design;
    // Loading a bag with user mode off puts the box into design mode, where FormattedText gives an
    // empty text and one message instead of the date.
    design.setUserMode(false);
    box.ReadProperties(design);
    box.setText(QStringLiteral("1.2.2026"));
    EXPECT_TRUE(box.FormattedText().isEmpty());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QStringLiteral("383")));
}

TEST(ucDateBox, MaskedFieldTakesOnlyWhatTheMaskAllows)
{
    // The mask is translated sign by sign into Qt's own: # becomes 9, ? becomes A, A becomes N and
    // 9 becomes 0. An escaped sign stays a literal, and the prompt character follows the
    // semicolon, a blank when none is given.
    EXPECT_EQ(MaskEdBox::QtInputMask(QStringLiteral("##/##/####"), QStringLiteral("_")),
              QStringLiteral("99/99/9999;_"));
    EXPECT_EQ(MaskEdBox::QtInputMask(QStringLiteral("?\\#A9"), QString()), QStringLiteral("A\\#N0; "));
    DateBoxForm form;
    form.control->setMask(QStringLiteral("##.##.####"));
    form.enter();
    form.key(Qt::Key_Home);
    // The x and y fit no digit place and are dropped, and the dots are skipped over, so the digits
    // fall into 17.02.2026.
    form.type(QStringLiteral("1x702y2026"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("17.02.2026"));
    form.key(Qt::Key_Plus, Qt::KeypadModifier);   // the short date "18.2.2026" does not fit the mask
    EXPECT_EQ(form.control->Text(), QStringLiteral("17.02.2026"));
    form.control->setText(QStringLiteral("01.03.2026"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("01.03.2026"));
    form.leaveTo(form.next);
    EXPECT_EQ(form.focused(), form.next);
}

TEST(ucDateBox, HeightIsAtLeastTheDesignedOne)
{
    ucDateBox box;
    box.show();
    box.resize(100, 5);
    // 19 pixels are 285 twips at 15 twips to the pixel. Taking the border away does not lower this
    // limit, as it does in ucTextBox.
    EXPECT_EQ(box.height(), 19);
    box.setBorderStyle(0);
    box.resize(100, 5);
    EXPECT_EQ(box.height(), 19);
}

TEST(ucDateBox, RefusalWithTheRealMessageBoxKeepsTheFocusInTheField)
{
    prompt::setService(std::make_shared<prompt::QtPrompt>());
    DateBoxForm form;
    form.enter();
    form.type(QStringLiteral("32.1.2026"));
    QStringList shown;
    // The real box is modal and holds the test until it is closed, so the timer that reads it and
    // presses Return has to be set before the Tab key.
    QTimer::singleShot(50, kvrtest::caseScope(), [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            if (const QString dir = qEnvironmentVariable("KVR_SCREENSHOTS"); !dir.isEmpty())
                box->grab().save(dir + QStringLiteral("/refused-date.png"));
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    QTimer::singleShot(3000, kvrtest::caseScope(), [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();   // never hang the test run
    });
    form.key(Qt::Key_Tab);
    QTest::qWait(100);
    // The box writes the message as Czech does, the mark right after the sentence.
    EXPECT_EQ(shown, QStringList{prompt::QtPrompt::CzechPunctuation(DateMessage)});
    // The window comes back to the front when the box closes (the offscreen platform needs telling).
    form.window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form.window));
    EXPECT_TRUE(form.inControl());
    // The keys below are sent to the focused widget, so the case stops here if there is none.
    ASSERT_TRUE(form.focused());
    EXPECT_EQ(form.control->Text(), QStringLiteral("32.1.2026"));
    // Home and two Deletes cut "32.1.2026" down to ".1.2026", and typing 31 in front makes it a
    // real date.
    form.key(Qt::Key_Home);
    form.key(Qt::Key_Delete);
    form.key(Qt::Key_Delete);
    form.type(QStringLiteral("31"));
    form.key(Qt::Key_Tab);
    EXPECT_EQ(form.focused(), form.next);
    EXPECT_EQ(form.control->Text(), QStringLiteral("31.1.2026"));
    // The refused attempt counted nothing; only the leaving that succeeded is reported.
    EXPECT_EQ(form.afterUpdates, 1);
}
