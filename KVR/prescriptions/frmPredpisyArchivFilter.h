#pragma once
// "Podmínky výběru" of the prescription archive: a house and one of its units, a tenant, a
// range of periods and of prescribed amounts, and whether all must hold together. Holds the
// conditions only; the archive puts its own in, reads them back after "Výběr" and builds its
// filter. "Zrušit výběr" empties the conditions and confirms. Bad input (a period not in the
// form "rrrr / mm", an unknown house, unit or tenant) keeps the focus and the typed text.
#include "KVR/prescriptions/cPodminkyDialog.h"

class frmPredpisyArchivFilter : public cPodminkyDialog {
    Q_OBJECT
public:
    frmPredpisyArchivFilter(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
};
