#pragma once

#include <QMetaObject>
#include <QObject>
#include <QLatin1String>
#include <QString>

#include <functional>

class PreferenceStore;

// In-process notifications between parts that hold no reference to each other. A
// notification is a bare name, with no sender and no data: an observer re-reads the state
// it needs from its owner, and must tolerate repeats.
class AppEvents : public QObject
{
    Q_OBJECT
public:
    // The names, exactly as posted ("LanguageChanged" begins with a capital letter).
    static constexpr QLatin1String credentialsChanged {"credentialsChanged"};
    static constexpr QLatin1String menuBarIconConfigChanged {"menuBarIconConfigChanged"};
    static constexpr QLatin1String displayModeChanged {"displayModeChanged"};
    static constexpr QLatin1String showSetupWizard {"showSetupWizard"};
    static constexpr QLatin1String autoSwitchProfileTriggered {"autoSwitchProfileTriggered"};
    static constexpr QLatin1String languageChanged {"LanguageChanged"};
    static constexpr QLatin1String openSettings {"openSettings"};

    static AppEvents& shared();

    // Delivers to every observer of exactly this name (case-sensitive). Any thread; each
    // observer runs on its context's thread.
    void post(const QString& name);

    // Calls handler for each post of name while context lives. Delivery is queued onto the
    // context's thread when posted from another one (pass Qt::QueuedConnection to always
    // queue).
    QMetaObject::Connection observe(const QString& name, const QObject* context, std::function<void()> handler,
                                    Qt::ConnectionType type = Qt::AutoConnection);

Q_SIGNALS:
    void posted(const QString& name);
};

// The per-user preference "refreshInterval" as a number (0 when nothing is stored).
double refreshInterval(const PreferenceStore& store);
double refreshInterval();
