/*
 * Times three SIPO file steps on a writable copy of the large agenda: the master file, a change
 * file after direct SQL edits, and that change file once more. The steps share one input record
 * and connection, so the order matters: the edits must fall between the master file and the first
 * change file. Confirmations raised on the way are answered by an installed prompt service, so
 * nobody has to sit at the run. A step that fails ends the run with 1.
 */
#include "tools/bench_predpisy/LargeSipoFiles.h"

#include "KVRZaklad/prescriptions/cSipoSoubory.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/prompt/Prompt.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <functional>

namespace {

// The clerk who confirms each file: collections that end, a file replaced, a period made again.
class SipoBenchAno : public prompt::IPrompt {
public:
    // A box that offers just Ok gets Ok; every other set of buttons gets Yes, even one that has no
    // Yes in it.
    prompt::Answer msgBox(const QString&, prompt::Buttons buttons, prompt::Icon, const QString&, int) override
    {
        return buttons == prompt::Buttons::Ok ? prompt::Answer::Ok : prompt::Answer::Yes;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString openFileName(const prompt::FileDialog&) override { return QString(); }
    QString saveFileName(const prompt::FileDialog&) override { return QString(); }
};

// Nothing is parsed: the file size is divided by 72, so 7,200 bytes print as 100 and a remainder
// is dropped. A file that cannot be opened gives -1.
qint64 SipoBenchLines(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.size() / 72 : -1;
}

// The result line is printed for a failed step too, marked FAILED; the caller decides whether to
// go on.
bool SipoBenchRun(const char* what, const std::function<bool()>& run, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = run();
    std::printf("%-52s %10.1f ms %8lld lines%s\n", what, timer.nsecsElapsed() / 1e6, static_cast<long long>(SipoBenchLines(path)),
                ok ? "" : "  FAILED");
    return ok;
}

} // namespace

int LargeSipoFiles(const QStringList& arguments)
{
    samplegen::OtevrenaAgenda agenda;
    if (!samplegen::OtevriVelkouAgendu(arguments, true, agenda))
        return 1;
    // A reference into the agenda, which therefore has to stay alive until the last step is done.
    cConnection& connection = *agenda.Connection;
    prompt::setService(std::make_shared<SipoBenchAno>());
    const cSipoSoubory soubory(agenda.Connection);
    const QString folder = agenda.Slozka.path();
    const cSipoSoubory::Vstup vstup{QStringLiteral("07"), QStringLiteral("274512"), QStringLiteral("Nájemné a služby"),
                                    folder + QStringLiteral("/ZM274512.TXT"), folder + QStringLiteral("/OP274512.TXT"),
                                    QDate::currentDate(), QString()};
    if (!SipoBenchRun("master file of every payer (VytvoritCelyKmen)", [&] { return soubory.VytvoritCelyKmen(vstup).has_value(); },
                      vstup.Soubor))
        return 1;
    // A month's changes in the latest period: one payer in twenty pays more, one in a hundred
    // leaves, one in a hundred gets a new number.
    const QString latest = QStringLiteral("(SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1)");
    // The three groups are disjoint, as IDs ending in 01 or 02 are no multiples of 20. The 25 is
    // added to each line, so a prescription with five lines rises by 125. ID 102 gets the number
    // 9000000102: a 9, then the ID padded to nine digits. The first statement that fails stops the
    // chain.
    const bool changed =
        connection.Execute(QStringLiteral("UPDATE PredpisyPolozky SET Castka = Castka + 25 WHERE Predpis IN (SELECT ID FROM "
                                          "Predpisy WHERE Obdobi = %1 AND Najemnik Mod 20 = 0);").arg(latest))
        && connection.Execute(QStringLiteral("UPDATE Najemnici SET SIPO = Null WHERE ID Mod 100 = 1;"))
        && connection.Execute(QStringLiteral("UPDATE Najemnici SET SIPO = '9' & Right('000000000' & ID, 9) WHERE ID Mod 100 = 2;"));
    if (!changed) {
        std::fprintf(stderr, "the month's changes cannot be made\n");
        return 1;
    }
    if (!SipoBenchRun("change file after a month (VytvoritZmenovySoubor)",
                      [&] { return soubory.VytvoritZmenovySoubor(vstup).has_value(); }, vstup.Soubor))
        return 1;
    // No data is changed since the previous call and the input is the same, so the difference in
    // time comes from making the period a second time.
    return SipoBenchRun("the same period again (against the same report)", [&] { return soubory.VytvoritZmenovySoubor(vstup).has_value(); },
                        vstup.Soubor)
        ? 0
        : 1;
}
