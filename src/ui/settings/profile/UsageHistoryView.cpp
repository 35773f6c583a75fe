#include "UsageHistoryView.h"

#include "BillingCycleChart.h"
#include "DesignTokens.h"
#include "ProfileManager.h"
#include "ProfilePageWidgets.h"
#include "SymbolIcons.h"
#include "AppPageSupport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

UsageHistoryView::UsageHistoryView(QWidget* parent)
    : UsageHistoryView(ProfileManager::shared(), UsageHistoryService::shared(), CombinedUsageChartModel::Environment::standard(), parent)
{
    // The program's exports ask where to save through a file dialog; the service is made only
    // once the application runs, so the panel is handed to it here.
    UsageHistoryService::shared().setSavePanel(makeFileDialogSavePanel());
}

UsageHistoryView::UsageHistoryView(ProfileManager& manager, UsageHistoryService& history, CombinedUsageChartModel::Environment chart,
                                   QWidget* parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_history(history)
{
    setObjectName(QStringLiteral("UsageHistoryView"));
    AppPageScaffold page(this);
    page.column()->setSpacing(20);
    QWidget* host = page.columnWidget();

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    //% "Usage History"
    titles->addWidget(new TokenLabel(qtTrId("history.title"), kitFont(20, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, host));
    //% "How this profile's usage developed"
    titles->addWidget(new TokenLabel(qtTrId("history.subtitle"), kitFont(12), SystemColors::secondaryLabel, TokenLabel::Role::secondary, host));
    header->addLayout(titles);
    header->addStretch(1);
    m_picker = new QComboBox(host);
    m_picker->setObjectName(QStringLiteral("timeScalePicker"));
    m_picker->setFixedWidth(110);
    //% "5 Hours"
    m_picker->addItem(qtTrId("history.time_scale.5_hours"));
    //% "24 Hours"
    m_picker->addItem(qtTrId("history.time_scale.24_hours"));
    //% "7 Days"
    m_picker->addItem(qtTrId("history.time_scale.7_days"));
    //% "30 Days"
    m_picker->addItem(qtTrId("history.time_scale.30_days"));
    m_picker->setCurrentIndex(static_cast<int>(m_scale));
    connect(m_picker, &QComboBox::activated, this, [this](int i) { setSelectedTimeScale(static_cast<ChartTimeScale>(i)); });
    header->addWidget(m_picker, 0, Qt::AlignVCenter);
    page.column()->addLayout(header);

    m_profileBlocks = new QWidget(host);
    auto* blocks = new QVBoxLayout(m_profileBlocks);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(20);
    m_chart = new CombinedUsageChart(std::move(chart), m_profileBlocks);
    blocks->addWidget(m_chart);

    auto* billing = new QVBoxLayout;
    billing->setSpacing(8);
    auto* billingHeader = new QHBoxLayout;
    billingHeader->setSpacing(6);
    billingHeader->addWidget(new SymbolView(QStringLiteral("creditcard"), 12, SystemColors::secondaryLabel, 0, m_profileBlocks));
    //% "API Billing"
    billingHeader->addWidget(new TokenLabel(qtTrId("history.chart.api_billing"), kitFont(13, QFont::Medium), SystemColors::secondaryLabel,
                                            TokenLabel::Role::secondary, m_profileBlocks));
    billingHeader->addStretch(1);
    billing->addLayout(billingHeader);
    m_billing = new QVBoxLayout;
    billing->addLayout(m_billing);
    blocks->addLayout(billing);

    auto* exportRow = new QHBoxLayout;
    exportRow->setContentsMargins(0, 8, 0, 0);
    exportRow->addStretch(1);
    auto* exportMenu = new QToolButton(m_profileBlocks);
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    exportMenu->setAutoRaise(true);
    exportMenu->setPopupMode(QToolButton::InstantPopup);
    exportMenu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    exportMenu->setIcon(QIcon(SymbolIcons::pixmap(QStringLiteral("square.and.arrow.up"), 12, SystemColors::accent(), devicePixelRatioF())));
    //% "Export"
    exportMenu->setText(qtTrId("history.export.title"));
    auto* menu = new QMenu(exportMenu);
    //% "Export as JSON"
    auto* json = menu->addAction(qtTrId("history.export.json"), this, [this] { exportHistory(UsageHistoryService::ExportFormat::json); });
    json->setObjectName(QStringLiteral("exportJson"));
    //% "Export as CSV"
    auto* csv = menu->addAction(qtTrId("history.export.csv"), this, [this] { exportHistory(UsageHistoryService::ExportFormat::csv); });
    csv->setObjectName(QStringLiteral("exportCsv"));
    exportMenu->setMenu(menu);
    exportRow->addWidget(exportMenu);
    blocks->addLayout(exportRow);
    page.column()->addWidget(m_profileBlocks);

    m_noProfile = new QWidget(host);
    m_noProfile->setObjectName(QStringLiteral("noProfileView"));
    auto* none = new QVBoxLayout(m_noProfile);
    none->setContentsMargins(0, 60, 0, 60);
    none->setSpacing(12);
    none->addWidget(new SymbolView(QStringLiteral("person.crop.circle.badge.questionmark"), 48,
                                   [] { return SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.5); }, 56, m_noProfile),
                    0, Qt::AlignHCenter);
    //% "No active profile"
    auto* noneText = new TokenLabel(qtTrId("history.no_profile"), kitFont(13, QFont::Medium), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, m_noProfile);
    noneText->setAlignment(Qt::AlignHCenter);
    none->addWidget(noneText);
    page.column()->addWidget(m_noProfile);
    page.finish();

    connect(&m_manager, &ProfileManager::activeProfileChanged, this, [this] {
        const auto& active = m_manager.activeProfile();
        const std::optional<QUuid> id = active ? std::optional(active->id) : std::nullopt;
        if (id == m_shownActiveId)
            return;
        m_shownActiveId = id;
        loadHistory();
    });
    m_shownActiveId = m_manager.activeProfile() ? std::optional(m_manager.activeProfile()->id) : std::nullopt;
    refresh();
}

void UsageHistoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    loadHistory();
}

void UsageHistoryView::setSelectedTimeScale(ChartTimeScale scale)
{
    m_scale = scale;
    m_picker->setCurrentIndex(static_cast<int>(scale));
    m_chart->setTimeScale(scale);
}

void UsageHistoryView::loadHistory()
{
    const auto& active = m_manager.activeProfile();
    m_historyData = active ? m_history.loadHistory(active->id) : UsageHistoryData();
    refresh();
}

void UsageHistoryView::exportHistory(UsageHistoryService::ExportFormat format)
{
    if (const auto& active = m_manager.activeProfile())
        m_history.exportToFile(active->id, std::nullopt, format);
}

void UsageHistoryView::refresh()
{
    const bool hasProfile = m_manager.activeProfile().has_value();
    m_profileBlocks->setVisible(hasProfile);
    m_noProfile->setVisible(!hasProfile);
    m_chart->setSnapshots(m_historyData.sessionSnapshots(), m_historyData.weeklySnapshots());
    clearLayout(m_billing);
    const auto billing = m_historyData.billingCycleSnapshots();
    if (!billing.empty()) {
        auto* chart = new BillingCycleChart(billing, ChartStyle::bar, 12, m_profileBlocks);
        chart->setObjectName(QStringLiteral("billingChart"));
        m_billing->addWidget(chart);
    } else {
        auto* empty = new RoundedBox(8, DesignTokens::Colors::cardBackground, {}, m_profileBlocks);
        empty->setObjectName(QStringLiteral("emptyChartView"));
        empty->setFixedHeight(100);
        auto* l = new QVBoxLayout(empty);
        //% "No data for this period"
        auto* text = new TokenLabel(qtTrId("history.chart.no_data"), kitFont(12), SystemColors::secondaryLabel, TokenLabel::Role::secondary, empty);
        text->setAlignment(Qt::AlignCenter);
        l->addWidget(text);
        m_billing->addWidget(empty);
    }
}

UsageHistoryService::SavePanel makeFileDialogSavePanel()
{
    return [](const QString& proposedName, std::function<void(const std::optional<QString>&)> done) {
        auto* dialog = new QFileDialog(nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::ShowDirsOnly, false);
        dialog->setWindowModality(Qt::NonModal);
        dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        dialog->selectFile(proposedName);
        auto answered = std::make_shared<bool>(false);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done, answered](const QString& path) {
            *answered = true;
            done(path);
        });
        QObject::connect(dialog, &QDialog::finished, dialog, [done, answered](int) {
            if (!*answered) {
                *answered = true;
                done(std::nullopt);
            }
        });
        dialog->show();
    };
}
