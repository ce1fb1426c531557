#include "panel/panel_opener.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cmath>

#include "controls/twips.h"
#include "model/state_defaults.h"
#include "panel/input_panel.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window/screen_fit.h"

namespace lz {
namespace {

constexpr int kPanelOffsetTwips = 2000;

}  // namespace

InputPanel* openInputPanel(const CalculatorWindow& calculator) {
    for (InputPanel* panel : calculator.findChildren<InputPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!panel->isClosed()) return panel;
    }
    return nullptr;
}

void attachInputPanel(CalculatorWindow& calculator, Services& services) {
    calculator.setInputPanelOpener([&calculator, &services](int page) {
        services.setBusyPointer(true);
        InputPanel* panel = openInputPanel(calculator);
        if (!panel) panel = new InputPanel(calculator, services);
        const int offset = twipsToPixels(kPanelOffsetTwips);
        // Beside the calculator, and wholly on a screen, so that its last
        // buttons can be reached at a large scale too.
        panel->move(frameCornerOnScreen(*panel, calculator.pos() + QPoint(offset, offset)));
        panel->selectPage(page);
        panel->show();
        panel->raise();
        calculator.activateWindow();
        calculator.editor()->setFocus();
        services.setBusyPointer(false);
    });

    // Closing the window asks the panel's question first; a signal cannot ask.
    calculator.setBeforeCloseStep([&calculator](bool interactive) {
        InputPanel* panel = openInputPanel(calculator);
        if (!panel) return;
        if (interactive) {
            panel->close();
        } else {
            panel->discardChanges();
        }
    });

    // A logout cannot ask either: the panel's unsaved changes are dropped.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &calculator,
                     [&calculator](QSessionManager&) {
                         if (InputPanel* panel = openInputPanel(calculator)) panel->discardChanges();
                     });
}

}  // namespace lz
