/*
 * Tests the command-table mixin: a class derives from CommandTable of itself, and
 * TOLKARA_COMMAND_TABLE binds a static array to it. Each entry maps a command id to a handler and
 * an optional enabler. The tests also check the default frame placement on several desktop sizes
 * and hint lookups in the string table.
 */
#include "app/command_target.h"

#include <gtest/gtest.h>

#include "app/dict_app.h"
#include "app/main_menu.h"

namespace {

class Window : public tolkara::CommandTable<Window> {
  public:
    static const tolkara::CommandEntry<Window>* CommandTableBegin(std::size_t* count);
    void CmRun() { ++runs; }
    void CeRun(tolkara::CommandEnabler& ce) { ce.Enable(allowed); }
    int runs = 0;
    bool allowed = false;
};

// Id 10 has an enabler, id 11 has none, and id 12 is deliberately absent.
const tolkara::CommandEntry<Window> kTable[] = {
    {10, &Window::CmRun, &Window::CeRun},
    {11, &Window::CmRun, nullptr},
};

}  // namespace

TOLKARA_COMMAND_TABLE(Window, kTable)

TEST(CommandTable, HandlersAndEnablers) {
    Window w;
    tolkara::CommandTarget& t = w;
    EXPECT_TRUE(t.HasCommand(10));
    EXPECT_FALSE(t.HasCommand(12));
    // EnableCommand reports whether the id is known, separately from the enabled state it writes
    // into the enabler.
    tolkara::CommandEnabler ce10(10), ce11(11), ce12(12);
    EXPECT_TRUE(t.EnableCommand(ce10));
    EXPECT_FALSE(ce10.Enabled());
    w.allowed = true;
    tolkara::CommandEnabler again(10);
    t.EnableCommand(again);
    EXPECT_TRUE(again.Enabled());
    EXPECT_TRUE(t.EnableCommand(ce11));
    EXPECT_TRUE(ce11.Enabled());  // no enabler: enabled
    EXPECT_FALSE(t.EnableCommand(ce12));
    // Only the run for id 11 reaches CmRun; unknown id 12 returns false, so runs stays at 1.
    EXPECT_TRUE(t.ExecuteCommand(11));
    EXPECT_FALSE(t.ExecuteCommand(12));
    EXPECT_EQ(w.runs, 1);
}

TEST(FramePlacement, CentredOrWholeDesktop) {
    using tolkara::ConfigRect;
    // An 800 by 575 frame is centred: (1920−800)/2 = 560 and (1080−575)/2 rounds down to 252. A
    // desktop narrower than 800 or shorter than 575 is used whole.
    EXPECT_EQ(tolkara::DefaultFramePlacement(ConfigRect{0, 0, 1920, 1080}),
              (ConfigRect{560, 252, 1360, 827}));
    EXPECT_EQ(tolkara::DefaultFramePlacement(ConfigRect{0, 0, 800, 575}),
              (ConfigRect{0, 0, 800, 575}));
    EXPECT_EQ(tolkara::DefaultFramePlacement(ConfigRect{0, 0, 799, 600}),
              (ConfigRect{0, 0, 799, 600}));
    EXPECT_EQ(tolkara::DefaultFramePlacement(ConfigRect{0, 0, 1024, 574}),
              (ConfigRect{0, 0, 1024, 574}));
}

TEST(MainMenu, HintsOfTheStringTable) {
    EXPECT_EQ(tolkara::HintText(11855), "Search for word in the dictionary");
    EXPECT_EQ(tolkara::HintText(61488), "Enlarges the window to it maximum size");
    EXPECT_EQ(tolkara::HintText(65535), "File operations");
    EXPECT_TRUE(tolkara::HintText(11862).isEmpty());
    EXPECT_TRUE(tolkara::HintText(11873).isEmpty());
}
