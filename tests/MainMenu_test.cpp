#include "MainMenu.h"
#include "ScreenWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

using MenuWindow = ScreenWindow;

struct ClickCase {
    int x, y;
    unsigned int button;
    MainMenu::MenuResult expected;
};

// The areas exclude every edge: Play is x 1 to 1022, y 146 to 379; Exit is
// x 1 to 1022, y 384 to 559. x may lie beyond the 800 pixels of the window.
const ClickCase clickCases[] = {
    {400, 200, 1, MainMenu::Play},     {400, 500, 1, MainMenu::Exit},
    {400, 381, 1, MainMenu::Nothing},  {0, 200, 1, MainMenu::Nothing},
    {1022, 379, 1, MainMenu::Play},    {1, 384, 1, MainMenu::Exit},
    {1, 146, 1, MainMenu::Play},       {1022, 559, 1, MainMenu::Exit},
    {1023, 200, 1, MainMenu::Nothing}, {400, 145, 1, MainMenu::Nothing},
    {400, 380, 1, MainMenu::Nothing},  {400, 383, 1, MainMenu::Nothing},
    {400, 560, 1, MainMenu::Nothing},  {400, 700, 1, MainMenu::Nothing},
    {400, 200, 3, MainMenu::Play},     {400, 500, 2, MainMenu::Exit},
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ") button " << c.button << " gives " << c.expected;
}

class MenuClick : public MenuWindow, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MenuClick, AnswersByArea) {
    const ClickCase& c = GetParam();
    sender->buttonPress(c.x, c.y, c.button);
    MainMenu menu;
    EXPECT_EQ(menu.Show(window), c.expected);
}

std::string clickName(const ::testing::TestParamInfo<ClickCase>& info) {
    const ClickCase& c = info.param;
    return "x" + std::to_string(c.x) + "_y" + std::to_string(c.y) + "_button" +
           std::to_string(c.button);
}

INSTANTIATE_TEST_SUITE_P(Areas, MenuClick, ::testing::ValuesIn(clickCases), clickName);

// Keys, moves and releases are dropped; the first press decides.
TEST_F(MenuWindow, DropsEverythingBeforeAPress) {
    sender->keyPress("Escape");
    sender->keyRelease("Escape");
    sender->keyPress("space");
    sender->keyRelease("space");
    sender->motion(400, 500);
    sender->buttonRelease(400, 500);
    sender->focusOut();
    sender->buttonPress(400, 200);
    sender->buttonPress(400, 500);
    MainMenu menu;
    EXPECT_EQ(menu.Show(window), MainMenu::Play);
}

TEST_F(MenuWindow, CloseGivesExit) {
    sender->keyPress("a");
    sender->close();
    sender->buttonPress(400, 200);
    MainMenu menu;
    EXPECT_EQ(menu.Show(window), MainMenu::Exit);
    EXPECT_TRUE(window.isOpen());
}

// One menu object shown again and again keeps appending its two areas; the
// first match still decides, so every answer stays the same.
TEST_F(MenuWindow, ShownManyTimesAnswersTheSame) {
    MainMenu menu;
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        sender->buttonPress(c.x, c.y, c.button);
        EXPECT_EQ(menu.Show(window), c.expected);
    }
}

// Without its picture the menu still waits and answers by the same areas.
TEST_F(MenuWindow, AnswersWithoutItsPicture) {
    ASSERT_EQ(std::remove("mainmenu.png"), 0);
    MainMenu menu;
    sender->buttonPress(400, 200);
    EXPECT_EQ(menu.Show(window), MainMenu::Play);
    sender->buttonPress(400, 381);
    EXPECT_EQ(menu.Show(window), MainMenu::Nothing);
    sender->close();
    EXPECT_EQ(menu.Show(window), MainMenu::Exit);
}

} // namespace
