#include "KVR/reports/SestavySchema.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/TableDefs.h"

#include <QFileInfo>
#include <utility>

namespace {

const std::pair<const char*, const char*> kTables[] = {
    {"MeridlaPrehled",
     "CREATE TABLE MeridlaPrehled (ID COUNTER PRIMARY KEY, Nadpis TEXT(200), Typ LONG, Platnost BIT, "
     "Umisteni TEXT(255), Popis TEXT(255), VyrobniCislo TEXT(50), Montaz DATETIME, Demontaz DATETIME, "
     "PocStav SINGLE, KonStav SINGLE)"},
    {"PrehledyUzivatelu",
     "CREATE TABLE PrehledyUzivatelu (ID COUNTER PRIMARY KEY, Patro TEXT(50), Oznaceni TEXT(100), "
     "PocetMistnosti LONG, CelkovaPlocha SINGLE, PodlahovaPlocha SINGLE, OtapenaPlocha SINGLE, "
     "Najemce TEXT(255), PocetOsob SINGLE, PlatiOd DATETIME, PlatiDo DATETIME)"},
    {"PrehledyPlateb",
     "CREATE TABLE PrehledyPlateb (ID COUNTER PRIMARY KEY, TypSestavy SHORT, Dum TEXT(120), Objekt TEXT(50), "
     "Nazev TEXT(50), PREDPIS CURRENCY, Platba CURRENCY, Rozdil CURRENCY)"},
    {"MesicniPredpisUhrad",
     "CREATE TABLE MesicniPredpisUhrad (ID COUNTER PRIMARY KEY, Pronajimatel MEMO, Najemce TEXT(255), "
     "ClenskeCislo TEXT(20), Adresa MEMO, AdresaObjektu MEMO, VarSymbol TEXT(20), CisloBytu TEXT(20), "
     "Podlazi LONG, TypBytu TEXT(50), VelikostBytu TEXT(50), CelkovaPlocha SINGLE, OtapenaPlocha SINGLE, "
     "ObytnaPlocha SINGLE, PodlahovaPlocha SINGLE, PocetOsob SINGLE, PredpisID LONG, TypProstoru LONG, "
     "PlatiOd DATETIME)"},
    {"MeridlaOdecty",
     "CREATE TABLE MeridlaOdecty (ID COUNTER PRIMARY KEY, Protokol LONG, Urceni LONG, Popis TEXT(255), "
     "Montaz DATETIME, Demontaz DATETIME, VyrobniCislo TEXT(50), RokOvereni LONG, Predchozi SINGLE, Hodnota SINGLE, Nezjisteno BIT)"},
    {"Kmen",
     "CREATE TABLE Kmen (ID COUNTER PRIMARY KEY, Pasport LONG, Pronajimatel MEMO, Obec TEXT(100), Ulice TEXT(100), "
     "CisloBytu TEXT(20), CisloPopisne TEXT(20), Podlazi TEXT(20), VS TEXT(20), Najemce MEMO, RodneCislo TEXT(20), "
     "UzivanoOd DATETIME, SIPO TEXT(20), Kategorie TEXT(50), Klozet TEXT(50), Koupelna TEXT(50), Vytapeni TEXT(50), "
     "MesicniNajemne CURRENCY, Najem_zakladni CURRENCY, PlatneMesic LONG, PlatneRok LONG, Platba_prima CURRENCY, "
     "Platba_zaloha CURRENCY, Platba_celkem CURRENCY, Osoby DOUBLE, NajemVybaveni CURRENCY, "
     "VybaveniMimoPredpis TEXT(255), PredpisMesice TEXT(255))"},
    {"NeprirazenePlatby",
     "CREATE TABLE NeprirazenePlatby (ID COUNTER PRIMARY KEY, Najemnik LONG, Upozorneni MEMO)"},
    {"KmenVybaveni",
     "CREATE TABLE KmenVybaveni (ID COUNTER PRIMARY KEY, Pasport LONG, Vybaveni TEXT(255), Pocet SINGLE, Najemne CURRENCY)"},
};

// Columns a table gained after report files were made with it: added where they lack.
const std::pair<const char*, const char*> kAddedColumns[] = {
    {"Kmen", "Osoby DOUBLE"},
    {"Kmen", "NajemVybaveni CURRENCY"},
    {"Kmen", "VybaveniMimoPredpis TEXT(255)"},
    {"Kmen", "PredpisMesice TEXT(255)"},
    {"MeridlaOdecty", "Demontaz DATETIME"},
};

// Saved queries the designs share, so that a rule they all print stands in one place. A file made
// with an older text gets the current one.
const std::pair<const char*, const char*> kQueries[] = {
    // How each settled tenant's result (of the closing that takes the settlement in, else of the
    // settlement) is settled with what else stands on the unit, as the reminders count it (every
    // prescription of the unit and payer not marked as paid on its way, debts and credits netted,
    // the closing's own result left out). An overpayment pays what is owed first and only the
    // rest goes back (to the account on record, or the letter asks for one); an earlier credit
    // pays an underpayment. Vyrovnani says so (Null for an underpayment with no credit to set
    // against it); Zbyva is what is left to pay, which the letter asks with its account. A
    // settlement in no closing sets nothing off: each of a tenant's settlements would set off the
    // same debt, so where something else stands on the unit the letter says the closing settles
    // its result with it, and only the closing's letter tells what is left.
    {"VyuctovaniPreplatky",
     "SELECT x.ID, IIf(x.Zaverek = 0 And x.Preplatek <> 0 And (x.Dluzno > 0 Or x.Dluzno < 0 And x.Preplatek < 0), "
     "IIf(x.Dluzno > 0, IIf(x.Preplatek > 0, 'Přeplatek ' & Format(x.Preplatek, '#,##0.00') "
     "& ' Kč započteme při závěrce vyúčtování na úhradu vašich neuhrazených předpisů', 'Nedoplatek ' & Format(0 - x.Preplatek, '#,##0.00') "
     "& ' Kč vyúčtujeme při závěrce vyúčtování spolu s vašimi neuhrazenými předpisy') & ' ve výši ' & Format(x.Dluzno, '#,##0.00') & ' Kč', "
     "'Na úhradu nedoplatku ' & Format(0 - x.Preplatek, '#,##0.00') & ' Kč započteme při závěrce vyúčtování váš dřívější přeplatek ' "
     "& Format(0 - x.Dluzno, '#,##0.00') & ' Kč') & '; co poté zbude uhradit nebo vrátit, vám sdělí vyúčtování záloh na služby.', "
     "IIf(x.Preplatek > 0, IIf(x.Dluzno <= 0, IIf(x.Ucet Is Null, "
     "'Přeplatek vám vrátíme: sdělte nám prosím číslo účtu, na který jej máme poslat.', "
     "'Přeplatek vám vrátíme na váš účet ' & x.Ucet & '.'), "
     "'Přeplatek ' & Format(x.Preplatek, '#,##0.00') & ' Kč započteme na úhradu vašich neuhrazených předpisů ve výši ' "
     "& Format(x.Dluzno, '#,##0.00') & ' Kč' & IIf(x.Dluzno > x.Preplatek, "
     "'; zbývá uhradit ' & Format(x.Dluzno - x.Preplatek, '#,##0.00') & ' Kč.', IIf(x.Dluzno = x.Preplatek, "
     "', které jsou tím uhrazeny.', '; zbývajících ' & Format(x.Preplatek - x.Dluzno, '#,##0.00') & ' Kč vám vrátíme' "
     "& IIf(x.Ucet Is Null, ': sdělte nám prosím číslo účtu, na který je máme poslat.', ' na váš účet ' & x.Ucet & '.')))), "
     "IIf(x.Preplatek < 0 And x.Dluzno < 0, IIf(x.Dluzno >= x.Preplatek, "
     "'Na úhradu nedoplatku započteme váš dřívější přeplatek ' & Format(0 - x.Dluzno, '#,##0.00') & ' Kč' "
     "& IIf(x.Dluzno - x.Preplatek > 0, '; zbývá uhradit ' & Format(x.Dluzno - x.Preplatek, '#,##0.00') & ' Kč.', "
     "', nedoplatek je tím uhrazen.'), "
     "'Nedoplatek uhradíme z vašeho dřívějšího přeplatku ' & Format(0 - x.Dluzno, '#,##0.00') & ' Kč, zůstává vám přeplatek ' "
     "& Format(x.Preplatek - x.Dluzno, '#,##0.00') & ' Kč.'), Null))) AS Vyrovnani, "
     "IIf(x.Zaverek = 0 And x.Preplatek <> 0 And (x.Dluzno > 0 Or x.Dluzno < 0 And x.Preplatek < 0), 0, "
     "IIf(x.Preplatek > 0, IIf(x.Dluzno > x.Preplatek, x.Dluzno - x.Preplatek, 0), "
     "IIf(x.Preplatek < 0, IIf(x.Dluzno < 0, IIf(x.Dluzno > x.Preplatek, x.Dluzno - x.Preplatek, 0), 0 - x.Preplatek), 0))) AS Zbyva "
     "FROM (SELECT o.ID, "
     "(SELECT Count(zc.Zaverka) FROM VyuctovaniZaverkaVyuctovani AS zc WHERE zc.Vyuctovani = o.Vyuctovani) AS Zaverek, "
     "Nz((SELECT Max(zp.Zalohy - zp.Naklady) FROM VyuctovaniZaverkaVyuctovani AS zv INNER JOIN VyuctovaniZaverkaPolozky AS zp "
     "ON zp.Zaverka = zv.Zaverka WHERE zv.Vyuctovani = o.Vyuctovani AND zp.Pasport = o.Pasport AND zp.Najemce = o.Najemce), "
     "o.Predepsano - o.Naklady) AS Preplatek, "
     "Nz((SELECT Sum(q.KUhrade) FROM Predpisy AS q WHERE q.Pasport = o.Pasport AND q.Najemnik = o.Najemce "
     "AND Nz(q.Potvrzeno, False) = False AND q.ID Not In (SELECT zr.Predpis FROM VyuctovaniZaverkaVyuctovani AS zw "
     "INNER JOIN VyuctovaniZaverkaPolozky AS zr ON zr.Zaverka = zw.Zaverka WHERE zw.Vyuctovani = o.Vyuctovani "
     "AND zr.Pasport = o.Pasport AND zr.Najemce = o.Najemce AND zr.Predpis Is Not Null)), 0) AS Dluzno, "
     "(SELECT IIf(Nz(n.Ucet, '') = '', Null, n.Ucet & IIf(Nz(n.SmerovyKod, '') = '', '', '/' & n.SmerovyKod) "
     "& IIf(Nz(n.NazevBanky, '') = '', '', ' (' & n.NazevBanky & ')')) FROM Najemnici AS n WHERE n.ID = o.Najemce) AS Ucet "
     "FROM VyuctovaniOsoby AS o) AS x"},
    // The price of a person in each month of a closing's settlement by persons (without a price of
    // its own), as the engine shares the cost: the month's part of the cost (by the months'
    // coefficients) over the building's persons of the month, to four places. By Zaverka, which a
    // design names as a constant (WHERE Zaverka = …) so that only that closing's months are summed.
    {"VyuctovaniCenyOsob",
     "SELECT po.Zaverka, po.Vyuctovani, po.Obdobi, w.Naklady * k.Koeficient / w.Soucet AS NakladyMesice, po.Osoby AS OsobyMesice, "
     "Round(w.Naklady * k.Koeficient / w.Soucet / po.Osoby, 4) AS CenaMesice "
     "FROM ((SELECT yo.Zaverka, i.Vyuctovani, mo.Obdobi, Sum(mo.Mereno) AS Osoby "
     "FROM (VyuctovaniPolozkyObdobi AS mo INNER JOIN VyuctovaniPolozky AS i ON i.ID = mo.Polozka) "
     "INNER JOIN VyuctovaniZaverkaVyuctovani AS yo ON yo.Vyuctovani = i.Vyuctovani "
     "WHERE Nz(mo.VynechatVypocet, False) = False GROUP BY yo.Zaverka, i.Vyuctovani, mo.Obdobi) AS po "
     "INNER JOIN (SELECT vk.ID, vk.Naklady, Sum(kk.Koeficient) AS Soucet "
     "FROM Vyuctovani AS vk INNER JOIN VyuctovaniPomery AS kk ON kk.Vyuctovani = vk.ID "
     "WHERE vk.Metoda = 1 AND Nz(vk.NaJednotku, 0) = 0 GROUP BY vk.ID, vk.Naklady HAVING Sum(kk.Koeficient) <> 0) AS w "
     "ON w.ID = po.Vyuctovani) INNER JOIN VyuctovaniPomery AS k ON k.Vyuctovani = po.Vyuctovani AND k.Obdobi = po.Obdobi "
     "WHERE po.Osoby > 0"},
    // Each month a per-tenant row (Osoba) of such a settlement charges persons for, with the
    // month's price; by Zaverka as the prices are.
    {"VyuctovaniMesiceOsob",
     "SELECT c.Zaverka, x.ID AS Osoba, mx.Obdobi, mx.Mereno AS Osoby, c.NakladyMesice, c.OsobyMesice, c.CenaMesice "
     "FROM (VyuctovaniOsoby AS x INNER JOIN VyuctovaniPolozkyObdobi AS mx ON mx.Polozka = x.Polozka AND mx.Najemce = x.Najemce "
     "AND mx.Obdobi >= x.ObdobiOd AND mx.Obdobi <= x.ObdobiDo) "
     "INNER JOIN VyuctovaniCenyOsob AS c ON c.Vyuctovani = x.Vyuctovani AND c.Obdobi = mx.Obdobi "
     "WHERE Nz(mx.VynechatVypocet, False) = False AND mx.Mereno > 0"},
    // The per-tenant rows (ID) of a settlement by meters or of hot water whose quantity is an
    // estimate, not what the tenant's months measured: the split gave the run a share of its
    // unit's water by persons or by months. Only a unit with a change of tenant (more rows than
    // one) is split, and only one that measured water has anything to estimate; a row by its own
    // water holds what its months measured (a part of a month, his), to within what the letters'
    // three places show.
    // Znacka follows the quantity on the letters, Poznamka tells the tenant what it means; the
    // closing's statement, whose column of bases is narrower, takes a sign and its own note.
    {"VyuctovaniOdhady",
     "SELECT o.ID, ' (odhad)' AS Znacka, 'Údaj „(odhad)“ u vašeho základu znamená, že odečty měřidel jednotky neukazují spotřebu právě za "
     "vaše měsíce užívání: vaše spotřeba je proto odhadnuta jako váš podíl na spotřebě jednotky podle počtu osob, "
     "případně podle počtu měsíců.' AS Poznamka, ' *' AS ZnackaZaverky, 'Váš základ označený * je odhad: odečty měřidel jednotky "
     "neukazují spotřebu právě za vaše měsíce užívání, vaše spotřeba je proto odhadnuta jako váš podíl na spotřebě jednotky podle "
     "počtu osob, případně podle počtu měsíců.' AS PoznamkaZaverky FROM (VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON v.ID = o.Vyuctovani) "
     "INNER JOIN VyuctovaniPolozky AS p ON p.ID = o.Polozka "
     "WHERE v.Metoda IN (2, 4, 16) AND Nz(p.Mnozstvi_vody, 0) <> 0 "
     "AND (SELECT Count(x.ID) FROM VyuctovaniOsoby AS x WHERE x.Polozka = o.Polozka) > 1 "
     "AND Abs(Nz(o.Mnozstvi_vody, 0) - Nz((SELECT Sum(m.Mnozstvi_vody) FROM VyuctovaniPolozkyObdobi AS m "
     "WHERE m.Polozka = o.Polozka AND m.Najemce = o.Najemce AND m.Obdobi >= o.ObdobiOd AND m.Obdobi <= o.ObdobiDo), 0)) >= 0.0005"},
    // The account a paper asking a tenant to pay names, by unit (Pasport): the account of the
    // unit's newest prescription that carries one (the newest period, of it the last made), else
    // the nearest of its floor, house and estate that has one (as the monthly run gives it), else
    // the first of the list, so that every letter of one rent names one account.
    {"UctyJednotek",
     "SELECT j.ID AS Pasport, IIf(k.BankovniUcet Is Not Null, k.BankovniUcet, IIf(Nz(f.BankovniUcet, 0) <> 0, f.BankovniUcet, "
     "IIf(Nz(g.BankovniUcet, 0) <> 0, g.BankovniUcet, IIf(Nz(h.BankovniUcet, 0) <> 0, h.BankovniUcet, "
     "(SELECT Min(a.ID) FROM BankovniUcty AS a))))) AS BankovniUcet "
     "FROM (((Pasporty AS j LEFT JOIN Pasporty AS f ON f.ID = j.ParentID) LEFT JOIN Pasporty AS g ON g.ID = f.ParentID) "
     "LEFT JOIN Pasporty AS h ON h.ID = g.ParentID) "
     "LEFT JOIN (SELECT q.Pasport, q.BankovniUcet FROM Predpisy AS q INNER JOIN (SELECT w.Pasport, Max(w.ID) AS Posledni "
     "FROM Predpisy AS w INNER JOIN (SELECT e.Pasport, Max(e.Obdobi) AS Obdobi FROM Predpisy AS e "
     "WHERE Nz(e.BankovniUcet, 0) <> 0 GROUP BY e.Pasport) AS m ON m.Pasport = w.Pasport AND m.Obdobi = w.Obdobi "
     "WHERE Nz(w.BankovniUcet, 0) <> 0 GROUP BY w.Pasport) AS l ON l.Posledni = q.ID) AS k ON k.Pasport = j.ID "
     "WHERE j.Level = 5"},
    // A tenant's meter record (ID of VyuctovaniMeridla) that is his share of the difference of
    // the readings bounding it: that difference (Rozdil, times a radiator's factor) in the
    // settlement's unit, the months it is shared over (Rozsah, "01–06/2025") and, where it is his
    // months' part of them, his months of theirs (Zlomek, "5/6"; none where a reading falls
    // within his months). The readings are found by the states the record keeps: the start one
    // the last read up to his first month (read in that month, it handed the unit over to him),
    // the end one the first after it up to the period's end. A hand-over reading dated in the
    // month after his last counts for his last: the end is moved back where that alone makes his
    // months' part come out as stored. Where one reading falls within his months it is named
    // (Mezi, "odečet 06/2025: 61,4"); where more do, the first and the last (a register counts
    // up: "odečty 03/2025: 55,0 až 06/2025: 61,4"), all he needs to count his share. A meter read per period keeps no states and has none.
    {"VyuctovaniMeridlaRozdily",
     "SELECT d.ID, d.Rozdil, d.Jednotka, d.Mezi, IIf(d.Od = d.Do, Right('0' & (d.Do Mod 12 + 1), 2) & '/' & (d.Do \\ 12), "
     "Right('0' & (d.Od Mod 12 + 1), 2) & IIf(d.Od \\ 12 = d.Do \\ 12, '', '/' & (d.Od \\ 12)) & '–' "
     "& Right('0' & (d.Do Mod 12 + 1), 2) & '/' & (d.Do \\ 12)) AS Rozsah, "
     "IIf(Abs(d.Rozdil * d.Podilu / (d.Do - d.Od + 1) - d.Spotreba) < 0.0006, d.Podilu & '/' & (d.Do - d.Od + 1), Null) AS Zlomek "
     "FROM (SELECT c.ID, c.Rozdil, c.Jednotka, c.Mezi, c.Spotreba, c.Od, c.Do, "
     "IIf(c.Posledni < c.Do, c.Posledni, c.Do) - IIf(c.Prvni > c.Od, c.Prvni, c.Od) + 1 AS Podilu "
     "FROM (SELECT b.ID, b.Rozdil, b.Jednotka, b.Mezi, b.Spotreba, b.Prvni, b.Posledni, b.Od, IIf(b.Posun, b.Do - 1, b.Do) AS Do "
     "FROM (SELECT a.ID, a.Rozdil, a.Jednotka, a.Mezi, a.Spotreba, a.Prvni, a.Posledni, a.Od, a.Do, "
     "(a.Do = a.Posledni + 1 AND Abs(a.Rozdil * (a.Posledni - IIf(a.Prvni > a.Od, a.Prvni, a.Od) + 1) "
     "/ IIf(a.Do > a.Od, a.Do - a.Od, 1) - a.Spotreba) < 0.0006) AS Posun "
     "FROM (SELECT r.ID, r.Rozdil, r.Jednotka, r.Spotreba, "
     "IIf(r.MeziOd = r.MeziDo And r.MeziMin = r.MeziMax, 'odečet ' & Right(r.MeziDo, 2) & '/' & Left(r.MeziDo, 4) & ': ' "
     "& Format(r.MeziMax, '#,##0.0##'), IIf(r.MeziOd < r.MeziDo, 'odečty ' & Right(r.MeziOd, 2) & '/' & Left(r.MeziOd, 4) & ': ' "
     "& Format(r.MeziMin, '#,##0.0##') & ' až ' & Right(r.MeziDo, 2) & '/' & Left(r.MeziDo, 4) & ': ' "
     "& Format(r.MeziMax, '#,##0.0##'), Null)) AS Mezi, r.Prvni, r.Posledni, r.Konec AS Do, "
     "IIf(r.OdecetOd >= r.PrvniText, r.Prvni, IIf(r.Odecet + 1 < r.Zacatek, r.Zacatek, r.Odecet + 1)) AS Od "
     "FROM (SELECT m.ID, m.Spotreba, o.ObdobiOd AS PrvniText, "
     "IIf(v.Merna_jednotka = 'm3' Or v.Merna_jednotka Is Null, 'm³', v.Merna_jednotka) AS Jednotka, "
     "(m.Konecny_stav - m.Pocatecni_stav) * IIf(k.Urceni = 3 And Nz(k.Koeficient_UF, 1) > 0, Nz(k.Koeficient_UF, 1), 1) AS Rozdil, "
     "Val(Left(o.ObdobiOd, 4)) * 12 + Val(Right(o.ObdobiOd, 2)) - 1 AS Prvni, "
     "Val(Left(o.ObdobiDo, 4)) * 12 + Val(Right(o.ObdobiDo, 2)) - 1 AS Posledni, "
     "Val(Left(v.ObdobiOd, 4)) * 12 + Val(Right(v.ObdobiOd, 2)) - 1 AS Zacatek, "
     "(SELECT Max(h.OdecetObdobi) FROM MeridlaHodnoty AS h WHERE h.Meridlo = k.ID "
     "AND Abs(h.Hodnota - m.Pocatecni_stav) < 0.0005 AND h.OdecetObdobi <= o.ObdobiOd) AS OdecetOd, "
     "(SELECT Val(Left(Max(h.OdecetObdobi), 4)) * 12 + Val(Right(Max(h.OdecetObdobi), 2)) - 1 FROM MeridlaHodnoty AS h "
     "WHERE h.Meridlo = k.ID AND Abs(h.Hodnota - m.Pocatecni_stav) < 0.0005 AND h.OdecetObdobi <= o.ObdobiOd) AS Odecet, "
     "(SELECT Val(Left(Min(h.OdecetObdobi), 4)) * 12 + Val(Right(Min(h.OdecetObdobi), 2)) - 1 FROM MeridlaHodnoty AS h "
     "WHERE h.Meridlo = k.ID AND Abs(h.Hodnota - m.Konecny_stav) < 0.0005 AND h.OdecetObdobi >= o.ObdobiOd "
     "AND h.OdecetObdobi <= v.ObdobiDo) AS Konec, "
     "(SELECT Min(h.OdecetObdobi) FROM MeridlaHodnoty AS h WHERE h.Meridlo = k.ID AND h.OdecetObdobi >= o.ObdobiOd "
     "AND h.OdecetObdobi < o.ObdobiDo AND Abs(h.Hodnota - m.Pocatecni_stav) >= 0.0005 "
     "AND Abs(h.Hodnota - m.Konecny_stav) >= 0.0005) AS MeziOd, "
     "(SELECT Max(h.OdecetObdobi) FROM MeridlaHodnoty AS h WHERE h.Meridlo = k.ID AND h.OdecetObdobi >= o.ObdobiOd "
     "AND h.OdecetObdobi < o.ObdobiDo AND Abs(h.Hodnota - m.Pocatecni_stav) >= 0.0005 "
     "AND Abs(h.Hodnota - m.Konecny_stav) >= 0.0005) AS MeziDo, "
     "(SELECT Min(h.Hodnota) FROM MeridlaHodnoty AS h WHERE h.Meridlo = k.ID AND h.OdecetObdobi >= o.ObdobiOd "
     "AND h.OdecetObdobi < o.ObdobiDo AND Abs(h.Hodnota - m.Pocatecni_stav) >= 0.0005 "
     "AND Abs(h.Hodnota - m.Konecny_stav) >= 0.0005) AS MeziMin, "
     "(SELECT Max(h.Hodnota) FROM MeridlaHodnoty AS h WHERE h.Meridlo = k.ID AND h.OdecetObdobi >= o.ObdobiOd "
     "AND h.OdecetObdobi < o.ObdobiDo AND Abs(h.Hodnota - m.Pocatecni_stav) >= 0.0005 "
     "AND Abs(h.Hodnota - m.Konecny_stav) >= 0.0005) AS MeziMax "
     "FROM ((VyuctovaniMeridla AS m INNER JOIN VyuctovaniOsoby AS o ON o.ID = m.Osoba) "
     "INNER JOIN Vyuctovani AS v ON v.ID = o.Vyuctovani) "
     "INNER JOIN Meridla AS k ON k.VyrobniCislo = m.Vyrobni_cislo AND k.Pasport = o.Pasport "
     "WHERE Nz(m.Obdobi, '') <> '' AND Nz(k.MetodaOdectu, 1) <> 2 AND Abs((m.Konecny_stav - m.Pocatecni_stav) "
     "* IIf(k.Urceni = 3 And Nz(k.Koeficient_UF, 1) > 0, Nz(k.Koeficient_UF, 1), 1) - m.Spotreba) >= 0.005) AS r "
     "WHERE r.OdecetOd Is Not Null AND r.Konec Is Not Null) AS a WHERE a.Do >= a.Od) AS b) AS c) AS d"},
    // A per-tenant row's (ID, of the settlement Vyuctovani) difference, advances less costs
    // (Rozdil); none on the owner's share (a spell the unit stood empty), whose advances nobody
    // paid, so that no total reads it as owed or owed back.
    // Each per-tenant row's months (Mesicu): those from its first to its last, none for a part of
    // a month (a row of the month stored after the month's own, with its tenant of fewer days),
    // whose tenant is billed what the meters measured for him and no share of whole months.
    {"VyuctovaniMesiceRadku",
     "SELECT o.ID, (Val(Left(o.ObdobiDo, 4)) - Val(Left(o.ObdobiOd, 4))) * 12 + Val(Right(o.ObdobiDo, 2)) "
     "- Val(Right(o.ObdobiOd, 2)) + 1 - IIf(c.ID Is Null, 0, 1) AS Mesicu "
     "FROM VyuctovaniOsoby AS o LEFT JOIN (SELECT m.ID, m.Polozka, m.Obdobi, m.Najemce FROM VyuctovaniPolozkyObdobi AS m "
     "INNER JOIN (SELECT d.Polozka, d.Obdobi, Min(d.ID) AS Prvni FROM VyuctovaniPolozkyObdobi AS d GROUP BY d.Polozka, d.Obdobi "
     "HAVING Count(d.ID) > 1) AS f ON f.Polozka = m.Polozka AND f.Obdobi = m.Obdobi WHERE m.ID <> f.Prvni) AS c "
     "ON c.Polozka = o.Polozka AND c.Obdobi = o.ObdobiOd AND c.Obdobi = o.ObdobiDo AND c.Najemce = o.Najemce"},
    {"VyuctovaniRozdily", "SELECT o.ID, o.Vyuctovani, IIf(Nz(o.Najemce, 0) = 0, Null, o.Predepsano - o.Naklady) AS Rozdil "
                          "FROM VyuctovaniOsoby AS o"},
    // Each per-tenant row's (ID, of the settlement Vyuctovani) quantity as his letter gives it
    // (Zaklad): his hot water, his part of the area of an area or heating settlement, else what the
    // row holds. The part of the area is the area times the weights of his months over the
    // weights of all (Cast, Celek), his months over all where the months weigh alike, so that a
    // unit's tenants add up to its area. A design of one settlement names it as a constant
    // (WHERE Vyuctovani = …), so that only its rows are reckoned; only the settlements whose
    // months weigh unlike have theirs summed.
    {"VyuctovaniPodily",
     "SELECT q.ID, q.Vyuctovani, q.Cast, q.Celek, IIf(q.Metoda = 16, q.Mnozstvi_vody, IIf(q.Metoda = 8 Or q.Metoda = 32, "
     "q.Mereno * q.Cast / IIf(q.Celek = 0, 1, q.Celek), q.Mereno)) AS Zaklad "
     "FROM (SELECT o.ID, o.Vyuctovani, o.Mereno, o.Mnozstvi_vody, v.Metoda, IIf(k.ID Is Null, o.Mesicu, k.Cast) AS Cast, "
     "IIf(k.ID Is Null, v.Mesicu, k.Celek) AS Celek "
     "FROM ((SELECT ow.ID, ow.Vyuctovani, ow.Mereno, ow.Mnozstvi_vody, "
     "(Val(Left(ow.ObdobiDo, 4)) - Val(Left(ow.ObdobiOd, 4))) * 12 + Val(Right(ow.ObdobiDo, 2)) - Val(Right(ow.ObdobiOd, 2)) + 1 AS Mesicu "
     "FROM VyuctovaniOsoby AS ow) AS o "
     "INNER JOIN (SELECT vw.ID, vw.Metoda, "
     "(Val(Left(vw.ObdobiDo, 4)) - Val(Left(vw.ObdobiOd, 4))) * 12 + Val(Right(vw.ObdobiDo, 2)) - Val(Right(vw.ObdobiOd, 2)) + 1 AS Mesicu "
     "FROM Vyuctovani AS vw) AS v ON v.ID = o.Vyuctovani) "
     "LEFT JOIN (SELECT wo.ID, Sum(IIf(wp.Obdobi >= wo.ObdobiOd And wp.Obdobi <= wo.ObdobiDo, wp.Koeficient, 0)) AS Cast, "
     "Sum(wp.Koeficient) AS Celek FROM (VyuctovaniOsoby AS wo INNER JOIN (SELECT pv.Vyuctovani FROM VyuctovaniPomery AS pv "
     "GROUP BY pv.Vyuctovani HAVING Max(pv.Koeficient) <> Min(pv.Koeficient)) AS xv ON xv.Vyuctovani = wo.Vyuctovani) "
     "INNER JOIN VyuctovaniPomery AS wp ON wp.Vyuctovani = wo.Vyuctovani GROUP BY wo.ID) AS k ON k.ID = o.ID) AS q"},
    // Each unit as a settlement names it, by the passport of the settlement or the closing (Celek:
    // every passport above the unit, and no other) and the unit: a house's settlement (or a
    // floor's) by the unit's caption, a group's by the unit's house and caption, since every house
    // has its "byt č. 01". ObjektKlic (the two passports) tells the units apart where captions do
    // not; DumObjektu is the unit's house, Caption the unit's own. Made from the passport tree,
    // not from the settlements' items, so that a design reading one settlement does not read the
    // units of all of them.
    {"VyuctovaniObjekty",
     "SELECT c.ID AS Celek, j.ID AS Pasport, c.ID & '/' & j.ID AS ObjektKlic, j.Caption, j.DumObjektu, "
     "IIf(c.Level < 3, j.DumObjektu & ' – ' & j.Caption, j.Caption) AS Objekt "
     "FROM (SELECT u.ID, u.Caption, IIf(f.Level = 3, f.Caption, h.Caption) AS DumObjektu, "
     "f.ID AS Nad1, h.ID AS Nad2, g.ID AS Nad3, k.ID AS Nad4 "
     "FROM (((Pasporty AS u LEFT JOIN Pasporty AS f ON u.ParentID = f.ID) LEFT JOIN Pasporty AS h ON f.ParentID = h.ID) "
     "LEFT JOIN Pasporty AS g ON h.ParentID = g.ID) LEFT JOIN Pasporty AS k ON g.ParentID = k.ID WHERE u.Level = 5) AS j "
     "INNER JOIN Pasporty AS c ON c.ID IN (j.Nad1, j.Nad2, j.Nad3, j.Nad4)"},
};

bool EnsureQueries(jet::Database& db)
{
    for (const auto& [name, text] : kQueries) {
        const QString query = QString::fromLatin1(name), sql = QString::fromUtf8(text);
        const jet::QueryInfo* stored = db.schema().query(query);
        if (!stored && !db.schema().createQuery({query, sql}))
            return false;
        if (stored && stored->sql != sql && !db.schema().setQuerySql(query, sql))
            return false;
    }
    return true;
}

} // namespace

QStringList SestavySchema::ReportTables()
{
    QStringList names;
    for (const auto& table : kTables)
        names << QString::fromLatin1(table.first);
    return names;
}

QStringList SestavySchema::AttachedTables()
{
    return {QStringLiteral("Adresar"), QStringLiteral("BankovniUcty"), QStringLiteral("DruhySluzeb"),
            QStringLiteral("Meridla"), QStringLiteral("MeridlaHodnoty"), QStringLiteral("MeridlaProtokoly"),
            QStringLiteral("Mistnosti"), QStringLiteral("Najemce"), QStringLiteral("Najemne"),
            QStringLiteral("NajemneSlevy"), QStringLiteral("NajemneSlozky"), QStringLiteral("Najemnici"),
            QStringLiteral("NajemZakladni"), QStringLiteral("Pasporty"), QStringLiteral("Predpisy"),
            QStringLiteral("PredpisyPlatby"), QStringLiteral("PredpisyPolozky"), QStringLiteral("PredpisyTypy"),
            QStringLiteral("PrijatePlatby"), QStringLiteral("Revize"), QStringLiteral("RevizePolozky"),
            QStringLiteral("RevizeTypy"), QStringLiteral("Spolubydlici"), QStringLiteral("Upominky"),
            QStringLiteral("UpominkyPredpisy"), QStringLiteral("VybaveniBytu"), QStringLiteral("Vyuctovani"),
            QStringLiteral("VyuctovaniMeridla"), QStringLiteral("VyuctovaniPolozky"),
            QStringLiteral("VyuctovaniPolozkyObdobi"), QStringLiteral("VyuctovaniOsoby"),
            QStringLiteral("VyuctovaniZaverka"), QStringLiteral("VyuctovaniZaverkaPolozky"),
            QStringLiteral("VyuctovaniZaverkaVyuctovani")};
}

bool SestavySchema::Ensure(const QString& path)
{
    // A link in the file's place would have the report file made or changed wherever it points.
    if (QFileInfo(path).isSymLink())
        return false;
    const auto db = QFileInfo::exists(path) ? jet::Database::open(path) : jet::Database::create(path);
    if (!db)
        return false;
    for (const auto& [name, ddl] : kTables)
        if (!db->tableDefs().contains(QString::fromLatin1(name)) && !db->execute(QString::fromLatin1(ddl)))
            return false;
    for (const auto& [table, column] : kAddedColumns) {
        const QString definition = QString::fromLatin1(column);
        if (db->query(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(definition.section(u' ', 0, 0), QString::fromLatin1(table))))
            continue;
        db->clearError();
        if (!db->execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QString::fromLatin1(table), definition)))
            return false;
    }
    return EnsureQueries(*db);
}
