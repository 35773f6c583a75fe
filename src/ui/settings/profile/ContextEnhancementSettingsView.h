#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

class ContextEnhancementManager;
class SettingToggle;

// The per-user prompt context enhancement switch. The monitor reads it only when it starts,
// so a change asks for a relaunch. A value the policy forces is shown locked.
class ContextEnhancementModel : public QObject
{
    Q_OBJECT
public:
    explicit ContextEnhancementModel(ContextEnhancementManager& manager, QObject* parent = nullptr);

    bool contextEnhancementEnabled() const { return m_enabled; }
    bool isManaged() const { return m_isManaged; }
    bool showContextEnhancementRelaunchNotice() const { return m_showNotice; }

    // Re-reads both values; a change of the switch this causes is handled like a user's.
    void pageShown();
    void setContextEnhancementEnabled(bool enabled);
    void dismissNotice();

Q_SIGNALS:
    void changed();
    void relaunchNoticeRequested();

private:
    ContextEnhancementManager& m_manager;
    bool m_enabled;
    bool m_isManaged;
    bool m_showNotice = false;
};

class ContextEnhancementSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit ContextEnhancementSettingsView(QWidget* parent = nullptr);
    explicit ContextEnhancementSettingsView(ContextEnhancementManager& manager, QWidget* parent = nullptr);
    ContextEnhancementModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showNotice();

    ContextEnhancementModel* m_model;
    SettingToggle* m_toggle = nullptr;
    QWidget* m_note = nullptr;
};
