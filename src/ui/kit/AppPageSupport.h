#pragma once

#include "KitWidgets.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;

// The frame shared by the application-wide pages: a vertical scroll area holding one column
// aligned to the leading edge, 24 points between blocks and 28 points of margin. The page
// adds its blocks to column(); a flexible spacer at the end keeps them at the top.
class AppPageScaffold
{
public:
    explicit AppPageScaffold(QWidget* page);
    QVBoxLayout* column() const { return m_column; }
    QWidget* columnWidget() const { return m_columnWidget; }
    // Adds the closing spacer; call once after the last block.
    void finish();

private:
    QWidget* m_columnWidget = nullptr;
    QVBoxLayout* m_column = nullptr;
};

// The note under a control whose value the organisation forces: a lock and the fixed text.
QWidget* makeManagedNote(QWidget* parent = nullptr);
QString managedNoteText();

// A segmented control: one exclusive checkable segment per option. select() moves the mark
// without telling anyone; a click on another segment calls onChange with its index.
class SegmentedPicker : public QWidget
{
    Q_OBJECT
public:
    SegmentedPicker(const QStringList& titles, int selected, std::function<void(int)> onChange, QWidget* parent = nullptr);
    int selectedIndex() const;
    void select(int index);
    QAbstractButton* segment(int index) const;
    void setTitles(const QStringList& titles);

private:
    QButtonGroup* m_group = nullptr;
    int m_selected = 0;
    std::function<void(int)> m_onChange;
};

// The blue information box of the shortcuts and language pages.
class InfoBox : public QWidget
{
    Q_OBJECT
public:
    explicit InfoBox(QWidget* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One symbol of the kit, tinted with a colour resolved at paint time, centred in a square
// frame of the given width.
class SymbolView : public QWidget
{
    Q_OBJECT
public:
    SymbolView(const QString& symbol, double points, ColorToken color, int frameWidth = 0, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    void setColor(ColorToken color);
    QString symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_points;
    ColorToken m_color;
};

// A rounded rectangle behind its layout: a fill and an optional border inside its edge.
class RoundedBox : public QWidget
{
    Q_OBJECT
public:
    RoundedBox(double radius, ColorToken fill, ColorToken border = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_radius;
    ColorToken m_fill;
    ColorToken m_border;
};
