/*
 * Plays the part of the X server's user for a test. It opens a second connection to the display
 * and fills in button, motion, key, focus and close events addressed to the SFML window's handle.
 * It then posts each event with XSendEvent. Every event passes through send, which advances the
 * shared time stamp and syncs after each event, so they arrive in order. The constructor throws
 * when no display opens or the window is not viewable within five seconds. The destructor closes
 * the connection.
 */
#include "XEventSender.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// _display is kept as void* so the header needs no Xlib, and this casts it back.
Display* display(void* handle) { return static_cast<Display*>(handle); }

} // namespace

XEventSender::XEventSender(const sf::Window& window)
    : _display(XOpenDisplay(nullptr)), _window(window.getSystemHandle()) {
    if (_display == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    XWindowAttributes attributes{};
    // Polls every 10 ms. A failed XGetWindowAttributes also ends the loop, without an error.
    while (XGetWindowAttributes(display(_display), _window, &attributes) != 0 &&
           attributes.map_state != IsViewable) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the window was never mapped");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Waits until the server has handled every request so far.
    XSync(display(_display), False);
}

XEventSender::~XEventSender() { XCloseDisplay(display(_display)); }

void XEventSender::buttonPress(int x, int y, unsigned int button) {
    this->button(ButtonPress, x, y, button);
}

void XEventSender::buttonRelease(int x, int y, unsigned int button) {
    this->button(ButtonRelease, x, y, button);
}

void XEventSender::motion(int x, int y) {
    XEvent event{};
    event.xmotion.type = MotionNotify;
    event.xmotion.window = _window;
    event.xmotion.root = DefaultRootWindow(display(_display));
    event.xmotion.time = _time;
    event.xmotion.x = x;
    event.xmotion.y = y;
    event.xmotion.same_screen = True;
    send(&event);
}

void XEventSender::keyPress(const std::string& key) { this->key(KeyPress, key); }

void XEventSender::keyRelease(const std::string& key) { this->key(KeyRelease, key); }

void XEventSender::focusOut() {
    XEvent event{};
    event.xfocus.type = FocusOut;
    event.xfocus.window = _window;
    event.xfocus.mode = NotifyNormal;
    event.xfocus.detail = NotifyAncestor;
    send(&event);
}

void XEventSender::close() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = _window;
    // With False the atom is created if it does not exist yet.
    event.xclient.message_type = XInternAtom(display(_display), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(display(_display), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    send(&event);
}

void XEventSender::button(int type, int x, int y, unsigned int button) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.window = _window;
    event.xbutton.root = DefaultRootWindow(display(_display));
    event.xbutton.time = _time;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = button;
    event.xbutton.same_screen = True;
    send(&event);
}

void XEventSender::key(int type, const std::string& key) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.window = _window;
    event.xkey.root = DefaultRootWindow(display(_display));
    event.xkey.time = _time;
    // An unknown name gives NoSymbol, and its keycode is then 0.
    event.xkey.keycode = XKeysymToKeycode(display(_display), XStringToKeysym(key.c_str()));
    event.xkey.same_screen = True;
    send(&event);
}

// Each event gets a later time stamp, so SFML never takes a release followed
// by a press of the same key for a key repeat.
void XEventSender::send(void* event) {
    // The builders read _time before this step, so the first event carries 1000 and the next 1100.
    _time += 100;
    // An event mask of 0 sends the event to the client that created the window. XSync returns only
    // after the server has processed it.
    XSendEvent(display(_display), _window, False, 0, static_cast<XEvent*>(event));
    XSync(display(_display), False);
}
