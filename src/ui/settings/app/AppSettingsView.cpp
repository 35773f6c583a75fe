#include "AppSettingsView.h"

#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "SettingToggle.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "ToggleSwitch.h"
#include "UpdatesSettingsView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

class Dot : public QWidget
{
public:
    explicit Dot(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(8, 8);
    }
    void setColor(const QColor& c)
    {
        m_color = c;
        update();
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_color;
};

QWidget* hintRow(const QString& name, const QString& symbol, ColorToken color, const QString& text, QWidget* parent, QWidget* trailing = nullptr)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(new SymbolView(symbol, 11, std::move(color), 0, row));
    auto* label = new TokenLabel(text, DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, row);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(label, 1);
    if (trailing) {
        trailing->setParent(row);
        l->addWidget(trailing);
    }
    return row;
}

} // namespace

AppSettingsView::AppSettingsView(QWidget* parent)
    : AppSettingsView(AppSettingsModel::Services::standard(), parent)
{
}

AppSettingsView::AppSettingsView(AppSettingsModel::Services services, QWidget* parent)
    : QWidget(parent)
    , m_model(new AppSettingsModel(std::move(services), this))
{
    setObjectName(QStringLiteral("AppSettingsView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    AppSettingsModel* model = m_model;
    page.column()->addWidget(new SettingsPageHeader(
        //% "App Settings"
        qtTrId("section.app_settings_title"),
        //% "Launch at login, network extension and monitor"
        qtTrId("section.app_settings_desc"), column));

    // Launch at login.
    auto* launchBody = new QWidget;
    auto* ll = new QVBoxLayout(launchBody);
    ll->setContentsMargins(16, 12, 16, 16);
    ll->setSpacing(8);
    auto* byInstaller = new QWidget(launchBody);
    byInstaller->setObjectName(QStringLiteral("enabledByInstaller"));
    auto* bl = new QHBoxLayout(byInstaller);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(8);
    bl->addWidget(new SymbolView(QStringLiteral("checkmark.seal.fill"), 14, SystemColors::green, 0, byInstaller));
    //% "Enabled by installer"
    bl->addWidget(new TokenLabel(qtTrId("appsettings.enabled_by_installer"), DesignTokens::Typography::body(), SystemColors::label,
                                 TokenLabel::Role::primary, byInstaller));
    bl->addStretch(1);
    ll->addWidget(byInstaller);
    //% "Launch at login"
    const QString launchTitle = qtTrId("general.launch_at_login");
    //% "Start Spendlark when you log in"
    const QString launchDesc = qtTrId("general.launch_at_login.description");
    auto* launchToggle = new SettingToggle(launchTitle, launchDesc, std::nullopt,
                                           Binding<bool>{[model] { return model->launchAtLogin(); },
                                                         [model](const bool& v) { model->setLaunchAtLogin(v); }},
                                           launchBody);
    launchToggle->setObjectName(QStringLiteral("launchAtLoginSwitch"));
    ll->addWidget(launchToggle);
    //% "Failed to set Launch at Login"
    auto* launchFailed = new TokenLabel(qtTrId("appsettings.launch_failed"), DesignTokens::Typography::caption(), SystemColors::red,
                                        TokenLabel::Role::other, launchBody);
    launchFailed->setObjectName(QStringLiteral("launchAtLoginFailed"));
    ll->addWidget(launchFailed);
    page.column()->addWidget(new SettingsSectionCard(launchTitle, launchDesc, launchBody, column));

    // Network extension.
    auto* extBody = new QWidget;
    auto* el = new QVBoxLayout(extBody);
    el->setContentsMargins(16, 12, 16, 16);
    el->setSpacing(16);
    auto* status = new QHBoxLayout;
    status->setSpacing(8);
    auto* dot = new Dot(extBody);
    dot->setObjectName(QStringLiteral("extensionDot"));
    status->addWidget(dot);
    auto* stateText = new TokenLabel(QString(), DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, extBody);
    stateText->setObjectName(QStringLiteral("extensionState"));
    status->addWidget(stateText);
    status->addStretch(1);
    el->addLayout(status);
    auto* install = new SettingsButton(
        //% "Install Network Extension"
        qtTrId("appsettings.install_extension"), std::nullopt, SettingsButton::SettingsButtonVariant::primary, [model] { model->activateExtension(); },
        extBody);
    install->setObjectName(QStringLiteral("installExtension"));
    auto* installRow = new QHBoxLayout;
    installRow->addWidget(install);
    installRow->addStretch(1);
    el->addLayout(installRow);
    auto* proxy = new SettingToggle(//% "Enable transparent proxy"
                                    qtTrId("appsettings.proxy_title"),
                                    //% "Route AI provider traffic through the local monitor system-wide. No environment variables needed."
                                    qtTrId("appsettings.proxy_description"),
                                    SettingToggle::BadgeType::beta,
                                    Binding<bool>{[model] { return model->proxyEnabled(); }, [model](const bool& v) { model->setProxyEnabled(v); }},
                                    extBody);
    proxy->setObjectName(QStringLiteral("proxySwitch"));
    el->addWidget(proxy);
    el->addWidget(hintRow(QStringLiteral("approvalHint"), QStringLiteral("info.circle.fill"), SystemColors::orange,
                          //% "Approve the administrator password prompt to finish installing the extension."
                          qtTrId("appsettings.extension_approval"), extBody));
    auto* retry = new SettingsButton(
        //% "Retry"
        qtTrId("appsettings.retry"), std::nullopt, SettingsButton::SettingsButtonVariant::secondary, [model] { model->activateExtension(); }, extBody);
    retry->setObjectName(QStringLiteral("retryExtension"));
    el->addWidget(hintRow(QStringLiteral("failureHint"), QStringLiteral("exclamationmark.triangle.fill"), SystemColors::red,
                          //% "Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service"
                          qtTrId("appsettings.extension_failed").arg(::getuid()), extBody, retry));
    page.column()->addWidget(new SettingsSectionCard(
        //% "Network Extension"
        qtTrId("appsettings.extension_title"),
        //% "System-wide interception of AI provider traffic. Replaces the proxy environment variable approach."
        qtTrId("appsettings.extension_description"), extBody, column));

    // Monitor health.
    auto* healthBody = new QWidget;
    auto* hl = new QVBoxLayout(healthBody);
    hl->setContentsMargins(16, 12, 16, 16);
    hl->setSpacing(16);
    auto* healthRow = new QHBoxLayout;
    healthRow->setSpacing(8);
    auto* healthDot = new Dot(healthBody);
    healthDot->setObjectName(QStringLiteral("healthDot"));
    healthRow->addWidget(healthDot);
    auto* healthText = new TokenLabel(QString(), DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, healthBody);
    healthText->setObjectName(QStringLiteral("healthText"));
    healthRow->addWidget(healthText);
    healthRow->addStretch(1);
    auto* lastSeen = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, healthBody);
    lastSeen->setObjectName(QStringLiteral("lastSeen"));
    healthRow->addWidget(lastSeen);
    hl->addLayout(healthRow);
    auto* inactive = new TokenLabel(
        //% "The monitor is not being watched yet."
        qtTrId("general.watchdog_inactive"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
        healthBody);
    inactive->setObjectName(QStringLiteral("watchdogInactive"));
    hl->addWidget(inactive);
    auto* healthCard = new SettingsSectionCard(//% "Monitor Health"
                                               qtTrId("appsettings.health_title"), m_model->monitorSubtitle(), healthBody, column);
    healthCard->setObjectName(QStringLiteral("healthCard"));
    page.column()->addWidget(healthCard);
    page.finish();

    // The last-seen time counts up while the page is shown.
    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &AppSettingsView::redraw);
    connect(m_model, &AppSettingsModel::changed, this, &AppSettingsView::redraw);
    redraw();
}

void AppSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
    m_tick->start();
}

void AppSettingsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_tick->stop();
}

void AppSettingsView::redraw()
{
    const bool byInstaller = m_model->isEnabledByInstaller();
    findChild<QWidget*>(QStringLiteral("enabledByInstaller"))->setVisible(byInstaller);
    auto* launch = findChild<SettingToggle*>(QStringLiteral("launchAtLoginSwitch"));
    launch->setVisible(!byInstaller);
    launch->toggle()->refresh();
    findChild<QWidget*>(QStringLiteral("launchAtLoginFailed"))->setVisible(!byInstaller && m_model->launchAtLoginFailed());

    const ExtensionControl::State state = m_model->extensionState();
    const auto controls = AppSettingsModel::controlsFor(state);
    static_cast<Dot*>(findChild<QWidget*>(QStringLiteral("extensionDot")))->setColor(AppSettingsModel::dotColor(state));
    findChild<QLabel*>(QStringLiteral("extensionState"))->setText(AppSettingsModel::stateName(state));
    findChild<QWidget*>(QStringLiteral("installExtension"))->setVisible(controls == AppSettingsModel::ExtensionControls::install);
    auto* proxy = findChild<SettingToggle*>(QStringLiteral("proxySwitch"));
    proxy->setVisible(controls == AppSettingsModel::ExtensionControls::proxySwitch);
    proxy->toggle()->refresh();
    findChild<QWidget*>(QStringLiteral("approvalHint"))->setVisible(controls == AppSettingsModel::ExtensionControls::approvalHint);
    findChild<QWidget*>(QStringLiteral("failureHint"))->setVisible(controls == AppSettingsModel::ExtensionControls::failure);

    static_cast<Dot*>(findChild<QWidget*>(QStringLiteral("healthDot")))
        ->setColor(m_model->isHealthy() ? SystemColors::green() : SystemColors::red());
    findChild<QLabel*>(QStringLiteral("healthText"))->setText(m_model->healthText());
    const QString seen = m_model->lastSeenText();
    auto* lastSeen = findChild<QLabel*>(QStringLiteral("lastSeen"));
    lastSeen->setText(seen);
    lastSeen->setVisible(!seen.isEmpty());
    findChild<QWidget*>(QStringLiteral("watchdogInactive"))->setVisible(!m_model->isWatching());
}
