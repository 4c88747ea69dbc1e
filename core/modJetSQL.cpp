#include "core/modJetSQL.h"

#include "core/modCollation.h"
#include "core/modNumber.h"
#include "platform/QbError.h"

#include <QDateTime>
#include <QSet>
#include <sqlite3.h>
#include <algorithm>
#include <vector>

namespace modJetSQL {

namespace {

// ---- Reading a statement ----------------------------------------------------------------

struct Token {
    enum Kind { Space, Word, Number, Literal, Bracket, Date, Punct, Group };
    Kind kind;
    QString text;
    std::vector<Token> children; // a Group's inner tokens, without its parentheses
};

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Jet takes "text" and 'text' alike as literals; SQLite reads only the second as one.
QString SingleQuoted(const QString& inner)
{
    QString text = inner;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

std::vector<Token> Scan(const QString& sql)
{
    std::vector<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        qsizetype j = i + 1;
        if (c.isSpace()) {
            while (j < n && sql.at(j).isSpace())
                ++j;
            tokens.push_back({Token::Space, sql.mid(i, j - i), {}});
        } else if (c == QLatin1Char('\'')) {
            while (j < n) {
                if (sql.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            tokens.push_back({Token::Literal, sql.mid(i, j - i), {}});
        } else if (c == QLatin1Char('"')) {
            QString inner;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('"')) {
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('"')) {
                        inner.append(QLatin1Char('"'));
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                inner.append(sql.at(j));
                ++j;
            }
            tokens.push_back({Token::Literal, SingleQuoted(inner), {}});
        } else if (c == QLatin1Char('[')) {
            while (j < n && sql.at(j) != QLatin1Char(']'))
                ++j;
            j = qMin(j + 1, n);
            tokens.push_back({Token::Bracket, sql.mid(i, j - i), {}});
        } else if (c == QLatin1Char('#') && sql.indexOf(QLatin1Char('#'), j) > 0) {
            j = sql.indexOf(QLatin1Char('#'), j) + 1;
            tokens.push_back({Token::Date, sql.mid(i + 1, j - i - 2), {}});
        } else if (c.isDigit()) {
            while (j < n && (sql.at(j).isDigit() || (sql.at(j) == QLatin1Char('.') && j + 1 < n && sql.at(j + 1).isDigit())))
                ++j;
            const bool word = j < n && IsWordChar(sql.at(j));
            while (j < n && IsWordChar(sql.at(j)))
                ++j;
            tokens.push_back({word ? Token::Word : Token::Number, sql.mid(i, j - i), {}});
        } else if (IsWordChar(c)) {
            while (j < n && IsWordChar(sql.at(j)))
                ++j;
            tokens.push_back({Token::Word, sql.mid(i, j - i), {}});
        } else {
            static const QStringList pairs = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                              QStringLiteral("!="), QStringLiteral("||"), QStringLiteral("==")};
            if (j < n && pairs.contains(sql.mid(i, 2)))
                ++j;
            tokens.push_back({Token::Punct, sql.mid(i, j - i), {}});
        }
        i = j;
    }
    return tokens;
}

bool IsPunct(const Token& t, const char* text)
{
    return t.kind == Token::Punct && t.text == QLatin1String(text);
}

bool IsWord(const Token& t, const char* word)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// A CSV file name such as Temp_20240115.csv reads as a name, a dot and a name: bracket it.
void BracketTables(std::vector<Token>& tokens, const QStringList& tables)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Word && tokens[i].kind != Token::Number)
            continue;
        if (i > 0 && (IsPunct(tokens[i - 1], ".") || tokens[i - 1].kind == Token::Word))
            continue;
        for (const QString& table : tables) {
            QString joined;
            size_t j = i;
            while (j < tokens.size() && joined.size() < table.size()
                   && (tokens[j].kind == Token::Word || tokens[j].kind == Token::Number || tokens[j].kind == Token::Punct))
                joined += tokens[j++].text;
            const bool ends = j == tokens.size() || (tokens[j].kind != Token::Word && tokens[j].kind != Token::Number);
            if (ends && joined.compare(table, Qt::CaseInsensitive) == 0) {
                tokens[i] = {Token::Bracket, QLatin1Char('[') + joined + QLatin1Char(']'), {}};
                tokens.erase(tokens.begin() + static_cast<long>(i) + 1, tokens.begin() + static_cast<long>(j));
                break;
            }
        }
    }
}

// Folds parentheses into groups; an unbalanced parenthesis stays a plain token for SQLite to
// report.
std::vector<Token> Nest(const std::vector<Token>& flat)
{
    std::vector<std::vector<Token>> stack(1);
    for (const Token& t : flat) {
        if (IsPunct(t, "(")) {
            stack.emplace_back();
        } else if (IsPunct(t, ")") && stack.size() > 1) {
            Token group{Token::Group, QString(), std::move(stack.back())};
            stack.pop_back();
            stack.back().push_back(std::move(group));
        } else {
            stack.back().push_back(t);
        }
    }
    while (stack.size() > 1) {
        std::vector<Token> open = std::move(stack.back());
        stack.pop_back();
        stack.back().push_back({Token::Punct, QStringLiteral("("), {}});
        for (Token& t : open)
            stack.back().push_back(std::move(t));
    }
    return stack.front();
}

// Jet sorts text as the database's language sorts it, capitals and accents aside: every term of
// an ORDER BY takes the names collation. A term of more than a name goes in parentheses, so that
// the collation orders the whole value, not its last operand.
void CollateOrderBy(std::vector<Token>& tokens)
{
    for (Token& t : tokens) {
        if (t.kind == Token::Group)
            CollateOrderBy(t.children);
    }
    const auto solid = [&](size_t from) {
        while (from < tokens.size() && tokens[from].kind == Token::Space)
            ++from;
        return from;
    };
    const auto collated = [](std::vector<Token> term) {
        size_t first = 0;
        while (first < term.size() && term[first].kind == Token::Space)
            ++first;
        size_t end = term.size();
        while (end > first && term[end - 1].kind == Token::Space)
            --end;
        if (end > first && (IsWord(term[end - 1], "ASC") || IsWord(term[end - 1], "DESC"))) {
            --end;
            while (end > first && term[end - 1].kind == Token::Space)
                --end;
        }
        const bool named = std::any_of(term.begin() + static_cast<long>(first), term.begin() + static_cast<long>(end),
                                       [](const Token& t) { return IsWord(t, "COLLATE"); });
        if (end == first || named)
            return term;
        const bool plain = std::all_of(term.begin() + static_cast<long>(first), term.begin() + static_cast<long>(end), [](const Token& t) {
            return t.kind == Token::Word || t.kind == Token::Number || t.kind == Token::Bracket || IsPunct(t, ".");
        });
        std::vector<Token> out(term.begin(), term.begin() + static_cast<long>(first));
        if (plain) {
            out.insert(out.end(), term.begin() + static_cast<long>(first), term.begin() + static_cast<long>(end));
        } else {
            out.push_back({Token::Group, QString(),
                           std::vector<Token>(term.begin() + static_cast<long>(first), term.begin() + static_cast<long>(end))});
        }
        out.push_back({Token::Space, QStringLiteral(" "), {}});
        out.push_back({Token::Word, QStringLiteral("COLLATE"), {}});
        out.push_back({Token::Space, QStringLiteral(" "), {}});
        out.push_back({Token::Word, QString::fromLatin1(modCollation::kName), {}});
        out.insert(out.end(), term.begin() + static_cast<long>(end), term.end());
        return out;
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const size_t by = solid(i + 1);
        if (!IsWord(tokens[i], "ORDER") || by >= tokens.size() || !IsWord(tokens[by], "BY"))
            continue;
        std::vector<Token> out(tokens.begin(), tokens.begin() + static_cast<long>(by) + 1);
        std::vector<Token> term;
        size_t k = by + 1;
        for (; k < tokens.size() && !IsWord(tokens[k], "LIMIT") && !IsPunct(tokens[k], ";"); ++k) {
            if (IsPunct(tokens[k], ",")) {
                for (Token& t : collated(std::move(term)))
                    out.push_back(std::move(t));
                term.clear();
                out.push_back(tokens[k]);
            } else {
                term.push_back(tokens[k]);
            }
        }
        for (Token& t : collated(std::move(term)))
            out.push_back(std::move(t));
        i = out.size() - 1;
        out.insert(out.end(), tokens.begin() + static_cast<long>(k), tokens.end());
        tokens = std::move(out);
    }
}

// ---- Writing it back --------------------------------------------------------------------

// Words where an operand of & ends: Jet's & binds looser than arithmetic and tighter than
// comparison and logic.
const QSet<QString>& Keywords()
{
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("AS"), QStringLiteral("ON"),
        QStringLiteral("LIKE"), QStringLiteral("IS"), QStringLiteral("IN"), QStringLiteral("BETWEEN"),
        QStringLiteral("CASE"), QStringLiteral("WHEN"), QStringLiteral("THEN"), QStringLiteral("ELSE"),
        QStringLiteral("END"), QStringLiteral("ORDER"), QStringLiteral("BY"), QStringLiteral("GROUP"),
        QStringLiteral("HAVING"), QStringLiteral("SET"), QStringLiteral("VALUES"), QStringLiteral("INTO"),
        QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
        QStringLiteral("OUTER"), QStringLiteral("FULL"), QStringLiteral("CROSS"), QStringLiteral("ASC"),
        QStringLiteral("DESC"), QStringLiteral("UNION"), QStringLiteral("ALL"), QStringLiteral("DISTINCT"),
        QStringLiteral("ESCAPE"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"), QStringLiteral("INSERT"),
        QStringLiteral("EXISTS"), QStringLiteral("LIMIT")};
    return words;
}

bool IsBoundary(const Token& t)
{
    if (t.kind == Token::Word)
        return Keywords().contains(t.text.toUpper());
    if (t.kind != Token::Punct)
        return false;
    static const QStringList ops = {QStringLiteral(","), QStringLiteral("="), QStringLiteral("<"),
                                    QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">="),
                                    QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("=="),
                                    QStringLiteral(";")};
    return ops.contains(t.text);
}

// One piece of output: its text, and whether it ends an operand of & or is the & itself.
struct Piece {
    QString text;
    bool boundary = false;
    bool ampersand = false;
    bool space = false;
};

QString Emit(const std::vector<Token>& tokens);

std::vector<QString> Arguments(const Token& group)
{
    std::vector<QString> args;
    std::vector<Token> current;
    for (const Token& t : group.children) {
        if (IsPunct(t, ",")) {
            args.push_back(Emit(current).trimmed());
            current.clear();
        } else {
            current.push_back(t);
        }
    }
    const QString last = Emit(current).trimmed();
    if (!last.isEmpty() || !args.empty())
        args.push_back(last);
    return args;
}

[[noreturn]] void WrongArguments(const QString& name)
{
    throw DbError(QStringLiteral("Wrong number of arguments used with function in query expression '%1'.").arg(name));
}

// The SQLite text of a Jet function call, or an empty text when SQLite takes the call as it is.
QString JetCall(const QString& name, const Token& group)
{
    const QString upper = name.toUpper();
    static const QStringList registered = {QStringLiteral("FORMAT"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
                                           QStringLiteral("MID"),    QStringLiteral("INSTR"), QStringLiteral("LEN"),
                                           QStringLiteral("UCASE"),  QStringLiteral("LCASE")};
    if (upper != QLatin1String("IIF") && upper != QLatin1String("ISNULL") && upper != QLatin1String("NZ")
        && !registered.contains(upper))
        return QString();
    const std::vector<QString> args = Arguments(group);
    if (upper == QLatin1String("IIF")) {
        if (args.size() != 3)
            WrongArguments(name);
        return QStringLiteral("(CASE WHEN (%1) THEN (%2) ELSE (%3) END)").arg(args[0], args[1], args[2]);
    }
    if (upper == QLatin1String("ISNULL")) {
        if (args.size() != 1)
            WrongArguments(name);
        return QStringLiteral("((%1) IS NULL)").arg(args[0]);
    }
    if (upper == QLatin1String("NZ")) {
        if (args.empty() || args.size() > 2)
            WrongArguments(name);
        return QStringLiteral("IFNULL((%1), %2)").arg(args[0], args.size() == 2 ? QLatin1Char('(') + args[1] + QLatin1Char(')') : QStringLiteral("''"));
    }
    QStringList list;
    for (const QString& a : args)
        list.append(a);
    return QStringLiteral("JET_") + upper + QLatin1Char('(') + list.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString DateLiteral(const QString& text);

std::vector<Piece> Pieces(const std::vector<Token>& tokens)
{
    std::vector<Piece> pieces;
    auto nextSolid = [&](size_t from) -> const Token* {
        for (size_t k = from; k < tokens.size(); ++k)
            if (tokens[k].kind != Token::Space)
                return &tokens[k];
        return nullptr;
    };
    const Token* previousSolid = nullptr;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        switch (t.kind) {
        case Token::Space:
            pieces.push_back({t.text, false, false, true});
            continue;
        case Token::Word: {
            // A call: a name (not a column after a dot, not a keyword) followed by its parentheses.
            size_t k = i + 1;
            while (k < tokens.size() && tokens[k].kind == Token::Space)
                ++k;
            const bool afterDot = previousSolid && IsPunct(*previousSolid, ".");
            if (k < tokens.size() && tokens[k].kind == Token::Group && !afterDot) {
                const QString jet = JetCall(t.text, tokens[k]);
                if (!jet.isEmpty()) {
                    pieces.push_back({jet});
                    previousSolid = &tokens[k];
                    i = k;
                    continue;
                }
                if (!Keywords().contains(t.text.toUpper())) {
                    QString call = t.text;
                    for (size_t s = i + 1; s < k; ++s)
                        call += tokens[s].text;
                    pieces.push_back({call + QLatin1Char('(') + Emit(tokens[k].children) + QLatin1Char(')')});
                    previousSolid = &tokens[k];
                    i = k;
                    continue;
                }
            }
            // Jet's Yes is -1, and Yes/No columns read from Jet files hold -1 and 0; SQLite's
            // own TRUE would be 1.
            if (!afterDot && (IsWord(t, "True") || IsWord(t, "False"))) {
                pieces.push_back({IsWord(t, "True") ? QStringLiteral("-1") : QStringLiteral("0")});
                break;
            }
            pieces.push_back({t.text, IsBoundary(t)});
            break;
        }
        case Token::Group:
            pieces.push_back({QLatin1Char('(') + Emit(t.children) + QLatin1Char(')')});
            break;
        case Token::Date:
            pieces.push_back({DateLiteral(t.text)});
            break;
        case Token::Punct: {
            // DELETE * FROM: Jet names the columns it deletes, SQLite does not.
            const Token* next = nextSolid(i + 1);
            if (t.text == QLatin1String("*") && previousSolid && IsWord(*previousSolid, "DELETE") && next
                && IsWord(*next, "FROM")) {
                if (i + 1 < tokens.size() && tokens[i + 1].kind == Token::Space)
                    ++i;
                continue;
            }
            pieces.push_back({t.text, IsBoundary(t), t.text == QLatin1String("&")});
            break;
        }
        default:
            pieces.push_back({t.text});
            break;
        }
        previousSolid = &t;
    }
    return pieces;
}

QString Emit(const std::vector<Token>& tokens)
{
    const std::vector<Piece> pieces = Pieces(tokens);
    QString out;
    size_t i = 0;
    while (i < pieces.size()) {
        if (pieces[i].boundary) {
            out += pieces[i++].text;
            continue;
        }
        // One operand run between boundaries; with & in it, a Jet join of its parts.
        size_t end = i;
        bool joins = false;
        while (end < pieces.size() && !pieces[end].boundary) {
            joins = joins || pieces[end].ampersand;
            ++end;
        }
        if (!joins) {
            for (; i < end; ++i)
                out += pieces[i].text;
            continue;
        }
        while (i < end && pieces[i].space)
            out += pieces[i++].text;
        size_t last = end;
        while (last > i && pieces[last - 1].space)
            --last;
        QStringList parts;
        QString part;
        for (size_t k = i; k < last; ++k) {
            if (pieces[k].ampersand) {
                parts.append(part.trimmed());
                part.clear();
            } else {
                part += pieces[k].text;
            }
        }
        parts.append(part.trimmed());
        out += QStringLiteral("JET_CONCAT(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
        for (size_t k = last; k < end; ++k)
            out += pieces[k].text;
        i = end;
    }
    return out;
}

// ---- Dates ------------------------------------------------------------------------------

QDateTime ParseDate(const QString& text, bool* hasTime = nullptr)
{
    const QString t = text.trimmed();
    static const char* const dateForms[] = {"yyyy-MM-dd", "M/d/yyyy", "M/d/yy"};
    static const char* const timeForms[] = {"", " HH:mm:ss", " HH:mm", "THH:mm:ss", "THH:mm", " h:mm:ss AP",
                                            " h:mm AP", " HH:mm:ss.zzz", "THH:mm:ss.zzz"};
    for (const char* d : dateForms) {
        for (const char* tf : timeForms) {
            const QString form = QLatin1String(d) + QLatin1String(tf);
            QDateTime at = QDateTime::fromString(t, form);
            if (!at.isValid() && QLatin1String(tf).contains(QLatin1String("AP")))
                at = QDateTime::fromString(t.toUpper(), form);
            if (at.isValid()) {
                if (QLatin1String(d) == QLatin1String("M/d/yy") && at.date().year() < 1930)
                    at = at.addYears(100);
                if (hasTime)
                    *hasTime = *tf != '\0';
                return at;
            }
        }
    }
    return QDateTime();
}

QString DateLiteral(const QString& text)
{
    bool hasTime = false;
    const QDateTime at = ParseDate(text, &hasTime);
    if (!at.isValid())
        throw DbError(QStringLiteral("Syntax error in date in query expression '#%1#'.").arg(text));
    const bool midnight = at.time() == QTime(0, 0);
    return SingleQuoted(at.toString(hasTime && !midnight ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd")));
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// ---- Registered functions -----------------------------------------------------------------

void ResultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

bool AnyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

void InvalidArgument(sqlite3_context* ctx)
{
    sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
}

void Concat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString text;
    bool allNull = true;
    for (int i = 0; i < argc; ++i) {
        bool isNull = false;
        text += ValueText(argv[i], &isNull);
        allNull = allNull && isNull;
    }
    if (allNull)
        sqlite3_result_null(ctx);
    else
        ResultText(ctx, text);
}

void Format(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    ResultText(ctx, FormatDate(ValueText(argv[0]), ValueText(argv[1])));
}

void LeftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const long long n = sqlite3_value_int64(argv[1]);
    if (n < 0)
        return InvalidArgument(ctx);
    const QString s = ValueText(argv[0]);
    ResultText(ctx, left ? s.left(n) : s.right(n));
}

void Left(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    LeftRight(ctx, argc, argv, true);
}

void Right(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    LeftRight(ctx, argc, argv, false);
}

void Mid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 2 || argc > 3)
        return sqlite3_result_error(ctx, "Wrong number of arguments used with function Mid", -1);
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const long long start = sqlite3_value_int64(argv[1]);
    const long long length = argc == 3 ? sqlite3_value_int64(argv[2]) : -1;
    if (start < 1 || (argc == 3 && length < 0))
        return InvalidArgument(ctx);
    ResultText(ctx, ValueText(argv[0]).mid(start - 1, length));
}

// InStr([start,] text, sought[, compare]): 1-based, 0 when absent; texts compare ignoring case
// unless compare is 0, as Jet compares texts.
void InStr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 2 || argc > 4)
        return sqlite3_result_error(ctx, "Wrong number of arguments used with function InStr", -1);
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const int first = argc == 2 ? 0 : 1;
    const long long start = argc == 2 ? 1 : sqlite3_value_int64(argv[0]);
    if (start < 1)
        return InvalidArgument(ctx);
    const Qt::CaseSensitivity cs = argc == 4 && sqlite3_value_int64(argv[3]) == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString text = ValueText(argv[first]);
    const QString sought = ValueText(argv[first + 1]);
    if (start > text.size())
        return sqlite3_result_int64(ctx, 0);
    sqlite3_result_int64(ctx, text.indexOf(sought, start - 1, cs) + 1);
}

void Len(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, ValueText(argv[0]).size());
}

void UCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    ResultText(ctx, ValueText(argv[0]).toUpper());
}

void LCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    ResultText(ctx, ValueText(argv[0]).toLower());
}

} // namespace

QString ToSQLite(const QString& jet, const QStringList& bareTables)
{
    std::vector<Token> flat = Scan(jet);
    if (!bareTables.isEmpty())
        BracketTables(flat, bareTables);
    std::vector<Token> nested = Nest(flat);
    CollateOrderBy(nested);
    return Emit(nested);
}

void RegisterFunctions(sqlite3* db)
{
    struct Function {
        const char* name;
        int args;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    static const Function functions[] = {
        {"JET_CONCAT", -1, Concat}, {"JET_FORMAT", 2, Format}, {"JET_LEFT", 2, Left},   {"JET_RIGHT", 2, Right},
        {"JET_MID", -1, Mid},       {"JET_INSTR", -1, InStr},  {"JET_LEN", 1, Len},     {"JET_UCASE", 1, UCase},
        {"JET_LCASE", 1, LCase},
    };
    for (const Function& f : functions)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.call, nullptr,
                                   nullptr, nullptr);
    modCollation::Register(db);
}

QString ValueText(sqlite3_value* value, bool* isNull)
{
    const int type = sqlite3_value_type(value);
    if (isNull)
        *isNull = type == SQLITE_NULL;
    switch (type) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return modNumber::NumberText(sqlite3_value_double(value));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    }
}

QString FormatDate(const QString& value, const QString& format)
{
    const QDateTime at = ParseDate(value);
    if (!at.isValid())
        return value;
    const QDate date = at.date();
    const QTime time = at.time();
    const bool twelveHour = format.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive)
                            || format.contains(QLatin1String("A/P"), Qt::CaseInsensitive)
                            || format.contains(QLatin1String("AMPM"), Qt::CaseInsensitive);
    QString out;
    bool afterHour = false;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < n && format.at(i + run).toLower() == lower)
            ++run;
        if (c == QLatin1Char('\\') && i + 1 < n) {
            out += format.at(i + 1);
            i += 2;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const qsizetype close = format.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = close < 0 ? n : close;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (format.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const bool small = format.at(i) == QLatin1Char('a');
            const QString mark = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += small ? mark.toLower() : mark;
            i += 5;
            continue;
        }
        if (format.mid(i, 4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 4;
            continue;
        }
        if (format.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            const QString mark = time.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += format.at(i) == QLatin1Char('a') ? mark.toLower() : mark;
            i += 3;
            continue;
        }
        if (lower == QLatin1Char('d')) {
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += TwoDigits(date.day());
            else if (run == 3)
                out += QLatin1String(kDays[date.dayOfWeek() - 1]).left(3);
            else
                out += QLatin1String(kDays[date.dayOfWeek() - 1]);
        } else if (lower == QLatin1Char('m') && afterHour && run <= 2) {
            out += run == 1 ? QString::number(time.minute()) : TwoDigits(time.minute());
        } else if (lower == QLatin1Char('m')) {
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += TwoDigits(date.month());
            else if (run == 3)
                out += QLatin1String(kMonths[date.month() - 1]).left(3);
            else
                out += QLatin1String(kMonths[date.month() - 1]);
        } else if (lower == QLatin1Char('y')) {
            if (run >= 3)
                out += QString::number(date.year());
            else if (run == 2)
                out += TwoDigits(date.year() % 100);
            else
                out += QString::number(date.dayOfYear());
        } else if (lower == QLatin1Char('h')) {
            int hour = time.hour();
            if (twelveHour) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += run == 1 ? QString::number(hour) : TwoDigits(hour);
        } else if (lower == QLatin1Char('n')) {
            out += run == 1 ? QString::number(time.minute()) : TwoDigits(time.minute());
        } else if (lower == QLatin1Char('s')) {
            out += run == 1 ? QString::number(time.second()) : TwoDigits(time.second());
        } else {
            out += format.mid(i, run);
        }
        if (lower == QLatin1Char('h'))
            afterHour = true;
        else if (lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y') || lower == QLatin1Char('s'))
            afterHour = false;
        i += run;
    }
    return out;
}

} // namespace modJetSQL
