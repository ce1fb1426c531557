/*
 * Maps common Chinese font face names onto the Noto CJK SC families through Qt's font substitution
 * table.
 */
#include "controls/chinese_fonts.h"

#include <QFont>
#include <QStringList>

namespace lz {

void registerChineseFontSubstitutes() {
    // Serif names try the serif Noto first and sans names the sans one; each falls back to the
    // other when only one is installed.
    const QStringList serif = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    const QStringList sans = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")};
    for (const char* face : {"宋体", "新宋体", "仿宋", "楷体"}) {
        QFont::insertSubstitutions(QString::fromUtf8(face), serif);
    }
    for (const char* face : {"黑体", "微软雅黑"}) {
        QFont::insertSubstitutions(QString::fromUtf8(face), sans);
    }
}

}  // namespace lz
