/*
 * Puts two questions about a received payment to the clerk and returns the answers as optional
 * values. Both methods fill a dialog with the same four details of the payment, run it modally and
 * read its result before the dialog, a local object, is destroyed. An empty result means that the
 * dialog was closed with a CloseStyle other than 1.
 */
#include "KVR/exchange/cPrijatePlatbyExportDotazy.h"

#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"
#include "KVR/exchange/frmPrijatePlatbyExportPredpisy.h"

#include <QLineEdit>

std::optional<int> cPrijatePlatbyExportDotazy::VyberPredpis(const cPlatbaExportInfo& Platba,
                                                            const QList<cPlatbaExportPredpis>& Predpisy,
                                                            const std::shared_ptr<cADODBRecordset>& Pasporty)
{
    frmPrijatePlatbyExportPredpisy picker(m_Parent);
    picker.Value(QStringLiteral("Najemce"), Platba.Najemce);
    picker.Value(QStringLiteral("Datum"), Platba.Datum);
    picker.Value(QStringLiteral("Obdobi"), Platba.Obdobi);
    picker.Value(QStringLiteral("Castka"), Platba.Castka);
    picker.setPasporty(Pasporty);
    for (const cPlatbaExportPredpis& predpis : Predpisy)
        picker.Predpis(predpis.Pasport, predpis.Celkem, predpis.ID, predpis.VS);
    picker.exec();
    std::optional<int> vybrany;
    if (picker.CloseStyle() == 1)
        vybrany = picker.PredpisID();
    // The recordset is taken from the picker only after the chosen ID has been read; the caller
    // keeps its own reference.
    picker.setPasporty(nullptr);
    return vybrany;
}

std::optional<cPlatbaExportSymbol> cPrijatePlatbyExportDotazy::ZadejSymbol(const cPlatbaExportInfo& Platba,
                                                                           cDAODBServices& DAODB,
                                                                           const std::optional<QString>& ZnamySymbol)
{
    frmPrijatePlatbyExportSymbol dialog(m_Parent);
    dialog.setDAODB(DAODB);
    dialog.setValue(QStringLiteral("Najemce"), Platba.Najemce);
    dialog.setValue(QStringLiteral("Datum"), Platba.Datum);
    dialog.setValue(QStringLiteral("Obdobi"), Platba.Obdobi);
    dialog.setValue(QStringLiteral("Castka"), Platba.Castka);
    // A known symbol is shown but its field is disabled, so the clerk cannot retype it there.
    if (ZnamySymbol) {
        dialog.txtVSymbol()->setText(*ZnamySymbol);
        dialog.txtVSymbol()->setEnabled(false);
    }
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return std::nullopt;
    return cPlatbaExportSymbol{dialog.VariabilniSymbol(), dialog.UcetPohledavky()};
}
