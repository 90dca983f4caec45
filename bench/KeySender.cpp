/*
 * Opens its own Xlib connection at construction, keeps it with the target window in a private
 * Connection, and closes it on destruction. press builds a synthetic KeyPress for one of three
 * keysyms, sends it straight to that window and flushes so it leaves at once; without a display
 * every press does nothing.
 */
#include "KeySender.h"

// Xlib last: its macros (None, KeyPress, ...) clash with names in other headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>

struct KeySender::Connection {
    Display* display;
    ::Window window;
};

KeySender::KeySender(sf::WindowHandle window)
    : _connection(new Connection{XOpenDisplay(nullptr), window}) {}

KeySender::~KeySender() {
    if (_connection->display != nullptr) {
        XCloseDisplay(_connection->display);
    }
    delete _connection;
}

bool KeySender::isOpen() const { return _connection->display != nullptr; }

void KeySender::press(Key key) {
    Display* display = _connection->display;
    if (display == nullptr) {
        return;
    }
    // Indexed by Key, so this order must match the enum: Space, Left, Right.
    const KeySym symbols[] = {XK_space, XK_Left, XK_Right};
    XEvent event{};
    event.xkey.type = KeyPress;
    event.xkey.display = display;
    event.xkey.window = _connection->window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.subwindow = None;
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(display, symbols[key]);
    XSendEvent(display, _connection->window, True, KeyPressMask, &event);
    XFlush(display);
}
