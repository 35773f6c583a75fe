#include "GatewayRewriteRuleEditorModel.h"

#include <algorithm>

namespace {

bool isTrimmable(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

template <typename Row>
Row* rowWithId(QList<Row>& rows, const QUuid& id)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

GatewayRewriteRuleEditorModel::GatewayRewriteRuleEditorModel(std::optional<GatewayRewriteRule> existingRule,
                                                             std::function<void(const GatewayRewriteRule&)> onSave,
                                                             std::function<void()> onCancel, QObject* parent)
    : QObject(parent)
    , m_existingRule(std::move(existingRule))
    , m_onSave(std::move(onSave))
    , m_onCancel(std::move(onCancel))
{
}

QString GatewayRewriteRuleEditorModel::title() const
{
    if (m_existingRule)
        //% "Edit Rewrite Rule"
        return qtTrId("gateway.editor.title_edit");
    //% "Add Rewrite Rule"
    return qtTrId("gateway.editor.title_add");
}

QString GatewayRewriteRuleEditorModel::trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmable(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QList<QPair<QString, QString>> GatewayRewriteRuleEditorModel::sortedHeaders(const QMap<QString, QString>& set)
{
    struct Entry {
        QList<uint> codePoints;
        QPair<QString, QString> pair;
    };
    QList<Entry> entries;
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        entries.append({it.key().normalized(QString::NormalizationForm_C).toUcs4(), {it.key(), it.value()}});
    // Code points, not UTF-16 units: a character past the surrogate range sorts before one
    // outside the basic plane, as Unicode scalar order has it.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(a.codePoints.cbegin(), a.codePoints.cend(), b.codePoints.cbegin(), b.codePoints.cend());
    });
    QList<QPair<QString, QString>> out;
    for (const Entry& e : entries)
        out.append(e.pair);
    return out;
}

void GatewayRewriteRuleEditorModel::load()
{
    if (!m_existingRule)
        return;
    const GatewayRewriteRule& rule = *m_existingRule;
    m_matchHost = rule.match.host;
    m_matchPathPrefix = rule.match.pathPrefix;
    m_toHost = rule.to.host;
    m_toPathPrefix = rule.to.pathPrefix;
    m_setRows.clear();
    for (const auto& [name, value] : sortedHeaders(rule.headers.set))
        m_setRows.append({QUuid::createUuid(), name, value});
    m_removeRows.clear();
    for (const QString& name : rule.headers.remove)
        m_removeRows.append({QUuid::createUuid(), name});
    m_onError = rule.onError.isEmpty() ? QStringLiteral("passthrough") : rule.onError;
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

void GatewayRewriteRuleEditorModel::edited() { Q_EMIT changed(); }

void GatewayRewriteRuleEditorModel::setMatchHost(const QString& text)
{
    m_matchHost = text;
    edited();
}

void GatewayRewriteRuleEditorModel::setMatchPathPrefix(const QString& text)
{
    m_matchPathPrefix = text;
    edited();
}

void GatewayRewriteRuleEditorModel::setToHost(const QString& text)
{
    m_toHost = text;
    edited();
}

void GatewayRewriteRuleEditorModel::setToPathPrefix(const QString& text)
{
    m_toPathPrefix = text;
    edited();
}

void GatewayRewriteRuleEditorModel::setOnError(const QString& value)
{
    m_onError = value;
    edited();
}

void GatewayRewriteRuleEditorModel::addSetRow()
{
    m_setRows.append(HeaderSetRow {});
    Q_EMIT rowsChanged();
    edited();
}

void GatewayRewriteRuleEditorModel::removeSetRow(const QUuid& id)
{
    m_setRows.removeIf([&](const HeaderSetRow& r) { return r.id == id; });
    Q_EMIT rowsChanged();
    edited();
}

void GatewayRewriteRuleEditorModel::setSetRowKey(const QUuid& id, const QString& key)
{
    if (HeaderSetRow* row = rowWithId(m_setRows, id)) {
        row->key = key;
        edited();
    }
}

void GatewayRewriteRuleEditorModel::setSetRowValue(const QUuid& id, const QString& value)
{
    if (HeaderSetRow* row = rowWithId(m_setRows, id)) {
        row->value = value;
        edited();
    }
}

void GatewayRewriteRuleEditorModel::addRemoveRow()
{
    m_removeRows.append(HeaderRemoveRow {});
    Q_EMIT rowsChanged();
    edited();
}

void GatewayRewriteRuleEditorModel::removeRemoveRow(const QUuid& id)
{
    m_removeRows.removeIf([&](const HeaderRemoveRow& r) { return r.id == id; });
    Q_EMIT rowsChanged();
    edited();
}

void GatewayRewriteRuleEditorModel::setRemoveRowName(const QUuid& id, const QString& name)
{
    if (HeaderRemoveRow* row = rowWithId(m_removeRows, id)) {
        row->name = name;
        edited();
    }
}

GatewayRewriteRule GatewayRewriteRuleEditorModel::draftRule() const
{
    GatewayRewriteRule rule;
    if (m_existingRule)
        rule.id = m_existingRule->id;
    rule.match = {trimmed(m_matchHost), trimmed(m_matchPathPrefix)};
    rule.to = {trimmed(m_toHost), trimmed(m_toPathPrefix)};
    for (const HeaderSetRow& row : m_setRows) {
        const QString name = trimmed(row.key);
        if (!name.isEmpty())
            rule.headers.set.insert(name, row.value);
    }
    for (const HeaderRemoveRow& row : m_removeRows) {
        const QString name = trimmed(row.name);
        if (!name.isEmpty())
            rule.headers.remove.append(name);
    }
    rule.onError = m_onError;
    return rule;
}

std::optional<GatewayRewriteRule::ValidationError> GatewayRewriteRuleEditorModel::validationError() const
{
    return draftRule().validationError();
}

std::optional<QString> GatewayRewriteRuleEditorModel::failureText() const
{
    const auto error = validationError();
    if (!error)
        return std::nullopt;
    const QString text = error->errorDescription();
    return text.isEmpty() ? //% "Invalid rule"
                            qtTrId("gateway.editor.invalid_rule") : text;
}

void GatewayRewriteRuleEditorModel::save()
{
    const GatewayRewriteRule rule = draftRule();
    if (rule.validationError() || !m_onSave)
        return;
    m_onSave(rule);
}

void GatewayRewriteRuleEditorModel::cancel()
{
    if (m_onCancel)
        m_onCancel();
}
