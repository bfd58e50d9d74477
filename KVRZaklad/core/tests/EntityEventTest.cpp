// A handler leaves its event when its connection ends: by Disconnect, with the holder of a
// window that goes, or in the middle of a Raise; an event that goes first leaves its
// connections harmless, and a dropped connection keeps its handler.
#include "KVRZaklad/core/entity/EntityConnections.h"
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

namespace {

// A window that lists what reached it, with its connections kept the way windows keep them.
struct EventListener {
    EventListener(EntityEvent<const QString&>& event, QStringList& heard, const QString& name)
    {
        m_Connections.Add(event.Connect([&heard, name](const QString& text) { heard << name + ":" + text; }));
    }
    EntityConnections m_Connections;
};

} // namespace

TEST(EntityEvent, DisconnectTakesOffOnlyItsHandlerAndADroppedConnectionKeepsOne)
{
    EntityEvent<const QString&> event;
    QStringList heard;
    EntityConnection first = event.Connect([&](const QString& text) { heard << "a:" + text; });
    event.Connect([&](const QString& text) { heard << "b:" + text; });   // dropped at once
    event.Raise("1");
    first.Disconnect();
    event.Raise("2");
    first.Disconnect();   // once more: nothing
    event.Raise("3");
    EXPECT_EQ(heard, (QStringList{"a:1", "b:1", "b:2", "b:3"}));
    EXPECT_EQ(event.Count(), 1);
}

TEST(EntityEvent, AHolderThatGoesTakesOffAllItsHandlersOnEveryEvent)
{
    EntityEvent<const QString&> changed;
    EntityEvent<> cleared;
    QStringList heard;
    EventListener stays(changed, heard, "stays");
    {
        EventListener goes(changed, heard, "goes");
        goes.m_Connections.Add(cleared.Connect([&] { heard << "goes:cleared"; }));
        changed.Raise("1");
        cleared.Raise();
    }
    changed.Raise("2");
    cleared.Raise();
    EXPECT_EQ(heard, (QStringList{"stays:1", "goes:1", "goes:cleared", "stays:2"}));
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(cleared.Count(), 0);

    // DisconnectAll ends them while the holder stays; it takes new ones after.
    stays.m_Connections.DisconnectAll();
    changed.Raise("3");
    stays.m_Connections.Add(changed.Connect([&](const QString& text) { heard << "again:" + text; }));
    changed.Raise("4");
    EXPECT_EQ(heard.mid(4), (QStringList{"again:4"}));
}

TEST(EntityEvent, AnEventThatGoesFirstLeavesItsConnectionsHarmless)
{
    QStringList heard;
    auto event = std::make_unique<EntityEvent<const QString&>>();
    EntityConnection alone = event->Connect([&](const QString& text) { heard << text; });
    {
        EventListener window(*event, heard, "w");
        event->Raise("1");
        event.reset();
    }   // the holder ends a connection of the gone event
    alone.Disconnect();
    EXPECT_EQ(heard, (QStringList{"1", "w:1"}));
}

TEST(EntityEvent, AHandlerTakenOffDuringARaiseDoesNotRunInThatWalk)
{
    EntityEvent<const QString&> event;
    QStringList heard;
    std::unique_ptr<EventListener> later;
    std::unique_ptr<EventListener> added;
    // The first handler closes the window whose handler comes next and opens another one.
    EntityConnection closing = event.Connect([&](const QString& text) {
        heard << "closing:" + text;
        later.reset();
        if (!added)
            added = std::make_unique<EventListener>(event, heard, "added");
    });
    later = std::make_unique<EventListener>(event, heard, "later");
    event.Raise("1");
    event.Raise("2");
    // "later" never runs once closed; "added" runs from the next walk on.
    EXPECT_EQ(heard, (QStringList{"closing:1", "closing:2", "added:2"}));
    closing.Disconnect();
    EXPECT_EQ(event.Count(), 1);
}

TEST(EntityEvent, AHandlerThatClosesItsOwnWindowFinishesItsCall)
{
    EntityEvent<const QString&> event;
    QStringList heard;
    auto window = std::make_unique<EntityConnections>();
    auto name = std::make_shared<QString>("self");
    window->Add(event.Connect([&, name](const QString& text) {
        window.reset();
        heard << *name + ":" + text;   // what it holds lives to the end of the call
    }));
    event.Raise("1");
    event.Raise("2");
    EXPECT_EQ(heard, (QStringList{"self:1"}));
    EXPECT_EQ(event.Count(), 0);
    EXPECT_EQ(name.use_count(), 1);
}

TEST(EntityEvent, AnEventThatGoesDuringItsRaiseStillSkipsTheHandlersTakenOff)
{
    QStringList heard;
    auto event = std::make_unique<EntityEvent<const QString&>>();
    std::unique_ptr<EventListener> window;
    // The collection and a window on it end in one handler; the window's handler is skipped.
    event->Connect([&](const QString& text) {
        heard << "first:" + text;
        event.reset();
        window.reset();
    });
    window = std::make_unique<EventListener>(*event, heard, "window");
    event->Raise("1");
    EXPECT_FALSE(event);
    EXPECT_EQ(heard, (QStringList{"first:1"}));
}
