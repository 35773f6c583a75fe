#include "StorageLog.h"

#include "DatabaseError.h"

QString StorageLog::describe(const std::exception& error)
{
    if (auto* db = dynamic_cast<const DatabaseError*>(&error))
        return db->description();
    return QString::fromUtf8(error.what());
}

std::shared_ptr<const SystemLogHandle> StorageLog::systemHandle()
{
    static const auto handle = JournalSystemLog::shared()->makeHandle(QStringLiteral("com.spendlark.Proxy"),
                                                                      QStringLiteral("default"));
    return handle;
}
