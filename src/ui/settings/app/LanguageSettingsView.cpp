#include "LanguageSettingsView.h"

#include "AlertSheetDisplay.h"
#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "ErrorPresenter.h"
#include "SettingsComponents.h"

#include <QEvent>
#include <QPointer>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// One clickable language: flag, own name over English name, and a check mark when chosen.
class LanguageRow : public KitButton
{
public:
    LanguageRow(SupportedLanguage language, bool selected, QWidget* parent)
        : KitButton(parent)
        , m_selected(selected)
    {
        setObjectName(QStringLiteral("language_") + SupportedLanguages::rawValue(language));
        setAccessibleName(SupportedLanguages::displayName(language));
        setCheckable(false);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(12);
        auto* flag = new QLabel(SupportedLanguages::flag(language), this);
        QFont f = flag->font();
        f.setPixelSize(24);
        flag->setFont(f);
        flag->setFixedWidth(32);
        flag->setAlignment(Qt::AlignCenter);
        flag->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(flag);
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        auto* own = new TokenLabel(SupportedLanguages::displayName(language), DesignTokens::Typography::body(), SystemColors::label,
                                   TokenLabel::Role::primary, this);
        auto* english = new TokenLabel(SupportedLanguages::englishName(language), DesignTokens::Typography::caption(),
                                       SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
        own->setAttribute(Qt::WA_TransparentForMouseEvents);
        english->setAttribute(Qt::WA_TransparentForMouseEvents);
        names->addWidget(own);
        names->addWidget(english);
        row->addLayout(names);
        row->addStretch(1);
        if (selected) {
            auto* check = new SymbolView(QStringLiteral("checkmark.seal.fill"), 18, DesignTokens::Colors::accent, 0, this);
            check->setObjectName(QStringLiteral("checkmark"));
            row->addWidget(check);
        }
    }
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        const QColor accent = DesignTokens::Colors::accent();
        fillRounded(p, r, 6, m_selected ? SystemColors::withAlpha(accent, 0.08) : DesignTokens::Colors::cardBackground());
        strokeRoundedInside(p, r, 6, m_selected ? SystemColors::withAlpha(accent, 0.3) : DesignTokens::Colors::cardBorder(), 1);
        if (hasFocus())
            paintFocusRing(p, r, 6);
    }

private:
    bool m_selected;
};

} // namespace

LanguageSettingsView::LanguageSettingsView(QWidget* parent)
    : LanguageSettingsView(Services{}, parent)
{
}

LanguageSettingsView::LanguageSettingsView(Services services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("LanguageSettingsView"));
    if (!m_services.alerts)
        m_services.alerts = std::make_shared<AlertSheetDisplay>();
    m_model = LanguageSettingsModel::create(m_services.manager, m_services.restart, this);
    connect(m_model, &LanguageSettingsModel::currentLanguageChanged, this, &LanguageSettingsView::build);
    connect(m_model, &LanguageSettingsModel::restartAlertRequested, this, &LanguageSettingsView::presentRestartAlert);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    build();
}

void LanguageSettingsView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_content)
        build();
}

void LanguageSettingsView::build()
{
    // Every text is looked up again, so a new translation shows on the open page.
    if (m_content)
        m_content->deleteLater();
    m_content = new QWidget(this);
    layout()->addWidget(m_content);
    AppPageScaffold page(m_content);
    page.column()->addWidget(new SettingsPageHeader(
        //% "Language"
        qtTrId("language.title"),
        //% "Choose the app's language"
        qtTrId("language.subtitle"), page.columnWidget()));

    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(16, 12, 16, 16);
    rows->setSpacing(8);
    const bool locked = m_model->isLocked();
    for (const SupportedLanguage language : SupportedLanguages::allCases()) {
        auto* row = new LanguageRow(language, language == m_model->currentLanguage(), list);
        row->setEnabled(!locked);
        connect(row, &QAbstractButton::clicked, m_model, [this, language] { m_model->selectLanguage(language); });
        rows->addWidget(row);
    }
    if (locked)
        rows->addWidget(makeManagedNote(list));
    page.column()->addWidget(new SettingsSectionCard(
        //% "Select language"
        qtTrId("language.select_language"), std::nullopt, list, page.columnWidget()));

    auto* noteText = new TokenLabel(
        //% "The new language applies after Spendlark restarts."
        qtTrId("general.language.restart_note"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
        TokenLabel::Role::secondary);
    noteText->setObjectName(QStringLiteral("restartNote"));
    noteText->setWordWrap(true);
    page.column()->addWidget(new InfoBox(noteText, page.columnWidget()));
    page.finish();
}

void LanguageSettingsView::presentRestartAlert()
{
    //% "Restart Now"
    const QString now = qtTrId("language.restart_now");
    //% "Later"
    const QString later = qtTrId("language.restart_later");
    ErrorAlert alert;
    //% "Restart required"
    alert.messageText = qtTrId("language.restart_required");
    //% "Spendlark needs to restart to use the new language."
    alert.informativeText = qtTrId("language.restart_message");
    alert.style = ErrorAlertStyle::warning;
    alert.buttons = {now, later};
    // Return, or closing the alert, must not restart at once.
    alert.defaultButton = 1;
    QPointer<LanguageSettingsModel> model(m_model);
    m_services.alerts->present(alert, window(), [model, now](const QString& button) {
        if (model && button == now)
            model->restartApp();
    });
}
