#pragma once
// The kind of a percentage adjustment of the base rent.
enum enmNajemneSlevyUrceni {
    kvrNajemneSlevyUrceni_SlevaZaKvalitu = 1,
    kvrNajemneSlevyUrceni_UpravaZaPolohu = 2,
    kvrNajemneSlevyUrceni_ObchodniPrirazka = 3,
};
