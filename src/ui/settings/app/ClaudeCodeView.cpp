#include "ClaudeCodeView.h"

#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "SettingToggle.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "SymbolIcons.h"
#include "ToggleSwitch.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class IconButton : public KitButton
{
public:
    IconButton(const QString& symbol, QWidget* parent)
        : KitButton(parent)
        , m_symbol(symbol)
    {
        setFixedSize(16, 16);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        SymbolIcons::paint(p, QRectF(rect()), m_symbol, 12, SystemColors::secondaryLabel());
    }

private:
    QString m_symbol;
};

} // namespace

ClaudeCodeView::ClaudeCodeView(QWidget* parent)
    : ClaudeCodeView(new ClaudeCodeModel, parent)
{
}

ClaudeCodeView::ClaudeCodeView(StatuslineService& service, SharedDataStore& store,
                               std::function<std::optional<Profile>()> activeProfile, QWidget* parent)
    : ClaudeCodeView(new ClaudeCodeModel(service, store, std::move(activeProfile)), parent)
{
}

ClaudeCodeView::ClaudeCodeView(ClaudeCodeModel* pageModel, QWidget* parent)
    : QWidget(parent)
    , m_model(pageModel)
{
    m_model->setParent(this);
    setObjectName(QStringLiteral("ClaudeCodeView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(
        //% "Claude Code"
        qtTrId("claudecode.title"),
        //% "Show your usage in the Claude Code status line"
        qtTrId("claudecode.subtitle"), column));

    auto* sample = new RoundedBox(8, DesignTokens::Colors::cardBackground, {}, column);
    auto* sl = new QVBoxLayout(sample);
    sl->setContentsMargins(16, 16, 16, 16);
    sl->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->addWidget(new SymbolView(QStringLiteral("sparkles"), 13, SystemColors::label, 0, sample));
    //% "Preview"
    top->addWidget(new TokenLabel(qtTrId("claudecode.preview_label"), DesignTokens::Typography::sectionTitle(), SystemColors::label,
                                  TokenLabel::Role::primary, sample));
    top->addStretch(1);
    //% "Updates in real time"
    top->addWidget(new TokenLabel(qtTrId("ui.updates_realtime"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                  TokenLabel::Role::secondary, sample));
    sl->addLayout(top);
    auto* previewBox = new RoundedBox(6, [] { return SystemColors::withAlpha(DesignTokens::Colors::accent(), 0.05); },
                                      [] { return SystemColors::withAlpha(DesignTokens::Colors::accent(), 0.2); }, sample);
    auto* pl = new QVBoxLayout(previewBox);
    pl->setContentsMargins(12, 12, 12, 12);
    auto* preview = new TokenLabel(QString(), DesignTokens::Typography::monospaced(), DesignTokens::Colors::accent, TokenLabel::Role::other, previewBox);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setWordWrap(true);
    pl->addWidget(preview);
    sl->addWidget(previewBox);
    auto* previewDesc = new TokenLabel(
        //% "A sample of what Claude Code will show with these components."
        qtTrId("claudecode.preview_description"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
        TokenLabel::Role::secondary, sample);
    previewDesc->setWordWrap(true);
    sl->addWidget(previewDesc);
    page.column()->addWidget(sample);

    auto* body = new QWidget;
    auto* bl = new QVBoxLayout(body);
    bl->setContentsMargins(16, 12, 16, 16);
    bl->setSpacing(12);
    ClaudeCodeModel* model = m_model;
    using S = StatuslineSwitch;
    auto toggle = [&](S s, const QString& title, const std::optional<QString>& description, QVBoxLayout* into, int indent) {
        auto* t = new SettingToggle(title, description, std::nullopt,
                                    Binding<bool>{[model, s] { return model->value(s); }, [model, s](const bool& v) { model->setValue(s, v); }},
                                    body);
        t->setObjectName(QStringLiteral("switch_") + ClaudeCodeModel::preferenceKey(s));
        t->setEnabled(!model->isLocked(s));
        auto* holder = new QWidget(body);
        auto* hl = new QVBoxLayout(holder);
        hl->setContentsMargins(indent, 0, 0, 0);
        hl->setSpacing(4);
        hl->addWidget(t);
        if (model->isLocked(s))
            hl->addWidget(makeManagedNote(holder));
        into->addWidget(holder);
        return holder;
    };
    //% "Directory"
    toggle(S::directory, qtTrId("claudecode.component_directory"), std::nullopt, bl, 0);
    //% "Git branch"
    toggle(S::branch, qtTrId("claudecode.component_branch"), std::nullopt, bl, 0);
    //% "Model"
    toggle(S::model, qtTrId("claudecode.component_model"), std::nullopt, bl, 0);
    //% "Profile"
    toggle(S::profile, qtTrId("claudecode.component_profile"), std::nullopt, bl, 0);
    auto* contextBox = new QVBoxLayout;
    contextBox->setSpacing(8);
    //% "Context window"
    toggle(S::context, qtTrId("claudecode.component_context"), std::nullopt, contextBox, 0);
    //% "As tokens"
    toggle(S::contextAsTokens, qtTrId("claudecode.component_context_tokens"),
           //% "Show the context fill as a token count instead of a percentage"
           qtTrId("claudecode.context_info"), contextBox, 16)
        ->setObjectName(QStringLiteral("contextRefinement"));
    bl->addLayout(contextBox);
    auto* usageBox = new QVBoxLayout;
    usageBox->setSpacing(8);
    //% "Usage"
    toggle(S::usage, qtTrId("claudecode.component_usage"), std::nullopt, usageBox, 0);
    auto* usageRefinements = new QWidget(body);
    usageRefinements->setObjectName(QStringLiteral("usageRefinements"));
    auto* ul = new QVBoxLayout(usageRefinements);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(8);
    //% "Progress bar"
    toggle(S::progressBar, qtTrId("claudecode.component_progressbar"), std::nullopt, ul, 16);
    //% "Reset time"
    toggle(S::resetTime, qtTrId("claudecode.component_resettime"), std::nullopt, ul, 16);
    usageBox->addWidget(usageRefinements);
    bl->addLayout(usageBox);
    bl->addWidget(makeDivider(body));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* apply = new SettingsButton(
        //% "Apply"
        qtTrId("claudecode.button_apply"), std::nullopt, SettingsButton::SettingsButtonVariant::primary, [model] { model->applyConfiguration(); }, body);
    apply->setObjectName(QStringLiteral("applyButton"));
    apply->setMinimumWidth(70);
    auto* reset = new SettingsButton(
        //% "Reset"
        qtTrId("claudecode.button_reset"), std::nullopt, SettingsButton::SettingsButtonVariant::secondary, [model] { model->resetConfiguration(); }, body);
    reset->setObjectName(QStringLiteral("resetButton"));
    reset->setMinimumWidth(70);
    buttons->addWidget(apply);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    bl->addLayout(buttons);

    auto* message = new RoundedBox(4, [model] { return SystemColors::withAlpha(model->isSuccess() ? SystemColors::green() : SystemColors::red(), 0.08); },
                                   {}, body);
    message->setObjectName(QStringLiteral("messageRow"));
    auto* ml = new QHBoxLayout(message);
    ml->setContentsMargins(8, 8, 8, 8);
    ml->setSpacing(10);
    auto* messageSymbol = new SymbolView(QString(), 12, SystemColors::label, 0, message);
    messageSymbol->setObjectName(QStringLiteral("messageSymbol"));
    ml->addWidget(messageSymbol);
    auto* messageText = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::label, TokenLabel::Role::primary, message);
    messageText->setObjectName(QStringLiteral("messageText"));
    messageText->setWordWrap(true);
    ml->addWidget(messageText, 1);
    auto* dismiss = new IconButton(QStringLiteral("xmark.circle.fill"), message);
    dismiss->setObjectName(QStringLiteral("dismissMessage"));
    connect(dismiss, &QAbstractButton::clicked, model, &ClaudeCodeModel::dismissMessage);
    ml->addWidget(dismiss);
    bl->addWidget(message);

    auto* notes = new QVBoxLayout;
    notes->setSpacing(4);
    for (const QString& text : {
             //% "Requires a Claude session key in the active profile."
             qtTrId("claudecode.requirement_sessionkey"),
             //% "Restart Claude Code after applying."
             qtTrId("claudecode.requirement_restart")}) {
        auto* note = new TokenLabel(text, DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, body);
        note->setWordWrap(true);
        notes->addWidget(note);
    }
    bl->addLayout(notes);
    //% "Display components"
    page.column()->addWidget(new SettingsSectionCard(qtTrId("ui.display_components"), std::nullopt, body, column));
    page.finish();

    connect(m_model, &ClaudeCodeModel::changed, this, &ClaudeCodeView::redraw);
    redraw();
}

void ClaudeCodeView::redraw()
{
    findChild<QLabel*>(QStringLiteral("preview"))->setText(m_model->generatePreview());
    findChild<QWidget*>(QStringLiteral("contextRefinement"))->setVisible(m_model->value(StatuslineSwitch::context));
    findChild<QWidget*>(QStringLiteral("usageRefinements"))->setVisible(m_model->value(StatuslineSwitch::usage));
    for (auto* t : findChildren<SettingToggle*>())
        t->toggle()->refresh();
    auto* row = findChild<QWidget*>(QStringLiteral("messageRow"));
    row->setVisible(m_model->statusMessage().has_value());
    if (m_model->statusMessage()) {
        findChild<QLabel*>(QStringLiteral("messageText"))->setText(*m_model->statusMessage());
        auto* symbol = findChild<SymbolView*>(QStringLiteral("messageSymbol"));
        symbol->setSymbol(m_model->isSuccess() ? QStringLiteral("checkmark.seal.fill") : QStringLiteral("xmark.circle.fill"));
        symbol->setColor(m_model->isSuccess() ? ColorToken(DesignTokens::Colors::success) : ColorToken(DesignTokens::Colors::error));
        row->update();
    }
}
