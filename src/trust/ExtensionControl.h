#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>

// What the rest of the program asks of the network extension's control: its state, whether the
// transparent proxy is on, and the operations that change them. NetworkExtensionManager answers
// it; the shell's tests and the view gallery give fixed answers. Main thread.
class ExtensionControl
{
public:
    enum class State { unknown, notInstalled, pendingApproval, installed, activating, active, deactivating, error };

    // What loading the configurations decided.
    struct ProviderManagerLoadOutcome {
        enum class Kind { adopt, clear, failed };
        Kind kind = Kind::clear;
        bool isEnabled = false;     // adopt only
        bool shouldDisable = false; // adopt only

        static ProviderManagerLoadOutcome adopt(bool isEnabled, bool shouldDisable) { return {Kind::adopt, isEnabled, shouldDisable}; }
        static ProviderManagerLoadOutcome clear() { return {Kind::clear, false, false}; }
        static ProviderManagerLoadOutcome failed() { return {Kind::failed, false, false}; }
        bool clearsProviderManager() const { return kind == Kind::clear; }
        bool publishedIsEnabled() const { return kind == Kind::adopt && isEnabled; }
        State state() const;
        bool operator==(const ProviderManagerLoadOutcome&) const = default;
    };

    virtual ~ExtensionControl() = default;

    virtual State state() const = 0;
    virtual bool isEnabled() const = 0;
    // onChange each time state() or isEnabled() may have changed, for as long as context lives.
    virtual void subscribeChanges(QObject* context, std::function<void()> onChange) = 0;

    virtual void activate() = 0;
    // The three below throw a std::exception whose what() describes the failure.
    virtual QCoro::Task<ProviderManagerLoadOutcome> loadProviderManager(bool retryIfEmpty) = 0;
    virtual QCoro::Task<void> enableProxy() = 0;
    virtual QCoro::Task<void> disableProxy() = 0;
    // May block for up to 2 s while it waits for the monitor's port.
    virtual void startTunnelIfProxyReady(bool updatingState) = 0;
};
