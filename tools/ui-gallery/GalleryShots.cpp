#include "GalleryShots.h"

#include "AppPageShots.h"
#include "Backdrop.h"
#include "UninstallShots.h"
#include "DebugShots.h"
#include "NetworkLogShots.h"
#include "CredentialPageShots.h"
#include "WizardShots.h"
#include "GatewayShots.h"
#include "ProfilePageShots.h"
#include "TrayShots.h"

#include "BillingCycleChart.h"
#include "DesignTokens.h"
#include "MenuBarWidgets.h"
#include "Prompts.h"
#include "ShortcutRecorderView.h"
#include "SecretStore.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "SettingsPages.h"
#include "SettingsSidebar.h"
#include "SettingsWindow.h"
#include "SettingToggle.h"
#include "ToggleSwitch.h"

#include "ui/SettingsFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QWidget* stage(QWidget* content, int width = 530) { return new Backdrop(content, width); }

SettingsFixture& fixture()
{
    static SettingsFixture* f = [] {
        auto* fx = new SettingsFixture;
        Profile work(QStringLiteral("Work"));
        work.claudeSessionKey = QStringLiteral("sk-ant-sid01-gallery");
        work.organizationId = QStringLiteral("org-1");
        work.hasCliAccount = true;
        Profile home(QStringLiteral("Personal"));
        home.apiSessionKey = QStringLiteral("sk-ant-api-gallery");
        fx->seed({work, home});
        fx->secrets->write(SecretIdentifier::ingestApiKey(), QStringLiteral("ingest-gallery"));
        return fx;
    }();
    return *f;
}

// A preference domain where every flag of the settings window is on.
InMemoryPreferenceStore& allFlags()
{
    static InMemoryPreferenceStore* prefs = [] {
        auto* p = new InMemoryPreferenceStore;
        for (const char* key : {"app.ui.about.enabled", "app.ui.profiles.enabled", "app.ui.appearance.enabled",
                                "app.ui.general.enabled", "app.ui.history.enabled", "app.ui.appSettings.enabled",
                                "app.ui.language.enabled", "app.ui.shortcuts.enabled", "app.ui.mobileApp.enabled",
                                "app.ui.popoverSettings.enabled", "app.ui.gatewayRewrite.enabled"})
            p->setForced(QString::fromLatin1(key), true);
        return p;
    }();
    return *prefs;
}

QWidget* window(bool all, std::function<void(SettingsView*)> prepare = {})
{
    SettingsContext c = fixture().context();
    if (all)
        c.preferences = &allFlags();
    auto* w = SettingsWindowBuilder::makeWindow(QSize(720, 750), c, &SettingsPages::makePage);
    if (prepare)
        prepare(SettingsWindowBuilder::view(w));
    return w;
}

template <typename T>
T* find(QWidget* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

std::vector<GalleryShot> buildShots()
{
    std::vector<GalleryShot> shots;
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), std::move(make)});
    };

    add("settings-window", "default", [] { return window(false); });
    add("settings-window", "all-flags", [] { return window(true); });
    add("settings-window", "hover", [] {
        return window(true, [](SettingsView* v) {
            v->select(SettingsSection::language);
            if (auto* card = find<KitButton>(v, "card_apiConsole"))
                card->setHovered(true);
            if (auto* item = find<KitButton>(v, "app_shortcuts"))
                item->setHovered(true);
            if (auto* quit = find<KitButton>(v, "bottom_quit"))
                quit->setHovered(true);
        });
    });

    using V = SettingsButton::SettingsButtonVariant;
    const std::pair<V, const char*> variants[] = {
        {V::primary, "primary"}, {V::secondary, "secondary"}, {V::destructive, "destructive"}, {V::subtle, "subtle"}};
    for (const auto& [variant, vname] : variants) {
        for (const bool hover : {false, true}) {
            const QString state = QString::fromLatin1(vname) + (hover ? QStringLiteral("-hover") : QString());
            shots.push_back({QStringLiteral("settings-button"), state, [variant, hover] {
                                 auto* column = new QWidget;
                                 auto* l = new QVBoxLayout(column);
                                 l->setContentsMargins(0, 0, 0, 0);
                                 auto* b = new SettingsButton(QStringLiteral("Check for Updates"), QStringLiteral("arrow.down.circle.fill"),
                                                              variant, {}, column);
                                 l->addWidget(b);
                                 b->setHovered(hover);
                                 return stage(column, 320);
                             }});
        }
    }

    for (const bool on : {false, true})
        shots.push_back({QStringLiteral("setting-toggle"), on ? QStringLiteral("on") : QStringLiteral("off"), [on] {
                             auto* column = new QWidget;
                             auto* l = new QVBoxLayout(column);
                             l->setContentsMargins(0, 0, 0, 0);
                             l->setSpacing(12);
                             l->addWidget(new SettingToggle(QStringLiteral("Launch at login"), std::nullopt, std::nullopt,
                                                            Binding<bool>::stored(on), column));
                             l->addWidget(new SettingToggle(QStringLiteral("Auto-start sessions"),
                                                            QStringLiteral("Starts a new session when the previous one ends, so the "
                                                                           "five-hour window never sits idle."),
                                                            SettingToggle::BadgeType::beta, Binding<bool>::stored(on), column));
                             l->addWidget(new ThresholdIndicator(QStringLiteral("75%"), SettingsColors::usageHigh(),
                                                                 QStringLiteral("Warning"), column));
                             l->addWidget(new ThresholdIndicator(QStringLiteral("100%"), SettingsColors::usageCritical(),
                                                                 QStringLiteral("Limit reached"), column));
                             return stage(column);
                         }});

    add("page-components", "default", [] {
        auto* column = new QWidget;
        auto* l = new QVBoxLayout(column);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(16);
        l->addWidget(new SettingsPageHeader(QStringLiteral("General"), QStringLiteral("Refresh, notifications and daily budget"), column));
        auto* body = new QWidget;
        auto* b = new QVBoxLayout(body);
        b->setContentsMargins(0, 0, 0, 0);
        b->addWidget(new BulletPoint(QStringLiteral("Usage refreshes every 30 seconds while the popover is open, and less often "
                                                    "in the background."),
                                     body));
        b->addWidget(new BulletPoint(QStringLiteral("Notifications fire once per threshold."), body));
        l->addWidget(new SettingsSectionCard(QStringLiteral("Refresh"), QStringLiteral("How often usage is fetched"), body, column));
        auto* plain = new QLabel(QStringLiteral("A plain content card."));
        l->addWidget(new SettingsContentCard(plain, column));
        return stage(column);
    });
    for (const bool recording : {false, true})
        shots.push_back({QStringLiteral("shortcut-recorder"), recording ? QStringLiteral("recording") : QStringLiteral("set"), [recording] {
                             auto* r = new ShortcutRecorderView(Binding<std::optional<KeyCombo>>::stored(KeyCombo{44, 0x60000}));
                             if (recording)
                                 r->startRecording();
                             return stage(r, 260);
                         }});
    add("shortcut-recorder", "empty", [] { return stage(new ShortcutRecorderView(Binding<std::optional<KeyCombo>>::stored(std::nullopt)), 260); });
    add("icon-style-picker", "percentage", [] {
        return stage(new IconStylePicker(Binding<MenuBarIconStyle>::stored(MenuBarIconStyle::percentageOnly)), 592);
    });
    add("icon-style-picker", "hover", [] {
        auto* picker = new IconStylePicker(Binding<MenuBarIconStyle>::stored(MenuBarIconStyle::battery));
        picker->cards()[3]->setHovered(true);
        return stage(picker, 592);
    });
    const std::pair<MenuBarMetricType, const char*> metrics[] = {{MenuBarMetricType::session, "session"},
                                                                 {MenuBarMetricType::week, "week"},
                                                                 {MenuBarMetricType::api, "api"},
                                                                 {MenuBarMetricType::localSpend, "localSpend"}};
    for (const auto& [type, tname] : metrics)
        for (const bool on : {false, true})
            shots.push_back({QStringLiteral("metric-card-") + QString::fromLatin1(tname), on ? QStringLiteral("on") : QStringLiteral("off"),
                             [type, on] {
                                 MetricIconConfig c;
                                 c.metricType = type;
                                 c.isEnabled = on;
                                 c.iconStyle = type == MenuBarMetricType::week ? MenuBarIconStyle::percentageOnly : MenuBarIconStyle::battery;
                                 return stage(new MetricIconCard(type, Binding<MetricIconConfig>::stored(c), [] {}), 592);
                             }});
    add("profile-selection-row", "default", [] {
        auto* column = new QWidget;
        auto* l = new QVBoxLayout(column);
        l->setContentsMargins(0, 0, 0, 0);
        const auto& profiles = fixture().manager->profiles();
        for (int i = 0; i < profiles.size(); ++i)
            l->addWidget(new ProfileSelectionRow(profiles[i], i == 0, i == 0, {}, column));
        Profile longName(QStringLiteral("A profile with a very long name that does not fit on one line at all"));
        l->addWidget(new ProfileSelectionRow(longName, false, true, {}, column));
        return stage(column, 420);
    });
    auto history = [] {
        std::vector<UsageSnapshot> list;
        const QDateTime newest = QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC);
        const qint64 cents[] = {4210, 3875, 5120, 2990, 3300, 1200, 0, 2500, 4100, 3000, 2800, 3900, 5000};
        for (int i = 0; i < 13; ++i) {
            UsageSnapshot s;
            s.id = QUuid::createUuid();
            s.timestamp = newest.addDays(-30 * i);
            if (i != 6)
                s.apiSpendCents = cents[i];
            list.push_back(s);
        }
        return list;
    };
    add("billing-chart", "bars", [history] { return stage(new BillingCycleChart(history(), ChartStyle::bar, 12)); });
    add("billing-chart", "line", [history] { return stage(new BillingCycleChart(history(), ChartStyle::line, 12)); });
    add("billing-chart", "empty", [] { return stage(new BillingCycleChart({}, ChartStyle::bar, 12)); });
    add("empty-history", "session", [] { return stage(new EmptyHistoryView(EmptyHistoryView::HistoryType::session)); });
    add("empty-history", "weekly", [] { return stage(new EmptyHistoryView(EmptyHistoryView::HistoryType::weekly)); });
    add("feedback-prompt", "empty", [] { return stage(new FeedbackPromptView({}, {}, {}), 412); });
    add("feedback-prompt", "filled", [] {
        auto* v = new FeedbackPromptView({}, {}, {});
        v->findChild<QLineEdit*>(QStringLiteral("feedbackName"))->setText(QStringLiteral("Ada"));
        v->findChild<QLineEdit*>(QStringLiteral("feedbackEmail"))->setText(QStringLiteral("ada@example.com"));
        if (auto* later = v->findChild<KitButton*>(QStringLiteral("feedbackLater")))
            later->setHovered(true);
        return stage(v, 412);
    });
    add("star-prompt", "default", [] { return stage(new GitHubStarPromptView({}, {}, {}), 332); });
    add("star-prompt", "hover", [] {
        auto* v = new GitHubStarPromptView({}, {}, {});
        if (auto* star = v->findChild<KitButton*>(QStringLiteral("starButton")))
            star->setHovered(true);
        return stage(v, 332);
    });
    addPopoverShots(shots);
    addPopoverRootShots(shots);
    for (GalleryShot& shot : appPageShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : uninstallShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : debugShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : networkLogShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : credentialPageShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : wizardShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : gatewayShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : profilePageShots())
        shots.push_back(std::move(shot));
    for (GalleryShot& shot : trayShots())
        shots.push_back(std::move(shot));
    return shots;
}

} // namespace

const std::vector<GalleryShot>& galleryShots()
{
    static const std::vector<GalleryShot> shots = buildShots();
    return shots;
}

QImage renderShot(const GalleryShot& shot, int n)
{
    QWidget* w = shot.make();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    QApplication::processEvents();
    w->adjustSize();
    if (w->inherits("BorderlessSettingsWindow"))
        w->resize(720, 750);
    QApplication::processEvents();
    QImage image(w->size() * n, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(n);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    delete w;
    return image;
}
