#include "AboutView.h"

#include "AlertSheetDisplay.h"
#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "ErrorPresenter.h"
#include "Prompts.h"
#include "Sheet.h"
#include "SymbolIcons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

ContributorAvatar::ContributorAvatar(Contributor contributor, AboutModel& model, QWidget* parent)
    : QAbstractButton(parent)
    , m_contributor(std::move(contributor))
    , m_model(model)
{
    setObjectName(QStringLiteral("avatar_%1").arg(m_contributor.id));
    setToolTip(m_contributor.login);
    setFixedSize(40, 40);
    setCursor(Qt::PointingHandCursor);
}

void ContributorAvatar::loadAvatar()
{
    m_loading = true;
    update();
    m_model.loadAvatar(m_contributor, this, [this](const QImage& image) {
        if (!image.isNull())
            m_image = image;
        m_loading = false;
        update();
    });
}

void ContributorAvatar::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    loadAvatar();
}

void ContributorAvatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r(0, 0, 40, 40);
    QPainterPath circle;
    circle.addEllipse(r);
    if (!m_image.isNull()) {
        p.setClipPath(circle);
        const QImage scaled = m_image.scaled(QSize(40, 40) * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRectF source((scaled.width() - 40 * devicePixelRatioF()) / 2, (scaled.height() - 40 * devicePixelRatioF()) / 2,
                            40 * devicePixelRatioF(), 40 * devicePixelRatioF());
        p.drawImage(r, scaled, source);
        return;
    }
    p.fillPath(circle, SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.1));
    if (m_loading) {
        // A small still spinner: three dots.
        p.setPen(Qt::NoPen);
        p.setBrush(SystemColors::secondaryLabel());
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(20 + i * 6, 20), 1.6, 1.6);
        return;
    }
    SymbolIcons::paint(p, r, QStringLiteral("person.2.fill"), 16, SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.3));
}

namespace {

// A row of the links section: symbol, title, and the trailing arrow.
class LinkButton : public KitButton
{
public:
    LinkButton(const QString& name, const QString& title, const QString& icon, std::function<void()> action, QWidget* parent)
        : KitButton(parent)
    {
        setObjectName(name);
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 2, 0, 2);
        row->setSpacing(10);
        row->addWidget(new SymbolView(icon, 12, SystemColors::secondaryLabel, 16, this));
        auto* t = new TokenLabel(title, DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, this);
        t->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(t);
        row->addStretch(1);
        row->addWidget(new SymbolView(QStringLiteral("arrow.up.right"), 9, SystemColors::secondaryLabel, 0, this));
        connect(this, &QAbstractButton::clicked, this, [action] { action(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isHovered())
            fillRounded(p, QRectF(rect()), 4, DesignTokens::Colors::cardBackground());
        if (hasFocus())
            paintFocusRing(p, QRectF(rect()), 4);
    }
};

// A borderless text button with a leading symbol, in blue (or the secondary colour when off).
class PlainButton : public KitButton
{
public:
    PlainButton(const QString& name, const QString& title, const QString& icon, double iconPoints, double textPoints, QWidget* parent)
        : KitButton(parent)
        , m_title(title)
        , m_icon(icon)
        , m_iconPoints(iconPoints)
        , m_font(kitFont(textPoints))
    {
        setObjectName(name);
        setText(title);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(m_font);
        return {int(m_iconPoints) + 4 + fm.horizontalAdvance(m_title) + 4, fm.height() + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = isEnabled() ? SystemColors::blue() : SystemColors::secondaryLabel();
        SymbolIcons::paint(p, QRectF(0, (height() - m_iconPoints) / 2, m_iconPoints, m_iconPoints), m_icon, m_iconPoints, ink);
        p.setPen(ink);
        p.setFont(m_font);
        p.drawText(QRectF(m_iconPoints + 4, 0, width() - m_iconPoints - 4, height()), Qt::AlignVCenter | Qt::AlignLeft, m_title);
        if (hasFocus())
            paintFocusRing(p, QRectF(rect()), 3);
    }

private:
    QString m_title;
    QString m_icon;
    double m_iconPoints;
    QFont m_font;
};

} // namespace

namespace {

AboutModel::Services withAvatars(AboutModel::Services services, HTTPTransport& avatars)
{
    services.avatars = &avatars;
    return services;
}

} // namespace

AboutView::AboutView(QWidget* parent)
    : AboutView(AboutModel::Services::standard(), std::make_shared<AlertSheetDisplay>(), parent)
{
}

AboutView::AboutView(AboutModel::Services services, HTTPTransport& avatars, std::shared_ptr<ErrorAlertDisplay> alerts, QWidget* parent)
    : AboutView(withAvatars(std::move(services), avatars), std::move(alerts), parent)
{
}

AboutView::AboutView(AboutModel::Services services, std::shared_ptr<ErrorAlertDisplay> alerts, QWidget* parent)
    : QWidget(parent)
    , m_model(new AboutModel(std::move(services), this))
    , m_alerts(std::move(alerts))
{
    setObjectName(QStringLiteral("AboutView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();

    auto* header = new QWidget(column);
    auto* hl = new QVBoxLayout(header);
    hl->setContentsMargins(0, 16, 0, 0);
    hl->setSpacing(12);
    auto* logo = new QLabel(header);
    logo->setPixmap(QIcon(QStringLiteral(":/icons/AppIcon.svg")).pixmap(64, 64));
    logo->setFixedSize(64, 64);
    hl->addWidget(logo, 0, Qt::AlignHCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    auto centred = [&](QLabel* l) {
        l->setAlignment(Qt::AlignHCenter);
        names->addWidget(l, 0, Qt::AlignHCenter);
        return l;
    };
    //% "Spendlark"
    centred(new TokenLabel(qtTrId("app.name"), DesignTokens::Typography::pageTitle(), SystemColors::label, TokenLabel::Role::primary, header));
    //% "Version %1"
    centred(new TokenLabel(qtTrId("about.version").arg(m_model->version()), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                           TokenLabel::Role::secondary, header))
        ->setObjectName(QStringLiteral("versionLine"));
    auto* build = new TokenLabel(m_model->buildDetails(), kitFont(10, QFont::Normal, true),
                                 [] { return SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.7); }, TokenLabel::Role::secondary, header);
    build->setObjectName(QStringLiteral("buildLine"));
    build->setTextInteractionFlags(Qt::TextSelectableByMouse);
    centred(build);
    auto* update = new PlainButton(QStringLiteral("checkUpdatesButton"),
                                   //% "Check for Updates"
                                   qtTrId("about.check_updates"), QStringLiteral("arrow.down.circle.fill"), 10, 11, header);
    const bool allowed = m_model->checksAllowed();
    update->setEnabled(allowed);
    update->setToolTip(allowed ? QString() : //% "Updates are managed by your organization."
                                             qtTrId("updates.managed_tooltip"));
    connect(update, &QAbstractButton::clicked, m_model, &AboutModel::checkForUpdates);
    names->addSpacing(4);
    names->addWidget(update, 0, Qt::AlignHCenter);
    hl->addLayout(names);
    page.column()->addWidget(header);
    page.column()->addWidget(makeDivider(column));

    m_contributorsBox = new QWidget(column);
    m_contributorsBox->setObjectName(QStringLiteral("contributors"));
    new QVBoxLayout(m_contributorsBox);
    m_contributorsBox->layout()->setContentsMargins(0, 0, 0, 0);
    page.column()->addWidget(m_contributorsBox);

    auto* links = new QWidget(column);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(12);
    //% "Links"
    ll->addWidget(new TokenLabel(qtTrId("about.links"), DesignTokens::Typography::sectionTitle(), SystemColors::label, TokenLabel::Role::primary, links));
    auto* rows = new QVBoxLayout;
    rows->setSpacing(8);
    AboutModel* model = m_model;
    //% "Star on GitHub"
    rows->addWidget(new LinkButton(QStringLiteral("link_star"), qtTrId("about.star_github"), QStringLiteral("star.fill"), [model] { model->openRepository(); }, links));
    //% "Report an Issue"
    rows->addWidget(new LinkButton(QStringLiteral("link_issue"), qtTrId("about.report_issue"), QStringLiteral("exclamationmark.triangle.fill"),
                                   [model] { model->openIssues(); }, links));
    //% "Send Feedback"
    rows->addWidget(new LinkButton(QStringLiteral("link_feedback"), qtTrId("about.send_feedback"), QStringLiteral("bubble.left.and.text.bubble.right"),
                                   [this] { showFeedback(); }, links));
    rows->addWidget(makeDivider(links));
    //% "Run Setup Wizard"
    rows->addWidget(new LinkButton(QStringLiteral("link_wizard"), qtTrId("about.run_setup_wizard"), QStringLiteral("sparkles"),
                                   [model] { model->runSetupWizard(); }, links));
    //% "Reset App Data"
    rows->addWidget(new LinkButton(QStringLiteral("link_reset"), qtTrId("about.reset_app_data"), QStringLiteral("xmark.octagon.fill"),
                                   [this] { confirmReset(); }, links));
    ll->addLayout(rows);
    page.column()->addWidget(links);
    page.finish();

    connect(m_model, &AboutModel::contributorsChanged, this, &AboutView::drawContributors);
    drawContributors();
}

void AboutView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
}

void AboutView::drawContributors()
{
    auto* box = m_contributorsBox->layout();
    while (QLayoutItem* item = box->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const AboutModel::ContributorsForm form = m_model->contributorsForm();
    m_contributorsBox->setVisible(form != AboutModel::ContributorsForm::hidden);
    if (form == AboutModel::ContributorsForm::hidden)
        return;
    auto* section = new QWidget(m_contributorsBox);
    section->setObjectName(QStringLiteral("contributorsSection"));
    auto* sl = new QVBoxLayout(section);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(12);
    const int count = form == AboutModel::ContributorsForm::list ? int(m_model->contributors().size()) : 0;
    //% "Contributors (%1)"
    QString heading = qtTrId("about.contributors").arg(count);
    if (form == AboutModel::ContributorsForm::loading)
        //% "Loading contributors…"
        heading = qtTrId("about.contributors_loading");
    auto* title = new TokenLabel(heading, DesignTokens::Typography::sectionTitle(), SystemColors::label, TokenLabel::Role::primary, section);
    title->setObjectName(QStringLiteral("contributorsHeading"));
    sl->addWidget(title);
    switch (form) {
    case AboutModel::ContributorsForm::list: {
        auto* grid = new QWidget(section);
        grid->setObjectName(QStringLiteral("contributorsGrid"));
        auto* gl = new QGridLayout(grid);
        gl->setContentsMargins(0, 0, 0, 0);
        gl->setHorizontalSpacing(8);
        gl->setVerticalSpacing(8);
        // Columns 40–44 points wide with 8 between them, across the page's column.
        const int width = std::max(48, m_contributorsBox->parentWidget()->width() - 56);
        const int columns = std::max(1, (width + 8) / 52);
        int i = 0;
        AboutModel* model = m_model;
        for (const Contributor& c : m_model->contributors()) {
            auto* avatar = new ContributorAvatar(c, *m_model, grid);
            connect(avatar, &QAbstractButton::clicked, model, [model, c] { model->openProfile(c); });
            gl->addWidget(avatar, i / columns, i % columns, Qt::AlignCenter);
            ++i;
        }
        gl->setColumnStretch(columns, 1);
        sl->addWidget(grid);
        break;
    }
    case AboutModel::ContributorsForm::loading: {
        auto* busy = new QProgressBar(section);
        busy->setObjectName(QStringLiteral("contributorsLoading"));
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setFixedSize(80, 6);
        sl->addSpacing(12);
        sl->addWidget(busy, 0, Qt::AlignHCenter);
        sl->addSpacing(12);
        break;
    }
    case AboutModel::ContributorsForm::failed: {
        auto* row = new QHBoxLayout;
        //% "Could not load contributors."
        auto* text = new TokenLabel(qtTrId("about.contributors_failed"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, section);
        text->setObjectName(QStringLiteral("contributorsFailed"));
        row->addWidget(text);
        row->addStretch(1);
        //% "Retry"
        auto* retry = new PlainButton(QStringLiteral("contributorsRetry"), qtTrId("common.retry"), QStringLiteral("clock.arrow.circlepath"), 10, 11, section);
        connect(retry, &QAbstractButton::clicked, m_model, &AboutModel::fetchContributors);
        row->addWidget(retry);
        sl->addLayout(row);
        break;
    }
    case AboutModel::ContributorsForm::hidden:
        break;
    }
    box->addWidget(section);
}

void AboutView::showFeedback()
{
    if (m_feedback)
        return;
    AboutModel* model = m_model;
    QPointer<AboutView> self(this);
    auto* form = new FeedbackPromptView(
        [model, self](const QString&, const QString&, const QString&, const QString&) {
            model->feedbackSubmitted();
            // The thanks stays in view for a moment unless its own close ends it sooner.
            QTimer::singleShot(1500, model, [self] {
                if (self)
                    self->closeFeedback();
            });
        },
        [model, self] {
            model->feedbackRemindLater();
            if (self)
                self->closeFeedback();
        },
        [model, self] {
            model->feedbackDontAskAgain();
            if (self)
                self->closeFeedback();
        });
    m_feedback = new Sheet(window(), form);
    m_feedback->setObjectName(QStringLiteral("feedbackSheet"));
    m_feedback->setAttribute(Qt::WA_DeleteOnClose);
    m_feedback->present();
}

void AboutView::closeFeedback()
{
    if (m_feedback)
        m_feedback->close();
}

void AboutView::confirmReset()
{
    //% "Cancel"
    const QString cancel = qtTrId("common.cancel");
    //% "Reset"
    const QString confirm = qtTrId("about.reset_confirm");
    ErrorAlert alert;
    //% "Reset all app data?"
    alert.messageText = qtTrId("about.reset_confirmation_title");
    //% "All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept."
    alert.informativeText = qtTrId("about.reset_confirmation_message");
    alert.style = ErrorAlertStyle::critical;
    alert.buttons = {cancel, confirm};
    QPointer<AboutModel> model(m_model);
    m_alerts->present(alert, window(), [model, confirm](const QString& button) {
        if (model && button == confirm)
            model->resetAppData();
    });
}
