#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QPalette>
#include <QString>

// Light or dark appearance for the whole application. The desktop portal's
// "org.freedesktop.appearance" "color-scheme" decides (1 dark, 2 light); without a portal, or
// with 0 (no preference), the palette the application started with decides by its lightness.
//
// The application palette (on the Fusion style) is kept in step with the scheme, so every
// colour resolved at paint time (the design tokens, adaptiveGreen()) follows a live switch.
class Theme : public QObject
{
    Q_OBJECT
public:
    enum class Scheme { light, dark };

    static constexpr const char* portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* portalInterface = "org.freedesktop.portal.Settings";

    static Theme& shared();
    // service: the portal's bus name (tests run their own).
    explicit Theme(QString service = QString::fromLatin1(portalService), QObject* parent = nullptr);

    // Switches the application to Fusion with the scheme of the start palette, asks the portal
    // (asynchronously) and follows its changes.
    void start();
    // Applies a scheme at once and stops following the portal (the gallery, tests).
    void force(Scheme scheme);

    Scheme scheme() const { return m_scheme; }
    // True when the application palette is a dark one: what every token reads at paint time.
    static bool isDark();

    static QPalette palette(Scheme scheme, const QColor& accent);

Q_SIGNALS:
    void schemeChanged(Theme::Scheme scheme);

public Q_SLOTS:
    // The portal's SettingChanged(namespace, key, value).
    void onSettingChanged(const QDBusMessage& message);

private:
    void applyPortalValue(const QVariant& value);
    void apply(Scheme scheme);

    QString m_service;
    Scheme m_fallback = Scheme::light;
    Scheme m_scheme = Scheme::light;
    QColor m_accent;
    bool m_started = false;
    bool m_forced = false;
};
