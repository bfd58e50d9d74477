#pragma once
// What the person register shows beyond the tenants of the units: SIPO numbers on most payers,
// a firm renting a space, a person kept in the register without any tenancy or payment, a former
// tenant whose tenancy ended, and bank accounts on a few persons.
namespace samplegen {

struct SampleContext;

bool DoplnRegistrOsob(SampleContext& context);
// Whether the tenant of the unit (by its index) pays through SIPO: every fifth pays by order.
bool PlatiSIPO(int Jednotka);

} // namespace samplegen
