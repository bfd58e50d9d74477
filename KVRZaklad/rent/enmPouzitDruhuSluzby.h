#pragma once
// The use of a kind of service in payments.
enum enmPouzitDruhuSluzby {
    kvrDruhSluzby_Neurceno = 0,
    kvrDruhSluzby_PrimaPlatba = 1,   // paid directly, not settled
    kvrDruhSluzby_Zaloha = 2,        // an advance, settled by the yearly settlement
};
