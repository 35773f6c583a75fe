#pragma once

#include "GatewayRewriteRule.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// The state of the rule editor sheet: editable texts and header lines copied from the rule
// being edited (or empty for a new one), the candidate rule rebuilt from them at every read,
// and its first validation failure. It stores nothing: Save hands the candidate to onSave and
// Cancel calls onCancel; closing the sheet is the caller's business.
class GatewayRewriteRuleEditorModel : public QObject
{
    Q_OBJECT
public:
    struct HeaderSetRow {
        QUuid id = QUuid::createUuid();
        QString key;
        QString value;
    };
    struct HeaderRemoveRow {
        QUuid id = QUuid::createUuid();
        QString name;
    };

    GatewayRewriteRuleEditorModel(std::optional<GatewayRewriteRule> existingRule, std::function<void(const GatewayRewriteRule&)> onSave,
                                  std::function<void()> onCancel, QObject* parent = nullptr);

    const std::optional<GatewayRewriteRule>& existingRule() const { return m_existingRule; }
    // "Add Rewrite Rule" or "Edit Rewrite Rule".
    QString title() const;

    // Fills the state from the rule being edited; run once when the sheet is shown.
    void load();

    const QString& matchHost() const { return m_matchHost; }
    const QString& matchPathPrefix() const { return m_matchPathPrefix; }
    const QString& toHost() const { return m_toHost; }
    const QString& toPathPrefix() const { return m_toPathPrefix; }
    const QString& onError() const { return m_onError; }
    const QList<HeaderSetRow>& setRows() const { return m_setRows; }
    const QList<HeaderRemoveRow>& removeRows() const { return m_removeRows; }

    void setMatchHost(const QString& text);
    void setMatchPathPrefix(const QString& text);
    void setToHost(const QString& text);
    void setToPathPrefix(const QString& text);
    void setOnError(const QString& value);
    void addSetRow();
    void removeSetRow(const QUuid& id);
    void setSetRowKey(const QUuid& id, const QString& key);
    void setSetRowValue(const QUuid& id, const QString& value);
    void addRemoveRow();
    void removeRemoveRow(const QUuid& id);
    void setRemoveRowName(const QUuid& id, const QString& name);

    // The candidate: the edited rule's id (or a new one), trimmed hosts and prefixes, the
    // header lines with blank names dropped, values as typed.
    GatewayRewriteRule draftRule() const;
    std::optional<GatewayRewriteRule::ValidationError> validationError() const;
    // The failure shown under the form, none while the candidate is valid.
    std::optional<QString> failureText() const;
    bool canSave() const { return !validationError(); }

    // Hands the candidate to onSave, only while it is valid.
    void save();
    void cancel();

    // Removes leading and trailing tabs and Unicode space separators; line breaks stay.
    static QString trimmed(const QString& text);
    // Header entries ordered by their names' code points after canonical composition.
    static QList<QPair<QString, QString>> sortedHeaders(const QMap<QString, QString>& set);

Q_SIGNALS:
    // Any field changed: the candidate, the failure and Save follow.
    void changed();
    // A header line was added or removed, or load() replaced them all.
    void rowsChanged();

private:
    void edited();

    std::optional<GatewayRewriteRule> m_existingRule;
    std::function<void(const GatewayRewriteRule&)> m_onSave;
    std::function<void()> m_onCancel;
    QString m_matchHost;
    QString m_matchPathPrefix;
    QString m_toHost;
    QString m_toPathPrefix;
    QList<HeaderSetRow> m_setRows;
    QList<HeaderRemoveRow> m_removeRows;
    QString m_onError = QStringLiteral("passthrough");
};
