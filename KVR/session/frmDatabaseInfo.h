#pragma once
// "Informace o databázi": facts about the open data file, one row each.
#include <QDialog>
#include <QList>
#include <QPair>

class QPushButton;
class QTreeWidget;

class frmDatabaseInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmDatabaseInfo(QWidget* parent = nullptr);

    QString FileName() const { return m_FileName; }
    // The properties button works only while the file exists.
    void setFileName(const QString& path);
    // Replaces the rows: description and value.
    void setRows(const QList<QPair<QString, QString>>& rows);
    QTreeWidget* lvwInfo() const { return m_lvwInfo; }

    // Wide enough for the file's location, also inside the main window.
    QSize sizeHint() const override { return {560, 260}; }
    // Closes the window, or its frame when it stands inside the main window.
    void reject() override;

private:
    void cmdProperties_Click();

    QTreeWidget* m_lvwInfo;
    QPushButton* m_cmdProperties;
    QString m_FileName;
};
