#include "KitWidgets.h"
#include "UninstallView.h"
#include "UninstallViewModel.h"

#include "cleanup/FakeUninstallCollaborators.h"
#include "support/WaitUntil.h"
#include "ui/EnglishTexts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {

const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

struct Window {
    std::shared_ptr<FakeUninstallCollaborators> fakes = std::make_shared<FakeUninstallCollaborators>();
    std::shared_ptr<UninstallViewModel> model;
    int quits = 0;
    std::unique_ptr<UninstallView> view;

    Window()
    {
        model = std::make_shared<UninstallViewModel>(std::make_shared<UninstallService>(fakes->collaborators()));
        view = std::make_unique<UninstallView>(model, [this] { ++quits; });
        view->show();
    }
    void key(Qt::Key key) { QTest::keyClick(view.get(), key); }
    bool finished() { return waitUntil([this] { return model->phase() == UninstallViewModel::Phase::summary; }); }
    QStringList labels(const char* objectName = nullptr)
    {
        QStringList out;
        for (auto* l : view->findChildren<QLabel*>())
            if (l->isVisibleTo(view.get()) && (!objectName || l->objectName() == QLatin1String(objectName)))
                out << l->text();
        return out;
    }
    QWidget* child(const char* name) { return view->findChild<QWidget*>(QLatin1String(name)); }
};

} // namespace

TEST(UninstallWindow, EscapeQuitsWithoutRemovingAndReturnStartsOneRun)
{
    Window w;
    EXPECT_GE(w.view->minimumSizeHint().width(), 528);
    EXPECT_GE(w.view->minimumSizeHint().height(), 408);
    EXPECT_TRUE(w.labels().contains("Uninstall Spendlark?"));
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.quits, 1);
    EXPECT_TRUE(w.fakes->calls.isEmpty());

    w.fakes->holdTunnelStop = true;
    w.key(Qt::Key_Return);
    ASSERT_EQ(w.model->phase(), UninstallViewModel::Phase::running);
    w.key(Qt::Key_Return);
    w.fakes->holdTunnelStop = false;
    ASSERT_TRUE(w.finished());
    EXPECT_EQ(w.fakes->calls.count("deactivate"), 1);
    EXPECT_EQ(w.model->results().size(), 14);
    EXPECT_EQ(w.model->results().first().step, UninstallStep::deactivateSystemExtension);
    EXPECT_EQ(w.model->currentStep(), std::nullopt);
    EXPECT_FALSE(w.model->anyFailures());
    EXPECT_EQ(w.labels("summaryTitle"), QStringList{"Spendlark has been uninstalled"});
    EXPECT_EQ(w.child("blockedBox"), nullptr);
    EXPECT_EQ(w.child("commandBox"), nullptr);
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.quits, 2);
}

TEST(UninstallWindow, TheStepUnderWayShowsASpinnerAndItsName)
{
    Window w;
    w.fakes->holdTunnelStop = true;
    w.model->confirmUninstall();
    ASSERT_TRUE(waitUntil([&] { return w.model->currentStep() == UninstallStep::stopNetworkTunnel; }));
    QList<UninstallStepIcon::State> states;
    for (auto* icon : w.child("uninstallProgress")->findChildren<UninstallStepIcon*>())
        states << icon->state();
    using S = UninstallStepIcon::State;
    ASSERT_EQ(states.size(), 14);
    EXPECT_EQ(states.mid(0, 5), (QList<S>{S::success, S::success, S::running, S::pending, S::success}));
    EXPECT_EQ(w.labels("currentStepCaption"), QStringList{"Stop the network tunnel"});
    w.fakes->holdTunnelStop = false;
    ASSERT_TRUE(w.finished());
}

TEST(UninstallWindow, OutcomePages)
{
    {
        Window w;
        w.fakes->deactivation = extensionError(10);
        w.model->confirmUninstall();
        ASSERT_TRUE(w.finished());
        EXPECT_EQ(w.model->results().size(), 1);
        ASSERT_TRUE(w.model->blockedMessage());
        EXPECT_TRUE(w.model->blockedMessage()->startsWith("The Spendlark network extension"));
        EXPECT_TRUE(w.model->anyFailures());
        EXPECT_EQ(w.labels("summaryTitle"), QStringList{"Spendlark was not uninstalled"});
        EXPECT_NE(w.child("blockedBox"), nullptr);
        const QStringList command = w.labels("manualCommand");
        ASSERT_EQ(command.size(), 1);
        EXPECT_TRUE(command[0].startsWith("sudo systemctl disable --now com.spendlark.Proxy.network-extension@"));
    }
    {
        Window w;
        w.fakes->deactivation = extensionError(4);
        // A helper's refusal as pkexec reports it: what went wrong is at the end.
        const QString why = "Privileged uninstall operations failed (admin privileges required): Error executing command as "
                            "another user: Not authorized\n\nThis incident has been reported.";
        w.fakes->failures["removeInstallation"] = why;
        w.model->confirmUninstall();
        ASSERT_TRUE(w.finished());
        EXPECT_EQ(w.model->blockedMessage(), std::nullopt);
        EXPECT_EQ(w.model->manualEscapeHatchCommand(), std::nullopt);
        EXPECT_EQ(w.labels("summaryTitle"), QStringList{"Spendlark has been partially uninstalled"});
        auto* message = w.view->findChild<TokenLabel*>("failureMessage");
        ASSERT_NE(message, nullptr);
        // All of it can be read, on as many lines as it takes, inside the list's width.
        EXPECT_EQ(message->text(), why);
        EXPECT_EQ(message->elide(), Qt::ElideNone);
        auto* list = w.view->findChild<QScrollArea*>("resultList");
        ASSERT_NE(list, nullptr);
        list->ensureWidgetVisible(message);
        ASSERT_TRUE(waitUntil([&] { return message->height() >= message->heightForWidth(message->width()); }))
            << message->height() << " for " << message->heightForWidth(message->width());
        EXPECT_GE(message->height(), 3 * message->fontMetrics().lineSpacing());
        const QRect shown(message->mapTo(list->viewport(), QPoint()), message->size());
        EXPECT_TRUE(list->viewport()->rect().contains(shown)) << "the message lies outside the list";
    }
}
