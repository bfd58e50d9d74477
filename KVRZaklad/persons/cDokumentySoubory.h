#pragma once
// Where the document register keeps its files and what it refuses: the storage folder of each
// kind, the copy into it (never over another file), program files, the names and filters of
// the file dialogs, and the target of a new document made from a template.
#include <QString>

class cDokumentySoubory {
public:
    // The data file's settings as the options dialog stores them.
    struct Nastaveni {
        bool Adresare = false;   // inserted documents are copied into the folder of their kind
        QString Texty;
        QString Tabulky;
        QString Obrazky;
        QString Vzory;
        // The data file's folder: a relative stored path lies below it.
        QString Zaklad;
    };

    explicit cDokumentySoubory(Nastaveni nastaveni) : m_Nastaveni(std::move(nastaveni)) { }

    // The storage folder of a kind; empty when documents stay where they lie.
    QString UlozneAdresar(int TypDokumentu) const;
    // Where a stored file or folder lies: an absolute path as it stands, a relative one (the
    // sample's, or one of the Windows version with backslashes) below the data file's folder.
    QString Umisteni(const QString& Ulozena) const;
    bool Adresare() const { return m_Nastaveni.Adresare; }

    // The storage folder followed by the file's name.
    static QString CilKopie(const QString& Adresar, const QString& Zdroj);
    // Copies without ever replacing a file; false when the target exists or the copy fails.
    static bool Zkopiruj(const QString& Zdroj, const QString& Cil);
    // A file that could start a program when opened: executable, or of a program's extension.
    static bool JeProgram(const QString& Path);
    // A template whose extension begins with "xl" (letter case kept) makes a table.
    static bool JeTabulka(const QString& Path);
    // A typed name of a new file: no folder, no way out of the storage folder.
    static bool PlatnyNazev(const QString& Nazev);
    // The new file of a template in a storage folder: the name and the template's extension.
    static QString CilDleVzoru(const QString& Adresar, const QString& Nazev, const QString& Pripona);
    // The file dialog's first folder: Dokumenty/ of the program folder, Vzory/ for templates.
    static QString PocatecniAdresar(int TypDokumentu);
    // The insert dialog's filter of a kind, and the save dialog's of a new text or table.
    static QString Filtr(int TypDokumentu);
    static QString FiltrNovy(bool Tabulka);
    static QString FiltrVzory();
    // "Text", "Tabulka", "obrázek", "Vzorový dokument"; empty for another kind.
    static QString NazevTypu(int TypDokumentu);

private:
    Nastaveni m_Nastaveni;
};
