#include "DebugLog.h"

std::shared_ptr<const SystemLogHandle> DebugLog::systemHandle()
{
    static const auto handle = JournalSystemLog::shared()->makeHandle(QStringLiteral("com.spendlark.Proxy"),
                                                                      QStringLiteral("default"));
    return handle;
}
