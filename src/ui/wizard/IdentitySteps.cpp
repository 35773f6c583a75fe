#include "IdentitySteps.h"

#include "FlowLayout.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "ToggleSwitch.h"
#include "WizardChrome.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace SystemColors;

namespace {

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        if (QLayout* inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

QLineEdit* roundedField(const QString& placeholder, int maxWidth, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    field->setFont(kitFont(12));
    if (maxWidth > 0)
        field->setMaximumWidth(maxWidth);
    return field;
}

} // namespace

// MARK: chips

ChipButton::ChipButton(const QString& title, bool isSelected, std::function<void()> onTap, QWidget* parent)
    : QPushButton(title, parent)
    , m_selected(isSelected)
{
    setFont(kitFont(12));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    connect(this, &QPushButton::clicked, this, [onTap] { onTap(); });
}

QSize ChipButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 24, fm.height() + 12};
}

void ChipButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    fillRounded(p, r, r.height() / 2, m_selected ? accent() : withAlpha(secondaryLabel(), 0.15));
    p.setPen(m_selected ? QColor(Qt::white) : label());
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, text());
    if (hasFocus())
        strokeRoundedInside(p, r, r.height() / 2, withAlpha(accent(), 0.6), 2);
}

// MARK: form

IdentitySchemaFormView::IdentitySchemaFormView(IdentitySchemaConfig config, Binding<IdentitySchemaValues> values, QWidget* parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_values(std::move(values))
{
    setObjectName(QStringLiteral("identitySchemaForm"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(14);

    auto* section = new QVBoxLayout;
    section->setSpacing(4);
    //% "Department"
    section->addWidget(wizardText(qtTrId("identity.department_title"), 13, QFont::DemiBold, [] { return label(); }, false, this));
    auto* picker = new QComboBox(this);
    picker->setObjectName(QStringLiteral("departmentPicker"));
    picker->setMaximumWidth(320);
    picker->setAccessibleName(qtTrId("identity.department_title"));
    //% "Select your department"
    picker->addItem(qtTrId("identity.select_department_placeholder"), QVariant());
    QStringList keys = m_config.departments.keys();
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        return a.normalized(QString::NormalizationForm_C) < b.normalized(QString::NormalizationForm_C);
    });
    for (const QString& key : keys) {
        const auto& name = m_config.departments.value(key).displayName;
        picker->addItem(name ? *name : key, key);
    }
    const auto current = m_values().department;
    picker->setCurrentIndex(current ? std::max(0, picker->findData(*current)) : 0);
    section->addWidget(picker);
    box->addLayout(section);
    connect(picker, &QComboBox::activated, this, [this, picker](int index) {
        const QVariant data = picker->itemData(index);
        IdentitySchemaValues values = m_values();
        const std::optional<QString> chosen = data.isValid() ? std::optional<QString>(data.toString()) : std::nullopt;
        if (chosen == values.department)
            return;
        values.chooseDepartment(chosen);
        write(values);
        reload();
    });

    m_rows = new QVBoxLayout;
    m_rows->setSpacing(14);
    box->addLayout(m_rows);
    reload();
}

QStringList IdentitySchemaFormView::toggledMulti(QStringList list, const QString& value)
{
    if (const qsizetype i = list.indexOf(value); i >= 0)
        list.removeAt(i);
    else
        list << value;
    return list;
}

std::optional<QString> IdentitySchemaFormView::errorMessage(const FieldDefinition& field, const IdentitySchemaValues& values)
{
    const QString answer = values.fields.value(field.key);
    if (answer.isEmpty() || field.isValid(answer))
        return std::nullopt;
    //% "This answer isn't valid."
    return qtTrId("identity.field_invalid");
}

void IdentitySchemaFormView::write(const IdentitySchemaValues& values)
{
    m_writing = true;
    m_values.set(values);
    m_writing = false;
}

void IdentitySchemaFormView::reload()
{
    clearLayout(m_rows);
    const auto department = m_values().department;
    if (!department)
        return;
    const QList<FieldDefinition> fields = m_config.fields(*department);
    if (fields.isEmpty()) {
        //% "There are no questions for this department."
        auto* none = wizardText(qtTrId("identity.no_fields_for_department"), 12, QFont::Normal, [] { return secondaryLabel(); }, true, this);
        none->setObjectName(QStringLiteral("noFieldsText"));
        m_rows->addWidget(none);
        return;
    }
    for (const FieldDefinition& field : fields)
        m_rows->addWidget(makeRow(field));
}

QWidget* IdentitySchemaFormView::makeRow(const FieldDefinition& field)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("fieldRow_") + field.key);
    auto* box = new QVBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(wizardText(field.label, 13, QFont::DemiBold, [] { return label(); }, false, row));
    const bool isToggle = std::holds_alternative<FieldKind::Toggle>(field.kind.kind);
    if (!field.required && !isToggle) {
        //% "(optional)"
        auto* mark = wizardText(qtTrId("identity.field_optional"), 11, QFont::Normal, [] { return secondaryLabel(); }, false, row);
        mark->setObjectName(QStringLiteral("optionalMark"));
        heading->addWidget(mark);
    }
    heading->addStretch(1);
    box->addLayout(heading);

    const QString key = field.key;
    auto* notice = wizardText({}, 11, QFont::Normal, [] { return red(); }, true, row);
    notice->setObjectName(QStringLiteral("invalidNotice"));
    auto updateNotice = [this, field, notice] {
        const auto message = errorMessage(field, m_values());
        notice->setText(message.value_or(QString()));
        notice->setVisible(message.has_value());
    };
    auto textEdited = [this, key, updateNotice](const QString& text) {
        IdentitySchemaValues values = m_values();
        values.fields[key] = text;
        write(values);
        updateNotice();
    };

    std::visit(
        [&](const auto& kind) {
            using K = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<K, FieldKind::Picker>) {
                auto* picker = new QComboBox(row);
                picker->setObjectName(QStringLiteral("fieldPicker"));
                picker->setMaximumWidth(320);
                picker->setAccessibleName(field.label);
                //% "Select…"
                picker->addItem(qtTrId("identity.select_placeholder"), QString());
                for (const PickerOption& option : kind.options)
                    picker->addItem(option.label, option.value);
                picker->setCurrentIndex(std::max(0, picker->findData(m_values().fields.value(key))));
                connect(picker, &QComboBox::activated, this, [this, picker, key](int index) {
                    IdentitySchemaValues values = m_values();
                    values.fields[key] = picker->itemData(index).toString();
                    write(values);
                });
                box->addWidget(picker);
            } else if constexpr (std::is_same_v<K, FieldKind::Multiselect>) {
                // The container spans the row and the flow wraps at 460 inside it: its height is
                // then asked for the width the chips really get.
                auto* chips = new QWidget(row);
                chips->setObjectName(QStringLiteral("chips"));
                auto* flow = new FlowLayout(6, chips);
                flow->setWrapWidth(460);
                const QStringList chosen = m_values().multiFields.value(key);
                for (const PickerOption& option : kind.options) {
                    const QString value = option.value;
                    auto* chip = new ChipButton(option.label, chosen.contains(value), [this, key, value] {
                        IdentitySchemaValues values = m_values();
                        values.multiFields[key] = toggledMulti(values.multiFields.value(key), value);
                        write(values);
                        reload();
                    }, chips);
                    chip->setObjectName(QStringLiteral("chip_") + value);
                    flow->addWidget(chip);
                }
                box->addWidget(chips);
            } else if constexpr (std::is_same_v<K, FieldKind::Freetext>) {
                auto* edit = roundedField(kind.placeholder.value_or(QString()), 320, row);
                edit->setObjectName(QStringLiteral("fieldText"));
                edit->setText(m_values().fields.value(key));
                connect(edit, &QLineEdit::textEdited, this, textEdited);
                box->addWidget(edit);
                box->addWidget(notice);
            } else if constexpr (std::is_same_v<K, FieldKind::Email>) {
                auto* line = new QHBoxLayout;
                line->setSpacing(4);
                auto* edit = roundedField(kind.placeholder.value_or(QString()), 200, row);
                edit->setObjectName(QStringLiteral("fieldText"));
                edit->setText(m_values().fields.value(key));
                connect(edit, &QLineEdit::textEdited, this, textEdited);
                line->addWidget(edit);
                //% "@%1"
                line->addWidget(wizardText(qtTrId("identity.email_domain").arg(kind.domain), 12, QFont::Normal, [] { return secondaryLabel(); }, false, row));
                line->addStretch(1);
                box->addLayout(line);
                box->addWidget(notice);
            } else {
                auto* toggle = new ToggleSwitch(Binding<bool> {[this, key] { return m_values().toggles.value(key, false); },
                                                               [this, key](const bool& on) {
                                                                   IdentitySchemaValues values = m_values();
                                                                   values.toggles[key] = on;
                                                                   write(values);
                                                               }},
                                                row);
                toggle->setObjectName(QStringLiteral("fieldToggle"));
                box->addWidget(toggle, 0, Qt::AlignLeft);
            }
        },
        field.kind.kind);
    updateNotice();
    return row;
}

// MARK: identity step

IdentityStepSetup::IdentityStepSetup(SetupWizardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("identityStep"));
    // Pre-fill on showing, never over what was typed.
    if (const auto& active = m_model.services().profiles->activeProfile()) {
        const SetupWizardState& s = m_model.state();
        if (s.fallbackUserName.isEmpty() || s.fallbackDepartment.isEmpty()) {
            m_model.edit([&](SetupWizardState& st) {
                if (st.fallbackUserName.isEmpty())
                    st.fallbackUserName = active->userName.value_or(QString());
                if (st.fallbackDepartment.isEmpty())
                    st.fallbackDepartment = active->department.value_or(QString());
            });
        }
    }
    const auto& schema = m_model.identitySchema();
    const WizardStepFrame frame = WizardStepFrame::make(this);
    //% "About you"
    frame.content->addWidget(new SetupStepHeader(m_model.state().stepNumber(SetupWizardStep::identity), qtTrId("wizard.identity_title"), this));
    //% "Your organization uses this to attribute AI usage. Both are optional."
    frame.content->addWidget(wizardText(qtTrId("wizard.identity_subtitle"), 13, QFont::Normal, [] { return secondaryLabel(); }, true, this));

    const auto fieldBlock = [&](const QString& title, const char* key, const QString& placeholder, QLineEdit** edit, const QString& name,
                                QString SetupWizardState::*member) {
        auto* block = new QWidget(this);
        block->setObjectName(name + QStringLiteral("Block"));
        auto* box = new QVBoxLayout(block);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        box->addWidget(wizardText(title, 13, QFont::DemiBold, [] { return label(); }, false, block));
        if (isManaged(key)) {
            box->addWidget(managedField(managedValue(key)));
        } else {
            *edit = roundedField(placeholder, 320, block);
            (*edit)->setObjectName(name + QStringLiteral("Field"));
            (*edit)->setText(m_model.state().*member);
            connect(*edit, &QLineEdit::textEdited, this, [this, member](const QString& text) { m_model.edit([&](SetupWizardState& s) { s.*member = text; }); });
            box->addWidget(*edit);
        }
        frame.content->addWidget(block);
    };
    //% "User Name"
    const QString userNameTitle = qtTrId("identity.user_name_title");
    //% "Your name"
    const QString userNamePlaceholder = qtTrId("identity.user_name_placeholder");
    fieldBlock(userNameTitle, WizardKeys::managedUserName, userNamePlaceholder, &m_userName,
               QStringLiteral("userName"), &SetupWizardState::fallbackUserName);
    if (schema) {
        frame.content->addWidget(new IdentitySchemaFormView(*schema,
                                                            Binding<IdentitySchemaValues> {[this] { return m_model.state().identityValues; },
                                                                                           [this](const IdentitySchemaValues& v) {
                                                                                               m_model.edit([&](SetupWizardState& s) { s.identityValues = v; });
                                                                                           }},
                                                            this));
    } else {
        const QString departmentTitle = qtTrId("identity.department_title");
        //% "e.g. Engineering"
        const QString departmentPlaceholder = qtTrId("identity.department_placeholder");
        fieldBlock(departmentTitle, WizardKeys::managedDepartment, departmentPlaceholder, &m_department,
                   QStringLiteral("department"), &SetupWizardState::fallbackDepartment);
    }
    if (isManaged(WizardKeys::managedUserName) || isManaged(WizardKeys::managedDepartment)) {
        auto* note = new QWidget(this);
        note->setObjectName(QStringLiteral("mdmNote"));
        auto* row = new QHBoxLayout(note);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(new WizardGlyph(QStringLiteral("lock.fill"), 11, [] { return secondaryLabel(); }, note));
        //% "Some values are set by your organization's policy and cannot be changed here."
        row->addWidget(wizardText(qtTrId("identity.mdm_note"), 11, QFont::Normal, [] { return secondaryLabel(); }, true, note), 1);
        frame.content->addWidget(note);
    }

    auto* back = new WizardButton(qtTrId("common.back"), WizardButton::Style::bordered, this);
    back->setObjectName(QStringLiteral("backButton"));
    frame.footer->addWidget(back);
    frame.footer->addStretch(1);
    m_next = new WizardButton(qtTrId("common.next"), WizardButton::Style::prominent, this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    frame.footer->addWidget(m_next);
    connect(back, &QPushButton::clicked, this, [this] {
        m_model.edit([](SetupWizardState& s) {
            s.currentStep = SetupWizardRouter::previous(SetupWizardStep::identity, s.selectedProviders, s.skippedClaudeAILogin);
        });
    });
    connect(m_next, &QPushButton::clicked, this, [this] { m_model.edit([](SetupWizardState& s) { s.currentStep = SetupWizardStep::confirm; }); });
    connect(&m_model, &SetupWizardModel::stateChanged, this, &IdentityStepSetup::refresh);
    refresh();
}

bool IdentityStepSetup::isManaged(const char* key) const { return m_model.services().defaults->isForced(QString::fromLatin1(key)); }

QString IdentityStepSetup::managedValue(const char* key) const
{
    const QVariant v = m_model.services().defaults->value(QString::fromLatin1(key));
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

QWidget* IdentityStepSetup::managedField(const QString& value)
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("managedField"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* v = wizardText(value, 12, QFont::Normal, [] { return label(); }, false, w);
    v->setObjectName(QStringLiteral("managedValue"));
    row->addWidget(v);
    row->addWidget(new WizardGlyph(QStringLiteral("lock.fill"), 11, [] { return secondaryLabel(); }, w));
    //% "Managed"
    row->addWidget(wizardText(qtTrId("identity.managed"), 11, QFont::Normal, [] { return secondaryLabel(); }, false, w));
    row->addStretch(1);
    return w;
}

bool IdentityStepSetup::canContinue() const
{
    const auto& schema = m_model.identitySchema();
    return !schema || m_model.state().identityValues.canProceed(*schema);
}

void IdentityStepSetup::refresh() { m_next->setEnabled(canContinue()); }

// MARK: Claude Code detected

CLIDetectedSetupView::CLIDetectedSetupView(SetupWizardModel& model, QString credentials, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_credentials(std::move(credentials))
{
    setObjectName(QStringLiteral("cliDetectedView"));
    setFixedSize(wizardWidth, wizardHeight);
    const auto& schema = m_model.identitySchema();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto makeHeader = [this](QWidget* parent) {
        auto* header = new QWidget(parent);
        auto* box = new QVBoxLayout(header);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(16);
        auto* badge = new WizardPanel([] { return withAlpha(green(), 0.12); }, 40, header);
        badge->setFixedSize(80, 80);
        auto* badgeBox = new QVBoxLayout(badge);
        badgeBox->addWidget(new WizardGlyph(QStringLiteral("terminal.fill"), 36, [] { return green(); }, badge), 0, Qt::AlignCenter);
        box->addWidget(badge, 0, Qt::AlignHCenter);
        //% "Claude Code detected"
        auto* title = wizardText(qtTrId("setup.cli_detected.title"), 24, QFont::Bold, [] { return label(); }, false, header);
        title->setObjectName(QStringLiteral("cliDetectedTitle"));
        box->addWidget(title, 0, Qt::AlignHCenter);
        //% "Spendlark found Claude Code signed in on this computer and can track its usage right away."
        auto* description = wizardText(qtTrId("setup.cli_detected.description"), 14, QFont::Normal, [] { return secondaryLabel(); }, true, header);
        description->setAlignment(Qt::AlignHCenter);
        description->setContentsMargins(60, 0, 60, 0);
        box->addWidget(description);
        return header;
    };
    auto makePrimary = [this](QWidget* parent, int vertical) {
        //% "Configure More Accounts"
        auto* button = new WizardButton(qtTrId("setup.cli_detected.configure"), WizardButton::Style::prominent, parent);
        button->setObjectName(QStringLiteral("configureButton"));
        button->setIconSymbol(QStringLiteral("gearshape.fill"));
        button->setLabelFont(kitFont(14, QFont::DemiBold));
        button->setStyleSheet(button->styleSheet().replace(QStringLiteral("padding:5px 14px"), QStringLiteral("padding:%1px 28px").arg(vertical)));
        return button;
    };

    if (schema) {
        auto* scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget(scroll);
        auto* box = new QVBoxLayout(inner);
        box->setContentsMargins(0, 28, 0, 28);
        box->setSpacing(20);
        box->addWidget(makeHeader(inner));
        auto* form = new IdentitySchemaFormView(*schema,
                                                Binding<IdentitySchemaValues> {[this] { return m_model.state().identityValues; },
                                                                               [this](const IdentitySchemaValues& v) {
                                                                                   m_model.edit([&](SetupWizardState& s) { s.identityValues = v; });
                                                                               }},
                                                inner);
        form->setContentsMargins(32, 0, 32, 0);
        box->addWidget(form);
        box->addStretch(1);
        scroll->setWidget(inner);
        outer->addWidget(scroll, 1);
        outer->addWidget(makeDivider(this));
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 16, 0, 16);
        row->addStretch(1);
        auto* configure = makePrimary(this, 8);
        row->addWidget(configure);
        row->addStretch(1);
        outer->addLayout(row);
        const auto update = [this, configure, schema = *schema] { configure->setEnabled(m_model.state().identityValues.canProceed(schema)); };
        connect(&m_model, &SetupWizardModel::stateChanged, configure, update);
        update();
        connect(configure, &QPushButton::clicked, this, [this] { m_model.setMode(SetupMode::manualSetup()); });
        return;
    }

    outer->addStretch(1);
    auto* content = new QVBoxLayout;
    content->setSpacing(24);
    content->addWidget(makeHeader(this));
    const bool userManaged = isManaged(WizardKeys::managedUserName);
    const bool departmentManaged = isManaged(WizardKeys::managedDepartment);
    if (!(userManaged && departmentManaged)) {
        auto* section = new QWidget(this);
        section->setObjectName(QStringLiteral("identitySection"));
        auto* box = new QVBoxLayout(section);
        box->setContentsMargins(60, 0, 60, 0);
        box->setSpacing(12);
        box->addWidget(wizardText(qtTrId("wizard.identity_title"), 13, QFont::DemiBold, [] { return label(); }, false, section));
        box->addWidget(wizardText(qtTrId("wizard.identity_subtitle"), 11, QFont::Normal, [] { return secondaryLabel(); }, true, section));
        const auto field = [&](const QString& title, const QString& placeholder, const QString& name) {
            auto* group = new QVBoxLayout;
            group->setSpacing(4);
            group->addWidget(wizardText(title, 12, QFont::Medium, [] { return label(); }, false, section));
            auto* edit = roundedField(placeholder, 0, section);
            edit->setObjectName(name);
            group->addWidget(edit);
            box->addLayout(group);
            return edit;
        };
        if (!userManaged)
            m_userName = field(qtTrId("identity.user_name_title"), qtTrId("identity.user_name_placeholder"), QStringLiteral("userNameField"));
        if (!departmentManaged)
            m_department = field(qtTrId("identity.department_title"), qtTrId("identity.department_placeholder"), QStringLiteral("departmentField"));
        content->addWidget(section);
    }
    auto* configure = makePrimary(this, 10);
    content->addWidget(configure, 0, Qt::AlignHCenter);
    //% "Start tracking with Claude Code"
    auto* start = new WizardButton(qtTrId("setup.cli_detected.start"), WizardButton::Style::plain, this);
    start->setObjectName(QStringLiteral("startTrackingButton"));
    content->addWidget(start, 0, Qt::AlignHCenter);
    outer->addLayout(content);
    outer->addStretch(1);
    connect(configure, &QPushButton::clicked, this, [this] {
        saveLegacyIdentity();
        m_model.setMode(SetupMode::manualSetup());
    });
    connect(start, &QPushButton::clicked, this, [this] {
        saveLegacyIdentity();
        m_model.startTrackingWithCLI(m_credentials);
    });
}

bool CLIDetectedSetupView::isManaged(const char* key) const { return m_model.services().defaults->isForced(QString::fromLatin1(key)); }

void CLIDetectedSetupView::saveLegacyIdentity()
{
    const QString userName = m_userName ? m_userName->text() : QString();
    const QString department = m_department ? m_department->text() : QString();
    if (userName.isEmpty() && department.isEmpty())
        return;
    ProfileManager* profiles = m_model.services().profiles;
    const auto& active = profiles->activeProfile();
    if (!active)
        return;
    Profile copy = *active;
    if (!userName.isEmpty())
        copy.userName = userName;
    if (!department.isEmpty())
        copy.department = department;
    profiles->updateProfile(copy);
}
