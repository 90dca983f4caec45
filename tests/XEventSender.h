#pragma once

#include <SFML/Window/Window.hpp>

#include <string>

// Sends synthetic X events to an SFML window, as the X server would deliver
// them from a user, so a test can drive a screen's wait loop. The events go
// to the client that created the window and arrive in the order sent.
class XEventSender {
  public:
    // Waits until the window is mapped, so that nothing sent gets lost.
    explicit XEventSender(const sf::Window& window);
    ~XEventSender();
    XEventSender(const XEventSender&) = delete;
    XEventSender& operator=(const XEventSender&) = delete;

    // Window coordinates, which may lie outside the window. Button 1 is the left.
    void buttonPress(int x, int y, unsigned int button = 1);
    void buttonRelease(int x, int y, unsigned int button = 1);
    void motion(int x, int y);
    // Keys by their X name: "a", "space", "Escape".
    void keyPress(const std::string& key);
    void keyRelease(const std::string& key);
    void focusOut();
    // What a window manager's close button sends: WM_DELETE_WINDOW.
    void close();

  private:
    void button(int type, int x, int y, unsigned int button);
    void key(int type, const std::string& key);
    void send(void* event);

    void* _display;
    unsigned long _window;
    unsigned long _time = 1000;
};
