#pragma once
// The editor model's ports over Qt: the drawing area's font metrics, the two
// scroll bars, and the sound folder.
#include <QFont>
#include <QHash>
#include <QString>

#include "model/editor_ports.h"

class QScrollBar;
class QWidget;

namespace lz {

class Services;

// Tab, Escape, Ctrl with a letter and the other control characters a line may
// hold. They are measured as wide as a digit and drawn as a box of that width,
// never expanded to a tab stop or left out, so that drawing and measuring
// agree character for character.
bool isControlCharacter(char16_t c);

// Measures in the area's font with kerning off, so that a run of text is as
// wide as the sum of its characters and prefix widths cost one pass.
class WidgetSurface : public EditorSurface {
public:
    explicit WidgetSurface(const QWidget& area) : area_(area) {}
    int width() const override;
    int height() const override;
    int letterHeight() const override;
    void prefixWidths(std::u16string_view text, std::vector<int>& widths) const override;
    // The font the area paints with.
    QFont paintFont() const;
    // The font changed: forget the measured characters.
    void fontChanged();

private:
    qreal advance(char16_t c) const;
    const QWidget& area_;
    mutable QHash<char16_t, qreal> advances_;
};

class QtScrollBar : public ScrollBar {
public:
    explicit QtScrollBar(QScrollBar& bar) : bar_(bar) {}
    int value() const override;
    int maximum() const override;
    void setValue(int value) override;
    void setMaximum(int maximum) override;

private:
    QScrollBar& bar_;
};

class FolderSoundPlayer : public SoundPlayer {
public:
    FolderSoundPlayer(Services& services, QString folder) : services_(services), folder_(std::move(folder)) {}
    void play(const std::u16string& fileName) override;

private:
    Services& services_;
    QString folder_;
};

}  // namespace lz
