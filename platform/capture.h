#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).
// The mouse press of a control lasts until its button goes up, even when the control hides itself
// on the press (a picture button that swaps in its pressed twin): the moves and the release that
// follow still reach the pressed control, in its own coordinates, and so does its click.
// Qt keeps a press only on a widget that stays visible; this covers the rest.
class QWidget;

namespace MouseCapture {
// The event bridge reports every press and every release that reaches a control's widget;
// the release of the last button held ends the press.
void Pressed(QWidget* widget);
void Released(QWidget* widget, bool lastButton);
// The widget that holds the press, or nullptr.
QWidget* Holder();
}  // namespace MouseCapture
