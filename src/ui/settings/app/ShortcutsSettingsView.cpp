#include "ShortcutsSettingsView.h"

#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "SettingsComponents.h"
#include "ShortcutRecorderView.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

struct RowText {
    QString icon;
    QString title;
    QString description;
};

RowText rowText(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::togglePopover:
        return {QStringLiteral("rectangle.topthird.inset.filled"),
                //% "Open popover"
                qtTrId("shortcuts.toggle_popover"),
                //% "Show or hide the usage popover"
                qtTrId("shortcuts.toggle_popover_desc")};
    case ShortcutAction::refresh:
        return {QStringLiteral("clock.arrow.circlepath"),
                //% "Refresh"
                qtTrId("shortcuts.refresh"),
                //% "Fetch usage now"
                qtTrId("shortcuts.refresh_desc")};
    case ShortcutAction::openSettings:
        return {QStringLiteral("gearshape.fill"),
                //% "Open settings"
                qtTrId("shortcuts.open_settings"),
                //% "Open this settings window"
                qtTrId("shortcuts.open_settings_desc")};
    case ShortcutAction::nextProfile:
        return {QStringLiteral("person.2.fill"),
                //% "Next profile"
                qtTrId("shortcuts.next_profile"),
                //% "Switch to the next profile"
                qtTrId("shortcuts.next_profile_desc")};
    }
    return {};
}

} // namespace

ShortcutsSettingsView::ShortcutsSettingsView(QWidget* parent)
    : ShortcutsSettingsView(new ShortcutsSettingsModel, parent)
{
}

ShortcutsSettingsView::ShortcutsSettingsView(ShortcutManager& manager, SharedDataStore& store, QWidget* parent)
    : ShortcutsSettingsView(new ShortcutsSettingsModel(manager, store), parent)
{
}

ShortcutsSettingsView::ShortcutsSettingsView(ShortcutsSettingsModel* pageModel, QWidget* parent)
    : QWidget(parent)
    , m_model(pageModel)
{
    m_model->setParent(this);
    setObjectName(QStringLiteral("ShortcutsSettingsView"));
    AppPageScaffold page(this);
    page.column()->addWidget(new SettingsPageHeader(
        //% "Keyboard Shortcuts"
        qtTrId("shortcuts.title"),
        //% "Global shortcuts that work from any application"
        qtTrId("shortcuts.subtitle"), page.columnWidget()));
    // One line for a session that cannot hold global keys; the recorders stay usable for one that can.
    auto* unavailable = new TokenLabel(
        //% "This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does."
        qtTrId("shortcuts.unavailable"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
        page.columnWidget());
    unavailable->setObjectName(QStringLiteral("unavailable"));
    unavailable->setWordWrap(true);
    page.column()->addWidget(unavailable);

    auto* section = new QWidget(page.columnWidget());
    auto* sl = new QVBoxLayout(section);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(12);
    sl->addWidget(new TokenLabel(qtTrId("shortcuts.title"), DesignTokens::Typography::sectionTitle(), SystemColors::label,
                                 TokenLabel::Role::primary, section));
    auto* rowsBox = new QVBoxLayout;
    rowsBox->setSpacing(8);
    for (const ShortcutAction action : ShortcutsSettingsModel::rows) {
        const RowText text = rowText(action);
        auto* row = new RoundedBox(6, DesignTokens::Colors::cardBackground, {}, section);
        row->setObjectName(QStringLiteral("shortcut_") + rawValue(action));
        auto* outer = new QVBoxLayout(row);
        outer->setContentsMargins(12, 12, 12, 12);
        outer->setSpacing(6);
        auto* h = new QHBoxLayout;
        h->setSpacing(10);
        h->addWidget(new SymbolView(text.icon, 14, DesignTokens::Colors::accent, 20, row));
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        names->addWidget(new TokenLabel(text.title, DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, row));
        auto* desc = new TokenLabel(text.description, DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, row);
        desc->setWordWrap(true);
        names->addWidget(desc);
        h->addLayout(names, 1);
        ShortcutsSettingsModel* model = m_model;
        auto* recorder = new ShortcutRecorderView(
            Binding<std::optional<KeyCombo>>{[model, action] { return model->combo(action); },
                                             [model, action](const std::optional<KeyCombo>& v) { model->setCombo(action, v); }},
            row);
        recorder->setObjectName(QStringLiteral("recorder"));
        recorder->setEnabled(!m_model->isLocked(action));
        if (m_model->isLocked(action)) { // the recorder looks the same when disabled
            auto* faded = new QGraphicsOpacityEffect(recorder);
            faded->setOpacity(0.4);
            recorder->setGraphicsEffect(faded);
        }
        h->addWidget(recorder);
        outer->addLayout(h);
        auto* refused = new TokenLabel(
            //% "In use by another application"
            qtTrId("shortcuts.in_use"), DesignTokens::Typography::caption(), SystemColors::red, TokenLabel::Role::other, row);
        refused->setObjectName(QStringLiteral("refused"));
        refused->setAlignment(Qt::AlignRight);
        outer->addWidget(refused);
        if (m_model->isLocked(action))
            outer->addWidget(makeManagedNote(row));
        rowsBox->addWidget(row);
    }
    sl->addLayout(rowsBox);
    page.column()->addWidget(section);

    auto* info = new QWidget;
    auto* il = new QVBoxLayout(info);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(4);
    il->addWidget(new TokenLabel(
        //% "Shortcuts work everywhere"
        qtTrId("shortcuts.info_title"), DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, info));
    auto* infoDesc = new TokenLabel(
        //% "Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel."
        qtTrId("shortcuts.info_desc"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
        TokenLabel::Role::secondary, info);
    infoDesc->setWordWrap(true);
    il->addWidget(infoDesc);
    page.column()->addWidget(new InfoBox(info, page.columnWidget()));
    page.finish();

    connect(m_model, &ShortcutsSettingsModel::comboChanged, this, &ShortcutsSettingsView::refreshStatus);
    connect(m_model, &ShortcutsSettingsModel::statusChanged, this, &ShortcutsSettingsView::refreshStatus);
    refreshStatus();
}

void ShortcutsSettingsView::refreshStatus()
{
    if (auto* unavailable = findChild<QWidget*>(QStringLiteral("unavailable")))
        unavailable->setVisible(m_model->shortcutsUnavailable());
    // A refused grab shows on its row; the others may have been freed by the same change.
    for (const ShortcutAction action : ShortcutsSettingsModel::rows) {
        auto* row = findChild<QWidget*>(QStringLiteral("shortcut_") + rawValue(action));
        if (!row)
            continue;
        if (auto* refused = row->findChild<QWidget*>(QStringLiteral("refused")))
            refused->setVisible(m_model->isRefused(action));
        if (auto* recorder = row->findChild<ShortcutRecorderView*>(QStringLiteral("recorder")))
            recorder->refresh();
    }
}
