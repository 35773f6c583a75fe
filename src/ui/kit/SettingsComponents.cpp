#include "SettingsComponents.h"

#include "DesignTokens.h"
#include "KitWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

SettingsPageHeader::SettingsPageHeader(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* t = new TokenLabel(title, DesignTokens::Typography::pageTitle(), SystemColors::label, TokenLabel::Role::primary, this);
    t->setObjectName(QStringLiteral("pageTitle"));
    t->setWordWrap(true);
    auto* s = new TokenLabel(subtitle, DesignTokens::Typography::pageSubtitle(), SystemColors::secondaryLabel,
                             TokenLabel::Role::secondary, this);
    s->setObjectName(QStringLiteral("pageSubtitle"));
    s->setWordWrap(true);
    layout->addWidget(t);
    layout->addWidget(s);
}

void SettingsCardFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    fillRounded(p, r, 8, DesignTokens::Colors::cardBackground());
    strokeRoundedInside(p, r, 8, DesignTokens::Colors::cardBorder(), 1);
}

SettingsSectionCard::SettingsSectionCard(const QString& title, const std::optional<QString>& subtitle, QWidget* content,
                                         QWidget* parent)
    : SettingsCardFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    auto* h = new QVBoxLayout(header);
    h->setContentsMargins(16, 16, 16, 20);
    h->setSpacing(4);
    auto* t = new TokenLabel(title, DesignTokens::Typography::sectionTitle(), SystemColors::secondaryLabel,
                             TokenLabel::Role::secondary, header);
    t->setObjectName(QStringLiteral("cardTitle"));
    t->setWordWrap(true);
    h->addWidget(t);
    if (subtitle) {
        auto* s = new TokenLabel(*subtitle, DesignTokens::Typography::sectionSubtitle(), SystemColors::secondaryLabel,
                                 TokenLabel::Role::secondary, header);
        s->setObjectName(QStringLiteral("cardSubtitle"));
        s->setWordWrap(true);
        h->addWidget(s);
    }
    layout->addWidget(header);
    layout->addWidget(makeDivider(this));

    auto* body = new QWidget(this);
    auto* b = new QVBoxLayout(body);
    b->setContentsMargins(16, 16, 16, 16);
    if (content) {
        content->setParent(body);
        b->addWidget(content);
    }
    layout->addWidget(body);
}

SettingsContentCard::SettingsContentCard(QWidget* content, QWidget* parent)
    : SettingsCardFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    if (content) {
        content->setParent(this);
        layout->addWidget(content);
    }
}

BulletPoint::BulletPoint(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* bullet = new QLabel(QString(QChar(0x2022)), this);
    bullet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("bulletText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(bullet, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
}
