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
    //% "Init"
    case DebugTab::initStatus: return qtTrId("debug.tab.init");
    //% "Database"
    case DebugTab::database: return qtTrId("debug.tab.database");
    //% "Shipper"
    case DebugTab::shipper: return qtTrId("debug.tab.shipper");
    //% "Proxy"
    case DebugTab::proxy: return qtTrId("debug.tab.proxy");
    //% "Extension"
    case DebugTab::networkExtension: return qtTrId("debug.tab.extension");
    //% "Network Log"
    case DebugTab::networkLog: return qtTrId("debug.tab.network_log");
    //% "History"
    case DebugTab::installHistory: return qtTrId("debug.tab.history");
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
