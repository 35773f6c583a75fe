#pragma once

#include <QObject>

class QSocketNotifier;

// The one place in the process that catches SIGTERM, SIGINT and SIGHUP. The handler only
// writes the signal number into a pipe; received() is emitted on the main thread's event loop,
// where it is safe to log, record and quit. Made on the main thread after the
// QCoreApplication; later users connect to the same instance.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    static TerminationSignals& shared();
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    TerminationSignals();
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};
