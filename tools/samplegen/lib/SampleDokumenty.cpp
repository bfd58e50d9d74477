/*
 * Builds the sample agenda's document register, the small files behind it and a few user tasks,
 * and copies those files when an agenda is copied. VytvorDokumenty makes the kind folders first,
 * writes files into them, then saves the register rows and after them the tasks. Files are written
 * under the full folder path, while rows carry a path that starts at the folder's own name, so
 * both must come from the same naming functions. Failures are returned as false, and files already
 * written stay.
 */
#include "tools/samplegen/lib/SampleDokumenty.h"

#include "KVRZaklad/persons/cDokumenty.h"
#include "KVRZaklad/persons/cUkoly.h"
#include "KVRZaklad/persons/enmKVRTypDokumentu.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace samplegen {

namespace {

// Looked up by kind minus one, so the order is tied to the kind numbers stored in the rows: kind 2
// is "Tabulky".
const char* const kSampleDokumentySlozky[] = {"Texty", "Tabulky", "Obrazky", "Vzory"};

// RTF keeps the text in ASCII: each \'xx holds two hex digits for one Windows-1250 byte. In
// "\'9een" the code ends after 9e, which is ž, and "en" is plain text. The letter and the letter
// template share these bytes.
const QByteArray kSampleDokumentyDopis =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 "
    "V\\'e1\\'9een\\'ed n\\'e1jemn\\'edci,\\par\\par oznamujeme v\\'e1m, \\'9ee v \\'fater\\'fd "
    "bude odst\\'e1vkov\\'e1na tepl\\'e1 voda.\\par\\par Spr\\'e1va dom\\'f9\\par}";

// The result is Excel's XML format, not a binary workbook. Cells are typed String, so "1 450"
// keeps its space and is not read as a number. An empty list still gives a well-formed workbook
// with an empty table.
QByteArray SampleDokumentyTabulka(const QList<QStringList>& rows)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
                     "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                     "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet ss:Name=\"List1\"><Table>\n";
    for (const QStringList& row : rows) {
        xml += "<Row>";
        // Escaping keeps a cell with & or < from breaking the XML.
        for (const QString& cell : row)
            xml += "<Cell><Data ss:Type=\"String\">" + cell.toHtmlEscaped().toUtf8() + "</Data></Cell>";
        xml += "</Row>\n";
    }
    return xml + "</Table></Worksheet></Workbook>\n";
}

// Replaces an existing file. The folder must exist already, since opening a file does not create
// it. A short write counts as a failure because the written length is compared with the full size.
bool SampleDokumentyZapis(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool SampleDokumentyObrazek(const QString& path)
{
    QImage image(160, 120, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the background is filled before anything is
    // drawn.
    image.fill(QColor(200, 225, 255));
    QPainter painter(&image);
    painter.setBrush(QColor(230, 200, 160));
    painter.drawRect(40, 50, 80, 60);
    painter.setBrush(QColor(170, 60, 40));
    // The roof's base lies on the wall's top edge at y 50 and runs from x 30 to 130, 10 pixels
    // past the wall on each side.
    painter.drawPolygon(QPolygon({QPoint(30, 50), QPoint(80, 15), QPoint(130, 50)}));
    // Painting has to end before the image is saved, while the painter still exists.
    painter.end();
    return image.save(path, "PNG");
}

struct SampleDokument {
    int Typ;
    const char* Soubor;   // in the kind's folder; null bytes: the file is not written
    const char* Popis;
    const char* Poznamka;
    int DnuZpet;
};

// Dates are day offsets from today, so the tasks look equally fresh whenever the sample is made:
// the first was assigned 10 days ago and is due in 2 days.
bool SampleDokumentyUkoly(SampleContext& context)
{
    cUkoly ukoly;
    ukoly.setConnection(context.Connection);
    const QDate dnes = QDate::currentDate();
    const struct {
        const char* Popis;
        int Termin;
        int Zadano;
        bool Splneno;
    } zadani[] = {{"Objednat revizi plynu v Lipové 1", 2, -10, false},
                  {"Rozeslat vyúčtování služeb", 4, -20, false},
                  {"Připravit podklady pro shromáždění", 30, -5, false},
                  {"Odečíst vodoměry", -3, -40, true}};
    for (const auto& z : zadani) {
        const auto ukol = ukoly.CreateItem();
        ukol->setPopis(QString::fromUtf8(z.Popis));
        ukol->setTermin(dnes.addDays(z.Termin));
        ukol->setZadano(dnes.addDays(z.Zadano));
        ukol->setSplneno(z.Splneno);
        // A finished task is given its due date as the day of completion; open tasks get no such
        // date.
        if (z.Splneno)
            ukol->setSplnenoDne(dnes.addDays(z.Termin));
        ukol->setUrcenoPro(1);
        ukol->setVlastnik(1);
        ukoly.Add(ukol, ukol->Key());
    }
    return ukoly.SaveData();
}

} // namespace

// Cuts just the last extension: "dum.2024.mdb" gives "dum.2024-dokumenty".
QString UlozenaSlozkaDokumentu(const QString& path)
{
    return QFileInfo(path).completeBaseName() + QStringLiteral("-dokumenty");
}

QString SlozkaDokumentu(const QString& path)
{
    return QFileInfo(path).absoluteDir().filePath(UlozenaSlozkaDokumentu(path));
}

// Works on a full path as well as on the stored relative one. TypDokumentu must be 1 to 4, as it
// indexes the folder names directly.
QString SlozkaDruhu(const QString& slozka, int TypDokumentu)
{
    return slozka + u'/' + QString::fromLatin1(kSampleDokumentySlozky[TypDokumentu - 1]);
}

bool KopirujDokumenty(const QString& path, const QString& slozka)
{
    const QDir zdroj(SlozkaDokumentu(path));
    const QDir cil(QDir(slozka).filePath(UlozenaSlozkaDokumentu(path)));
    for (QDirIterator it(zdroj.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString puvodni = it.next();
        const QString soubor = cil.filePath(zdroj.relativeFilePath(puvodni));
        // QFile::copy refuses to overwrite, so a file already there is skipped instead of failing
        // the run. A repeated call therefore fills in what is missing and keeps existing copies
        // unchanged.
        if (QFileInfo::exists(soubor))
            continue;
        // Folders are made as files need them, so an empty source folder is not recreated.
        if (!QDir().mkpath(QFileInfo(soubor).absolutePath()) || !QFile::copy(puvodni, soubor))
            return false;
    }
    return true;
}

bool VytvorDokumenty(SampleContext& context)
{
    const QString slozka = context.SlozkaDokumentu;
    for (int typ = 1; typ <= 4; ++typ) {
        if (!QDir().mkpath(SlozkaDruhu(slozka, typ)))
            return false;
    }
    const auto soubor = [&](int typ, const char* name) { return SlozkaDruhu(slozka, typ) + u'/' + QString::fromUtf8(name); };
    // The rows name the files relative to the agenda's folder.
    const QString ulozena = QFileInfo(slozka).fileName();
    const auto radek = [&](int typ, const char* name) { return SlozkaDruhu(ulozena, typ) + u'/' + QString::fromUtf8(name); };
    const QByteArray rozpis = SampleDokumentyTabulka({{"Dům", "Záloha na teplo", "Záloha na vodu"},
                                                      {"Lipová 1", "1 450", "620"},
                                                      {"Jižní 5", "1 380", "590"}});
    const QByteArray vzorRozpisu = SampleDokumentyTabulka({{"Dům", "Položka", "Částka"}});
    if (!SampleDokumentyZapis(soubor(1, "Oznámení nájemníkům.rtf"), kSampleDokumentyDopis)
        || !SampleDokumentyZapis(soubor(2, "Rozpis záloh.xls"), rozpis)
        || !SampleDokumentyObrazek(soubor(3, "Dům Lipová 1.png"))
        || !SampleDokumentyZapis(soubor(4, "Vzor dopisu.rtf"), kSampleDokumentyDopis)
        || !SampleDokumentyZapis(soubor(4, "Vzor rozpisu.xls"), vzorRozpisu))
        return false;
    // Names must match the files written above, except the maintenance contract, which is
    // registered without being written.
    const SampleDokument dokumenty[] = {
        {1, "Oznámení nájemníkům.rtf", "Oznámení o odstávce teplé vody", "Rozesláno všem nájemníkům Lipové 1.", 3},
        {1, "Smlouva o údržbě.rtf", "Smlouva o údržbě zeleně", "Soubor byl přesunut mimo program.", 40},
        {2, "Rozpis záloh.xls", "Rozpis záloh na služby", "", 10},
        {3, "Dům Lipová 1.png", "Fotografie domu Lipová 1", "Stav fasády před opravou.", 60},
        {4, "Vzor dopisu.rtf", "Dopis nájemníkům", "Hlavička správy a podpis.", 100},
        {4, "Vzor rozpisu.xls", "Rozpis nákladů domu", "", 100},
    };
    cDokumenty evidence;
    evidence.setConnection(context.Connection);
    const QDateTime ted = QDateTime::currentDateTime();
    const auto pridej = [&](int typ, const QString& path, const QString& popis, const QString& poznamka, int dnuZpet) {
        const auto dokument = evidence.CreateItem();
        dokument->setTypDokumentu(typ);
        dokument->setFileName(path);
        dokument->setPopis(popis);
        dokument->setPoznamka(poznamka);
        // The insert date is cut to midnight while the last use keeps the current time of day, so
        // on the same day the use does not come before the insertion.
        dokument->setInsertDate(QDateTime(ted.date().addDays(-dnuZpet), QTime(0, 0)));
        dokument->setLastUseDate(ted.addDays(-dnuZpet));
        dokument->setKopie(true);
        evidence.Add(dokument, dokument->Key());
    };
    for (const SampleDokument& d : dokumenty)
        pridej(d.Typ, radek(d.Typ, d.Soubor), QString::fromUtf8(d.Popis), QString::fromUtf8(d.Poznamka), d.DnuZpet);
    // The large agenda: a kind of 1,000 letters, a few files shared among them.
    if (context.Size.Hromadne) {
        // Ages run from 1 to 365 days and then start again: i = 364 gives 365 and i = 365 gives 1.
        // The titles are numbered from 1 to 1000.
        for (int i = 0; i < 1000; ++i)
            pridej(1, radek(1, i % 2 ? "Oznámení nájemníkům.rtf" : "Smlouva o údržbě.rtf"),
                   QStringLiteral("Dopis nájemníkovi %1").arg(i + 1),
                   QString(), 1 + i % 365);
    }
    // Tasks are not attempted when the register cannot be saved.
    return Uloz(context, evidence) && SampleDokumentyUkoly(context);
}

} // namespace samplegen
