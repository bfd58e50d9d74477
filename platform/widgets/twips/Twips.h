#pragma once
// Positions and sizes stored in twips (1/1440 inch) at the fixed 96 dpi the stored layouts assume.
namespace twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips) { return twips / PerPixel; }
constexpr int fromPixels(int pixels) { return pixels * PerPixel; }
constexpr double fromPixels(double pixels) { return pixels * PerPixel; }

} // namespace twips
