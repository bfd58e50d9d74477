#pragma once
// The purpose of a meter and the way it is read.

enum enmMeridlaUrceni {
    kvrMeridlaUrceni_Neurceno = 0,   // not set; as a filter: every purpose
    kvrMeridlaUrceni_StudenaVoda = 1,
    kvrMeridlaUrceni_TeplaVoda = 2,
    kvrMeridlaUrceni_Topeni = 3,
    kvrMeridlaUrceni_Elekromer = 4,
    kvrMeridlaUrceni_Plynomer = 5,
};

enum enmMeridlaMetodaOdectu {
    kvrMeridlaMetodaOdectu_Kumulovane = 1,   // a register: consumption is end less start
    kvrMeridlaMetodaOdectu_Obdobi = 2,       // each reading is the consumption of its periods
};
