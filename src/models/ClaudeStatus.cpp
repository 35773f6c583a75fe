#include "ClaudeStatus.h"

#include "JsonRead.h"
#include "JsonSupport.h"

namespace {

template <typename J>
void encode(J& j, const ClaudeStatus& s)
{
    j = J::object();
    j["indicator"] = s.indicator;
    j["description"] = s.description;
}

template <typename J>
void decode(const J& j, ClaudeStatus& s)
{
    JsonRead::requireObject(j);
    ClaudeStatus out;
    out.indicator = JsonRead::required<ClaudeStatus::StatusIndicator>(j, "indicator");
    out.description = JsonRead::required<QString>(j, "description");
    s = out;
}

} // namespace

void to_json(nlohmann::json& j, const ClaudeStatus& status) { encode(j, status); }
void to_json(nlohmann::ordered_json& j, const ClaudeStatus& status) { encode(j, status); }
void from_json(const nlohmann::json& j, ClaudeStatus& status) { decode(j, status); }
void from_json(const nlohmann::ordered_json& j, ClaudeStatus& status) { decode(j, status); }
