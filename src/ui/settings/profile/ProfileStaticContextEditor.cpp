#include "ProfileStaticContextEditor.h"

#include "DesignTokens.h"
#include "ProfileManager.h"
#include "ProfilePageWidgets.h"
#include "ProfileTextRules.h"
#include "AppPageSupport.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

const QStringList& StaticContextEditorModel::suggestedKeys()
{
    static const QStringList keys{QStringLiteral("team"),    QStringLiteral("department"),        QStringLiteral("cost_center"),
                                  QStringLiteral("feature"), QStringLiteral("business_function"), QStringLiteral("project"),
                                  QStringLiteral("tool")};
    return keys;
}

StaticContextEditorModel::StaticContextEditorModel(ProfileManager& manager, const Profile& profile, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_profile(profile)
{
    connect(&m_manager, &ProfileManager::activeProfileChanged, this, &StaticContextEditorModel::rowsChanged);
}

bool StaticContextEditorModel::isActive() const
{
    const auto& active = m_manager.activeProfile();
    return active && active->id == m_profile.id;
}

void StaticContextEditorModel::load()
{
    QList<std::pair<QString, QString>> pairs;
    if (m_profile.staticContext)
        for (auto it = m_profile.staticContext->cbegin(); it != m_profile.staticContext->cend(); ++it)
            pairs.append({it.key(), it.value()});
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return ProfileTextRules::codePointLess(a.first, b.first); });
    m_rows.clear();
    for (const auto& [key, value] : pairs)
        m_rows.append(ContextKVPRow{QUuid::createUuid(), key, value});
    Q_EMIT rowsChanged();
}

void StaticContextEditorModel::add(const QString& key)
{
    m_rows.append(ContextKVPRow{QUuid::createUuid(), key, QString()});
    Q_EMIT rowsChanged();
}

void StaticContextEditorModel::remove(const QUuid& rowId)
{
    m_rows.removeIf([&](const ContextKVPRow& r) { return r.id == rowId; });
    Q_EMIT rowsChanged();
}

void StaticContextEditorModel::setKey(const QUuid& rowId, const QString& key)
{
    for (auto& r : m_rows)
        if (r.id == rowId)
            r.key = key;
}

void StaticContextEditorModel::setValue(const QUuid& rowId, const QString& value)
{
    for (auto& r : m_rows)
        if (r.id == rowId)
            r.value = value;
}

QMap<QString, QString> StaticContextEditorModel::contextFrom(const QList<ContextKVPRow>& rows)
{
    // Keyed by the NFC form; each entry remembers the spelling of the first row that had it.
    QMap<QString, std::pair<QString, QString>> byCanonical;
    for (const auto& row : rows) {
        const QString key = ProfileTextRules::trimSpacesAndTabs(row.key);
        if (key.isEmpty())
            continue;
        const QString value = ProfileTextRules::trimSpacesAndTabs(row.value);
        const QString canonical = key.normalized(QString::NormalizationForm_C);
        auto it = byCanonical.find(canonical);
        if (it == byCanonical.end())
            byCanonical.insert(canonical, {key, value});
        else
            it->second = value;
    }
    QMap<QString, QString> map;
    for (const auto& [key, value] : byCanonical)
        map.insert(key, value);
    return map;
}

void StaticContextEditorModel::save() { m_manager.updateStaticContext(contextFrom(m_rows), m_profile.id); }

// --- the sheet ---------------------------------------------------------------------------

ProfileStaticContextEditor::ProfileStaticContextEditor(ProfileManager& manager, const Profile& profile,
                                                       std::function<void()> onDone, QWidget* parent)
    : QWidget(parent)
    , m_model(new StaticContextEditorModel(manager, profile, this))
    , m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("ProfileStaticContextEditor"));
    setFixedWidth(520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    //% "Business Context for %1"
    auto* title = new TokenLabel(qtTrId("Business Context for %1").arg(profile.name), kitFont(16, QFont::DemiBold), SystemColors::label,
                                 TokenLabel::Role::primary, this);
    title->setObjectName(QStringLiteral("contextTitle"));
    title->setElide(Qt::ElideRight);
    header->addWidget(title, 1);
    //% "ACTIVE"
    m_badge = makeAccentBadge(QStringLiteral("contextActiveBadge"), qtTrId("ACTIVE"), this);
    header->addWidget(m_badge, 0, Qt::AlignVCenter);
    column->addLayout(header);

    //% "These key-value pairs are sent to the proxy as the <code>static_profile</code> hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension."
    auto* explanation = new TokenLabel(qtTrId("context.explanation"), kitFont(11), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
    explanation->setTextFormat(Qt::RichText);
    explanation->setWordWrap(true);
    column->addWidget(explanation);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("contextRows"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(120);
    scroll->setMaximumHeight(260);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* rowsWidget = new QWidget(scroll);
    m_rowsLayout = new QVBoxLayout(rowsWidget);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(8);
    m_rowsLayout->setAlignment(Qt::AlignTop);
    scroll->setWidget(rowsWidget);
    column->addWidget(scroll);

    auto* addLine = new QHBoxLayout;
    addLine->setSpacing(12);
    auto* add = makeSymbolButton(QStringLiteral("contextAddButton"), QStringLiteral("plus.circle"), 12, SystemColors::accent, QString(),
                                 [this] { m_model->add(); }, this);
    //% "Add"
    add->setLabel(qtTrId("Add"), DesignTokens::Typography::body());
    addLine->addWidget(add);
    auto* suggested = new QToolButton(this);
    suggested->setObjectName(QStringLiteral("contextSuggestedMenu"));
    //% "Add Suggested"
    suggested->setText(qtTrId("Add Suggested"));
    suggested->setPopupMode(QToolButton::InstantPopup);
    suggested->setAutoRaise(true);
    suggested->setMaximumWidth(180);
    auto* menu = new QMenu(suggested);
    for (const QString& key : StaticContextEditorModel::suggestedKeys())
        menu->addAction(key, this, [this, key] { m_model->add(key); });
    suggested->setMenu(menu);
    addLine->addWidget(suggested);
    addLine->addStretch(1);
    column->addLayout(addLine);

    m_hint = new QWidget(this);
    m_hint->setObjectName(QStringLiteral("contextRestartHint"));
    auto* hintRow = new QHBoxLayout(m_hint);
    hintRow->setContentsMargins(0, 0, 0, 0);
    hintRow->setSpacing(6);
    hintRow->addWidget(new SymbolView(QStringLiteral("info.circle"), 10, SystemColors::blue, 0, m_hint), 0, Qt::AlignTop);
    //% "Saving will restart the proxy briefly so the new context takes effect."
    auto* hintText = new TokenLabel(qtTrId("Saving will restart the proxy briefly so the new context takes effect."), kitFont(10),
                                    SystemColors::secondaryLabel, TokenLabel::Role::secondary, m_hint);
    hintText->setWordWrap(true);
    hintRow->addWidget(hintText, 1);
    column->addWidget(m_hint);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    //% "Cancel"
    auto* cancel = new QPushButton(qtTrId("Cancel"), this);
    cancel->setObjectName(QStringLiteral("contextCancelButton"));
    cancel->setFlat(true);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    //% "Save"
    auto* save = new QPushButton(qtTrId("Save"), this);
    save->setObjectName(QStringLiteral("contextSaveButton"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] {
        m_model->save();
        if (m_onDone)
            m_onDone();
    });
    buttons->addWidget(save);
    column->addLayout(buttons);

    connect(m_model, &StaticContextEditorModel::rowsChanged, this, [this] {
        rebuildRows();
        refreshActive();
    });
    refreshActive();
}

void ProfileStaticContextEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_model->load();
    }
}

void ProfileStaticContextEditor::refreshActive()
{
    const bool active = m_model->isActive();
    m_badge->setVisible(active);
    m_hint->setVisible(active);
}

void ProfileStaticContextEditor::rebuildRows()
{
    clearLayout(m_rowsLayout);
    QWidget* host = m_rowsLayout->parentWidget();
    int index = 0;
    for (const ContextKVPRow& row : m_model->rows()) {
        auto* line = new QWidget(host);
        line->setObjectName(QStringLiteral("contextRow%1").arg(index++));
        auto* l = new QHBoxLayout(line);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(8);
        //% "key (e.g. team)"
        auto* key = makeTextField(QStringLiteral("contextKeyField"), qtTrId("key (e.g. team)"), line, DesignTokens::Typography::body());
        key->setText(row.key);
        const QUuid id = row.id;
        connect(key, &QLineEdit::textEdited, this, [this, id](const QString& t) { m_model->setKey(id, t); });
        l->addWidget(key, 1);
        l->addWidget(new TokenLabel(QStringLiteral("="), DesignTokens::Typography::body(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, line));
        //% "value"
        auto* value = makeTextField(QStringLiteral("contextValueField"), qtTrId("value"), line, DesignTokens::Typography::body());
        value->setText(row.value);
        connect(value, &QLineEdit::textEdited, this, [this, id](const QString& t) { m_model->setValue(id, t); });
        l->addWidget(value, 1);
        l->addWidget(makeSymbolButton(QStringLiteral("contextRemoveButton"), QStringLiteral("minus.circle"), 12, SystemColors::red,
                                      QString(), [this, id] { m_model->remove(id); }, line));
        m_rowsLayout->addWidget(line);
    }
}
