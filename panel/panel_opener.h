#pragma once
// Connects the input panel to the calculator window: the window's
// showInputPanel makes the panel on first use (and again after it was
// closed), and the window's close step first closes the panel.
namespace lz {

class CalculatorWindow;
class InputPanel;
class Services;

void attachInputPanel(CalculatorWindow& calculator, Services& services);

// The panel now open over this calculator window, or null.
InputPanel* openInputPanel(const CalculatorWindow& calculator);

}  // namespace lz
