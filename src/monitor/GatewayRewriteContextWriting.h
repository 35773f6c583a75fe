#pragma once

#include <QString>

// Where the monitor's launch gets its request-rewrite context file.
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
};
