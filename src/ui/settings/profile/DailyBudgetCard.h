#pragma once

#include "BudgetService.h"

#include <QMap>
#include <QObject>
#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The daily spend budgets: the default limit and the per-key overrides, in the database
// through the budget service. "menuBarIconConfigChanged" follows only a write that was done.
class BudgetCardModel : public QObject
{
    Q_OBJECT
public:
    explicit BudgetCardModel(BudgetService& budgets, QObject* parent = nullptr);

    const QString& globalBudgetText() const { return m_globalBudgetText; }
    void setGlobalBudgetText(const QString& text) { m_globalBudgetText = text; }
    const std::vector<DiscoveredKeyPrefix>& discoveredKeys() const { return m_discoveredKeys; }
    QString keyBudgetText(const QString& prefix) const { return m_keyBudgets.value(prefix); }
    void setKeyBudgetText(const QString& prefix, const QString& text) { m_keyBudgets.insert(prefix, text); }
    bool hasStoredGlobalBudget() const { return m_budgets.globalBudget().has_value(); }

    void refreshBudgetState();
    void saveGlobalBudget();
    void saveKeyBudget(const QString& prefix);
    void clearGlobalBudget();

Q_SIGNALS:
    void changed();

private:
    BudgetService& m_budgets;
    QString m_globalBudgetText;
    std::vector<DiscoveredKeyPrefix> m_discoveredKeys;
    QMap<QString, QString> m_keyBudgets;
};

class DailyBudgetCard : public QWidget
{
    Q_OBJECT
public:
    DailyBudgetCard(BudgetCardModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    void rebuildKeys();

    BudgetCardModel* m_model;
    QLineEdit* m_field = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_clear = nullptr;
    QWidget* m_keysPart = nullptr;
    QVBoxLayout* m_keyRows = nullptr;
};
