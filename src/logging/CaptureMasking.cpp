#include "CaptureMasking.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace CaptureMasking {

namespace {

using json = nlohmann::json;

const QString kRedacted = QStringLiteral("<redacted>");
const QString kUrlRedacted = QStringLiteral("%3Credacted%3E");

// Masking and re-encoding a parsed body recurse once per level of nesting. Real replies nest a
// few levels; a body nested deeper is left to the raw pass, so a hostile one cannot exhaust
// the stack.
constexpr int kMaxMaskedNesting = 256;

bool nestsDeeperThan(const QByteArray& utf8, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : utf8) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

struct Replacement {
    qsizetype start;
    qsizetype end;
    QString text;
};

// The text with a span of each match swapped for what `replacementFor` gives (none leaves the
// match alone). A match that starts inside an earlier replaced span is skipped.
template <typename F>
QString rewriteMatches(const QString& t, const QRegularExpression& re, F&& replacementFor)
{
    QString out;
    qsizetype last = 0;
    for (auto it = re.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart(0) < last)
            continue;
        if (const std::optional<Replacement> r = replacementFor(m)) {
            out += t.mid(last, r->start - last) + r->text;
            last = r->end;
        }
    }
    out += t.mid(last);
    return out;
}

// A name as it was meant: "\u0073ession%4Bey" reads as "sessionKey".
QString decodeName(const QString& raw)
{
    static const QRegularExpression escape(QStringLiteral("\\\\+u([0-9A-Fa-f]{4})"));
    const QString name = rewriteMatches(raw, escape, [](const QRegularExpressionMatch& m) {
        return std::optional<Replacement>({m.capturedStart(), m.capturedEnd(), QChar(char16_t(m.captured(1).toUShort(nullptr, 16)))});
    });
    return QUrl::fromPercentEncoding(name.toUtf8());
}

qsizetype backslashesBefore(const QString& t, qsizetype pos, qsizetype floor)
{
    qsizetype n = 0;
    while (pos - n - 1 >= floor && t[pos - n - 1] == QLatin1Char('\\'))
        ++n;
    return n;
}

// Whether the quote at `pos` delimits a string of escape level `level`: at level 0 (plain JSON)
// a quote after an even run of backslashes; at level k (JSON inside a JSON string, k deep) a
// quote after exactly k of them. Anything else belongs to the string's content.
bool delimits(const QString& t, qsizetype pos, qsizetype floor, qsizetype level)
{
    const qsizetype n = backslashesBefore(t, pos, floor);
    return level == 0 ? n % 2 == 0 : n == level;
}

// Where a quoted value opening at `open` ends (after its closing quote); the end of the text
// when it never closes.
qsizetype quotedEnd(const QString& t, qsizetype open, qsizetype level)
{
    const QChar quote = t[open];
    for (qsizetype i = open + 1; i < t.size(); ++i) {
        if (t[i] == quote && delimits(t, i, open + 1, level))
            return i + 1;
    }
    return t.size();
}

// Where a bracketed value opening at `open` ends, skipping strings of its escape level; the end
// of the text when it never balances.
qsizetype bracketedEnd(const QString& t, qsizetype open, qsizetype level)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = open; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('"') && delimits(t, i, open, level)) {
            inString = !inString;
        } else if (inString) {
            continue;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
        } else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0) {
            return i + 1;
        }
    }
    return t.size();
}

// Replaces the values of secret-named pairs, in whatever form they are written.
QString maskPairs(const QString& t, const QString& marker)
{
    // A name (plain, percent- or \u-escaped), its closing quote if quoted, a separator. Name
    // characters are taken possessively after a boundary (a percent-encoded separator counts
    // as one), so a long token costs one pass.
    static const QRegularExpression pair(QStringLiteral(
        "(?:(?<![A-Za-z0-9_.\\-\\[\\]%\\\\])|(?<=%3[ABDFabdf]|%2[0236CFcf]|%40))"
        "((?:[A-Za-z0-9_.\\-\\[\\]]|%(?!3[ABDFabdf]|2[0236CFcf]|40)[0-9A-Fa-f]{2}|\\\\+u[0-9A-Fa-f]{4})++)"
        "(\\\\*[\"'])?[ \\t]*+(=>|:=|=|:|%3[Dd]|%3[Aa])[ \\t\\r\\n]*+"));
    return rewriteMatches(t, pair, [&](const QRegularExpressionMatch& m) -> std::optional<Replacement> {
        const qsizetype v = m.capturedEnd(0);
        const QString separator = m.captured(3).toLower();
        const bool assignment = separator == QLatin1String("=") || separator == QLatin1String("%3d");
        // A query's or form's "key" is an API key (?key=AIza…); elsewhere "key" names anything.
        const QString name = decodeName(m.captured(1));
        const bool secret = isSecretName(name) || (assignment && name.compare(QLatin1String("key"), Qt::CaseInsensitive) == 0);
        if (v >= t.size() || !secret)
            return std::nullopt;
        const QString closing = m.captured(2);
        const qsizetype nameLevel = closing.isEmpty() ? 0 : closing.size() - 1;

        qsizetype quoteAt = v;
        while (quoteAt < t.size() && t[quoteAt] == QLatin1Char('\\'))
            ++quoteAt;
        qsizetype end = v;
        QString replacement;
        if (quoteAt < t.size() && (t[quoteAt] == QLatin1Char('"') || t[quoteAt] == QLatin1Char('\''))) {
            const qsizetype level = quoteAt - v;
            end = quotedEnd(t, quoteAt, level);
            const QString opener = t.mid(v, level + 1);
            const bool closed = end > quoteAt + 1 && t[end - 1] == t[quoteAt] && end - 1 > quoteAt;
            replacement = opener + marker + (closed ? opener : QString());
        } else if (t[v] == QLatin1Char('{') || t[v] == QLatin1Char('[')) {
            end = bracketedEnd(t, v, nameLevel);
            replacement = !closing.isEmpty() && nameLevel == 0 ? QLatin1Char('"') + marker + QLatin1Char('"') : marker;
        } else {
            // Unquoted: a form, query or cookie value ends at its separator; a JSON-like value
            // at the next member; a header's value at the end of its line.
            for (end = v; end < t.size(); ++end) {
                const QChar c = t[end];
                if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                    break;
                if (assignment) {
                    if (c == QLatin1Char('&') || c == QLatin1Char(';') || c == QLatin1Char('#')
                        || t.mid(end, 3).compare(QLatin1String("%26"), Qt::CaseInsensitive) == 0)
                        break;
                    if ((c == QLatin1Char('"') || c == QLatin1Char('\'')) && backslashesBefore(t, end, v) == 0)
                        break;
                } else if (!closing.isEmpty()) {
                    if (c == QLatin1Char(',') || c == QLatin1Char('}') || c == QLatin1Char(']'))
                        break;
                }
            }
            while (end > v && t[end - 1].isSpace())
                --end;
            if (end == v)
                return std::nullopt;
            replacement = marker;
        }
        return Replacement{v, end, replacement};
    });
}

// <password>…</password> and the like.
QString maskElements(const QString& t, const QString& marker)
{
    static const QRegularExpression element(QStringLiteral("<([A-Za-z_][A-Za-z0-9_.:\\-]*)(\\s[^<>]*)?>([^<]*)</\\1\\s*>"));
    return rewriteMatches(t, element, [&](const QRegularExpressionMatch& m) -> std::optional<Replacement> {
        if (!isSecretName(m.captured(1)) || m.capturedLength(3) == 0)
            return std::nullopt;
        return Replacement{m.capturedStart(3), m.capturedEnd(3), marker};
    });
}

// "scheme://user:password@host" in any spelling: plain, with JSON-escaped slashes, or
// percent-encoded inside another URL.
QString maskUserInfo(const QString& t, const QString& marker)
{
    static const QRegularExpression userInfo(QStringLiteral(
        "(//|\\\\/\\\\/|%2[Ff]%2[Ff])([^/\\s?#@\"'<>\\\\]+?)(@|%40)"));
    return rewriteMatches(t, userInfo, [&](const QRegularExpressionMatch& m) {
        return std::optional<Replacement>({m.capturedStart(2), m.capturedEnd(2), marker});
    });
}

// Credentials recognised by their shape wherever they appear.
QString maskShapes(QString t, const QString& marker)
{
    // The schemes first, so that their value goes whole: a shape below may cover only part of
    // it (an encrypted token has five parts).
    static const QRegularExpression bearer(QStringLiteral("(Bearer\\s+)[A-Za-z0-9._~+/=\\-]+"), QRegularExpression::CaseInsensitiveOption);
    // The "token" scheme ("Authorization: token S", and the same in free text): a word with a
    // digit in it after "token", long enough to be a credential rather than prose.
    static const QRegularExpression tokenScheme(QStringLiteral("(\\btoken\\s+)(?=[A-Za-z0-9._~+/=\\-]*[0-9])[A-Za-z0-9._~+/=\\-]{8,}"),
                                                QRegularExpression::CaseInsensitiveOption);
    t.replace(bearer, QStringLiteral("\\1") + marker);
    t.replace(tokenScheme, QStringLiteral("\\1") + marker);

    // JSON Web Tokens, signed (three parts) or encrypted (five), and Anthropic session keys:
    // prefixes that only a token has, wherever they stand.
    static const QRegularExpression anywhere[] = {
        QRegularExpression(QStringLiteral("eyJ[A-Za-z0-9_\\-]+(?:\\.[A-Za-z0-9_\\-]*){2}(?:\\.[A-Za-z0-9_\\-]*\\.[A-Za-z0-9_\\-]*)?")),
        QRegularExpression(QStringLiteral("sk-ant-[A-Za-z0-9_\\-]+")),
    };
    for (const QRegularExpression& re : anywhere)
        t.replace(re, marker);

    // The other shapes start where a word would, and also right after an escape inside JSON
    // or URL text ("\n", "\u0022", "%22") whose last character is a letter or digit.
    const auto shape = [](const char* body) {
        return QRegularExpression(QStringLiteral("(?:(?<![A-Za-z0-9])|(?<=\\\\[nrtbf])|(?<=\\\\u[0-9A-Fa-f]{4})|(?<=%[0-9A-Fa-f]{2}))")
                                  + QLatin1String(body));
    };
    // OpenAI keys (sk-proj-…, sk-…), also where an error text quotes them back; Slack
    // (xoxb-…), GitHub (ghp_…, github_pat_…) and GitLab (glpat-…) tokens; Google API keys. A
    // prefix that only a token has needs nothing after it to count; a common one needs a
    // token's length. gh?_ also starts ordinary names (ghs_total): it needs a token's length
    // or a capital letter, which such names do not have.
    static const QRegularExpression shapes[] = {
        shape("sk-[A-Za-z0-9_\\-]{8,}"),
        shape("xox[abposr]-[A-Za-z0-9\\-]+"),
        shape("gh[pousr]_(?:[A-Za-z0-9]{16,}|[a-z0-9]*+[A-Z][A-Za-z0-9]*)"),
        shape("github_pat_[A-Za-z0-9_]+"),
        shape("glpat-[A-Za-z0-9_\\-]+(?:\\.[A-Za-z0-9_\\-]+)*"),
        shape("AIza[A-Za-z0-9_\\-]{20,}"),
    };
    // Right after "_" a shape is as likely the rest of a name (my_sk-learn-models): there only
    // a token's length counts.
    constexpr qsizetype kTokenLength = 20;
    for (const QRegularExpression& re : shapes) {
        t = rewriteMatches(t, re, [&](const QRegularExpressionMatch& m) -> std::optional<Replacement> {
            const qsizetype start = m.capturedStart();
            if (start > 0 && t[start - 1] == QLatin1Char('_') && m.capturedLength() < kTokenLength)
                return std::nullopt;
            return Replacement{start, m.capturedEnd(), marker};
        });
    }
    return t;
}

QString rawPass(const QString& text, const QString& marker)
{
    return maskShapes(maskElements(maskPairs(maskUserInfo(text, marker), marker), marker), marker);
}

// A credential the raw pass cannot bound: a secret name given as a value, whose own value
// sits elsewhere ({"name": "password", "value": …}), or the first of a [name, value] pair.
bool holdsUnboundedSecret(const QString& masked)
{
    static const QRegularExpression named(QStringLiteral(
        "(\\\\*)[\"'](?:name|key|header|field)\\1[\"'][ \\t]*:[ \\t]*(\\\\*)[\"']([^\"'\\\\]{1,200})\\2[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression leading(QStringLiteral("(\\\\*)[\"']([^\"'\\\\\\s,]{1,200})\\1[\"'][ \\t\\r\\n]*,"));
    for (auto it = named.globalMatch(masked); it.hasNext();) {
        if (isSecretName(decodeName(it.next().captured(3))))
            return true;
    }
    for (auto it = leading.globalMatch(masked); it.hasNext();) {
        if (isSecretName(decodeName(it.next().captured(2))))
            return true;
    }
    return false;
}

// Everything under a secret-named field is secret, however it is nested.
void redactAll(json& j)
{
    if (j.is_object() || j.is_array()) {
        for (auto& v : j)
            redactAll(v);
    } else if (!j.is_null()) {
        j = kRedacted.toStdString();
    }
}

bool isSecretString(const json& j) { return j.is_string() && isSecretName(QString::fromStdString(j.get<std::string>())); }

// Masks a parsed document by field names; `confident` turns false when a string in it holds
// a credential the raw pass cannot bound.
void maskJson(json& j, bool& confident)
{
    if (j.is_object()) {
        // A name/value record ({"name": "Authorization", "value": …}) names its secret apart.
        bool namesASecret = false;
        for (const char* k : {"name", "key", "header", "field"}) {
            const auto it = j.find(k);
            namesASecret = namesASecret || (it != j.end() && isSecretString(*it));
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (isSecretName(QString::fromStdString(it.key())) || (namesASecret && it.key() == "value"))
                redactAll(*it);
            else
                maskJson(*it, confident);
        }
    } else if (j.is_array()) {
        // A [name, value] pair.
        if (j.size() == 2 && isSecretString(j[0]))
            redactAll(j[1]);
        for (auto& v : j)
            maskJson(v, confident);
    } else if (j.is_string()) {
        const QString masked = rawPass(QString::fromStdString(j.get<std::string>()), kRedacted);
        confident = confident && !holdsUnboundedSecret(masked);
        j = masked.toStdString();
    }
}

// A JSON object or array, masked and written compactly; none when it does not parse.
std::optional<QString> maskDocument(const QString& text, bool& confident)
{
    const QByteArray utf8 = text.toUtf8();
    if (nestsDeeperThan(utf8, kMaxMaskedNesting))
        return std::nullopt;
    auto parsed = json::parse(utf8.begin(), utf8.end(), nullptr, false);
    if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array()))
        return std::nullopt;
    maskJson(parsed, confident);
    return QString::fromStdString(parsed.dump(-1, ' ', false, json::error_handler_t::replace));
}

// One JSON document per line, or a server-sent event stream whose data lines are JSON: each
// document masked on its own. None unless every line is one of those.
std::optional<QString> maskLines(const QString& text, bool& confident)
{
    static const QRegularExpression eventField(QStringLiteral("^(data|event|id|retry)?:"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return std::nullopt;
    int documents = 0;
    for (QString& line : lines) {
        const bool cr = line.endsWith(QLatin1Char('\r'));
        const QString content = cr ? line.chopped(1) : line;
        if (content.trimmed().isEmpty())
            continue;
        const auto field = eventField.match(content);
        qsizetype start = field.hasMatch() ? field.capturedEnd() : 0;
        if (field.hasMatch() && start < content.size() && content[start] == QLatin1Char(' '))
            ++start;
        const QString payload = content.mid(start);
        if (auto masked = maskDocument(payload, confident)) {
            line = content.left(start) + rawPass(*masked, kRedacted) + (cr ? QStringLiteral("\r") : QString());
            ++documents;
        } else if (field.hasMatch()) {
            const QString masked = rawPass(content, kRedacted);
            confident = confident && !holdsUnboundedSecret(masked);
            line = masked + (cr ? QStringLiteral("\r") : QString());
        } else {
            return std::nullopt;
        }
    }
    if (documents == 0)
        return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString redacted() { return kRedacted; }
QString withheld() { return QStringLiteral("<not recorded: it could not be masked safely>"); }

bool isSecretName(const QString& name)
{
    static const QRegularExpression re(
        QStringLiteral("(token|secret|password|passwd|passphrase|session[_-]?key|session[_-]?id|api[_-]?key|authorization|"
                       "cookie|credential|signature|^sig$|^code$|^auth$|^state$|nonce|^sid$|^pin$|(^|[_-])otp([_-]|$)|mfa[_-]?code|"
                       "code[_-]verifier|private[_-]?key)"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

QString maskURL(const QString& url) { return rawPass(url, kUrlRedacted); }

QString maskText(const QString& text) { return rawPass(text, kRedacted); }

std::optional<QString> maskBody(const QString& text)
{
    bool confident = true;
    if (auto document = maskDocument(text, confident)) {
        const QString masked = rawPass(*document, kRedacted);
        return confident ? std::optional(masked) : std::nullopt;
    }
    confident = true;
    if (auto lines = maskLines(text, confident))
        return confident ? lines : std::nullopt;
    const QString masked = rawPass(text, kRedacted);
    if (holdsUnboundedSecret(masked))
        return std::nullopt;
    return masked;
}

} // namespace CaptureMasking
