/*
 * Answers the two questions that an export of payments puts to the user. The choice of a
 * prescription is not offered: the user gets the not-available message and the caller an empty
 * result. The symbol question runs a modal dialog filled from the payment and returns what was
 * entered there.
 */
#include "KVR/payments/cPrijatePlatbyExportDotazy.h"

#include "KVR/payments/frmPrijatePlatbyExportSymbol.h"
#include "KVR/shell/modStartup.h"

#include <QLineEdit>

std::optional<int> cPrijatePlatbyExportDotazy::VyberPredpis(const cPlatbaExportInfo& Platba,
                                                            const QList<cPlatbaExportPredpis>& Predpisy,
                                                            const std::shared_ptr<cADODBRecordset>& Pasporty)
{
    Q_UNUSED(Platba);
    Q_UNUSED(Predpisy);
    Q_UNUSED(Pasporty);
    // The picker of the exported payments comes with the Pohoda exchange.
    modStartup::ShowNotAvailable();
    return std::nullopt;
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
    // A symbol already known is shown but locked, so the user can confirm it and fill in the rest,
    // not change it.
    if (ZnamySymbol) {
        dialog.txtVSymbol()->setText(*ZnamySymbol);
        dialog.txtVSymbol()->setEnabled(false);
    }
    dialog.exec();
    // A close style other than 1 counts as a cancel: the caller gets no value, not an empty
    // symbol.
    if (dialog.CloseStyle() != 1)
        return std::nullopt;
    return cPlatbaExportSymbol{dialog.VariabilniSymbol(), dialog.UcetPohledavky()};
}
