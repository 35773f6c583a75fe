#include "DebugTab.h"

const std::array<DebugTab, 7>& DebugTabs::allCases()
{
    static const std::array<DebugTab, 7> all{DebugTab::initStatus, DebugTab::database,   DebugTab::shipper,
                                             DebugTab::proxy,      DebugTab::networkExtension,
                                             DebugTab::networkLog, DebugTab::installHistory};
    return all;
}

QString DebugTabs::rawValue(DebugTab tab)
{
    switch (tab) {
    case DebugTab::initStatus: return QStringLiteral("initStatus");
    case DebugTab::database: return QStringLiteral("database");
    case DebugTab::shipper: return QStringLiteral("shipper");
    case DebugTab::proxy: return QStringLiteral("proxy");
    case DebugTab::networkExtension: return QStringLiteral("networkExtension");
    case DebugTab::networkLog: return QStringLiteral("networkLog");
    case DebugTab::installHistory: return QStringLiteral("installHistory");
    }
    return {};
}

QString DebugTabs::title(DebugTab tab)
{
    switch (tab) {
    case DebugTab::initStatus: return QStringLiteral("Init");
    case DebugTab::database: return QStringLiteral("Database");
    case DebugTab::shipper: return QStringLiteral("Shipper");
    case DebugTab::proxy: return QStringLiteral("Proxy");
    case DebugTab::networkExtension: return QStringLiteral("Extension");
    case DebugTab::networkLog: return QStringLiteral("Network Log");
    case DebugTab::installHistory: return QStringLiteral("History");
    }
    return {};
}

std::optional<DebugTab> DebugTabs::fromRawValue(const QString& raw)
{
    for (DebugTab tab : allCases())
        if (rawValue(tab) == raw)
            return tab;
    return std::nullopt;
}
