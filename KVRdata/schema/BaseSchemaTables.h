#pragma once
// The base schema of a data file as data: per table its column list (name and Jet DDL type,
// two strings per column, names padded and bracketed as the CREATE TABLE text has them), the
// attributes and custom properties set on columns afterwards, and the index statements in
// the order they run. cDatabaseCreate walks these lists.
#include <span>

namespace baseschema {

// The engine's type codes of a custom property.
constexpr int dbInteger = 3;
constexpr int dbText = 10;

// An optional Boolean attribute: Unset leaves the column's own value.
enum class Flag { Unset, No, Yes };

// How a DefaultValue is passed: not at all, as the Boolean True, as a number or as a text.
enum class DefaultKind { None, Boolean, Number, Text };

struct DefaultValue {
    DefaultKind kind = DefaultKind::None;
    const char* value = nullptr;
};

struct FieldAttributes {
    const char* field;          // column name without brackets
    Flag allowZeroLength;
    DefaultValue defaultValue;
    Flag required;
};

struct FieldProperty {
    const char* field;
    const char* name;
    int type;                   // dbText or dbInteger
    const char* value;
};

// An INSERT whose GUID is made when it runs: head, 32 hex digits, tail.
struct SeedRow {
    const char* head;
    const char* tail;
};

struct Table {
    const char* name;
    std::span<const char* const> columns;      // name, type, name, type, ...
    std::span<const FieldAttributes> attributes; // in column order
    std::span<const FieldProperty> properties;   // in column order, a column's own in their order
    std::span<const char* const> indexes;      // CREATE INDEX statements
    const SeedRow* seed;
};

struct Relation {
    const char* table;          // primary table
    const char* foreignTable;
    const char* field;
    const char* foreignField;
    int attributes;             // sum of enmRelationTypes
};

// The 52 tables in the order of creation.
std::span<const Table* const> tables();
// The relations between them; each is made right after the later-created of its two tables.
std::span<const Relation> relations();

extern const Table Adresar;
extern const Table AdresarLide;
extern const Table AdresarPobocky;
extern const Table BytyVybaveni;
extern const Table Dodavatele;
extern const Table DruhySluzeb;
extern const Table Duvernik;
extern const Table FondOprav;
extern const Table FormaNajemneho;
extern const Table HlasovaniOtazky;
extern const Table HlasovaniSkupiny;
extern const Table HlasovaniUcastnici;
extern const Table HlasovaniVysledky;
extern const Table Kategorie;
extern const Table Klozet;
extern const Table Koupelna;
extern const Table Meridla;
extern const Table MeridlaHodnoty;
extern const Table MeridlaProtokol;
extern const Table Mistnosti;
extern const Table Najemce;
extern const Table Najemne;
extern const Table NajemneDefinice;
extern const Table NajemneDruh;
extern const Table NajemneSlevy;
extern const Table NajemneSlozky;
extern const Table Najemnici;
extern const Table NajemZakladni;
extern const Table ZelorKVRID;
extern const Table ParametryKVR;
extern const Table Pasporty;
extern const Table PasportyByty;
extern const Table PasportyDum;
extern const Table PasportyHodnoty;
extern const Table PasportyPatra;
extern const Table PasportyPolozky;
extern const Table PasportyProstory;
extern const Table PocetObyvatel;
extern const Table Predpisy;
extern const Table PredpisyPolozky;
extern const Table PrijatePlatby;
extern const Table Regiony;
extern const Table Skupiny;
extern const Table Spolubydlici;
extern const Table Tabulky;
extern const Table TypBytu;
extern const Table TypyBytuKody;
extern const Table VybaveniBytu;
extern const Table Vytahy;
extern const Table VytahyCastky;
extern const Table Vytapeni;
extern const Table VztahNajemce;

} // namespace baseschema
