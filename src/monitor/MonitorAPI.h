#pragma once

#include "HTTPTransport.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

// The monitor's local API (plain HTTP on 127.0.0.1:9091): what its clients share.

// An error of the URL loading layer, numbered as that layer numbers them.
class URLError : public std::exception
{
public:
    static constexpr int badServerResponseCode = -1011;

    // The answer was not an HTTP status from 200 to 299; it carries no further detail.
    static URLError badServerResponse();

    int code() const { return m_code; }
    QString errorDescription() const { return QString::fromStdString(m_what); }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    URLError(int code, std::string what) : m_code(code), m_what(std::move(what)) {}
    int m_code;
    std::string m_what;
};

// A body that is not the document expected; what() is the text a user reads.
class MonitorAPIDecodingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How a client reaches the monitor: a transport of its own that never goes through a proxy,
// keeps no cookies and caches nothing, and the time limit of a request.
struct MonitorAPISession {
    std::shared_ptr<HTTPTransport> transport;
    std::chrono::milliseconds timeout{5000};

    // A fresh transport with a 5 s limit.
    static MonitorAPISession ephemeral();
};

namespace MonitorAPI {

// Throws URLError::badServerResponse() unless the status is 200 to 299.
void checkOK(const HTTPResponse& response);

// The body as JSON; MonitorAPIDecodingError when it is not.
nlohmann::json parse(const QByteArray& body);
// A member that must be a JSON integer (a fraction, a string or null fails) or text.
std::int64_t requiredInteger(const nlohmann::json& object, const char* key);
QString requiredString(const nlohmann::json& object, const char* key);

// base with the path appended as path components.
QUrl appendingPath(const QUrl& base, const QString& path);

} // namespace MonitorAPI
