/*
 * Widens two tables through two calls of addColumnBlock on the caller's schema object. Neither
 * call passes a data statement, so rows already in the tables get no values from this step.
 * Nothing is caught here: an error in the first block leaves the second unrun.
 */
#include "KVRdata/upgrades/cRevize20.h"

#include "KVRdata/upgrades/cUpgradeSchema.h"

void cRevize20::Run(cUpgradeSchema& schema)
{
    // Filled when the prescription is deleted: a reprinted reminder still says what it said.
    schema.addColumnBlock(QStringLiteral("UpominkyPredpisy"),
                          {{QStringLiteral("Obdobi"), QStringLiteral("TEXT(6)"), {}, {},
                            QStringLiteral("Období odstraněného předpisu, jak je upomínka uvedla")},
                           {QStringLiteral("Popis"), QStringLiteral("TEXT(100)"), {}, {},
                            QStringLiteral("Popis odstraněného předpisu, jak jej upomínka uvedla")},
                           {QStringLiteral("TypPredpisu"), QStringLiteral("SHORT"), {}, {},
                            QStringLiteral("Typ odstraněného předpisu, jak jej upomínka uvedla")},
                           {QStringLiteral("Splatno"), QStringLiteral("DATETIME"), {}, QStringLiteral("Short date"),
                            QStringLiteral("Splatnost odstraněného předpisu, jak ji upomínka uvedla")}});
    // Tested by Platce alone, so a file that already has the block above still gets this column.
    schema.addColumnBlock(QStringLiteral("SIPOZmenovySoubor"),
                          {{QStringLiteral("Platce"), QStringLiteral("TEXT(255)"), {}, {},
                            QStringLiteral("Plátci spojovacího čísla, jak je hlášení poště uvedlo")}});
}
