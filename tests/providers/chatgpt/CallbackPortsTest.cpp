// Tests on the product's own callback ports, 1455 and then 1457. They share a CTest resource lock
// with every other test that listens there.
#include "LoopbackCallbackServer.h"

#include "SignInFixture.h"
#include "coro/AwaitTask.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace ChatGPTTest;
using State = ChatGPTSignInCoordinator::State;

namespace {

void useProductPorts(SignInFixture& f)
{
    f.preferredPort = 1455;
    f.fallbackPort = 1457;
    f.coordinator = std::make_unique<ChatGPTSignInCoordinator>(f.services(20s));
}

} // namespace

TEST(CallbackPorts, SignsInOn1455AndFreesBothPortsAfterASignInOrACancel)
{
    ASSERT_TRUE(portIsFree(1455) && portIsFree(1457)) << "another program holds the callback ports";
    SignInFixture f;
    useProductPorts(f);
    ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    EXPECT_TRUE(f.browser.opened.value(0).toEncoded().contains("redirect_uri=http://localhost:1455/auth/callback&"));
    EXPECT_TRUE(f.portsFree());

    f.browser.mode = TestBrowser::Mode::ignore;
    auto waiting = capturing(f.coordinator->signIn());
    EXPECT_FALSE(portIsFree(1455));
    f.coordinator->cancel();
    EXPECT_TRUE(portIsFree(1455) && portIsFree(1457));
    EXPECT_EQ(QCoro::waitFor(std::move(waiting)).value, false);
}

TEST(CallbackPorts, FallsBackTo1457AndFailsWhenBothAreTaken)
{
    for (const int family : {AF_INET, AF_INET6}) {
        const PortHolder held(1455, family);
        ASSERT_TRUE(held.held());
        const auto server = LoopbackCallbackServer::start(QStringLiteral("s"), 1455, 1457);
        EXPECT_EQ(server->port(), 1457) << family;
        server->stop();
    }

    const PortHolder first(1455, AF_INET);
    const PortHolder second(1457, AF_INET6);
    ASSERT_TRUE(first.held() && second.held());
    EXPECT_THROW(LoopbackCallbackServer::start(QStringLiteral("s"), 1455, 1457), LoopbackCallbackServerError);

    SignInFixture f;
    useProductPorts(f);
    EXPECT_EQ(awaitTask(f.coordinator->signIn()).value, false);
    EXPECT_EQ(f.coordinator->state(),
              State::failed("Spendlark couldn't listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again."));
    EXPECT_TRUE(f.browser.opened.isEmpty());
}
