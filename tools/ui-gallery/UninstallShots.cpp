#include "UninstallShots.h"

#include "UninstallView.h"

#include "cleanup/FakeUninstallCollaborators.h"

#include <QApplication>
#include <QDeadlineTimer>

namespace {

// A window over fake collaborators, confirmed when `run` is set, with events turned until the
// model reaches the wanted phase (or a short time is up).
QWidget* window(std::function<void(FakeUninstallCollaborators&)> setUp, bool run, std::function<bool(const UninstallViewModel&)> until)
{
    auto fakes = std::make_shared<FakeUninstallCollaborators>();
    if (setUp)
        setUp(*fakes);
    auto model = std::make_shared<UninstallViewModel>(std::make_shared<UninstallService>(fakes->collaborators()));
    auto* view = new UninstallView(model, [] {});
    if (run)
        model->confirmUninstall();
    QDeadlineTimer deadline(2000);
    while (!until(*model) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The fakes live as long as the window.
    QObject::connect(view, &QObject::destroyed, [fakes] { fakes->holdTunnelStop = false; });
    return view;
}

std::function<bool(const UninstallViewModel&)> in(UninstallViewModel::Phase phase)
{
    return [phase](const UninstallViewModel& m) { return m.phase() == phase; };
}

} // namespace

std::vector<GalleryShot> uninstallShots()
{
    using Phase = UninstallViewModel::Phase;
    return {
        {"uninstall", "preflight", [] { return window({}, false, in(Phase::preflight)); }},
        {"uninstall", "running", [] {
             return window([](FakeUninstallCollaborators& f) { f.holdTunnelStop = true; }, true,
                           [](const UninstallViewModel& m) { return m.currentStep() == UninstallStep::stopNetworkTunnel; });
         }},
        {"uninstall", "summary-blocked", [] {
             return window([](FakeUninstallCollaborators& f) { f.deactivation = extensionError(10); }, true, in(Phase::summary));
         }},
        {"uninstall", "summary-partial", [] {
             return window([](FakeUninstallCollaborators& f) {
                 f.deactivation = extensionError(4);
                 f.failures["library"] = QStringLiteral("Could not remove /home/ada/.config/Spendlark/proxy.d/com.spendlark.Proxy.json: "
                                                        "Permission denied, and the folder is owned by another user of this computer");
                 f.failures["statusline"] = QStringLiteral("Could not remove statusline file(s): statusline-command.sh");
                 f.failures["removeInstallation"] = QStringLiteral(
                     "Privileged uninstall operations failed (admin privileges required): Error executing command as another "
                     "user: Not authorized\n\nThis incident has been reported.");
             }, true, in(Phase::summary));
         }},
        {"uninstall", "summary-clean", [] {
             return window([](FakeUninstallCollaborators& f) { f.deactivation = extensionError(4); }, true, in(Phase::summary));
         }},
    };
}
