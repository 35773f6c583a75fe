#pragma once

#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "GatewayRewriteContextBridge.h"
#include "GatewayRewriteRulesStore.h"
#include "GatewayRewriteServices.h"
#include "KitWidgets.h"
#include "ProxyManager.h"

#include "monitor/MonitorSandbox.h"
#include "support/FileBytes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <memory>

// One temporary installation for the rewrite pages: the monitor sandbox (fake sl-monitor,
// stores, data folder), the real bridge over its data folder and a real owner of the monitor.
struct GatewayWorld {
    MonitorSandbox sandbox;
    PreferenceStore* defaults = &sandbox.defaults;
    SecretStore* secrets = &sandbox.secrets;
    std::unique_ptr<GatewayRewriteContextBridge> bridge;
    std::unique_ptr<ProxyManager> proxy;

    // prefs / store: others than the sandbox's in-memory ones.
    explicit GatewayWorld(PreferenceStore* prefs = nullptr, SecretStore* store = nullptr, double readinessTimeout = 5)
    {
        if (prefs)
            defaults = prefs;
        if (store)
            secrets = store;
        bridge = std::make_unique<GatewayRewriteContextBridge>(sandbox.dataDir(), *defaults);
        auto environment = sandbox.environment();
        environment.rewriteContext = bridge.get();
        environment.defaults = defaults;
        environment.secrets = secrets;
        environment.readinessTimeout = readinessTimeout;
        proxy = std::make_unique<ProxyManager>(environment);
    }
    ~GatewayWorld() { proxy->stop(); }

    GatewayRewriteServices services()
    {
        GatewayRewriteServices s;
        s.bridge = bridge.get();
        GatewayRewriteContextBridge* b = bridge.get();
        s.writer = [b](const GatewayRewriteRuleSet& set) { b->writeUserRules(set); };
        s.proxy = proxy.get();
        s.secrets = secrets;
        s.defaults = defaults;
        return s;
    }

    QByteArray userFile() const { return readFileBytes(bridge->userRulesPath()); }
};

template <typename T = QWidget>
T* child(const QWidget* root, const QString& name)
{
    T* w = root ? root->findChild<T*>(name) : nullptr;
    EXPECT_TRUE(w) << name.toStdString();
    return w;
}

inline QString labelText(const QWidget* root, const QString& name)
{
    auto* label = child<QLabel>(root, name);
    return label ? label->text() : QString();
}

// The widgets of a layout in the order shown.
inline QList<QWidget*> laidOut(const QWidget* box)
{
    QList<QWidget*> out;
    for (int i = 0; box && box->layout() && i < box->layout()->count(); ++i)
        if (QWidget* w = box->layout()->itemAt(i)->widget())
            out << w;
    return out;
}

// Replaces the field's text as a person typing or pasting would (textEdited follows).
inline void typeInto(QLineEdit* field, const QString& text)
{
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        field->insert(text);
}

// Clicks the middle of a button once pending layouts have given it its size.
inline void click(QWidget* button)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

inline GatewayRewriteRule makeRule(const QString& from, const QString& to)
{
    GatewayRewriteRule r;
    r.match.host = from;
    r.to.host = to;
    return r;
}
