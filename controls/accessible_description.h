#pragma once
// Names and describes a control for assistive technology.
#include <string_view>

class QWidget;

namespace lz {

// Sets the accessible name and description that are given (not empty); a
// missing control is passed over.
void describeForAssistiveTechnology(QWidget* widget, std::u16string_view name,
                                    std::u16string_view description = {});

}  // namespace lz
