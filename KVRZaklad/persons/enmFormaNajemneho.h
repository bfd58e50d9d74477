#pragma once
// The regime under which a flat's rent is set.
enum enmFormaNajemneho {
    kvrFormaNajemneho_none = 0,
    kvrFormaNajemneho_Regulovane = 1,
    kvrFormaNajemneho_Usmernovane = 2,
    kvrFormaNajemneho_Smluvni = 3,
};
