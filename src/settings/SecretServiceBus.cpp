#include "SecretServiceBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QVariant>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

namespace SecretServiceBus {
namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString itemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString collectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString promptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString noPrompt = QStringLiteral("/");
const QString algorithm = QStringLiteral("dh-ietf1024-sha256-aes128-cbc-pkcs7");

QDBusError makeError(const QString& name, const QString& message)
{
    return QDBusError(QDBusMessage::createError(name, message));
}

QDBusError protocol(const QString& message) { return makeError(QLatin1String(protocolError), message); }

// A session-bus connection of its own: Qt holds back the shared connection's signals until
// the main thread's event loop has run, and a prompt's answer (a signal) must reach a worker
// that waits for it while the main thread itself waits for that worker.
QDBusConnection bus()
{
    static std::once_flag registered;
    std::call_once(registered, [] { qDBusRegisterMetaType<Attributes>(); });
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("spendlark-secret-service"));
}

// One call and its reply; the error of a failed call, or of a reply without `arguments` values.
QDBusError call(const QString& path, const QString& interface, const QString& method, const QVariantList& args,
                QDBusMessage* reply, int arguments = 0)
{
    auto message = QDBusMessage::createMethodCall(serviceName, path, interface, method);
    message.setArguments(args);
    *reply = bus().call(message, QDBus::Block);
    if (reply->type() == QDBusMessage::ErrorMessage)
        return QDBusError(*reply);
    if (reply->type() != QDBusMessage::ReplyMessage || reply->arguments().size() < arguments)
        return protocol(QStringLiteral("unexpected reply to %1").arg(method));
    return {};
}

// ---- the encrypted session ------------------------------------------------------------------

// The 1024-bit MODP group of RFC 2409 (generator 2), which the algorithm's name refers to.
constexpr char modp1024[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF";
constexpr int primeBytes = 128;
constexpr int keyBytes = 16;
constexpr int blockBytes = 16;

struct BnFree {
    void operator()(BIGNUM* n) const { BN_clear_free(n); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
struct CtxFree {
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

QByteArray bytesOf(const BIGNUM* n, int width = 0)
{
    QByteArray out(width ? width : BN_num_bytes(n), '\0');
    if (width)
        BN_bn2binpad(n, reinterpret_cast<unsigned char*>(out.data()), width);
    else
        BN_bn2bin(n, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

// A Diffie-Hellman key pair in the group above.
struct KeyPair {
    Bn prime, secret, publicKey;
};

bool makeKeyPair(KeyPair* pair)
{
    std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
    BIGNUM* p = nullptr;
    if (!ctx || !BN_hex2bn(&p, modp1024))
        return false;
    pair->prime.reset(p);
    pair->secret.reset(BN_secure_new());
    pair->publicKey.reset(BN_new());
    Bn two(BN_new()), range(BN_dup(p));
    if (!pair->secret || !pair->publicKey || !two || !range || !BN_set_word(two.get(), 2))
        return false;
    // 2 <= secret <= p - 2
    if (!BN_sub_word(range.get(), 3) || !BN_priv_rand_range(pair->secret.get(), range.get()) || !BN_add_word(pair->secret.get(), 2))
        return false;
    BN_set_flags(pair->secret.get(), BN_FLG_CONSTTIME);
    return BN_mod_exp(pair->publicKey.get(), two.get(), pair->secret.get(), p, ctx.get()) == 1;
}

// The AES key both sides derive: HKDF-SHA256 (no salt, no info) over the shared value, padded
// to the prime's width.
bool deriveKey(const KeyPair& pair, const QByteArray& peer, QByteArray* key)
{
    std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
    Bn y(BN_bin2bn(reinterpret_cast<const unsigned char*>(peer.constData()), int(peer.size()), nullptr));
    Bn limit(BN_dup(pair.prime.get())), shared(BN_secure_new());
    if (!ctx || !y || !limit || !shared || !BN_sub_word(limit.get(), 1))
        return false;
    // A peer value of 0, 1 or p - 1 and above would pin the shared value.
    if (BN_cmp(y.get(), BN_value_one()) <= 0 || BN_cmp(y.get(), limit.get()) >= 0)
        return false;
    if (!BN_mod_exp(shared.get(), y.get(), pair.secret.get(), pair.prime.get(), ctx.get()))
        return false;
    QByteArray ikm = bytesOf(shared.get(), primeBytes);
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> kdf(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    key->resize(keyBytes);
    size_t length = keyBytes;
    const bool ok = kdf && EVP_PKEY_derive_init(kdf.get()) == 1 && EVP_PKEY_CTX_set_hkdf_md(kdf.get(), EVP_sha256()) == 1
                    && EVP_PKEY_CTX_set1_hkdf_key(kdf.get(), reinterpret_cast<const unsigned char*>(ikm.constData()), int(ikm.size())) == 1
                    && EVP_PKEY_derive(kdf.get(), reinterpret_cast<unsigned char*>(key->data()), &length) == 1 && length == keyBytes;
    OPENSSL_cleanse(ikm.data(), size_t(ikm.size()));
    return ok;
}

bool aes(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& in, QByteArray* out)
{
    if (key.size() != keyBytes || iv.size() != blockBytes)
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                  reinterpret_cast<const unsigned char*>(iv.constData()), encrypt ? 1 : 0) != 1)
        return false;
    out->resize(in.size() + blockBytes);
    int written = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out->data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.constData()), int(in.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) {
        OPENSSL_cleanse(out->data(), size_t(out->size()));
        out->clear();
        return false;
    }
    out->resize(written + last);
    return true;
}

struct Session {
    QString path; // empty: none open
    QByteArray key;
};

QMutex sessionMutex;
Session openSession; // guarded by sessionMutex

// The process's session, opened unless one is open.
QDBusError currentSession(Session* out)
{
    QMutexLocker lock(&sessionMutex);
    if (openSession.path.isEmpty()) {
        KeyPair pair;
        if (!makeKeyPair(&pair))
            return protocol(QStringLiteral("could not make a session key"));
        QDBusMessage reply;
        if (auto error = call(servicePath, serviceInterface, QStringLiteral("OpenSession"),
                              {algorithm, QVariant::fromValue(QDBusVariant(bytesOf(pair.publicKey.get())))}, &reply, 2);
            error.isValid())
            return error;
        const QByteArray peer = reply.arguments().at(0).value<QDBusVariant>().variant().toByteArray();
        const QString path = reply.arguments().at(1).value<QDBusObjectPath>().path();
        QByteArray key;
        if (path.isEmpty() || path == noPrompt || !deriveKey(pair, peer, &key))
            return protocol(QStringLiteral("the service's session answer is not usable"));
        openSession = {path, key};
    }
    *out = openSession;
    return {};
}

bool sessionGone(const QDBusError& error) { return error.name() == QLatin1String("org.freedesktop.Secret.Error.NoSession"); }

// Runs `use` with the open session (a copy: no lock is held while the service answers or a
// prompt waits). When the service no longer knows the session (it restarted), a new one is
// opened and `use` runs once more.
template <typename Use>
QDBusError withSession(Use use)
{
    for (int attempt = 0;; ++attempt) {
        Session s;
        if (auto error = currentSession(&s); error.isValid())
            return error;
        QDBusError error = use(s);
        if (attempt > 0 || !sessionGone(error))
            return error;
        QMutexLocker lock(&sessionMutex);
        if (openSession.path == s.path)
            openSession = {};
    }
}

QVariant encodedSecret(const Session& s, const QByteArray& secret, bool* ok)
{
    QByteArray iv(blockBytes, '\0'), value;
    *ok = RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), blockBytes) == 1 && aes(true, s.key, iv, secret, &value);
    QDBusArgument arg;
    arg.beginStructure();
    arg << QDBusObjectPath(s.path) << iv << value << QStringLiteral("text/plain");
    arg.endStructure();
    return QVariant::fromValue(arg);
}

// ---- prompts --------------------------------------------------------------------------------

class PromptWait : public QObject
{
    Q_OBJECT
public:
    bool finished = false;
    bool dismissed = true;
    QVariant result;
    QEventLoop loop;

public Q_SLOTS:
    void completed(bool wasDismissed, const QDBusVariant& value)
    {
        finished = true;
        dismissed = wasDismissed;
        result = value.variant();
        loop.quit();
    }
    void serviceGone() { loop.quit(); }
};

// Shows the prompt at `path` ("/": none) that the reply `from` named, and waits for the
// person's answer; `result` is the prompt's result, left empty when the prompt was dismissed.
// The answer is taken only from the service's own connection (the sender of `from`).
QDBusError waitForPrompt(const QDBusMessage& from, const QString& path, QVariant* result)
{
    if (path == noPrompt)
        return {};
    PromptWait wait;
    auto connection = bus();
    const QString owner = from.service();
    // Listen before asking, so an answer that comes at once is not missed.
    if (owner.isEmpty()
        || !connection.connect(owner, path, promptInterface, QStringLiteral("Completed"), &wait, SLOT(completed(bool, QDBusVariant))))
        return protocol(QStringLiteral("cannot listen to the prompt"));
    QDBusServiceWatcher watcher(serviceName, connection, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &wait, &PromptWait::serviceGone);
    QDBusMessage reply;
    QDBusError error = call(path, promptInterface, QStringLiteral("Prompt"), {QString()}, &reply);
    if (!error.isValid() && !wait.finished)
        wait.loop.exec();
    connection.disconnect(owner, path, promptInterface, QStringLiteral("Completed"), &wait, SLOT(completed(bool, QDBusVariant)));
    if (error.isValid())
        return error;
    if (!wait.finished)
        return makeError(QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("the Secret Service left during a prompt"));
    if (!wait.dismissed)
        *result = wait.result;
    return {};
}

QList<QDBusObjectPath> pathsOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>());
    return value.value<QList<QDBusObjectPath>>();
}

// Lock or Unlock: (ao objects) -> (ao changed, o prompt).
QDBusError changeLock(const QString& method, const QList<QDBusObjectPath>& objects, int* changed)
{
    QDBusMessage reply;
    if (auto error = call(servicePath, serviceInterface, method, {QVariant::fromValue(objects)}, &reply, 2); error.isValid())
        return error;
    *changed = int(pathsOf(reply.arguments().at(0)).size());
    QVariant prompted;
    if (auto error = waitForPrompt(reply, reply.arguments().at(1).value<QDBusObjectPath>().path(), &prompted); error.isValid())
        return error;
    *changed += int(pathsOf(prompted).size());
    return {};
}

} // namespace

QString aliasPath(const QString& alias) { return servicePath + QStringLiteral("/aliases/") + alias; }

QDBusError searchItems(const Attributes& attributes, Items* found)
{
    QDBusMessage reply;
    if (auto error = call(servicePath, serviceInterface, QStringLiteral("SearchItems"), {QVariant::fromValue(attributes)}, &reply, 2);
        error.isValid())
        return error;
    found->unlocked = pathsOf(reply.arguments().at(0));
    found->locked = pathsOf(reply.arguments().at(1));
    return {};
}

QDBusError getSecret(const QDBusObjectPath& item, QByteArray* secret)
{
    return withSession([&](Session& s) {
        QDBusMessage reply;
        if (auto error = call(item.path(), itemInterface, QStringLiteral("GetSecret"), {QVariant::fromValue(QDBusObjectPath(s.path))}, &reply, 1);
            error.isValid())
            return error;
        const auto arg = reply.arguments().at(0).value<QDBusArgument>();
        if (arg.currentSignature() != QLatin1String("(oayays)"))
            return protocol(QStringLiteral("unexpected secret"));
        QDBusObjectPath from;
        QByteArray iv, value;
        QString contentType;
        arg.beginStructure();
        arg >> from >> iv >> value >> contentType;
        arg.endStructure();
        if (from.path() != s.path || !aes(false, s.key, iv, value, secret))
            return makeError(QLatin1String(undecryptableError), QStringLiteral("the secret does not decrypt"));
        return QDBusError();
    });
}

QDBusError setSecret(const QDBusObjectPath& item, const QByteArray& secret)
{
    return withSession([&](Session& s) {
        bool ok = false;
        const QVariant encoded = encodedSecret(s, secret, &ok);
        if (!ok)
            return protocol(QStringLiteral("could not encrypt the secret"));
        QDBusMessage reply;
        return call(item.path(), itemInterface, QStringLiteral("SetSecret"), {encoded}, &reply);
    });
}

QDBusError createItem(const QString& collection, const QString& label, const Attributes& attributes, const QByteArray& secret,
                      bool replace)
{
    return withSession([&](Session& s) {
        bool ok = false;
        const QVariant encoded = encodedSecret(s, secret, &ok);
        if (!ok)
            return protocol(QStringLiteral("could not encrypt the secret"));
        const QVariantMap properties{
            {QStringLiteral("org.freedesktop.Secret.Item.Label"), label},
            {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributes)},
        };
        QDBusMessage reply;
        if (auto error = call(collection, collectionInterface, QStringLiteral("CreateItem"), {properties, encoded, replace}, &reply, 2);
            error.isValid())
            return error;
        QVariant prompted;
        return waitForPrompt(reply, reply.arguments().at(1).value<QDBusObjectPath>().path(), &prompted);
    });
}

QDBusError deleteItem(const QDBusObjectPath& item)
{
    QDBusMessage reply;
    if (auto error = call(item.path(), itemInterface, QStringLiteral("Delete"), {}, &reply, 1); error.isValid())
        return error;
    QVariant prompted;
    return waitForPrompt(reply, reply.arguments().at(0).value<QDBusObjectPath>().path(), &prompted);
}

QDBusError unlock(const QList<QDBusObjectPath>& objects, int* unlockedCount)
{
    return changeLock(QStringLiteral("Unlock"), objects, unlockedCount);
}

QDBusError lock(const QList<QDBusObjectPath>& objects)
{
    int locked = 0;
    return changeLock(QStringLiteral("Lock"), objects, &locked);
}

QDBusError readAlias(const QString& alias, QDBusObjectPath* collection)
{
    QDBusMessage reply;
    if (auto error = call(servicePath, serviceInterface, QStringLiteral("ReadAlias"), {alias}, &reply, 1); error.isValid())
        return error;
    *collection = reply.arguments().at(0).value<QDBusObjectPath>();
    return {};
}

QDBusError isLocked(const QDBusObjectPath& object, bool isCollection, bool* locked)
{
    QDBusMessage reply;
    if (auto error = call(object.path(), propertiesInterface, QStringLiteral("Get"),
                          {isCollection ? collectionInterface : itemInterface, QStringLiteral("Locked")}, &reply, 1);
        error.isValid())
        return error;
    const QVariant value = reply.arguments().at(0).value<QDBusVariant>().variant();
    if (value.metaType() != QMetaType::fromType<bool>())
        return protocol(QStringLiteral("unexpected Locked property"));
    *locked = value.toBool();
    return {};
}

QDBusError createCollection(const QString& label, const QString& alias, QDBusObjectPath* created)
{
    const QVariantMap properties{{QStringLiteral("org.freedesktop.Secret.Collection.Label"), label}};
    QDBusMessage reply;
    if (auto error = call(servicePath, serviceInterface, QStringLiteral("CreateCollection"), {properties, alias}, &reply, 2);
        error.isValid())
        return error;
    *created = reply.arguments().at(0).value<QDBusObjectPath>();
    const QString prompt = reply.arguments().at(1).value<QDBusObjectPath>().path();
    if (prompt == noPrompt)
        return {};
    QVariant prompted;
    if (auto error = waitForPrompt(reply, prompt, &prompted); error.isValid())
        return error;
    *created = QDBusObjectPath(prompted.isValid() ? prompted.value<QDBusObjectPath>().path() : noPrompt);
    return {};
}

} // namespace SecretServiceBus

#include "SecretServiceBus.moc"
