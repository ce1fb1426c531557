#pragma once
// What the editor model needs from the window around it. The Qt view
// implements these; the model tests fake them.
#include <string>
#include <string_view>
#include <vector>

namespace lz {

// The drawing area: its size and text measurement in the editor font.
class EditorSurface {
public:
    virtual ~EditorSurface() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Height of the text "A".
    virtual int letterHeight() const = 0;
    // widths[k] = width of the first k characters of text, k = 0..text.size().
    virtual void prefixWidths(std::u16string_view text, std::vector<int>& widths) const = 0;
};

// A scroll bar. Setting the value or the maximum (which pulls a larger value
// down with it) notifies the editor synchronously, as the user's scrolling does.
class ScrollBar {
public:
    virtual ~ScrollBar() = default;
    virtual int value() const = 0;
    virtual int maximum() const = 0;
    virtual void setValue(int value) = 0;
    virtual void setMaximum(int maximum) = 0;
};

// Plays a file of the sound folder without waiting; a missing file is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::u16string& fileName) = 0;
};

// The rest of the window: beep, busy pointer, the parameter dialog, focus,
// repaint, the caret mark and the hint line.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual void beep() = 0;
    // Hourglass pointer and window disabled while busy.
    virtual void setBusy(bool busy) = 0;
    // Shows the parameter dialog modally. It replaces argumentText on OK and
    // leaves it alone on Cancel. A suggestion fills an empty box, selected.
    virtual void askForArguments(const std::u16string& parameterRequest,
                                 std::u16string& argumentText,
                                 const std::u16string& suggestion) = 0;
    // The picture has changed: paint it.
    virtual void repaint() = 0;
    virtual void focusEditor() = 0;
    // Makes the blinking caret mark visible at once.
    virtual void showCaretMark() = 0;
    virtual void refreshHint() = 0;
};

}  // namespace lz
