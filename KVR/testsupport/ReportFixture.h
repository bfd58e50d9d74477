#pragma once
// A data file with a small housing agenda, its settings, and a report output that keeps the
// pages it was handed instead of showing them.
#include "KVR/reports/ReportAgenda.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/ReportService.h"
#include "platform/core/jet/Database.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class TestReportAgenda : public ReportAgenda {
public:
    QString DataDBName() const override { return m_Path; }
    bool DataProperty(const QString& name, QVariant* value) const override
    {
        if (!m_Settings.contains(name))
            return false;
        *value = m_Settings.value(name);
        return true;
    }
    QString m_Path;
    QMap<QString, QVariant> m_Settings;
};

class KeptReports : public ReportOutput {
public:
    void show(const reports::ReportDocument& document, Zobrazeni view) override
    {
        documents.push_back(document);
        views.push_back(view);
    }
    std::vector<reports::ReportDocument> documents;
    std::vector<Zobrazeni> views;
};

// Every text a document's pages hold, page by page in drawing order.
inline QStringList ReportTexts(const reports::ReportDocument& document)
{
    QStringList all;
    for (const auto& page : document.Pages)
        for (const auto& item : page.items)
            all << item.text;
    return all;
}

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void makeDataFile();
    // Korunní 12 in 12/2026 with fourteen services whose items round differently one by one.
    void fourteenServices();
    // Runs statements on the data file.
    void data(std::initializer_list<const char*> statements);
    // An item of the last report shown.
    QString parameter(const QString& name) const;
    static reports::ReportParameters items(const QString& text)
    {
        return reports::ReportParameters::fromItemString(text);
    }
    const reports::ReportDocument& last() const { return output->documents.back(); }

    std::shared_ptr<TestReportAgenda> agenda;
    std::shared_ptr<KeptReports> output;
    std::shared_ptr<jet::Database> db;
    std::unique_ptr<ReportService> service;
};
