#include "AlertSheetDisplay.h"
#include "AppError.h"
#include "AppEvents.h"
#include "ErrorPresenter.h"
#include "SettingsSidebar.h"
#include "SettingsWindow.h"
#include "Sheet.h"

#include "ui/SettingsFixture.h"
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using S = SettingsSection;

namespace {

// Pages with a text field, so a test can tell a fresh page from a kept one.
struct RecordingPages {
    QList<S> built;
    SettingsPageFactory factory()
    {
        return [this](S s) {
            built << s;
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page:") + SettingsSections::rawValue(s));
            auto* field = new QLineEdit(page);
            field->setObjectName(QStringLiteral("field"));
            (new QVBoxLayout(page))->addWidget(field);
            return page;
        };
    }
};

QString pageName(SettingsView* view) { return view->currentPage() ? view->currentPage()->objectName() : QString(); }

} // namespace

TEST(SettingsWindow, IsSevenTwentyByOneSeventyFiftyWithANinetyWideSidebar)
{
    SettingsFixture fx;
    fx.seed({Profile(QStringLiteral("Work"))});
    RecordingPages pages;
    std::unique_ptr<BorderlessSettingsWindow> window(SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), pages.factory()));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    SettingsView* view = SettingsWindowBuilder::view(window.get());
    ASSERT_TRUE(view);
    EXPECT_EQ(window->size(), QSize(720, 750));
    EXPECT_EQ(view->geometry(), QRect(0, 0, 720, 750));
    EXPECT_EQ(view->sidebar()->width(), 190);
    EXPECT_EQ(view->currentPage()->width(), 530);
    // Corners outside the radius stay transparent.
    const QImage image = window->grab().toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(360, 375)), 255);
}

TEST(SettingsWindow, ClicksSwitchPagesAndAPageComesBackFresh)
{
    SettingsFixture fx;
    fx.seed({Profile(QStringLiteral("Work"))});
    RecordingPages pages;
    std::unique_ptr<BorderlessSettingsWindow> window(SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), pages.factory()));
    window->show();
    SettingsView* view = SettingsWindowBuilder::view(window.get());
    EXPECT_EQ(pageName(view), QStringLiteral("page:claudeAI"));

    QTest::keyClicks(view->currentPage()->findChild<QLineEdit*>(QStringLiteral("field")), QStringLiteral("typed"));
    QTest::mouseClick(view->findChild<QAbstractButton*>(QStringLiteral("card_apiConsole")), Qt::LeftButton);
    EXPECT_EQ(view->selectedSection(), S::apiConsole);
    EXPECT_EQ(pageName(view), QStringLiteral("page:apiConsole"));
    QTest::mouseClick(view->findChild<QAbstractButton*>(QStringLiteral("app_claudeCode")), Qt::LeftButton);
    EXPECT_EQ(pageName(view), QStringLiteral("page:claudeCode"));
    QTest::mouseClick(view->findChild<QAbstractButton*>(QStringLiteral("bottom_debug")), Qt::LeftButton);
    EXPECT_EQ(pageName(view), QStringLiteral("page:debug"));
    QTest::mouseClick(view->findChild<QAbstractButton*>(QStringLiteral("card_claudeAI")), Qt::LeftButton);
    EXPECT_EQ(pageName(view), QStringLiteral("page:claudeAI"));
    EXPECT_TRUE(view->currentPage()->findChild<QLineEdit*>(QStringLiteral("field"))->text().isEmpty());
    // Only the current page is alive once the old ones are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->findChildren<QLineEdit*>(QStringLiteral("field")).size(), 1);

    // Quit goes through the application's quit path, and selects nothing.
    QTest::mouseClick(view->findChild<QAbstractButton*>(QStringLiteral("bottom_quit")), Qt::LeftButton);
    EXPECT_EQ(fx.quits, 1);
    EXPECT_EQ(view->selectedSection(), S::claudeAI);
}

TEST(SettingsWindow, EverySectionReachesThePageFactory)
{
    SettingsFixture fx;
    RecordingPages pages;
    SettingsView view(fx.context(), pages.factory());
    for (S s : SettingsSections::allCases())
        view.select(s);
    QList<S> expected(SettingsSections::allCases().begin(), SettingsSections::allCases().end());
    // The first page (claudeAI) is built at creation, and again when selected after about.
    EXPECT_EQ(pages.built.mid(1), expected.mid(1));
    EXPECT_EQ(pages.built.first(), S::claudeAI);
}

TEST(SettingsWindowController, OpensOneWindowClosesOnCtrlWAndBuildsAFreshOneNextTime)
{
    SettingsFixture fx;
    fx.seed({Profile(QStringLiteral("Work"))});
    int built = 0;
    SettingsWindowController controller([&] {
        ++built;
        return SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), {});
    });
    controller.open();
    QWidget* first = controller.window();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Spendlark - Settings"));
    ASSERT_TRUE(waitUntil([&] { return first->isVisible(); }));
    controller.open();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(controller.window(), first);

    QApplication::setActiveWindow(first);
    ASSERT_TRUE(waitUntil([&] { return first->isActiveWindow(); }));
    QTest::keyClick(first, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return controller.window() == nullptr; }));

    controller.open();
    EXPECT_EQ(built, 2);
    EXPECT_NE(controller.window(), nullptr);
}

TEST(SettingsWindowController, AnAlertsOpenSettingsOpensTheWindow)
{
    SettingsFixture fx;
    SettingsWindowController controller([&] { return SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), {}); });
    QObject context;
    AppEvents::shared().observe(AppEvents::openSettings, &context, [&] { controller.open(); });

    ErrorPresenter presenter({std::make_shared<AlertSheetDisplay>(), [](const QString&) {}, [](const QString&) {}, {}});
    presenter.showAlert(AppError::apiUnauthorized());
    ASSERT_TRUE(waitUntil([] { return AlertSheetDisplay::currentSheet() != nullptr; }));
    Sheet* sheet = AlertSheetDisplay::currentSheet();
    QAbstractButton* openSettings = nullptr;
    for (auto* b : sheet->findChildren<QAbstractButton*>())
        if (b->text() == ErrorPresenter::openSettingsButton())
            openSettings = b;
    ASSERT_TRUE(openSettings);
    QTest::mouseClick(openSettings, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return controller.window() && controller.window()->isVisible(); }));
}

TEST(SettingsAccessibility, EveryInteractiveControlHasANameAndTheSidebarWalksByKeys)
{
    SettingsFixture fx;
    fx.seed({Profile(QStringLiteral("Work"))});
    fx.prefs.setForced(QStringLiteral("app.ui.profiles.enabled"), true);
    RecordingPages pages;
    std::unique_ptr<BorderlessSettingsWindow> window(SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), pages.factory()));
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    SettingsView* view = SettingsWindowBuilder::view(window.get());

    for (QWidget* w : view->sidebar()->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << qPrintable(w->objectName());
    }
    auto* card = view->findChild<QAbstractButton*>(QStringLiteral("card_claudeAI"));
    QAccessibleInterface* cardA11y = QAccessible::queryAccessibleInterface(card);
    EXPECT_EQ(cardA11y->role(), QAccessible::PageTab);
    EXPECT_EQ(cardA11y->text(QAccessible::Name), QStringLiteral("Claude.ai, missing"));

    // Tab reaches the sidebar (the picker first); Down walks, Enter selects.
    view->currentPage()->findChild<QLineEdit*>()->setFocus();
    QWidget* start = QApplication::focusWidget();
    ASSERT_TRUE(start);
    for (int i = 0; i < 4 && !qobject_cast<QComboBox*>(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view->sidebar()->profileBlock()->picker());
    // The picker keeps its arrows; Tab moves on to the first card.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), card);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("card_cliAccount"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(view->selectedSection(), S::apiConsole);
    EXPECT_EQ(pageName(view), QStringLiteral("page:apiConsole"));
}
