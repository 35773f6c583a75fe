#include "BuildInfo.h"

#include "AppPaths.h"
#include "JsonSupport.h"

#include <QFile>

extern const char kSpendlarkEmbeddedBuildInfo[];

namespace {

const QString kUnknown = QStringLiteral("unknown");

std::optional<QString> textMember(const nlohmann::json& dict, const char* key)
{
    if (!dict.is_object())
        return std::nullopt;
    auto it = dict.find(key);
    if (it == dict.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

QString plistString(const nlohmann::json& dict, const char* key)
{
    const auto text = textMember(dict, key);
    if (!text || text->isEmpty() || text->startsWith(QLatin1String("$(")))
        return kUnknown;
    return *text;
}

const BuildInfo::Values& running()
{
    static const BuildInfo::Values values = BuildInfo::valuesFrom(QByteArray(kSpendlarkEmbeddedBuildInfo));
    return values;
}

} // namespace

BuildInfo::Values BuildInfo::valuesFrom(const QByteArray& dictionaryJson)
{
    const nlohmann::json dict = Json::parse(dictionaryJson).value_or(nlohmann::json());
    Values v;
    v.version = textMember(dict, "CFBundleShortVersionString").value_or(kUnknown);
    v.buildNumber = textMember(dict, "CFBundleVersion").value_or(kUnknown);
    v.buildDate = plistString(dict, "SLBuildDate");
    v.gitSHA = plistString(dict, "SLGitSHA");
    return v;
}

QString BuildInfo::shortSHA(const QString& sha) { return sha.size() > 6 ? sha.left(7) : sha; }

QString BuildInfo::version() { return running().version; }
QString BuildInfo::buildNumber() { return running().buildNumber; }
QString BuildInfo::buildDate() { return running().buildDate; }
QString BuildInfo::gitSHA() { return running().gitSHA; }
QString BuildInfo::shortGitSHA() { return shortSHA(gitSHA()); }

QString BuildInfo::arch()
{
#if defined(__aarch64__)
    return QStringLiteral("arm64");
#elif defined(__x86_64__)
    return QStringLiteral("x86_64");
#else
    static const QString fromBuild = [] {
        const auto dict = Json::parse(QByteArray(kSpendlarkEmbeddedBuildInfo)).value_or(nlohmann::json());
        return textMember(dict, "SLArch").value_or(kUnknown);
    }();
    return fromBuild;
#endif
}

QString BuildInfo::installedInfoPath() { return AppPaths::shareDir() + QStringLiteral("/build-info.json"); }

std::optional<std::pair<QString, QString>> BuildInfo::installedInfo() { return installedInfo(installedInfoPath()); }

std::optional<std::pair<QString, QString>> BuildInfo::installedInfo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto dict = Json::parse(file.read(1 << 20));
    if (!dict || !dict->is_object())
        return std::nullopt;
    const auto version = textMember(*dict, "CFBundleShortVersionString");
    const auto build = textMember(*dict, "CFBundleVersion");
    if (!version || !build)
        return std::nullopt;
    return std::make_pair(*version, *build);
}
