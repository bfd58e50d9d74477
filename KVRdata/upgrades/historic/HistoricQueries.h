#pragma once
// Saved queries that both the historic upgrade steps and the creation of a new data file
// store, so the text lives once.

namespace HistoricQueries {

// Every person of the register with a display name and a one-line street address, ordered by
// the display name.
inline constexpr char sqlNajemnici2Name[] = "sqlNajemnici2";
inline constexpr char sqlNajemnici2[] =
    "SELECT Najemnici.*, IIf([TypPoplatnika]=1,[Prijmeni] & ' ' & [Jmeno],[ObchJmeno]) AS Nazev, [Ulice] & "
    "IIf([CisloOrientacni] & [CisloPopisne] & ''<>'',' ','') & [CisloPopisne] & IIf(([CisloOrientacni] & ''<>'') And "
    "([CisloPopisne] & ''<>''),'/','') & [CisloOrientacni] AS UliceFull\r\n"
    "From Najemnici\r\n"
    "ORDER BY IIf([TypPoplatnika]=1,[Prijmeni] & ' ' & [Jmeno],[ObchJmeno]);";

} // namespace HistoricQueries
