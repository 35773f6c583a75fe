#pragma once

#include <QString>
#include <QWidget>

#include <optional>

// The skeleton of every settings page: a header, titled cards, plain cards and bullet lines.
// Texts are shown as given (the page localises them).

class SettingsPageHeader : public QWidget
{
    Q_OBJECT
public:
    SettingsPageHeader(const QString& title, const QString& subtitle, QWidget* parent = nullptr);
};

// Draws the card's rounded background and border behind its layout.
class SettingsCardFrame : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class SettingsSectionCard : public SettingsCardFrame
{
    Q_OBJECT
public:
    // Takes ownership of content.
    SettingsSectionCard(const QString& title, const std::optional<QString>& subtitle, QWidget* content,
                        QWidget* parent = nullptr);
};

class SettingsContentCard : public SettingsCardFrame
{
    Q_OBJECT
public:
    explicit SettingsContentCard(QWidget* content, QWidget* parent = nullptr);
};

// "•" and a text that wraps, both in the font and colour the page sets around it.
class BulletPoint : public QWidget
{
    Q_OBJECT
public:
    explicit BulletPoint(const QString& text, QWidget* parent = nullptr);
};
