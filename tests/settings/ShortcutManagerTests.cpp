#include "Clock.h"
#include "HotKeyRegistrar.h"
#include "InMemoryPreferenceStore.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"

#include "settings/LogCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Registers whatever it is asked unless the key code is in `refused`.
class FakeRegistrar final : public HotKeyRegistrar
{
public:
    QStringList* calls;
    QList<std::uint16_t> refused;
    explicit FakeRegistrar(QStringList* c)
        : calls(c)
    {
    }
    void installHandler() override { *calls << QStringLiteral("install"); }
    void removeHandler() override { *calls << QStringLiteral("remove"); }
    int registerHotKey(std::uint32_t id, std::uint16_t keyCode, std::uint64_t) override
    {
        *calls << QStringLiteral("register %1 key %2").arg(id).arg(keyCode);
        return refused.contains(keyCode) ? 10 : 0;
    }
    void unregisterHotKey(std::uint32_t id) override { *calls << QStringLiteral("unregister %1").arg(id); }
    void press(std::uint32_t id) { Q_EMIT hotKeyPressed(id); }
};

struct Fixture {
    InMemoryPreferenceStore prefs;
    SharedDataStore store{prefs, Clock::system()};
    QStringList calls;
    FakeRegistrar* registrar = nullptr;
    LogCapture log;

    std::unique_ptr<ShortcutManager> make(QList<std::uint16_t> refused = {})
    {
        auto r = std::make_unique<FakeRegistrar>(&calls);
        r->refused = refused;
        registrar = r.get();
        return std::make_unique<ShortcutManager>(store, std::move(r));
    }
};

const KeyCombo kPopover{44, 0x60000};
const KeyCombo kSettings{30, 0x60000};

} // namespace

TEST(ShortcutManager, SeedsTheTwoDefaultsOnceSoAClearedBindingStaysCleared)
{
    Fixture f;
    auto first = f.make();
    EXPECT_EQ(first->shortcuts(), (std::map<ShortcutAction, KeyCombo>{{ShortcutAction::togglePopover, kPopover}, {ShortcutAction::openSettings, kSettings}}));
    EXPECT_TRUE(f.store.hasSeededShortcutDefaults());
    EXPECT_EQ(f.prefs.data(QStringLiteral("shortcutTogglePopover")), QByteArray(R"({"keyCode":44,"modifierFlags":393216})"));
    first->setShortcut(std::nullopt, ShortcutAction::togglePopover);

    auto next = f.make();
    EXPECT_EQ(next->shortcuts(), (std::map<ShortcutAction, KeyCombo>{{ShortcutAction::openSettings, kSettings}}));
}

TEST(ShortcutManager, UndecodableStoredBindingsAreIgnored)
{
    Fixture f;
    f.store.markShortcutDefaultsSeeded();
    f.prefs.set(QStringLiteral("shortcutRefresh"), QByteArray(R"({"keyCode":15})"));
    f.prefs.set(QStringLiteral("shortcutNextProfile"), QByteArray(R"({"keyCode":"15","modifierFlags":0})"));
    f.prefs.set(QStringLiteral("shortcutOpenSettings"), QByteArray(R"({"keyCode":30,"modifierFlags":1441792})"));
    auto m = f.make();
    ASSERT_EQ(m->shortcuts().size(), 1u);
    EXPECT_EQ(m->shortcuts().at(ShortcutAction::openSettings).modifierFlags, 1441792u) << "used as stored";
    EXPECT_TRUE(f.prefs.contains(QStringLiteral("shortcutRefresh"))) << "left in place";
}

TEST(ShortcutManager, RegistersEachBindingOnceAndIdentifiersRestartAfterAChange)
{
    Fixture f;
    auto m = f.make({44});
    m->startListening();
    m->startListening(); // already listening: nothing happens
    EXPECT_EQ(f.calls, (QStringList{"install", "register 1 key 44", "register 1 key 30"}));
    EXPECT_TRUE(f.log.contains(QString::fromUtf8("ShortcutManager: Failed to register hotkey ⌃⇧/, status=10")));
    EXPECT_TRUE(f.log.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧] for openSettings (id=1)")));
    EXPECT_TRUE(f.log.contains(QString::fromUtf8("ShortcutManager: Started listening for 2 shortcut(s): togglePopover=⌃⇧/, openSettings=⌃⇧]")));
    EXPECT_EQ(m->nextHotKeyID(), 2u);

    f.calls.clear();
    f.registrar->refused.clear();
    m->setShortcut(KeyCombo{15, 0x100000}, ShortcutAction::refresh);
    EXPECT_EQ(f.calls, (QStringList{"unregister 1", "remove", "install", "register 1 key 44", "register 2 key 15", "register 3 key 30"}));

    // Clearing every binding leaves no handler behind.
    f.calls.clear();
    f.log.clear();
    for (ShortcutAction a : {ShortcutAction::togglePopover, ShortcutAction::refresh, ShortcutAction::openSettings})
        m->setShortcut(std::nullopt, a);
    EXPECT_TRUE(m->shortcuts().empty());
    EXPECT_FALSE(m->isListening());
    EXPECT_EQ(f.calls.last(), QStringLiteral("remove"));
    EXPECT_TRUE(f.log.contains(QStringLiteral("ShortcutManager: No shortcuts configured, skipping")));
}

TEST(ShortcutManager, APressRunsItsCallbackOnALaterTurnAndUnknownIdsAreIgnored)
{
    Fixture f;
    auto m = f.make();
    int toggles = 0;
    m->onTogglePopover = [&] { ++toggles; };
    m->startListening();
    f.registrar->press(1);
    f.registrar->press(99);
    EXPECT_EQ(toggles, 0) << "never inside the key event";
    QCoreApplication::processEvents();
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(f.log.contains(QStringLiteral("ShortcutManager: Executing togglePopover")));
    f.registrar->press(2); // openSettings has no callback: logged, nothing else
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.log.contains(QStringLiteral("ShortcutManager: Executing openSettings")));
}
