#pragma once
// The sample agenda with the overview windows registered, kept reports, and helpers adding units,
// persons, rent records and tenancies for the unit report builders.
#include "KVR/outputs/modPrehledy.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "platform/testsupport/TestHome.h"

#include <QUuid>

namespace persontest {

class UnitReportFixture : public PersonRegister {
protected:
    void SetUp() override
    {
        PersonRegister::SetUp();
        modPrehledy::RegisterWindows();
        output = std::make_shared<KeptReports>();
        ReportOutput::install(output);
        kvrtest::prompt().clear();
    }
    void TearDown() override
    {
        ReportOutput::install(nullptr);
        PersonRegister::TearDown();
        for (const cCommandName name : {cmd::frmPrehledyUzivatelu, cmd::frmPrehledyPlatebNeplatici, cmd::frmPrehledyPlateb,
                                 cmd::frmPrehledyPlatebSluzby, cmd::frmVystupyZaplZalohy, cmd::frmSestavyZkracenyVypis,
                                 cmd::frmSestavyKmenoveListy})
            cCommandRegistry::instance().Unregister(name);
    }
    // Empty texts go as Null: the data file takes no zero-length text. A rent record and its
    // components get their row's GUID, as every record the program stores has, and a rent
    // record charges its base rent unless told.
    int insert(const QString& table, QString columns, QVariantList values)
    {
        if (table == QLatin1String("Najemne") || table == QLatin1String("NajemneSlozky")) {
            columns += QStringLiteral(", RowGUID");
            values << QUuid::createUuid().toString(QUuid::Id128).toUpper();
        }
        if (table == QLatin1String("Najemne") && !columns.contains(QLatin1String("Zakladni"))) {
            columns += QStringLiteral(", Zakladni");
            values << true;
        }
        QStringList marks;
        for (QVariant& value : values) {
            if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
                value = QVariant();
            marks << QStringLiteral("?");
        }
        EXPECT_TRUE(execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(table, columns, marks.join(u',')), values))
            << table.toStdString() << kvrtest::prompt().texts().join(u'|').toStdString();
        return scalar(QStringLiteral("SELECT Max(ID) FROM %1;").arg(table)).toInt();
    }
    // The unit's number as its Long column holds it: the digits of its caption ("K12" -> 12). A
    // flat keeps the caption as its own number ("CisloBytu").
    static QVariant Number(const QString& cislo)
    {
        QString digits;
        for (const QChar c : cislo)
            if (c.isDigit())
                digits += c;
        return digits.isEmpty() ? QVariant() : QVariant(digits.toInt());
    }
    // A unit under the first floor of the sample; a flat with its own variable symbol or a space.
    int unit(bool flat, const QString& cislo, const QString& vs)
    {
        const int floor = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE Level = 4;")).toInt();
        const int level = scalar(QStringLiteral("SELECT PasportSource FROM Pasporty WHERE ID = ?;"), {floor}).toInt();
        const int source = flat ? insert(QStringLiteral("PasportyByty"),
                                         QStringLiteral("LevelID, Cislo, CisloBytu, VelikostBytu, VariabilniSymbol, Celkova_plocha, "
                                                        "Zapocitatelna_teplo, Zapocitatelna_tuv, Podlahova_plocha"),
                                         {level, Number(cislo), cislo, QStringLiteral("2+1"), vs, 60.5, 50, 40, QVariant()})
                                : insert(QStringLiteral("PasportyProstory"),
                                         QStringLiteral("LevelID, Cislo, VariabilniSymbol, Celkova_plocha"),
                                         {level, Number(cislo), vs, 20});
        return insert(QStringLiteral("Pasporty"), QStringLiteral("Level, ParentID, Caption, PasportType, PasportSource"),
                      {5, floor, cislo, flat ? 2 : 3, source});
    }
    int person(int typ, const QString& name, const QString& vs, const QString& sipo, const QString& rc)
    {
        return insert(QStringLiteral("Najemnici"),
                      QStringLiteral("TypPoplatnika, Prijmeni, Jmeno, ObchJmeno, Ulice, CisloPopisne, PSC, Obec, "
                                     "VariabilniSymbol, SIPO, RCICO, ClenskeCislo"),
                      {typ, name, QStringLiteral("Jan"), name, QStringLiteral("Polní"), QStringLiteral("7"),
                       QStringLiteral("11000"), QStringLiteral("Praha"), vs, sipo, rc, QStringLiteral("C1")});
    }
    void rent(int pasport, const QDate& od)
    {
        insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd"), {pasport, od});
    }
    void tenancy(int pasport, int najemnik, const QDate& od)
    {
        insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd"), {pasport, najemnik, od});
    }
    std::shared_ptr<KeptReports> output;
};

} // namespace persontest
