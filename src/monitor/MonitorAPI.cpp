#include "MonitorAPI.h"

#include "JsonSupport.h"

namespace {

[[noreturn]] void missing() { throw MonitorAPIDecodingError("The data couldn't be read because it is missing."); }
[[noreturn]] void malformed() { throw MonitorAPIDecodingError("The data couldn't be read because it isn't in the correct format."); }

const nlohmann::json& member(const nlohmann::json& object, const char* key)
{
    if (!object.is_object())
        malformed();
    const auto it = object.find(key);
    if (it == object.end())
        missing();
    return *it;
}

} // namespace

URLError URLError::badServerResponse() { return URLError(badServerResponseCode, "The server returned a bad response."); }

MonitorAPISession MonitorAPISession::ephemeral()
{
    return {std::make_shared<HTTPTransport>(HTTPTransport::ProxyUse::none), std::chrono::milliseconds(5000)};
}

namespace MonitorAPI {

void checkOK(const HTTPResponse& response)
{
    if (response.statusCode < 200 || response.statusCode > 299)
        throw URLError::badServerResponse();
}

nlohmann::json parse(const QByteArray& body)
{
    auto j = Json::parse(body);
    if (!j)
        malformed();
    return std::move(*j);
}

std::int64_t requiredInteger(const nlohmann::json& object, const char* key)
{
    const nlohmann::json& v = member(object, key);
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            malformed();
        return v.get<std::int64_t>();
    }
    malformed();
}

QString requiredString(const nlohmann::json& object, const char* key)
{
    const nlohmann::json& v = member(object, key);
    if (!v.is_string())
        malformed();
    return QString::fromStdString(v.get<std::string>());
}

QUrl appendingPath(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString joined = base.path();
    if (!joined.endsWith(QLatin1Char('/')))
        joined += QLatin1Char('/');
    url.setPath(joined + path);
    return url;
}

} // namespace MonitorAPI
