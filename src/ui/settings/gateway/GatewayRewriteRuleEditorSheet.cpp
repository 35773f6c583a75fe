#include "GatewayRewriteRuleEditorSheet.h"

#include "DesignTokens.h"
#include "GatewayRewriteRuleEditorModel.h"
#include "GatewayRewriteWidgets.h"
#include "SettingsButton.h"
#include "AppPageSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 20;

QWidget* fieldSection(const QString& title, QWidget* content, QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* l = new QVBoxLayout(section);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto* caption = new TokenLabel(title, DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, section);
    caption->setObjectName(QStringLiteral("sectionCaption"));
    l->addWidget(caption);
    content->setParent(section);
    l->addWidget(content);
    return section;
}

QWidget* labeledField(const QString& label, QLineEdit* field, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(3);
    l->addWidget(new TokenLabel(label, DesignTokens::Typography::tiny(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, w));
    field->setParent(w);
    l->addWidget(field);
    return w;
}

QWidget* column(QWidget* parent, int spacing = 8)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return w;
}

int onErrorIndex(const QString& value)
{
    if (value == QLatin1String("passthrough"))
        return 0;
    if (value == QLatin1String("fail"))
        return 1;
    return -1;
}

} // namespace

QString GatewayRewriteRuleEditorSheet::matchHostPlaceholder() { return QStringLiteral("api.anthropic.com"); }

QString GatewayRewriteRuleEditorSheet::destinationHostPlaceholder() { return QStringLiteral("gateway.example.com"); }

GatewayRewriteRuleEditorSheet::GatewayRewriteRuleEditorSheet(QWidget* window, std::optional<GatewayRewriteRule> existingRule,
                                                             std::function<void(const GatewayRewriteRule&)> onSave,
                                                             std::function<void()> onCancel)
    : Sheet(window, new QWidget)
    , m_model(new GatewayRewriteRuleEditorModel(std::move(existingRule), std::move(onSave), std::move(onCancel), this))
{
    setObjectName(QStringLiteral("GatewayRewriteRuleEditorSheet"));
    build();
    connect(m_model, &GatewayRewriteRuleEditorModel::rowsChanged, this, &GatewayRewriteRuleEditorSheet::syncRows);
    connect(m_model, &GatewayRewriteRuleEditorModel::changed, this, &GatewayRewriteRuleEditorSheet::redraw);
    redraw();
}

void GatewayRewriteRuleEditorSheet::build()
{
    QWidget* root = content();
    root->setFixedWidth(width);
    root->setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    outer->setSpacing(16);

    QFont titleFont = DesignTokens::Typography::body();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setWeight(QFont::DemiBold);
    auto* title = new TokenLabel(m_model->title(), titleFont, SystemColors::label, TokenLabel::Role::primary, root);
    title->setObjectName(QStringLiteral("editorTitle"));
    outer->addWidget(title);

    auto* scroll = new QScrollArea(root);
    scroll->setObjectName(QStringLiteral("editorForm"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(320);
    scroll->setMaximumHeight(440);
    scroll->viewport()->setAutoFillBackground(false);
    auto* form = new QWidget(scroll);
    form->setAutoFillBackground(false);
    auto* fl = new QVBoxLayout(form);
    fl->setContentsMargins(0, 0, 6, 0);
    fl->setSpacing(16);
    fl->setAlignment(Qt::AlignTop);
    GatewayRewriteRuleEditorModel* model = m_model;

    auto bind = [this](QLineEdit* field, void (GatewayRewriteRuleEditorModel::*setter)(const QString&)) {
        connect(field, &QLineEdit::textEdited, m_model, [model = m_model, setter](const QString& t) { (model->*setter)(t); });
    };
    const QString host = //% "Host"
                         qtTrId("gateway.editor.host");
    const QString prefix = //% "Path prefix (optional)"
                           qtTrId("gateway.editor.path_prefix");

    auto hostSection = [&](const QString& title, const QString& prefixName, const QString& hostPlaceholder, const QString& prefixPlaceholder,
                           void (GatewayRewriteRuleEditorModel::*setHost)(const QString&),
                           void (GatewayRewriteRuleEditorModel::*setPrefix)(const QString&)) {
        auto* box = column(form);
        auto* hostField = makeGatewayField(hostPlaceholder, prefixName + QStringLiteral("HostField"), box);
        auto* prefixField = makeGatewayField(prefixPlaceholder, prefixName + QStringLiteral("PathPrefixField"), box);
        bind(hostField, setHost);
        bind(prefixField, setPrefix);
        box->layout()->addWidget(labeledField(host, hostField, box));
        box->layout()->addWidget(labeledField(prefix, prefixField, box));
        fl->addWidget(fieldSection(title, box, form));
    };
    hostSection(//% "Match"
                qtTrId("gateway.editor.match"), QStringLiteral("match"), matchHostPlaceholder(), QStringLiteral("/v1/"),
                &GatewayRewriteRuleEditorModel::setMatchHost, &GatewayRewriteRuleEditorModel::setMatchPathPrefix);
    hostSection(//% "Destination"
                qtTrId("gateway.editor.destination"), QStringLiteral("to"), destinationHostPlaceholder(), QStringLiteral("/anthropic/"),
                &GatewayRewriteRuleEditorModel::setToHost, &GatewayRewriteRuleEditorModel::setToPathPrefix);

    auto* setBox = column(form, 6);
    auto* setRows = column(setBox, 6);
    setRows->setObjectName(QStringLiteral("headerSetRows"));
    m_setRowsLayout = static_cast<QVBoxLayout*>(setRows->layout());
    setBox->layout()->addWidget(setRows);
    auto* addSet = new GatewayRewriteIconButton(QStringLiteral("plus.circle"),
                                                //% "Add header"
                                                qtTrId("gateway.editor.add_header"), DesignTokens::Colors::accent,
                                                [model] { model->addSetRow(); }, setBox);
    addSet->setObjectName(QStringLiteral("addHeaderButton"));
    setBox->layout()->addWidget(addSet);
    fl->addWidget(fieldSection(//% "Headers to set"
                               qtTrId("gateway.editor.headers_set"), setBox, form));

    auto* removeBox = column(form, 6);
    auto* removeRows = column(removeBox, 6);
    removeRows->setObjectName(QStringLiteral("headerRemoveRows"));
    m_removeRowsLayout = static_cast<QVBoxLayout*>(removeRows->layout());
    removeBox->layout()->addWidget(removeRows);
    auto* addRemove = new GatewayRewriteIconButton(QStringLiteral("plus.circle"),
                                                   //% "Add header to remove"
                                                   qtTrId("gateway.editor.add_header_to_remove"), DesignTokens::Colors::accent,
                                                   [model] { model->addRemoveRow(); }, removeBox);
    addRemove->setObjectName(QStringLiteral("addRemoveHeaderButton"));
    removeBox->layout()->addWidget(addRemove);
    fl->addWidget(fieldSection(//% "Headers to remove"
                               qtTrId("gateway.editor.headers_remove"), removeBox, form));

    auto* onErrorBox = column(form, 6);
    auto* picker = new SegmentedPicker({//% "Passthrough"
                                        qtTrId("gateway.editor.on_error_passthrough"),
                                        //% "Fail"
                                        qtTrId("gateway.editor.on_error_fail")},
                                       0,
                                       [model](int index) { model->setOnError(index == 1 ? QStringLiteral("fail") : QStringLiteral("passthrough")); },
                                       onErrorBox);
    picker->setObjectName(QStringLiteral("onErrorPicker"));
    picker->setMaximumWidth(260);
    onErrorBox->layout()->addWidget(picker);
    auto* note = new TokenLabel(
        //% "Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead."
        qtTrId("gateway.editor.on_error_note"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
        TokenLabel::Role::secondary, onErrorBox);
    note->setObjectName(QStringLiteral("onErrorNote"));
    note->setWordWrap(true);
    onErrorBox->layout()->addWidget(note);
    fl->addWidget(fieldSection(//% "On error"
                               qtTrId("gateway.editor.on_error"), onErrorBox, form));

    auto* failure = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::red, TokenLabel::Role::other, form);
    failure->setObjectName(QStringLiteral("failureText"));
    failure->setWordWrap(true);
    fl->addWidget(failure);
    scroll->setWidget(form);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    //% "Cancel"
    auto* cancel = new SettingsButton(qtTrId("gateway.editor.cancel"), std::nullopt, SettingsButton::SettingsButtonVariant::subtle,
                                      [model] { model->cancel(); }, root);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    //% "Save"
    auto* save = SettingsButton::primary(qtTrId("gateway.editor.save"), std::nullopt, [model] { model->save(); }, root);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttons->addWidget(save);
    outer->addLayout(buttons);
}

void GatewayRewriteRuleEditorSheet::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_model->load();
}

void GatewayRewriteRuleEditorSheet::showEvent(QShowEvent* event)
{
    load();
    Sheet::showEvent(event);
}

QWidget* GatewayRewriteRuleEditorSheet::makeSetRow(const QUuid& id)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("headerSetRow"));
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    GatewayRewriteRuleEditorModel* model = m_model;
    //% "Header name"
    auto* name = makeGatewayField(qtTrId("gateway.editor.header_name"), QStringLiteral("headerSetName"), row);
    connect(name, &QLineEdit::textEdited, model, [model, id](const QString& t) { model->setSetRowKey(id, t); });
    l->addWidget(name, 2);
    //% "="
    auto* equals = new TokenLabel(qtTrId("gateway.editor.equals"), DesignTokens::Typography::body(), SystemColors::secondaryLabel,
                                  TokenLabel::Role::secondary, row);
    l->addWidget(equals);
    //% "Value (e.g. \"${secret:NAME}\")"
    auto* value = makeGatewayField(qtTrId("gateway.editor.header_value"), QStringLiteral("headerSetValue"), row);
    connect(value, &QLineEdit::textEdited, model, [model, id](const QString& t) { model->setSetRowValue(id, t); });
    l->addWidget(value, 3);
    auto* remove = new GatewayRewriteIconButton(QStringLiteral("minus.circle"), QString(), SystemColors::red,
                                                [model, id] { model->removeSetRow(id); }, row);
    remove->setObjectName(QStringLiteral("headerSetRemoveButton"));
    l->addWidget(remove);
    return row;
}

QWidget* GatewayRewriteRuleEditorSheet::makeRemoveRow(const QUuid& id)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("headerRemoveRow"));
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    GatewayRewriteRuleEditorModel* model = m_model;
    auto* name = makeGatewayField(qtTrId("gateway.editor.header_name"), QStringLiteral("headerRemoveName"), row);
    connect(name, &QLineEdit::textEdited, model, [model, id](const QString& t) { model->setRemoveRowName(id, t); });
    l->addWidget(name, 1);
    auto* remove = new GatewayRewriteIconButton(QStringLiteral("minus.circle"), QString(), SystemColors::red,
                                                [model, id] { model->removeRemoveRow(id); }, row);
    remove->setObjectName(QStringLiteral("headerRemoveRemoveButton"));
    l->addWidget(remove);
    return row;
}

void GatewayRewriteRuleEditorSheet::syncRows()
{
    auto sync = [](QVBoxLayout* layout, QHash<QUuid, QWidget*>& widgets, const QList<QUuid>& ids, auto make) {
        for (auto it = widgets.begin(); it != widgets.end();) {
            if (!ids.contains(it.key())) {
                it.value()->setObjectName(QString());
                it.value()->deleteLater();
                it.value()->hide();
                layout->removeWidget(it.value());
                it = widgets.erase(it);
            } else {
                ++it;
            }
        }
        for (int i = 0; i < ids.size(); ++i) {
            QWidget* w = widgets.value(ids[i]);
            if (!w) {
                w = make(ids[i]);
                widgets.insert(ids[i], w);
            }
            layout->removeWidget(w);
            layout->insertWidget(i, w);
            w->show();
        }
    };
    QList<QUuid> setIds;
    for (const auto& row : m_model->setRows())
        setIds << row.id;
    QList<QUuid> removeIds;
    for (const auto& row : m_model->removeRows())
        removeIds << row.id;
    sync(m_setRowsLayout, m_setRowWidgets, setIds, [this](const QUuid& id) { return makeSetRow(id); });
    sync(m_removeRowsLayout, m_removeRowWidgets, removeIds, [this](const QUuid& id) { return makeRemoveRow(id); });
}

void GatewayRewriteRuleEditorSheet::redraw()
{
    setFieldText(findChild<QLineEdit*>(QStringLiteral("matchHostField")), m_model->matchHost());
    setFieldText(findChild<QLineEdit*>(QStringLiteral("matchPathPrefixField")), m_model->matchPathPrefix());
    setFieldText(findChild<QLineEdit*>(QStringLiteral("toHostField")), m_model->toHost());
    setFieldText(findChild<QLineEdit*>(QStringLiteral("toPathPrefixField")), m_model->toPathPrefix());
    for (const auto& row : m_model->setRows()) {
        if (QWidget* w = m_setRowWidgets.value(row.id)) {
            setFieldText(w->findChild<QLineEdit*>(QStringLiteral("headerSetName")), row.key);
            setFieldText(w->findChild<QLineEdit*>(QStringLiteral("headerSetValue")), row.value);
        }
    }
    for (const auto& row : m_model->removeRows())
        if (QWidget* w = m_removeRowWidgets.value(row.id))
            setFieldText(w->findChild<QLineEdit*>(QStringLiteral("headerRemoveName")), row.name);

    auto* picker = findChild<SegmentedPicker*>(QStringLiteral("onErrorPicker"));
    const int index = onErrorIndex(m_model->onError());
    if (picker->selectedIndex() != index) {
        picker->select(index);
        if (index < 0) {
            // No segment for a value the picker does not offer.
            QButtonGroup* group = picker->segment(0)->group();
            group->setExclusive(false);
            for (QAbstractButton* b : group->buttons())
                b->setChecked(false);
            group->setExclusive(true);
        }
    }

    const auto failure = m_model->failureText();
    auto* failureLabel = findChild<TokenLabel*>(QStringLiteral("failureText"));
    failureLabel->setText(failure.value_or(QString()));
    failureLabel->setVisible(failure.has_value());
    setEnabledFaded(findChild<QWidget*>(QStringLiteral("saveButton")), m_model->canSave());
}
