#pragma once
// The program's fonts as Qt fonts and back.
#include <QFont>
#include <QString>

#include "model/font_choice.h"

namespace lz {

inline FontChoice fontChoiceOf(const QFont& font) {
    FontChoice choice;
    choice.family = font.family().toStdU16String();
    choice.pointSize = font.pointSizeF();
    choice.bold = boldAtWeight(font.weight());
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeout = font.strikeOut();
    return choice;
}

// Sets what the choice holds on font and leaves its other properties alone;
// an empty name or a size of no points keeps the font's own.
inline void applyFontChoice(const FontChoice& choice, QFont& font) {
    if (!choice.family.empty()) font.setFamily(QString::fromStdU16String(choice.family));
    if (choice.pointSize > 0) font.setPointSizeF(choice.pointSize);
    font.setWeight(static_cast<QFont::Weight>(choice.bold ? kBoldWeight : kNormalWeight));
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeout);
}

}  // namespace lz
