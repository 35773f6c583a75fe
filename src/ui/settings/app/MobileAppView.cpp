#include "MobileAppView.h"

#include "AlertSheetDisplay.h"
#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "MobileInterestClient.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class Badge : public QLabel
{
public:
    explicit Badge(const QString& text, QWidget* parent)
        : QLabel(text, parent)
    {
        QFont f = kitFont(10, QFont::DemiBold);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        setFont(f);
        setContentsMargins(8, 3, 8, 3);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        fillRounded(p, r, r.height() / 2, SystemColors::withAlpha(DesignTokens::Colors::accent(), 0.1));
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, DesignTokens::Colors::accent());
        setPalette(pal);
        p.end();
        QLabel::paintEvent(e);
    }
};

} // namespace

MobileAppView::MobileAppView(QWidget* parent)
    : MobileAppView(MobileInterestClient::shared(), std::make_shared<AlertSheetDisplay>(), parent)
{
}

MobileAppView::MobileAppView(MobileInterestClient& client, std::shared_ptr<ErrorAlertDisplay> alerts, QWidget* parent)
    : QWidget(parent)
    , m_client(client)
    , m_alerts(std::move(alerts))
{
    setObjectName(QStringLiteral("MobileAppView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(
        //% "Mobile App"
        qtTrId("mobile.title"),
        //% "Spendlark on your phone"
        qtTrId("mobile.subtitle"), column));

    auto* hero = new QWidget(column);
    auto* hl = new QVBoxLayout(hero);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(12);
    hl->addWidget(new SymbolView(QStringLiteral("iphone"), 28, DesignTokens::Colors::accent, 0, hero), 0, Qt::AlignHCenter);
    //% "COMING SOON"
    hl->addWidget(new Badge(qtTrId("mobile.coming_soon_badge"), hero), 0, Qt::AlignHCenter);
    page.column()->addWidget(hero);
    page.column()->addWidget(makeDivider(column));

    auto* confirmation = new RoundedBox(6, [] { return SystemColors::withAlpha(SystemColors::green(), 0.1); }, {}, column);
    confirmation->setObjectName(QStringLiteral("confirmation"));
    auto* cr = new QHBoxLayout(confirmation);
    cr->setContentsMargins(12, 12, 12, 12);
    cr->setSpacing(12);
    cr->addWidget(new SymbolView(QStringLiteral("checkmark.seal.fill"), 14, SettingsColors::success, 0, confirmation));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new TokenLabel(
        //% "You're on the list"
        qtTrId("mobile.notified"), DesignTokens::Typography::bodyMedium(), SystemColors::label, TokenLabel::Role::primary, confirmation));
    auto* desc = new TokenLabel(
        //% "We'll let you know when the mobile app is available."
        qtTrId("mobile.notified_desc"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
        TokenLabel::Role::secondary, confirmation);
    desc->setWordWrap(true);
    texts->addWidget(desc);
    cr->addLayout(texts, 1);
    page.column()->addWidget(confirmation);

    auto* cta = new QWidget(column);
    cta->setObjectName(QStringLiteral("callToAction"));
    auto* cl = new QVBoxLayout(cta);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(12);
    auto* message = new TokenLabel(
        //% "Want to check your usage from your phone? Tell us you're interested."
        qtTrId("mobile.cta_message"), DesignTokens::Typography::body(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, cta);
    message->setWordWrap(true);
    cl->addWidget(message);
    page.column()->addWidget(cta);

    auto* privacy = new QWidget(column);
    auto* pr = new QHBoxLayout(privacy);
    pr->setContentsMargins(0, 0, 0, 0);
    pr->setSpacing(8);
    pr->addWidget(new SymbolView(QStringLiteral("lock.shield"), 10, SystemColors::secondaryLabel, 0, privacy));
    auto* privacyText = new TokenLabel(
        //% "No personal data is sent: only that someone is interested."
        qtTrId("mobile.privacy_note"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
        privacy);
    privacyText->setWordWrap(true);
    pr->addWidget(privacyText, 1);
    page.column()->addWidget(privacy);
    page.finish();

    connect(&m_client, &MobileInterestClient::stateChanged, this, &MobileAppView::redraw);
    connect(&m_client, &MobileInterestClient::failed, this, &MobileAppView::showError);
    redraw();
}

void MobileAppView::redraw()
{
    const bool notified = m_client.hasNotified();
    findChild<QWidget*>(QStringLiteral("confirmation"))->setVisible(notified);
    auto* cta = findChild<QWidget*>(QStringLiteral("callToAction"));
    cta->setVisible(!notified);
    // The button's title and symbol follow the request, so it is made again on each change.
    // It may be the button whose click got here, so it goes on a later turn of the loop.
    if (auto* old = cta->findChild<QWidget*>(QStringLiteral("notifyButton"))) {
        old->setObjectName(QString());
        old->hide();
        old->deleteLater();
    }
    if (notified)
        return;
    const bool submitting = m_client.isSubmitting();
    MobileInterestClient* client = &m_client;
    //% "Submitting…"
    const QString submittingText = qtTrId("mobile.submitting");
    //% "Notify Me"
    const QString notifyText = qtTrId("mobile.notify_me");
    auto* button = SettingsButton::primary(submitting ? submittingText : notifyText,
                                           submitting ? std::nullopt : std::optional<QString>(QStringLiteral("bell")),
                                           [client] { client->submit(); }, cta);
    button->setObjectName(QStringLiteral("notifyButton"));
    button->setEnabled(!submitting);
    if (submitting) { // the kit's button looks the same when disabled
        auto* faded = new QGraphicsOpacityEffect(button);
        faded->setOpacity(0.4);
        button->setGraphicsEffect(faded);
    }
    cta->layout()->addWidget(button);
    cta->layout()->setAlignment(button, Qt::AlignLeft);
}

void MobileAppView::showError()
{
    ErrorAlert alert;
    //% "Something went wrong"
    alert.messageText = qtTrId("mobile.error_title");
    //% "Your interest could not be registered. Please try again later."
    alert.informativeText = qtTrId("mobile.error_message");
    //% "OK"
    alert.buttons = {qtTrId("common.ok")};
    m_alerts->present(alert, window(), [](const QString&) {});
}
