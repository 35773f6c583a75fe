#include "AlertSheetDisplay.h"

#include "DesignTokens.h"
#include "KitWidgets.h"
#include "SettingsButton.h"
#include "Sheet.h"
#include "SymbolIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<Sheet>& lastSheet()
{
    static QPointer<Sheet> sheet;
    return sheet;
}

int defaultButtonIndex(const ErrorAlert& alert)
{
    return alert.defaultButton >= 0 && alert.defaultButton < alert.buttons.size() ? alert.defaultButton : 0;
}
} // namespace

AlertSheetView::AlertSheetView(const ErrorAlert& alert, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("alertSheet"));
    setMinimumWidth(380);
    setMaximumWidth(460);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(12);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    const bool critical = alert.style == ErrorAlertStyle::critical;
    auto* symbol = new QLabel(this);
    symbol->setPixmap(SymbolIcons::pixmap(critical ? QStringLiteral("xmark.octagon.fill") : QStringLiteral("exclamationmark.triangle.fill"),
                                          32, critical ? SystemColors::red() : SystemColors::orange(), devicePixelRatioF()));
    symbol->setFixedSize(32, 32);
    head->addWidget(symbol, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto* title = new TokenLabel(alert.messageText, kitFont(13, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, this);
    title->setObjectName(QStringLiteral("alertTitle"));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* info = new TokenLabel(alert.informativeText, kitFont(11), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
    info->setObjectName(QStringLiteral("alertText"));
    info->setWordWrap(true);
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(info);
    head->addLayout(texts, 1);
    column->addLayout(head);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    // The first button is drawn last (at the trailing end); the default one holds the focus.
    for (int i = int(alert.buttons.size()) - 1; i >= 0; --i) {
        const QString text = alert.buttons.at(i);
        auto* b = new SettingsButton(text, std::nullopt, SettingsButton::SettingsButtonVariant::secondary,
                                     [this, text] { Q_EMIT buttonClicked(text); }, this);
        b->setObjectName(QStringLiteral("alertButton%1").arg(i));
        if (i == defaultButtonIndex(alert))
            setFocusProxy(b);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
}

void AlertSheetDisplay::present(const ErrorAlert& alert, QObject* window, std::function<void(const QString& button)> done)
{
    auto* body = new AlertSheetView(alert);
    auto* sheet = new Sheet(qobject_cast<QWidget*>(window), body);
    //% "Spendlark"
    sheet->setWindowTitle(qtTrId("alert.window_title"));
    // Return presses the default button from the start.
    body->setFocus();
    lastSheet() = sheet;
    auto answered = std::make_shared<bool>(false);
    QObject::connect(body, &AlertSheetView::buttonClicked, sheet, [sheet, done, answered](const QString& title) {
        *answered = true;
        sheet->accept();
        if (done)
            done(title);
    });
    // Closing the sheet without a button counts as its default button.
    const QString fallback = alert.buttons.isEmpty() ? QString() : alert.buttons.at(defaultButtonIndex(alert));
    QObject::connect(sheet, &QDialog::rejected, sheet, [done, answered, fallback] {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(fallback);
    });
    sheet->present();
}

Sheet* AlertSheetDisplay::currentSheet() { return lastSheet(); }
