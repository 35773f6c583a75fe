#include "AppEvents.h"
#include "ErrorPresenter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>

namespace {

class ScriptedDisplay : public ErrorAlertDisplay
{
public:
    QString answer;
    QList<ErrorAlert> shown;
    void present(const ErrorAlert& alert, QObject*, std::function<void(const QString&)> done) override
    {
        shown << alert;
        done(answer);
    }
};

void drainEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

AppError fixedTime(AppError e)
{
    e.timestamp = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    return e;
}

} // namespace

TEST(ErrorPresenter, ButtonsByCategoryAndStyleByRecoverability)
{
    struct Case {
        ErrorCode code;
        bool recoverable;
        QStringList buttons;
        ErrorAlertStyle style;
    };
    const QList<Case> cases = {
        {ErrorCode::networkTimeout, true, {"OK", "Copy Error Code"}, ErrorAlertStyle::warning},
        {ErrorCode::sessionKeyExpired, true, {"OK", "Open Settings", "Copy Error Code"}, ErrorAlertStyle::warning},
        {ErrorCode::apiUnauthorized, false, {"OK", "Open Settings", "Copy Error Code"}, ErrorAlertStyle::critical},
        {ErrorCode::storageReadFailed, false, {"OK", "Copy Error Code"}, ErrorAlertStyle::critical},
    };
    for (const Case& c : cases) {
        const ErrorAlert alert = ErrorPresenter::buildAlert(AppError(c.code, QStringLiteral("Title"), std::nullopt,
                                                                     nullptr, c.recoverable));
        EXPECT_EQ(alert.buttons, c.buttons) << c.code.rawValue().toStdString();
        EXPECT_EQ(alert.style, c.style);
        EXPECT_EQ(alert.messageText, QStringLiteral("Title"));
    }
}

TEST(ErrorPresenter, InformativeText)
{
    const AppError bare = fixedTime(AppError(ErrorCode::networkTimeout, QStringLiteral("m")));
    EXPECT_EQ(ErrorPresenter::buildInformativeText(bare), QStringLiteral("Error Code: Error-E2001-1700000000"));

    const AppError full = fixedTime(AppError(ErrorCode::apiServerError, QStringLiteral("m"), QStringLiteral("HTTP 502"),
                                             nullptr, true, QStringLiteral("Try again later.")));
    EXPECT_EQ(ErrorPresenter::buildInformativeText(full),
              QStringLiteral("Try again later.\n\nError Code: Error-E3002-1700000000\n\nDetails: HTTP 502"));
}

TEST(ErrorPresenter, CopyErrorCodeCopiesTheShownCodeAndPostsNothing)
{
    auto display = std::make_shared<ScriptedDisplay>();
    display->answer = ErrorPresenter::copyErrorCodeButton();
    QStringList clipboard, logs;
    int opened = 0;
    ErrorPresenter presenter({display, [&](const QString& t) { clipboard << t; }, [&](const QString& t) { logs << t; },
                              [&] { ++opened; }});
    QSignalSpy spy(&presenter, &ErrorPresenter::openSettingsRequested);

    const AppError error = fixedTime(AppError(ErrorCode::networkUnavailable, QStringLiteral("Offline")));
    presenter.showAlert(error);
    EXPECT_TRUE(display->shown.isEmpty()) << "shown on a later turn of the event loop";
    drainEvents();
    ASSERT_EQ(display->shown.size(), 1);
    EXPECT_EQ(clipboard, QStringList{QStringLiteral("Error-E2000-1700000000")});
    EXPECT_TRUE(display->shown[0].informativeText.contains(clipboard[0]));
    EXPECT_EQ(logs, QStringList{QStringLiteral("toast: Error code copied to clipboard")});
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(spy.count(), 0);
}

TEST(ErrorPresenter, OpenSettingsPostsTheEvent)
{
    auto display = std::make_shared<ScriptedDisplay>();
    display->answer = ErrorPresenter::openSettingsButton();
    int opened = 0;
    ErrorPresenter presenter({display, [](const QString&) {}, {}, [&] { ++opened; }});
    QSignalSpy spy(&presenter, &ErrorPresenter::openSettingsRequested);
    presenter.showAlert(AppError::apiUnauthorized());
    drainEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(spy.count(), 1);

    display->answer = ErrorPresenter::okButton();
    presenter.showAlert(AppError::apiUnauthorized());
    drainEvents();
    EXPECT_EQ(opened, 1);
}

TEST(ErrorPresenter, AlertForAClosedWindowIsDropped)
{
    auto display = std::make_shared<ScriptedDisplay>();
    ErrorPresenter presenter({display, {}, {}, {}});
    auto* window = new QObject;
    presenter.showAlert(AppError::apiRateLimited(), window);
    delete window;
    drainEvents();
    EXPECT_TRUE(display->shown.isEmpty());
}

TEST(ErrorPresenter, OpenSettingsReachesTheAppEventObservers)
{
    auto display = std::make_shared<ScriptedDisplay>();
    display->answer = ErrorPresenter::openSettingsButton();
    ErrorPresenter presenter({display, [](const QString&) {}, [](const QString&) {}, {}});
    QObject context;
    int observed = 0;
    AppEvents::shared().observe(AppEvents::openSettings, &context, [&] { ++observed; });
    presenter.showAlert(AppError::sessionKeyNotFound());
    drainEvents();
    EXPECT_EQ(observed, 1);
}
