// The letters a tenant receives, printed from the sample agenda as the clerk prints them: the
// statements of a closing, a reminder and the abbreviated rent statement, read as the tenant
// reads them (from the laid-out pages; each is also written to PDF).
#include "KVR/app/frmMain.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/testsupport/UnitReportFixture.h"
#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/ZaverkaPredpisy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRZaklad/payments/enmUpominky.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using systemdbtest::WhenModal;

// A number as the letters print it, with `decimals` places of which those past `kept` are
// left out when zero: "1 708,30", "357,0191".
QString LetterNumber(double value, int decimals, int kept)
{
    QString digits = QString::number(std::abs(value), 'f', decimals);
    while (digits.size() - digits.indexOf(u'.') - 1 > kept && digits.endsWith(u'0'))
        digits.chop(1);
    const qsizetype point = digits.indexOf(u'.');
    QString whole = digits.left(point);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u' ');
    const QString places = digits.mid(point + 1);
    return (value < 0 ? QStringLiteral("-") : QString()) + whole + (places.isEmpty() ? QString() : u',' + places);
}

// An amount as the letters print it: "1 708,30".
QString LetterKc(double amount)
{
    return LetterNumber(amount, 2, 2);
}

// Amount × days per mille in crowns to the tenth, reckoned in whole haléř-days so that a half is
// a half and goes to the even tenth.
double PromileToTenths(double amount, int days)
{
    const qint64 halerDny = std::llround(amount * 100) * days;
    qint64 tenths = halerDny / 10000;
    const qint64 rest = halerDny % 10000;
    if (rest > 5000 || (rest == 5000 && tenths % 2 != 0))
        ++tenths;
    return double(tenths) / 10.0;
}

// A unit price with the places its products need: "357,0191", "65,74".
QString LetterPrice(double price)
{
    return LetterNumber(price, 4, 2);
}

// A figure as read from a letter: "12 674,20 Kč/m²" is 12674.2; none is NaN.
double LetterFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9 ]+(,[0-9]+)?"));
    const QRegularExpressionMatch m = figure.match(text);
    bool ok = false;
    const double value = m.hasMatch() ? m.captured(0).remove(u' ').replace(u',', u'.').toDouble(&ok) : 0;
    return ok ? value : std::nan("");
}

// base × price as printed (at most three and four places), rounded to tenths, halves to even.
double LetterTenths(double base, double price)
{
    const qint64 product = qRound64(base * 1000) * qRound64(price * 10000);   // in 10^-7
    const qint64 unit = 1000000;
    qint64 tenths = product / unit;
    const qint64 rest = product % unit;
    if (2 * rest > unit || (2 * rest == unit && tenths % 2 != 0))
        ++tenths;
    return double(tenths) / 10;
}

QString LetterObdobi(const QString& yyyymm)
{
    return yyyymm.right(2) + u'/' + yyyymm.left(4);
}

// The result of a statement in words with its amount, as the letter states it.
QString LetterResult(double naklady, double zalohy)
{
    const QString slovy = naklady > zalohy ? QStringLiteral("Nedoplatek") : naklady < zalohy ? QStringLiteral("Přeplatek")
                                                                                             : QStringLiteral("Vyrovnáno");
    return QStringLiteral("Výsledek vyúčtování: %1 %2 Kč").arg(slovy, LetterKc(std::abs(naklady - zalohy)));
}

// A text as read: the figures' no-break spaces as plain ones.
QString LetterText(QString text)
{
    return text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
}

// The letters of a document: the pages from each "Strana 1 z n" on.
struct TenantLetter {
    QList<const reports::ReportPage*> pages;
    QStringList texts() const
    {
        QStringList out;
        for (const auto* page : pages)
            for (const auto& item : page->items)
                if (item.kind == reports::PageItem::Kind::Text)
                    out << LetterText(item.text);
        return out;
    }
    // The texts of each line of the letter, left to right.
    QList<QStringList> lines() const
    {
        QList<QStringList> out;
        for (const auto* page : pages) {
            std::map<int, std::map<double, QString>> rows;
            for (const auto& item : page->items)
                if (item.kind == reports::PageItem::Kind::Text)
                    rows[int(item.rect.top() * 10)][item.rect.left()] = LetterText(item.text);
            for (const auto& [top, row] : rows) {
                QStringList line;
                for (const auto& [left, text] : row)
                    line << text;
                out << line;
            }
        }
        return out;
    }
    bool hasLine(const QStringList& line) const { return lines().contains(line); }
    // A line of a table whose text column `wrapped` may go on under it: that cell begins the text.
    bool hasRow(const QStringList& row, int wrapped) const
    {
        const QList<QStringList> all = lines();
        return std::any_of(all.begin(), all.end(), [&](const QStringList& line) {
            if (line.size() != row.size() || line[wrapped].isEmpty() || !row[wrapped].startsWith(line[wrapped]))
                return false;
            for (int i = 0; i < row.size(); ++i)
                if (i != wrapped && line[i] != row[i])
                    return false;
            return true;
        });
    }
    // The lines as a failure message shows them.
    // Each line of the table that has a text under the caption (right-aligned with it): the
    // line's first text and that one, the caption's own line left out.
    QList<QPair<QString, QString>> column(const QString& caption) const
    {
        QList<QPair<QString, QString>> out;
        for (const auto* page : pages) {
            double right = -1;
            std::map<int, std::map<double, const reports::PageItem*>> rows;
            for (const auto& item : page->items)
                if (item.kind == reports::PageItem::Kind::Text) {
                    rows[int(item.rect.top() * 10)][item.rect.left()] = &item;
                    if (item.bold && LetterText(item.text) == caption)
                        right = item.rect.right();
                }
            for (const auto& [top, row] : rows)
                for (const auto& [left, item] : row)
                    if (right >= 0 && std::abs(item->rect.right() - right) < 1.0 && LetterText(item->text) != caption)
                        out << qMakePair(LetterText(row.begin()->second->text), LetterText(item->text));
        }
        return out;
    }
    std::string shown() const
    {
        QStringList out;
        for (const QStringList& line : lines())
            out << line.join(QStringLiteral(" | "));
        return out.join(u'\n').toStdString();
    }
    // The page of the letter and the item of the first text that starts so; -1 and none when none.
    int pageOf(const QString& start, const reports::PageItem** found = nullptr) const
    {
        for (int p = 0; p < pages.size(); ++p)
            for (const auto& item : pages[p]->items)
                if (item.kind == reports::PageItem::Kind::Text && LetterText(item.text).startsWith(start)) {
                    if (found)
                        *found = &item;
                    return p;
                }
        return -1;
    }
    // Whether an amount of a table stands on the text's page above it.
    bool underAnAmount(const QString& start) const
    {
        static const QRegularExpression amount(QStringLiteral("^-?[0-9 ]+,[0-9]{2}$"));
        const reports::PageItem* text = nullptr;
        const int page = pageOf(start, &text);
        if (page < 0)
            return false;
        const auto& items = pages[page]->items;
        return std::any_of(items.begin(), items.end(), [&](const reports::PageItem& item) {
            return item.kind == reports::PageItem::Kind::Text && item.rect.top() < text->rect.top()
                   && amount.match(LetterText(item.text)).hasMatch();
        });
    }
    // The top of the first text so, in mm; -1 when none.
    double topOf(const QString& text, double* left = nullptr) const
    {
        for (const auto& item : pages.first()->items)
            if (item.kind == reports::PageItem::Kind::Text && LetterText(item.text) == text) {
                if (left)
                    *left = item.rect.left();
                return item.rect.top();
            }
        return -1;
    }
};

QList<TenantLetter> TenantLetterPages(const reports::ReportDocument& document)
{
    QList<TenantLetter> out;
    for (const auto& page : document.Pages) {
        bool first = false;
        for (const auto& item : page.items)
            first = first || item.text.startsWith(QStringLiteral("Strana 1 z "));
        if (first || out.isEmpty())
            out.append(TenantLetter());
        out.last().pages << &page;
    }
    return out;
}

class TenantLetters : public persontest::UnitReportFixture {
protected:
    struct Adresat {
        QString nazev, ulice, obec;
    };
    Adresat adresat(int najemce) const
    {
        const auto rs = db->OpenRecordset(
            QStringLiteral("SELECT TypPoplatnika, Titul, Jmeno, Prijmeni, ObchJmeno, Ulice, CisloPopisne, CisloOrientacni, "
                           "PSC, Obec FROM Najemnici WHERE ID = %1").arg(najemce), 4);
        Adresat a;
        if (!rs || rs->isEOF())
            return a;
        const auto v = [&](const char* name) { return rs->value(QString::fromLatin1(name)).toString(); };
        a.nazev = rs->value(0).toInt() == 1
                      ? (v("Titul").isEmpty() ? QString() : v("Titul") + u' ') + v("Jmeno") + u' ' + v("Prijmeni")
                      : v("ObchJmeno");
        a.ulice = v("Ulice") + u' ' + v("CisloPopisne") + (v("CisloOrientacni").isEmpty() ? QString() : u'/' + v("CisloOrientacni"));
        a.obec = v("PSC") + QStringLiteral("  ") + v("Obec");
        return a;
    }
    // The address stands in the window of a DL envelope, in its order.
    void expectAddress(const TenantLetter& letter, const Adresat& a) const
    {
        double left = 0;
        const double top = letter.topOf(a.nazev, &left);
        EXPECT_GE(top, 45.0) << a.nazev.toStdString();
        EXPECT_NEAR(left, 22.0, 3.0);
        EXPECT_GT(letter.topOf(a.ulice), top) << a.ulice.toStdString();
        EXPECT_GT(letter.topOf(a.obec), letter.topOf(a.ulice)) << a.obec.toStdString();
        EXPECT_LT(letter.topOf(a.obec), 90.0);
    }
    // The letters of the report printed as its window asks for it, also written to PDF.
    QList<TenantLetter> print(Sestava sestava, const QString& parameter, const QString& value)
    {
        output->documents.clear();
        reports::ReportParameters parameters;
        parameters.set(parameter, value);
        agenda->Sestavy().Show(sestava, Zobrazeni::Nahled, parameters);
        EXPECT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
        if (output->documents.empty())
            return {};
        writePdf(output->documents.back());
        return TenantLetterPages(output->documents.back());
    }
    // A new settlement of the building's service for the year by the method, prepared by
    // `priprav` and computed by `vypocet`, stored and closed alone: the closing's ID, 0 failed.
    int closedSettlement(int dum, int sluzba, int metoda, int rok, qint64 naklady,
                         const std::function<void(cVyuctovaniItem&)>& priprav, bool (cVyuctovaniService::*vypocet)())
    {
        const auto connection = agenda->DataDBConnection();
        cVyuctovani vyuctovani;
        vyuctovani.setConnection(connection);
        auto header = std::make_shared<cVyuctovaniItem>();
        header->setConnection(connection);
        header->setPasport(dum);
        header->setDruhSluzby(sluzba);
        header->setMetoda(metoda);
        header->setObdobiOd(QString::number(rok) + QStringLiteral("01"));
        header->setObdobiDo(QString::number(rok) + QStringLiteral("12"));
        header->setDatumZpracovani(QDate(rok, 12, 20));
        header->setZpracoval(QStringLiteral("Test"));
        if (!header->Service().CreateStructures()) {
            ADD_FAILURE() << kvrtest::prompt().texts().join(u'|').toStdString();
            return 0;
        }
        if (priprav)
            priprav(*header);
        header->setNaklady(vb::Currency::fromUnits(naklady));
        EXPECT_TRUE((header->Service().*vypocet)());
        EXPECT_TRUE(SettlementStore::UlozVyuctovani(vyuctovani, header));
        cVyuctovaniZaverka zaverky;
        zaverky.setConnection(connection);
        auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
        zaverka->Polozky().setConnection(connection);
        zaverka->setPasport(dum);
        zaverka->setObdobiOd(header->ObdobiOd());
        zaverka->setObdobiDo(header->ObdobiDo());
        zaverka->setDatumZpracovani(QDate(rok, 12, 20));
        zaverka->Vyuctovani().Add(header, header->Key());
        if (!zaverky.VytvorZaverku(zaverka)) {
            ADD_FAILURE() << kvrtest::prompt().texts().join(u'|').toStdString();
            return 0;
        }
        return zaverka->ID();
    }
    int firstClosing() const { return scalar(QStringLiteral("SELECT Min(ID) FROM VyuctovaniZaverka")).toInt(); }
    // The closing's first settlement by ratio meters; 0 when none.
    int meterSettlementOf(int zaverka) const
    {
        return scalar(QStringLiteral("SELECT Min(v.ID) FROM Vyuctovani AS v INNER JOIN VyuctovaniZaverkaVyuctovani AS zv "
                                     "ON zv.Vyuctovani = v.ID WHERE zv.Zaverka = %1 AND v.Metoda = 2")
                          .arg(zaverka))
            .toInt();
    }
    // The closing's rows in the tenant's favour whose tenant owes nothing more on the unit, with
    // the columns named (of zp, the row, and n, the tenant).
    std::shared_ptr<jet::Recordset> overpaidOwingNothing(int zaverka, const QString& columns) const
    {
        return db->OpenRecordset(
            QStringLiteral("SELECT %2 FROM VyuctovaniZaverkaPolozky AS zp INNER JOIN Najemnici AS n ON n.ID = zp.Najemce "
                           "WHERE zp.Zaverka = %1 AND zp.Naklady < zp.Zalohy AND NOT EXISTS (SELECT q.ID FROM Predpisy AS q "
                           "WHERE q.Pasport = zp.Pasport AND q.Najemnik = zp.Najemce AND q.KUhrade > 0) ORDER BY zp.ID")
                .arg(zaverka)
                .arg(columns),
            4);
    }
    // How a closing's letter asks what is left to pay: into the account, with the symbol of the
    // tenant's result prescription and, of what is left of an underpayment, by its due date
    // (" s variabilním symbolem 001004 do 30.4.2026."); older debts have their own.
    QString resultSymbolAndDue(int zaverka, int pasport, int najemce, bool splatnost = true) const
    {
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT q.VS, q.Splatno FROM VyuctovaniZaverkaPolozky AS zp INNER JOIN "
                                                         "Predpisy AS q ON q.ID = zp.Predpis WHERE zp.Zaverka = %1 AND zp.Pasport = %2 "
                                                         "AND zp.Najemce = %3")
                                              .arg(zaverka)
                                              .arg(pasport)
                                              .arg(najemce),
                                          4);
        if (!rs || rs->isEOF())
            return QString();
        return QStringLiteral(" s variabilním symbolem %1%2.")
            .arg(rs->value(0).toString(), splatnost ? QStringLiteral(" do ") + rs->value(1).toDate().toString(QStringLiteral("d.M.yyyy"))
                                                    : QString());
    }
    // What a reminder of today asks of the tenant on the unit (credits set against the debts);
    // nothing when no reminder is due.
    vb::Currency reminded(int pasport, int najemce) const
    {
        cUpominky upominky;
        upominky.setConnection(agenda->DataDBConnection());
        upominky.setVyber(kvrUpominkyVyber_VsechnyPredpisy);
        upominky.VytvorUpominky();
        for (const auto& held : upominky)
            if (const auto u = cUpominky::Typed(held); u->Pasport() == pasport && u->Najemce() == najemce)
                return u->KUhrade();
        return vb::Currency();
    }
    // The closing's statements, as its list prints them.
    QList<TenantLetter> closingLetters(int zaverka)
    {
        return print(Sestava::VyuctovaniProSpotrebitele, QStringLiteral("Zaverka"), QString::number(zaverka));
    }
    // A closing's letter of a tenant: two tenants of one flat in the year get a letter each, and
    // this one holds the closing row's figures. Null when none.
    static const TenantLetter* closingLetter(const QList<TenantLetter>& letters, const QString& nazev, double naklady, double zalohy)
    {
        const TenantLetter* letter = nullptr;
        for (const TenantLetter& l : letters)
            if (l.texts().contains(nazev) && l.hasLine({QStringLiteral("Celkem"), LetterKc(naklady), LetterKc(zalohy), LetterKc(zalohy - naklady)}))
                letter = &l;
        return letter;
    }
    // The letters of a settlement's statement, each with its tenant's row of `sql` (whose %1 is
    // the settlement) in the letters' order: a letter for every row and none besides.
    template <typename Check>
    int eachLetter(Sestava sestava, int vyuctovani, const QString& sql, const Check& check)
    {
        const QList<TenantLetter> letters = print(sestava, QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        const auto rows = db->OpenRecordset(sql.arg(vyuctovani), 4);
        EXPECT_TRUE(rows);
        int count = 0;
        for (; rows && !rows->isEOF() && count < letters.size(); rows->MoveNext(), ++count)
            check(letters[count], *rows);
        EXPECT_EQ(letters.size(), count);
        EXPECT_TRUE(!rows || rows->isEOF()) << "a tenant without a letter";
        return count;
    }
    // The abbreviated statement of every house's units, as the clerk asks for it.
    void printAbbreviatedStatements()
    {
        WhenModal<frmSestavyZkracenyVypis>([&](frmSestavyZkracenyVypis* d) {
            for (int i = 0; i < d->tvwDomy()->topLevelItemCount(); ++i)
                d->tvwDomy()->topLevelItem(i)->setCheckState(0, Qt::Checked);
            d->cmdReport()->click();
            d->cmdStorno()->click();
        });
        window->RunMenuCommand(QStringLiteral("mnuVystupyZkracenyVypis"));
    }
    // The unit's settlement of the method settled again in its place (its months' advances
    // are settled once), the costs split as the sample splits them; its ID.
    int settleAgain(int metoda, int pasport)
    {
        const auto stored = db->OpenRecordset(QStringLiteral("SELECT v.ID, v.Pasport, v.DruhSluzby, v.TypMeridla, v.Naklady FROM Vyuctovani AS v "
                                                             "WHERE v.Metoda = %1 AND v.ObdobiOd = '202501' AND v.ID IN (SELECT p.Vyuctovani "
                                                             "FROM VyuctovaniPolozky AS p WHERE p.Pasport = %2)")
                                                  .arg(metoda)
                                                  .arg(pasport),
                                              4);
        if (!stored || stored->isEOF())
            return 0;
        for (const char* sql : {"DELETE FROM VyuctovaniZaverkaVyuctovani WHERE Vyuctovani = %1", "DELETE FROM VyuctovaniOsoby WHERE Vyuctovani = %1",
                                "DELETE FROM VyuctovaniPolozky WHERE Vyuctovani = %1", "DELETE FROM Vyuctovani WHERE ID = %1"})
            if (!execute(QString::fromLatin1(sql).arg(stored->value(0).toInt())))
                return 0;
        const auto connection = agenda->DataDBConnection();
        cVyuctovani vyuctovani;
        vyuctovani.setConnection(connection);
        auto header = std::make_shared<cVyuctovaniItem>();
        header->setConnection(connection);
        header->setPasport(stored->value(1).toInt());
        header->setDruhSluzby(stored->value(2).toInt());
        header->setMetoda(metoda);
        header->setTypMeridla(stored->value(3).toInt());
        header->setObdobiOd(QStringLiteral("202501"));
        header->setObdobiDo(QStringLiteral("202512"));
        header->setDatumZpracovani(QDate(2026, 3, 10));
        header->setZpracoval(QStringLiteral("Test"));
        if (!header->Service().CreateStructures() || header->Pomerove_namery() <= 0.0f)
            return 0;
        const vb::Currency naklady = vb::CCur(stored->value(4));
        const double namereno = header->Pomerove_namery();
        header->setNaklady(naklady);
        bool spocteno = false;
        if (metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer) {
            header->setNaklady_voda(naklady);
            header->setMerne_naklady_voda(naklady / namereno);
            spocteno = header->Service().VypocetVyuctovaniMeridlaPomer();
        } else {
            const vb::Currency voda = naklady * 0.3, teplo = naklady - voda;
            header->setNaklady_voda(voda);
            header->setNaklady_teplo(teplo);
            header->setSpotrebni_slozka(teplo);
            header->setMnozstvi_vody(float(namereno));
            header->setMnozstvi_teplo(float(namereno * 0.3));
            header->setZakladni_cena_voda(voda / namereno);
            header->setZakladni_cena_teplo(teplo / (namereno * 0.3));
            header->setSpotrebni_slozka_m3(teplo / namereno);
            header->setMerne_naklady_voda(voda / namereno);
            spocteno = header->Service().VypocetVyuctovaniTeplaVoda();
        }
        if (!spocteno || !SettlementStore::UlozVyuctovani(vyuctovani, header))
            return 0;
        const bool osoby = metoda == kvrDruhSluzbyVyuctovani_TeplaVoda ? header->CreateOsobyTUV(true, true)
                                                                      : header->CreateOsoby_Meridla(true, true);
        return osoby ? header->ID() : 0;
    }
    // The readings and the consumption of the meter's line of a statement, the consumption's
    // cell with the lines it wraps on to (to its mark).
    static QStringList meterLine(const TenantLetter& letter, const QString& meridlo)
    {
        const QList<QStringList> lines = letter.lines();
        const auto radek = std::find_if(lines.begin(), lines.end(), [&](const QStringList& l) { return l.contains(meridlo); });
        if (radek == lines.end())
            return {};
        const qsizetype i = radek->indexOf(meridlo);
        if (radek->size() < i + 4)
            return *radek;
        QString bunka = radek->at(i + 3);
        const bool podil = bunka.contains(QStringLiteral(" za "));
        for (auto dalsi = std::next(radek); podil && dalsi != lines.end() && !bunka.endsWith(u'*'); ++dalsi)
            bunka += u' ' + dalsi->last();
        return {radek->at(i + 1), radek->at(i + 2), bunka};
    }
    void writePdf(const reports::ReportDocument& document) const
    {
        const QString pdf = kvrtest::path(document.Name + QStringLiteral(".pdf"));
        ASSERT_TRUE(reports::ReportPainter::writePdf(document, pdf));
        EXPECT_GT(QFile(pdf).size(), 1000);
    }
};

} // namespace

TEST_F(TenantLetters, TheClosingsStatementIsALetterPerTenantWithTheResultAndHowItIsSettled)
{
    const int zaverka = firstClosing();
    const QList<TenantLetter> letters = closingLetters(zaverka);

    // A letter for every row of the closing whose unit has a share of a settled service.
    const auto rows = db->OpenRecordset(
        QStringLiteral("SELECT zp.Najemce, zp.Naklady, zp.Zalohy, p.Obdobi, p.VS, p.Splatno, u.Caption, d.Caption, "
                       "Nz((SELECT Sum(q.KUhrade) FROM Predpisy AS q WHERE q.Pasport = zp.Pasport AND q.Najemnik = zp.Najemce "
                       "AND q.ID <> zp.Predpis AND q.Potvrzeno = False), 0) "
                       "FROM ((VyuctovaniZaverkaPolozky AS zp LEFT JOIN Predpisy AS p ON p.ID = zp.Predpis) "
                       "LEFT JOIN Pasporty AS u ON u.ID = zp.Pasport) LEFT JOIN Pasporty AS d ON d.ID = "
                       "(SELECT Pasport FROM VyuctovaniZaverka WHERE ID = zp.Zaverka) WHERE zp.Zaverka = %1 AND EXISTS (SELECT o.ID FROM "
                       "VyuctovaniOsoby AS o INNER JOIN VyuctovaniZaverkaVyuctovani AS zv ON zv.Vyuctovani = o.Vyuctovani "
                       "WHERE zv.Zaverka = zp.Zaverka AND o.Pasport = zp.Pasport AND o.Najemce = zp.Najemce AND "
                       "(o.Naklady <> 0 OR o.Predepsano <> 0)) ORDER BY zp.ID").arg(zaverka), 4);
    ASSERT_TRUE(rows);
    int count = 0, prescribed = 0, owing = 0;
    for (; !rows->isEOF(); rows->MoveNext(), ++count) {
        const Adresat a = adresat(rows->value(0).toInt());
        const double naklady = rows->value(1).toDouble(), zalohy = rows->value(2).toDouble();
        const TenantLetter* letter = closingLetter(letters, a.nazev, naklady, zalohy);
        std::string all;
        for (const TenantLetter& l : letters)
            if (l.texts().contains(a.nazev))
                all += l.shown() + "\n";
        ASSERT_TRUE(letter) << a.nazev.toStdString() << " " << LetterKc(naklady).toStdString() << "\n" << all;
        expectAddress(*letter, a);
        const QStringList texts = letter->texts();
        EXPECT_TRUE(texts.contains(LetterResult(naklady, zalohy)))
            << a.nazev.toStdString() << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Vyúčtování záloh na služby za období 01/2025 – 12/2025")));
        // The difference has the overviews' sign, and the letter says which is which.
        EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Rozdíl = zálohy − náklady: kladný rozdíl je přeplatek, záporný nedoplatek."))) << letter->shown();
        EXPECT_TRUE(texts.contains(QStringLiteral("Jednotka: ") + rows->value(6).toString() + QStringLiteral(", ")
                                   + rows->value(7).toString()));
        // An underpayment is asked with the account; an earlier credit on the unit pays it first.
        if (const double uver = -rows->value(8).toDouble(); naklady > zalohy) {
            ++owing;
            EXPECT_TRUE(texts.join(u' ').contains(uver > 0.005 ? QStringLiteral("Na úhradu nedoplatku započteme váš dřívější přeplatek ")
                                                                : QStringLiteral("Nedoplatek uhraďte na účet ")))
                << letter->shown();
            EXPECT_EQ(texts.join(u' ').contains(QStringLiteral("/2010 (Fio banka, a.s.) s variabilním symbolem ")), naklady - zalohy > uver + 0.005)
                << letter->shown();
        }
        if (!rows->value(3).isNull()) {
            ++prescribed;
            EXPECT_TRUE(texts.contains(QStringLiteral("Variabilní symbol: ") + rows->value(4).toString()));
            EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Výsledek je veden v předpisu za období %1 se splatností %2.")
                                                      .arg(LetterObdobi(rows->value(3).toString()),
                                                           rows->value(5).toDate().toString(QStringLiteral("d.M.yyyy")))))
                << texts.join(u'|').toStdString();
        }
        // Pages counted within the letter; each of the sample's statements keeps to its page, the
        // runs of months of a persons key and the settling of what else is owed with it.
        EXPECT_TRUE(texts.contains(QStringLiteral("Strana 1 z %1").arg(letter->pages.size())));
        EXPECT_EQ(letter->pages.size(), 1) << letter->shown();
    }
    EXPECT_EQ(letters.size(), count);
    EXPECT_GE(prescribed, 1);
    EXPECT_GE(owing, 1);
    static const QRegularExpression amount(QStringLiteral("^-?[0-9 ]+,[0-9]{2}$"));
    int differences = 0;
    for (const TenantLetter& letter : letters) {
        // No figure of the other tenants, no service the unit has no share of.
        EXPECT_FALSE(letter.texts().join(u'|').contains(QStringLiteral("Celkem za závěrku")));
        for (const QStringList& line : letter.lines()) {
            EXPECT_FALSE(line.size() >= 3 && line.mid(line.size() - 3) == (QStringList{"0,00", "0,00", "0,00"}))
                << line.join(u'|').toStdString();
            // Costs, advances and difference on one line: the difference is the advances less the costs beside it.
            const QStringList last = line.mid(std::max<qsizetype>(0, line.size() - 3));
            if (last.size() == 3 && std::all_of(last.begin(), last.end(), [](const QString& t) { return amount.match(t).hasMatch(); })) {
                ++differences;
                EXPECT_NEAR(LetterFigure(last[1]) - LetterFigure(last[0]), LetterFigure(last[2]), 0.005) << line.join(u'|').toStdString();
            }
        }
    }
    EXPECT_GT(differences, letters.size() * 2);
    // A service row tells the building's cost, the key with its unit and price, the share.
    EXPECT_TRUE(std::any_of(letters.begin(), letters.end(), [](const TenantLetter& l) {
        for (const QStringList& line : l.lines())
            if (line.value(0) == QStringLiteral("Ústřední (dálkové) vytápění") && line.value(1) == QStringLiteral("412 000,00")
                && line.value(2) == QStringLiteral("plochy 1 133 m²") && line.value(3) == QStringLiteral("363,6364")
                && line.value(4).endsWith(QStringLiteral(" m²")))
                return true;
        return false;
    }));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST_F(TenantLetters, AnOverpaymentIsReturnedToTheAccountOnRecordAndOnlyAPersonWithoutOneIsAskedForIt)
{
    // The sample's first flat changed tenants in June: Růžičková's overpayment of 1 095,20 goes back to her.
    // Those who owe nothing more on the unit get the whole of it back.
    const QString zeptat = QStringLiteral("Přeplatek vám vrátíme: sdělte nám prosím číslo účtu, na který jej máme poslat.");
    const int zaverka = firstClosing();
    const QList<TenantLetter> letters = closingLetters(zaverka);
    const auto rows = overpaidOwingNothing(zaverka, QStringLiteral("zp.Najemce, zp.Naklady, zp.Zalohy, n.Ucet, n.SmerovyKod"));
    ASSERT_TRUE(rows);
    int withAccount = 0, without = 0;
    for (; !rows->isEOF(); rows->MoveNext()) {
        const QString nazev = adresat(rows->value(0).toInt()).nazev;
        const TenantLetter* letter = closingLetter(letters, nazev, rows->value(1).toDouble(), rows->value(2).toDouble());
        ASSERT_TRUE(letter) << nazev.toStdString();
        const QString ucet = rows->value(3).toString();
        const QStringList texts = letter->texts();
        // Nothing is owed to set it against.
        EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("započteme"))) << letter->shown();
        if (ucet.isEmpty()) {
            ++without;
            EXPECT_TRUE(texts.join(u' ').contains(zeptat)) << nazev.toStdString() << "\n" << letter->shown();
        } else {
            ++withAccount;
            const QString vraceni = QStringLiteral("Přeplatek vám vrátíme na váš účet %1/%2").arg(ucet, rows->value(4).toString());
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(vraceni); }))
                << nazev.toStdString() << "\n" << letter->shown();
            EXPECT_FALSE(texts.join(u' ').contains(zeptat)) << nazev.toStdString();
        }
    }
    EXPECT_GE(withAccount + without, 2);
}

TEST_F(TenantLetters, AnOverpaymentPaysWhatTheTenantStillOwesOnTheUnitFirstAndOnlyTheRestGoesBack)
{
    // Tenants of the first closing who owe nothing else, each given debts on the unit: more
    // than the overpayment (the January holding the advances left unpaid), as much, less, and
    // only a debt whose money is on its way or one of another unit, which do not count.
    const int zaverka = firstClosing();
    const auto rows = overpaidOwingNothing(
        zaverka, QStringLiteral("zp.Najemce, zp.Pasport, zp.Zalohy - zp.Naklady, n.Ucet, n.SmerovyKod, n.NazevBanky, zp.Naklady, zp.Zalohy"));
    ASSERT_TRUE(rows);
    struct Najemce {
        int id, pasport;
        double preplatek, naklady, zalohy;
        QString vratime;   // how the rest goes back
    };
    QList<Najemce> najemci;
    for (; !rows->isEOF(); rows->MoveNext()) {
        const QString ucet = rows->value(3).toString();
        najemci << Najemce{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toDouble(), rows->value(6).toDouble(),
                           rows->value(7).toDouble(),
                           ucet.isEmpty() ? QStringLiteral(": sdělte nám prosím číslo účtu, na který je máme poslat.")
                                          : QStringLiteral(" na váš účet %1/%2 (%3).").arg(ucet, rows->value(4).toString(),
                                                                                            rows->value(5).toString())};
    }
    ASSERT_GE(najemci.size(), 4);
    const int jinaJednotka = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE Level = 5 AND ID <> %1").arg(najemci[3].pasport)).toInt();
    const auto dluh = [&](const Najemce& n, int pasport, double castka, bool naCeste) {
        insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu, Potvrzeno, Splatno"),
               {pasport, QStringLiteral("202601"), n.id, castka, castka, 1, naCeste, QDate(2026, 1, 15)});
    };
    const QString zapocet = QStringLiteral("Přeplatek %1 Kč započteme na úhradu vašich neuhrazených předpisů ve výši %2 Kč");
    dluh(najemci[0], najemci[0].pasport, najemci[0].preplatek + 11050, false);
    // What is left to pay is asked with the account and the symbol.
    const QString vice = zapocet.arg(LetterKc(najemci[0].preplatek), LetterKc(najemci[0].preplatek + 11050))
                         + QStringLiteral("; zbývá uhradit 11 050,00 Kč. Částku uhraďte na účet ");
    const QString viceJak = resultSymbolAndDue(zaverka, najemci[0].pasport, najemci[0].id, false);
    ASSERT_FALSE(viceJak.isEmpty());
    dluh(najemci[1], najemci[1].pasport, najemci[1].preplatek, false);
    const QString stejne = zapocet.arg(LetterKc(najemci[1].preplatek), LetterKc(najemci[1].preplatek))
                           + QStringLiteral(", které jsou tím uhrazeny.");
    dluh(najemci[2], najemci[2].pasport, 100, false);
    const QString mene = zapocet.arg(LetterKc(najemci[2].preplatek), QStringLiteral("100,00"))
                         + QStringLiteral("; zbývajících %1 Kč vám vrátíme").arg(LetterKc(najemci[2].preplatek - 100)) + najemci[2].vratime;
    dluh(najemci[3], najemci[3].pasport, 5000, true);
    dluh(najemci[3], jinaJednotka, 5000, false);
    const QString nic = QStringLiteral("Přeplatek vám vrátíme") + najemci[3].vratime.replace(QStringLiteral("je máme"), QStringLiteral("jej máme"));
    const QList<TenantLetter> letters = closingLetters(zaverka);
    const QString ocekavane[] = {vice, stejne, mene, nic};
    for (int i = 0; i < 4; ++i) {
        const Najemce& n = najemci[i];
        const QString nazev = adresat(n.id).nazev;
        const TenantLetter* letter = closingLetter(letters, nazev, n.naklady, n.zalohy);
        ASSERT_TRUE(letter) << nazev.toStdString();
        // The result stays the settlement's own; the line under it says how it is settled.
        EXPECT_TRUE(letter->texts().contains(LetterResult(n.naklady, n.zalohy))) << letter->shown();
        const QString text = letter->texts().join(u' ');
        EXPECT_TRUE(text.contains(ocekavane[i])) << ocekavane[i].toStdString() << "\n" << letter->shown();
        EXPECT_EQ(text.contains(QStringLiteral("uhraďte")), i == 0) << letter->shown();
        if (i == 0) {
            EXPECT_TRUE(text.contains(viceJak)) << viceJak.toStdString() << "\n" << letter->shown();
        }
    }
    // The reminder of the same day sets the overpayment against the debt as the letter says:
    // what is left to pay is what it reminds.
    EXPECT_EQ(reminded(najemci[0].pasport, najemci[0].id), vb::Currency::fromUnits(11050));
}

// The mirror case: a tenant whose underpayment an earlier credit on the unit pays (an overpaid
// month, a credit note), as the reminders set it, is asked only what is left, with the account;
// a credit the money of which is on its way back does not count. Kříž in the sample: an
// underpayment of 406,70 and a credit of 300,00 leave 106,70 to pay, as the debtors overview says.
TEST_F(TenantLetters, AnEarlierCreditPaysAnUnderpaymentFirstAndTheLetterAsksOnlyWhatIsLeft)
{
    const int zaverka = firstClosing();
    const auto rows = db->OpenRecordset(
        QStringLiteral("SELECT zp.Najemce, zp.Pasport, zp.Naklady, zp.Zalohy, Nz((SELECT Sum(q.KUhrade) FROM Predpisy AS q WHERE "
                       "q.Pasport = zp.Pasport AND q.Najemnik = zp.Najemce AND q.ID <> zp.Predpis AND q.Potvrzeno = False), 0) "
                       "FROM VyuctovaniZaverkaPolozky AS zp WHERE zp.Zaverka = %1 AND zp.Naklady > zp.Zalohy ORDER BY zp.ID")
            .arg(zaverka),
        4);
    ASSERT_TRUE(rows);
    struct Radek {
        int najemce, pasport;
        double naklady, zalohy, jine;   // jine: what else stands on the unit, credits negative
        QString ocekavano;              // how the letter settles it
        double zbyva;                   // what is left to pay
    };
    QList<Radek> sUveru, bezJinych;
    for (; !rows->isEOF(); rows->MoveNext()) {
        const Radek r{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toDouble(), rows->value(3).toDouble(),
                      rows->value(4).toDouble(), QString(), 0};
        if (r.jine < -0.005)
            sUveru << r;
        else if (std::abs(r.jine) < 0.005)
            bezJinych << r;
    }
    ASSERT_GE(sUveru.size(), 1) << "the sample's own case";
    ASSERT_GE(bezJinych.size(), 3);
    const auto uver = [&](const Radek& r, double castka, bool naCeste) {
        insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu, Potvrzeno, Splatno"),
               {r.pasport, QStringLiteral("202606"), r.najemce, castka, -castka, 1, naCeste, QDate(2026, 6, 15)});
    };
    QList<Radek> radky;
    for (Radek r : sUveru) {
        const double nedoplatek = r.naklady - r.zalohy;
        ASSERT_LT(-r.jine, nedoplatek) << "a credit smaller than the underpayment";
        r.zbyva = nedoplatek + r.jine;
        r.ocekavano = QStringLiteral("Na úhradu nedoplatku započteme váš dřívější přeplatek %1 Kč; zbývá uhradit %2 Kč. Částku uhraďte na účet ")
                          .arg(LetterKc(-r.jine), LetterKc(r.zbyva));
        radky << r;
    }
    Radek stejne = bezJinych[0], vice = bezJinych[1], naCeste = bezJinych[2];
    const double stejneNedoplatek = stejne.naklady - stejne.zalohy, viceNedoplatek = vice.naklady - vice.zalohy;
    uver(stejne, stejneNedoplatek, false);
    stejne.ocekavano = QStringLiteral("Na úhradu nedoplatku započteme váš dřívější přeplatek %1 Kč, nedoplatek je tím uhrazen.")
                           .arg(LetterKc(stejneNedoplatek));
    uver(vice, viceNedoplatek + 1000, false);
    vice.ocekavano = QStringLiteral("Nedoplatek uhradíme z vašeho dřívějšího přeplatku %1 Kč, zůstává vám přeplatek 1 000,00 Kč.")
                         .arg(LetterKc(viceNedoplatek + 1000));
    uver(naCeste, 5000, true);
    naCeste.zbyva = naCeste.naklady - naCeste.zalohy;
    naCeste.ocekavano = QStringLiteral("Nedoplatek uhraďte na účet ");
    radky << stejne << vice << naCeste;

    const QList<TenantLetter> letters = closingLetters(zaverka);
    for (const Radek& r : std::as_const(radky)) {
        const QString nazev = adresat(r.najemce).nazev;
        const TenantLetter* letter = closingLetter(letters, nazev, r.naklady, r.zalohy);
        ASSERT_TRUE(letter) << nazev.toStdString();
        const QString text = letter->texts().join(u' ');
        // The result stays the settlement's own.
        EXPECT_TRUE(letter->texts().contains(LetterResult(r.naklady, r.zalohy))) << letter->shown();
        EXPECT_TRUE(text.contains(r.ocekavano)) << r.ocekavano.toStdString() << "\n" << letter->shown();
        EXPECT_EQ(text.contains(QStringLiteral("uhraďte")), r.zbyva > 0.005) << letter->shown();
        if (r.zbyva > 0.005) {
            EXPECT_TRUE(text.contains(resultSymbolAndDue(zaverka, r.pasport, r.najemce))) << letter->shown();
        }
        // The reminder of the same day asks what the letter says is left.
        EXPECT_NEAR(reminded(r.pasport, r.najemce).toDouble(), r.zbyva, 0.005) << nazev.toStdString();
    }
}

// A spell the unit stood empty is the owner's share: it goes to nobody's letter.
TEST_F(TenantLetters, TheClosingsStatementWritesNoLetterForASpellTheUnitStoodEmpty)
{
    const int zaverka = firstClosing();
    const QList<TenantLetter> before = closingLetters(zaverka);
    ASSERT_FALSE(before.isEmpty());
    const int vyuctovani = scalar(QStringLiteral("SELECT Min(Vyuctovani) FROM VyuctovaniZaverkaVyuctovani WHERE Zaverka = %1").arg(zaverka)).toInt();
    const int pasport = scalar(QStringLiteral("SELECT Min(Pasport) FROM VyuctovaniZaverkaPolozky WHERE Zaverka = %1").arg(zaverka)).toInt();
    insert(QStringLiteral("VyuctovaniOsoby"), QStringLiteral("Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, Predepsano, Poradi"),
           {vyuctovani, pasport, 0, QStringLiteral("202502"), QStringLiteral("202502"), 1082.9, 0, 99});
    insert(QStringLiteral("VyuctovaniZaverkaPolozky"), QStringLiteral("Zaverka, Pasport, Najemce, Poradi, Naklady, Zalohy"),
           {zaverka, pasport, 0, 99, 1082.9, 0});
    const QList<TenantLetter> letters = closingLetters(zaverka);
    EXPECT_EQ(letters.size(), before.size());
    for (const TenantLetter& letter : letters) {
        EXPECT_FALSE(letter.texts().contains(QStringLiteral("Vaše období užívání: 02/2025 – 02/2025"))) << letter.shown();
        EXPECT_FALSE(letter.texts().contains(QStringLiteral("Výsledek vyúčtování: Přeplatek 1 082,90 Kč"))) << letter.shown();
    }
}

// The persons key shares each month's cost by that month's persons: when the building's
// persons change (a flat stood empty in March), the price of a person changes with them, and
// the letter gives each month's persons and price, so that they multiply out to the charge.
TEST_F(TenantLetters, APersonsKeyWhosePriceChangesByTheMonthPrintsEachMonthsPersonsAndPrice)
{
    const int dum = scalar(QStringLiteral("SELECT Max(ID) FROM Pasporty WHERE Level = 3")).toInt();
    const int sluzba = scalar(QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Nazev = 'Odvoz odpadu'")).toInt();
    ASSERT_GT(sluzba, 0);
    // The first flat of the building with people in it stands empty in March 2026.
    const int prazdny = scalar(QStringLiteral("SELECT Min(o.Pasport) FROM PocetObyvatel AS o INNER JOIN sqlPasporFullPath AS p ON "
                                              "p.ID = o.Pasport WHERE p.DumID = %1 AND o.PocetObyvatel > 0 AND o.PlatiDo Is Null").arg(dum)).toInt();
    ASSERT_GT(prazdny, 0);
    const double osob = scalar(QStringLiteral("SELECT Max(PocetObyvatel) FROM PocetObyvatel WHERE Pasport = %1 AND PlatiDo Is Null").arg(prazdny)).toDouble();
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PocetObyvatel SET PlatiDo = #2/28/2026# WHERE Pasport = %1 AND PlatiDo Is Null").arg(prazdny)));
    insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PocetObyvatel, OsobyVytah, PlatiOd, PlatiDo"),
           {prazdny, 0, 0, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PocetObyvatel, OsobyVytah, PlatiOd"), {prazdny, osob, osob, QDate(2026, 4, 1)});

    const int zaverka = closedSettlement(dum, sluzba, kvrDruhSluzbyVyuctovani_Osoby, 2026, 9000, {},
                                         &cVyuctovaniService::VypocetVyuctovaniOsoby);
    ASSERT_GT(zaverka, 0);

    // A run of months at one price, indented under its service: "z toho 01–02/2026", a month
    // alone "z toho 03/2026".
    static const QRegularExpression beh(QStringLiteral("^ +z toho (?:[0-9]{2}–)?[0-9]{2}/2026$"));
    static const QRegularExpression osobMesicu(QStringLiteral("^([0-9 ]+(?:,[0-9]+)?) os\\.-měs\\.$"));
    static const QRegularExpression osoby(QStringLiteral("^(?:osob )?([0-9 ]+(?:,[0-9]+)?) os\\.(?:-měs\\.)?$"));
    const QList<TenantLetter> letters = closingLetters(zaverka);
    ASSERT_FALSE(letters.isEmpty());
    int lines = 0, runs = 0, alone = 0;
    QSet<QString> prices;
    for (const TenantLetter& letter : letters) {
        const QList<QStringList> all = letter.lines();
        for (qsizetype l = 0; l < all.size(); ++l) {
            const QStringList& line = all[l];
            if (line.value(0) != QStringLiteral("Odvoz odpadu"))
                continue;
            ++lines;
            // The service's line: the building's person-months, the tenant's and the charge; no
            // one price, which would not give it.
            ASSERT_EQ(line.size(), 7) << letter.shown();
            EXPECT_EQ(line[1], QStringLiteral("9 000,00"));
            const auto zaklad = osobMesicu.match(line[3]);
            ASSERT_TRUE(zaklad.hasMatch()) << line.join(u'|').toStdString();
            const double naklady = LetterFigure(line[4]);
            // Then each run of months at one price: the building's cost of them, its persons,
            // the price of a person (the one over the other), the tenant's persons and cost.
            double osobMesicuNajemce = 0, soucin = 0;
            for (++l; l < all.size() && beh.match(all[l].value(0)).hasMatch(); ++l) {
                const QStringList& m = all[l];
                ++runs;
                alone += m[0].endsWith(QStringLiteral(" 03/2026")) ? 1 : 0;
                ASSERT_EQ(m.size(), 6) << m.join(u'|').toStdString();
                const auto domu = osoby.match(m[2]);
                const auto najemce = osoby.match(m[4]);
                ASSERT_TRUE(domu.hasMatch() && najemce.hasMatch()) << m.join(u'|').toStdString();
                const double cena = LetterFigure(m[3]);
                prices << m[3];
                EXPECT_NEAR(LetterFigure(m[1]) / LetterFigure(domu.captured(1)), cena, 0.0001) << m.join(u'|').toStdString();
                EXPECT_NEAR(LetterFigure(najemce.captured(1)) * cena, LetterFigure(m[5]), 0.0051) << m.join(u'|').toStdString();
                osobMesicuNajemce += LetterFigure(najemce.captured(1));
                soucin += LetterFigure(najemce.captured(1)) * cena;
            }
            --l;
            EXPECT_NEAR(osobMesicuNajemce, LetterFigure(zaklad.captured(1)), 0.0005) << letter.shown();
            // The runs add up to the charge, which is rounded once to the settlement's tenths.
            EXPECT_NEAR(soucin, naklady, 0.0501) << letter.shown();
        }
    }
    EXPECT_GT(lines, 3);
    // January and February, March alone, April to December: the empty flat's tenant has no March.
    EXPECT_GE(runs, lines * 3 - 1);
    EXPECT_EQ(alone, lines - 1);
    EXPECT_EQ(prices.size(), 2U);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

// A reader adding the closing's statement's Náklady column gets its total: the runs of months of
// a persons key stand in a column of their own (Z toho), not summed, and only the hot water's
// "celkem" line, which the letter names, repeats its parts. A unit's tenants get their letters
// in the order of their months (the sample's byt č. 01: Růžičková from January, then Svoboda).
TEST_F(TenantLetters, TheClosingsStatementsCostsColumnAddsUpToItsTotalAndAUnitsTenantsFollowByTheirMonths)
{
    const QList<TenantLetter> letters = closingLetters(firstClosing());
    ASSERT_FALSE(letters.isEmpty());
    static const QRegularExpression amount(QStringLiteral("^-?[0-9 ]+,[0-9]{2}$"));
    int runs = 0;
    QStringList units, months;
    for (const TenantLetter& letter : letters) {
        double sum = 0, total = std::nan("");
        for (const auto& [first, text] : letter.column(QStringLiteral("Náklady"))) {
            if (!amount.match(text).hasMatch())
                continue;
            if (first == QStringLiteral("Celkem"))
                total = LetterFigure(text);
            else if (!first.endsWith(QStringLiteral(" celkem")))
                sum += LetterFigure(text);
            EXPECT_FALSE(first.trimmed().startsWith(QStringLiteral("z toho"))) << first.toStdString() << " " << text.toStdString();
        }
        EXPECT_NEAR(sum, total, 0.005) << letter.shown();
        for (const auto& [first, text] : letter.column(QStringLiteral("Z toho"))) {
            ++runs;
            EXPECT_TRUE(first.trimmed().startsWith(QStringLiteral("z toho "))) << first.toStdString() << " " << text.toStdString();
        }
        const QStringList texts = letter.texts();
        for (const QString& t : texts) {
            if (t.startsWith(QStringLiteral("Jednotka: ")))
                units << t;
            if (t.startsWith(QStringLiteral("Vaše období užívání: ")))
                months << t.mid(21, 7);
        }
        // The column is said under the table.
        if (texts.join(u' ').contains(QStringLiteral("z toho "))) {
            EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("rozepisuje sloupec Z toho mimo součet"))) << letter.shown();
        }
    }
    EXPECT_GT(runs, 3);
    ASSERT_EQ(units.size(), letters.size());
    ASSERT_EQ(months.size(), letters.size());
    int following = 0;
    for (int i = 1; i < units.size(); ++i)
        if (units[i] == units[i - 1]) {
            ++following;
            EXPECT_LT(months[i - 1].right(4) + months[i - 1].left(2), months[i].right(4) + months[i].left(2))
                << units[i].toStdString() << " " << months[i - 1].toStdString() << " " << months[i].toStdString();
        }
    EXPECT_GE(following, 1);
}

// How a closing's letter settles the result does not count the tenant's payments linked to no
// prescription, and it says so as the lists of prescriptions and the debtors overview do: the
// sample's Marek is asked to pay while his 7 876,00 of December is linked to nothing.
TEST_F(TenantLetters, TheClosingsStatementNamesTheTenantsPaymentsLinkedToNoPrescriptionWithTheSettling)
{
    cNeprirazenePlatby neprirazene;
    ASSERT_TRUE(neprirazene.Nacti(agenda->DataDBConnection()));
    const QList<TenantLetter> letters = closingLetters(firstClosing());
    const auto rows = db->OpenRecordset(QStringLiteral("SELECT DISTINCT Najemce FROM VyuctovaniZaverkaPolozky WHERE Zaverka = %1 "
                                                       "AND Najemce <> 0").arg(firstClosing()), 4);
    ASSERT_TRUE(rows);
    int named = 0, owing = 0;
    for (; !rows->isEOF(); rows->MoveNext()) {
        const int najemce = rows->value(0).toInt();
        const QString nazev = adresat(najemce).nazev;
        const auto platce = std::find_if(neprirazene.Platci().begin(), neprirazene.Platci().end(),
                                         [&](const cNeprirazenePlatby::Platce& p) { return p.Najemnik == najemce; });
        for (const TenantLetter& letter : letters) {
            if (!letter.texts().contains(nazev))
                continue;
            const QString text = letter.texts().join(u' ');
            if (platce == neprirazene.Platci().end()) {
                EXPECT_FALSE(text.contains(QStringLiteral("nepřiřazené"))) << letter.shown();
                continue;
            }
            ++named;
            const QString upozorneni = QStringLiteral("Platby nepřiřazené k předpisům nejsou ve vyúčtování započteny: %1 %2 Kč.")
                                           .arg(cNeprirazenePlatby::PocetPlateb(platce->Pocet), LetterKc(platce->Castka.toDouble()));
            EXPECT_TRUE(text.contains(upozorneni)) << upozorneni.toStdString() << "\n" << letter.shown();
            // Beside the set-off and what is left to pay.
            if (text.contains(QStringLiteral("; zbývá uhradit "))) {
                ++owing;
                EXPECT_LT(text.indexOf(QStringLiteral("; zbývá uhradit ")), text.indexOf(upozorneni)) << letter.shown();
            }
        }
    }
    EXPECT_GE(named, 2);
    EXPECT_GE(owing, 1);
}

// A building without an account of its own has its underpayments asked into the sample's rent
// account; the first building into its own.
TEST_F(TenantLetters, AClosingsStatementAsksIntoTheBuildingsOwnAccountElseIntoTheRentAccount)
{
    const QString najemne = scalar(QStringLiteral("SELECT Ucet FROM BankovniUcty WHERE NazevUctu = 'Účet nájemného'")).toString();
    ASSERT_FALSE(najemne.isEmpty());
    int asked = 0;
    for (const char* sql : {"SELECT Min(ID) FROM VyuctovaniZaverka", "SELECT Max(ID) FROM VyuctovaniZaverka"}) {
        const int zaverka = scalar(QString::fromLatin1(sql)).toInt();
        const QString vlastni = scalar(QStringLiteral("SELECT b.Ucet FROM (VyuctovaniZaverka AS z INNER JOIN Pasporty AS d ON d.ID = z.Pasport) "
                                                      "LEFT JOIN BankovniUcty AS b ON b.ID = d.BankovniUcet WHERE z.ID = %1").arg(zaverka))
                                    .toString();
        const QString ucet = (vlastni.isEmpty() ? najemne : vlastni) + QStringLiteral("/2010 (Fio banka, a.s.)");
        for (const TenantLetter& letter : closingLetters(zaverka)) {
            const QString text = letter.texts().join(u' ');
            if (!text.contains(QStringLiteral("Nedoplatek uhraďte")))
                continue;
            ++asked;
            EXPECT_TRUE(text.contains(QStringLiteral("Nedoplatek uhraďte na účet ") + ucet)) << ucet.toStdString() << "\n" << letter.shown();
        }
    }
    EXPECT_GT(asked, 10);
}

// One rent, one account: every paper that asks a tenant to pay names the account his unit's newest
// prescriptions carry, before the house's own and the first of the list (the sample's January run
// accepted with the operating account, Nádražní's own account aside).
TEST_F(TenantLetters, EveryPaperAskingToPayNamesTheAccountOfTheUnitsNewestPrescriptions)
{
    const QString provozni = scalar(QStringLiteral("SELECT Ucet FROM BankovniUcty WHERE Ucet = '2400123455'")).toString();
    ASSERT_FALSE(provozni.isEmpty());
    const QString newest = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET BankovniUcet = (SELECT ID FROM BankovniUcty WHERE Ucet = '2400123455') "
                                       "WHERE TypPredpisu = 1 AND Obdobi = '%1'").arg(newest)));
    static const QRegularExpression ucet(QStringLiteral("uhraďte.{0,60}? na účet ([0-9-]+/[0-9]{4})"));
    const auto expectAccount = [&](const QList<TenantLetter>& letters) {
        int asked = 0;
        for (const TenantLetter& letter : letters) {
            const QString text = letter.texts().join(u' ');
            for (auto m = ucet.globalMatch(text); m.hasNext(); ++asked)
                EXPECT_EQ(m.next().captured(1), provozni + QStringLiteral("/2010")) << letter.shown();
        }
        EXPECT_GT(asked, 0);
    };
    // The rent statement of the month.
    printAbbreviatedStatements();
    ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    expectAccount(TenantLetterPages(output->documents.back()));
    // A settlement's statements outside the closing, the tenant's debts of the unit paid.
    const int tuv = scalar(QStringLiteral("SELECT Min(zv.Vyuctovani) FROM VyuctovaniZaverkaVyuctovani AS zv INNER JOIN Vyuctovani AS v "
                                          "ON v.ID = zv.Vyuctovani WHERE v.Metoda = 16")).toInt();
    const int meridla = scalar(QStringLiteral("SELECT Min(zv.Vyuctovani) FROM VyuctovaniZaverkaVyuctovani AS zv INNER JOIN Vyuctovani AS v "
                                              "ON v.ID = zv.Vyuctovani WHERE v.Metoda = 2")).toInt();
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM VyuctovaniZaverkaVyuctovani WHERE Vyuctovani IN (%1, %2)").arg(tuv).arg(meridla)));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0")));
    const QString key = scalar(QStringLiteral("SELECT TOP 1 ReportKey FROM Upominky GROUP BY ReportKey ORDER BY Count(*) DESC")).toString();
    const struct {
        Sestava sestava;
        const char* parameter;
        QString value;
    } papers[] = {
        {Sestava::VyuctovaniProSpotrebitele, "Zaverka", QString::number(firstClosing())},
        {Sestava::VyuctovaniProSpotrebitele, "Zaverka", scalar(QStringLiteral("SELECT Max(ID) FROM VyuctovaniZaverka")).toString()},
        {Sestava::VyuctovaniTUV, "Vyuctovani", QString::number(tuv)},
        {Sestava::VyuctovaniMeridla, "Vyuctovani", QString::number(meridla)},
        {Sestava::PredpisyUpominky, "Filter", QStringLiteral("((ReportKey)='%1')").arg(key)},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(int(paper.sestava));
        expectAccount(print(paper.sestava, QString::fromLatin1(paper.parameter), paper.value));
    }
}

// Every letter addresses the tenant in one form: "vám", "vás", "váš" within a sentence, as the
// statements write it, the reminders too.
TEST_F(TenantLetters, EveryLetterAddressesTheTenantInOneForm)
{
    static const QRegularExpression velke(QStringLiteral("[^.!?:\\s]\\s+(Vás|Vám|Vámi|Váš|Vaš[eiíoí]\\w*)\\b"));
    // Each printed line read alone: one that opens a sentence may well begin so.
    const auto expectOneForm = [](const QList<TenantLetter>& letters) {
        for (const TenantLetter& letter : letters)
            for (const QString& text : letter.texts()) {
                const auto found = velke.match(text);
                EXPECT_FALSE(found.hasMatch()) << found.captured(0).toStdString() << "\n" << letter.shown();
            }
    };
    const auto runs = db->OpenRecordset(QStringLiteral("SELECT ReportKey FROM Upominky GROUP BY ReportKey"), 4);
    ASSERT_TRUE(runs);
    int reminders = 0;
    for (; !runs->isEOF(); runs->MoveNext()) {
        const QList<TenantLetter> run = print(Sestava::PredpisyUpominky, QStringLiteral("Filter"),
                                              QStringLiteral("((ReportKey)='%1')").arg(runs->value(0).toString()));
        reminders += int(run.size());
        expectOneForm(run);
    }
    EXPECT_GE(reminders, 2);
    expectOneForm(closingLetters(firstClosing()));
}

TEST_F(TenantLetters, AReminderIsALetterWithTheUnpaidPrescriptionsTheTotalAndTheAccount)
{
    const QString key = scalar(QStringLiteral("SELECT TOP 1 ReportKey FROM Upominky GROUP BY ReportKey ORDER BY Count(*) DESC"))
                            .toString();
    const QList<TenantLetter> letters =
        print(Sestava::PredpisyUpominky, QStringLiteral("Filter"), QStringLiteral("((ReportKey)='%1')").arg(key));
    const auto reminders = db->OpenRecordset(
        QStringLiteral("SELECT ID, Najemce, KUhrade, Penale, DatumZpracovani, Zpracoval FROM Upominky WHERE ReportKey = '%1' "
                       "ORDER BY ID").arg(key), 4);
    ASSERT_TRUE(reminders);
    int count = 0, minimum = 0;
    for (; !reminders->isEOF(); reminders->MoveNext(), ++count) {
        ASSERT_LT(count, letters.size());
        const TenantLetter& letter = letters[count];
        expectAddress(letter, adresat(reminders->value(1).toInt()));
        const double kUhrade = reminders->value(2).toDouble(), penale = reminders->value(3).toDouble();
        const QStringList texts = letter.texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("Celkem k úhradě: %1 Kč (neuhrazené předpisy %2 Kč a penále %3 Kč)")
                                       .arg(LetterKc(kUhrade + penale), LetterKc(kUhrade), LetterKc(penale))))
            << texts.join(u'|').toStdString();
        const auto items = db->OpenRecordset(
            QStringLiteral("SELECT p.Obdobi, p.VS, p.Splatno, s.Celkem, s.KUhrade, s.Penale, p.Popis, p.TypPredpisu FROM UpominkyPredpisy AS s "
                           "INNER JOIN Predpisy AS p ON s.Predpis = p.ID WHERE s.Upominka = %1 ORDER BY s.Polozka")
                .arg(reminders->value(0).toInt()), 4);
        ASSERT_TRUE(items && !items->isEOF());
        const QString vs = items->value(1).toString();
        const QDate vystaveno = reminders->value(4).toDate();
        const QList<QStringList> lines = letter.lines();
        const auto lineOf = [&](const QString& first) {
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i].value(0).startsWith(first))
                    return i;
            return -1;
        };
        int lastRow = -1;
        for (; !items->isEOF(); items->MoveNext()) {
            const QString splatno = items->value(2).toDate().toString(QStringLiteral("d.M.yyyy"));
            EXPECT_FALSE(splatno.isEmpty());
            // The days late the penalty is reckoned for, from the due date to the reminder's day.
            const QString dni = QString::number(std::max<qint64>(0, items->value(2).toDate().daysTo(vystaveno)));
            const double kUhradeItem = items->value(4).toDouble(), penaleItem = items->value(5).toDouble();
            const QStringList row{LetterObdobi(items->value(0).toString()), items->value(6).toString(), splatno,
                                  LetterKc(items->value(3).toDouble()), LetterKc(items->value(3).toDouble() - kUhradeItem),
                                  LetterKc(kUhradeItem), dni, LetterKc(penaleItem), LetterKc(kUhradeItem + penaleItem)};
            EXPECT_TRUE(letter.hasRow(row, 1)) << letter.shown() << "\n" << row.join(QStringLiteral(" | ")).toStdString();
            // A row paid nothing is redone from the terms the letter prints: 1 ‰ a day to the tenth of
            // a crown, a half to the even tenth (1 850,00 × 881 days: 1 629,80), at least
            // 10 Kč × (whole 30-day spans + 1): 819 days give 28 × 10 Kč. A penalty bears none.
            if (items->value(7).toInt() == 5) {
                EXPECT_EQ(penaleItem, 0.0) << row.join(u'|').toStdString();
            } else if (items->value(3).toDouble() == kUhradeItem && dni.toInt() > 0) {
                const double promile = PromileToTenths(kUhradeItem, dni.toInt());
                EXPECT_NEAR(penaleItem, std::max(promile, 10.0 * (dni.toInt() / 30 + 1)), 0.001) << row.join(u'|').toStdString();
                minimum += promile < 10.0 * (dni.toInt() / 30 + 1) ? 1 : 0;
            }
            for (int l = 0; l < lines.size(); ++l)
                if (lines[l].value(0) == row[0] && lines[l].value(2) == row[2] && lines[l].value(3) == row[3])
                    lastRow = std::max(lastRow, l);
        }
        // The rate with its basis, the date to pay by, then the greeting and the signature after the table.
        const int terms = lineOf(QStringLiteral("Poplatek z prodlení: 1 ‰"));
        EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("nejméně 10 Kč × (celá 30denní období prodlení + 1).")))
            << letter.shown();
        const int pay = lineOf(QStringLiteral("Částku uhraďte nejpozději do %1").arg(vystaveno.addDays(15).toString(QStringLiteral("d.M.yyyy"))));
        const int greeting = lineOf(QStringLiteral("S pozdravem"));
        EXPECT_GT(terms, lastRow) << letter.shown();
        EXPECT_GT(pay, terms) << letter.shown();
        EXPECT_GT(greeting, pay) << letter.shown();
        EXPECT_EQ(texts.count(QStringLiteral("S pozdravem")), 1) << letter.shown();
        EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Částku uhraďte nejpozději do ")));
        EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("/2010 (Fio banka, a.s.) s variabilním symbolem %1.").arg(vs)));
        EXPECT_TRUE(texts.contains(QStringLiteral("Dne ") + reminders->value(4).toDate().toString(QStringLiteral("d.M.yyyy"))));
        EXPECT_TRUE(texts.contains(QStringLiteral("...................................................")));
        EXPECT_TRUE(texts.contains(reminders->value(5).toString()));
        EXPECT_TRUE(texts.contains(QStringLiteral("Strana 1 z %1").arg(letter.pages.size())));
    }
    EXPECT_GE(count, 2);
    EXPECT_GE(minimum, 1);
    EXPECT_EQ(letters.size(), count);
}

// Every reminder of every run keeps the amount to pay, the account and the date to pay by on the
// page of its table (Králová's second one, whose table of payments fills her first page, too); the
// greeting and the signature keep together.
TEST_F(TenantLetters, AReminderKeepsTheAmountTheAccountAndTheDateWithItsTable)
{
    const auto runs = db->OpenRecordset(QStringLiteral("SELECT ReportKey FROM Upominky GROUP BY ReportKey"), 4);
    ASSERT_TRUE(runs);
    int letters = 0, longer = 0;
    for (; !runs->isEOF(); runs->MoveNext())
        for (const TenantLetter& letter :
             print(Sestava::PredpisyUpominky, QStringLiteral("Filter"), QStringLiteral("((ReportKey)='%1')").arg(runs->value(0).toString()))) {
            ++letters;
            longer += letter.pages.size() > 1 ? 1 : 0;
            const int amount = letter.pageOf(QStringLiteral("Celkem k úhradě: "));
            EXPECT_TRUE(letter.underAnAmount(QStringLiteral("Celkem k úhradě: "))) << letter.shown();
            EXPECT_EQ(letter.pageOf(QStringLiteral("Částku uhraďte nejpozději do ")), amount) << letter.shown();
            EXPECT_EQ(letter.pageOf(QStringLiteral("S pozdravem")), letter.pageOf(QStringLiteral("..........."))) << letter.shown();
        }
    EXPECT_GE(letters, 3);
    EXPECT_GE(longer, 1) << "a letter of two pages";
}

TEST_F(TenantLetters, AReminderPrintsThePaymentsAPartlyPaidLinesPenaltyIsReckonedFrom)
{
    // Králová's 08/2024 of 4 200,00: 1 500,00 paid on 20.1.2025, 142 days late, so the penalty is
    // 1 ‰ of 2 700,00 × 851 days and of 1 500,00 × 142 days: 2 510,70, which the letter lets her redo.
    const auto lines = db->OpenRecordset(
        QStringLiteral("SELECT r.ReportKey, s.Upominka, p.Obdobi, p.Splatno, s.KUhrade, s.Penale, r.DatumZpracovani, p.ID "
                       "FROM (UpominkyPredpisy AS s INNER JOIN Predpisy AS p ON s.Predpis = p.ID) INNER JOIN Upominky AS r "
                       "ON r.ID = s.Upominka WHERE s.Uhrazeno > 0 AND s.Penale > 0 AND EXISTS (SELECT pp.ID FROM PredpisyPlatby AS pp "
                       "INNER JOIN PrijatePlatby AS x ON x.ID = pp.Platba WHERE pp.Predpis = p.ID AND x.Datum > p.Splatno) "
                       "ORDER BY s.ID"), 4);
    ASSERT_TRUE(lines);
    int checked = 0;
    for (; !lines->isEOF(); lines->MoveNext()) {
        const QList<TenantLetter> letters =
            print(Sestava::PredpisyUpominky, QStringLiteral("Filter"), QStringLiteral("((ReportKey)='%1')").arg(lines->value(0).toString()));
        const int upominka = lines->value(1).toInt();
        const int poradi = scalar(QStringLiteral("SELECT Count(*) FROM Upominky WHERE ReportKey = ? AND ID <= ?"),
                                  {lines->value(0), upominka}).toInt();
        ASSERT_GE(letters.size(), poradi);
        const TenantLetter& letter = letters[poradi - 1];
        const QDate splatno = lines->value(3).toDate(), vystaveno = lines->value(6).toDate();
        const QString obdobi = LetterObdobi(lines->value(2).toString());
        // The amount-days: what is still due from the due date to the reminder's day, each payment
        // after the due date from the due date to its own day.
        qint64 halerDny = std::llround(lines->value(4).toDouble() * 100) * splatno.daysTo(vystaveno);
        const auto payments = db->OpenRecordset(
            QStringLiteral("SELECT x.Datum, pp.Uhrada FROM PredpisyPlatby AS pp INNER JOIN PrijatePlatby AS x ON x.ID = pp.Platba "
                           "WHERE pp.Predpis = %1 ORDER BY x.Datum").arg(lines->value(7).toInt()), 4);
        ASSERT_TRUE(payments);
        for (; !payments->isEOF(); payments->MoveNext()) {
            const QDate dne = payments->value(0).toDate();
            const QStringList row{obdobi, dne.toString(QStringLiteral("d.M.yyyy")), LetterKc(payments->value(1).toDouble()),
                                  QString::number(splatno.daysTo(dne))};
            // A payment by the due date was in time: not listed, not reckoned.
            EXPECT_EQ(letter.hasLine(row), dne > splatno && dne <= vystaveno) << letter.shown() << "\n" << row.join(u'|').toStdString();
            if (dne > splatno && dne <= vystaveno)
                halerDny += std::llround(payments->value(1).toDouble() * 100) * splatno.daysTo(dne);
        }
        EXPECT_TRUE(letter.texts().contains(QStringLiteral("Platby po splatnosti: do dne platby se penále počítá i z jejich částky")))
            << letter.shown();
        qint64 desetiny = halerDny / 10000;
        const qint64 zbytek = halerDny % 10000;
        if (zbytek > 5000 || (zbytek == 5000 && desetiny % 2 != 0))
            ++desetiny;
        const qint64 dni = splatno.daysTo(vystaveno);
        EXPECT_NEAR(lines->value(5).toDouble(), std::max(double(desetiny) / 10.0, 25.0 * double(dni / 30 + 1)), 0.001)
            << letter.shown();
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

TEST_F(TenantLetters, AReminderIsHeadedByWhatItListsAndChargesNoPenaltyOnAPenalty)
{
    // The sample's runs are over every prescription: Králová owes an opening balance, damages, a
    // penalty of 312,00, a fine and a copy fee; Hájek rent and a settlement's result.
    struct Case {
        const char* prijmeni;
        const char* nadpis;
    };
    const QList<Case> cases{{"Králová", "Upomínka neuhrazených pohledávek"},
                            {"Hájek", "Upomínka nezaplaceného nájemného a dalších pohledávek"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prijmeni);
        const auto reminder = db->OpenRecordset(
            QStringLiteral("SELECT TOP 1 r.ID, r.ReportKey, r.Najemce FROM Upominky AS r INNER JOIN Najemnici AS n ON n.ID = r.Najemce "
                           "WHERE n.Prijmeni = '%1' ORDER BY r.ID DESC").arg(QString::fromUtf8(c.prijmeni)), 4);
        ASSERT_TRUE(reminder && !reminder->isEOF());
        const QList<TenantLetter> letters = print(Sestava::PredpisyUpominky, QStringLiteral("Filter"),
                                                  QStringLiteral("((ReportKey)='%1')").arg(reminder->value(1).toString()));
        const QString nazev = adresat(reminder->value(2).toInt()).nazev;
        const TenantLetter* letter = nullptr;
        for (const TenantLetter& l : letters)
            letter = l.texts().contains(nazev) ? &l : letter;
        ASSERT_TRUE(letter) << nazev.toStdString();
        EXPECT_TRUE(letter->texts().contains(QString::fromUtf8(c.nadpis))) << letter->shown();
        EXPECT_FALSE(letter->texts().contains(QStringLiteral("Upomínka nezaplaceného nájemného"))) << letter->shown();
        // Each line names what it is; a penalty bears none.
        const auto items = db->OpenRecordset(
            QStringLiteral("SELECT p.Popis, p.TypPredpisu, s.Penale, s.KUhrade FROM UpominkyPredpisy AS s INNER JOIN Predpisy AS p "
                           "ON s.Predpis = p.ID WHERE s.Upominka = %1 ORDER BY s.Polozka").arg(reminder->value(0).toInt()), 4);
        ASSERT_TRUE(items && !items->isEOF());
        for (; !items->isEOF(); items->MoveNext()) {
            const QString popis = items->value(0).toString();
            const QList<QStringList> lines = letter->lines();
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const QStringList& l) {
                return l.size() > 2 && !l.value(1).isEmpty() && popis.startsWith(l.value(1));
            });
            ASSERT_NE(line, lines.end()) << popis.toStdString() << "\n" << letter->shown();
            if (items->value(1).toInt() == 5) {
                EXPECT_EQ(items->value(2).toDouble(), 0.0) << popis.toStdString();
                EXPECT_EQ(line->value(line->size() - 2), QStringLiteral("0,00")) << line->join(u'|').toStdString();
                EXPECT_EQ(line->last(), LetterKc(items->value(3).toDouble())) << line->join(u'|').toStdString();
            }
        }
    }
}

// The abbreviated statement sets what stands on the unit against the month as the reminders do:
// an earlier credit as large as the month's amount pays it, a larger one leaves a credit, and the
// month's own credit lessens what is owed besides. What it says is left is what a reminder asks.
TEST_F(TenantLetters, TheAbbreviatedStatementSetsCreditsAgainstTheMonthAsTheRemindersDo)
{
    const QString newest = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    const auto rows = db->OpenRecordset(
        QStringLiteral("SELECT TOP 5 p.ID, p.Pasport, p.Najemnik, p.Celkem FROM Predpisy AS p WHERE p.Obdobi = '%1' AND "
                       "p.TypPredpisu = 1 AND p.KUhrade = 0 AND NOT EXISTS (SELECT q.ID FROM Predpisy AS q WHERE q.Pasport = "
                       "p.Pasport AND q.Najemnik = p.Najemnik AND q.KUhrade <> 0) ORDER BY p.ID")
            .arg(newest),
        4);
    ASSERT_TRUE(rows);
    struct Pripad {
        int id, pasport, najemce;
        double celkem;
        QString ocekavano;
        double zbyva;   // what a reminder asks
    };
    QList<Pripad> pripady;
    for (; !rows->isEOF(); rows->MoveNext())
        pripady << Pripad{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toInt(), rows->value(3).toDouble(), QString(), 0};
    ASSERT_EQ(pripady.size(), 5);
    const auto predpis = [&](const Pripad& p, double kUhrade, const QString& obdobi, int typ = 1) {
        insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu, Potvrzeno, Splatno"),
               {p.pasport, obdobi, p.najemce, std::abs(kUhrade), kUhrade, typ, false, QDate(2026, 6, 15)});
    };
    // A closing's result prescription of the month after the statement's.
    const QString pozdeji = QDate::fromString(newest + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).addMonths(1).toString(QStringLiteral("yyyyMM"));
    const QString mesic = LetterObdobi(newest);
    // The month unpaid and an earlier credit of as much.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem WHERE ID IN (%1, %2)").arg(pripady[0].id).arg(pripady[1].id)));
    predpis(pripady[0], -pripady[0].celkem, QStringLiteral("202606"));
    pripady[0].ocekavano = QStringLiteral("Na úhradu předpisu započteme váš dřívější přeplatek %1 Kč, předpis je tím uhrazen.")
                               .arg(LetterKc(pripady[0].celkem));
    // The month unpaid and a larger credit.
    predpis(pripady[1], -(pripady[1].celkem + 500), QStringLiteral("202606"));
    // What is left of the credit is named with what becomes of it.
    pripady[1].ocekavano = QStringLiteral("Předpis uhradíme z vašeho dřívějšího přeplatku %1 Kč, zůstává vám přeplatek 500,00 Kč: "
                                          "vrátíme vám jej")
                               .arg(LetterKc(pripady[1].celkem + 500));
    // The month overpaid by 300,00 and an older month owing 1 000,00.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = -300 WHERE ID = %1").arg(pripady[2].id)));
    predpis(pripady[2], 1000, QStringLiteral("202606"));
    pripady[2].ocekavano = QStringLiteral("Předpis za období %1 je uhrazen. Dále evidujeme k úhradě 700,00 Kč (nejstarší neuhrazený "
                                          "předpis za období 06/2026); uhraďte je na účet ")
                               .arg(mesic);
    pripady[2].zbyva = 700;
    // The month paid and a closing's result in the tenant's favour standing open: named with what
    // becomes of it, and not "dřívější", being of a later month than the statement's.
    predpis(pripady[3], -3357.70, pozdeji, 3);
    pripady[3].ocekavano = QStringLiteral("Předpis za období %1 je uhrazen. Evidujeme váš přeplatek 3 357,70 Kč: vrátíme vám jej").arg(mesic);
    // The month unpaid and the later credit smaller than it.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem WHERE ID = %1").arg(pripady[4].id)));
    predpis(pripady[4], -100, pozdeji, 3);
    pripady[4].ocekavano = QStringLiteral("Na úhradu předpisu započteme váš přeplatek 100,00 Kč; zbývající částku %1 Kč uhraďte")
                               .arg(LetterKc(pripady[4].celkem - 100));
    pripady[4].zbyva = pripady[4].celkem - 100;

    printAbbreviatedStatements();
    ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    const QList<TenantLetter> letters = TenantLetterPages(output->documents.back());
    for (const Pripad& p : std::as_const(pripady)) {
        const QString nazev = adresat(p.najemce).nazev;
        const auto letter = std::find_if(letters.begin(), letters.end(), [&](const TenantLetter& l) {
            return l.texts().contains(nazev) && l.texts().join(u' ').contains(QStringLiteral("Předpis celkem za období %1: %2 Kč").arg(mesic, LetterKc(p.celkem)));
        });
        ASSERT_NE(letter, letters.end()) << nazev.toStdString();
        const QString text = letter->texts().join(u' ');
        EXPECT_TRUE(text.contains(p.ocekavano)) << p.ocekavano.toStdString() << "\n" << letter->shown();
        EXPECT_EQ(text.contains(QStringLiteral("uhraďte")), p.zbyva > 0) << letter->shown();
        EXPECT_NEAR(reminded(p.pasport, p.najemce).toDouble(), p.zbyva, 0.005) << nazev.toStdString();
    }
}

TEST_F(TenantLetters, TheAbbreviatedStatementPrintsEachUnitsPrescriptionWithItsItemsAndTotal)
{
    printAbbreviatedStatements();
    ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    const reports::ReportDocument& document = output->documents.back();
    writePdf(document);
    const QList<TenantLetter> letters = TenantLetterPages(document);
    const auto statements = agenda->Sestavy().SestavyDB().OpenRecordset(
        QStringLiteral(
            "SELECT m.PredpisID, p.Obdobi, p.Celkem, p.Najemnik, p.KUhrade, m.VarSymbol, p.Splatno, m.Podlazi, p.Pasport "
            "FROM MesicniPredpisUhrad AS m INNER JOIN Predpisy AS p ON p.ID = m.PredpisID ORDER BY m.ID"),
        4);
    ASSERT_TRUE(statements);
    // "aktuální" is the newest month with stored rent prescriptions.
    const QString newest = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    int count = 0, unpaid = 0, owing = 0;
    for (; !statements->isEOF(); statements->MoveNext(), ++count) {
        ASSERT_LT(count, letters.size());
        const TenantLetter& letter = letters[count];
        const double celkem = statements->value(2).toDouble();
        EXPECT_EQ(statements->value(1).toString(), newest);
        // The payer of the prescription in the envelope's window, the way to pay and by when.
        expectAddress(letter, adresat(statements->value(3).toInt()));
        const double kUhrade = statements->value(4).toDouble();
        const QString text = letter.texts().join(u' ');
        const QString jak = QStringLiteral("/2010 (Fio banka, a.s.) s variabilním symbolem %1 do %2.")
                                .arg(statements->value(5).toString(), statements->value(6).toDate().toString(QStringLiteral("d.M.yyyy")));
        // What the payer owes on the unit besides (as the reminders count it, credits set
        // against it): its sum and the oldest period.
        const auto jine = db->OpenRecordset(
            QStringLiteral("SELECT Sum(KUhrade), Min(IIf(KUhrade > 0, Obdobi, Null)) FROM Predpisy WHERE Pasport = %1 AND "
                           "Najemnik = %2 AND ID <> %3 AND Potvrzeno = FALSE")
                .arg(statements->value(8).toInt())
                .arg(statements->value(3).toInt())
                .arg(statements->value(0).toInt()),
            4);
        ASSERT_TRUE(jine && !jine->isEOF());
        const double jinde = jine->value(0).toDouble();
        if (kUhrade <= 0) {
            // Only this month's prescription is said to be paid.
            EXPECT_TRUE(text.contains(QStringLiteral("Předpis za období %1 je uhrazen.").arg(LetterObdobi(statements->value(1).toString()))))
                << letter.shown();
            EXPECT_FALSE(text.contains(QStringLiteral("není co doplácet"))) << letter.shown();
            EXPECT_FALSE(text.contains(QStringLiteral("Částku uhraďte")) || text.contains(QStringLiteral("Zbývající částku")))
                << letter.shown();
        } else if (jinde >= 0) {
            ++unpaid;
            EXPECT_TRUE(text.contains((kUhrade < celkem ? QStringLiteral("Zbývající částku %1 Kč uhraďte").arg(LetterKc(kUhrade))
                                                         : QStringLiteral("Částku uhraďte")) + QStringLiteral(" na účet ")))
                << letter.shown();
            EXPECT_TRUE(text.contains(jak)) << letter.shown() << "\n" << jak.toStdString();
        } else {
            // An earlier credit pays the month first (the sample's Marek: 9 342,00 less 222,00).
            EXPECT_TRUE(text.contains(QStringLiteral("Na úhradu předpisu započteme váš dřívější přeplatek %1 Kč").arg(LetterKc(-jinde))))
                << letter.shown();
            if (kUhrade + jinde > 0.005) {
                EXPECT_TRUE(text.contains(QStringLiteral("; zbývající částku %1 Kč uhraďte na účet ").arg(LetterKc(kUhrade + jinde))))
                    << letter.shown();
                EXPECT_TRUE(text.contains(jak)) << letter.shown();
            }
        }
        // What is owed besides, with the account and the symbol, this month's credit set against it.
        if (const double dluh = jinde + std::min(kUhrade, 0.0); jinde > 0 && dluh > 0.005) {
            ++owing;
            EXPECT_TRUE(text.contains(QStringLiteral("Dále evidujeme k úhradě %1 Kč (nejstarší neuhrazený předpis za období %2); "
                                                     "uhraďte je na účet ")
                                          .arg(LetterKc(dluh), LetterObdobi(jine->value(1).toString()))))
                << letter.shown();
            EXPECT_TRUE(text.contains(QStringLiteral("/2010 (Fio banka, a.s.) s variabilním symbolem %1.").arg(statements->value(5).toString())))
                << letter.shown();
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("Dále evidujeme"))) << letter.shown();
        }
        // The floor in words, the areas with their measure.
        const int podlazi = statements->value(7).toInt();
        const QString patro = podlazi == -1 ? QStringLiteral("suterén")
                              : podlazi < -1 ? QStringLiteral("%1. suterén").arg(-podlazi)
                              : podlazi <= 1 ? QStringLiteral("přízemí") : QStringLiteral("%1. patro").arg(podlazi - 1);
        EXPECT_TRUE(letter.hasLine({QStringLiteral("Podlaží:"), patro})) << letter.shown();
        const QList<QStringList> lines = letter.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QStringList& line) {
            return line.value(0) == QStringLiteral("Celková plocha:") && line.value(1).endsWith(QStringLiteral(",00 m²"));
        })) << letter.shown();
        EXPECT_TRUE(letter.texts().contains(QStringLiteral("Vážená paní, vážený pane,")));
        EXPECT_TRUE(letter.texts().join(u'|').contains(
            QStringLiteral("Předpis celkem za období %1: %2 Kč").arg(LetterObdobi(statements->value(1).toString()), LetterKc(celkem))))
            << letter.texts().join(u'|').toStdString();
        const auto items = db->OpenRecordset(
            QStringLiteral("SELECT Popis, Castka FROM PredpisyPolozky WHERE Predpis = %1 ORDER BY Poradi, ID")
                .arg(statements->value(0).toInt()), 4);
        ASSERT_TRUE(items && !items->isEOF());
        for (; !items->isEOF(); items->MoveNext())
            EXPECT_TRUE(letter.hasLine({items->value(0).toString(), LetterKc(items->value(1).toDouble())}))
                << letter.shown();
        EXPECT_TRUE(letter.hasLine({QStringLiteral("Celkem"), LetterKc(celkem)}));
        EXPECT_TRUE(letter.texts().contains(QStringLiteral("Strana 1 z %1").arg(letter.pages.size())));
    }
    EXPECT_GT(count, 5);
    EXPECT_GE(unpaid, 1);
    EXPECT_GE(owing, 1) << "Králová owes the older months her reminders ask";
    EXPECT_EQ(letters.size(), count);
}

TEST_F(TenantLetters, APartYearTenantsAreaPricesAndHotWaterPartsMultiplyOutOnThePage)
{
    // Every base in m² times the unit price beside it gives the cost beside it, to the rounding
    // of the settlement; a part-year tenant's area is shown as it enters: area × months = share.
    static const QRegularExpression partYear(QStringLiteral("^([0-9 ]+(?:,[0-9]+)?) m² × ([0-9]+)/([0-9]+)$"));
    static const QRegularExpression whole(QStringLiteral("^([0-9 ]+(?:,[0-9]+)?) m²$"));
    static const QRegularExpression share(QStringLiteral("^= ([0-9 ]+(?:,[0-9]+)?) m²$"));
    struct Case {
        Sestava sestava;
        const char* parameter;
        QString sql;   // the settlement or closing printed
    };
    // Person-months and m³ times the price, rounded once to tenths (the sample's settlements
    // are computed to tenths), give the cost to the haléř.
    static const QRegularExpression quantity(QStringLiteral("^([0-9 ]+(?:,[0-9]+)?) (?:os\\.-měs\\.|m³)$"));
    static const QRegularExpression beh(QStringLiteral("z toho (?:[0-9]{2}–)?[0-9]{2}/[0-9]{4}$"));
    const QList<Case> cases{
        {Sestava::VyuctovaniProSpotrebitele, "Zaverka", QStringLiteral("SELECT Min(ID) FROM VyuctovaniZaverka")},
        {Sestava::VyuctovaniTUV, "Vyuctovani", QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = 16")},
        {Sestava::VyuctovaniMeridla, "Vyuctovani", QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = 2")},
    };
    int parts = 0, wholes = 0, quantities = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sestava));
        const QList<TenantLetter> letters = print(c.sestava, QString::fromLatin1(c.parameter), scalar(c.sql).toString());
        ASSERT_FALSE(letters.isEmpty());
        for (const TenantLetter& letter : letters) {
            const QList<QStringList> lines = letter.lines();
            for (qsizetype l = 0; l < lines.size(); ++l) {
                const QStringList& line = lines[l];
                // Both letters: the unit price, the tenant's base and cost in the 4th to 6th columns.
                if (line.size() < 6)
                    continue;
                double base = 0;
                if (const auto m = partYear.match(line[4]); m.hasMatch()) {
                    ++parts;
                    ASSERT_LT(l + 1, lines.size());
                    QRegularExpressionMatch rest;
                    for (const QString& cell : lines[l + 1])
                        if (const auto found = share.match(cell); found.hasMatch())
                            rest = found;
                    ASSERT_TRUE(rest.hasMatch()) << lines[l + 1].join(u'|').toStdString();
                    base = LetterFigure(rest.captured(1));
                    EXPECT_NEAR(LetterFigure(m.captured(1)) * m.captured(2).toDouble() / m.captured(3).toDouble(), base, 0.0005)
                        << line.join(u'|').toStdString();
                    EXPECT_LT(m.captured(2).toInt(), m.captured(3).toInt());
                } else if (const auto w = whole.match(line[4]); w.hasMatch()) {
                    ++wholes;
                    base = LetterFigure(w.captured(1));
                } else if (const auto q = quantity.match(line[4]); q.hasMatch()) {
                    ++quantities;
                    // A run of months at one price of a person gives its product to the haléř; the
                    // service's charge above it is rounded once.
                    const double product = beh.match(line[0]).hasMatch() ? LetterFigure(q.captured(1)) * LetterFigure(line[3])
                                                                         : LetterTenths(LetterFigure(q.captured(1)), LetterFigure(line[3]));
                    EXPECT_NEAR(product, LetterFigure(line[5]), 0.0051) << line.join(u'|').toStdString();
                    continue;
                } else {
                    continue;
                }
                EXPECT_NEAR(LetterTenths(base, LetterFigure(line[3])), LetterFigure(line[5]), 0.005) << line.join(u'|').toStdString();
            }
        }
    }
    EXPECT_GE(parts, 2);
    EXPECT_GE(wholes, 4);
    EXPECT_GE(quantities, 4);

    // The closing's statement gives hot water in the parts of its own statement, with their prices.
    const int zaverka = firstClosing();
    const QList<TenantLetter> letters = closingLetters(zaverka);
    const auto water = db->OpenRecordset(
        QStringLiteral("SELECT o.Najemce, o.Zakladni_slozka, o.Spotrebni_slozka, o.Naklady_voda, o.Naklady, o.Predepsano, "
                       "v.Zakladni_slozka / v.Zapocitatelna_plocha, v.Spotrebni_slozka / v.Mnozstvi_vody, v.Naklady_voda / v.Mnozstvi_vody, "
                       "s.Nazev, v.Naklady FROM ((VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON v.ID = o.Vyuctovani) INNER JOIN "
                       "VyuctovaniZaverkaVyuctovani AS zv ON zv.Vyuctovani = v.ID) INNER JOIN DruhySluzeb AS s ON s.ID = v.DruhSluzby WHERE zv.Zaverka = %1 AND v.Metoda = 16 "
                       "AND o.Naklady <> 0").arg(zaverka), 4);
    ASSERT_TRUE(water);
    int checked = 0;
    for (; !water->isEOF(); water->MoveNext(), ++checked) {
        const QString name = adresat(water->value(0).toInt()).nazev;
        // A line of the tenant's letter: the part's price and its cost, and nothing after it.
        const auto hasLine = [&](const std::function<bool(const QStringList&)>& match) {
            return std::any_of(letters.begin(), letters.end(), [&](const TenantLetter& l) {
                const QList<QStringList> lines = l.lines();
                return l.texts().contains(name) && std::any_of(lines.begin(), lines.end(), match);
            });
        };
        const auto has = [&](int cost, int price) {
            return hasLine([&](const QStringList& line) {
                return line.size() == 6 && line.value(3) == LetterPrice(water->value(price).toDouble())
                       && line.value(5) == LetterKc(water->value(cost).toDouble());
            });
        };
        EXPECT_TRUE(has(1, 6)) << name.toStdString();
        EXPECT_TRUE(has(2, 7)) << name.toStdString();
        EXPECT_TRUE(has(3, 8)) << name.toStdString();
        // Then the service's own line: the building's cost, the tenant's, the advances and the difference.
        const double naklady = water->value(4).toDouble(), zalohy = water->value(5).toDouble();
        EXPECT_TRUE(hasLine([&](const QStringList& line) {
            return line == QStringList{water->value(9).toString() + QStringLiteral(" celkem"), LetterKc(water->value(10).toDouble()),
                                       LetterKc(naklady), LetterKc(zalohy), LetterKc(zalohy - naklady)};
        })) << name.toStdString();
        EXPECT_NEAR(water->value(1).toDouble() + water->value(2).toDouble() + water->value(3).toDouble(), water->value(4).toDouble(), 0.005);
    }
    EXPECT_GT(checked, 3);
    // The letter says that the service's line adds its parts and is counted once.
    EXPECT_TRUE(std::any_of(letters.begin(), letters.end(), [](const TenantLetter& l) {
        return l.texts().join(u' ').contains(QStringLiteral("řádek teplé vody „celkem“ sčítá její tři složky a do součtu Celkem se počítá jednou."));
    }));
}

// A settlement by area whose months carry the decree's weights charges a part-year tenant by the
// weights of his months: Růžičková (01–06/2025, her flat's area A) reads "A m² × 60/100 = 0,6 A m²", which
// times the price gives her cost, and the letter says that the months are weighted.
TEST_F(TenantLetters, AnAreaSettlementWithMonthWeightsGivesAPartYearTenantTheWeightsOfHisMonths)
{
    const int dum = scalar(QStringLiteral("SELECT Pasport FROM VyuctovaniZaverka WHERE ID = %1").arg(firstClosing())).toInt();
    const int sluzba = scalar(QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Nazev = 'Správa domu'")).toInt();
    ASSERT_GT(sluzba, 0);
    const int zaverka = closedSettlement(dum, sluzba, kvrDruhSluzbyVyuctovani_Plocha, 2025, 412000,
                                         [](cVyuctovaniItem& header) { VyuctovaniUpravy::NastavDleVyhlasky(*header.Pomery()); },
                                         &cVyuctovaniService::VypocetVyuctovaniPodlaha);
    ASSERT_GT(zaverka, 0);

    const QList<TenantLetter> letters = closingLetters(zaverka);
    ASSERT_FALSE(letters.isEmpty());
    bool ruzickova = false;
    int weighted = 0;
    for (const TenantLetter& letter : letters) {
        const QList<QStringList> lines = letter.lines();
        for (qsizetype l = 0; l + 1 < lines.size(); ++l) {
            const QStringList& line = lines[l];
            if (line.value(0) != QStringLiteral("Správa domu") || line.size() < 6)
                continue;
            ++weighted;
            // Růžičková's months 01–06 weigh 60 of the year's 100.
            const QString zakladni = QString(line[4]).replace(QChar(0xA0), u' ');
            if (!zakladni.endsWith(QStringLiteral(" m² × 60/100")))
                continue;
            ruzickova = true;
            const double plocha = LetterFigure(zakladni.section(QStringLiteral(" m²"), 0, 0));
            const QString dalsi = lines[l + 1].join(u' ').replace(QChar(0xA0), u' ');
            const int rovno = int(dalsi.indexOf(QStringLiteral("= ")));
            ASSERT_GE(rovno, 0) << dalsi.toStdString();
            const double zaklad = LetterFigure(dalsi.mid(rovno + 2).section(QStringLiteral(" m²"), 0, 0));
            EXPECT_NEAR(zaklad, plocha * 0.6, 0.0006) << dalsi.toStdString();
            EXPECT_NEAR(LetterTenths(zaklad, LetterFigure(line[3])), LetterFigure(line[5]), 0.0051) << line.join(u'|').toStdString();
            EXPECT_TRUE(letter.texts().join(u' ').contains(QStringLiteral(
                "plocha se počítá poměrně k měsícům užívání, a mají-li měsíce vyúčtování různé váhy (například podle vyhlášky č. "
                "372/2001 Sb.), poměrem součtu vah vašich měsíců k součtu vah všech měsíců.")))
                << letter.shown();
        }
    }
    EXPECT_TRUE(ruzickova);
    EXPECT_GT(weighted, 3);
    // A settlement whose months weigh alike keeps the months: no letter of the sample's closing
    // names weights.
    for (const TenantLetter& letter : closingLetters(firstClosing()))
        EXPECT_FALSE(letter.texts().join(u' ').contains(QStringLiteral("váhy"))) << letter.shown();
}

TEST_F(TenantLetters, EveryLetterHeadGivesTheAdministratorsAddressWithItsPostcode)
{
    cPropertyFields* nastaveni = agenda->DataProperties();
    ASSERT_TRUE(nastaveni);
    const auto udaj = [&](const char* name) { return nastaveni->ReadValue(QString::fromLatin1(name)).value_or(QVariant()).toString(); };
    ASSERT_FALSE(udaj("PSC").isEmpty());
    const QString adresa = QStringLiteral("%1, %2 %3").arg(udaj("Ulice"), udaj("PSC"), udaj("Mesto"));
    const struct {
        Sestava sestava;
        const char* parametr;
        QString sql;
    } cases[] = {
        {Sestava::VyuctovaniProSpotrebitele, "Zaverka", QStringLiteral("SELECT Min(ID) FROM VyuctovaniZaverka")},
        {Sestava::VyuctovaniTUV, "Vyuctovani", QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = 16")},
        {Sestava::VyuctovaniMeridla, "Vyuctovani", QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = 2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.sestava));
        const QList<TenantLetter> letters = print(c.sestava, QString::fromLatin1(c.parametr), scalar(c.sql).toString());
        ASSERT_FALSE(letters.isEmpty());
        for (const TenantLetter& letter : letters) {
            const QStringList texts = letter.texts();
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(adresa); }))
                << adresa.toStdString() << "\n" << letter.shown();
        }
    }
}

TEST_F(TenantLetters, TheHotWaterAndMeterStatementsPrintEachMeterWithItsNumberAndTheReadingsItsConsumptionComesFrom)
{
    // Svoboda's 8,3 m³ of the sample's cold water: 4,2 on the meter removed on 30.9.2025, 4,1 on its successor.
    int replaced = 0;
    for (const int metoda : {16, 2}) {
        SCOPED_TRACE(metoda);
        const Sestava sestava = metoda == 16 ? Sestava::VyuctovaniTUV : Sestava::VyuctovaniMeridla;
        const int vyuctovani = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = %1").arg(metoda)).toInt();
        const QString sql = QStringLiteral("SELECT o.ID, o.Pasport, %2 FROM VyuctovaniOsoby AS o WHERE o.Vyuctovani = %1 "
                                           "AND (o.Naklady <> 0 OR o.Predepsano <> 0) ORDER BY o.Poradi, o.ID")
                                .arg(QStringLiteral("%1"), metoda == 16 ? QStringLiteral("o.Mnozstvi_vody") : QStringLiteral("o.Mereno"));
        const int count = eachLetter(sestava, vyuctovani, sql, [&](const TenantLetter& letter, auto& row) {
            const auto meters = db->OpenRecordset(
                QStringLiteral("SELECT m.Popis, m.Vyrobni_cislo, Min(m.Pocatecni_stav), Max(m.Konecny_stav), Sum(m.Spotreba), "
                               "(SELECT Max(d.Demontaz) FROM Meridla AS d WHERE d.Pasport = %2 AND d.VyrobniCislo = m.Vyrobni_cislo) "
                               "FROM VyuctovaniMeridla AS m WHERE m.Osoba = %1 GROUP BY m.Popis, m.Vyrobni_cislo")
                    .arg(row.value(0).toInt())
                    .arg(row.value(1).toInt()),
                4);
            ASSERT_TRUE(meters);
            double spotreba = 0;
            int printed = 0;
            for (; !meters->isEOF(); meters->MoveNext(), ++printed) {
                const QDate odebrano = meters->value(5).toDate();
                const QString popis = meters->value(0).toString()
                                      + (odebrano.isValid() ? QStringLiteral(" (odebráno %1)").arg(odebrano.toString(QStringLiteral("d.M.yyyy")))
                                                            : QString());
                // The readings give the consumption, else it is the tenant's share of their
                // difference, marked so and told under the costs.
                const double rozdil = meters->value(3).toDouble() - meters->value(2).toDouble();
                const bool podil = std::abs(rozdil - meters->value(4).toDouble()) >= 0.005;
                const QStringList line{popis, meters->value(1).toString(), LetterNumber(meters->value(2).toDouble(), 3, 1),
                                       LetterNumber(meters->value(3).toDouble(), 3, 1),
                                       LetterNumber(meters->value(4).toDouble(), 3, 1) + (podil ? QStringLiteral(" *") : QString())};
                EXPECT_TRUE(letter.hasRow(line, 0)) << letter.shown() << "\n" << line.join(u'|').toStdString();
                if (podil) {
                    EXPECT_LT(meters->value(4).toDouble(), rozdil) << line.join(u'|').toStdString();
                    EXPECT_TRUE(letter.texts().join(u' ').contains(QStringLiteral("* Spotřeba měřidla označená hvězdičkou je váš podíl")))
                        << letter.shown();
                }
                spotreba += meters->value(4).toDouble();
                replaced += odebrano.isValid() && metoda == 2 ? 1 : 0;
            }
            // The meters give the consumption the letter charges.
            EXPECT_GT(printed, 0) << letter.shown();
            EXPECT_NEAR(spotreba, row.value(2).toDouble(), 0.05) << letter.shown();
            EXPECT_TRUE(letter.texts().contains(metoda == 16 ? QStringLiteral("Vodoměry teplé vody, z nichž je vaše spotřeba")
                                                             : QStringLiteral("Měřidla, z nichž je vaše spotřeba")))
                << letter.shown();
        });
        EXPECT_GT(count, 3);
    }
    EXPECT_GE(replaced, 2) << "the removed meter on the letters of the tenants before and after its replacement";
}

// A tenant's consumption that is his share of the difference of the readings bounding it (he
// left between them) is marked on the meter line of either statement, and a note tells how it
// was shared; a consumption that is the readings' own difference stays unmarked.
TEST_F(TenantLetters, AShareOfAReadingsDifferenceIsMarkedOnTheMeterLineAndExplained)
{
    const QString poznamka = QStringLiteral("* Spotřeba měřidla označená hvězdičkou je váš podíl na rozdílu uvedených odečtů");
    for (const int metoda : {2, 16}) {
        SCOPED_TRACE(metoda);
        const Sestava sestava = metoda == 16 ? Sestava::VyuctovaniTUV : Sestava::VyuctovaniMeridla;
        const int vyuctovani = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = %1").arg(metoda)).toInt();
        QList<TenantLetter> letters = print(sestava, QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        ASSERT_GT(letters.size(), 1);
        for (const TenantLetter& letter : letters)
            EXPECT_FALSE(letter.texts().join(u' ').contains(poznamka)) << letter.shown();
        // The first letter's meter read 10 before his months began, the state it opened with.
        const int osoba = scalar(QStringLiteral("SELECT TOP 1 o.ID FROM VyuctovaniOsoby AS o WHERE o.Vyuctovani = %1 "
                                                "AND (o.Naklady <> 0 OR o.Predepsano <> 0) ORDER BY o.Poradi, o.ID")
                                     .arg(vyuctovani))
                              .toInt();
        const int zaznam = scalar(QStringLiteral("SELECT Min(ID) FROM VyuctovaniMeridla WHERE Osoba = %1").arg(osoba)).toInt();
        ASSERT_GT(zaznam, 0);
        ASSERT_TRUE(execute(QStringLiteral("UPDATE VyuctovaniMeridla SET Pocatecni_stav = Pocatecni_stav - 10 WHERE ID = %1").arg(zaznam)));
        const double spotreba = scalar(QStringLiteral("SELECT Spotreba FROM VyuctovaniMeridla WHERE ID = %1").arg(zaznam)).toDouble();
        letters = print(sestava, QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        ASSERT_GT(letters.size(), 1);
        const QString prvni = letters.first().texts().join(u' ');
        EXPECT_TRUE(prvni.contains(poznamka)) << letters.first().shown();
        EXPECT_TRUE(letters.first().texts().contains(LetterNumber(spotreba, 3, 1) + QStringLiteral(" *"))) << letters.first().shown();
        EXPECT_FALSE(letters.at(1).texts().join(u' ').contains(poznamka)) << letters.at(1).shown();
    }
}

// The sample's byt č. 01 in 2025: Růžičková, then Svoboda; its meters read on 1.1., 30.6., and
// the cold one's exchange on 30.9. or the hot one on 31.12. (cold 51,0, 61,4, 65,6; hot 28,0,
// 33,8, 38,1). Settled again with an empty spell between them, a share's meter line shows the
// readings bounding it, their difference with the months it is shared over and the tenant's part
// of them (his months of theirs, where his months lie between two readings; only his figure where
// a reading falls within them); a consumption that is the readings' own difference is unmarked.
TEST_F(TenantLetters, AShareOnTheMeterLineShowsTheReadingsDifferenceItsMonthsAndTheTenantsPart)
{
    const int byt = scalar(QStringLiteral("SELECT Pasport FROM Najemce WHERE PlatiDo = #6/30/2025#")).toInt();
    ASSERT_GT(byt, 0);
    const QString poznamka = QStringLiteral("* Spotřeba měřidla označená hvězdičkou je váš podíl na rozdílu uvedených odečtů");
    struct Radek {
        QString meridlo, od, doKdy, spotreba;
    };
    struct Metoda {
        int metoda;
        Sestava sestava;
        Radek jeji, jeho;
    };
    const struct {
        const char* odchod;
        const char* prichod;
        QList<Metoda> metody;
    } scenare[] = {
        // She leaves on 31.5., June stands empty: 5 of the 6 months up to the reading of 30.6.
        {"#5/31/2025#", "#7/1/2025#",
         {{kvrDruhSluzbyVyuctovani_MeridlaPomer, Sestava::VyuctovaniMeridla,
           {QStringLiteral("1664136"), QStringLiteral("51,0"), QStringLiteral("61,4"), QStringLiteral("10,4 m³ za 01–06/2025 váš podíl 5/6: 8,667 *")},
           {QStringLiteral("1664136"), QStringLiteral("61,4"), QStringLiteral("65,6"), QStringLiteral("4,2")}},
          {kvrDruhSluzbyVyuctovani_TeplaVoda, Sestava::VyuctovaniTUV,
           {QStringLiteral("2969500"), QStringLiteral("28,0"), QStringLiteral("33,8"), QStringLiteral("5,8 m³ za 01–06/2025 váš podíl 5/6: 4,833 *")},
           {QStringLiteral("2969500"), QStringLiteral("33,8"), QStringLiteral("38,1"), QStringLiteral("4,3")}}}},
        // She leaves on 31.8., he comes on 1.10.: her months hold the reading of 30.6., his hot
        // water are 3 of the 6 months from it, his cold water the new meter's own.
        {"#8/31/2025#", "#10/1/2025#",
         {{kvrDruhSluzbyVyuctovani_MeridlaPomer, Sestava::VyuctovaniMeridla,
           {QStringLiteral("1664136"), QStringLiteral("51,0"), QStringLiteral("65,6"), QStringLiteral("14,6 m³ za 01–09/2025 (odečet 06/2025: 61,4) váš podíl: 13,2 *")},
           {QStringLiteral("1000006"), QStringLiteral("1,0"), QStringLiteral("5,1"), QStringLiteral("4,1")}},
          {kvrDruhSluzbyVyuctovani_TeplaVoda, Sestava::VyuctovaniTUV,
           {QStringLiteral("2969500"), QStringLiteral("28,0"), QStringLiteral("38,1"), QStringLiteral("10,1 m³ za 01–12/2025 (odečet 06/2025: 33,8) váš podíl: 7,233 *")},
           {QStringLiteral("2969500"), QStringLiteral("33,8"), QStringLiteral("38,1"), QStringLiteral("4,3 m³ za 07–12/2025 váš podíl 3/6: 2,15 *")}}}},
    };
    for (const auto& scenar : scenare) {
        SCOPED_TRACE(scenar.odchod);
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = %1 WHERE Pasport = %2 AND PlatiOd < #1/1/2025#")
                                .arg(QLatin1String(scenar.odchod))
                                .arg(byt)));
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiOd = %1 WHERE Pasport = %2 AND PlatiOd > #1/1/2025#")
                                .arg(QLatin1String(scenar.prichod))
                                .arg(byt)));
        for (const Metoda& m : scenar.metody) {
            SCOPED_TRACE(m.metoda);
            const int vyuctovani = settleAgain(m.metoda, byt);
            ASSERT_GT(vyuctovani, 0);
            const QList<TenantLetter> letters = print(m.sestava, QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
            for (const auto& [prijmeni, radek] : {std::pair{QStringLiteral("Růžičková"), m.jeji}, std::pair{QStringLiteral("Svoboda"), m.jeho}}) {
                SCOPED_TRACE(prijmeni.toStdString());
                const auto letter = std::find_if(letters.begin(), letters.end(),
                                                 [&](const TenantLetter& l) { return l.texts().join(u' ').contains(prijmeni); });
                ASSERT_NE(letter, letters.end());
                EXPECT_EQ(meterLine(*letter, radek.meridlo), (QStringList{radek.od, radek.doKdy, radek.spotreba})) << letter->shown();
                // The mark and the note go together.
                const bool podil = radek.spotreba.endsWith(u'*');
                EXPECT_EQ(letter->texts().join(u' ').contains(poznamka), podil) << letter->shown();
                EXPECT_EQ(letter->texts().join(u' ').contains(QStringLiteral("váš podíl")), podil) << letter->shown();
            }
        }
    }
}

// The sample's byt č. 01 in 2025, Růžičková to 31.8., Svoboda from 1.10., with one more reading
// of each meter on 31.3. (cold 55,0, hot 30,0): two readings fall within her months, and her
// meter line names the first and the last, so that she can count her share from them.
TEST_F(TenantLetters, AShareWithMoreReadingsInTheTenantsMonthsNamesTheFirstAndTheLast)
{
    const int byt = scalar(QStringLiteral("SELECT Pasport FROM Najemce WHERE PlatiDo = #6/30/2025#")).toInt();
    ASSERT_GT(byt, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = #8/31/2025# WHERE Pasport = %1 AND PlatiOd < #1/1/2025#").arg(byt)));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiOd = #10/1/2025# WHERE Pasport = %1 AND PlatiOd > #1/1/2025#").arg(byt)));
    for (const auto& [cislo, hodnota] : {std::pair{"1664136", "55"}, std::pair{"2969500", "30"}})
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, RowGUID) "
                                           "SELECT ID, %1, #3/31/2025#, '202503', FALSE, '%4' FROM Meridla WHERE VyrobniCislo = '%2' "
                                           "AND Pasport = %3")
                                .arg(QLatin1String(hodnota), QLatin1String(cislo))
                                .arg(byt)
                                .arg(NewGuidString())));
    for (const auto& [metoda, sestava, cislo, od, doKdy, spotreba] :
         {std::tuple{kvrDruhSluzbyVyuctovani_MeridlaPomer, Sestava::VyuctovaniMeridla, "1664136", "51,0", "65,6",
                     "14,6 m³ za 01–09/2025 (odečty 03/2025: 55,0 až 06/2025: 61,4) váš podíl: 13,2 *"},
          std::tuple{kvrDruhSluzbyVyuctovani_TeplaVoda, Sestava::VyuctovaniTUV, "2969500", "28,0", "38,1",
                     "10,1 m³ za 01–12/2025 (odečty 03/2025: 30,0 až 06/2025: 33,8) váš podíl: 7,233 *"}}) {
        SCOPED_TRACE(metoda);
        const int vyuctovani = settleAgain(metoda, byt);
        ASSERT_GT(vyuctovani, 0);
        const QList<TenantLetter> letters = print(sestava, QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        const auto letter = std::find_if(letters.begin(), letters.end(),
                                         [&](const TenantLetter& l) { return l.texts().join(u' ').contains(QStringLiteral("Růžičková")); });
        ASSERT_NE(letter, letters.end());
        EXPECT_EQ(meterLine(*letter, QLatin1String(cislo)),
                  (QStringList{QLatin1String(od), QLatin1String(doKdy), QString::fromUtf8(spotreba)}))
            << letter->shown();
    }
}

// The sample's byt č. 01 in 2025: Růžičková to 10.8., Krátký 11.-20.8., Svoboda from 21.8., the
// cold meter read 63,0 and 64,0 on the two hand-over days. Krátký holds no month of his own: his
// 1,0 m³ are his, in a row of his own with no advance, on his own letter between his readings;
// Svoboda's line starts at 64,0. The closing gives his row a result like any tenant's.
TEST_F(TenantLetters, ATenantOfFewerDaysThanAMonthHasHisOwnRowLetterAndResult)
{
    const int byt = scalar(QStringLiteral("SELECT Pasport FROM Najemce WHERE PlatiDo = #6/30/2025#")).toInt();
    ASSERT_GT(byt, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = #8/10/2025# WHERE Pasport = %1 AND PlatiOd < #1/1/2025#").arg(byt)));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiOd = #8/21/2025# WHERE Pasport = %1 AND PlatiOd > #1/1/2025#").arg(byt)));
    const int kratky = person(1, QStringLiteral("Krátký"), QStringLiteral("880808"), QString(), QStringLiteral("8008081234"));
    insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd, PlatiDo"),
           {byt, kratky, QDate(2025, 8, 11), QDate(2025, 8, 20)});
    for (const auto& [meridlo, den, hodnota] : {std::tuple{"1664136", "#8/10/2025#", "63"}, std::tuple{"1664136", "#8/20/2025#", "64"},
                                                std::tuple{"2969500", "#8/10/2025#", "35"}, std::tuple{"2969500", "#8/20/2025#", "35.5"}})
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, RowGUID) "
                                           "SELECT ID, %1, %2, '202508', FALSE, '%4' FROM Meridla WHERE VyrobniCislo = '%5' "
                                           "AND Pasport = %3")
                                .arg(QLatin1String(hodnota), QLatin1String(den))
                                .arg(byt)
                                .arg(NewGuidString(), QLatin1String(meridlo))));
    // Each letter's meter line between his own readings, printed of either settlement (the
    // letters of one print at a time); of hot water, no share of the area by months for a tenant
    // without a month.
    const auto radky = [&](Sestava sestava, int id, const char* meridlo, std::initializer_list<std::array<const char*, 4>> ocekavane) {
        const QList<TenantLetter> letters = print(sestava, QStringLiteral("Vyuctovani"), QString::number(id));
        for (const auto& [prijmeni, od, doKdy, spotreba] : ocekavane) {
            SCOPED_TRACE(prijmeni);
            const auto letter = std::find_if(letters.begin(), letters.end(), [&](const TenantLetter& l) {
                return l.texts().join(u' ').contains(QString::fromUtf8(prijmeni));
            });
            ASSERT_NE(letter, letters.end());
            EXPECT_EQ(meterLine(*letter, QLatin1String(meridlo)),
                      (QStringList{QLatin1String(od), QLatin1String(doKdy), QLatin1String(spotreba)}))
                << letter->shown();
            if (sestava == Sestava::VyuctovaniTUV && QString::fromUtf8(prijmeni) == QStringLiteral("Krátký")) {
                EXPECT_TRUE(letter->texts().join(u' ').contains(QStringLiteral("m² × 0/12"))) << letter->shown();
            }
        }
    };
    const int teplaVoda = settleAgain(kvrDruhSluzbyVyuctovani_TeplaVoda, byt);
    ASSERT_GT(teplaVoda, 0);
    radky(Sestava::VyuctovaniTUV, teplaVoda, "2969500", {{"Krátký", "35,0", "35,5", "0,5"}, {"Svoboda", "35,5", "38,1", "2,6"}});
    const int vyuctovani = settleAgain(kvrDruhSluzbyVyuctovani_MeridlaPomer, byt);
    ASSERT_GT(vyuctovani, 0);
    const QString jeho = QStringLiteral("FROM VyuctovaniOsoby WHERE Vyuctovani = %1 AND Najemce = %2").arg(vyuctovani).arg(kratky);
    ASSERT_EQ(scalar(QStringLiteral("SELECT Count(ID) %1").arg(jeho)).toInt(), 1);
    EXPECT_NEAR(scalar(QStringLiteral("SELECT Mereno %1").arg(jeho)).toDouble(), 1.0, 0.0005);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Predepsano %1").arg(jeho)).toDouble(), 0.0);
    const double naklady = scalar(QStringLiteral("SELECT Naklady %1").arg(jeho)).toDouble();
    const double cena = scalar(QStringLiteral("SELECT Merne_naklady_voda FROM Vyuctovani WHERE ID = %1").arg(vyuctovani)).toDouble();
    EXPECT_NEAR(naklady, cena, 0.05);
    // The unit bills what its meters measured, once.
    EXPECT_NEAR(scalar(QStringLiteral("SELECT Sum(Mereno) FROM VyuctovaniOsoby WHERE Vyuctovani = %1 AND Pasport = %2")
                           .arg(vyuctovani)
                           .arg(byt))
                    .toDouble(),
                scalar(QStringLiteral("SELECT Mnozstvi_vody FROM VyuctovaniPolozky WHERE Vyuctovani = %1 AND Pasport = %2")
                           .arg(vyuctovani)
                           .arg(byt))
                    .toDouble(),
                0.0005);
    radky(Sestava::VyuctovaniMeridla, vyuctovani, "1664136", {{"Krátký", "63,0", "64,0", "1,0"}, {"Svoboda", "64,0", "65,6", "1,6"}});

    cVyuctovani stored;
    stored.setConnection(agenda->DataDBConnection());
    ASSERT_TRUE(stored.LoadData(0, 0, QString(), QString(), vyuctovani));
    cVyuctovaniZaverka zaverky;
    zaverky.setConnection(agenda->DataDBConnection());
    auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
    zaverka->Polozky().setConnection(agenda->DataDBConnection());
    zaverka->setPasport(stored.Item(1)->Pasport());
    zaverka->setObdobiOd(QStringLiteral("202501"));
    zaverka->setObdobiDo(QStringLiteral("202512"));
    zaverka->setDatumZpracovani(QDate(2026, 3, 10));
    zaverka->Vyuctovani().Add(stored.Item(1), stored.Item(1)->Key());
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka)) << kvrtest::prompt().texts().join(u'|').toStdString();
    const QString radek = QStringLiteral("FROM VyuctovaniZaverkaPolozky WHERE Zaverka = %1 AND Pasport = %2 AND Najemce = %3")
                              .arg(zaverka->ID())
                              .arg(byt)
                              .arg(kratky);
    ASSERT_EQ(scalar(QStringLiteral("SELECT Count(ID) %1").arg(radek)).toInt(), 1);
    EXPECT_NEAR(scalar(QStringLiteral("SELECT Naklady %1").arg(radek)).toDouble(), naklady, 0.005);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Zalohy %1").arg(radek)).toDouble(), 0.0);
    QString chyba;
    ASSERT_TRUE(ZaverkaPredpisy::Vytvor(*zaverka,
                                        {QDate(2026, 3, 10), QDate(2026, 4, 30), QStringLiteral("202603"), QStringLiteral("9001"),
                                         QString(), QStringLiteral("Vyúčtování"), QString()},
                                        {}, &chyba))
        << chyba.toStdString();
    EXPECT_NEAR(scalar(QStringLiteral("SELECT q.KUhrade FROM VyuctovaniZaverkaPolozky AS zp INNER JOIN Predpisy AS q ON q.ID = zp.Predpis "
                                      "WHERE zp.Zaverka = %1 AND zp.Najemce = %2")
                           .arg(zaverka->ID())
                           .arg(kratky))
                    .toDouble(),
                naklady, 0.005);
    const QList<TenantLetter> zaverecne = closingLetters(zaverka->ID());
    const TenantLetter* dopis = closingLetter(zaverecne, QStringLiteral("Jan Krátký"), naklady, 0.0);
    ASSERT_TRUE(dopis) << (zaverecne.isEmpty() ? std::string() : zaverecne.first().shown());
    EXPECT_TRUE(dopis->texts().join(u' ').contains(resultSymbolAndDue(zaverka->ID(), byt, kratky))) << dopis->shown();
}

// An allocator read per period on a radiator with the factor 1,25 keeps no states: the tenants'
// meter lines name the months of the readings reaching into theirs and what they read, and the
// consumption is that times the factor, marked only where it is a share. Byt č. 01's cold meter
// made one, Růžičková's months January to June: read 40 for them and 16 for July to December she
// counts 50,0 and Svoboda 20,0, neither a share; read 56 for the year they share it by months.
TEST_F(TenantLetters, AMeterReadPerPeriodWithAFactorPrintsItsReadingAndItsPeriodMarkedOnlyAsAShare)
{
    const int byt = scalar(QStringLiteral("SELECT Pasport FROM Najemce WHERE PlatiDo = #6/30/2025#")).toInt();
    ASSERT_GT(byt, 0);
    const int vyuctovani = scalar(QStringLiteral("SELECT Min(v.ID) FROM Vyuctovani AS v WHERE v.Metoda = 2 AND v.ObdobiOd = '202501' "
                                                 "AND v.ID IN (SELECT p.Vyuctovani FROM VyuctovaniPolozky AS p WHERE p.Pasport = %1)")
                                      .arg(byt))
                               .toInt();
    ASSERT_GT(vyuctovani, 0);
    const int meridlo = scalar(QStringLiteral("SELECT ID FROM Meridla WHERE VyrobniCislo = '1664136' AND Pasport = %1").arg(byt)).toInt();
    ASSERT_GT(meridlo, 0);
    const QString popis = scalar(QStringLiteral("SELECT Popis FROM Meridla WHERE ID = %1").arg(meridlo)).toString();
    for (const QString& sql : {QStringLiteral("UPDATE Vyuctovani SET TypMeridla = 3 WHERE ID = %1").arg(vyuctovani),
                               QStringLiteral("UPDATE Meridla SET Urceni = 3, MetodaOdectu = 2, Koeficient_UF = 1.25, Demontaz = NULL "
                                              "WHERE ID = %1").arg(meridlo)})
        ASSERT_TRUE(execute(sql));
    struct Odecet {
        const char* od;
        const char* doKdy;
        const char* hodnota;
    };
    struct Radek {
        const char* prijmeni;
        const char* obdobi;
        const char* odecteno;
        const char* spotreba;
    };
    const struct {
        QList<Odecet> odecty;
        QList<Radek> radky;
    } pripady[] = {
        {{{"202501", "202506", "40"}, {"202507", "202512", "16"}},
         {{"Růžičková", "01–06/2025", "40,0", "50,0"}, {"Svoboda", "07–12/2025", "16,0", "20,0"}}},
        {{{"202501", "202512", "56"}}, {{"Růžičková", "01–12/2025", "56,0", "35,0 *"}, {"Svoboda", "01–12/2025", "56,0", "35,0 *"}}},
    };
    for (const auto& pripad : pripady) {
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM MeridlaHodnoty WHERE Meridlo = %1").arg(meridlo)));
        for (const Odecet& o : pripad.odecty)
            ASSERT_TRUE(execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, ObdobiOd, "
                                               "ObdobiDo, RowGUID) VALUES (%1, %2, #1/10/2026#, '%4', FALSE, '%3', '%4', '%5')")
                                    .arg(meridlo)
                                    .arg(QLatin1String(o.hodnota), QLatin1String(o.od), QLatin1String(o.doKdy), NewGuidString())));
        const int znovu = settleAgain(kvrDruhSluzbyVyuctovani_MeridlaPomer, byt);
        ASSERT_GT(znovu, 0);
        const QList<TenantLetter> letters = print(Sestava::VyuctovaniMeridla, QStringLiteral("Vyuctovani"), QString::number(znovu));
        for (const Radek& r : pripad.radky) {
            SCOPED_TRACE(r.prijmeni);
            const auto letter = std::find_if(letters.begin(), letters.end(), [&](const TenantLetter& l) {
                return l.texts().join(u' ').contains(QString::fromUtf8(r.prijmeni));
            });
            ASSERT_NE(letter, letters.end());
            const QString nazev = popis + QStringLiteral(" × koef. UF 1,25, odečet za ") + QString::fromUtf8(r.obdobi);
            EXPECT_TRUE(letter->hasRow({nazev, QStringLiteral("1664136"), QLatin1String(r.odecteno), QString::fromUtf8(r.spotreba)}, 0))
                << letter->shown();
            EXPECT_EQ(letter->texts().join(u' ').contains(QStringLiteral("* Spotřeba měřidla označená hvězdičkou")),
                      QString::fromUtf8(r.spotreba).endsWith(u'*'))
                << letter->shown();
        }
    }
}

// The closing's statement names a settlement by meters in its own unit: allocators in "dílky",
// not in m³.
TEST_F(TenantLetters, TheClosingsStatementNamesASettlementByMetersInItsOwnUnit)
{
    const int zaverka = firstClosing();
    const int meridla = meterSettlementOf(zaverka);
    ASSERT_GT(meridla, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Vyuctovani SET Merna_jednotka = 'dílky' WHERE ID = %1").arg(meridla)));
    const QList<TenantLetter> letters = closingLetters(zaverka);
    ASSERT_FALSE(letters.isEmpty());
    int named = 0;
    for (const TenantLetter& letter : letters) {
        for (const QStringList& line : letter.lines()) {
            const QString text = line.join(u' ');
            if (!text.contains(QStringLiteral("měřidel ")))
                continue;
            ++named;
            EXPECT_TRUE(text.contains(QStringLiteral(" dílky"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("m³"))) << text.toStdString();
        }
    }
    EXPECT_GT(named, 0);
}

// By direct meters a unit pays what it measured at the price per unit, whatever the house's cost
// divided by the units' quantity gives: the closing's statement prints the price billed, 95,52,
// and the tenant's m³ times it gives his cost, as the letter says.
TEST_F(TenantLetters, TheClosingsStatementPricesDirectMetersAtThePriceTheyBilled)
{
    const int zaverka = firstClosing();
    const int meridla = meterSettlementOf(zaverka);
    ASSERT_GT(meridla, 0);
    const double podil = scalar(QStringLiteral("SELECT Merne_naklady_voda FROM Vyuctovani WHERE ID = %1").arg(meridla)).toDouble();
    ASSERT_GT(std::abs(podil - 95.52), 1.0);
    for (const char* sql : {"UPDATE Vyuctovani SET Metoda = 4, NaJednotku = 95.52 WHERE ID = %1",
                            "UPDATE VyuctovaniPolozky SET NaJednotku = 95.52 WHERE Vyuctovani = %1",
                            "UPDATE VyuctovaniOsoby SET Naklady = CCur(Int(Mereno * 955.2 + 0.5) / 10) "
                            "WHERE Vyuctovani = %1"})
        ASSERT_TRUE(execute(QString::fromLatin1(sql).arg(meridla)));
    const QList<TenantLetter> letters = closingLetters(zaverka);
    int priced = 0;
    for (const TenantLetter& letter : letters) {
        for (const QStringList& line : letter.lines()) {
            if (line.size() < 6 || !line[2].startsWith(QStringLiteral("měřidel ")))
                continue;
            ++priced;
            EXPECT_EQ(line[3], LetterPrice(95.52)) << line.join(u'|').toStdString();
            EXPECT_NEAR(LetterTenths(LetterFigure(line[4]), LetterFigure(line[3])), LetterFigure(line[5]), 0.051)
                << line.join(u'|').toStdString();
        }
    }
    EXPECT_GT(priced, 3);
}

// A heating meter on a radiator with a factor counts its difference times the factor: the
// statement by meters names the factor beside the meter, and only there.
TEST_F(TenantLetters, TheMeterStatementNamesAHeatingMetersRadiatorFactorBesideIt)
{
    const int vyuctovani = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = 2")).toInt();
    const auto meter = db->OpenRecordset(
        QStringLiteral("SELECT TOP 1 d.ID, m.Popis FROM (VyuctovaniMeridla AS m INNER JOIN VyuctovaniOsoby AS o ON m.Osoba = o.ID) "
                       "INNER JOIN Meridla AS d ON d.VyrobniCislo = m.Vyrobni_cislo AND d.Pasport = o.Pasport "
                       "WHERE o.Vyuctovani = %1 AND o.Naklady <> 0 ORDER BY o.Poradi, o.ID")
            .arg(vyuctovani),
        4);
    ASSERT_TRUE(meter && !meter->isEOF());
    const int id = meter->value(0).toInt();
    const QString popis = meter->value(1).toString();
    for (const auto& [urceni, koeficient, znacka] : {std::tuple{3, "2", true}, std::tuple{3, "1", false}, std::tuple{1, "2", false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(urceni).arg(QLatin1String(koeficient)).toStdString());
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Meridla SET Urceni = %1, Koeficient_UF = %2 WHERE ID = %3;")
                    .arg(urceni)
                    .arg(QLatin1String(koeficient))
                    .arg(id)));
        const QList<TenantLetter> letters = print(Sestava::VyuctovaniMeridla, QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        ASSERT_FALSE(letters.isEmpty());
        const QString all = letters.first().texts().join(u' ');
        EXPECT_TRUE(all.contains(popis)) << letters.first().shown();
        EXPECT_EQ(all.contains(QStringLiteral("× koef. UF 2")), znacka) << letters.first().shown();
    }
}

// A quantity as the letters print it: whole, else to at most three places ("8,3", "7,792").
QString LetterQuantity(double value)
{
    return LetterNumber(value, 3, value == std::floor(value) ? 0 : 1);
}

// The tenant's bases a letter prints under "Váš základ", a mark wrapped under its figure taken with it.
QStringList LetterBases(const TenantLetter& letter)
{
    QStringList out;
    for (const auto& [first, cell] : letter.column(QStringLiteral("Váš základ"))) {
        if (cell == QStringLiteral("(odhad)") && !out.isEmpty())
            out.last() += u' ' + cell;
        else
            out << cell;
    }
    return out;
}

// A unit of the sample that changed its tenant, its settlements' months holding none of its cold
// and hot water, as a file of an earlier version kept a unit read for the whole period at once:
// its rows made anew, each tenant's water is his share of the unit's by persons or months, not
// measured. Each letter (the settlements' and the closing's) marks that quantity "(odhad)", prints
// it to the places of the measured ones and says why; the measured tenants carry no mark, and
// before, no letter did.
TEST_F(TenantLetters, AnEstimatedQuantityIsMarkedOnEachLetterWithThePlacesOfTheMeasuredOnes)
{
    const QString poznamka = QStringLiteral(
        "Údaj „(odhad)“ u vašeho základu znamená, že odečty měřidel jednotky neukazují spotřebu právě za vaše měsíce užívání: "
        "vaše spotřeba je proto odhadnuta jako váš podíl na spotřebě jednotky podle počtu osob, případně podle počtu měsíců.");
    const QString rows = QStringLiteral("SELECT o.ID, o.Polozka, o.Najemce, %2 FROM VyuctovaniOsoby AS o WHERE o.Vyuctovani = %1 "
                                        "AND Nz(o.Najemce, 0) <> 0 AND (o.Naklady <> 0 OR o.Predepsano <> 0) ORDER BY o.Poradi, o.ID");
    struct Case {
        int metoda;
        Sestava sestava;
        const char* mnozstvi;
        int radku;   // the lines printing the quantity
    };
    const Case cases[] = {{2, Sestava::VyuctovaniMeridla, "o.Mereno", 1}, {16, Sestava::VyuctovaniTUV, "o.Mnozstvi_vody", 2}};
    // Which per-tenant rows of the settlement each letter marks, by the quantity it prints.
    const auto marked = [&](const Case& c, int vyuctovani, int odhadnuta) {
        int odhady = 0;
        eachLetter(c.sestava, vyuctovani, rows.arg(QStringLiteral("%1"), QString::fromLatin1(c.mnozstvi)), [&](const TenantLetter& letter, auto& row) {
            const bool odhad = row.value(1).toInt() == odhadnuta;
            const QString zaklad = LetterQuantity(row.value(3).toDouble()) + QStringLiteral(" m³")
                                   + (odhad ? QStringLiteral(" (odhad)") : QString());
            EXPECT_EQ(LetterBases(letter).count(zaklad), c.radku) << zaklad.toStdString() << "\n" << letter.shown();
            EXPECT_EQ(letter.texts().join(u' ').contains(poznamka), odhad) << letter.shown();
            // How to read the figures stands in every letter, a measured tenant's too.
            EXPECT_TRUE(letter.texts().join(u' ').contains(QStringLiteral("proto se od součinu mohou nepatrně lišit.")))
                << letter.shown();
            EXPECT_EQ(letter.texts().join(u' ').contains(QStringLiteral("odhad")), odhad) << letter.shown();
            odhady += odhad ? 1 : 0;
        });
        return odhady;
    };
    QHash<int, int> odhadnute;   // the unit of each settlement, by its method
    QList<int> najemci;          // the estimated tenants
    const int zaverka = firstClosing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metoda);
        const int vyuctovani = scalar(QStringLiteral("SELECT Min(zv.Vyuctovani) FROM VyuctovaniZaverkaVyuctovani AS zv INNER JOIN "
                                                     "Vyuctovani AS v ON v.ID = zv.Vyuctovani WHERE v.Metoda = %1 AND zv.Zaverka = %2")
                                          .arg(c.metoda)
                                          .arg(zaverka))
                                   .toInt();
        ASSERT_GT(vyuctovani, 0);
        const int polozka = scalar(QStringLiteral("SELECT Min(x.Polozka) FROM (SELECT o.Polozka FROM VyuctovaniOsoby AS o WHERE "
                                                  "o.Vyuctovani = %1 AND Nz(o.Najemce, 0) <> 0 AND o.Naklady <> 0 GROUP BY o.Polozka "
                                                  "HAVING Count(o.ID) > 1) AS x")
                                       .arg(vyuctovani))
                                .toInt();
        ASSERT_GT(polozka, 0);
        EXPECT_EQ(marked(c, vyuctovani, 0), 0) << "every tenant measured";
        ASSERT_TRUE(execute(QStringLiteral("UPDATE VyuctovaniPolozkyObdobi SET Mnozstvi_vody = 0, ProvedenOdecet = False "
                                           "WHERE Polozka = %1").arg(polozka)));
        cVyuctovani stored;
        stored.setConnection(agenda->DataDBConnection());
        ASSERT_TRUE(stored.LoadData(0, 0, QString(), QString(), vyuctovani));
        const auto item = stored.Item(1);
        item->Polozky()->LoadData(0, false);
        ASSERT_TRUE(item->CreateOsobyItems(true, true));
        odhadnute.insert(c.metoda, polozka);
        const auto tenants = db->OpenRecordset(QStringLiteral("SELECT Najemce FROM VyuctovaniOsoby WHERE Polozka = %1 AND Najemce <> 0 "
                                                              "AND (Naklady <> 0 OR Predepsano <> 0)").arg(polozka), 4);
        ASSERT_TRUE(tenants);
        int tenantu = 0;
        for (; !tenants->isEOF(); tenants->MoveNext(), ++tenantu)
            najemci << tenants->value(0).toInt();
        EXPECT_GE(tenantu, 2);
        EXPECT_EQ(marked(c, vyuctovani, polozka), tenantu) << "every tenant of the unit estimated";
    }
    // The closing's letter marks the estimated tenants' water and hot water with a sign beside the
    // figure, which its narrower column holds on the figure's line, and says why once.
    const QString vysvetleni = QStringLiteral(
        "Váš základ označený * je odhad: odečty měřidel jednotky neukazují spotřebu právě za vaše měsíce užívání, vaše spotřeba je "
        "proto odhadnuta jako váš podíl na spotřebě jednotky podle počtu osob, případně podle počtu měsíců.");
    const QList<TenantLetter> letters = closingLetters(zaverka);
    const auto quantities = db->OpenRecordset(
        QStringLiteral("SELECT o.Najemce, o.Polozka, v.Metoda, IIf(v.Metoda = 16, o.Mnozstvi_vody, o.Mereno) FROM (VyuctovaniOsoby AS o "
                       "INNER JOIN Vyuctovani AS v ON v.ID = o.Vyuctovani) INNER JOIN VyuctovaniZaverkaVyuctovani AS zv "
                       "ON zv.Vyuctovani = v.ID WHERE zv.Zaverka = %1 AND v.Metoda IN (2, 16) AND Nz(o.Najemce, 0) <> 0 "
                       "AND (o.Naklady <> 0 OR o.Predepsano <> 0)").arg(zaverka), 4);
    ASSERT_TRUE(quantities);
    int estimated = 0, measured = 0;
    for (; !quantities->isEOF(); quantities->MoveNext()) {
        const QString name = adresat(quantities->value(0).toInt()).nazev;
        const bool odhad = odhadnute.value(quantities->value(2).toInt()) == quantities->value(1).toInt();
        const QString zaklad = LetterQuantity(quantities->value(3).toDouble()) + QStringLiteral(" m³")
                               + (odhad ? QStringLiteral(" *") : QString());
        EXPECT_TRUE(std::any_of(letters.begin(), letters.end(), [&](const TenantLetter& l) {
            const auto cells = l.column(QStringLiteral("Váš základ"));
            return l.texts().contains(name)
                   && std::any_of(cells.begin(), cells.end(), [&](const auto& cell) { return cell.second == zaklad; });
        })) << name.toStdString() << " " << zaklad.toStdString();
        (odhad ? estimated : measured) += 1;
    }
    EXPECT_EQ(estimated, najemci.size());
    EXPECT_GT(measured, 4);
    int noted = 0;
    for (const TenantLetter& l : letters) {
        const QString text = l.texts().join(u' ');
        const bool odhad = std::any_of(najemci.begin(), najemci.end(), [&](int n) { return l.texts().contains(adresat(n).nazev); });
        EXPECT_FALSE(text.contains(QStringLiteral("(odhad)"))) << l.shown();
        EXPECT_EQ(text.count(vysvetleni), odhad ? 1 : 0) << l.shown();
        noted += odhad ? 1 : 0;
        // A service's runs of months stay on the page of its line: no page goes on with one.
        for (const auto* page : l.pages.mid(1)) {
            const auto first = std::find_if(page->items.begin(), page->items.end(), [](const reports::PageItem& item) {
                return item.kind == reports::PageItem::Kind::Text && !item.bold && item.text.trimmed().startsWith(QStringLiteral("z toho"));
            });
            if (first == page->items.end())
                continue;
            const bool line = std::any_of(page->items.begin(), first, [](const reports::PageItem& item) {
                return item.kind == reports::PageItem::Kind::Text && !item.bold && item.rect.left() < 20
                       && !item.text.trimmed().startsWith(QStringLiteral("z toho")) && !item.text.contains(QStringLiteral("pokračování"));
            });
            EXPECT_TRUE(line) << l.shown();
        }
    }
    EXPECT_GE(noted, 2);
}

TEST_F(TenantLetters, TheHotWaterAndMeterStatementsShowTheBuildingsFiguresAndGoOnlyToUnitsWithAShare)
{
    struct Case {
        Sestava sestava;
        int metoda;
        const char* radek;   // the first part of a tenant's statement
    };
    for (const Case& c : {Case{Sestava::VyuctovaniTUV, 16, "Základní složka (podle plochy)"},
                          Case{Sestava::VyuctovaniMeridla, 2, nullptr}}) {
        SCOPED_TRACE(int(c.sestava));
        const int vyuctovani = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = %1").arg(c.metoda)).toInt();
        const QString sql = QStringLiteral(
            "SELECT o.Najemce, o.Naklady, o.Predepsano, o.Mereno, o.Zapocitatelna_plocha, s.Nazev, v.Naklady, "
            "v.Merne_naklady_voda, v.Zakladni_slozka, v.Zakladni_slozka / v.Zapocitatelna_plocha, o.Zakladni_slozka FROM "
            "(VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON v.ID = o.Vyuctovani) INNER JOIN DruhySluzeb AS s "
            "ON s.ID = v.DruhSluzby WHERE o.Vyuctovani = %1 AND (o.Naklady <> 0 OR o.Predepsano <> 0) ORDER BY o.Poradi, o.ID");
        // Units with no share of the service get no letter.
        const int count = eachLetter(c.sestava, vyuctovani, sql, [&](const TenantLetter& letter, auto& row) {
            expectAddress(letter, adresat(row.value(0).toInt()));
            const double naklady = row.value(1).toDouble(), zalohy = row.value(2).toDouble();
            EXPECT_TRUE(letter.hasLine({QStringLiteral("Náklady celkem"), LetterKc(naklady)})) << letter.shown();
            EXPECT_TRUE(letter.texts().contains(QStringLiteral("Zálohy předepsané za období: %1 Kč").arg(LetterKc(zalohy))));
            EXPECT_TRUE(letter.texts().contains(LetterResult(naklady, zalohy)))
                << letter.shown();
            if (c.radek) {
                // The basic part: the building's part, its area price, the unit's area and part.
                const QList<QStringList> lines = letter.lines();
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QStringList& line) {
                    return line.value(0) == QString::fromUtf8(c.radek) && line.value(1) == LetterKc(row.value(8).toDouble())
                           && line.value(3) == LetterPrice(row.value(9).toDouble()) + QStringLiteral(" Kč/m²")
                           && line.value(4).startsWith(LetterNumber(row.value(4).toDouble(), 1, 0) + QStringLiteral(" m²"))
                           && line.value(5) == LetterKc(row.value(10).toDouble());
                })) << letter.shown();
            } else {
                // The building's cost, the price per m³, the unit's consumption in m³ and its cost.
                const QList<QStringList> lines = letter.lines();
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QStringList& line) {
                    return line.value(0) == row.value(5).toString() && line.value(1) == LetterKc(row.value(6).toDouble())
                           && line.value(2).endsWith(QStringLiteral(" m³"))
                           && line.value(3) == LetterPrice(row.value(7).toDouble()) + QStringLiteral(" Kč/m³")
                           && line.value(4).endsWith(QStringLiteral(" m³")) && line.value(5) == LetterKc(naklady);
                })) << letter.shown();
            }
            EXPECT_TRUE(letter.texts().contains(QStringLiteral("Strana 1 z %1").arg(letter.pages.size())));
        });
        EXPECT_GT(count, 3);
        EXPECT_GT(scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniOsoby WHERE Vyuctovani = %1 AND Naklady = 0 AND "
                                        "Predepsano = 0").arg(vyuctovani)).toInt(), 0);
    }
}

TEST_F(TenantLetters, TheHotWaterAndMeterStatementsOfAClosingLeaveThePaymentToTheClosingsStatement)
{
    // Each settlement printed as the closing holds it, then once more taken out of the closing.
    int closed = 0, owing = 0, owed = 0, returned = 0;
    for (const Sestava sestava : {Sestava::VyuctovaniTUV, Sestava::VyuctovaniMeridla}) {
        SCOPED_TRACE(int(sestava));
        const int vyuctovani =
            scalar(QStringLiteral("SELECT Min(zv.Vyuctovani) FROM VyuctovaniZaverkaVyuctovani AS zv INNER JOIN "
                                  "Vyuctovani AS v ON v.ID = zv.Vyuctovani WHERE v.Metoda = %1")
                       .arg(sestava == Sestava::VyuctovaniTUV ? 16 : 2))
                .toInt();
        ASSERT_GT(vyuctovani, 0);
        for (const bool vZaverce : {true, false}) {
            SCOPED_TRACE(vZaverce ? "in the closing" : "outside any closing");
            if (!vZaverce) {
                ASSERT_TRUE(execute(QStringLiteral("DELETE FROM VyuctovaniZaverkaVyuctovani WHERE Vyuctovani = %1").arg(vyuctovani)));
            }
            const QString sql = QStringLiteral(
                "SELECT o.Naklady, o.Predepsano, z.ObdobiOd, z.ObdobiDo, (SELECT Max(q.VS) FROM Predpisy AS q "
                "WHERE q.Pasport = o.Pasport AND q.Najemnik = o.Najemce), (SELECT n.Ucet FROM Najemnici AS n WHERE n.ID = o.Najemce), "
                "(SELECT Sum(q.KUhrade) FROM Predpisy AS q WHERE q.Pasport = o.Pasport AND q.Najemnik = o.Najemce "
                "AND q.Potvrzeno = False) "
                "FROM (VyuctovaniOsoby AS o "
                "LEFT JOIN VyuctovaniZaverkaVyuctovani AS zv ON zv.Vyuctovani = o.Vyuctovani) "
                "LEFT JOIN VyuctovaniZaverka AS z ON z.ID = zv.Zaverka WHERE o.Vyuctovani = %1 "
                "AND (o.Naklady <> 0 OR o.Predepsano <> 0) ORDER BY o.Poradi, o.ID");
            const int count = eachLetter(sestava, vyuctovani, sql, [&](const TenantLetter& letter, auto& row) {
                    const QString text = letter.texts().join(u' ');
                const double rozdil = row.value(0).toDouble() - row.value(1).toDouble();
                EXPECT_FALSE(text.contains(QStringLiteral("Platby posílejte"))) << text.toStdString();
                if (vZaverce) {
                    // The closing's statement nets this result with the other services: no second call to pay.
                    ++closed;
                    EXPECT_TRUE(text.contains(QStringLiteral("Výsledek je zahrnut do vyúčtování záloh na služby za období %1 – %2")
                                                  .arg(LetterObdobi(row.value(2).toString()), LetterObdobi(row.value(3).toString()))))
                        << text.toStdString();
                    for (const char* payment : {"uhraďte", "na účet", "variabilní", "splatn", "vrátíme"})
                        EXPECT_FALSE(text.contains(QString::fromUtf8(payment), Qt::CaseInsensitive)) << payment << "\n" << text.toStdString();
                    return;
                }
                EXPECT_FALSE(text.contains(QStringLiteral("Výsledek je zahrnut"))) << text.toStdString();
                // Outside a closing nothing is set off: where the tenant still owes on the unit
                // (taken out of the closing, its result prescription too), or an underpayment
                // meets a credit there, the letter leaves it to the closing and asks nothing;
                // else an underpayment is asked with the account, an overpayment goes back to
                // the account on record, and a person without one is asked for it.
                const QString ucet = row.value(5).toString();
                const double dluh = row.value(6).toDouble();
                const bool zaverce = std::abs(rozdil) > 0.005 && (dluh > 0.005 || (dluh < -0.005 && rozdil > 0.005));
                const double zbyva = zaverce ? 0 : std::max(rozdil, 0.0);
                EXPECT_EQ(text.contains(QStringLiteral("uhraďte")), zbyva > 0.005) << text.toStdString();
                EXPECT_EQ(text.contains(QStringLiteral("; co poté zbude uhradit nebo vrátit, vám sdělí vyúčtování záloh na služby.")), zaverce)
                    << text.toStdString();
                EXPECT_FALSE(text.contains(QStringLiteral("zbývá uhradit"))) << text.toStdString();
                if (rozdil > 0.005) {
                    ++owing;
                    const QString jak = dluh > 0.005   ? QStringLiteral("Nedoplatek %1 Kč vyúčtujeme při závěrce vyúčtování spolu s vašimi "
                                                                        "neuhrazenými předpisy ve výši %2 Kč")
                                        : dluh < -0.005 ? QStringLiteral("Na úhradu nedoplatku %1 Kč započteme při závěrce vyúčtování váš "
                                                                         "dřívější přeplatek %2 Kč")
                                                        : QStringLiteral("Nedoplatek uhraďte na účet ");
                    EXPECT_TRUE(text.contains(jak.arg(LetterKc(rozdil), LetterKc(std::abs(dluh))))) << text.toStdString();
                }
                // What is left of the underpayment within 30 days; older debts have their own due dates.
                if (zbyva > 0.005) {
                    EXPECT_TRUE(text.contains(QStringLiteral(" s variabilním symbolem %1%2.")
                                                  .arg(row.value(4).toString(),
                                                       rozdil > 0.005 ? QStringLiteral(" do 30 dnů od doručení tohoto vyúčtování") : QString())))
                        << text.toStdString();
                }
                const bool vratit = rozdil < -0.005 && dluh <= 0.005;
                EXPECT_EQ(text.contains(QStringLiteral("Přeplatek vám vrátíme na váš účet %1/").arg(ucet)), vratit && !ucet.isEmpty())
                    << text.toStdString();
                EXPECT_EQ(text.contains(QStringLiteral("Přeplatek vám vrátíme: sdělte nám prosím číslo účtu")), vratit && ucet.isEmpty())
                    << text.toStdString();
                EXPECT_EQ(text.contains(QStringLiteral("Přeplatek %1 Kč započteme při závěrce vyúčtování na úhradu vašich neuhrazených "
                                                       "předpisů ve výši %2 Kč")
                                            .arg(LetterKc(-rozdil), LetterKc(dluh))),
                          rozdil < -0.005 && dluh > 0)
                    << text.toStdString();
                owed += rozdil < -0.005 ? 1 : 0;
                returned += vratit && !ucet.isEmpty() ? 1 : 0;
                EXPECT_EQ(text.contains(QStringLiteral("Není co doplácet ani vracet.")), std::abs(rozdil) <= 0.005) << text.toStdString();
            });
            EXPECT_GT(count, 3);
        }
    }
    EXPECT_GT(closed, 6);
    EXPECT_GE(owing, 1);
    EXPECT_GE(owed, 1);
    EXPECT_GE(returned, 1);
}

TEST_F(TenantLetters, TheAbbreviatedStatementOfASpaceNamesItsKindAndNoFlatFields)
{
    printAbbreviatedStatements();
    ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    const QList<TenantLetter> letters = TenantLetterPages(output->documents.back());
    const auto statements = agenda->Sestavy().SestavyDB().OpenRecordset(
        QStringLiteral("SELECT TypProstoru, TypBytu, VelikostBytu, Najemce FROM MesicniPredpisUhrad ORDER BY ID"), 4);
    ASSERT_TRUE(statements);
    int count = 0, spaces = 0, flats = 0;
    for (; !statements->isEOF(); statements->MoveNext(), ++count) {
        ASSERT_LT(count, letters.size());
        const TenantLetter& letter = letters[count];
        const bool space = statements->value(0).toInt() == 3;
        (space ? spaces : flats) += 1;
        EXPECT_EQ(letter.texts().contains(QStringLiteral("Typ a velikost bytu:")), !space) << letter.shown();
        EXPECT_EQ(letter.texts().contains(QStringLiteral("Obytná plocha:")), !space) << letter.shown();
        EXPECT_EQ(letter.hasLine({QStringLiteral("Druh jednotky:"), QStringLiteral("nebytový prostor")}), space) << letter.shown();
        const QString typ = statements->value(1).toString(), velikost = statements->value(2).toString();
        if (!space) {
            EXPECT_TRUE(letter.hasLine({QStringLiteral("Typ a velikost bytu:"),
                                        velikost == typ || velikost == u'0' ? typ : (typ + u' ' + velikost).trimmed()}))
                << letter.shown();
        }
        // A code of none never prints as a number.
        for (const QStringList& line : letter.lines())
            EXPECT_FALSE(line.size() == 2 && line[0] == QStringLiteral("Typ a velikost bytu:") && line[1].trimmed() == u'0')
                << letter.shown();
    }
    EXPECT_GE(spaces, 1);
    EXPECT_GE(flats, 1);
    EXPECT_EQ(letters.size(), count);
}

// A reminder reprints what it said after a prescription it names is deleted: every line, its
// period, text, due date and days, and the totals.
TEST_F(TenantLetters, AReminderReprintsWhatItSaidAfterAPrescriptionItNamesIsDeleted)
{
    const auto named = db->OpenRecordset(
        QStringLiteral("SELECT TOP 1 r.ReportKey, r.ID, s.Predpis FROM Upominky AS r INNER JOIN UpominkyPredpisy AS s ON s.Upominka = r.ID "
                       "WHERE s.Predpis Is Not Null AND (SELECT Count(*) FROM UpominkyPredpisy AS k WHERE k.Upominka = r.ID) > 1 "
                       "ORDER BY r.ID, s.Polozka"),
        4);
    ASSERT_TRUE(named && !named->isEOF());
    const QString key = named->value(0).toString();
    const int predpis = named->value(2).toInt();
    const QString filter = QStringLiteral("((ReportKey)='%1')").arg(key);
    // A letter reads its printed document: what it said is kept before the document is printed again.
    QList<QList<QStringList>> before;
    for (const TenantLetter& letter : print(Sestava::PredpisyUpominky, QStringLiteral("Filter"), filter))
        before << letter.lines();
    ASSERT_FALSE(before.isEmpty());
    const QString sent = kvrtest::path(QStringLiteral("UpominkaPredOdstranenim.pdf"));
    QFile::remove(sent);
    ASSERT_TRUE(reports::ReportPainter::writePdf(output->documents.back(), sent));

    cPredpisy predpisy;
    predpisy.setConnection(agenda->DataDBConnection());
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    ASSERT_TRUE(predpisy.OdstranPredpis(predpis));
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QStringLiteral("upomínka se vytiskne znovu tak, jak byla odeslána")))
        << kvrtest::prompt().texts().front().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ID = %1").arg(predpis)).toInt(), 0);

    const QList<TenantLetter> after = print(Sestava::PredpisyUpominky, QStringLiteral("Filter"), filter);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].lines(), before[i]) << after[i].shown();
}
