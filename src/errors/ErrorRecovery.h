#pragma once

#include "AppError.h"
#include "RetryDecision.h"

// The retry policy of the provider clients, driven by the failure's code.
class ErrorRecovery
{
public:
    // attemptNumber: the attempt that just failed, counting from 1.
    RetryDecision shouldRetry(const AppError& error, int attemptNumber) const;
};
