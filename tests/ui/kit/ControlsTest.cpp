#include "AlertSheetDisplay.h"
#include "DesignTokens.h"
#include "KitWidgets.h"
#include "RelativeTimeTicker.h"
#include "SettingsButton.h"
#include "Sheet.h"
#include "SettingToggle.h"
#include "SymbolIcons.h"
#include "ToggleSwitch.h"

#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

TEST(SymbolIcons, EveryNameRendersWithAnEmptyIconTheme)
{
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QStringLiteral("sl-no-such-theme"));
    ASSERT_FALSE(SymbolIcons::names().isEmpty());
    for (const QString& name : SymbolIcons::names()) {
        EXPECT_TRUE(QFile::exists(SymbolIcons::fallbackPath(name))) << qPrintable(name);
        EXPECT_TRUE(SymbolIcons::themeName(name).endsWith(QStringLiteral("-symbolic"))) << qPrintable(name);
        const QImage image = SymbolIcons::pixmap(name, 16, QColor(200, 30, 30), 2).toImage();
        EXPECT_FALSE(isBlank(image)) << qPrintable(name);
        // Drawn in the colour asked for.
        bool tinted = false;
        for (int y = 0; y < image.height() && !tinted; ++y)
            for (int x = 0; x < image.width() && !tinted; ++x)
                tinted = qAlpha(image.pixel(x, y)) == 255 && image.pixelColor(x, y).rgb() == QColor(200, 30, 30).rgb();
        EXPECT_TRUE(tinted) << qPrintable(name);
    }
}

TEST(SettingsButton, PrimaryFillsItsColumnOthersAreLabelPlusTwentyFour)
{
    QWidget column;
    column.resize(400, 200);
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* primary = SettingsButton::primary(QStringLiteral("Update"), std::nullopt, {}, &column);
    auto* secondary = new SettingsButton(QStringLiteral("Update"), std::nullopt, SettingsButton::SettingsButtonVariant::secondary, {}, &column);
    auto* withIcon = new SettingsButton(QStringLiteral("Update"), QStringLiteral("star.fill"),
                                        SettingsButton::SettingsButtonVariant::subtle, {}, &column);
    layout->addWidget(primary);
    layout->addWidget(secondary);
    layout->addWidget(withIcon);
    layout->addStretch();
    column.show();
    layout->activate();
    const int text = QFontMetrics(secondary->font()).horizontalAdvance(QStringLiteral("Update"));
    EXPECT_EQ(primary->width(), 400);
    EXPECT_EQ(secondary->width(), text + 24);
    EXPECT_EQ(withIcon->width(), text + 24 + 12 + 8);

    EXPECT_EQ(QAccessible::queryAccessibleInterface(secondary)->text(QAccessible::Name), QStringLiteral("Update"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(withIcon)->text(QAccessible::Name), QStringLiteral("Update button"));

    int clicks = 0;
    SettingsButton counted(QStringLiteral("Go"), std::nullopt, SettingsButton::SettingsButtonVariant::destructive, [&] { ++clicks; });
    QTest::mouseClick(&counted, Qt::LeftButton);
    QTest::keyClick(&counted, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST(SettingToggle, AccessibleLabelCombinesTitleBadgeAndDescription)
{
    using B = SettingToggle::BadgeType;
    const QString d = QStringLiteral("Description");
    EXPECT_EQ(SettingToggle::accessibilityLabelText(QStringLiteral("Title"), std::nullopt, std::nullopt), QStringLiteral("Title"));
    EXPECT_EQ(SettingToggle::accessibilityLabelText(QStringLiteral("Title"), std::nullopt, B::new_), QStringLiteral("Title, NEW"));
    EXPECT_EQ(SettingToggle::accessibilityLabelText(QStringLiteral("Title"), d, std::nullopt), QStringLiteral("Title. Description"));
    EXPECT_EQ(SettingToggle::accessibilityLabelText(QStringLiteral("Title"), d, B::beta), QStringLiteral("Title, BETA. Description"));

    bool value = false;
    int writes = 0;
    SettingToggle row(QStringLiteral("Title"), d, B::beta, {[&] { return value; }, [&](const bool& v) {
                                                                   value = v;
                                                                   ++writes;
                                                               }});
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(row.toggle());
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Title, BETA. Description"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    QTest::mouseClick(row.toggle(), Qt::LeftButton);
    EXPECT_TRUE(value);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(a->state().checked);
    // The owner keeps the value: the switch shows what the binding holds.
    value = false;
    row.toggle()->refresh();
    EXPECT_FALSE(row.toggle()->isChecked());
}

TEST(TokenLabel, MeasuresLikeAPlainLabelThroughEveryChange)
{
    // Labels with the same text in other fonts or geometry must not share a measurement.
    struct Case {
        const char* text;
        double points;
        QFont::Weight weight;
        bool mono;
        Qt::TextElideMode elide;
    };
    const Case cases[] = {
        {"Usage", 10, QFont::Normal, false, Qt::ElideNone},
        {"Usage", 13, QFont::Bold, false, Qt::ElideNone},
        {"Usage", 10, QFont::Normal, true, Qt::ElideNone},
        {"$1,842.33", 10, QFont::DemiBold, true, Qt::ElideRight},
        {"two\nlines", 9, QFont::Medium, false, Qt::ElideNone},
        {"", 11, QFont::Normal, false, Qt::ElideRight},
    };
    QWidget parent;
    for (const Case& c : cases) {
        const QFont font = kitFont(c.points, c.weight, c.mono);
        auto* token = new TokenLabel(QString::fromUtf8(c.text), font, [] { return QColor(Qt::black); }, TokenLabel::Role::other, &parent);
        token->setElide(c.elide);
        auto* plain = new QLabel(QString::fromUtf8(c.text), &parent);
        plain->setFont(font);
        plain->setTextFormat(Qt::PlainText);
        const auto same = [&](const char* step) {
            EXPECT_EQ(token->sizeHint(), plain->sizeHint()) << c.text << " " << step;
            if (c.elide == Qt::ElideNone)
                EXPECT_EQ(token->minimumSizeHint(), plain->minimumSizeHint()) << c.text << " " << step;
            else
                EXPECT_EQ(token->minimumSizeHint().height(), plain->minimumSizeHint().height()) << c.text << " " << step;
        };
        same("built");
        same("asked again");
        for (QLabel* l : {static_cast<QLabel*>(token), plain})
            l->setText(QStringLiteral("A longer text than before"));
        same("new text");
        for (QLabel* l : {static_cast<QLabel*>(token), plain})
            l->setFont(kitFont(c.points + 3, QFont::Bold, c.mono));
        same("new font");
        for (QLabel* l : {static_cast<QLabel*>(token), plain}) {
            l->setMargin(3);
            l->setIndent(5);
            l->setContentsMargins(1, 2, 3, 4);
            l->setMinimumWidth(400);
        }
        same("new geometry");
        for (QLabel* l : {static_cast<QLabel*>(token), plain})
            l->setWordWrap(true);
        same("wrapping");
    }
}

TEST(AlertSheet, ReturnAndClosingAnswerTheDefaultButton)
{
    ErrorAlert alert{QStringLiteral("Restart required"), QStringLiteral("Now or later?"), ErrorAlertStyle::warning,
                     {QStringLiteral("Restart Now"), QStringLiteral("Later")}};
    alert.defaultButton = 1;
    AlertSheetDisplay display;
    QStringList answers;

    display.present(alert, nullptr, [&](const QString& button) { answers << button; });
    Sheet* sheet = AlertSheetDisplay::currentSheet();
    ASSERT_TRUE(sheet);
    auto* focused = qobject_cast<QAbstractButton*>(sheet->focusWidget());
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->text(), QStringLiteral("Later"));
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(answers, QStringList{QStringLiteral("Later")});

    display.present(alert, nullptr, [&](const QString& button) { answers << button; });
    ASSERT_TRUE(AlertSheetDisplay::currentSheet());
    AlertSheetDisplay::currentSheet()->reject(); // Esc, or the window's close button
    EXPECT_EQ(answers, (QStringList{QStringLiteral("Later"), QStringLiteral("Later")}));

    // Without a choice the first button stays the default.
    alert.defaultButton = 0;
    display.present(alert, nullptr, [&](const QString& button) { answers << button; });
    ASSERT_TRUE(AlertSheetDisplay::currentSheet());
    EXPECT_EQ(qobject_cast<QAbstractButton*>(AlertSheetDisplay::currentSheet()->focusWidget())->text(), QStringLiteral("Restart Now"));
    AlertSheetDisplay::currentSheet()->reject();
    EXPECT_EQ(answers.last(), QStringLiteral("Restart Now"));
}

TEST(RelativeTimeTicker, TicksOnlyWhileItsHostIsShown)
{
    QWidget window;
    auto* host = new QWidget(&window);
    int ticks = 0;
    auto* ticker = new RelativeTimeTicker(host, [&] { ++ticks; });
    EXPECT_FALSE(ticker->isTicking());

    window.show();
    EXPECT_TRUE(ticker->isTicking());
    EXPECT_EQ(ticks, 1) << "a page coming into view is brought up to date at once";
    EXPECT_TRUE(waitUntil([&] { return ticks >= 3; }));

    window.hide();
    EXPECT_FALSE(ticker->isTicking());
    host->hide();
    window.show();
    EXPECT_FALSE(ticker->isTicking()) << "a hidden page on a shown window stays still";
    host->show();
    EXPECT_TRUE(ticker->isTicking());
}
