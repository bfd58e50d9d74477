#pragma once
// Where a child window of the main window stands: four values under the Forms key (top, left,
// width, height, in twips), placed inside the MDI area and clamped to it as the main window
// clamps itself to the screen.
#include <QRect>
#include <QString>
#include <array>
#include <optional>

class QWidget;

class cChildPosition {
public:
    using Names = std::array<QString, 4>;   // top, left, width, height
    using Twips = std::array<int, 4>;

    // Places the frame from the stored values; a missing value takes its default, and without
    // defaults a frame with nothing stored stays where it is.
    static void Restore(QWidget* Frame, const QRect& Area, const Names& Values, const std::optional<Twips>& Defaults);
    static void Place(QWidget* Frame, const QRect& Area, const Twips& Position);
    // Stores the frame's place, unless it is minimised.
    static void Save(const QWidget* Frame, const Names& Values);
    // A card at its own size, its top and left from the two stored values (the defaults, in
    // twips, when missing); and storing them again, unless it is minimised.
    static void PlaceCorner(QWidget* Frame, const QRect& Area, const QString& Top, const QString& Left, int DefaultTop,
                            int DefaultLeft);
    static void SaveCorner(const QWidget* Frame, const QString& Top, const QString& Left);
};
