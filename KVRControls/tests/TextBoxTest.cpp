/*
 * Drives ucTextBox as a user and as a host would: keys, mouse and focus changes on a ControlForm,
 * and direct calls on a bare control for properties, storage and sizes. The usual path is enter,
 * type, leave; leaving runs the numeric check, which either prompts and keeps the focus or lets it
 * go, after which AfterUpdate reports a changed text. The cases read the prompts from
 * kvrtest::prompt(), which several of them clear just before the step they judge. Positions and
 * heights are converted at 15 twips a pixel.
 */
#include "KVRControls/controls/PropertyBag.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRControls/tests/ControlForm.h"
#include "platform/core/currency/Currency.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

namespace {

using TextBoxForm = ControlForm<ucTextBox>;

// One message serves both refusals, the malformed number and the required number left empty.
const QString NumberMessage = QStringLiteral("Musí být zadána platná číselná hodnota !");

} // namespace

TEST(ucTextBox, EnterMovesToTheNextControlAndNeverReachesKeyPress)
{
    TextBoxForm form;
    QList<int> seen;
    QObject::connect(form.control, &ucTextBox::KeyPress, [&seen](qint16& k) { seen.append(k); });
    form.enter();
    form.type(QStringLiteral("ab"));
    form.key(Qt::Key_Return);
    EXPECT_EQ(form.focused(), form.next);
    EXPECT_EQ(form.control->Text(), QStringLiteral("ab"));
    // Return moved the focus but is missing here, so a KeyPress handler cannot see or change it.
    EXPECT_EQ(seen, (QList<int>{'a', 'b'}));
    EXPECT_EQ(form.afterUpdates, 1);
    form.control->setFocus(Qt::TabFocusReason);
    // The Enter key of the numeric keypad is a different Qt key and has to move on as well.
    form.key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.focused(), form.next);
}

// A letter typed into a number is neither dropped nor taken: it stays in sight and leaving
// refuses the value, said, so "14a158" never becomes 14158 without a word.
TEST(ucTextBox, ALetterTypedIntoANumberStaysAndLeavingRefusesTheValue)
{
    TextBoxForm form;
    form.control->setNumericOnly(true);
    QList<int> seen;
    QObject::connect(form.control, &ucTextBox::KeyPress, [&seen](qint16& k) { seen.append(k); });
    form.enter();
    form.type(QStringLiteral("14a158"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("14a158"));
    EXPECT_EQ(seen, (QList<int>{'1', '4', 'a', '1', '5', '8'}));
    // Emptied so that the texts read below come from this attempt to leave alone.
    kvrtest::prompt().clear();
    form.leaveTo(form.next);
    EXPECT_TRUE(form.inControl());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{NumberMessage});
    EXPECT_EQ(form.afterUpdates, 0);
    // Four Backspaces from the end turn "14a158" into "14", and typing 158 then gives 14158.
    form.key(Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        form.key(Qt::Key_Backspace);
    form.type(QStringLiteral("158"));
    form.leaveTo(form.next);
    EXPECT_EQ(form.focused(), form.next);
    EXPECT_EQ(form.control->NumericValue(3).toInt(), 14158);
}

TEST(ucTextBox, CzechLettersAndKeysWithoutACodeReachTheField)
{
    TextBoxForm form;
    // Letters beyond Latin-1 come as a key Qt has no code of, with the letter as its text.
    const auto typeLetters = [&form](const QString& text) {
        for (const QChar c : text) {
            // The events are built by hand to pair an unknown key with a text. They may live on
            // the stack, since sendEvent delivers at once and does not take ownership.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form.focused(), &press);
            QApplication::sendEvent(form.focused(), &release);
        }
    };
    form.enter();
    typeLetters(QStringLiteral("Žluťoučký kůň"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("Žluťoučký kůň"));
    // With the caret at the start, the next letter must land in front of the text, and the Menu
    // key in between must add nothing.
    form.key(Qt::Key_Home);
    form.key(Qt::Key_Menu);   // no code, types nothing
    typeLetters(QStringLiteral("Ř"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("ŘŽluťoučký kůň"));
}

TEST(ucTextBox, KeyPressHandlerCanReplaceOrDropACharacter)
{
    TextBoxForm form;
    // The handler gets the code by reference and what it leaves there is what is typed: 'a'
    // becomes 'A', 0 drops the 'x', and 'b' passes unchanged.
    QObject::connect(form.control, &ucTextBox::KeyPress, [](qint16& k) {
        if (k == 'a')
            k = 'A';
        else if (k == 'x')
            k = 0;
    });
    form.enter();
    form.type(QStringLiteral("axb"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("Ab"));
}

TEST(ucTextBox, KeyDownAndKeyUpCarryTheWindowsKeyCodes)
{
    TextBoxForm form;
    QList<std::pair<int, int>> down, up;
    QObject::connect(form.control, &ucTextBox::KeyDown, [&down](qint16& c, qint16& s) { down.append({c, s}); });
    QObject::connect(form.control, &ucTextBox::KeyUp, [&up](qint16& c, qint16& s) { up.append({c, s}); });
    form.enter();
    form.key(Qt::Key_A, Qt::ShiftModifier);
    form.key(Qt::Key_F4);
    form.key(Qt::Key_Down, Qt::AltModifier);
    // The modifier keys come as keys of their own, as they do in the windows' handlers.
    EXPECT_EQ(down, (QList<std::pair<int, int>>{{16, 1}, {65, 1}, {115, 0}, {18, 4}, {40, 4}}));
    // The second number is the state after the key has moved. Shift goes down as 16 with 1 but
    // comes up as 16 with 0, while the letter released before it still carries the 1.
    EXPECT_EQ(up, (QList<std::pair<int, int>>{{65, 1}, {16, 0}, {115, 0}, {40, 4}, {18, 0}}));
}

TEST(ucTextBox, NumericCheckOnLeaving)
{
    // text is typed into a numeric field, and leaves says whether the focus may then go. A leading
    // minus and one decimal comma are accepted, a minus inside or a second comma is not, and an
    // empty field passes unless it is required.
    struct Case {
        const char* text;
        bool required;
        bool leaves;
    };
    const Case cases[] = {
        {"12,5", false, true},  {"-3", false, true},  {"", false, true}, {"", true, false},
        {"1-2", false, false},  {"1,2,3", false, false}, {"12,5", true, true},
    };
    for (const Case& c : cases) {
        // Names the failing row, since all rows share the same expectations.
        SCOPED_TRACE(c.text + std::string(c.required ? " required" : ""));
        TextBoxForm form;
        form.control->setNumericOnly(true);
        form.control->setRequired(c.required);
        form.enter();
        form.type(QString::fromUtf8(c.text));
        kvrtest::prompt().clear();
        form.leaveTo(form.next);
        EXPECT_EQ(form.inControl(), !c.leaves);
        EXPECT_EQ(kvrtest::prompt().texts(), c.leaves ? QStringList() : QStringList{NumberMessage});
        if (!c.leaves) {
            EXPECT_EQ(kvrtest::prompt().shown().front().title, QStringLiteral("Číslo"));
            EXPECT_EQ(kvrtest::prompt().shown().front().icon, prompt::Icon::Exclamation);
            EXPECT_EQ(form.control->Text(), QString::fromUtf8(c.text));   // kept as typed
        }
        // Groups as (leaves and not empty) ? 1 : 0. The empty field may be left, but its text
        // never changed, so nothing is reported.
        EXPECT_EQ(form.afterUpdates, c.leaves && *c.text ? 1 : 0);
    }
}

TEST(ucTextBox, RefusedFieldReportsOnceMendedAndLeft)
{
    TextBoxForm form;
    form.control->setNumericOnly(true);
    form.enter();
    form.type(QStringLiteral("1-2"));
    form.leaveTo(form.next);
    ASSERT_TRUE(form.inControl());
    form.key(Qt::Key_End);
    // Takes off the 2 and then the minus, which leaves "1", a number that passes.
    form.key(Qt::Key_Backspace);
    form.key(Qt::Key_Backspace);
    form.leaveTo(form.next);
    EXPECT_EQ(form.focused(), form.next);
    EXPECT_EQ(form.control->Text(), QStringLiteral("1"));
    // The count covers both attempts: the refused one reported nothing, and the mended value is
    // reported once.
    EXPECT_EQ(form.afterUpdates, 1);
}

TEST(ucTextBox, RequiredWithoutNumericOnlyLetsAnEmptyFieldGo)
{
    TextBoxForm form;
    // NumericOnly stays off, which is the difference from the empty required row in the table
    // above, where leaving is refused.
    form.control->setRequired(true);
    form.enter();
    form.leaveQuietly();
}

TEST(ucTextBox, LeavingToAControlThatDoesNotValidateStillReportsWithoutTheCheck)
{
    TextBoxForm form;
    form.control->setNumericOnly(true);
    form.enter();
    form.type(QStringLiteral("1-2"));
    // The malformed number is not questioned on the way to storno, yet the change is still
    // reported. A handler of AfterUpdate can therefore meet a text that the check would refuse.
    form.leaveTo(form.storno);
    EXPECT_EQ(form.focused(), form.storno);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    EXPECT_EQ(form.afterUpdates, 1);
}

TEST(ucTextBox, TextSetByCodeIsReportedOnlyWhenTheFieldHasTheFocus)
{
    TextBoxForm form;
    form.leaveTo(form.next);
    // The change itself is signalled at once, but the visit that follows alters nothing between
    // entering and leaving, so it ends without a report.
    form.control->setText(QStringLiteral("kód"));
    EXPECT_EQ(form.changes, 1);
    form.enter();
    form.leaveTo(form.next);
    EXPECT_EQ(form.afterUpdates, 0);

    form.enter();
    // The same call made while the field has the focus counts as an edit of this visit, although
    // no key was pressed.
    form.control->setText(QStringLiteral("jiný"));
    form.leaveTo(form.next);
    EXPECT_EQ(form.afterUpdates, 1);
    form.control->setFocus(Qt::MouseFocusReason);
    form.leaveTo(form.next);
    EXPECT_EQ(form.afterUpdates, 1);   // unchanged: no second report
}

TEST(ucTextBox, EnteringSelectsTheWholeText)
{
    TextBoxForm form;
    form.leaveTo(form.next);
    form.control->setText(QStringLiteral("Novák"));
    form.control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.control->SelStart(), 0);
    EXPECT_EQ(form.control->SelLength(), 5);
    // Replaces all five letters, which works only because entering selected them.
    form.type(QStringLiteral("X"));
    EXPECT_EQ(form.control->Text(), QStringLiteral("X"));

    form.control->setText(QString());
    form.leaveTo(form.next);
    form.control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.control->SelLength(), 0);
}

TEST(ucTextBox, NumericValueByDataType)
{
    ucTextBox box;
    box.setNumericOnly(true);
    box.setText(QStringLiteral("12,5"));
    // The argument picks the type of the result: Currency for 6, Double for 2, Float for 4 and Int
    // for 3. Currency keeps four decimals in an integer, so 12.5 has the raw value 125000.
    const QVariant currency = box.NumericValue(6);
    ASSERT_EQ(currency.typeId(), qMetaTypeId<vb::Currency>());
    EXPECT_EQ(currency.value<vb::Currency>(), vb::Currency::fromRaw(125000));
    EXPECT_EQ(box.NumericValue(2).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(box.NumericValue(2).toDouble(), 12.5);
    EXPECT_EQ(box.NumericValue(4).typeId(), QMetaType::Float);
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 below gives 14. Rounding halves
    // up would give 13 here.
    EXPECT_EQ(box.NumericValue(3).toInt(), 12);   // a half to the even neighbour
    box.setText(QStringLiteral("13,5"));
    EXPECT_EQ(box.NumericValue(3).typeId(), QMetaType::Int);
    EXPECT_EQ(box.NumericValue(3).toInt(), 14);

    // A value that cannot be given comes back as a Short zero. The type matters: a real zero asked
    // for as 3 would be an Int, so a caller can tell the two apart.
    const auto isZeroInteger = [](const QVariant& v) { return v.typeId() == QMetaType::Short && v.toInt() == 0; };
    // Too large for a 32-bit integer, whose limit is 2147483647, but no trouble for a
    // floating-point result.
    box.setText(QStringLiteral("3000000000"));
    EXPECT_TRUE(isZeroInteger(box.NumericValue(3)));
    EXPECT_DOUBLE_EQ(box.NumericValue(5).toDouble(), 3e9);
    box.setText(QStringLiteral("1-2"));
    EXPECT_TRUE(isZeroInteger(box.NumericValue(5)));
    box.setText(QString());
    EXPECT_TRUE(isZeroInteger(box.NumericValue(6)));
    box.setText(QStringLiteral("12,5"));
    // The text is a good number again; switching NumericOnly off is enough to get the zero.
    box.setNumericOnly(false);
    EXPECT_TRUE(isZeroInteger(box.NumericValue(6)));
}

TEST(ucTextBox, HeightFollowsTheBorderStyle)
{
    ucTextBox box;
    box.show();
    EXPECT_EQ(box.height(), 19);   // 285 twips
    box.setBorderStyle(ucTextBox::None);
    // Asks for less than the borderless minimum of 255 / 15 = 17 pixels and is raised to it.
    box.resize(100, 13);           // 200 twips
    EXPECT_EQ(box.height(), 17);   // 255 twips
    // The bordered minimum is 285 / 15 = 19, so the change of style alone has to grow the control
    // by two pixels.
    box.setBorderStyle(ucTextBox::FixedSingle);
    EXPECT_EQ(box.height(), 19);
    // Above the minimum the requested height is kept.
    box.resize(100, 40);
    EXPECT_EQ(box.height(), 40);
    EXPECT_EQ(box.findChild<QLineEdit*>(QStringLiteral("txtText"))->geometry(), box.rect());
}

TEST(ucTextBox, SavingDefaultsWritesOnlyTheAlwaysWrittenKeys)
{
    ucTextBox box;
    PropertyBag bag;
    box.WriteProperties(bag);
    // Other properties are left out while they hold their defaults, so a reader has to supply the
    // default for a missing key. The names come in the order they were written.
    EXPECT_EQ(bag.Names(), (QStringList{"Font", "SelLength", "SelStart", "OwnLocalMenu"}));
}

TEST(ucTextBox, StoredPropertiesComeBackAndBadValuesAreSkipped)
{
    ucTextBox original;
    original.setAlignment(1);
    original.setBackColor(0x0000FFFFu);
    original.setLocked(true);
    original.setMaxLength(8);
    original.setText(QStringLiteral("Dlouhá 12"));   // longer than the limit, put in by code
    original.setNumericOnly(true);
    original.setRequired(true);
    original.setSelStart(2);
    original.setSelLength(3);
    PropertyBag bag;
    original.WriteProperties(bag);

    // Overwrites the stored 8 with a text that is no number, so MaxLength falls back to the 0 of a
    // new control.
    bag.WriteProperty(QStringLiteral("maxlength"), QStringLiteral("nesmysl"));   // keys are case-blind
    bag.WriteProperty(QStringLiteral("Alignment"), QVariant());
    ucTextBox loaded;
    int notified = 0;
    QObject::connect(&loaded, &ucTextBox::PropertyChanged, [&notified] { ++notified; });
    loaded.ReadProperties(bag);
    // Loading is no edit by the host, so it must not announce properties as changed.
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(loaded.Alignment(), 0);   // could not be read: kept
    EXPECT_EQ(loaded.MaxLength(), 0);
    EXPECT_EQ(original.Text(), QStringLiteral("Dlouhá 12"));
    EXPECT_EQ(loaded.BackColor(), 0x0000FFFFu);
    EXPECT_TRUE(loaded.Locked());
    EXPECT_EQ(loaded.Text(), QStringLiteral("Dlouhá 12"));
    EXPECT_TRUE(loaded.NumericOnly());
    EXPECT_TRUE(loaded.Required());
    EXPECT_EQ(loaded.SelStart(), 2);
    // Three characters from position 2 of "Dlouhá 12", counted from 0. The selection can be
    // restored only once the text is there, as an empty field has nothing to select.
    EXPECT_EQ(loaded.SelText(), QStringLiteral("ouh"));

    // A colour stored as the signed Long of the system colour.
    PropertyBag signedColor;
    // As an unsigned 32-bit value this is 4294967296 - 2147483640 = 2147483656, which is
    // 0x80000008.
    signedColor.WriteProperty(QStringLiteral("ForeColor"), qint32(-2147483640));
    loaded.ReadProperties(signedColor);
    EXPECT_EQ(loaded.ForeColor(), 0x80000008u);
}

TEST(ucTextBox, WritingAStoredPropertyTellsTheHost)
{
    ucTextBox box;
    QStringList names;
    QObject::connect(&box, &ucTextBox::PropertyChanged, [&names](const QString& n) { names.append(n); });
    box.setText(QStringLiteral("x"));
    box.setNumericOnly(true);
    // Neither this nor the owner window is announced, so the list below ends with the two names
    // before it.
    box.setSelText(QStringLiteral("y"));
    box.setOwner_hWnd(nullptr);
    EXPECT_EQ(names, (QStringList{"Text", "NumericOnly"}));
}

TEST(ucTextBox, FontStyleIsRunTimeOnly)
{
    ucTextBox box;
    // A new control behaves as at run time, so the style can be set and the call returns true.
    EXPECT_TRUE(box.setFontBold(true));
    EXPECT_TRUE(box.FontBold());
    PropertyBag design;
    design.setUserMode(false);
    // The control takes its mode from the bag it reads, and from here on it is in design mode.
    box.ReadProperties(design);
    kvrtest::prompt().clear();
    // Refused in three visible ways: the call returns false, the font stays as it was, and one
    // message containing 383 is shown.
    EXPECT_FALSE(box.setFontItalic(true));
    EXPECT_FALSE(box.FontItalic());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QStringLiteral("383")));
}

TEST(ucTextBox, OwnLocalMenuRaisesPopupMenuAtTheCursorInTwips)
{
    for (bool ownMenu : {true, false}) {
        SCOPED_TRACE(ownMenu);
        TextBoxForm form;
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("OwnLocalMenu"), ownMenu);
        form.control->ReadProperties(bag);
        form.control->setOwner_hWnd(&form.window);
        QList<QPointF> popups;
        QObject::connect(form.control, &ucTextBox::PopupMenu, [&popups](float x, float y) { popups.append({x, y}); });
        QWidget* edit = form.control->findChild<QLineEdit*>();
        const QPoint inEdit(5, 5);
        // The real cursor is put where the event claims to be, so both sources of the position
        // agree.
        QCursor::setPos(edit->mapToGlobal(inEdit));
        bool builtInShown = false;
        // Looks for the built-in menu after it has had time to open, and closes it so that it does
        // not stay over the next round.
        QTimer::singleShot(50, kvrtest::caseScope(), [&builtInShown] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
                    builtInShown = true;
                    menu->close();
                }
            }
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, inEdit, edit->mapToGlobal(inEdit));
        QApplication::sendEvent(edit, &request);
        // Longer than the 50 ms of the timer, which writes to builtInShown by reference and so has
        // to fire before this round ends, even when no menu opens.
        QTest::qWait(100);
        EXPECT_EQ(builtInShown, !ownMenu);
        if (ownMenu) {
            // The position is relative to the owner window, not to the field. If the field sat at
            // (10, 20) in the window, the point (5, 5) would be (15, 25) pixels, or (225, 375)
            // twips.
            const QPoint expected = form.window.mapFromGlobal(edit->mapToGlobal(inEdit)) * 15;
            ASSERT_EQ(popups.size(), 1);
            EXPECT_EQ(popups.front(), QPointF(expected));
        } else {
            EXPECT_TRUE(popups.isEmpty());
        }
    }
}

TEST(ucTextBox, MovingToAnotherMdiChildWindowDoesNotCheckTheField)
{
    QMdiArea area;
    auto* first = new QWidget;
    auto* box = new ucTextBox(first);
    box->setNumericOnly(true);
    auto* second = new QLineEdit;
    // The area takes over both widgets with their subwindows and deletes them, so they are created
    // without a parent.
    area.addSubWindow(first);
    area.addSubWindow(second);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    int afterUpdates = 0;
    QObject::connect(box, &ucTextBox::AfterUpdate, [&afterUpdates] { ++afterUpdates; });
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1-2"));
    // Both children live in one top-level window, so no window activation tells this move from an
    // ordinary change of focus. It still has to skip the check and still report the changed text.
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    EXPECT_EQ(afterUpdates, 1);
}

TEST(ucTextBox, MouseEventsComeInTwipsOfTheField)
{
    TextBoxForm form;
    QList<std::tuple<int, int, float, float>> downs;
    int clicks = 0, doubleClicks = 0;
    QObject::connect(form.control, &ucTextBox::MouseDown,
                     [&downs](qint16 b, qint16 s, float x, float y) { downs.append({b, s, x, y}); });
    QObject::connect(form.control, &ucTextBox::Click, [&clicks] { ++clicks; });
    QObject::connect(form.control, &ucTextBox::DblClick, [&doubleClicks] { ++doubleClicks; });
    QWidget* edit = form.control->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 4));
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(10, 4));
    ASSERT_FALSE(downs.isEmpty());
    // Left button, Shift held, and the point (10, 4) times 15.
    EXPECT_EQ(downs.front(), std::make_tuple(1, 1, 150.0f, 60.0f));
    // Only a lower bound, since the double click may bring clicks of its own.
    EXPECT_GE(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

TEST(ucTextBox, EnabledReachesTheFieldAndTellsTheHost)
{
    ucTextBox box;
    QStringList names;
    QObject::connect(&box, &ucTextBox::PropertyChanged, [&names](const QString& n) { names.append(n); });
    box.setEnabled(false);
    EXPECT_FALSE(box.Enabled());
    EXPECT_FALSE(box.findChild<QLineEdit*>()->isEnabled());
    EXPECT_EQ(names, QStringList{QStringLiteral("Enabled")});
}

TEST(ucTextBox, DisabledFieldTakesTheSchemesDisabledBackground)
{
    ucTextBox box;
    // The low byte is red, so this is yellow; read as RGB it would be cyan.
    box.setBackColor(0x0000FFFFu);   // yellow while it can be typed in
    const QPalette palette = box.findChild<QLineEdit*>()->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    // The chosen colour must stay out of the disabled group, or a disabled field would look ready
    // for typing.
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base),
              QApplication::palette().color(QPalette::Disabled, QPalette::Base));
}

TEST(ucTextBox, ClickingIntoTheFieldSelectsTheWholeText)
{
    TextBoxForm form;
    form.leaveTo(form.next);
    form.control->setText(QStringLiteral("Novák"));
    QWidget* edit = form.control->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    // Lets pending events run before the selection is read.
    QTest::qWait(20);
    EXPECT_TRUE(form.inControl());
    EXPECT_EQ(form.control->SelText(), QStringLiteral("Novák"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    // The field already has the focus, so this click is no entry and must not select everything
    // again.
    EXPECT_TRUE(form.control->SelText().isEmpty());   // a second click places the caret
}

TEST(ucTextBox, PasswordCharHidesTheTextBehindTheGivenCharacter)
{
    TextBoxForm form;
    form.control->setPasswordChar(QStringLiteral("*"));
    form.enter();
    form.type(QStringLiteral("tajne"));
    auto* edit = form.control->findChild<QLineEdit*>();
    EXPECT_EQ(form.control->Text(), QStringLiteral("tajne"));
    // Only the display is masked, one character for each of the five letters; Text() above still
    // gives what was typed.
    EXPECT_EQ(edit->displayText(), QStringLiteral("*****"));
    form.control->setPasswordChar(QString());
    EXPECT_EQ(edit->displayText(), QStringLiteral("tajne"));
}
