#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "ExtensionFakes.h"

int main(int argc, char** argv)
{
    // A copy of this program stands in for the application in the end-to-end tests: run
    // under its name, it makes one TLS request as soon as it starts and prints the answer.
    if (const char* name = std::getenv("SLNE_E2E_TLS_REQUEST")) {
        const char* ca = std::getenv("SLNE_E2E_TLS_CA");
        auto result = slne::fakes::tlsRequest(name, 443, ca ? ca : "", std::chrono::milliseconds(5000));
        std::printf("%s\n", result.answer.empty() ? ("no answer: " + result.error).c_str() : result.answer.c_str());
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    return RUN_ALL_TESTS();
}
