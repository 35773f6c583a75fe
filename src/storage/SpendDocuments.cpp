#include "SpendDocuments.h"

#include <cctype>
#include <cstdlib>
#include <limits>

namespace SpendDocuments {

namespace {

// Deeper documents are left to SQLite.
constexpr int kMaxDepth = 32;
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Wanted {
    std::string_view key;
    Value value;
    bool found = false;
};

// A strict reader of one document. Every function returns false where it declines.
class Reader
{
public:
    explicit Reader(std::string_view doc)
        : m_p(doc.data())
        , m_end(doc.data() + doc.size())
    {
    }

    // The whole document as one object, its wanted top-level values in `wanted`.
    template<size_t N>
    bool document(Wanted (&wanted)[N])
    {
        space();
        if (!take('{'))
            return false;
        space();
        if (!take('}')) {
            do {
                space();
                std::string_view key;
                bool escaped = false;
                if (!string(key, escaped) || escaped)
                    return false;
                space();
                if (!take(':'))
                    return false;
                space();
                Wanted* hit = nullptr;
                for (Wanted& w : wanted) {
                    if (w.key == key)
                        hit = &w;
                }
                if (hit) {
                    if (hit->found || !wantedValue(hit->value))
                        return false;
                    hit->found = true;
                } else if (!skipValue(1)) {
                    return false;
                }
                space();
            } while (take(','));
            if (!take('}'))
                return false;
        }
        space();
        return m_p == m_end;
    }

private:
    const char* m_p;
    const char* m_end;

    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool take(char c)
    {
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    bool literal(std::string_view word)
    {
        if (std::string_view(m_p, size_t(m_end - m_p)).substr(0, word.size()) != word)
            return false;
        m_p += word.size();
        return true;
    }

    // A string's text between its quotes, as it stands; `escaped` when it holds an escape.
    bool string(std::string_view& raw, bool& escaped)
    {
        if (!take('"'))
            return false;
        const char* start = m_p;
        while (m_p < m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                raw = std::string_view(start, size_t(m_p - start));
                ++m_p;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                escaped = true;
                if (++m_p == m_end)
                    return false;
                const char e = *m_p;
                if (e == 'u') {
                    for (int i = 1; i <= 4; ++i) {
                        if (m_p + i >= m_end || !std::isxdigit(static_cast<unsigned char>(m_p[i])))
                            return false;
                    }
                    m_p += 4;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
            ++m_p;
        }
        return false;
    }

    bool numberText(std::string_view& text)
    {
        const char* start = m_p;
        take('-');
        const char* digits = m_p;
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
        if (m_p == digits || (*digits == '0' && m_p - digits > 1))
            return false;
        if (take('.')) {
            const char* fraction = m_p;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
            if (m_p == fraction)
                return false;
        }
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            const char* exponent = m_p;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
            if (m_p == exponent)
                return false;
        }
        text = std::string_view(start, size_t(m_p - start));
        return true;
    }

    bool wantedValue(Value& value)
    {
        if (m_p == m_end)
            return false;
        switch (*m_p) {
        case '"': {
            std::string_view raw;
            bool escaped = false;
            if (!string(raw, escaped) || escaped)
                return false;
            value = Value::ofText(raw);
            return true;
        }
        case 't':
            value = Value::ofInteger(1);
            return literal("true");
        case 'f':
            value = Value::ofInteger(0);
            return literal("false");
        case 'n':
            value = Value();
            return literal("null");
        default: {
            std::string_view text;
            if (!numberText(text))
                return false;
            const auto n = number(text);
            if (!n)
                return false;
            value = *n;
            return true;
        }
        }
    }

    bool skipValue(int depth)
    {
        if (m_p == m_end || depth > kMaxDepth)
            return false;
        switch (*m_p) {
        case '"': {
            std::string_view raw;
            bool escaped = false;
            return string(raw, escaped);
        }
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        case '{':
        case '[': {
            const bool object = *m_p == '{';
            const char close = object ? '}' : ']';
            ++m_p;
            space();
            if (take(close))
                return true;
            do {
                space();
                if (object) {
                    std::string_view key;
                    bool escaped = false;
                    if (!string(key, escaped))
                        return false;
                    space();
                    if (!take(':'))
                        return false;
                    space();
                }
                if (!skipValue(depth + 1))
                    return false;
                space();
            } while (take(','));
            return take(close);
        }
        default: {
            std::string_view text;
            return numberText(text);
        }
        }
    }
};

// CAST(value AS INTEGER) and CAST(value AS REAL) of json_extract's values; text is left to SQLite.
bool castInteger(const Value& v, std::optional<qint64>& out)
{
    switch (v.kind) {
    case Value::Kind::null:
        out.reset();
        return true;
    case Value::Kind::integer:
        out = v.integer;
        return true;
    case Value::Kind::real: {
        constexpr qint64 kSmallest = std::numeric_limits<qint64>::min();
        out = v.real <= double(kSmallest) ? kSmallest : v.real >= double(kLargest) ? kLargest : qint64(v.real);
        return true;
    }
    case Value::Kind::text:
        break;
    }
    return false;
}

bool castReal(const Value& v, std::optional<double>& out)
{
    switch (v.kind) {
    case Value::Kind::null:
        out.reset();
        return true;
    case Value::Kind::integer:
        out = double(v.integer);
        return true;
    case Value::Kind::real:
        out = v.real;
        return true;
    case Value::Kind::text:
        break;
    }
    return false;
}

// A value the statements group by: text and integers group as SQLite groups them; reals (which
// SQLite groups with equal integers) are left to SQLite.
bool groupable(const Value& v)
{
    return v.kind != Value::Kind::real;
}

} // namespace

std::optional<Value> number(std::string_view text)
{
    const char* z = text.data();
    const char* end = z + text.size();
    const bool negative = z < end && *z == '-';
    if (negative)
        ++z;
    const char* integerPart = z;
    while (z < end && isDigit(*z))
        ++z;
    const auto integerDigits = int(z - integerPart);
    if (integerDigits == 0 || (integerDigits > 1 && *integerPart == '0'))
        return std::nullopt;
    const char* fractionPart = z;
    int fractionDigits = 0;
    bool real = false;
    if (z < end && *z == '.') {
        real = true;
        fractionPart = ++z;
        while (z < end && isDigit(*z))
            ++z;
        fractionDigits = int(z - fractionPart);
        if (fractionDigits == 0)
            return std::nullopt;
    }
    int exponent = 0;
    if (z < end && (*z == 'e' || *z == 'E')) {
        real = true;
        ++z;
        const bool negativeExponent = z < end && *z == '-';
        if (z < end && (*z == '+' || *z == '-'))
            ++z;
        const char* digits = z;
        while (z < end && isDigit(*z)) {
            if (z - digits >= 4)
                return std::nullopt;
            exponent = exponent * 10 + (*z++ - '0');
        }
        if (z == digits)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (z != end)
        return std::nullopt;

    if (!real) {
        // json_extract's integers; longer ones it turns into reals.
        if (integerDigits > 18)
            return std::nullopt;
        qint64 i = 0;
        for (const char* d = integerPart; d < integerPart + integerDigits; ++d)
            i = i * 10 + (*d - '0');
        return Value::ofInteger(negative ? -i : i);
    }

    // SQLite's text-to-real conversion, for significands it holds whole and powers of ten a long
    // double holds exactly: the significand, the exponent reduced while that stays exact, then
    // one multiplication or division in long double, rounded to a double.
    qint64 s = 0;
    int significant = 0;
    const auto digit = [&](char d) {
        s = s * 10 + (d - '0');
        significant += s != 0;
    };
    for (const char* d = integerPart; d < integerPart + integerDigits; ++d)
        digit(*d);
    for (const char* d = fractionPart; d < fractionPart + fractionDigits; ++d)
        digit(*d);
    if (significant > 17)
        return std::nullopt;
    int e = exponent - fractionDigits;
    const bool down = e < 0;
    e = std::abs(e);
    double result = 0;
    if (s == 0) {
        result = negative ? -0.0 : 0.0;
    } else {
        for (; e > 0; --e) {
            if (!down) {
                if (s >= kLargest / 10)
                    break;
                s *= 10;
            } else {
                if (s % 10 != 0)
                    break;
                s /= 10;
            }
        }
        if (negative)
            s = -s;
        if (e == 0) {
            result = double(s);
        } else {
            if (e > 27)
                return std::nullopt;
            long double scale = 1;
            for (int i = 0; i < e; ++i)
                scale *= 10;
            const long double exact = static_cast<long double>(s);
            result = double(down ? exact / scale : exact * scale);
        }
    }
    Value v;
    v.kind = Value::Kind::real;
    v.real = result;
    return v;
}

std::optional<RoundTripValues> read(std::optional<std::string_view> extras, std::optional<std::string_view> usage)
{
    Wanted fromExtras[] = {{"vendor", {}}, {"api_key_type", {}}, {"api_key_prefix", {}}};
    Wanted fromUsage[] = {{"input_tokens", {}}, {"output_tokens", {}}, {"cache_read_tokens", {}}, {"estimated_cost_usd", {}}};
    if (extras && !Reader(*extras).document(fromExtras))
        return std::nullopt;
    if (usage && !Reader(*usage).document(fromUsage))
        return std::nullopt;

    const Value& vendor = fromExtras[0].value;
    const Value& keyType = fromExtras[1].value;
    const Value& prefix = fromExtras[2].value;
    if (!groupable(vendor) || !groupable(keyType) || !groupable(prefix))
        return std::nullopt;
    RoundTripValues row;
    row.vendor = vendor.kind == Value::Kind::null ? Value::ofText("") : vendor;
    const std::string_view type = keyType.kind == Value::Kind::text ? keyType.text : std::string_view();
    const bool apiKey = keyType.kind == Value::Kind::text && type == "api_key";
    row.keyClass = apiKey ? 1 : keyType.kind == Value::Kind::text && (type == "oauth" || type == "session") ? 2 : 0;
    if (apiKey)
        row.keyPrefix = prefix.kind == Value::Kind::null ? Value::ofText("unknown") : prefix;
    if (!castInteger(fromUsage[0].value, row.inTokens) || !castInteger(fromUsage[1].value, row.outTokens)
        || !castInteger(fromUsage[2].value, row.cacheTokens) || !castReal(fromUsage[3].value, row.costUsd))
        return std::nullopt;
    return row;
}

} // namespace SpendDocuments
