#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/prescriptions/cSipoSoubory.h"
#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace passporttest;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

class SipoSouboryTest : public PassportTest {
protected:
    void SetUp() override
    {
        PassportTest::SetUp();
        vstup = {QStringLiteral("7"), QStringLiteral("123456"), QStringLiteral("Nájemné Lipová"), dir.filePath(QStringLiteral("ZM123456.TXT")),
                 dir.filePath(QStringLiteral("OP123456.TXT")), QDate(2024, 4, 5)};
        Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = '1234567890' WHERE ID = %1;").arg(ids.novak));
        Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = '987654' WHERE ID = %1;").arg(ids.dvorak));
    }

    // A prescription of the payer with items "KodSIPO amount".
    void Predpis(int najemnik, const char* obdobi, const QList<std::pair<QVariant, double>>& polozky, int typ = 1)
    {
        const int id = InsertRow(*connection, QStringLiteral("Predpisy"),
                                 {{QStringLiteral("Pasport"), ids.byt1}, {QStringLiteral("Obdobi"), QString::fromLatin1(obdobi)},
                                  {QStringLiteral("Najemnik"), najemnik}, {QStringLiteral("TypPredpisu"), typ}});
        int poradi = 0;
        for (const auto& [kod, castka] : polozky)
            InsertRow(*connection, QStringLiteral("PredpisyPolozky"),
                      {{QStringLiteral("Predpis"), id}, {QStringLiteral("Poradi"), ++poradi}, {QStringLiteral("Castka"), castka},
                       {QStringLiteral("KodSIPO"), kod}});
    }

    // The bytes of a file, shown one character per byte when a comparison fails.
    QString Read(const QString& path) const
    {
        QFile file(path);
        return QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>"));
    }

    // The work table as "SpojCislo KodPopl Predpis Predpis_Old Update", in order.
    QStringList WorkTable() const
    {
        QStringList rows;
        const int last = Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM SIPOZmenovySoubor;")).toInt();
        for (int id = 1; id <= last; ++id) {
            const QVariant row = Scalar(*connection, QStringLiteral("SELECT SpojCislo & ' ' & KodPopl & ' ' & Predpis & ' ' & "
                                                                    "Nz(Predpis_Old, '-') & ' ' & [Update] FROM SIPOZmenovySoubor "
                                                                    "WHERE ID = %1;").arg(id));
            if (!row.isNull())
                rows << row.toString();
        }
        return rows;
    }

    QTemporaryDir dir;
    cSipoSoubory::Vstup vstup;
};

// windows-1250 bytes of a UTF-8 literal line and CR LF, one character per byte.
QString Cp1250(const char* utf8)
{
    QByteArray out;
    for (const QChar ch : QString::fromUtf8(utf8))
    {
        static const QHash<QChar, char> czech{{u'á', char(0xE1)}, {u'é', char(0xE9)}, {u'í', char(0xED)}, {u'š', char(0x9A)},
                                              {u'ž', char(0x9E)}};
        out += czech.value(ch, ch.toLatin1());
    }
    return QString::fromLatin1(out + "\r\n");
}

TEST_F(SipoSouboryTest, FieldsOfTheFixedLayout)
{
    using C = vb::Currency;
    const struct {
        std::optional<C> amount;
        const char* text;
    } amounts[] = {{C::fromRaw(12345000), "  1234.50"}, {C(), "     0.00"}, {C::fromRaw(-125000), "   -12.50"},
                   {C::fromRaw(9999999900), "999999.99"}, {C::fromRaw(12345), "     1.23"}, {C::fromRaw(-12355), "    -1.24"},
                   {std::nullopt, "         "}};
    for (const auto& c : amounts)
        EXPECT_EQ(cSipoSoubory::Castka(c.amount), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(cSipoSoubory::ObdobiSouboru(QStringLiteral("202403")), QStringLiteral("032024"));
    EXPECT_EQ(cSipoSoubory::ObdobiSouboru(QString()), QString());

    EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("/data/sipo"), QStringLiteral("/opt/kvr"), QStringLiteral("ZM"), QStringLiteral("123456")),
              QStringLiteral("/data/sipo/ZM123456.TXT"));
    EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("/data/sipo/"), QStringLiteral("/opt/kvr"), QStringLiteral("OP"), QStringLiteral("1")),
              QStringLiteral("/data/sipo/OP1.TXT"));
    EXPECT_EQ(cSipoSoubory::VychoziCesta(QString(), QStringLiteral("/opt/kvr"), QStringLiteral("ZM"), QStringLiteral("123456")),
              QStringLiteral("/opt/kvr/ZM123456.TXT"));
    EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("SIPO"), QStringLiteral("/opt/kvr"), QStringLiteral("ZM"), QStringLiteral("1")),
              QStringLiteral("/opt/kvr/SIPO/ZM1.TXT"));
    for (const char* steering : {"../x", "a/b", "a\\b", "..", "a:b", ""})
        EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("/data"), QStringLiteral("/opt"), QStringLiteral("ZM"), QString::fromLatin1(steering)),
                  QString()) << steering;

    cSipoSoubory::Vstup kratky = vstup;
    kratky.TextDokladu = QStringLiteral("Text delší než osmnáct znaků");
    EXPECT_EQ(QString::fromLatin1(cSipoSoubory::Zaznam(kratky, QStringLiteral("202403"), 2,
                                   {QStringLiteral("42"), QStringLiteral("12"), QStringLiteral("7"), C::fromRaw(-125000), C()})),
              Cp1250("7 0320242        42    12        7   -12.50     0.00Text delší než osm"));
    EXPECT_EQ(QString::fromLatin1(cSipoSoubory::Pruvodka(vstup, QString(), 0)), Cp1250("123456             0" "05042024"));
}

TEST_F(SipoSouboryTest, MasterFileThenChangeFilesByteForByte)
{
    Predpis(ids.novak, "202402", {{QStringLiteral("111"), 900}});   // an older period: not reported
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}, {QStringLiteral("113"), 234.5}, {QStringLiteral("111"), 50}});
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 0.5}, {QVariant(), 99}});   // same payer again; an item without a code
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 5000}}, 3);   // a settlement result never enters
    ASSERT_EQ(cSipoSoubory(connection).VytvoritCelyKmen(vstup), std::optional<QString>(QStringLiteral("202403")));
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("7 03202411234567890123456      111  1050.50         Nájemné Lipová    ")
                                      + Cp1250("7 03202411234567890123456      113   234.50         Nájemné Lipová    ")
                                      + Cp1250("7 0320241    987654123456      111   800.00         Nájemné Lipová    "));
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456032024       305042024"));

    // April: Novák's 113 rises, Dvořák left, a new payer with a SIPO number comes.
    const int svoboda = InsertRow(*connection, QStringLiteral("Najemnici"),
                                  {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Svoboda")},
                                   {QStringLiteral("SIPO"), QStringLiteral("55")}});
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 1050.5}, {QStringLiteral("113"), 300}});
    Predpis(svoboda, "202404", {{QStringLiteral("120"), 75}});
    vstup.TextDokladu = QStringLiteral("Duben");
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("7 04202421234567890123456      111  1050.50  1050.50Duben             ")
                                      + Cp1250("7 04202421234567890123456      113   300.00   234.50Duben             ")
                                      + Cp1250("7 0420242        55123456      120    75.00         Duben             ")
                                      + Cp1250("7 0420242    987654123456      111     0.00   800.00Duben             "));
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456042024       405042024"));

    // The same period again: the ended row is gone, the new amounts are the previous ones.
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("7 04202421234567890123456      111  1050.50  1050.50Duben             ")
                                      + Cp1250("7 04202421234567890123456      113   300.00   300.00Duben             ")
                                      + Cp1250("7 0420242        55123456      120    75.00    75.00Duben             "));
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456042024       305042024"));
}

TEST_F(SipoSouboryTest, WithoutMonthlyPrescriptionsOrWithOneFileForBothNothingIsWritten)
{
    kvrtest::writeFile(vstup.Soubor, QByteArray(500, 'x'));
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(Read(vstup.Soubor), QString(500, u'x'));
    EXPECT_FALSE(QFile::exists(vstup.Pruvodka));

    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    cSipoSoubory::Vstup jeden = vstup;
    jeden.Pruvodka = vstup.Soubor;
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(jeden).has_value());
    EXPECT_EQ(Read(vstup.Soubor), QString(500, u'x'));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor;")).toInt(), 0);
}

TEST_F(SipoSouboryTest, AFailedRunLeavesTheBaselineAndTheFiles)
{
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    const QString data = Read(vstup.Soubor);
    const QString pruvodka = Read(vstup.Pruvodka);
    const QStringList baseline = WorkTable();
    Predpis(ids.novak, "202404", {{QStringLiteral("113"), 10}});

    // The accompanying file cannot be written: a folder that does not exist.
    cSipoSoubory::Vstup spatny = vstup;
    spatny.Pruvodka = dir.filePath(QStringLiteral("chybi/OP123456.TXT"));
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(spatny).has_value());
    EXPECT_EQ(WorkTable(), baseline);
    EXPECT_EQ(Read(vstup.Soubor), data);
    EXPECT_EQ(Read(vstup.Pruvodka), pruvodka);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("OP123456.TXT"), QStringLiteral("ZM123456.TXT")}));

    // A value too wide for its field refuses the whole run.
    Predpis(ids.dvorak, "202404", {{QStringLiteral("111"), 1000000}});
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(WorkTable(), baseline);
    EXPECT_EQ(Read(vstup.Soubor), data);
    cSipoSoubory::Vstup dlouhe = vstup;
    dlouhe.CisOrg = QStringLiteral("1234567");
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(dlouhe).has_value());
    EXPECT_EQ(WorkTable(), baseline);
}

} // namespace
