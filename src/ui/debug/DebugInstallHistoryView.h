#pragma once

#include "DebugServices.h"
#include "InstallHistoryStore.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTimeZone>
#include <QWidget>

#include <vector>

class QVBoxLayout;
class TokenLabel;

// The History tab's state: the install history as last read, in the store's order.
class DebugInstallHistoryModel : public QObject
{
    Q_OBJECT
public:
    explicit DebugInstallHistoryModel(const DebugServices& services, QObject* parent = nullptr);

    const std::vector<InstallHistoryRecord>& records() const { return m_records; }
    // Tells "not read yet" from "read, and empty".
    bool hasLoaded() const { return m_hasLoaded; }
    QString historyFilePath() const;

    // Reads the whole file again, synchronously: it is small and local.
    void load();

Q_SIGNALS:
    void changed();

private:
    DebugServices m_s;
    std::vector<InstallHistoryRecord> m_records;
    bool m_hasLoaded = false;
};

class DebugInstallHistoryView : public QWidget
{
    Q_OBJECT
public:
    explicit DebugInstallHistoryView(const DebugServices& services, QWidget* parent = nullptr);

    DebugInstallHistoryModel* model() const { return m_model; }

    // "Jan 5, 2026, 3:04 PM" in the given locale: its long date without the weekday and with
    // the short month name, then its short time.
    static QString dateText(const QDateTime& instant, const QLocale& locale = QLocale(),
                            const QTimeZone& zone = QTimeZone::systemTimeZone());
    static QColor sourceColor(InstallSource source);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    DebugServices m_s;
    DebugInstallHistoryModel* m_model;
    TokenLabel* m_empty = nullptr;
    QWidget* m_table = nullptr;
    QVBoxLayout* m_tableRows = nullptr;
};
