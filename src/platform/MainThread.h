#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <utility>

// "Main queue" helpers: run work on the GUI thread's event loop.
namespace MainThread {

inline bool isCurrent()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Queues fn on the main thread's event loop; never runs it inline.
inline void post(std::function<void()> fn)
{
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// Queues fn on the main thread, dropped if context is destroyed before it runs.
inline void post(QObject* context, std::function<void()> fn)
{
    QPointer<QObject> guard(context);
    post([guard, fn = std::move(fn)] {
        if (guard)
            fn();
    });
}

// Hands an object made on any thread (a shared instance a worker used first) to the main
// thread, where its signals and timers belong. Call it on the thread that made the object.
template <typename T>
T* adopt(T* object)
{
    if (auto* app = QCoreApplication::instance())
        object->moveToThread(app->thread());
    return object;
}

// A shared instance made by make() on first use (on the main thread) and deleted while the
// application object is being destroyed, so what it owns (a network manager's worker thread)
// ends before exit() tears down the statics. One instance per call site.
template <typename T, typename Make>
T& sharedUntilQuit(Make make)
{
    static T* instance = nullptr;
    if (!instance) {
        instance = make();
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

// Runs fn on the main thread and waits for it; inline when already there.
inline void runBlocking(const std::function<void()>& fn)
{
    auto* app = QCoreApplication::instance();
    if (!app || isCurrent()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}

} // namespace MainThread
