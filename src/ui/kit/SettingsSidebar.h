#pragma once

#include "Binding.h"
#include "KitWidgets.h"
#include "Profile.h"
#include "SettingsContext.h"
#include "SettingsSection.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QComboBox;
class QVBoxLayout;

// One row face of the sidebar: a symbol, a caption and the selected / hovered fills. The
// sidebar's rows are page tabs for assistive technologies.
class SidebarRow : public KitButton
{
    Q_OBJECT
public:
    SidebarRow(const QString& icon, const QString& title, QWidget* parent = nullptr);
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    QString title() const { return m_title; }
    QString icon() const { return m_icon; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}
    virtual QColor iconColor() const;
    virtual std::optional<QColor> dotColor() const { return std::nullopt; }

private:
    QString m_icon;
    QString m_title;
};

// A credential card: the row face with a status dot, green when the credential is configured.
class CredentialMiniCard : public SidebarRow
{
    Q_OBJECT
public:
    CredentialMiniCard(const QString& icon, const QString& title, bool isConnected, bool isSelected, QWidget* parent = nullptr);
    bool isConnected() const { return m_connected; }
    void setConnected(bool connected);

protected:
    QColor iconColor() const override;
    std::optional<QColor> dotColor() const override;

private:
    void updateAccessibleName();
    bool m_connected = false;
};

// The face of a profile-page button: the card's metrics without the dot.
class SettingMiniButton : public SidebarRow
{
    Q_OBJECT
public:
    SettingMiniButton(const QString& icon, const QString& title, bool isSelected, QWidget* parent = nullptr);
};

// One application page in the sidebar's list.
class SidebarItem : public SidebarRow
{
    Q_OBJECT
public:
    SidebarItem(const QString& icon, const QString& title, const QString& description, bool isSelected,
                std::function<void()> action, QWidget* parent = nullptr);
};

// The active profile's five credential cards.
class ProfileCredentialCardsRow : public QWidget
{
    Q_OBJECT
public:
    ProfileCredentialCardsRow(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent = nullptr);

    // What card `index` (0-4) shows as configured.
    static bool isConnected(int index, const std::optional<ProfileCredentials>& credentials,
                            const std::optional<Profile>& activeProfile, bool ingestKeyStored);
    static SettingsSection section(int index);

    // Re-reads the live sources (active profile; the secret store for the ingest key) and the
    // selection. Called at each rebuild of the sidebar, never while painting.
    void refresh();
    // Loads the active profile's stored credentials (cards 1 and 2).
    void loadCredentials();

    CredentialMiniCard* card(int index) const { return m_cards.value(index); }
    const std::optional<ProfileCredentials>& credentials() const { return m_credentials; }

private:
    Binding<SettingsSection> m_selection;
    SettingsContext m_context;
    QList<CredentialMiniCard*> m_cards;
    std::optional<ProfileCredentials> m_credentials;
    std::optional<QUuid> m_loadedFor;
};

// The framed box of the active profile: picker, credential cards and profile pages.
class ProfileSectionContainer : public QWidget
{
    Q_OBJECT
public:
    ProfileSectionContainer(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent = nullptr);

    // Re-reads the flags; rebuilds the blocks whose contents changed and updates the rest.
    void refresh();

    QComboBox* picker() const { return m_picker; }
    ProfileCredentialCardsRow* cards() const { return m_cards; }
    QList<SettingMiniButton*> profileButtons() const { return m_profileButtons; }
    QList<QWidget*> focusOrder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void fillPicker();

    Binding<SettingsSection> m_selection;
    SettingsContext m_context;
    QVBoxLayout* m_layout = nullptr;
    QComboBox* m_picker = nullptr;
    ProfileCredentialCardsRow* m_cards = nullptr;
    QList<SettingMiniButton*> m_profileButtons;
    bool m_builtPicker = false;
    QList<SettingsSection> m_builtSections;
    bool m_built = false;
};

// The list of application pages.
class AppSettingsSection : public QWidget
{
    Q_OBJECT
public:
    AppSettingsSection(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent = nullptr);
    void refresh();
    QList<SidebarItem*> items() const { return m_items; }

private:
    Binding<SettingsSection> m_selection;
    SettingsContext m_context;
    QVBoxLayout* m_layout = nullptr;
    QList<SidebarItem*> m_items;
    QList<SettingsSection> m_built;
    bool m_isBuilt = false;
};

class BottomBarSection;

// One button of the bottom bar: a symbol over a small caption.
class BottomBarButton : public KitButton
{
    Q_OBJECT
public:
    BottomBarButton(BottomBarSection* bar, const QString& key, const QString& icon, const QString& label,
                    std::optional<QColor> hoverColor, QWidget* parent = nullptr);
    QString key() const { return m_key; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    BottomBarSection* m_bar;
    QString m_key;
    QString m_icon;
    QString m_label;
    std::optional<QColor> m_hoverColor;
};

// The version line, the Debug and About buttons and Quit.
class BottomBarSection : public QWidget
{
    Q_OBJECT
public:
    BottomBarSection(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent = nullptr);
    void refresh();

    // The raw value of the section under the pointer, "quit" over Quit, or none.
    std::optional<QString> hoveredItem() const { return m_hoveredItem; }
    void setHoveredItem(const std::optional<QString>& item);
    QList<BottomBarButton*> buttons() const { return m_buttons; }

private:
    Binding<SettingsSection> m_selection;
    SettingsContext m_context;
    QWidget* m_row = nullptr;
    QList<BottomBarButton*> m_buttons;
    QList<SettingsSection> m_built;
    bool m_isBuilt = false;
    std::optional<QString> m_hoveredItem;
};

// The settings window's left column: window buttons, the profile box, the application pages
// and the bottom bar. Up and Down move the focus through its entries.
class SettingsSidebar : public QWidget
{
    Q_OBJECT
public:
    SettingsSidebar(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent = nullptr);

    // A rebuild: flags and live card states are read afresh; selection looks follow.
    void refresh();

    ProfileSectionContainer* profileBlock() const { return m_profile; }
    AppSettingsSection* appBlock() const { return m_app; }
    BottomBarSection* bottomBar() const { return m_bottom; }
    // Every focusable entry, top to bottom.
    QList<QWidget*> entries() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installNavigation();

    ProfileSectionContainer* m_profile = nullptr;
    AppSettingsSection* m_app = nullptr;
    BottomBarSection* m_bottom = nullptr;
};
