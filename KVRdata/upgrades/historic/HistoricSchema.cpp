/*
 * Lists, step by step, the tables, columns, indexes and queries that steps 1 to 7 add, and removes
 * them again on request. TakeBackTo walks down from BaseRevision, fetches each step's list through
 * AddedBy and passes it to takeAway, which drops columns through DropColumn. The first failed
 * statement stops the whole walk, and what was dropped before it is not put back here.
 */
#include "KVRdata/upgrades/historic/HistoricSchema.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Index.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/TableDefs.h"

#include <array>

namespace {

const std::array<HistoricSchema::StepObjects, HistoricSchema::BaseRevision + 1>& stepObjects()
{
    // The position in the array is the revision, hence the empty entry for 0: objects[3] holds
    // Najemne.Osvobozeni, which step 3 adds. The size follows BaseRevision, and std::array fills
    // missing entries with empty lists, so a raised BaseRevision without a new entry would compile
    // and take nothing away for that step.
    static const std::array<HistoricSchema::StepObjects, HistoricSchema::BaseRevision + 1> objects{{
        {},
        {{}, {"PrijatePlatby.ExportZelor", "PrijatePlatby.VS", "Predpisy.VS"}, {}, {}},
        {{}, {"NajemneSlozky.Osvobozeni", "PredpisyPolozky.Osvobozeni"}, {}, {}},
        {{}, {"Najemne.Osvobozeni"}, {}, {}},
        {{"Spolubydlici", "VybaveniBytu"}, {}, {}, {}},
        {{"ZelorKVRID", "Mistnosti", "Koupelna", "Klozet", "Vytapeni"},
         {"Pasporty.Najemce", "NajemZakladni.KoefRustu", "NajemZakladni.NajemM2", "NajemZakladni.NajemM2Old",
          "NajemZakladni.ZapPlocha", "NajemZakladni.NajemZaklad", "NajemZakladni.NajemVybaveni",
          "NajemZakladni.SlevaKvalita", "NajemZakladni.SlevaKvalitaKC", "NajemZakladni.Poloha",
          "NajemZakladni.PolohaKC", "NajemZakladni.Prirazka", "NajemZakladni.PrirazkaKC"},
         {},
         {}},
        {{"TypyBytuKody", "TypBytu"},
         {"NajemneDefinice.Osvobozeni", "DruhySluzeb.IDKey", "PasportyByty.VelikostBytu", "PasportyByty.ObytnaPlocha",
          "PasportyByty.OtapenaPlocha", "PasportyByty.CelkovaPlocha", "PasportyByty.VariabilniSymbol",
          "PasportyByty.CisloBytu", "PasportyByty.TypBytu", "Najemnici.ClenskeCislo", "Najemnici.VariabilniSymbol",
          "Najemnici.DruhClenstvi", "Najemnici.DatumClenstviOd", "Najemnici.DatumClenstviDo",
          "Najemnici.ClenskyPodil"},
         {},
         {}},
        {{"MeridlaProtokol", "HlasovaniUcastnici", "HlasovaniSkupiny", "HlasovaniOtazky", "HlasovaniVysledky"},
         {"NajemneSlozky.VybaveniBytu", "NajemneSlozky.Pouziti", "NajemneDefinice.VybaveniBytu",
          "NajemneDefinice.Pouziti", "DruhySluzeb.Pouziti", "PredpisyPolozky.Pouziti", "Meridla.VyrobniCislo",
          "Meridla.RokOvereni", "Meridla.DobaPlatnosti", "Meridla.PocatecniStav", "Meridla.KonecnyStav",
          "Meridla.Demontaz", "MeridlaHodnoty.PrvniHodnota", "MeridlaHodnoty.Protokol", "Meridla.RowGUID",
          "MeridlaHodnoty.RowGUID", "Najemne.RowGUID", "NajemneSlozky.RowGUID", "Najemne.Marked"},
         {"Meridla.Urceni"},
         {"sqlNajemnici2"}},
    }};
    return objects;
}

} // namespace

const HistoricSchema::StepObjects& HistoricSchema::AddedBy(int revision)
{
    // A static, since the function returns a reference that has to outlive the call.
    static const StepObjects none;
    return revision >= 1 && revision <= BaseRevision ? stepObjects()[std::size_t(revision)] : none;
}

bool HistoricSchema::TakeBackTo(jet::Database& engine, int revision, jet::Error* error)
{
    // With revision 5 the steps 7 and 6 are taken away; with 7 or more the loop does not run and
    // the result is true.
    for (int step = BaseRevision; step > revision; --step) {
        if (!takeAway(engine, AddedBy(step))) {
            if (error)
                *error = engine.lastError();
            return false;
        }
    }
    return true;
}

bool HistoricSchema::takeAway(jet::Database& engine, const StepObjects& objects)
{
    // A query that is missing is skipped; the other kinds are dropped without a test, so a missing
    // one fails the call.
    for (const QString& query : objects.queries)
        if (engine.queryDefs().contains(query) && !engine.queryDefs().Delete(query))
            return false;
    for (const QString& table : objects.tables)
        if (!engine.execute(QStringLiteral("DROP TABLE [%1];").arg(table)))
            return false;
    // "Meridla.Urceni" is cut at the dot into table Meridla and index Urceni.
    for (const QString& index : objects.indexes)
        if (!engine.execute(QStringLiteral("DROP INDEX [%1] ON [%2];").arg(index.section(u'.', 1), index.section(u'.', 0, 0))))
            return false;
    for (const QString& column : objects.columns)
        if (!DropColumn(engine, column.section(u'.', 0, 0), column.section(u'.', 1)))
            return false;
    return true;
}

bool HistoricSchema::DropColumn(jet::Database& engine, const QString& table, const QString& column)
{
    const auto def = engine.tableDefs().Item(table);
    if (!def)
        return engine.fail(jet::err::TableNotFound, table);
    // An index over several columns goes too if this column is one of them.
    for (const auto& index : def->Indexes().items())
        if (index->Fields().contains(column)
            && !engine.execute(QStringLiteral("DROP INDEX [%1] ON [%2];").arg(index->Name(), table)))
            return false;
    return engine.execute(QStringLiteral("ALTER TABLE [%1] DROP COLUMN [%2];").arg(table, column));
}
