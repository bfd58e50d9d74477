/*
 * Loads the passports of the given IDs into a fresh cPasporty, in the order of the list, and
 * starts Vytvor over all of them with neither a selection nor a progress call; the result and the
 * reason of a refusal go back to the test.
 */
#pragma once
// The month's run over some passports of the test tree, as the run's window hands them over.
#include "KVRZaklad/billing/cNovePredpisy.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace monthruntest {

inline bool Vytvor(cNovePredpisy& Beh, const std::shared_ptr<cConnection>& Connection, std::initializer_list<int> Pasporty,
                   const cNovePredpisy::Udaje& Udaje, QString& Chyba)
{
    cPasporty pasporty;
    pasporty.setConnection(Connection);
    for (const int id : Pasporty) {
        auto pasport = std::make_shared<cPasport>();
        pasport->setConnection(Connection);
        EXPECT_TRUE(pasport->LoadData(id, false));
        pasporty.Add(pasport, pasport->Key());
    }
    // Beh keeps a plain pointer to this local, good only for the Vytvor below; each call sets a
    // new one.
    cNajemnici najemnici;
    najemnici.setConnection(Connection);
    najemnici.AddMember(QStringLiteral("frmPredpisy"));
    Beh.setConnection(Connection);
    Beh.setNajemnici(&najemnici);
    return Beh.Vytvor(pasporty, nullptr, Udaje, nullptr, &Chyba);
}

} // namespace monthruntest
