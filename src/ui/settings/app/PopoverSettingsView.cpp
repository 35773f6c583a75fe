#include "PopoverSettingsView.h"

#include "AppPageSupport.h"
#include "SettingsComponents.h"

#include <QVBoxLayout>

namespace {

// A picker in a card, locked with the managed note when the key is forced.
QWidget* pickerCard(const QString& name, const QString& title, const QString& subtitle, const QStringList& segments,
                    int selected, bool locked, std::function<void(int)> onChange, QWidget* parent)
{
    auto* body = new QWidget;
    auto* l = new QVBoxLayout(body);
    l->setContentsMargins(16, 12, 16, 16);
    l->setSpacing(8);
    auto* picker = new SegmentedPicker(segments, selected, std::move(onChange), body);
    picker->setObjectName(name);
    picker->setEnabled(!locked);
    l->addWidget(picker);
    if (locked)
        l->addWidget(makeManagedNote(body));
    return new SettingsSectionCard(title, subtitle, body, parent);
}

} // namespace

PopoverSettingsView::PopoverSettingsView(QWidget* parent)
    : PopoverSettingsView(new PopoverSettingsModel, parent)
{
}

PopoverSettingsView::PopoverSettingsView(SharedDataStore& store, QWidget* parent)
    : PopoverSettingsView(new PopoverSettingsModel(store), parent)
{
}

PopoverSettingsView::PopoverSettingsView(PopoverSettingsModel* pageModel, QWidget* parent)
    : QWidget(parent)
    , m_model(pageModel)
{
    m_model->setParent(this);
    setObjectName(QStringLiteral("PopoverSettingsView"));
    AppPageScaffold page(this);
    page.column()->addWidget(new SettingsPageHeader(//% "Popover"
                                                    qtTrId("popover.title"),
                                                    //% "How the tray popover shows times"
                                                    qtTrId("popover.subtitle"),
                                                    page.columnWidget()));
    const QStringList displays{
        //% "Reset time"
        qtTrId("popover.time_display_reset"),
        //% "Time remaining"
        qtTrId("popover.time_display_remaining"),
        //% "Both"
        qtTrId("popover.time_display_both")};
    page.column()->addWidget(pickerCard(
        QStringLiteral("timeDisplayPicker"),
        //% "Time display"
        qtTrId("popover.time_display"),
        //% "Show when each usage window resets, how long until it does, or both."
        qtTrId("popover.time_display_desc"), displays, static_cast<int>(m_model->timeDisplay()), m_model->isTimeDisplayLocked(),
        [this](int i) { m_model->setTimeDisplay(static_cast<PopoverTimeDisplay>(i)); }, page.columnWidget()));
    const QStringList formats{
        //% "System"
        qtTrId("popover.time_format_system"),
        //% "12-hour"
        qtTrId("popover.time_format_12h"),
        //% "24-hour"
        qtTrId("popover.time_format_24h")};
    page.column()->addWidget(pickerCard(
        QStringLiteral("timeFormatPicker"),
        //% "Time format"
        qtTrId("popover.time_format"),
        //% "Show times on a 12-hour or 24-hour clock, or as the system is set."
        qtTrId("popover.time_format_desc"), formats, static_cast<int>(m_model->timeFormat()), m_model->isTimeFormatLocked(),
        [this](int i) { m_model->setTimeFormat(static_cast<TimeFormatPreference>(i)); }, page.columnWidget()));
    page.finish();
}
