// The document register's files: storage folders, copies that never replace a file, program
// files refused, template names and kinds.
#include "KVRZaklad/persons/cDokumentySoubory.h"

#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DokumentySoubory, StorageFolderOnlyWithTheSwitchAndAFolder)
{
    // The folders stand in the order of the document kinds 1 to 4. Kind 2 has no folder and kind 3
    // only a blank, and both must come back as "".
    cDokumentySoubory::Nastaveni nastaveni{true, "/dok/texty", "", " ", "/dok/vzory", ""};
    const cDokumentySoubory zapnuto(nastaveni);
    EXPECT_EQ(zapnuto.UlozneAdresar(1), "/dok/texty");
    EXPECT_EQ(zapnuto.UlozneAdresar(2), "");
    EXPECT_EQ(zapnuto.UlozneAdresar(3), "");
    EXPECT_EQ(zapnuto.UlozneAdresar(4), "/dok/vzory");
    // With the switch off even the filled folder of kind 1 is not offered.
    nastaveni.Adresare = false;
    EXPECT_EQ(cDokumentySoubory(nastaveni).UlozneAdresar(1), "");
}

TEST(DokumentySoubory, RelativeStoredPathsLieBelowTheDataFilesFolder)
{
    // The second folder is written with a backslash and comes back with a forward slash; the third
    // is absolute and must not be put below Zaklad.
    cDokumentySoubory::Nastaveni nastaveni{true, "Ukazka-dokumenty/Texty", "Ukazka-dokumenty\\Tabulky", "/dok/obrazky", "", ""};
    nastaveni.Zaklad = "/opt/kaveron/data";
    const cDokumentySoubory soubory(nastaveni);
    EXPECT_EQ(soubory.UlozneAdresar(1), "/opt/kaveron/data/Ukazka-dokumenty/Texty");
    EXPECT_EQ(soubory.UlozneAdresar(2), "/opt/kaveron/data/Ukazka-dokumenty/Tabulky");
    EXPECT_EQ(soubory.UlozneAdresar(3), "/dok/obrazky");
    EXPECT_EQ(soubory.UlozneAdresar(4), "");
    // Blanks around a stored path are dropped before it is joined to Zaklad. An empty path stays
    // empty instead of turning into the base folder itself.
    EXPECT_EQ(soubory.Umisteni(" Ukazka-dokumenty/Texty/Dopis.rtf "), "/opt/kaveron/data/Ukazka-dokumenty/Texty/Dopis.rtf");
    EXPECT_EQ(soubory.Umisteni("/home/spravce/Dopis.rtf"), "/home/spravce/Dopis.rtf");
    EXPECT_EQ(soubory.Umisteni(""), "");
}

TEST(DokumentySoubory, CopyTargetWithOrWithoutClosingSlash)
{
    EXPECT_EQ(cDokumentySoubory::CilKopie("/dok", "/data/Smlouva.doc"), "/dok/Smlouva.doc");
    EXPECT_EQ(cDokumentySoubory::CilKopie("/dok/", "/data/Smlouva.doc"), "/dok/Smlouva.doc");
    EXPECT_EQ(cDokumentySoubory::CilDleVzoru("/dok", "dopis", "doc"), "/dok/dopis.doc");
    // The extension is appended without looking at the name, so a name that already ends in .doc
    // gets a second one.
    EXPECT_EQ(cDokumentySoubory::CilDleVzoru("/dok", "dopis.doc", "doc"), "/dok/dopis.doc.doc");
}

TEST(DokumentySoubory, CopyNeverReplacesAFile)
{
    QTemporaryDir dir;
    const QString zdroj = dir.filePath("a.txt");
    const QString cil = dir.filePath("b.txt");
    kvrtest::writeFile(zdroj, "novy");
    EXPECT_TRUE(cDokumentySoubory::Zkopiruj(zdroj, cil));
    // The source changes between the two copies, so the content of the target shows whether the
    // second one wrote anything.
    kvrtest::writeFile(zdroj, "jiny");
    EXPECT_FALSE(cDokumentySoubory::Zkopiruj(zdroj, cil));
    EXPECT_EQ(kvrtest::readFile(cil), "novy");
}

TEST(DokumentySoubory, ProgramFilesByExtensionOrPermission)
{
    // Only the last extension counts and its case does not: "SETUP.EXE" is a program,
    // "archiv.exe.zip" is not. The test creates nothing under /nikde/, so these cases rest on the
    // name alone.
    const struct {
        const char* name;
        bool program;
    } cases[] = {{"setup.exe", true}, {"SETUP.EXE", true}, {"archiv.exe.zip", false}, {"spust.sh", true},
                 {"app.AppImage", true}, {"x.desktop", true}, {"a.jar", true}, {"b.BAT", true},
                 {"dopis.doc", false}, {"bez_pripony", false}, {"smlouva.byt.doc", false}};
    for (const auto& c : cases)
        EXPECT_EQ(cDokumentySoubory::JeProgram(QStringLiteral("/nikde/") + c.name), c.program) << c.name;

    QTemporaryDir dir;
    const QString skript = dir.filePath("poznamka.txt");
    // A script's first line does not make a text file a program; the owner's execute permission
    // set below does, whatever the extension.
    kvrtest::writeFile(skript, "#!/bin/sh\n");
    EXPECT_FALSE(cDokumentySoubory::JeProgram(skript));
    QFile::setPermissions(skript, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(cDokumentySoubory::JeProgram(skript));
}

TEST(DokumentySoubory, TemplateKindAndTypedNames)
{
    EXPECT_TRUE(cDokumentySoubory::JeTabulka("/v/sablona.xls"));
    EXPECT_TRUE(cDokumentySoubory::JeTabulka("/v/sablona.xlsx"));
    // The spreadsheet test is case-sensitive, unlike the program test above: .xls counts, .XLS
    // does not.
    EXPECT_FALSE(cDokumentySoubory::JeTabulka("/v/SABLONA.XLS"));
    EXPECT_FALSE(cDokumentySoubory::JeTabulka("/v/dopis-vzor.doc"));
    // A typed name must be a plain file name. Either kind of slash, or the step to the parent
    // folder, would lead out of the chosen folder.
    for (const char* bad : {"../x", "a/b", "a\\b", ".."})
        EXPECT_FALSE(cDokumentySoubory::PlatnyNazev(bad)) << bad;
    EXPECT_TRUE(cDokumentySoubory::PlatnyNazev("dopis.doc"));
}
