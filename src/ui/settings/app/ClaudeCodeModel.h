#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class SharedDataStore;
class StatuslineService;
struct Profile;

// The nine status-line switches, in the order they are stored.
enum class StatuslineSwitch { model, directory, branch, context, contextAsTokens, usage, progressBar, resetTime, profile };

// The status-line page's state: the switches (read once), the sample line, and Apply and
// Reset over the status-line service, which alone writes files.
class ClaudeCodeModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int switchCount = 9;
    static QString preferenceKey(StatuslineSwitch s);

    // Over the application's status-line service, store and active profile.
    explicit ClaudeCodeModel(QObject* parent = nullptr);
    ClaudeCodeModel(StatuslineService& service, SharedDataStore& store, std::function<std::optional<Profile>()> activeProfile,
                    QObject* parent = nullptr);

    bool value(StatuslineSwitch s) const { return m_values[static_cast<int>(s)]; }
    // Changes the page and the sample only; a forced switch keeps its value.
    void setValue(StatuslineSwitch s, bool on);
    bool isLocked(StatuslineSwitch s) const;

    QString generatePreview() const;
    void applyConfiguration();
    void resetConfiguration();

    const std::optional<QString>& statusMessage() const { return m_message; }
    bool isSuccess() const { return m_success; }
    void dismissMessage();

Q_SIGNALS:
    void changed();

private:
    void report(const QString& message, bool success);

    StatuslineService& m_service;
    SharedDataStore& m_store;
    std::function<std::optional<Profile>()> m_activeProfile;
    std::array<bool, switchCount> m_values{};
    std::optional<QString> m_message;
    bool m_success = true;
};
