#pragma once
// The Zelor payment export's questions put to the clerk in the program's dialogs: the
// prescription picker and the variable-symbol dialog, each shown modally over the export dialog.
#include "KVRZaklad/accounting/IPrijatePlatbyExportDotazy.h"

class QWidget;

class cPrijatePlatbyExportDotazy : public IPrijatePlatbyExportDotazy {
public:
    explicit cPrijatePlatbyExportDotazy(QWidget* Parent) : m_Parent(Parent) {}

    std::optional<int> VyberPredpis(const cPlatbaExportInfo& Platba, const QList<cPlatbaExportPredpis>& Predpisy,
                                    const std::shared_ptr<cADODBRecordset>& Pasporty) override;
    std::optional<cPlatbaExportSymbol> ZadejSymbol(const cPlatbaExportInfo& Platba, cDAODBServices& DAODB,
                                                   const std::optional<QString>& ZnamySymbol) override;

private:
    QWidget* m_Parent;
};
