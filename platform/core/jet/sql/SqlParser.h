#pragma once
// The parser behind translate(): reads Jet SQL tokens and writes SQLite SQL.
#include "platform/core/jet/sql/SchemaLookup.h"
#include "platform/core/jet/sql/Token.h"
#include "platform/core/jet/sql/Translation.h"
#include <QHash>
#include <QSet>

namespace jet::sql {

// State shared by a statement and the saved queries expanded into it.
struct TranslationContext {
    Dialect dialect = Dialect::Dao;
    const SchemaLookup& schema;
    Translation& out;
    QStringList expanding; // saved queries being expanded (a query over itself is refused)
    bool bindLiterals = false; // literals of the statement's expressions become ?N slots
    QHash<int, int> literalSlots; // a bound literal's token -> its slot in out.literalTokens
    int nesting = 0;              // parentheses, subqueries, signs and NOTs open, over every saved query
};

// A translated expression and what is known of it.
struct SqlExpr {
    QString sql;
    std::optional<DataType> type;
    bool isColumn = false;  // a plain column reference
    bool isLiteral = false; // a constant
    bool isNegation = false; // -x, whose value is never -2^63
    QString column;         // a column reference's name
    QString aggregate;      // "Sum" of Sum(column): Jet names the result SumOfcolumn
};

// One table or subquery of a FROM clause.
struct SqlSource {
    QString alias;   // the name the statement uses for it
    QString table;   // the base table (empty for a subquery)
    QString base;    // its SQLite text without an alias
    QString sql;     // its SQLite text in FROM
    QList<ResultColumn> columns; // a subquery's result columns
    bool complete = true;        // a subquery's columns all known
};

struct SqlScope {
    QList<SqlSource> sources;
    const SqlScope* outer = nullptr;
    bool swappedJoin = false;   // a RIGHT JOIN went out as a LEFT JOIN with its sides swapped
};

// A parsed FROM clause: its text, its sources in order and their join conditions.
struct SqlFrom {
    QString sql;
    QList<int> leaves;      // indexes into the scope's sources, left to right
    QStringList conditions; // ON conditions
    bool outer = false;     // has a LEFT or RIGHT join
};

// One SELECT (or a UNION of them).
struct SqlSelect {
    QString sql;
    QList<ResultColumn> columns;
    bool complete = true;
    QString intoTable;
    QString intoFile;
    QString limit;   // TOP n (PERCENT already worked out)
    bool topTies = false; // TOP n: rows tied with the last one come too
    QString tail;    // FROM ... HAVING of a single SELECT, for the ties of TOP
    SqlScope scope;
};

// Thrown inside the parser only; translate() turns it into a jet::Error.
struct SqlFault {
    int number;
    QString text;
};

class SqlParser {
public:
    // How deep a statement may nest (parentheses, subqueries, NOT and signs), far below what the
    // stack holds; deeper is refused as too complex.
    static constexpr int MaxNesting = 64;

    SqlParser(QList<Token> tokens, TranslationContext& ctx);

    // A whole statement: fills the context's Translation.
    void parseStatement();
    // A saved query's text used as a table: its SELECT.
    SqlSelect parseQueryText();

private:
    // One level of nesting for the life of the guard; refuses a statement nested too deep.
    class Nesting {
    public:
        explicit Nesting(SqlParser& parser);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    // cursor
    const Token& peek(int ahead = 0) const;
    const Token& next();
    bool acceptWord(QStringView word);
    bool acceptPunct(QStringView p);
    void expectWord(QStringView word);
    void expectPunct(QStringView p);
    [[noreturn]] void fail(const QString& what, int number = 0) const;
    int findClause(int from, const QStringList& words) const;
    bool atStatementEnd() const;
    void finishStatement();

    // statements
    void parseParameters();
    SqlSelect parseSelectStatement(const SqlScope* outer);
    SqlSelect parseSelectCore(const SqlScope* outer, int& exprCounter);
    void parseSelectList(SqlScope& scope, int end, QStringList& items, SqlSelect& result, int& exprCounter);
    QString parseOrderBy(const SqlScope& scope, bool unionOrder);
    QString parseGroupBy(const SqlScope& scope);
    QString distinctRowGrouping(const SqlScope& scope, const SqlFrom& from) const;
    void parseInsert();
    void parseUpdate();
    void parseDelete();
    int targetLeaf(const SqlScope& scope, const SqlFrom& from, const QString& alias, QStringView statement) const;
    QString updateThroughInnerJoins(const SqlSource& t, const SqlScope& scope, const SqlFrom& from,
                                    const QStringList& columns, const QStringList& values, const QString& where);
    QString updateThroughOuterJoin(const SqlSource& t, const SqlFrom& from, const QStringList& columns,
                                   const QStringList& values, const QString& where);

    // FROM
    SqlFrom parseFromList(SqlScope& scope);
    SqlFrom parseJoin(SqlScope& scope);
    SqlFrom parseFromItem(SqlScope& scope);
    SqlSource tableSource(const QString& name, const QString& file);
    SqlSelect expandQuery(const QString& name);
    QString parseInFile();
    QString attach(const QString& file);
    QString parseAlias();
    static bool isClauseWord(const Token& t);

    // expressions
    SqlExpr parseExpr(const SqlScope& scope);
    SqlExpr parseBinaryLogic(const SqlScope& scope, int level);
    SqlExpr parseNot(const SqlScope& scope);
    SqlExpr parseComparison(const SqlScope& scope);
    SqlExpr parseConcat(const SqlScope& scope);
    SqlExpr parseAdditive(const SqlScope& scope);
    using Operand = SqlExpr (SqlParser::*)(const SqlScope&);
    SqlExpr parseFunctionOperator(const SqlScope& scope, bool (*isOperator)(const Token&), Operand leftOperand,
                                  Operand rightOperand, const char* function, DataType type);
    SqlExpr parseMod(const SqlScope& scope);
    SqlExpr parseIntDiv(const SqlScope& scope);
    SqlExpr parseMultiplicative(const SqlScope& scope);
    SqlExpr parseUnary(const SqlScope& scope);
    SqlExpr parsePower(const SqlScope& scope);
    SqlExpr parseExponent(const SqlScope& scope);
    SqlExpr parsePrimary(const SqlScope& scope);
    SqlExpr parseFunction(const SqlScope& scope, const QString& name);
    SqlExpr parseName(const SqlScope& scope);
    SqlExpr parseSubquery(const SqlScope& scope);
    QString parseInList(const SqlScope& scope);
    SqlExpr parameter(const QString& name, std::optional<DataType> type = std::nullopt);
    SqlExpr literalAt(const QString& sql, std::optional<DataType> type);
    std::optional<DataType> columnType(const SqlScope& scope, const QString& qualifier, const QString& column);
    static QString sourceStars(const SqlScope& scope);
    QList<ResultColumn> starColumns(const SqlScope& scope, const QString& qualifier, bool& complete) const;

    QList<Token> tokens_;
    int pos_ = 0;
    TranslationContext& ctx_;
    QHash<QString, int> declared_; // PARAMETERS names (normalised) -> index in the statement
    QSet<QString>* usedSources_ = nullptr; // aliases read by the select list (DISTINCTROW)
    bool bindLiterals_ = false; // this parser's literals become ?N slots (never a saved query's)
};

} // namespace jet::sql
