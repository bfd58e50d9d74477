// The Czech Post file of paid SIPO payments read into payments received, on exact bytes.
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using paymentstest::Kc;

namespace {

// A line of the file: ignored prefix, connection number, MMYYYY, fee code, amount, date, text.
QString SipoLine(const QString& cislo, const QString& mmyyyy, const QString& kod, const QString& castka,
                 const QString& datum, const QString& text = QString())
{
    return QStringLiteral("000001") + cislo.leftJustified(10) + mmyyyy + kod + castka.rightJustified(9) + datum + text;
}

class SipoImportTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        platby.setConnection(connection);
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO='1234567890' WHERE ID=%1;").arg(ids.novak));
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO='5555555555' WHERE ID=%1;").arg(ids.dvorak));
        cADODBRecordset najemnici;
        najemnici.setMainConnection(connection);
        najemnici.OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockReadOnly);
        platci = cPrijatePlatbySipo::NactiPlatce(najemnici);
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString WriteLines(const QString& name, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += codepage::CodePage::windows1250().fromUnicode(line) + "\r\n";
        return Write(name, bytes);
    }
    QVariant Field(const QString& column, const QString& where)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM PrijatePlatby WHERE %2;").arg(column, where));
    }

    QTemporaryDir dir;
    cPrijatePlatby platby;
    cPrijatePlatbySipo::Platci platci;
    cPrijatePlatbySipo import;
};

TEST_F(SipoImportTest, LinesBecomePaymentsOfTheirPayers)
{
    const QString path = WriteLines(QStringLiteral("ZA12345678.001"),
                                    {SipoLine(QStringLiteral("1234567890"), QStringLiteral("032026"), QStringLiteral("111"),
                                              QStringLiteral("1234.50"), QStringLiteral("15.03.2026"), QStringLiteral("Nájem břízen")),
                                     SipoLine(QStringLiteral("9999999999"), QStringLiteral("132026"), QStringLiteral("222"),
                                              QStringLiteral("99,9"), QStringLiteral("31.02.2026"), QStringLiteral("zahozeno")),
                                     QStringLiteral("0000015555555555032026333"),
                                     QString()});
    int last = 0;
    ASSERT_EQ(import.Importuj(platby, platci, path, [&](int n) { last = n; }), 4);
    EXPECT_EQ(last, 4);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad='SIPO001'")), 4);

    const QString found = QStringLiteral("KodSIPO='111'");
    EXPECT_EQ(Field(QStringLiteral("NajemnikID"), found).toInt(), ids.novak);
    EXPECT_EQ(Field(QStringLiteral("Obdobi"), found).toString(), QStringLiteral("202603"));
    EXPECT_EQ(vb::CCur(Field(QStringLiteral("Castka"), found)), Kc(1234.5));
    EXPECT_EQ(Field(QStringLiteral("Datum"), found).toDate(), QDate(2026, 3, 15));
    EXPECT_EQ(Field(QStringLiteral("Poznamka"), found).toString(), QStringLiteral("Nájem břízen"));
    EXPECT_EQ(Field(QStringLiteral("Mena"), found).toString(), QStringLiteral("CZK"));
    EXPECT_EQ(Field(QStringLiteral("Popis"), found).toString(), QStringLiteral("platba SIPO"));
    EXPECT_TRUE(vb::CBool(Field(QStringLiteral("ImportSIPO"), found)));

    // Unknown number: no payer, the number in the note; month 13 kept; a comma amount; no date.
    const QString unknown = QStringLiteral("KodSIPO='222'");
    EXPECT_TRUE(Field(QStringLiteral("NajemnikID"), unknown).isNull());
    EXPECT_EQ(Field(QStringLiteral("Poznamka"), unknown).toString(), QStringLiteral("'Spojové číslo nenalezeno: 9999999999', "));
    EXPECT_EQ(Field(QStringLiteral("Obdobi"), unknown).toString(), QStringLiteral("202613"));
    EXPECT_EQ(vb::CCur(Field(QStringLiteral("Castka"), unknown)), Kc(99.9));
    EXPECT_TRUE(Field(QStringLiteral("Datum"), unknown).isNull());

    // A short line: payer found, amount 0 and no note; a blank line is a payment too.
    const QString shortLine = QStringLiteral("KodSIPO='333'");
    EXPECT_EQ(Field(QStringLiteral("NajemnikID"), shortLine).toInt(), ids.dvorak);
    EXPECT_EQ(vb::CCur(Field(QStringLiteral("Castka"), shortLine)), Kc(0));
    EXPECT_TRUE(Field(QStringLiteral("Poznamka"), shortLine).isNull());
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad='SIPO001' AND KodSIPO IS NULL")), 1);
    EXPECT_EQ(platby.Count(), 4);
    EXPECT_EQ(platby.PocetDokladuSIPO(QStringLiteral("SIPO001")), 4);
}

TEST_F(SipoImportTest, FieldsOfOneLine)
{
    struct Case {
        QString line;
        QString obdobi;
        double castka;
        QDate datum;
    };
    const Case cases[] = {
        {SipoLine(QStringLiteral("1"), QStringLiteral("122025"), QStringLiteral("001"), QStringLiteral("123.50 "), QStringLiteral("01.12.2025")),
         QStringLiteral("202512"), 123.5, QDate(2025, 12, 1)},
        {SipoLine(QStringLiteral("1"), QStringLiteral("122025"), QStringLiteral("001"), QStringLiteral("abc"), QStringLiteral("1.12.2025 ")),
         QStringLiteral("202512"), 0, QDate(2025, 12, 1)},
        {QStringLiteral("0000011234567890"), QString(), 0, QDate()},
        {QString(), QString(), 0, QDate()},
    };
    for (const Case& c : cases) {
        const auto radek = cPrijatePlatbySipo::Rozdel(c.line);
        EXPECT_EQ(radek.Obdobi, c.obdobi) << c.line.toStdString();
        EXPECT_EQ(radek.Castka, Kc(c.castka)) << c.line.toStdString();
        EXPECT_EQ(radek.Datum, c.datum) << c.line.toStdString();
    }
    EXPECT_EQ(cPrijatePlatbySipo::Rozdel(QStringLiteral("0000011234567890")).SpojoveCislo, QStringLiteral("1234567890"));
}

TEST_F(SipoImportTest, LastLineEndMakesNoPaymentAndCzechLettersAreWindows1250)
{
    EXPECT_TRUE(cPrijatePlatbySipo::Radky(QByteArray()).isEmpty());
    EXPECT_EQ(cPrijatePlatbySipo::Radky("a\r\nb\r\n"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(cPrijatePlatbySipo::Radky("a\r\n\r\nb"), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(cPrijatePlatbySipo::Radky("\xf8\xe1\x64"), QStringList{QStringLiteral("řád")});
}

TEST_F(SipoImportTest, AccompanyingFileAndDocumentNumber)
{
    const QString data = Write(QStringLiteral("za12345678.002"), "x");
    EXPECT_TRUE(cPrijatePlatbySipo::Pruvodka(data).isEmpty());
    const QString pz = Write(QStringLiteral("Pz12345678.002"), "");
    EXPECT_EQ(cPrijatePlatbySipo::Pruvodka(data), pz);
    EXPECT_EQ(cPrijatePlatbySipo::Doklad(data), QStringLiteral("SIPO002"));
    EXPECT_EQ(cPrijatePlatbySipo::Doklad(QStringLiteral("/a/ZA12345678")), QStringLiteral("SIPO678"));
    EXPECT_EQ(cPrijatePlatbySipo::Filtr(QStringLiteral("12345678")),
              QStringLiteral("Soubory zaplacených plateb|[Zz][Aa]12345678.*|Všechny soubory (*.*)|*.*"));
}

TEST_F(SipoImportTest, UnreadableFileStoresNothingAndSaysWhy)
{
    EXPECT_EQ(import.Importuj(platby, platci, dir.filePath(QStringLiteral("ZA1.001")), {}), -1);
    EXPECT_TRUE(import.Chyba().startsWith(QStringLiteral("Soubor "))) << import.Chyba().toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

TEST_F(SipoImportTest, FailedStoreLeavesNothingAndNothingToStoreLater)
{
    QStringList lines;
    for (int i = 0; i < 3; ++i)
        lines << SipoLine(QStringLiteral("1234567890"), QStringLiteral("032026"), QStringLiteral("111"), QStringLiteral("10"),
                          QStringLiteral("15.03.2026"));
    const QString path = WriteLines(QStringLiteral("ZA1.003"), lines);
    // The table refuses the third row.
    jet::Database& database = BulkDatabase::Of(connection);
    ASSERT_TRUE(database.executeNative(QStringLiteral("CREATE TRIGGER SipoRefuse BEFORE INSERT ON PrijatePlatby "
                                                      "WHEN (SELECT Count(*) FROM PrijatePlatby) >= 2 "
                                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    EXPECT_EQ(import.Importuj(platby, platci, path), -1);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    EXPECT_EQ(platby.Count(), 0);
    ASSERT_TRUE(database.executeNative(QStringLiteral("DROP TRIGGER SipoRefuse;")));
    EXPECT_TRUE(platby.SaveData(QString(), nullptr, true, true));
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

} // namespace
