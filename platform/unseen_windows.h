#pragma once
// A window of ours that cannot be seen gives up its backing store (as many pixels as the window
// has: a whole screen for the main window under a battle) and is painted anew when it can be seen
// again. Such a window is hidden, or lies wholly behind a window of ours that was shown after it.
class TForm;

namespace UnseenWindows {
// `front` was shown and raised: the shown windows inside its bounds let go of their pixels.
void Shown(TForm& front);
// `form` was hidden, moved, resized, minimized or shown again from the taskbar: a hidden form
// lets go of its pixels, and what no longer lies behind another window is painted again.
void Changed(TForm& form);
// The window system moved or resized `form`: what no longer lies behind a window is painted again.
void Moved(TForm& form);
// `form` came to the front: it is painted again.
void Raised(TForm& form);
// `form` is going: what it covered is painted again.
void Gone(TForm& form);
bool IsCovered(const TForm& form);
}  // namespace UnseenWindows
