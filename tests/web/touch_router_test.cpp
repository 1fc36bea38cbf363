// The touch screen's finger rules: the first finger steers, later ones only press buttons.
#include "web/touch_router.hpp"

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// Feeds a TouchRouter hand-made down, move and up calls for numbered fingers and checks which
// pointer id each call answers with, if any. The two constants stand for the button test that Down
// takes, one answering yes and one no, so no interface is needed. Each test starts with a fresh
// router, because the answer depends on which fingers are already down.
const TouchRouter::ButtonTest kOnButton = [] { return true; };
const TouchRouter::ButtonTest kOffButton = [] { return false; };

TEST(TouchRouterTest, TheFirstFingerSteersWhereverItLands) {
    TouchRouter touches;
    // Finger 7 still gets kFirstPointer: the pointer id depends on the finger's role, not its own
    // number.
    EXPECT_EQ(touches.Down(7, kOffButton), TouchRouter::kFirstPointer);
    EXPECT_TRUE(touches.steering());
    EXPECT_EQ(touches.Move(7), TouchRouter::kFirstPointer);
    EXPECT_EQ(touches.Up(7), TouchRouter::kFirstPointer);
    EXPECT_FALSE(touches.steering());
}

TEST(TouchRouterTest, ASecondFingerOffAButtonIsIgnoredToItsEnd) {
    TouchRouter touches;
    (void)touches.Down(1, kOffButton);
    // The finger is turned away at its down, and its later move and up stay unanswered too.
    EXPECT_EQ(touches.Down(2, kOffButton), std::nullopt);
    EXPECT_EQ(touches.Move(2), std::nullopt);
    EXPECT_EQ(touches.Up(2), std::nullopt);
    EXPECT_EQ(touches.Move(1), TouchRouter::kFirstPointer) << "the stick keeps its finger";
}

TEST(TouchRouterTest, ASecondFingerOnAButtonPressesItWithAPointerOfItsOwn) {
    TouchRouter touches;
    (void)touches.Down(1, kOffButton);
    const std::optional<int> press = touches.Down(2, kOnButton);
    ASSERT_TRUE(press);
    EXPECT_NE(*press, TouchRouter::kFirstPointer);
    EXPECT_EQ(touches.Up(2), press);
    EXPECT_TRUE(touches.steering()) << "lifting the button's finger leaves the stick held";
}

TEST(TouchRouterTest, OnceTheSteeringFingerLiftsTheNextFingerSteersAndIdsAreReused) {
    TouchRouter touches;
    (void)touches.Down(1, kOffButton);
    const std::optional<int> button = touches.Down(2, kOnButton);
    (void)touches.Up(1);
    // Finger 2 is still down here, so steering is free although the screen is not.
    EXPECT_EQ(touches.Down(3, kOffButton), TouchRouter::kFirstPointer)
        << "a new finger steers, taking the freed id";
    EXPECT_EQ(touches.Move(2), button) << "the button's finger keeps its own";
    // Finger 3 already steers; a second down for it must not hand out another pointer.
    EXPECT_EQ(touches.Down(3, kOffButton), std::nullopt) << "a repeated start changes nothing";
}

}  // namespace
}  // namespace hexisle
