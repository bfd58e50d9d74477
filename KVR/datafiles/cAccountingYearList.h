#pragma once
// One accounting program's links per year on the options dialog: a row per accounting year, newest
// first, naming that year's accounting data (a data file, or a DOUBLE company whose status the row
// keeps), and the active year in bold. A right button over a clicked row offers the row's menu;
// a double click runs its first command. Only the dialog's OK writes what is chosen here.
#include <QTreeWidget>
#include <functional>

class cPropertyFields;

class cAccountingYearList : public QTreeWidget {
    Q_OBJECT
public:
    // Prefix names the settings ("ZELOR" gives ZELOR<yyyy>, ZELORACTIVE and ZELOR). WithStatus:
    // a stored value is "<status>|<text>".
    cAccountingYearList(const QString& Prefix, bool WithStatus, QWidget* parent = nullptr);

    QString Prefix() const { return m_Prefix; }
    // The row menu's first command (also run by a double click on a clicked row).
    void setEditCommand(const QString& Caption, std::function<void()> Command);

    // Rows from the last accounting year down to the first; the stored active year in bold (the
    // current year when none is stored).
    void LoadData(cPropertyFields& store);
    // Each year's value (Null for an empty row), the bold row's year as the active year, and the
    // active year's value as the default link.
    void SaveData(cPropertyFields& store) const;

    QTreeWidgetItem* Row(int Year) const;
    static int Year(const QTreeWidgetItem* row);
    static QString Databaze(const QTreeWidgetItem* row);
    static void setDatabaze(QTreeWidgetItem* row, const QString& value);
    static QString Status(const QTreeWidgetItem* row);
    static void setStatus(QTreeWidgetItem* row, const QString& value);

    // The year of the bold row; 0 when none is bold.
    int ActiveYear() const;
    // Makes the row the only bold one.
    void setActiveRow(QTreeWidgetItem* row);
    // The current row while it is selected; null otherwise.
    QTreeWidgetItem* SelectedRow() const;
    // The link's check box: the selection goes; the list answers only while linked.
    void setLinked(bool linked);
    bool ItemClicked() const { return m_bItemClicked; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowMenu(const QPoint& globalPos);
    QString StoredValue(const QTreeWidgetItem* row) const;

    QString m_Prefix;
    bool m_WithStatus;
    QString m_EditCaption;
    std::function<void()> m_EditCommand;
    bool m_bItemClicked = false;
};
