#pragma once
// The reminders as rows of a list, the same in the wizard and in the list of created runs:
// payer, unit / building, the amounts in the "Standard" format, order number and lines.
class QTreeWidget;
class QTreeWidgetItem;
class cUpominkyItem;

class cUpominkyRadky {
public:
    // Captions, widths and alignments of the eight columns.
    static void Sloupce(QTreeWidget* List);
    // The cells of the reminder's row.
    static void Vypln(QTreeWidgetItem* Row, const cUpominkyItem& Upominka);
    // Every tenth row the list is painted, so that a long run shows as it loads (on a long run
    // not more often than about seven times a second).
    static void Prekresli(QTreeWidget* List);
};
