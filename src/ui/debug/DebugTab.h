#pragma once

#include <QString>

#include <array>
#include <optional>

// The tabs of the Debug Tools page, in the order of the tab bar. The raw value is the case
// name; the title is shown as written (never translated).
enum class DebugTab { initStatus, database, shipper, proxy, networkExtension, networkLog, installHistory };

namespace DebugTabs {
const std::array<DebugTab, 7>& allCases();
QString rawValue(DebugTab tab);
QString title(DebugTab tab);
// Exact, case-sensitive match of a raw value; anything else gives none.
std::optional<DebugTab> fromRawValue(const QString& raw);
} // namespace DebugTabs
