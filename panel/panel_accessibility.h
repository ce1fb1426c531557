#pragma once
// The input panel for a screen reader and the keyboard: names and
// descriptions of its controls, labels tied to their lists and boxes, and
// every setting within reach of Tab.
namespace lz {

class InputPanel;

// The keys take spoken names and their help texts, the function buttons the
// first piece of theirs, the page buttons their pages' help texts, and the
// lists, boxes and bars without a caption of their own the names of their
// headings. The keypad and function buttons stay out of the Tab order.
void makeInputPanelAccessible(InputPanel& panel);

}  // namespace lz
