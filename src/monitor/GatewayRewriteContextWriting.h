#pragma once

#include <QString>

// Where the monitor's launch gets its request-rewrite context file. The rewrite-rules
// subsystem installs the real bridge; until then the default writes an empty rule set
// ("{}"), so the monitor starts with its own baseline.
class GatewayRewriteContextWriting
{
public:
    virtual ~GatewayRewriteContextWriting() = default;

    // <data folder>/gateway-rewrite-context.json, handed to the monitor.
    virtual QString overridePath() = 0;
    // Writes the file; throws std::exception when it cannot. Returns the path written.
    virtual QString write() = 0;
    // After a start: ready is true when the monitor came up with the file just written.
    virtual void recordActivatedSnapshotIfReady(bool ready) = 0;

    // The installed bridge, else the default over AppPaths::appSupportDir().
    static GatewayRewriteContextWriting& shared();
    static void install(GatewayRewriteContextWriting* writer); // nullptr puts the default back
};

// The default: "{}" in <dataDir>/gateway-rewrite-context.json (folder 0700, file 0600).
class EmptyGatewayRewriteContextWriter final : public GatewayRewriteContextWriting
{
public:
    // dataDir empty: AppPaths::appSupportDir() at each call.
    explicit EmptyGatewayRewriteContextWriter(QString dataDir = {});

    QString overridePath() override;
    QString write() override;
    void recordActivatedSnapshotIfReady(bool) override {}

private:
    const QString m_dataDir;
};
