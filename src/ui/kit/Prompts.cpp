#include "Prompts.h"

#include "DesignTokens.h"
#include "HTTPTransport.h"
#include "PreferenceStore.h"
#include "SymbolIcons.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <QCoroTask>

// ---------------------------------------------------------------------------------------
// Roles and endpoint

namespace FeedbackRoles {

QList<FeedbackRole> allCases()
{
    return {FeedbackRole::developer, FeedbackRole::designer, FeedbackRole::manager,
            FeedbackRole::student, FeedbackRole::researcher, FeedbackRole::other};
}

QString rawValue(FeedbackRole role)
{
    switch (role) {
    case FeedbackRole::developer: return QStringLiteral("Developer");
    case FeedbackRole::designer: return QStringLiteral("Designer");
    case FeedbackRole::manager: return QStringLiteral("Manager");
    case FeedbackRole::student: return QStringLiteral("Student");
    case FeedbackRole::researcher: return QStringLiteral("Researcher");
    case FeedbackRole::other: return QStringLiteral("Other");
    }
    return {};
}

std::optional<FeedbackRole> fromRawValue(const QString& text)
{
    for (FeedbackRole role : allCases())
        if (rawValue(role) == text)
            return role;
    return std::nullopt;
}

QString localized(FeedbackRole role)
{
    switch (role) {
    //% "Developer"
    case FeedbackRole::developer: return qtTrId("feedback.role_developer");
    //% "Designer"
    case FeedbackRole::designer: return qtTrId("feedback.role_designer");
    //% "Manager"
    case FeedbackRole::manager: return qtTrId("feedback.role_manager");
    //% "Student"
    case FeedbackRole::student: return qtTrId("feedback.role_student");
    //% "Researcher"
    case FeedbackRole::researcher: return qtTrId("feedback.role_researcher");
    //% "Other"
    case FeedbackRole::other: return qtTrId("feedback.role_other");
    }
    return {};
}

} // namespace FeedbackRoles

FeedbackEndpoint FeedbackEndpoint::standard()
{
    FeedbackEndpoint e;
    const auto stored = PreferenceStore::shared().string(QString::fromLatin1(preferenceKey));
    e.url = QUrl(stored && !stored->isEmpty() ? *stored : QString::fromLatin1(defaultAddress));
    return e;
}

bool FeedbackEndpoint::isAllowed() const { return isSecureOrLoopbackHTTP(url); }

// ---------------------------------------------------------------------------------------
// Model

namespace {

// One POST; the HTTP status of the answer, or 0 when none came (transport error, time-out,
// an answer over the transport's ceiling). Runs on copies only, so it may outlive the form
// that started it.
QCoro::Task<int> postFeedback(QUrl url, int timeoutMs, QByteArray body)
{
    HTTPRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.setHeader("Content-Type", "application/json");
    request.body = std::move(body);
    request.timeout = std::chrono::milliseconds(timeoutMs);
    try {
        const HTTPResponse response = co_await HTTPTransport::shared().send(std::move(request));
        co_return response.statusCode;
    } catch (const HTTPTransportError&) {
        co_return 0;
    }
}

} // namespace

FeedbackPromptModel::FeedbackPromptModel(FeedbackEndpoint endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
{
}

bool FeedbackPromptModel::hasVisibleText(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char('\t') && c.category() != QChar::Separator_Space)
            return true;
    return false;
}

bool FeedbackPromptModel::canSubmit() const { return hasVisibleText(name) && hasVisibleText(email); }

std::optional<QString> FeedbackPromptModel::errorText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::accepted: return std::nullopt;
    //% "Your feedback wasn't accepted by the feedback service. Please try again later."
    case Outcome::rejected: return qtTrId("feedback.error_rejected");
    //% "Your feedback couldn't be sent: the feedback service didn't answer. Check your connection and try again."
    case Outcome::failed: return qtTrId("feedback.error_failed");
    //% "Your feedback can't be sent: the feedback address isn't a secure one."
    case Outcome::notSent: return qtTrId("feedback.error_not_sent");
    }
    return std::nullopt;
}

void FeedbackPromptModel::finish(Outcome outcome)
{
    m_error = errorText(outcome);
    Q_EMIT stateChanged();
    Q_EMIT finished(outcome);
}

void FeedbackPromptModel::submit()
{
    if (m_submitting || m_thanks)
        return;
    if (!m_endpoint.isAllowed()) {
        finish(Outcome::notSent);
        return;
    }
    m_submitting = true;
    m_error.reset();
    Q_EMIT stateChanged();
    const QJsonObject form{{QStringLiteral("name"), name},
                           {QStringLiteral("role"), FeedbackRoles::rawValue(selectedRole)},
                           {QStringLiteral("email"), email},
                           {QStringLiteral("message"), message}};
    const QByteArray body = QJsonDocument(form).toJson(QJsonDocument::Compact);
    QCoro::connect(postFeedback(m_endpoint.url, m_endpoint.timeoutMs, body), this, [this](int status) {
        m_submitting = false;
        if (status >= 200 && status < 300) {
            m_thanks = true;
            Q_EMIT stateChanged();
            Q_EMIT submitted(name, FeedbackRoles::rawValue(selectedRole), email, message);
            Q_EMIT finished(Outcome::accepted);
            return;
        }
        finish(status == 0 ? Outcome::failed : Outcome::rejected);
    });
}

// ---------------------------------------------------------------------------------------
// Shared faces

namespace {

// A plain button drawn as a filled rounded rectangle with a centred label.
class PromptButton : public KitButton
{
public:
    PromptButton(QString text, QString icon, QFont font, ColorToken fill, ColorToken hoverFill, ColorToken ink, QWidget* parent)
        : KitButton(parent)
        , m_icon(std::move(icon))
        , m_fill(std::move(fill))
        , m_hoverFill(std::move(hoverFill))
        , m_ink(std::move(ink))
    {
        setText(text);
        setFont(font);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void setIcon(const QString& icon) { m_icon = icon; update(); }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(text()) + (m_icon.isEmpty() ? 0 : 15) + 24, fm.height() + 14};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (!isEnabled() && property("dimmed").toBool())
            p.setOpacity(0.5);
        fillRounded(p, rect(), 6, isHovered() && isEnabled() ? m_hoverFill() : m_fill());
        const QFontMetricsF fm(font());
        const double textW = fm.horizontalAdvance(text());
        const double total = textW + (m_icon.isEmpty() ? 0 : 15);
        double x = (width() - total) / 2;
        if (!m_icon.isEmpty()) {
            SymbolIcons::paint(p, QRectF(x, 0, 10, height()), m_icon, 10, m_ink());
            x += 15;
        }
        p.setFont(font());
        p.setPen(m_ink());
        p.drawText(QRectF(x, 0, textW + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        paintFocusRing(p, rect(), 6);
    }

private:
    QString m_icon;
    ColorToken m_fill, m_hoverFill, m_ink;
};

// An underlined text link with no hover look.
class LinkButton : public KitButton
{
public:
    LinkButton(const QString& text, double points, QWidget* parent)
        : KitButton(parent)
    {
        setText(text);
        QFont f = kitFont(points);
        f.setUnderline(true);
        setFont(f);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 4, fontMetrics().height() + 2}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.7));
        p.drawText(rect(), Qt::AlignCenter, text());
        paintFocusRing(p, rect(), 3);
    }
};

QColor secondaryFill(double opacity) { return SystemColors::withAlpha(SystemColors::secondaryLabel(), opacity); }

// The prompts' card: window colour, a faint border, radius 10.
void paintPromptCard(QWidget* w)
{
    QPainter p(w);
    fillRounded(p, w->rect(), 10, SystemColors::windowBackground());
    strokeRoundedInside(p, w->rect(), 10, SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.15), 0.5);
}

// A field's rounded box in the text background colour.
class FieldBox : public QWidget
{
public:
    FieldBox(QWidget* content, int padding, QWidget* parent)
        : QWidget(parent)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(padding, padding, padding, padding);
        content->setParent(this);
        l->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        fillRounded(p, rect(), 6, SystemColors::textBackground());
        strokeRoundedInside(p, rect(), 6, SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.2), 0.5);
    }
};

QLineEdit* plainField(const QString& placeholder, const QString& objectName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setFrame(false);
    field->setFont(kitFont(12));
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(placeholder);
    field->setStyleSheet(QStringLiteral("background: transparent"));
    return field;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Feedback form

FeedbackPromptView::FeedbackPromptView(std::function<void(const QString&, const QString&, const QString&, const QString&)> onSubmit,
                                       std::function<void()> onRemindLater, std::function<void()> onDontAskAgain,
                                       FeedbackEndpoint endpoint, QWidget* parent)
    : QWidget(parent)
    , m_model(new FeedbackPromptModel(std::move(endpoint), this))
{
    setObjectName(QStringLiteral("feedbackPrompt"));
    setFixedWidth(380);
    m_stack = new QStackedLayout(this);

    // Form.
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 18, 0, 14);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 0, 20, 0);
    header->setSpacing(12);
    auto* symbol = new QLabel(form);
    symbol->setPixmap(SymbolIcons::pixmap(QStringLiteral("bubble.left.and.text.bubble.right"), 22, SystemColors::accent(),
                                          devicePixelRatioF()));
    header->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    //% "Share your feedback"
    auto* title = new TokenLabel(qtTrId("feedback.title"), kitFont(13, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, form);
    title->setWordWrap(true);
    //% "Tell us who you are and how Spendlark works for you."
    auto* subtitle = new TokenLabel(qtTrId("feedback.subtitle"), kitFont(11), SystemColors::secondaryLabel, TokenLabel::Role::secondary, form);
    subtitle->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    header->addLayout(texts, 1);
    column->addLayout(header);

    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(20, 0, 20, 0);
    fields->setSpacing(10);
    //% "Your name"
    m_name = plainField(qtTrId("feedback.name_placeholder"), QStringLiteral("feedbackName"), form);
    fields->addWidget(new FieldBox(m_name, 8, form));
    auto* roleRow = new QWidget(form);
    auto* rl = new QHBoxLayout(roleRow);
    rl->setContentsMargins(0, 0, 0, 0);
    //% "I am a"
    const QString roleLabel = qtTrId("feedback.title_label");
    rl->addWidget(new TokenLabel(roleLabel, kitFont(12), SystemColors::secondaryLabel, TokenLabel::Role::secondary, roleRow));
    rl->addStretch(1);
    m_role = new QComboBox(roleRow);
    m_role->setObjectName(QStringLiteral("feedbackRole"));
    m_role->setAccessibleName(roleLabel);
    for (FeedbackRole role : FeedbackRoles::allCases())
        m_role->addItem(FeedbackRoles::localized(role), FeedbackRoles::rawValue(role));
    rl->addWidget(m_role);
    fields->addWidget(new FieldBox(roleRow, 8, form));
    //% "Email or other contact"
    m_email = plainField(qtTrId("feedback.contact_placeholder"), QStringLiteral("feedbackEmail"), form);
    fields->addWidget(new FieldBox(m_email, 8, form));
    m_message = new QPlainTextEdit(form);
    m_message->setObjectName(QStringLiteral("feedbackMessage"));
    m_message->setFrameShape(QFrame::NoFrame);
    m_message->setFont(kitFont(12));
    //% "Anything you would like to tell us (optional)"
    m_message->setPlaceholderText(qtTrId("feedback.message_placeholder"));
    m_message->setAccessibleName(m_message->placeholderText());
    m_message->setStyleSheet(QStringLiteral("background: transparent"));
    m_message->setFixedHeight(80);
    fields->addWidget(new FieldBox(m_message, 4, form));
    column->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->setSpacing(8);
    //% "Remind Me Later"
    auto* later = new PromptButton(qtTrId("feedback.remind_later"), {}, kitFont(11, QFont::Medium), [] { return secondaryFill(0.06); },
                                   [] { return secondaryFill(0.12); }, SystemColors::secondaryLabel, form);
    later->setObjectName(QStringLiteral("feedbackLater"));
    //% "Send"
    auto* submit = new PromptButton(qtTrId("feedback.submit"), QStringLiteral("paperplane.fill"), kitFont(11, QFont::DemiBold),
                                    SystemColors::accent, [] { return SystemColors::withAlpha(SystemColors::accent(), 0.85); },
                                    [] { return QColor(Qt::white); }, form);
    submit->setObjectName(QStringLiteral("feedbackSubmit"));
    m_submit = submit;
    // Why the last send did not go through; the form keeps everything typed.
    m_error = new TokenLabel(QString(), kitFont(11), SystemColors::red, TokenLabel::Role::other, form);
    m_error->setObjectName(QStringLiteral("feedbackError"));
    m_error->setWordWrap(true);
    m_error->setContentsMargins(20, 0, 20, 0);
    m_error->hide();
    column->addWidget(m_error);
    buttons->addWidget(later);
    buttons->addWidget(submit);
    column->addLayout(buttons);
    //% "Don't ask again"
    auto* never = new LinkButton(qtTrId("feedback.never_show"), 10, form);
    never->setObjectName(QStringLiteral("feedbackNever"));
    column->addWidget(never, 0, Qt::AlignHCenter);
    m_stack->addWidget(form);

    // Thanks.
    auto* thanks = new QWidget(this);
    thanks->setObjectName(QStringLiteral("feedbackThanks"));
    auto* tc = new QVBoxLayout(thanks);
    tc->setContentsMargins(24, 24, 24, 24);
    tc->setSpacing(14);
    auto* heart = new QLabel(thanks);
    heart->setAlignment(Qt::AlignCenter);
    heart->setPixmap(SymbolIcons::pixmap(QStringLiteral("heart.fill"), 24, SystemColors::accent(), devicePixelRatioF()));
    tc->addWidget(heart);
    //% "Thank you for your feedback!"
    auto* thanksText = new TokenLabel(qtTrId("feedback.thanks"), kitFont(13, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, thanks);
    thanksText->setAlignment(Qt::AlignCenter);
    thanksText->setWordWrap(true);
    tc->addWidget(thanksText);
    //% "Close"
    auto* close = new PromptButton(qtTrId("common.close"), {}, kitFont(11, QFont::Medium), [] { return secondaryFill(0.06); },
                                   [] { return secondaryFill(0.06); }, SystemColors::secondaryLabel, thanks);
    close->setObjectName(QStringLiteral("feedbackClose"));
    close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tc->addWidget(close, 0, Qt::AlignHCenter);
    m_stack->addWidget(thanks);

    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_model->name = t;
        sync();
    });
    connect(m_email, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_model->email = t;
        sync();
    });
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] { m_model->message = m_message->toPlainText(); });
    connect(m_role, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (const auto role = FeedbackRoles::fromRawValue(m_role->itemData(index).toString()))
            m_model->selectedRole = *role;
    });
    connect(submit, &QAbstractButton::clicked, m_model, &FeedbackPromptModel::submit);
    connect(later, &QAbstractButton::clicked, this, [onRemindLater] {
        if (onRemindLater)
            onRemindLater();
    });
    connect(close, &QAbstractButton::clicked, this, [onRemindLater] {
        if (onRemindLater)
            onRemindLater();
    });
    connect(never, &QAbstractButton::clicked, this, [onDontAskAgain] {
        if (onDontAskAgain)
            onDontAskAgain();
    });
    connect(m_model, &FeedbackPromptModel::stateChanged, this, &FeedbackPromptView::sync);
    connect(m_model, &FeedbackPromptModel::submitted, this,
            [onSubmit](const QString& n, const QString& r, const QString& e, const QString& m) {
                if (onSubmit)
                    onSubmit(n, r, e, m);
            });
    sync();
}

void FeedbackPromptView::sync()
{
    const bool submitting = m_model->isSubmitting();
    //% "Sending…"
    m_submit->setText(submitting ? qtTrId("feedback.submitting") : qtTrId("feedback.submit"));
    static_cast<PromptButton*>(m_submit)->setIcon(submitting ? QString() : QStringLiteral("paperplane.fill"));
    m_submit->setEnabled(!submitting && m_model->canSubmit());
    m_submit->setProperty("dimmed", !m_model->canSubmit());
    m_submit->update();
    const auto error = m_model->errorMessage();
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    if (error && m_error->isVisible())
        announceError();
    m_stack->setCurrentIndex(m_model->showThanks() ? 1 : 0);
}

void FeedbackPromptView::announceError()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(m_error, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void FeedbackPromptView::paintEvent(QPaintEvent*) { paintPromptCard(this); }

// ---------------------------------------------------------------------------------------
// Star prompt

namespace {
class Logo : public QWidget
{
public:
    explicit Logo(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(28, 28);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QSvgRenderer svg(QStringLiteral(":/icons/AppIcon.svg"));
        if (svg.isValid()) {
            QSizeF size = svg.defaultSize();
            size.scale(28, 28, Qt::KeepAspectRatio);
            svg.render(&p, QRectF((28 - size.width()) / 2, (28 - size.height()) / 2, size.width(), size.height()));
        } else {
            SymbolIcons::paint(p, rect(), QStringLiteral("chart.bar.fill"), 24, SystemColors::accent());
        }
    }
};
} // namespace

GitHubStarPromptView::GitHubStarPromptView(std::function<void()> onStar, std::function<void()> onMaybeLater,
                                           std::function<void()> onDontAskAgain, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("starPrompt"));
    setFixedWidth(300);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 12);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 0, 16, 0);
    header->setSpacing(12);
    header->addWidget(new Logo(this), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    //% "Enjoying Spendlark?"
    auto* title = new TokenLabel(qtTrId("github.enjoy_app"), kitFont(13, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, this);
    title->setWordWrap(true);
    //% "A star on GitHub helps others find the project."
    auto* desc = new TokenLabel(qtTrId("github.star_description"), kitFont(11), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
    desc->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(desc);
    header->addLayout(texts, 1);
    column->addLayout(header);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 0, 16, 0);
    buttons->setSpacing(8);
    //% "Maybe Later"
    auto* later = new PromptButton(qtTrId("github.maybe_later"), {}, kitFont(11, QFont::Medium), [] { return secondaryFill(0.06); },
                                   [] { return secondaryFill(0.12); }, SystemColors::secondaryLabel, this);
    later->setObjectName(QStringLiteral("starLater"));
    //% "Star on GitHub"
    auto* star = new PromptButton(qtTrId("github.star_button"), QStringLiteral("star.fill"), kitFont(11, QFont::DemiBold),
                                  SystemColors::accent, [] { return SystemColors::withAlpha(SystemColors::accent(), 0.85); },
                                  [] { return QColor(Qt::white); }, this);
    star->setObjectName(QStringLiteral("starButton"));
    buttons->addWidget(later);
    buttons->addWidget(star);
    column->addLayout(buttons);
    //% "Don't show again"
    auto* never = new LinkButton(qtTrId("github.never_show"), 10, this);
    never->setObjectName(QStringLiteral("starNever"));
    column->addWidget(never, 0, Qt::AlignHCenter);

    auto call = [](const std::function<void()>& f) {
        return [f] {
            if (f)
                f();
        };
    };
    connect(star, &QAbstractButton::clicked, this, call(onStar));
    connect(later, &QAbstractButton::clicked, this, call(onMaybeLater));
    connect(never, &QAbstractButton::clicked, this, call(onDontAskAgain));
}

void GitHubStarPromptView::paintEvent(QPaintEvent*) { paintPromptCard(this); }
