#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class UpdateManager;

// The updates page over the update service: the version tiles, the automatic-check switch
// (locked when the policy forces its key or turns checks off) and the check-now button.
class UpdatesSettingsModel : public QObject
{
    Q_OBJECT
public:
    struct Inputs {
        QString version;     // "unknown" when the build has none
        QString buildNumber; // "unknown" when the build has none
        std::function<QDateTime()> now;
    };

    // Over the application's update service and this build's version.
    explicit UpdatesSettingsModel(QObject* parent = nullptr);
    UpdatesSettingsModel(UpdateManager& manager, Inputs inputs, QObject* parent = nullptr);

    QString versionText() const;
    QString lastCheckDescription() const;
    bool checksAllowed() const;
    bool isAutoCheckLocked() const;
    bool autoCheckEnabled() const { return m_autoCheckEnabled; }
    // A change of position passes to the service; the same position does nothing.
    void setAutoCheckEnabled(bool enabled);
    // Each time the page appears: the switch takes the service's value.
    void appear();
    bool canCheckNow() const;
    void checkNow();
    QString tooltip() const;
    QString explanation() const;

    // "5 minutes ago" and the like, in whole units of the largest that fits.
    static QString relativeAgo(const QDateTime& then, const QDateTime& now);

Q_SIGNALS:
    void changed();

private:
    UpdateManager& m_manager;
    Inputs m_inputs;
    bool m_autoCheckEnabled = true;
};
