#pragma once
// A unit chosen in the passport tree: its passport's ID and its node key ("ID123").
#include <QString>

struct cVybranaJednotka {
    int Pasport = 0;
    QString Klic;

    bool operator==(const cVybranaJednotka&) const = default;
};
