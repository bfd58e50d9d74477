#pragma once
// Why the automatic matching left a payment unlinked; held by the payment, never stored.
enum enmPredpisJoinStates {
    kvrPrijatePlatbyJoin_Unknow = 0,
    kvrPrijatePlatbyJoin_Nobody = 1,
    kvrPrijatePlatbyJoin_More = 2,
    kvrPrijatePlatbyJoin_NeniNajemce = 3,
    kvrPrijatePlatbyJoin_VyssiPlatba = 4,
};
