#pragma once

#include "Vantorix.h"
#include "VisibleGameObject.h"

#include <string>

// The power-up that slides across the screen, and the powers it grants. The
// power flags live in this unit's own ship object, never drawn.
class PowerUp : public VisibleGameObject {
  public:
    PowerUp();
    ~PowerUp() override;

    static void Placement(int& z, bool power, float& ab, float& bb, float& cb, float& db);
    static void Select(std::string& power);
    static void WrapAround(Vantorix::Direction dir, int& x);
    static void Shield(int& x, int& y);

    bool getWrapAround();
    bool getShield();
    bool getVirus();
    bool getTorpedo();

    void ExtraLife();
    void GunSlinger();
    void Torpedo();
};
