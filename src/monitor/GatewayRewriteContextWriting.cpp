#include "GatewayRewriteContextWriting.h"

#include "AppPaths.h"
#include "InstalledService.h"

#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

GatewayRewriteContextWriting& GatewayRewriteContextWriting::shared()
{
    return installedServiceOrStandIn<GatewayRewriteContextWriting, EmptyGatewayRewriteContextWriter>();
}

void GatewayRewriteContextWriting::install(GatewayRewriteContextWriting* writer)
{
    installedService<GatewayRewriteContextWriting>().store(writer);
}

EmptyGatewayRewriteContextWriter::EmptyGatewayRewriteContextWriter(QString dataDir)
    : m_dataDir(std::move(dataDir))
{
}

QString EmptyGatewayRewriteContextWriter::overridePath()
{
    const QString dir = m_dataDir.isEmpty() ? AppPaths::appSupportDir() : m_dataDir;
    return dir + QStringLiteral("/gateway-rewrite-context.json");
}

QString EmptyGatewayRewriteContextWriter::write()
{
    const QString path = overridePath();
    if (!AppPaths::ensurePrivateDir(QFileInfo(path).absolutePath()))
        throw std::runtime_error("Could not create the folder of " + path.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("Could not write " + path.toStdString() + ": " + file.errorString().toStdString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write("{}") != 2 || !file.commit())
        throw std::runtime_error("Could not write " + path.toStdString() + ": " + file.errorString().toStdString());
    return path;
}
