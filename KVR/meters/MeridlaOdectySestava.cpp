/*
 * Rebuilds the table MeridlaOdecty from reading protocols. VytvorDataSestavy clears it, loads the
 * protocols a batch lacks and passes them to ZapsatProtokoly, which calls ZapisTyp twice per
 * protocol, cold water before hot. Transactions nest: the outer one spans all batches, an inner
 * one each protocol.
 */
#include "KVR/meters/MeridlaOdectySestava.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/cMeridlaOdectyItem.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehledItem.h"
#include "KVRZaklad/costs/enmMeridla.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/vberror/VbError.h"

namespace MeridlaOdectySestava {

namespace {

constexpr int kRadkuNaTyp = 3;

// The filled lines of one purpose, then blank ones up to three.
void ZapisTyp(const cMeridlaProtokolyItem& Protokol, int Urceni, cDAODBServices& SestavyDB)
{
    int lines = 0;
    for (const auto& held : Protokol.Hodnoty()->Items()) {
        const auto reading = cMeridlaHodnoty::Typed(held);
        // The meter is looked up before the purpose is compared, so a reading without its meter
        // raises already in the cold-water pass, whatever its purpose.
        const auto meter = Protokol.Meridla()->FindItem(reading->Meridlo());
        if (!meter)
            throw vb::VbError(vb::err::ObjectNotSet);
        if (meter->Urceni() != Urceni)
            continue;
        cMeridlaOdectyItem line;
        line.Protokol = Protokol.ID();
        line.Urceni = meter->Urceni();
        line.Popis = meter->Popis();
        line.Montaz = meter->Montaz();
        line.Demontaz = meter->Demontaz();
        line.VyrobniCislo = meter->VyrobniCislo();
        line.RokOvereni = meter->RokOvereni();
        line.Predchozi = reading->Predchozi();
        line.Hodnota = reading->Hodnota();
        line.Nezjisteno = reading->Nezjisteno();
        SestavyDB.Execute(line.CreateInsertSQL());
        ++lines;
    }
    // A blank line still carries the protocol and purpose, so it belongs to the right block of the
    // sheet. One meter written leaves two blanks to add; three or more leave none.
    cMeridlaOdectyItem blank;
    blank.Protokol = Protokol.ID();
    blank.Urceni = Urceni;
    const QString insert = blank.CreateInsertSQL();
    for (; lines < kRadkuNaTyp; ++lines)
        SestavyDB.Execute(insert);
}

} // namespace

void ZapsatProtokoly(const cMeridlaProtokoly& Protokoly, cDAODBServices& SestavyDB)
{
    for (const auto& held : Protokoly.Items()) {
        const auto protocol = cMeridlaProtokoly::Typed(held);
        SestavyDB.BeginTrans();
        try {
            ZapisTyp(*protocol, kvrMeridlaUrceni_StudenaVoda, SestavyDB);
            ZapisTyp(*protocol, kvrMeridlaUrceni_TeplaVoda, SestavyDB);
        } catch (...) {
            // Takes back the cold-water lines as well when the hot-water pass fails, then lets the
            // error end the whole run.
            SestavyDB.RollBack();
            throw;
        }
        SestavyDB.CommitTrans(true);
    }
}

bool VytvorDataSestavy(cDAODBServices& SestavyDB, const QList<std::shared_ptr<cMeridlaProtokolyPrehledItem>>& Davky,
                       const std::shared_ptr<cConnection>& Connection)
{
    // Stays false if clearing the table fails, so the closing commit is not made for a transaction
    // that was not opened.
    bool vnejsi = false;
    const bool done = modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokoly.VytvorDataSestavy"), [&] {
        // The clearing is committed on its own before the outer transaction opens, so old lines do
        // not return if the filling fails.
        SestavyDB.BeginTrans();
        SestavyDB.Execute(QStringLiteral("DELETE * FROM MeridlaOdecty;"));
        SestavyDB.CommitTrans(true);
        // The protocols' transactions inside one more: the report file is written to disk once.
        vnejsi = SestavyDB.BeginTrans();
        for (const auto& davka : Davky) {
            if (davka->Protokoly()->Count() == 0) {
                davka->Protokoly()->setConnection(Connection);
                davka->NactiProtokoly(true, true, false);
            }
            ZapsatProtokoly(*davka->Protokoly(), SestavyDB);
        }
    });
    // The lines of the protocols written before a failure stay.
    if (vnejsi)
        SestavyDB.CommitTrans(true);
    return done;
}

} // namespace MeridlaOdectySestava
