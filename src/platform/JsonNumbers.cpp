#include "JsonNumbers.h"

#include <QRandomGenerator>

#include <cstring>
#include <vector>

namespace Json {

namespace {

// Where each number starts and how long it is, in text that is valid JSON.
std::vector<std::pair<size_t, size_t>> numberTokens(const std::string& text)
{
    std::vector<std::pair<size_t, size_t>> out;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t j = i;
            while (j < n && std::strchr("+-.eE0123456789", text[j]) && text[j] != '\0')
                ++j;
            out.emplace_back(i, j - i);
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isNumberText(const std::string& t)
{
    size_t i = 0;
    const size_t n = t.size();
    auto digits = [&] {
        const size_t from = i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < n && t[i] == '-')
        ++i;
    if (i < n && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < n && t[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

// Strings (keys included) that contain the marker.
template <typename J>
size_t markedStrings(const J& j, const std::string& marker)
{
    size_t count = 0;
    if (j.is_string())
        return j.template get_ref<const std::string&>().find(marker) != std::string::npos ? 1 : 0;
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            count += (it.key().find(marker) != std::string::npos ? 1 : 0) + markedStrings(it.value(), marker);
    } else if (j.is_array()) {
        for (const auto& element : j)
            count += markedStrings(element, marker);
    }
    return count;
}

std::string randomMarker()
{
    const quint64 a = QRandomGenerator::system()->generate64();
    return "sl-verbatim-number-" + QByteArray::number(a, 16).rightJustified(16, '0').toStdString() + ":";
}

} // namespace

VerbatimNumbers::VerbatimNumbers() : m_marker(randomMarker()) {}

template <typename J>
std::optional<J> VerbatimNumbers::parse(const QByteArray& bytes)
{
    const std::string text = bytes.toStdString();
    // Every number is checked against the grammar here, and the rest of the syntax by the parse
    // of the rewritten text; J::accept() would refuse numbers beyond a double's range (1e400).
    // A string of the document that already holds the marker would be taken for a stand-in:
    // draw another marker then.
    for (int attempt = 0; attempt < 4; ++attempt, m_marker = randomMarker()) {
        std::string rewritten;
        rewritten.reserve(text.size());
        size_t at = 0, standIns = 0;
        for (const auto& [start, length] : numberTokens(text)) {
            const std::string raw = text.substr(start, length);
            if (!isNumberText(raw))
                return std::nullopt;
            rewritten.append(text, at, start - at);
            at = start + length;
            const J value = J::parse(raw, nullptr, false);
            if (!value.is_discarded() && value.dump() == raw) {
                rewritten += raw;
            } else {
                rewritten += '"' + m_marker + raw + '"';
                ++standIns;
            }
        }
        rewritten.append(text, at, std::string::npos);
        J document = J::parse(rewritten, nullptr, false);
        if (document.is_discarded())
            return std::nullopt;
        if (markedStrings(document, m_marker) == standIns)
            return document;
    }
    return std::nullopt;
}

template <typename J>
std::string VerbatimNumbers::dump(const J& document, int indent) const
{
    const std::string text = document.dump(indent);
    const std::string open = '"' + m_marker;
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (size_t found; (found = text.find(open, at)) != std::string::npos;) {
        const size_t close = text.find('"', found + open.size());
        if (close == std::string::npos)
            break;
        out.append(text, at, found - at);
        out.append(text, found + open.size(), close - found - open.size());
        at = close + 1;
    }
    out.append(text, at, std::string::npos);
    return out;
}

template std::optional<nlohmann::json> VerbatimNumbers::parse<nlohmann::json>(const QByteArray&);
template std::optional<nlohmann::ordered_json> VerbatimNumbers::parse<nlohmann::ordered_json>(const QByteArray&);
template std::string VerbatimNumbers::dump<nlohmann::json>(const nlohmann::json&, int) const;
template std::string VerbatimNumbers::dump<nlohmann::ordered_json>(const nlohmann::ordered_json&, int) const;

} // namespace Json
