#include "ProgramSecrets.h"

#include "SecretServiceBus.h"

namespace {

// Matched by schema name only: items other programs wrote under other schemas never match.
SecretServiceBus::Attributes ours()
{
    return {{QStringLiteral("xdg:schema"), QStringLiteral("com.spendlark.GenericPassword")}};
}

} // namespace

namespace ProgramSecrets {

QString deleteAll()
{
    // Each round removes the unlocked items one search finds; repeat until none is left.
    for (int round = 0; round < 100; ++round) {
        SecretServiceBus::Items found;
        if (auto error = SecretServiceBus::searchItems(ours(), &found); error.isValid())
            return error.message();
        if (found.unlocked.isEmpty())
            return {};
        for (const auto& item : found.unlocked) {
            if (auto error = SecretServiceBus::deleteItem(item); error.isValid())
                return error.message();
        }
    }
    return QStringLiteral("items kept reappearing");
}

int count()
{
    SecretServiceBus::Items found;
    if (SecretServiceBus::searchItems(ours(), &found).isValid())
        return -1;
    return int(found.unlocked.size() + found.locked.size());
}

} // namespace ProgramSecrets
