#pragma once

#include "KitWidgets.h"
#include "NetworkRequestLog.h"

#include <QLocale>
#include <QTextEdit>
#include <QTimeZone>
#include <QWidget>

#include <functional>

class QVBoxLayout;

// Read-only text the user can select and copy, wrapped at word boundaries or anywhere, as
// tall as its text (it never scrolls on its own).
class DetailText : public QTextEdit
{
    Q_OBJECT
public:
    DetailText(const QString& text, const QFont& font, ColorToken color, QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColor();
    void fitHeight();

    ColorToken m_color;
};

// A titled block of the detail: the title in 13-point semibold above its content.
class DetailSection : public QWidget
{
    Q_OBJECT
public:
    DetailSection(const QString& title, QWidget* content, QWidget* parent = nullptr);
};

// "Label:" in a 120-point column and the value, selectable, wrapping in the rest.
class DetailRow : public QWidget
{
    Q_OBJECT
public:
    DetailRow(const QString& label, const QString& value, QWidget* parent = nullptr);
    DetailText* valueText() const { return m_value; }

private:
    DetailText* m_value;
};

// One captured request in full, 600 × 500, for a sheet: the basic facts, the request body,
// the start of the response with its full size, and the error. Shows the texts it is given;
// the panel hands it the masked request.
class NetworkLogDetailView : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkLogDetailView(const NetworkRequestLog& log, QWidget* parent = nullptr);

    const NetworkRequestLog& log() const { return m_log; }
    // What the close button does (ends the sheet).
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }
    // The sections shown, in order, by title.
    QStringList sectionTitles() const;

    // Date and time with seconds, medium length ("Dec 14, 2026, 3:04:05 PM").
    static QString formatFullTimestamp(const QDateTime& timestamp, const QLocale& locale = QLocale(),
                                       const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The full size line's byte count, decimal units.
    static QString byteCount(qint64 bytes, const QLocale& locale = QLocale());

private:
    NetworkRequestLog m_log;
    std::function<void()> m_dismiss;
    QVBoxLayout* m_sections = nullptr;
};
