#include "ShortcutRecorderView.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr std::uint16_t kEscape = 53;

// X11 key codes (evdev + 8) of the US layout's physical keys.
const QHash<quint32, std::uint16_t>& x11Codes()
{
    static const QHash<quint32, std::uint16_t> table = {
        {9, 53}, {10, 18}, {11, 19}, {12, 20}, {13, 21}, {14, 23}, {15, 22}, {16, 26}, {17, 28}, {18, 25}, {19, 29},
        {20, 27}, {21, 24}, {22, 51}, {23, 48}, {24, 12}, {25, 13}, {26, 14}, {27, 15}, {28, 17}, {29, 16}, {30, 32},
        {31, 34}, {32, 31}, {33, 35}, {34, 33}, {35, 30}, {36, 36}, {37, 59}, {38, 0}, {39, 1}, {40, 2}, {41, 3},
        {42, 5}, {43, 4}, {44, 38}, {45, 40}, {46, 37}, {47, 41}, {48, 39}, {49, 50}, {50, 56}, {51, 42}, {52, 6},
        {53, 7}, {54, 8}, {55, 9}, {56, 11}, {57, 45}, {58, 46}, {59, 43}, {60, 47}, {61, 44}, {62, 60}, {64, 58},
        {65, 49}, {66, 57}, {67, 122}, {68, 120}, {69, 99}, {70, 118}, {71, 96}, {72, 97}, {73, 98}, {74, 100},
        {75, 101}, {76, 109}, {95, 103}, {96, 111}, {104, 76}, {105, 62}, {108, 61}, {110, 115}, {111, 126},
        {112, 116}, {113, 123}, {114, 124}, {115, 119}, {116, 125}, {117, 121}, {118, 114}, {119, 117}, {133, 55},
        {134, 54}, {191, 105}, {192, 107}, {193, 113},
    };
    return table;
}

// Qt keys, shifted symbols included, for events that carry no X11 code.
const QHash<int, std::uint16_t>& qtKeys()
{
    static const QHash<int, std::uint16_t> table = [] {
        QHash<int, std::uint16_t> t = {
            {Qt::Key_A, 0}, {Qt::Key_S, 1}, {Qt::Key_D, 2}, {Qt::Key_F, 3}, {Qt::Key_H, 4}, {Qt::Key_G, 5},
            {Qt::Key_Z, 6}, {Qt::Key_X, 7}, {Qt::Key_C, 8}, {Qt::Key_V, 9}, {Qt::Key_B, 11}, {Qt::Key_Q, 12},
            {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15}, {Qt::Key_Y, 16}, {Qt::Key_T, 17}, {Qt::Key_O, 31},
            {Qt::Key_U, 32}, {Qt::Key_I, 34}, {Qt::Key_P, 35}, {Qt::Key_L, 37}, {Qt::Key_J, 38}, {Qt::Key_K, 40},
            {Qt::Key_N, 45}, {Qt::Key_M, 46},
            {Qt::Key_1, 18}, {Qt::Key_Exclam, 18}, {Qt::Key_2, 19}, {Qt::Key_At, 19}, {Qt::Key_3, 20},
            {Qt::Key_NumberSign, 20}, {Qt::Key_4, 21}, {Qt::Key_Dollar, 21}, {Qt::Key_5, 23}, {Qt::Key_Percent, 23},
            {Qt::Key_6, 22}, {Qt::Key_AsciiCircum, 22}, {Qt::Key_7, 26}, {Qt::Key_Ampersand, 26}, {Qt::Key_8, 28},
            {Qt::Key_Asterisk, 28}, {Qt::Key_9, 25}, {Qt::Key_ParenLeft, 25}, {Qt::Key_0, 29}, {Qt::Key_ParenRight, 29},
            {Qt::Key_Minus, 27}, {Qt::Key_Underscore, 27}, {Qt::Key_Equal, 24}, {Qt::Key_Plus, 24},
            {Qt::Key_BracketLeft, 33}, {Qt::Key_BraceLeft, 33}, {Qt::Key_BracketRight, 30}, {Qt::Key_BraceRight, 30},
            {Qt::Key_Backslash, 42}, {Qt::Key_Bar, 42}, {Qt::Key_Semicolon, 41}, {Qt::Key_Colon, 41},
            {Qt::Key_Apostrophe, 39}, {Qt::Key_QuoteDbl, 39}, {Qt::Key_Comma, 43}, {Qt::Key_Less, 43},
            {Qt::Key_Period, 47}, {Qt::Key_Greater, 47}, {Qt::Key_Slash, 44}, {Qt::Key_Question, 44},
            {Qt::Key_QuoteLeft, 50}, {Qt::Key_AsciiTilde, 50},
            {Qt::Key_Return, 36}, {Qt::Key_Enter, 76}, {Qt::Key_Tab, 48}, {Qt::Key_Backtab, 48}, {Qt::Key_Space, 49},
            {Qt::Key_Backspace, 51}, {Qt::Key_Escape, 53}, {Qt::Key_Left, 123}, {Qt::Key_Right, 124},
            {Qt::Key_Down, 125}, {Qt::Key_Up, 126}, {Qt::Key_Delete, 117}, {Qt::Key_Home, 115}, {Qt::Key_End, 119},
            {Qt::Key_PageUp, 116}, {Qt::Key_PageDown, 121}, {Qt::Key_Help, 114}, {Qt::Key_Insert, 114},
            {Qt::Key_Shift, 56}, {Qt::Key_Control, 59}, {Qt::Key_Alt, 58}, {Qt::Key_AltGr, 61}, {Qt::Key_Meta, 55},
            {Qt::Key_Super_L, 55}, {Qt::Key_Super_R, 54}, {Qt::Key_CapsLock, 57},
        };
        const std::uint16_t f[] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113};
        for (int i = 0; i < 15; ++i)
            t.insert(Qt::Key_F1 + i, f[i]);
        return t;
    }();
    return table;
}

} // namespace

namespace {

// The record field: the combination, or the invitation, in a rounded box.
class RecordField : public KitButton
{
public:
    explicit RecordField(ShortcutRecorderView* owner, std::function<std::optional<KeyCombo>()> value)
        : KitButton(owner)
        , m_owner(owner)
        , m_value(std::move(value))
    {
        setObjectName(QStringLiteral("recordField"));
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    QString label() const
    {
        //% "Recording…"
        if (m_owner->isRecording())
            return qtTrId("shortcuts.recording");
        if (const auto combo = m_value())
            return combo->displayString();
        //% "Record Shortcut"
        return qtTrId("shortcuts.record");
    }
    QFont labelFont() const
    {
        return !m_owner->isRecording() && m_value() ? kitFont(12, QFont::Medium, true) : DesignTokens::Typography::body();
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(labelFont());
        return {std::max(120, fm.horizontalAdvance(label())) + 24, fm.height() + 12};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool recording = m_owner->isRecording();
        const QRectF r = rect();
        fillRounded(p, r, 6, recording ? SystemColors::withAlpha(SystemColors::accent(), 0.1) : DesignTokens::Colors::cardBackground());
        strokeRoundedInside(p, r, 6, recording ? SystemColors::accent() : DesignTokens::Colors::cardBorder(), recording ? 2 : 1);
        p.setFont(labelFont());
        p.setPen(recording ? SystemColors::accent() : m_value() ? SystemColors::label() : SystemColors::secondaryLabel());
        p.drawText(r.adjusted(12, 0, -12, 0), Qt::AlignCenter, label());
        paintFocusRing(p, r, 6);
    }

private:
    ShortcutRecorderView* m_owner;
    std::function<std::optional<KeyCombo>()> m_value;
};

class ClearButton : public KitButton
{
public:
    explicit ClearButton(QWidget* parent)
        : KitButton(parent)
    {
        setObjectName(QStringLiteral("clearShortcut"));
        //% "Clear"
        setToolTip(qtTrId("shortcuts.clear"));
        setAccessibleName(toolTip());
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        SymbolIcons::paint(p, rect(), QStringLiteral("xmark.circle.fill"), 14, SystemColors::secondaryLabel());
        paintFocusRing(p, rect(), 9);
    }
};

} // namespace

ShortcutRecorderView::ShortcutRecorderView(Binding<std::optional<KeyCombo>> keyCombo, QWidget* parent)
    : QWidget(parent)
    , m_keyCombo(std::move(keyCombo))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_field = new RecordField(this, [this] { return m_keyCombo.get(); });
    row->addWidget(m_field);
    m_clear = new ClearButton(this);
    row->addWidget(m_clear);
    connect(m_field, &QAbstractButton::clicked, this, [this] { m_recording ? stopRecording() : startRecording(); });
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        m_keyCombo.set(std::nullopt);
        refresh();
    });
    refresh();
}

ShortcutRecorderView::~ShortcutRecorderView()
{
    if (m_filterInstalled)
        qApp->removeEventFilter(this);
}

void ShortcutRecorderView::refresh()
{
    const auto combo = m_keyCombo.get();
    m_clear->setVisible(combo.has_value());
    //% "Shortcut: %1"
    m_field->setAccessibleName(qtTrId("shortcuts.field_name").arg(static_cast<RecordField*>(m_field)->label()));
    m_field->updateGeometry();
    m_field->update();
}

void ShortcutRecorderView::startRecording()
{
    m_recording = true;
    if (!m_filterInstalled) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
    refresh();
}

void ShortcutRecorderView::stopRecording()
{
    m_recording = false;
    if (m_filterInstalled) {
        qApp->removeEventFilter(this);
        m_filterInstalled = false;
    }
    refresh();
}

void ShortcutRecorderView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    stopRecording();
}

std::optional<std::uint16_t> ShortcutRecorderView::keyCode(const QKeyEvent& event)
{
    if (const quint32 scan = event.nativeScanCode(); scan != 0) {
        if (const auto it = x11Codes().constFind(scan); it != x11Codes().constEnd())
            return *it;
    }
    if (const auto it = qtKeys().constFind(event.key()); it != qtKeys().constEnd())
        return *it;
    return std::nullopt;
}

std::uint64_t ShortcutRecorderView::modifierFlags(Qt::KeyboardModifiers modifiers)
{
    std::uint64_t flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= KeyCombo::shiftFlag;
    if (modifiers & Qt::ControlModifier)
        flags |= KeyCombo::controlFlag;
    if (modifiers & Qt::AltModifier)
        flags |= KeyCombo::optionFlag;
    if (modifiers & Qt::MetaModifier)
        flags |= KeyCombo::commandFlag;
    return flags;
}

bool ShortcutRecorderView::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_recording || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto code = keyCode(*key);
    const std::uint64_t flags = modifierFlags(key->modifiers());
    const bool modifierKey = code && *code >= 54 && *code <= 63;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim every key but a lone modifier, so no shortcut of the window fires meanwhile.
        if (modifierKey && flags != 0)
            return false;
        key->accept();
        return true;
    }
    if (code == kEscape) {
        stopRecording();
        return true;
    }
    if ((flags & KeyCombo::modifierMask) == 0)
        return true;
    if (modifierKey || !code)
        return false;
    m_keyCombo.set(KeyCombo::make(*code, flags));
    stopRecording();
    return true;
}
