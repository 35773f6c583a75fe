#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "SettingToggle.h"
#include "SettingsButton.h"
#include "SharedDataStore.h"
#include "StatuslineService.h"
#include "ToggleSwitch.h"
#include "app/ClaudeCodeView.h"

#include "ui/WidgetTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('k'));

// A page over a status-line service writing into a temporary CLAUDE_CONFIG_DIR.
struct StatusLinePage {
    QTemporaryDir dir;
    QByteArray previous = qgetenv("CLAUDE_CONFIG_DIR");
    bool hadPrevious = qEnvironmentVariableIsSet("CLAUDE_CONFIG_DIR");
    InMemoryPreferenceStore prefs;
    SharedDataStore store{prefs, Clock::system()};
    std::optional<Profile> profile;
    std::unique_ptr<StatuslineService> service;
    std::unique_ptr<ClaudeCodeView> view;

    StatusLinePage()
    {
        qputenv("CLAUDE_CONFIG_DIR", dir.path().toUtf8());
        service = std::make_unique<StatuslineService>(
            StatuslineService::Collaborators{[this] { return profile; }, {}, QStringLiteral("http://127.0.0.1:9/api"), nullptr});
    }
    ~StatusLinePage()
    {
        if (hadPrevious)
            qputenv("CLAUDE_CONFIG_DIR", previous);
        else
            qunsetenv("CLAUDE_CONFIG_DIR");
    }
    void activate(const QString& name, bool withOrganization = true)
    {
        Profile p(name);
        p.claudeSessionKey = kKey;
        if (withOrganization)
            p.organizationId = QStringLiteral("org-1");
        profile = p;
    }
    void open()
    {
        view = std::make_unique<ClaudeCodeView>(*service, store, [this] { return profile; });
        view->show();
    }
    QByteArray file(const char* name) const
    {
        QFile f(dir.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString preview() const { return view->findChild<QLabel*>(QStringLiteral("preview"))->text(); }
    QString message() const { return view->findChild<QLabel*>(QStringLiteral("messageText"))->text(); }
    void flip(StatuslineSwitch s) const
    {
        view->findChild<SettingToggle*>(QStringLiteral("switch_") + ClaudeCodeModel::preferenceKey(s))->toggle()->click();
    }
};

} // namespace

TEST(ClaudeCodePage, SampleLine)
{
    using S = StatuslineSwitch;
    StatusLinePage p;
    p.open();
    EXPECT_EQ(p.preview(), QStringLiteral("my-project │ ⎇ main │ Opus │ Ctx: 48% │ Usage: 29% ▓▓▓░░░░░░░ → Reset: 14:30"));
    struct Step {
        S flip;
        const char* expected;
    };
    const Step steps[] = {
        {S::contextAsTokens, "my-project │ ⎇ main │ Opus │ Ctx: 96K │ Usage: 29% ▓▓▓░░░░░░░ → Reset: 14:30"},
        {S::profile, "my-project │ ⎇ main │ Opus │ Profile │ Ctx: 96K │ Usage: 29% ▓▓▓░░░░░░░ → Reset: 14:30"},
        {S::progressBar, "my-project │ ⎇ main │ Opus │ Profile │ Ctx: 96K │ Usage: 29% → Reset: 14:30"},
        {S::usage, "my-project │ ⎇ main │ Opus │ Profile │ Ctx: 96K"},
        {S::context, "my-project │ ⎇ main │ Opus │ Profile"},
        {S::directory, "⎇ main │ Opus │ Profile"},
        {S::branch, "Opus │ Profile"},
        {S::model, "Profile"},
        {S::profile, "No components selected"},
    };
    for (const Step& s : steps) {
        p.flip(s.flip);
        EXPECT_EQ(p.preview(), QString::fromUtf8(s.expected));
    }
    EXPECT_TRUE(p.prefs.keys().isEmpty()) << "switching stores nothing before Apply";
    p.view->model()->applyConfiguration();
    EXPECT_EQ(p.message(), QStringLiteral("Select at least one component to show."));
    EXPECT_FALSE(p.view->model()->isSuccess());
    EXPECT_TRUE(p.prefs.keys().isEmpty());
    EXPECT_EQ(p.file("statusline-config.txt"), "<missing>");
}

TEST(ClaudeCodePage, ApplyWritesTheConfigurationAShellReadsBack)
{
    StatusLinePage p;
    const QString name = QStringLiteral("Wörk \"A\" $HOME `id` \\ end");
    p.activate(name);
    p.open();
    p.flip(StatuslineSwitch::context); // off, while context-as-tokens is turned on
    p.flip(StatuslineSwitch::contextAsTokens);
    p.view->findChild<SettingsButton*>(QStringLiteral("applyButton"))->click();
    EXPECT_EQ(p.message(), QStringLiteral("Status line applied. Restart Claude Code to see it.")) << p.message().toStdString();
    EXPECT_TRUE(p.view->model()->isSuccess());
    const QByteArray config = p.file("statusline-config.txt");
    QByteArray escaped = name.toUtf8();
    escaped.replace("\\", "\\\\").replace("\"", "\\\"").replace("$", "\\$").replace("`", "\\`");
    EXPECT_EQ(config, "SHOW_MODEL=1\nSHOW_DIRECTORY=1\nSHOW_BRANCH=1\nSHOW_CONTEXT=0\nCONTEXT_AS_TOKENS=1\nSHOW_USAGE=1\n"
                      "SHOW_PROGRESS_BAR=1\nSHOW_RESET_TIME=1\nSHOW_PROFILE=0\nPROFILE_NAME=\"" + escaped + "\"");
    EXPECT_EQ(config.size(), 160 + escaped.size());
    EXPECT_EQ(p.prefs.value(QStringLiteral("statuslineShowContext")), QVariant(false));
    EXPECT_EQ(p.prefs.value(QStringLiteral("statuslineContextAsTokens")), QVariant(true));

    QProcess sh;
    sh.setWorkingDirectory(p.dir.path());
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral(". ./statusline-config.txt; printf %s \"$PROFILE_NAME\"")});
    ASSERT_TRUE(sh.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(sh.readAllStandardOutput()), name);

    const QJsonObject settings = QJsonDocument::fromJson(p.file("settings.json")).object();
    EXPECT_TRUE(settings.contains(QStringLiteral("statusLine")));

    p.view->model()->applyConfiguration();
    EXPECT_EQ(p.file("statusline-config.txt"), config) << "Apply twice gives the same bytes";

    p.view->findChild<SettingsButton*>(QStringLiteral("resetButton"))->click();
    EXPECT_EQ(p.message(), QStringLiteral("Status line turned off."));
    EXPECT_FALSE(QJsonDocument::fromJson(p.file("settings.json")).object().contains(QStringLiteral("statusLine")));
    EXPECT_EQ(p.file("statusline-config.txt"), config) << "Reset leaves the configuration";
    EXPECT_EQ(p.prefs.value(QStringLiteral("statuslineContextAsTokens")), QVariant(true));
}

TEST(ClaudeCodePage, ApplyWritesTheSessionKeyIntoNoFileUnderHome)
{
    StatusLinePage p;
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("CLAUDE_CONFIG_DIR", (home.path() + QStringLiteral("/.claude")).toUtf8());
    const QByteArray canary = "sk-ant-sid01-CANARY-" + QByteArray(40, 'c');
    p.activate(QStringLiteral("Work"));
    p.profile->claudeSessionKey = QString::fromLatin1(canary);
    p.open();
    p.view->findChild<SettingsButton*>(QStringLiteral("applyButton"))->click();
    EXPECT_TRUE(p.view->model()->isSuccess()) << p.message().toStdString();

    int files = 0;
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++files;
        EXPECT_FALSE(f.readAll().contains(canary)) << f.fileName().toStdString();
    }
    EXPECT_GE(files, 4) << "the scripts, the configuration and settings.json were written";
    qputenv("HOME", previousHome);
}

TEST(ClaudeCodePage, FailuresAreReportedOnThePage)
{
    {
        StatusLinePage p;
        p.open();
        p.view->model()->applyConfiguration();
        EXPECT_EQ(p.message(), QStringLiteral("The active profile needs a valid Claude session key."));
        EXPECT_TRUE(p.prefs.keys().isEmpty());
    }
    {
        StatusLinePage p;
        p.activate(QString(), false);
        p.open();
        p.view->model()->applyConfiguration();
        EXPECT_FALSE(p.view->model()->isSuccess());
        EXPECT_TRUE(p.message().contains(QStringLiteral("Organization not configured"))) << p.message().toStdString();
        EXPECT_EQ(p.file("statusline-config.txt").size(), 160) << "the file is written before enabling fails";
        EXPECT_TRUE(p.prefs.contains(QStringLiteral("statuslineShowModel")));
        p.view->findChild<QAbstractButton*>(QStringLiteral("dismissMessage"))->click();
        EXPECT_FALSE(p.view->findChild<QWidget*>(QStringLiteral("messageRow"))->isVisible());
    }
}

TEST(ClaudeCodePage, AForcedSwitchIsLockedOnItsForcedValue)
{
    StatusLinePage p;
    p.prefs.setForced(QStringLiteral("statuslineShowModel"), false);
    p.open();
    auto* model = p.view->findChild<SettingToggle*>(QStringLiteral("switch_statuslineShowModel"));
    EXPECT_FALSE(model->isEnabled());
    EXPECT_FALSE(p.view->model()->value(StatuslineSwitch::model));
    EXPECT_TRUE(p.view->findChild<SettingToggle*>(QStringLiteral("switch_statuslineShowBranch"))->isEnabled());
    p.view->model()->setValue(StatuslineSwitch::model, true);
    EXPECT_FALSE(p.view->model()->value(StatuslineSwitch::model));
    EXPECT_FALSE(p.preview().contains(QStringLiteral("Opus")));
}
