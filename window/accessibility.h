#pragma once
// What the program tells assistive technology (a screen reader on AT-SPI)
// beyond what Qt's own widgets tell it.
namespace lz {

class CalculatorWindow;

// Installs the interfaces of the program's own controls: the editor, the
// flat button and the progress window's bar. Call it before the first window.
void installAccessibility();

// Names and descriptions of the calculator window's controls.
void describeCalculatorWindow(CalculatorWindow& window);

}  // namespace lz
