#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Json {

// Parses JSON text so that every number keeps its exact text when the document is written
// again. The numbers nlohmann::json would write differently (integers beyond 64 bits, which it
// reads as doubles, and texts such as "1.50", "1e3" or "-0") travel through the document as
// strings that start with marker(), and dump() writes each back as the number text it stands
// for. Numbers that print back as written stay ordinary numbers. Strict JSON only.
class VerbatimNumbers
{
public:
    VerbatimNumbers(); // a fresh random marker

    // None on a syntax error.
    template <typename J>
    std::optional<J> parse(const QByteArray& text);
    // J::dump(indent) with each stand-in replaced by its number text; throws as J::dump does.
    template <typename J>
    std::string dump(const J& document, int indent) const;

    const std::string& marker() const { return m_marker; }

private:
    std::string m_marker;
};

} // namespace Json
