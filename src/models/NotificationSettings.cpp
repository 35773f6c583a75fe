#include "NotificationSettings.h"

#include "JsonRead.h"
#include "JsonSupport.h"

#include <algorithm>

QList<int> NotificationSettings::sortedThresholds() const
{
    QList<int> out;
    if (threshold75Enabled)
        out.append(75);
    if (threshold90Enabled)
        out.append(90);
    if (threshold95Enabled)
        out.append(95);
    out.append(customThresholds);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

namespace {

template <typename J>
void encode(J& j, const NotificationSettings& s)
{
    j = J::object();
    j["enabled"] = s.enabled;
    j["threshold75Enabled"] = s.threshold75Enabled;
    j["threshold90Enabled"] = s.threshold90Enabled;
    j["threshold95Enabled"] = s.threshold95Enabled;
    j["soundName"] = s.soundName;
    J list = J::array();
    for (int t : s.customThresholds)
        list.push_back(t);
    j["customThresholds"] = std::move(list);
}

template <typename J>
void decode(const J& j, NotificationSettings& s)
{
    using namespace JsonRead;
    requireObject(j);
    NotificationSettings out;
    out.enabled = required<bool>(j, "enabled");
    out.threshold75Enabled = required<bool>(j, "threshold75Enabled");
    out.threshold90Enabled = required<bool>(j, "threshold90Enabled");
    out.threshold95Enabled = required<bool>(j, "threshold95Enabled");
    out.soundName = optionalOr<QString>(j, "soundName", QStringLiteral("default"));

    out.customThresholds.clear();
    const auto it = j.find("customThresholds");
    if (it != j.end() && !it->is_null()) {
        if (!it->is_array())
            throw J::type_error::create(302, std::string("key 'customThresholds': type must be array, but is ") + it->type_name(), &*it);
        for (const J& v : *it) {
            try {
                out.customThresholds.append(integer<int>(v));
            } catch (const typename J::type_error& e) {
                throw J::type_error::create(302, std::string("key 'customThresholds': ") + e.what(), &v);
            }
        }
    }
    s = std::move(out);
}

} // namespace

void to_json(nlohmann::json& j, const NotificationSettings& settings) { encode(j, settings); }
void to_json(nlohmann::ordered_json& j, const NotificationSettings& settings) { encode(j, settings); }
void from_json(const nlohmann::json& j, NotificationSettings& settings) { decode(j, settings); }
void from_json(const nlohmann::ordered_json& j, NotificationSettings& settings) { decode(j, settings); }
