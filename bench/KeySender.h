#pragma once

#include <SFML/Window/WindowHandle.hpp>

// Presses keys in a window the way a keyboard does: a KeyPress event sent to
// the window through the X server, so the program under test polls it as its
// own input.
class KeySender {
  public:
    enum Key { Space, Left, Right };

    explicit KeySender(sf::WindowHandle window);
    ~KeySender();
    KeySender(const KeySender&) = delete;
    KeySender& operator=(const KeySender&) = delete;

    bool isOpen() const;
    void press(Key key);

  private:
    struct Connection;
    Connection* _connection;
};
