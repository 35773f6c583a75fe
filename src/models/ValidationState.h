#pragma once

#include <QString>

// The state of a credential check, shown by the setup wizard and the credential pages. In memory only.
struct ValidationState {
    enum class Kind { success, error, idle, validating };

    Kind kind = Kind::idle;
    QString message; // shown for success and error; empty otherwise

    static ValidationState success(const QString& message) { return {Kind::success, message}; }
    static ValidationState error(const QString& message) { return {Kind::error, message}; }
    static ValidationState idle() { return {Kind::idle, {}}; }
    static ValidationState validating() { return {Kind::validating, {}}; }

    bool isSuccess() const { return kind == Kind::success; }
    bool isError() const { return kind == Kind::error; }
    bool isIdle() const { return kind == Kind::idle; }
    bool isValidating() const { return kind == Kind::validating; }

    // Same case, and for success and error the same message.
    bool operator==(const ValidationState& other) const
    {
        if (kind != other.kind)
            return false;
        return (kind == Kind::success || kind == Kind::error) ? message == other.message : true;
    }
};
