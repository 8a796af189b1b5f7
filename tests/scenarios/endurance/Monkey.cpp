/*
 * Feeds the module weighted random input, one action at a time, and keeps a readable record of the
 * latest ones. An action picks a target if it needs one, notes itself in the trail and then sends
 * its input, so that one which throws is still on record; a random pause follows. All choices, the
 * callers' included, come from one generator, so a roll added or dropped anywhere changes
 * everything after it for a given seed.
 */
#include "tests/scenarios/endurance/Monkey.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "hosts/driver/ScreenProbe.h"

namespace plinth::danji {
namespace {

constexpr std::size_t TrailLength = 40;

// Canvas places count y from the bottom, targets from the top: on a screen 960 high, 100 becomes
// 860.
Vec2 FromTop(Vec2 screenPoint) {
    return {screenPoint.x, Screen::Size().y - screenPoint.y};
}

}  // namespace

void Monkey::Act(host::Driver& driver) {
    const std::pair<int, std::function<void()>> actionsByPercent[] = {
        {34, [&] { Tap(driver, AnyControl()); }},
        {22, [&] { Tap(driver, AnyText()); }},
        {13, [&] { Tap(driver, Anywhere()); }},
        {8, [&] { Drag(driver, Anywhere()); }},
        {4, [&] { Drag(driver, AnyControl()); }},
        {4, [&] { Pinch(driver); }},
        {4, [&] { Fumble(driver); }},
        {4, [&] { Back(driver); }},
        {2, [&] { Type(driver); }},
        {2, [&] { ResizeScreen(); }},
        {2, [&] { VisitBackground(driver); }},
        {1, [&] { Look(driver); }},
    };
    // The shares add up to 100, and the roll is used up entry by entry until it falls below zero:
    // 60 less 34 is 26, less 22 is 4, less 13 is negative, so it taps anywhere. With a smaller sum
    // some rolls would do nothing, and the pause would be noted on an older action.
    for (int roll = Roll(100); const auto& [percent, act] : actionsByPercent) {
        if ((roll -= percent) < 0) {
            act();
            break;
        }
    }

    // Three of the nine are zero, so a third of the actions are followed at once by the next.
    constexpr int Pauses[] = {0, 0, 0, 1, 2, 5, 10, 20, 40};
    const int frames = Pick(Pauses);
    trail.back() += fmt::format(", then {} frames", frames);
    driver.Frames(frames);
}

std::string Monkey::Trail() const {
    return fmt::format("{}", fmt::join(trail, "\n"));
}

Monkey::Target Monkey::Anywhere() {
    // Braces evaluate from left to right, so x is rolled before y with every compiler.
    return {"anywhere", IVec2{Roll(Screen::Width()), Roll(Screen::Height())}};
}

Monkey::Target Monkey::AnyControl() {
    // A row of like controls counts as one, and of two the less worn is taken, or the lone button that leads further
    // would seldom get its turn.
    std::map<std::string, std::vector<Target>> byName;
    // Gathers only controls that respond and have a place on screen. The path goes into the trail,
    // since the name alone would not tell the controls of one row apart.
    for (const Ref<Selectable>& control : Service<Scenes>().FindComponents<Selectable>())
        if (const auto place = control->Responds() ? host::PlaceOf(control->Object()) : std::nullopt)
            byName[control->Object().Name()].push_back({control->Object().Path(), FromTop(*place)});
    if (byName.empty())
        return Anywhere();

    const auto anyRow = [&] { return std::next(byName.begin(), Roll(byName.size())); };
    // Both draws may hit the same row. A name not chosen before counts as zero, so a new row wins
    // over one worn 5 times; the counts last as long as the monkey.
    const auto row = std::ranges::min({anyRow(), anyRow()}, {}, [&](auto entry) { return wear[entry->first]; });
    wear[row->first]++;
    return Pick(row->second);
}

Monkey::Target Monkey::AnyText() {
    const std::vector<VisibleText> texts = FindVisibleTexts();
    if (texts.empty())
        return Anywhere();

    const VisibleText text = Pick(texts);
    return {text.text, FromTop(text.screenRect.Center())};
}

void Monkey::Tap(host::Driver& driver, const Target& target) {
    Note(fmt::format("tap {} at {} {}", target.name, target.place.x, target.place.y));
    driver.Tap(target.place);
}

void Monkey::Drag(host::Driver& driver, const Target& from) {
    const Vec2 to = Anywhere().place;
    Note(fmt::format("drag {} from {} {} to {} {}", from.name, from.place.x, from.place.y, to.x, to.y));
    driver.Drag(from.place, to);
}

void Monkey::Pinch(host::Driver& driver) {
    constexpr float Factors[] = {0.1f, 0.5f, 0.8f, 1.3f, 2, 8};
    const float factor = Pick(Factors);
    Note(fmt::format("pinch {}", factor));
    driver.Pinch(factor);
}

// Several fingers at once, which come, move and go in any order, with a back press among them now and then.
void Monkey::Fumble(host::Driver& driver) {
    constexpr int Fingers = 3, Steps = 8;
    Note("fumble");

    // The fingers on the screen and where each was last. An entry is made before its touch begins
    // and erased only after its end is reported, since the report reads the place from here.
    std::map<int, Vec2> down;
    const auto report = [&](int finger, plinth_touch_phase phase) {
        host::Check(plinth_touch(driver.App().Module(), finger, phase, down[finger].x, down[finger].y));
    };
    for (int step = 0; step < Steps; step++) {
        const int finger = Roll(Fingers);
        if (!down.contains(finger)) {
            const Target target = Roll(2) ? AnyControl() : AnyText();
            trail.back() += " " + target.name;
            down[finger] = target.place;
            report(finger, PLINTH_TOUCH_BEGAN);
        } else if (Roll(2)) {
            down[finger] = Anywhere().place;
            report(finger, PLINTH_TOUCH_MOVED);
        } else {
            // Three times in four the finger lifts, else its touch is canceled.
            report(finger, Roll(4) ? PLINTH_TOUCH_ENDED : PLINTH_TOUCH_CANCELED);
            down.erase(finger);
        }
        // Often no frame runs at all, so touches of several fingers can fall into the same one.
        driver.Frames(Roll(3));
    }

    // Sent before the remaining fingers are lifted, so that back can arrive in the middle of a
    // touch.
    if (Roll(5) == 0) {
        trail.back() += " and back";
        driver.App().Send("unity", "back");
    }
    // Without this, touches that never ended would reach into the actions that follow.
    for (const auto& [finger, place] : down)
        report(finger, PLINTH_TOUCH_ENDED);
    driver.Frames(1);
}

void Monkey::Back(host::Driver& driver) {
    Note("back");
    if (Roll(2))
        driver.PressKey("Escape");
    else
        driver.Send("unity", "back");
}

void Monkey::Type(host::Driver& driver) {
    // A text listed twice is twice as likely, here two times in five.
    constexpr const char* Texts[] = {"01012345678", "01012345678", "123456", "7", "가나 <b>"};
    const std::string text = Pick(Texts);
    Note("type " + text);
    driver.Type(text);
}

void Monkey::ResizeScreen() {
    // The new size stays until the next resize, so a caller that needs a certain one must set it
    // again after the monkey has played.
    const IVec2 sizes[] = {{540, 960}, {540, 960}, {540, 1170}, {360, 640}, {1080, 2400}, {768, 1024}, {960, 540}};
    const IVec2 size = Pick(sizes);
    Note(fmt::format("resize {} {}", size.x, size.y));
    resize(size);
}

void Monkey::VisitBackground(host::Driver& driver) {
    Note("background");
    // Goes out and comes back, with 0 to 9 frames run after each, so the next action finds the
    // module in the foreground.
    for (const bool inBackground : {true, false}) {
        host::Check(plinth_set_background(driver.App().Module(), inBackground));
        driver.Frames(Roll(10));
    }
}

// Other frames leave the screen undrawn.
void Monkey::Look(const host::Driver& driver) {
    Note("look");
    driver.Screenshot();
}

void Monkey::Note(std::string action) {
    if (trail.size() == TrailLength)
        trail.pop_front();
    trail.push_back(std::move(action));
}

}  // namespace plinth::danji
