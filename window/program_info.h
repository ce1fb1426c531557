#pragma once
// The program's name, version and credit, as the caption and About window show them.
#include <QString>

namespace lz {

inline QString programName() { return QStringLiteral("岚舟计算器"); }
// major.minor.revision, from the project version.
inline QString programVersion() { return QStringLiteral(LZCALC_VERSION); }
inline QString authorCredit() { return QStringLiteral("岚舟工作室 2026"); }

}  // namespace lz
