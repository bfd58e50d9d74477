#pragma once
// The reminders and the archive's spreadsheet on the large agenda: the wizard's proposals over
// every unpaid prescription, the workbook of one period, the list of created reminders.
class frmMain;

// False when a step failed.
bool MeasureReminders(frmMain& main);
