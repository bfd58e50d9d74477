#pragma once
// A report design read from its text file: one query, its parameters, columns, groups with
// sums, an optional crosstab of service columns, subreports and the page setup.
//
// The file is made of sections "[kind name]" with "key = value" lines; a line that starts
// with blanks continues the value above; "#" starts a comment line. Kinds: report, parameter,
// column, group, crosstab, subreport, field. See resources/reports/README.md.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace reports {

class ReportDefinition {
public:
    enum class Align { Left, Right, Center };

    struct Parameter {
        QString name = {};
        QVariant defaultValue = {};
    };
    struct Column {
        QString field = {};      // the query's column
        QString caption = {};
        double width = 20;  // millimetres
        Align align = Align::Left;
        QString format = {};     // VB Format text; empty: Czech default of the value's type
        bool sum = false;   // summed in group footers and the report total
        QString unsummed = {};   // a field true on a subtotal line, which is shown but not summed
        QString subreport = {};  // the subreport that shows the column; empty: the main table
    };
    struct Group {
        QString field = {};
        QString caption = {};    // group heading, {Field} taken from the group's first row
        QString footer = {};     // footer caption in front of the sums; empty: no footer
        bool newPage = false;
        // A letter: its own pages numbered from 1, the address lines placed for a window
        // envelope on its first page, text lines before its rows and after its footer.
        bool letter = false;
        QStringList address = {};
        QStringList before = {};
        QStringList after = {};
        // A letter's greeting and signature after the `after` lines, kept together on their own.
        QStringList closing = {};
    };
    // Service columns: one column per parameter <prefix>1..<prefix>n, n read from `count`.
    struct Crosstab {
        QString rowKey = {};       // rows of the query with the same key make one line
        QString columnKey = {};    // the query's column that names the service
        QString value = {};        // the amount summed into the service's column
        QString prefix = {};       // "SL"
        QString count = {};        // "Sluzby"
        int limit = 0;        // most columns the design has room for
        QString captionQuery = {}; // caption of a service: a query with {ID}
        QString nameQuery = {};    // the service's name: the caption where it fits, else in a legend
        double width = 14;
        double nameWidth = 0;      // the widest a name may make its column; 0: `width`
        QString format = {};
        QString total = {};        // caption of a row total column; empty: none
    };
    struct Subreport {
        QString name = {};
        QString query = {};        // with {Field} of the master row
        QString caption = {};
    };
    struct Field {            // a label and a value of a form-style detail
        QString caption = {};
        QString value = {};        // text with {Field} and {Parameter}
        bool optional = false;     // left out when every place of the value is empty
    };

    // Parses the text; on failure returns false with a message naming the line.
    bool parse(const QString& text, QString* error);

    QString Name = {};
    QString Title = {};
    QString Subtitle = {};
    QString FilteredSubtitle = {}; // the subtitle when a filter is in force, saying what it chose
    QString Heading = {};          // the administrator line over the title
    bool Landscape = false;
    double FontSize = 9;
    QString Query = {};
    QString EmptyText = {};
    QString EmptyQuery = {};       // with no row: its first row fills the {Field} places of the empty text
    QString TotalCaption = {};     // report total in front of the sums; empty: no total line
    QString Note = {};             // a text under the total, {Field} of the last row
    QString Explanation = {};      // the design's words on how to read its figures, under the table
    bool Form = false;        // detail as labelled fields, one record after another
    QString Document = {};         // the printed document's name, {Field} of the first row; empty: the title
    QString Wider = {};            // the design printed instead when this one's table does not fit its page
    bool Fill = false;             // the table is widened to the page's width
    QString KeepWith = {};         // a field true on a row that stays on the page of the row above it
    QList<Parameter> Parameters;
    QList<Column> Columns;
    QList<Group> Groups;
    QList<Subreport> Subreports;
    QList<Field> Fields;
    QString Legend = {};           // the codes of columns too narrow for their names, under the table
    bool HasCrosstab = false;
    Crosstab Cross;

    QList<Column> columnsOf(const QString& subreport) const;

private:
    bool apply(const QString& kind, const QString& name, const QString& key, const QString& value, QString* error);
};

} // namespace reports
