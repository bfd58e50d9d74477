#pragma once
// Every command of the program by its name: the windows the registry makes, the actions it
// runs. Registration and callers name a command only as cmd::frmNajemnici, so a misspelt name
// fails the build instead of showing "not available" when it is chosen. The names are kept in
// settings, toolbars and help keys: a value never changes.
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// A command's name; only cmd below makes one. The default is no command.
class cCommandName {
public:
    constexpr cCommandName() = default;
    constexpr QLatin1StringView View() const { return QLatin1StringView(m_Text); }
    QString ToString() const { return QString::fromLatin1(m_Text); }
    // Wherever a text is wanted (an object name, a settings key), the name is that text.
    operator QString() const { return ToString(); }
    constexpr bool IsEmpty() const { return m_Text[0] == '\0'; }
    friend bool operator==(cCommandName a, cCommandName b) { return a.View() == b.View(); }
    // A window's object name against the command that made it.
    friend bool operator==(const QString& a, cCommandName b) { return a == b.View(); }

private:
    friend struct cmd;
    constexpr explicit cCommandName(const char* Text) : m_Text(Text) {}

    const char* m_Text = "";
};

// One line a command; its name is the constant's.
#define KVR_COMMAND_NAMES(X) \
    X(ExportZelor) \
    X(OtevriPasportBytu) \
    X(OtevriPasportDomu) \
    X(OtevriPasportLevel) \
    X(OtevriPasportProstoru) \
    X(OtevriPredpis) \
    X(PredpisyArchivStart) \
    X(PrijatePlatbyUhradyExport) \
    X(PrijatePlatbyUhradyImport) \
    X(RevizeRychlyPrehled) \
    X(RevizeRychlyPrehledStartup) \
    X(ZobrazObjekt) \
    X(ZobrazPlatbu) \
    X(frmAdresy) \
    X(frmAdresyDetail) \
    X(frmCiselnikKonstrukce) \
    X(frmDefineUsers) \
    X(frmDodaciPosty) \
    X(frmDodavatel) \
    X(frmDokumenty) \
    X(frmDruhySluzeb) \
    X(frmDuvernik) \
    X(frmExportKodyKVR) \
    X(frmFondOprav) \
    X(frmFormaNajmu) \
    X(frmHlasovani) \
    X(frmKatUrady) \
    X(frmKategorieBytu) \
    X(frmKlozet) \
    X(frmKoupelna) \
    X(frmLevelVlastnosti) \
    X(frmMajetkovaSkupina) \
    X(frmMajetkoveSkupiny) \
    X(frmMeridla) \
    X(frmMeridlaKVymene) \
    X(frmMeridlaProtokoly) \
    X(frmMeridlaVDome) \
    X(frmMistnosti) \
    X(frmMistnostiModal) \
    X(frmMoznosti) \
    X(frmNajemce) \
    X(frmNajemne) \
    X(frmNajemnePredpisNew) \
    X(frmNajemneSablony) \
    X(frmNajemneSlevy) \
    X(frmNajemneZakladni) \
    X(frmNajemneZakladniPrehled) \
    X(frmNajemnici) \
    X(frmNaklady) \
    X(frmObceCR) \
    X(frmOdectyMeridel) \
    X(frmOkresniMesta) \
    X(frmPasportBytu) \
    X(frmPasportDomu) \
    X(frmPasportDomuWizard) \
    X(frmPasportExplorer) \
    X(frmPasportProstor) \
    X(frmPasportsTree) \
    X(frmPocetObyvatel) \
    X(frmPredpisyArchiv) \
    X(frmPredpisyArchivCiSoft) \
    X(frmPredpisyArchivDlg) \
    X(frmPredpisyArchivSipo) \
    X(frmPredpisyArchivUpominky) \
    X(frmPredpisyArchivUpominkyList) \
    X(frmPredpisyArchivUser) \
    X(frmPredpisyExport) \
    X(frmPredpisyExportDouble) \
    X(frmPredpisyExportPohoda) \
    X(frmPrehledyPlateb) \
    X(frmPrehledyPlatebNeplatici) \
    X(frmPrehledyPlatebSluzby) \
    X(frmPrehledyUzivatelu) \
    X(frmPrijatePlatby) \
    X(frmPrijatePlatbyDlg) \
    X(frmPrijatePlatbyExport) \
    X(frmPrijatePlatbyExportPohoda) \
    X(frmPrijatePlatbyExportSymbol) \
    X(frmPrijatePlatbyImport) \
    X(frmPrijatePlatbyImportPohoda) \
    X(frmPrijatePlatbyInfo1) \
    X(frmPripojeniDat) \
    X(frmPrirazeniPlatebCastecne) \
    X(frmPrirazeniPlatebPredpisy) \
    X(frmReportsText) \
    X(frmRevize) \
    X(frmRevizeAlert) \
    X(frmRevizeDlg) \
    X(frmRevizeTypy) \
    X(frmSIPOKody) \
    X(frmSestavyKmenoveListy) \
    X(frmSestavyZkracenyVypis) \
    X(frmSkupinySeznam) \
    X(frmTypyBytuKody) \
    X(frmUkolyStartup) \
    X(frmVlivPolohyMistnosti) \
    X(frmVybaveniBytu) \
    X(frmVystupyZaplZalohy) \
    X(frmVytahy) \
    X(frmVytapeni) \
    X(frmVyuctovani) \
    X(frmVyuctovaniDetail) \
    X(frmVyuctovaniMeridla) \
    X(frmVyuctovaniPrehled) \
    X(frmVyuctovaniTUV) \
    X(frmVyuctovaniZaverky) \
    X(frmVztahNajemceKBytu) \
    X(frmZmenyHodnot) \
    X(mnuNajemnePrirazeniCastecne) \
    X(mnuNajemnePrirazeniPlateb) \
    X(mnuSpravaExportDruhySluzeb) \
    X(mnuSpravaExportNajemneAll) \
    X(mnuSpravaExportNajemnici)

struct cmd {
#define KVR_COMMAND(Name) static constexpr cCommandName Name{#Name};
    KVR_COMMAND_NAMES(KVR_COMMAND)
#undef KVR_COMMAND

    // The command a lower library names by text (a table of windows); no command when none
    // is so called.
    static cCommandName Find(QStringView Text);
};
