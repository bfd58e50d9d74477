#pragma once
// The format of Pohoda's data file, as its INI file names it.
enum enmPohodaDataType {
    kvrPohodaAccess_CHYBA = 0,   // a format the system does not know
    kvrPohodaAccess_97 = 1,      // Access 97 (Jet engine type 4)
    kvrPohodaAccess_2000 = 2,    // Access 2000 (Jet engine type 5)
};
