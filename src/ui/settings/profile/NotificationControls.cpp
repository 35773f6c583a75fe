#include "NotificationControls.h"

#include "DesignTokens.h"
#include "ProfilePageWidgets.h"
#include "ProfileTextRules.h"
#include "ToggleSwitch.h"
#include "AppPageSupport.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <canberra.h>

#include <algorithm>

ThresholdToggleRow::ThresholdToggleRow(const QString& level, ColorToken color, const QString& label, Binding<bool> isOn, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new DotView(std::move(color), this), 0, Qt::AlignVCenter);
    auto* levelText = new TokenLabel(level, kitFont(11, QFont::Medium), SystemColors::label, TokenLabel::Role::primary, this);
    levelText->setFixedWidth(32);
    row->addWidget(levelText);
    row->addWidget(new TokenLabel(label, DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this));
    row->addStretch(1);
    m_switch = new ToggleSwitch(std::move(isOn), this);
    m_switch->setAccessibleName(label);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
}

// --- custom thresholds -------------------------------------------------------------------

CustomThresholdsModel::CustomThresholdsModel(Binding<QList<int>> thresholds, QObject* parent)
    : QObject(parent)
    , m_thresholds(std::move(thresholds))
{
}

QList<int> CustomThresholdsModel::shownThresholds() const
{
    QList<int> shown = m_thresholds();
    std::sort(shown.begin(), shown.end());
    return shown;
}

void CustomThresholdsModel::setNewThresholdText(const QString& text)
{
    m_newThresholdText = text;
    Q_EMIT changed();
}

void CustomThresholdsModel::addThreshold()
{
    const auto number = ProfileTextRules::parseWholeInteger(m_newThresholdText);
    m_newThresholdText.clear();
    QList<int> list = m_thresholds();
    if (number && *number >= 1 && *number <= 100) {
        const int value = int(*number);
        if (!list.contains(value) && value != 75 && value != 90 && value != 95) {
            list.append(value);
            m_thresholds.set(list);
        }
    }
    Q_EMIT changed();
}

void CustomThresholdsModel::removeThreshold(int value)
{
    QList<int> list = m_thresholds();
    list.removeAll(value);
    m_thresholds.set(list);
    Q_EMIT changed();
}

CustomThresholdsEditor::CustomThresholdsEditor(Binding<QList<int>> thresholds, QWidget* parent)
    : QWidget(parent)
    , m_model(new CustomThresholdsModel(std::move(thresholds), this))
{
    setObjectName(QStringLiteral("CustomThresholdsEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    column->addLayout(m_rows);
    auto* add = new QHBoxLayout;
    add->setSpacing(8);
    //% "e.g. 80"
    m_field = makeTextField(QStringLiteral("customThresholdField"), qtTrId("notifications.custom_placeholder"), this,
                            DesignTokens::Typography::body());
    m_field->setFixedWidth(60);
    add->addWidget(m_field);
    add->addWidget(new TokenLabel(QStringLiteral("%"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                  TokenLabel::Role::secondary, this));
    //% "Add"
    m_add = makeBorderedButton(QStringLiteral("customThresholdAddButton"), qtTrId("notifications.custom_add"),
                               [this] { m_model->addThreshold(); }, this);
    add->addWidget(m_add);
    add->addStretch(1);
    column->addLayout(add);
    connect(m_field, &QLineEdit::textEdited, m_model, &CustomThresholdsModel::setNewThresholdText);
    connect(m_field, &QLineEdit::returnPressed, m_model, &CustomThresholdsModel::addThreshold);
    connect(m_model, &CustomThresholdsModel::changed, this, &CustomThresholdsEditor::refresh);
    refresh();
}

void CustomThresholdsEditor::refresh()
{
    if (m_field->text() != m_model->newThresholdText())
        m_field->setText(m_model->newThresholdText());
    m_add->setEnabled(m_model->canAdd());
    const QList<int> shown = m_model->shownThresholds();
    if (m_rowsShown == shown)
        return;
    m_rowsShown = shown;
    clearLayout(m_rows);
    for (int value : shown) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("customThresholdRow"));
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(8);
        auto* dot = new DotView([value] { return ProfileTextRules::colorForThreshold(value); }, row);
        dot->setObjectName(QStringLiteral("customThresholdDot"));
        l->addWidget(dot, 0, Qt::AlignVCenter);
        auto* text = new TokenLabel(QString::number(value) + QLatin1Char('%'), kitFont(11, QFont::Medium), SystemColors::label,
                                    TokenLabel::Role::primary, row);
        text->setObjectName(QStringLiteral("customThresholdValue"));
        l->addWidget(text);
        //% "Custom alert"
        l->addWidget(new TokenLabel(qtTrId("notifications.custom_threshold"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, row));
        l->addStretch(1);
        l->addWidget(makeSymbolButton(QStringLiteral("customThresholdRemove"), QStringLiteral("xmark.circle.fill"), 12,
                                      SystemColors::secondaryLabel, QString(), [this, value] { m_model->removeThreshold(value); }, row));
        m_rows->addWidget(row);
    }
}

// --- sounds ------------------------------------------------------------------------------

namespace {

class CanberraPlayer final : public SoundPlayer
{
public:
    CanberraPlayer() { ca_context_create(&m_context); }
    ~CanberraPlayer() override
    {
        if (m_context)
            ca_context_destroy(m_context);
    }
    void playEvent(const QString& eventId) override
    {
        if (!m_context)
            return;
        const QByteArray id = eventId.toUtf8();
        ca_context_play(m_context, 0, CA_PROP_EVENT_ID, id.constData(), nullptr);
    }

private:
    ca_context* m_context = nullptr;
};

} // namespace

SoundPlayer& SoundPlayer::shared()
{
    static CanberraPlayer player;
    return player;
}

SoundLibrary::SoundLibrary(QString folder, SoundPlayer& player)
    : m_folder(std::move(folder))
    , m_player(player)
{
}

SoundLibrary& SoundLibrary::shared()
{
    static SoundLibrary library(QString::fromLatin1(defaultFolder), SoundPlayer::shared());
    return library;
}

const QStringList& SoundLibrary::systemSounds()
{
    std::call_once(m_once, [this] {
        const QDir dir(m_folder);
        QStringList names;
        for (const QString& file : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted))
            if (file.endsWith(QLatin1String(".oga"), Qt::CaseSensitive))
                names << file.chopped(4);
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) < 0; });
        m_sounds = names;
    });
    return m_sounds;
}

bool SoundLibrary::isSafeSoundName(const QString& name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._-]+")));
    return pattern.match(name).hasMatch();
}

void SoundLibrary::previewSound(const QString& soundName)
{
    if (soundName == QLatin1String("none"))
        return;
    if (soundName == QLatin1String("default")) {
        m_player.playEvent(QString::fromLatin1(defaultSoundEvent));
        return;
    }
    if (!isSafeSoundName(soundName) || !systemSounds().contains(soundName))
        return;
    m_player.playEvent(soundName);
}

NotificationSoundPicker::NotificationSoundPicker(SoundLibrary& library, Binding<QString> soundName, QWidget* parent)
    : QWidget(parent)
    , m_library(library)
    , m_soundName(std::move(soundName))
{
    setObjectName(QStringLiteral("NotificationSoundPicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new SymbolView(QStringLiteral("speaker.wave.2"), 14, SystemColors::accent, 20, this));
    //% "Sound"
    row->addWidget(new TokenLabel(qtTrId("notifications.sound"), DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, this));
    row->addStretch(1);
    m_menu = new QComboBox(this);
    m_menu->setObjectName(QStringLiteral("soundMenu"));
    m_menu->setFixedWidth(140);
    //% "Default"
    m_menu->addItem(qtTrId("notifications.sound.default"), QStringLiteral("default"));
    m_menu->insertSeparator(m_menu->count());
    for (const QString& name : m_library.systemSounds())
        m_menu->addItem(name, name);
    m_menu->insertSeparator(m_menu->count());
    //% "None"
    m_menu->addItem(qtTrId("notifications.sound.none"), QStringLiteral("none"));
    connect(m_menu, &QComboBox::activated, this, [this](int index) {
        const QVariant value = m_menu->itemData(index);
        if (value.isValid())
            m_soundName.set(value.toString());
    });
    row->addWidget(m_menu);
    //% "Preview sound"
    row->addWidget(makeSymbolButton(QStringLiteral("soundPreviewButton"), QStringLiteral("play.circle"), 14, SystemColors::secondaryLabel,
                                    qtTrId("notifications.sound.preview"), [this] { m_library.previewSound(m_soundName()); }, this));
    refresh();
}

void NotificationSoundPicker::refresh()
{
    // A stored name that is no longer on offer shows an empty menu until another is picked.
    m_menu->setCurrentIndex(m_menu->findData(m_soundName()));
}
