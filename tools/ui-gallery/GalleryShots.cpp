#include "GalleryShots.h"

#include "DesignTokens.h"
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
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The page background a control sits on, with a margin around it.
class Stage : public QWidget
{
public:
    Stage(QWidget* content, int width)
    {
        setFixedWidth(width);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(16, 16, 16, 16);
        content->setParent(this);
        l->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Materials::detail());
    }
};

QWidget* stage(QWidget* content, int width = 530) { return new Stage(content, width); }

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
