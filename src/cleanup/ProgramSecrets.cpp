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
    // Each round removes the unlocked items one search finds; repeat until none is left. Items
    // in a locked keyring are unlocked first (the service may ask for its password): they are
    // the program's too, and leaving them while reporting success would keep secrets behind.
    for (int round = 0; round < 100; ++round) {
        SecretServiceBus::Items found;
        if (auto error = SecretServiceBus::searchItems(ours(), &found); error.isValid())
            return error.message();
        if (found.unlocked.isEmpty()) {
            if (found.locked.isEmpty())
                return {};
            int unlocked = 0;
            if (auto error = SecretServiceBus::unlock(found.locked, &unlocked); error.isValid())
                return error.message();
            if (unlocked == 0)
                return QStringLiteral("the keyring stayed locked (%1 left)").arg(found.locked.size());
            continue;
        }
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
