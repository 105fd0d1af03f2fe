#pragma once

#include <functional>

class QWidget;

namespace platform {

// A window of Qt's draws itself without OpenGL until a widget that draws with OpenGL joins it (the
// browser engine's widget does); Qt then makes the window anew to draw with OpenGL, and the new window
// shows black until it has drawn (on an X display some hundreds of milliseconds). So the change is made
// behind a curtain: a picture of the window, on a window of its own above it, that takes no input and
// goes once the window has drawn itself again. Main thread only.
class WindowCurtain {
public:
    // Whether the first OpenGL widget in `host` would make its shown window anew.
    static bool isNeededFor(const QWidget *host);
    // Runs `change`, which puts such a widget into `host`, behind a curtain once the curtain is on screen
    // (in a later turn of the event loop), then `done` once `host` has drawn itself again; both at once
    // when no curtain is needed. When `host` goes meanwhile, `change` may not run, `done` runs then.
    static void change(QWidget *host, std::function<void()> change, std::function<void()> done);
};

}  // namespace platform
