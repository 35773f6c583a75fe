#pragma once

#include <QByteArray>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QString>

// The freedesktop Secret Service spoken directly over the session bus. Secrets cross the bus
// only inside an encrypted session (dh-ietf1024-sha256-aes128-cbc-pkcs7), opened on first use
// and kept for the process. Every call blocks until the service answers; a prompt the service
// asks for is shown and waited for (see waitForPrompt()), so callers decide where prompting
// is allowed. Each call answers with the service's error, or an invalid QDBusError on success.
namespace SecretServiceBus {

using Attributes = QMap<QString, QString>;

// The service's error names this program tells apart.
inline constexpr char isLockedError[] = "org.freedesktop.Secret.Error.IsLocked";
inline constexpr char noSuchObjectError[] = "org.freedesktop.Secret.Error.NoSuchObject";
inline constexpr char alreadyExistsError[] = "org.freedesktop.Secret.Error.AlreadyExists";
// Answered by this side: a reply that does not have the documented form; a secret that does not
// decrypt.
inline constexpr char protocolError[] = "com.spendlark.SecretService.Protocol";
inline constexpr char undecryptableError[] = "com.spendlark.SecretService.Undecryptable";

struct Items {
    QList<QDBusObjectPath> unlocked;
    QList<QDBusObjectPath> locked;
};

QDBusError searchItems(const Attributes& attributes, Items* found);
QDBusError getSecret(const QDBusObjectPath& item, QByteArray* secret);
QDBusError setSecret(const QDBusObjectPath& item, const QByteArray& secret);
// In `collection` (an object path, an alias path such as "/org/freedesktop/secrets/aliases/default"
// included); `replace`: an item with the same attributes is overwritten.
QDBusError createItem(const QString& collection, const QString& label, const Attributes& attributes,
                      const QByteArray& secret, bool replace);
QDBusError deleteItem(const QDBusObjectPath& item);
// How many of `objects` the service reports unlocked (or locked) afterwards; a dismissed prompt
// counts none.
QDBusError unlock(const QList<QDBusObjectPath>& objects, int* unlockedCount);
QDBusError lock(const QList<QDBusObjectPath>& objects);
// The collection behind an alias; "/" when there is none.
QDBusError readAlias(const QString& alias, QDBusObjectPath* collection);
// The "Locked" property of a collection or an item.
QDBusError isLocked(const QDBusObjectPath& object, bool isCollection, bool* locked);
// Creates a collection under `alias`; the service may prompt for its password. `created` is "/"
// when the prompt was dismissed.
QDBusError createCollection(const QString& label, const QString& alias, QDBusObjectPath* created);

QString aliasPath(const QString& alias);

} // namespace SecretServiceBus
