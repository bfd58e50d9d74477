/*
 * Turns the settings and a document's kind into paths, and decides which files and names are
 * acceptable. UlozneAdresar picks the folder of the kind and Umisteni resolves it against the data
 * file's folder; CilKopie or CilDleVzoru then builds the target in it, and Zkopiruj makes the
 * copy. The static checks, filters and captions do not depend on the settings.
 */
#include "KVRZaklad/persons/cDokumentySoubory.h"

#include "KVRZaklad/persons/enmKVRTypDokumentu.h"
#include "platform/core/home/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Cuts after the last separator of either style, whatever the platform: "C:\Texty\a.doc" gives
// "a.doc". Without a separator both searches return -1, so the cut starts at 0 and the whole text
// stays.
QString DokumentySouboryName(const QString& Path)
{
    return Path.mid(std::max(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\')) + 1);
}

const QString kDokumentySouboryText = QStringLiteral("Textové dokumenty (*.doc);;Textové dokumenty (*.rtf)");
const QString kDokumentySouboryTable = QStringLiteral("Tabulky Excel (*.xls)");
const QString kDokumentySouboryAll = QStringLiteral("Všechny soubory (*)");

} // namespace

QString cDokumentySoubory::UlozneAdresar(int TypDokumentu) const
{
    if (!m_Nastaveni.Adresare)
        return {};
    switch (TypDokumentu) {
    case kvrDokumentyTypDokumentu_Text: return Umisteni(m_Nastaveni.Texty);
    case kvrDokumentyTypDokumentu_Tabulka: return Umisteni(m_Nastaveni.Tabulky);
    case kvrDokumentyTypDokumentu_Obrazky: return Umisteni(m_Nastaveni.Obrazky);
    case kvrDokumentyTypDokumentu_Vzory: return Umisteni(m_Nastaveni.Vzory);
    default: return {};
    }
}

QString cDokumentySoubory::Umisteni(const QString& Ulozena) const
{
    QString cesta = Ulozena.trimmed();
    // With no base folder known, a relative path comes back merely trimmed.
    if (cesta.isEmpty() || QDir::isAbsolutePath(cesta) || m_Nastaveni.Zaklad.isEmpty())
        return cesta;
    // Separators are unified first, as cleanPath can resolve ".." only between real separators:
    // "..\Texty" below "/data/kvr" becomes "/data/Texty".
    cesta.replace(u'\\', u'/');
    return QDir::cleanPath(QDir(m_Nastaveni.Zaklad).filePath(cesta));
}

QString cDokumentySoubory::CilKopie(const QString& Adresar, const QString& Zdroj)
{
    // "/d" and "/d/" both give "/d/a.doc". An empty folder would give "/a.doc" at the root, so an
    // empty result of UlozneAdresar must not be passed on.
    const bool closed = Adresar.endsWith(u'/') || Adresar.endsWith(u'\\');
    return Adresar + (closed ? QString() : QStringLiteral("/")) + DokumentySouboryName(Zdroj);
}

bool cDokumentySoubory::Zkopiruj(const QString& Zdroj, const QString& Cil)
{
    // QFile::copy refuses an existing target itself; asked first so that a folder counts too.
    return !QFileInfo::exists(Cil) && QFile::copy(Zdroj, Cil);
}

bool cDokumentySoubory::JeProgram(const QString& Path)
{
    static const QStringList programs{"exe", "com", "bat", "cmd", "sh", "desktop", "appimage", "jar"};
    const QString name = DokumentySouboryName(Path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension is tested by name alone, so it also counts for a file that does not exist:
    // "Setup.EXE" is a program.
    if (dot >= 0 && programs.contains(name.mid(dot + 1).toLower()))
        return true;
    const QFileInfo info(Path);
    // Folders usually carry the execute permission too, hence the test for a plain file.
    return info.isFile() && info.isExecutable();
}

bool cDokumentySoubory::JeTabulka(const QString& Path)
{
    const QString name = DokumentySouboryName(Path);
    const qsizetype dot = name.indexOf(u'.');
    return dot >= 0 && name.mid(dot + 1).startsWith(QLatin1String("xl"));
}

bool cDokumentySoubory::PlatnyNazev(const QString& Nazev)
{
    // Two dots are refused anywhere in the name, so "a..b" is turned down as well.
    return !Nazev.contains(u'/') && !Nazev.contains(u'\\') && !Nazev.contains(QLatin1String(".."));
}

QString cDokumentySoubory::CilDleVzoru(const QString& Adresar, const QString& Nazev, const QString& Pripona)
{
    // CilKopie drops whatever stands before a separator, so "a/b" would quietly become "b.doc";
    // PlatnyNazev has to accept the name first. The extension comes without its dot.
    return CilKopie(Adresar, Nazev + u'.' + Pripona);
}

QString cDokumentySoubory::PocatecniAdresar(int TypDokumentu)
{
    return home::programFolder()
        + (TypDokumentu == kvrDokumentyTypDokumentu_Vzory ? QStringLiteral("/Vzory") : QStringLiteral("/Dokumenty"));
}

QString cDokumentySoubory::Filtr(int TypDokumentu)
{
    // Qt's file dialogs split the filters at ";;". The kind's own come first; pictures have none
    // and fall to the default.
    switch (TypDokumentu) {
    case kvrDokumentyTypDokumentu_Text: return kDokumentySouboryText + QStringLiteral(";;") + kDokumentySouboryAll;
    case kvrDokumentyTypDokumentu_Tabulka: return kDokumentySouboryTable + QStringLiteral(";;") + kDokumentySouboryAll;
    case kvrDokumentyTypDokumentu_Vzory: return FiltrVzory();
    default: return kDokumentySouboryAll;
    }
}

QString cDokumentySoubory::FiltrNovy(bool Tabulka)
{
    return Filtr(Tabulka ? kvrDokumentyTypDokumentu_Tabulka : kvrDokumentyTypDokumentu_Text);
}

QString cDokumentySoubory::FiltrVzory()
{
    return kDokumentySouboryText + QStringLiteral(";;") + kDokumentySouboryTable + QStringLiteral(";;") + kDokumentySouboryAll;
}

QString cDokumentySoubory::NazevTypu(int TypDokumentu)
{
    switch (TypDokumentu) {
    case kvrDokumentyTypDokumentu_Text: return QStringLiteral("Text");
    case kvrDokumentyTypDokumentu_Tabulka: return QStringLiteral("Tabulka");
    case kvrDokumentyTypDokumentu_Obrazky: return QStringLiteral("obrázek");
    case kvrDokumentyTypDokumentu_Vzory: return QStringLiteral("Vzorový dokument");
    default: return {};
    }
}
