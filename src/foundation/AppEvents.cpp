#include "AppEvents.h"

#include "PreferenceStore.h"

#include <QCoreApplication>
#include <QThread>


AppEvents& AppEvents::shared()
{
    static AppEvents* events = [] {
        auto* e = new AppEvents;
        if (auto* app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
            e->moveToThread(app->thread());
        return e;
    }();
    return *events;
}

void AppEvents::post(const QString& name) { Q_EMIT posted(name); }

QMetaObject::Connection AppEvents::observe(const QString& name, const QObject* context, std::function<void()> handler,
                                           Qt::ConnectionType type)
{
    return connect(this, &AppEvents::posted, context, [name, handler = std::move(handler)](const QString& posted) {
        if (posted == name)
            handler();
    }, type);
}

double refreshInterval(const PreferenceStore& store) { return store.doubleValue(QStringLiteral("refreshInterval")); }

double refreshInterval() { return refreshInterval(PreferenceStore::shared()); }
