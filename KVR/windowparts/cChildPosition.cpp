/*
 * Carries a window's place between the registry and the widget. Both ways of reading end in Place,
 * which has RestoredGeometry work out the rectangle within the area. Restore pairs with Save and
 * PlaceCorner with SaveCorner, and each pair needs the same value names to find its values again.
 */
#include "KVR/windowparts/cChildPosition.h"
#include "platform/widgets/fit/WindowFit.h"
#include "platform/widgets/twips/Twips.h"

#include "KVR/helpers/RestoredGeometry.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QWidget>

void cChildPosition::Restore(QWidget* Frame, const QRect& Area, const Names& Values, const std::optional<Twips>& Defaults)
{
    const registry::Store& store = registry::Store::instance();
    const QString key = registry::formsKey();
    // The width alone decides whether anything counts as stored. When it is there, any other
    // missing value is read as 0.
    if (!Defaults && !store.value(key, Values[2]))
        return;
    Twips position{};
    for (size_t i = 0; i < position.size(); ++i)
        position[i] = store.getLong(key, Values[i], Defaults ? (*Defaults)[i] : 0);
    Place(Frame, Area, position);
}

void cChildPosition::Place(QWidget* Frame, const QRect& Area, const Twips& Position)
{
    Frame->setGeometry(RestoredGeometry(Position[0], Position[1], Position[2], Position[3], Area));
}

void cChildPosition::Save(const QWidget* Frame, const Names& Values)
{
    if (Frame->isMinimized())
        return;
    const QRect rect = Frame->geometry();
    // A window squeezed to its title bar (cascaded, dragged) opens usable the next time.
    const QSize size = rect.size().expandedTo(fit::WindowFit::UsableMinimum);
    const Twips position{rect.top(), rect.left(), size.width(), size.height()};
    registry::Store& store = registry::Store::instance();
    // A window partly outside its area has a negative top or left, stored as 0; without the clamp
    // the unsigned cast would turn -8 into a huge number.
    for (size_t i = 0; i < position.size(); ++i)
        store.setDword(registry::formsKey(), Values[i], quint32(qMax(0, position[i]) * twips::PerPixel));
}

void cChildPosition::PlaceCorner(QWidget* Frame, const QRect& Area, const QString& Top, const QString& Left, int DefaultTop,
                                 int DefaultLeft)
{
    const registry::Store& store = registry::Store::instance();
    // Must come before the width and height are read below, since the card's size is computed
    // afresh and SaveCorner does not store it.
    Frame->adjustSize();
    Place(Frame, Area,
          {store.getLong(registry::formsKey(), Top, DefaultTop), store.getLong(registry::formsKey(), Left, DefaultLeft),
           twips::fromPixels(Frame->width()), twips::fromPixels(Frame->height())});
}

void cChildPosition::SaveCorner(const QWidget* Frame, const QString& Top, const QString& Left)
{
    if (Frame->isMinimized())
        return;
    registry::Store& store = registry::Store::instance();
    store.setDword(registry::formsKey(), Top, quint32(twips::fromPixels(qMax(0, Frame->y()))));
    store.setDword(registry::formsKey(), Left, quint32(twips::fromPixels(qMax(0, Frame->x()))));
}
