// The cleanup card of a build without the cleanup service: it says so, and offers nothing.
#include "DebugCleanupSection.h"

#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>

QWidget* makeLegacyCleanupSection(const DebugServices&, QWidget* parent)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto* button = new SettingsButton(QStringLiteral("Perform Cleanup"), QStringLiteral("trash"),
                                      SettingsButton::SettingsButtonVariant::primary, {}, content);
    button->setObjectName(QStringLiteral("performCleanupButton"));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setEnabled(false);
    row->addWidget(button);
    row->addStretch(1);
    //% "Cleanup is not available in this build."
    auto* card = new SettingsSectionCard(QStringLiteral("Legacy Artifact Cleanup"), qtTrId("debug.cleanup.unavailable"), content, parent);
    card->setObjectName(QStringLiteral("cleanupCard"));
    return card;
}
