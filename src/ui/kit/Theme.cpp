#include "Theme.h"

#include "LoggingService.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStyleFactory>

namespace {

QColor mix(const QColor& over, double alpha, const QColor& under)
{
    return QColor::fromRgbF(over.redF() * alpha + under.redF() * (1 - alpha),
                            over.greenF() * alpha + under.greenF() * (1 - alpha),
                            over.blueF() * alpha + under.blueF() * (1 - alpha));
}

void log(const QString& message)
{
    LoggingService::shared().log(LogLevel::Debug, QStringLiteral("ui"), message);
}

} // namespace

Theme& Theme::shared()
{
    static Theme* theme = new Theme(QString::fromLatin1(portalService), qApp);
    return *theme;
}

Theme::Theme(QString service, QObject* parent)
    : QObject(parent)
    , m_service(std::move(service))
{
}

bool Theme::isDark()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QPalette Theme::palette(Scheme scheme, const QColor& accent)
{
    const bool dark = scheme == Scheme::dark;
    const QColor window = dark ? QColor(50, 50, 50) : QColor(236, 236, 236);
    const QColor base = dark ? QColor(30, 30, 30) : QColor(255, 255, 255);
    const QColor ink = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor text = mix(ink, 0.85, dark ? window : base);
    const QColor secondary = mix(ink, dark ? 0.55 : 0.5, window);

    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, dark ? QColor(40, 40, 40) : QColor(245, 245, 245));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, dark ? QColor(64, 64, 64) : QColor(246, 246, 246));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Light, dark ? QColor(90, 90, 90) : QColor(255, 255, 255));
        p.setColor(group, QPalette::Midlight, dark ? QColor(74, 74, 74) : QColor(245, 245, 245));
        p.setColor(group, QPalette::Mid, dark ? QColor(40, 40, 40) : QColor(190, 190, 190));
        p.setColor(group, QPalette::Dark, dark ? QColor(24, 24, 24) : QColor(160, 160, 160));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::Highlight, accent);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, accent);
        p.setColor(group, QPalette::PlaceholderText, secondary);
        p.setColor(group, QPalette::ToolTipBase, dark ? QColor(60, 60, 60) : QColor(255, 255, 240));
        p.setColor(group, QPalette::ToolTipText, text);
    }
    const QColor disabled = mix(ink, 0.25, window);
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::Button, dark ? QColor(64, 64, 64) : QColor(246, 246, 246));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, mix(accent, 0.5, window));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    return p;
}

void Theme::start()
{
    if (m_started)
        return;
    m_started = true;
    const QPalette startPalette = QGuiApplication::palette();
    m_accent = startPalette.color(QPalette::Active, QPalette::Highlight);
    m_fallback = startPalette.color(QPalette::Window).lightness() < 128 ? Scheme::dark : Scheme::light;
    if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    apply(m_fallback);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(m_service, QString::fromLatin1(portalPath), QString::fromLatin1(portalInterface),
                QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(m_service, QString::fromLatin1(portalPath),
                                                       QString::fromLatin1(portalInterface), QStringLiteral("Read"));
    read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QVariant> reply = *w;
        if (reply.isError()) {
            log(QStringLiteral("No appearance portal (%1); the palette decides").arg(reply.error().name()));
            return;
        }
        if (!m_forced)
            applyPortalValue(reply.value());
    });
}

void Theme::force(Scheme scheme)
{
    if (!m_started) {
        m_accent = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
        if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        m_started = true;
    }
    m_forced = true;
    apply(scheme);
}

void Theme::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    if (m_forced || args.size() != 3 || args.at(0).toString() != QLatin1String("org.freedesktop.appearance")
        || args.at(1).toString() != QLatin1String("color-scheme"))
        return;
    applyPortalValue(args.at(2));
}

void Theme::applyPortalValue(const QVariant& value)
{
    // Read answers a variant holding the value's own variant; a signal carries it once.
    QVariant v = value;
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = qvariant_cast<QDBusVariant>(v).variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (ok && scheme == 1)
        apply(Scheme::dark);
    else if (ok && scheme == 2)
        apply(Scheme::light);
    else
        apply(m_fallback);
}

void Theme::apply(Scheme scheme)
{
    const bool changed = scheme != m_scheme || QGuiApplication::palette() != palette(scheme, m_accent);
    m_scheme = scheme;
    if (!changed)
        return;
    QApplication::setPalette(palette(scheme, m_accent));
    Q_EMIT schemeChanged(scheme);
}
