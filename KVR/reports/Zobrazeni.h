#pragma once
// How a report is shown: printed at once on the default printer, or in the preview.

enum class Zobrazeni { Tisk, Nahled };
