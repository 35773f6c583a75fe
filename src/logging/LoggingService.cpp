#include "LoggingService.h"

#include "LogBootstrap.h"

#include <QCoreApplication>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <thread>

namespace {

// The application's identifier on this platform; also names its preference files.
const QString kSubsystem = QStringLiteral("com.spendlark.Proxy");
const QString kProcessName = QStringLiteral("spendlark-app");

const QString kError = QStringLiteral("\u274C ");
const QString kWarning = QStringLiteral("\u26A0\uFE0F ");
const QString kInfo = QStringLiteral("\u2139\uFE0F ");
const QString kDebug = QStringLiteral("\U0001F41B ");
const QString kUIEvent = QStringLiteral("\U0001F5B1\uFE0F UI Event: ");
const QString kRequest = QStringLiteral("\U0001F4E4 API Request: ");
const QString kResponse = QStringLiteral("\U0001F4E5 API Response: ");
const QString kSave = QStringLiteral("\U0001F4BE Storage Save: ");

QString describe(const std::exception& error) { return QString::fromUtf8(error.what()); }

} // namespace

// The writer thread of background delivery. It sleeps until a line is handed over, lets the
// rest of the burst gather for a moment, then writes all of them. Whoever writes holds
// m_writing from taking the lines until they are written, so lines keep their order whichever
// thread writes them.
class LoggingService::BackgroundWriter
{
public:
    static constexpr std::chrono::milliseconds kGather{20};

    explicit BackgroundWriter(LoggingService& service)
        : m_service(service)
    {
    }

    ~BackgroundWriter() { stop(); }

    void add(Line line)
    {
        bool wake = false;
        {
            std::unique_lock guard(m_mutex);
            if (m_stopping) {
                guard.unlock();
                writeWaiting(&line);
                return;
            }
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
            wake = m_lines.empty();
            m_lines.push_back(std::move(line));
        }
        if (wake)
            m_wake.notify_one();
    }

    // Ends the thread; lines handed over from then on are written at once.
    void stop()
    {
        {
            std::lock_guard guard(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
        writeWaiting();
    }

    // Writes what is waiting on the calling thread, then `line` if given; m_writing stays held
    // throughout, so nothing handed over earlier is written after it.
    void writeWaiting(const Line* line = nullptr)
    {
        std::lock_guard writing(m_writing);
        std::deque<Line> lines;
        {
            std::lock_guard guard(m_mutex);
            lines.swap(m_lines);
        }
        for (const Line& waiting : lines)
            m_service.write(waiting);
        if (line)
            m_service.write(*line);
    }

private:
    void run()
    {
        std::unique_lock guard(m_mutex);
        while (!m_stopping) {
            m_wake.wait(guard, [this] { return m_stopping || !m_lines.empty(); });
            if (m_stopping)
                break;
            m_wake.wait_for(guard, kGather, [this] { return m_stopping; });
            guard.unlock();
            writeWaiting();
            guard.lock();
        }
    }

    LoggingService& m_service;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Line> m_lines;
    bool m_stopping = false;
    std::recursive_mutex m_writing; // a write that logs again (it should not) must not hang
    std::thread m_thread;
};

LoggingService& LoggingService::shared()
{
    // Never destroyed: threads and static destructors may still log while the process exits.
    static LoggingService* const instance = [] {
        // Nothing reached from here logs through LoggingService: the writer reports its own
        // faults straight to the system log.
        LogBootstrap::bootstrap(kProcessName, LogLevel::Info);
        auto* service = new LoggingService(JournalSystemLog::shared(), LoggingSystem::makeLogger(kSubsystem.toStdString()),
                                           kSubsystem, Delivery::background);
        // The thread ends before the statics it writes through go away: when the application
        // object goes (before any static is destroyed, lazily made ones such as Qt's time-zone
        // and locale data included), or at exit in a process that never had one.
        constexpr auto stopWriter = [] { LoggingService::shared().m_background->stop(); };
        qAddPostRoutine(stopWriter);
        std::atexit(stopWriter);
        return service;
    }();
    return *instance;
}

LoggingService::LoggingService(std::shared_ptr<SystemLog> systemLog, Logger fileLog, QString subsystem, Delivery delivery)
    : m_subsystem(subsystem.isEmpty() ? QStringLiteral("com.spendlark") : std::move(subsystem))
    , m_systemLog(std::move(systemLog))
    , m_fileLog(std::move(fileLog))
    , m_background(delivery == Delivery::background ? std::make_unique<BackgroundWriter>(*this) : nullptr)
{
    m_apiLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("API"));
    m_storageLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("Storage"));
    m_uiLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("UI"));
    m_generalLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("General"));
    m_errorHandlerLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("error-handler"));
}

// The writer thread ends first: it writes what is waiting while every member is still there.
LoggingService::~LoggingService() { m_background.reset(); }

void LoggingService::flush()
{
    if (m_background)
        m_background->writeWaiting();
}

void LoggingService::log(const QString& message, SystemLogType type)
{
    deliver(m_generalLogger, type, level(type), message, QStringLiteral("General"));
}

void LoggingService::log(const QString& message, const LogFields& fields, SystemLogType type)
{
    deliver(m_generalLogger, type, level(type), message, QStringLiteral("General"), fields);
}

void LoggingService::log(LogLevel level, const QString& component, const QString& message)
{
    deliver(componentLogger(component), osLogType(level), level, message, component);
}

void LoggingService::logError(const QString& message)
{
    const QString text = kError + message;
    deliver(m_generalLogger, SystemLogType::Error, LogLevel::Error, text, QStringLiteral("General"));
}

void LoggingService::logError(const QString& message, const std::exception& error)
{
    logError(message, describe(error));
}

void LoggingService::logError(const QString& message, const QString& errorDescription)
{
    const QString text = kError + message + QStringLiteral(": ") + errorDescription;
    deliver(m_generalLogger, SystemLogType::Error, LogLevel::Error, text, QStringLiteral("General"));
}

void LoggingService::logWarning(const QString& message)
{
    const QString text = kWarning + message;
    deliver(m_generalLogger, SystemLogType::Default, LogLevel::Warning, text, QStringLiteral("General"));
}

void LoggingService::logInfo(const QString& message)
{
    const QString text = kInfo + message;
    deliver(m_generalLogger, SystemLogType::Info, LogLevel::Info, text, QStringLiteral("General"));
}

void LoggingService::logDebug(const QString& message)
{
    const QString text = kDebug + message;
    deliver(m_generalLogger, SystemLogType::Debug, LogLevel::Debug, text, QStringLiteral("General"));
}

void LoggingService::logUIEvent(const QString& message)
{
    const QString text = kUIEvent + message;
    deliver(m_uiLogger, SystemLogType::Debug, LogLevel::Debug, text, QStringLiteral("UI"));
}

void LoggingService::logAPIRequest(const QString& message)
{
    const QString text = kRequest + message;
    deliver(m_apiLogger, SystemLogType::Info, LogLevel::Info, text, QStringLiteral("API"));
}

void LoggingService::logAPIResponse(const QString& message, int statusCode)
{
    const QString text = kResponse + message + QStringLiteral(" [") + QString::number(statusCode) + QLatin1Char(']');
    deliver(m_apiLogger, SystemLogType::Info, LogLevel::Info, text, QStringLiteral("API"));
}

void LoggingService::logAPIError(const QString& message, const std::exception& error)
{
    logAPIError(message, describe(error));
}

void LoggingService::logAPIError(const QString& message, const QString& errorDescription)
{
    const QString text = kError + QStringLiteral("API Error: ") + message + QStringLiteral(" - ") + errorDescription;
    deliver(m_apiLogger, SystemLogType::Error, LogLevel::Error, text, QStringLiteral("API"));
}

void LoggingService::logStorageSave(const QString& message)
{
    const QString text = kSave + message;
    deliver(m_storageLogger, SystemLogType::Debug, LogLevel::Debug, text, QStringLiteral("Storage"));
}

void LoggingService::logStorageError(const QString& message, const std::exception& error)
{
    logStorageError(message, describe(error));
}

void LoggingService::logStorageError(const QString& message, const QString& errorDescription)
{
    const QString text = kError + QStringLiteral("Storage Error [") + message + QStringLiteral("]: ") + errorDescription;
    deliver(m_storageLogger, SystemLogType::Error, LogLevel::Error, text, QStringLiteral("Storage"));
}

void LoggingService::logErrorHandlerRecord(const QString& message, LogLevel level)
{
    deliver(m_errorHandlerLogger, osLogType(level), level, message, QStringLiteral("error-handler"));
}

SystemLogType LoggingService::osLogType(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug: return SystemLogType::Debug;
    case LogLevel::Info:
    case LogLevel::Notice: return SystemLogType::Info;
    case LogLevel::Warning: return SystemLogType::Default;
    case LogLevel::Error: return SystemLogType::Error;
    case LogLevel::Critical: return SystemLogType::Fault;
    }
    return SystemLogType::Default;
}

LogLevel LoggingService::level(SystemLogType type)
{
    switch (type) {
    case SystemLogType::Debug: return LogLevel::Debug;
    case SystemLogType::Info: return LogLevel::Info;
    case SystemLogType::Error: return LogLevel::Error;
    case SystemLogType::Fault: return LogLevel::Critical;
    case SystemLogType::Default: break;
    }
    return LogLevel::Info;
}

LogMetadata LoggingService::metadata(const QString& component, const LogFields& fields)
{
    LogMetadata result;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        result.insert_or_assign(it.key().toStdString(), LogMetadataValue(it.value()));
    result.insert_or_assign("component", LogMetadataValue(component));
    return result;
}

std::shared_ptr<const SystemLogHandle> LoggingService::componentLogger(const QString& component)
{
    std::lock_guard guard(m_componentLoggersLock);
    auto it = m_componentLoggers.constFind(component);
    if (it != m_componentLoggers.constEnd())
        return *it;
    auto handle = m_systemLog->makeHandle(m_subsystem, component);
    m_componentLoggers.insert(component, handle);
    return handle;
}

void LoggingService::deliver(const std::shared_ptr<const SystemLogHandle>& handle, SystemLogType type, LogLevel level,
                             const QString& text, const QString& component, const LogFields& fields)
{
    Line line{handle, type, level, text, component, fields, std::chrono::system_clock::now()};
    if (!m_background)
        write(line);
    else if (level >= LogLevel::Warning || type == SystemLogType::Error || type == SystemLogType::Fault)
        m_background->writeWaiting(&line);
    else
        m_background->add(std::move(line));
}

void LoggingService::write(const Line& line)
{
    writeSystemLog(*line.handle, line.type, line.text);
    emitToFile(line);
}

void LoggingService::writeSystemLog(const SystemLogHandle& handle, SystemLogType type, const QString& text)
{
    try {
        m_systemLog->write(handle, type, text);
    } catch (...) {
        // Logging never fails its caller.
    }
}

void LoggingService::emitToFile(const Line& line)
{
    if (line.level < m_fileLog.logLevel())
        return;
    try {
        m_fileLog.logAt(line.at, line.level, line.text.toStdString(), metadata(line.component, line.fields));
    } catch (...) {
        // Logging never fails its caller.
    }
}
