#pragma once

#include <QString>

#include <stdexcept>

// An error of the uninstaller's own, or one it classifies: a domain, a code and a description.
class UninstallError : public std::runtime_error
{
public:
    static inline const QString uninstallDomain = QStringLiteral("UninstallError");
    // The extension's deactivation: 4 nothing to deactivate, 10 refused by policy without asking.
    static inline const QString systemExtensionDomain = QStringLiteral("SystemExtensionErrorDomain");
    static constexpr int extensionNotFound = 4;
    static constexpr int requestForbidden = 10;

    UninstallError(QString domain, int code, const QString& description)
        : std::runtime_error(description.toStdString()), m_domain(std::move(domain)), m_code(code)
    {
    }
    const QString& domain() const { return m_domain; }
    int code() const { return m_code; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    QString m_domain;
    int m_code;
};
