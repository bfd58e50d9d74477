/*
 * Saves the geometry of a window squeezed to 24 pixels high and reads the stored values back from
 * the registry store.
 */
#include "KVR/windowparts/cChildPosition.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ChildPosition, AWindowSqueezedToItsTitleBarIsStoredAtAUsableSize)
{
    QWidget frame;
    frame.setGeometry(30, 45, 260, 24);
    cChildPosition::Save(&frame, {QStringLiteral("T"), QStringLiteral("L"), QStringLiteral("W"), QStringLiteral("H")});
    const registry::Store& store = registry::Store::instance();
    EXPECT_EQ(store.getLong(registry::formsKey(), QStringLiteral("T")), 45 * 15);
    EXPECT_EQ(store.getLong(registry::formsKey(), QStringLiteral("W")), 260 * 15);
    // Stored at 15 units a pixel: 24 pixels would be 360, but 150 pixels, 2250, are expected
    // instead.
    EXPECT_EQ(store.getLong(registry::formsKey(), QStringLiteral("H")), 150 * 15);
}

} // namespace
