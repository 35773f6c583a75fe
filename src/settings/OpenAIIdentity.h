#pragma once

#include <QString>

#include <optional>

// The ChatGPT account identity taken from the sign-in's identity token.
struct OpenAIIdentity {
    std::optional<QString> accountId;
    std::optional<QString> planType;
    std::optional<QString> email;

    // For logs: never the e-mail, only the start of the account id.
    QString logDescription() const
    {
        return QStringLiteral("account=") + (accountId ? accountId->left(8) : QStringLiteral("none")) + QStringLiteral(" plan=")
            + planType.value_or(QStringLiteral("unknown"));
    }
    bool operator==(const OpenAIIdentity&) const = default;
};
