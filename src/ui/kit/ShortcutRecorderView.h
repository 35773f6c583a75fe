#pragma once

#include "Binding.h"
#include "KeyCombo.h"
#include "KitWidgets.h"

#include <QWidget>

#include <optional>

class QKeyEvent;

// Records one global shortcut into a binding. While recording, an event filter on the
// application takes the next key press (and its shortcut override, so the window's own
// shortcuts do not fire): Escape stops, a key without shift/control/option/command is
// swallowed, a modifier key alone passes on, anything else is stored. Leaving the page stops.
class ShortcutRecorderView : public QWidget
{
    Q_OBJECT
public:
    explicit ShortcutRecorderView(Binding<std::optional<KeyCombo>> keyCombo, QWidget* parent = nullptr);
    ~ShortcutRecorderView() override;

    bool isRecording() const { return m_recording; }
    void startRecording();
    void stopRecording();
    // Shows the bound value again.
    void refresh();

    // The macOS virtual key code of the physical key: the X11 key code first, then the Qt key.
    static std::optional<std::uint16_t> keyCode(const QKeyEvent& event);
    // Shift, Control, Alt and Super as the stored shift, control, option and command bits.
    static std::uint64_t modifierFlags(Qt::KeyboardModifiers modifiers);

    KitButton* recordField() const { return m_field; }
    KitButton* clearButton() const { return m_clear; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Binding<std::optional<KeyCombo>> m_keyCombo;
    KitButton* m_field = nullptr;
    KitButton* m_clear = nullptr;
    bool m_recording = false;
    bool m_filterInstalled = false;
};
