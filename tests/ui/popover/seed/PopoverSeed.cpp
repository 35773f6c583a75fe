// Stores two profiles the way the program keeps them (the list in the preferences, the secrets
// in the keyring), so the running program starts signed in to the fake services:
//   "Work": Claude web (org-1111), Console (corg-1) and ChatGPT; active.
//   "Lab":  Claude web only (org-2222).
// Run with the same HOME, XDG directories and session bus as the program.

#include "OpenAITokenSet.h"
#include "PreferenceStore.h"
#include "Profile.h"
#include "ProfileStore.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Spendlark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("spendlark.com"));

    const QDateTime now = QDateTime::currentDateTimeUtc();
    Profile work(QStringLiteral("Work"), now);
    work.claudeSessionKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('a'));
    work.organizationId = QStringLiteral("org-1111");
    work.apiSessionKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('c'));
    work.apiOrganizationId = QStringLiteral("corg-1");
    work.apiSessionKeyExpiry = now.addDays(30);
    OpenAITokenSet tokens;
    tokens.accessToken = QStringLiteral("chatgpt-access-token");
    tokens.refreshToken = QStringLiteral("chatgpt-refresh-token");
    tokens.expiresAt = now.addDays(30);
    tokens.accountId = QStringLiteral("acct-1");
    tokens.lastRefresh = now;
    work.openAITokenSetJSON = QString::fromUtf8(tokens.storedJSON());
    work.chatGPTAccountId = QStringLiteral("acct-1");
    work.chatGPTPlanType = QStringLiteral("plus");
    work.chatGPTEmail = QStringLiteral("work@example.com");

    Profile lab(QStringLiteral("Lab"), now.addSecs(1));
    lab.claudeSessionKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('b'));
    lab.organizationId = QStringLiteral("org-2222");

    ProfileStore& store = ProfileStore::shared();
    store.saveProfiles({work, lab});
    store.saveActiveProfileId(work.id);
    PreferenceStore::shared().sync();

    const ProfileCredentials stored = store.loadProfileCredentials(lab.id);
    if (!stored.claudeSessionKey) {
        std::fprintf(stderr, "the keyring kept no secret\n");
        return 1;
    }
    std::printf("%s %s\n", qPrintable(work.id.toString(QUuid::WithoutBraces)), qPrintable(lab.id.toString(QUuid::WithoutBraces)));
    return 0;
}
