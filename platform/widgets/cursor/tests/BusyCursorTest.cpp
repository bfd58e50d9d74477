/*
 * Exercises nesting, early ends, pauses and the window form of the busy cursor through what Qt
 * reports as the current cursor. The override cursor belongs to the whole application, so each
 * test expects none at its start and leaves none behind.
 */
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// The null test comes first: with no override cursor set Qt returns a null pointer, which has no
// shape to read.
bool programBusy()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

} // namespace

TEST(BusyCursor, NestedWorkKeepsTheOuterHourglassUntilItEnds)
{
    {
        const cBusyCursor outer;
        {
            const cBusyCursor inner;
            EXPECT_TRUE(programBusy());
        }
        // The count went from 2 to 1 here, so the end of the inner instance must not restore the
        // pointer.
        EXPECT_TRUE(programBusy());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyCursor, EndsOnAnExceptionAndWhenItsOwnerLetsGo)
{
    try {
        const cBusyCursor busy;
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Work over several calls: the owner keeps the hourglass between them.
    std::optional<cBusyCursor> owned;
    owned.emplace();
    EXPECT_TRUE(programBusy());
    owned.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyCursor, AQuestionInTheMiddleOfTheWorkShowsTheNormalPointer)
{
    {
        const cBusyCursor outer;
        // Two instances live, yet one pause is enough to hide the hourglass, as any pause count
        // above zero does.
        const cBusyCursor inner;
        {
            const cBusyCursor::Paused question;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
        EXPECT_TRUE(programBusy());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Work that ends while its failure is being asked about leaves no hourglass behind.
    auto ended = std::make_unique<cBusyCursor>();
    {
        const cBusyCursor::Paused question;
        // The work count drops to 0 under the pause, so the end of the pause finds nothing to show
        // again.
        ended.reset();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Nor does work that ends out of order.
    auto first = std::make_unique<cBusyCursor>();
    auto second = std::make_unique<cBusyCursor>();
    first.reset();
    EXPECT_TRUE(programBusy());
    second.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The window form is checked on the widget's own cursor, while the override cursor must stay unset
// throughout.
TEST(BusyCursor, AWindowGetsBackTheCursorItHad)
{
    struct Case {
        const char* what;
        std::optional<Qt::CursorShape> before;
    };
    for (const Case& c : {Case{"no cursor of its own", std::nullopt}, Case{"a cursor of its own", Qt::CrossCursor}}) {
        // A card inside its frame: without a cursor of its own it shows the frame's.
        QWidget frame;
        frame.setCursor(Qt::PointingHandCursor);
        auto* card = new QWidget(&frame);
        if (c.before)
            card->setCursor(*c.before);
        {
            const cBusyCursor outer(card);
            {
                const cBusyCursor inner(card);
                EXPECT_EQ(card->cursor().shape(), Qt::WaitCursor) << c.what;
            }
            EXPECT_EQ(card->cursor().shape(), Qt::WaitCursor) << c.what;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
        }
        // The shape alone can't tell a cursor set on the card from one it inherits; the attribute
        // can. With none before, it must be false again and the card shows the frame's pointing
        // hand.
        EXPECT_EQ(card->testAttribute(Qt::WA_SetCursor), c.before.has_value()) << c.what;
        EXPECT_EQ(card->cursor().shape(), c.before.value_or(Qt::PointingHandCursor)) << c.what;
        EXPECT_EQ(frame.cursor().shape(), Qt::PointingHandCursor) << c.what;
    }
    // A window closed while busy is not touched afterwards.
    auto* gone = new QWidget;
    // Its guarded pointer turns null when the widget is deleted, so the destructor at the end of
    // the test returns without touching it.
    const cBusyCursor busy(gone);
    delete gone;
}
