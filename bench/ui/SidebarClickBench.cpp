// A sidebar click until the new page is painted, median of 200 clicks, once with the
// ingest-key card asking the real Secret Service and once with an in-memory store.

#include "KeychainSecretStore.h"
#include "SettingsWindow.h"

#include "ui/SettingsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double medianClickMs(SecretStore* store)
{
    SettingsFixture fx(store);
    fx.seed({Profile(QStringLiteral("Work"))});
    std::unique_ptr<BorderlessSettingsWindow> window(SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), {}));
    window->show();
    QApplication::processEvents();
    SettingsView* view = SettingsWindowBuilder::view(window.get());
    auto* a = view->findChild<QAbstractButton*>(QStringLiteral("card_apiConsole"));
    auto* b = view->findChild<QAbstractButton*>(QStringLiteral("card_claudeAI"));
    std::vector<double> samples;
    for (int i = 0; i < 220; ++i) {
        PaintWatch watch;
        QObject::connect(view, &SettingsView::pageChanged, &watch, [&watch](QWidget* page) { page->installEventFilter(&watch); });
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(i % 2 ? b : a, Qt::LeftButton);
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents);
        const double ms = timer.nsecsElapsed() / 1e6;
        QObject::disconnect(view, &SettingsView::pageChanged, &watch, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i >= 20) // the first clicks warm the caches
            samples.push_back(ms);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KeychainSecretStore keyring(QStringLiteral("com.spendlark.secrets.bench"));
    InMemorySecretStore memory;
    const double real = medianClickMs(&keyring);
    const double inMemory = medianClickMs(&memory);
    std::printf("sidebar click to painted page, median of 200: Secret Service %.2f ms, in-memory store %.2f ms, ratio %.2f\n",
                real, inMemory, real / inMemory);
    return 0;
}
