/*
 * Keeps the spoken text and the manner of speaking in two tables fixed at compile time. A file
 * name leads to its row in the first table, the row's delivery leads to a style in the second, and
 * that style gives the pace and pitch used to synthesise and polish the voice. The two tables are
 * searched differently: lines by comparing names one after another, styles by using the enum value
 * as an index, which is why the order of the second table matters and is checked by the compiler.
 * Nothing is allocated or changed at run time, so views and pointers into the tables stay valid
 * for the whole program and can be read from several threads.
 */
#include "voice_lines.h"

#include <algorithm>
#include <array>

namespace tumblekin::sound {
namespace {

using enum Delivery;

// The first column is a key and must match the game's file name exactly, capitals, spaces and
// underscores included; correcting a misspelling there would make the lookup fail. Only the second
// column is spoken, so "Softy.m4a" says "Ice cream!". Different files may share their words, as
// "Three_3.m4a" and "3_Three.m4a" do. The array takes its length from the rows, so a new line
// needs no count changed.
constexpr std::array kLines = std::to_array<VoiceLine>({
    // Activity chooser
    {"Choose your activity.m4a", "Choose your activity!", Prompt},
    {"Snacks Time.m4a", "Snack time!", Name},
    {"Gym Work out.m4a", "Gym workout!", Name},
    {"YOga time.m4a", "Yoga time!", Name},
    {"Healthy Protein.m4a", "Healthy protein!", Name},
    {"Shopping.m4a", "Shopping!", Name},
    {"Choose Your Sport.m4a", "Choose your sport!", Prompt},
    // Workout chooser
    {"Upper Leg.m4a", "Upper leg!", Name},
    {"Lower Leg.m4a", "Lower leg!", Name},
    {"Cardio.m4a", "Cardio!", Name},
    {"Chest.m4a", "Chest!", Name},
    {"Upper Arm.m4a", "Upper arm!", Name},
    {"Lower Arm.m4a", "Lower arm!", Name},
    {"Neck.m4a", "Neck!", Name},
    {"Abs.m4a", "Abs!", Name},
    // Sports chooser
    {"Football.m4a", "Football!", Name},
    {"Rugby.m4a", "Rugby!", Name},
    {"Tennis.m4a", "Tennis!", Name},
    {"Basketball.m4a", "Basketball!", Name},
    // Workouts: encouragements every ten seconds, cheers, refusals in the red zone
    {"Buckle up now.m4a", "Buckle up now!", Prompt},
    {"Dont give up.m4a", "Don't give up!", Prompt},
    {"Give your best.m4a", "Give your best!", Prompt},
    {"You are a power house.m4a", "You are a powerhouse!", Cheer},
    {"You have done a fab job.m4a", "You have done a fab job!", Cheer},
    {"Great effort.m4a", "Great effort!", Cheer},
    {"Great 2.m4a", "Great!", Cheer},
    {"Superb.m4a", "Superb!", Cheer},
    {"Sweet.m4a", "Sweet!", Cheer},
    {"Outstanding performance.m4a", "Outstanding performance!", Cheer},
    {"Excelent.m4a", "Excellent!", Cheer},
    {"Awesome.m4a", "Awesome!", Cheer},
    {"Fantastic Work.m4a", "Fantastic work!", Cheer},
    {"Alright you did it.m4a", "Alright, you did it!", Cheer},
    {"nicely done.m4a", "Nicely done!", Cheer},
    {"wrong.m4a", "Oops, wrong!", Prompt},
    {"No.m4a", "Oh no!", Prompt},
    {"Refuse_2.m4a", "Uh oh, not yet!", Prompt},
    {"refusal.m4a", "Oh no, keep going!", Prompt},
    // Yoga
    {"Yoga helps you to calm your mind.m4a", "Yoga helps you to calm your mind.", Prompt},
    {"Choose a position.m4a", "Choose a position.", Prompt},
    // Sports games: countdown, start, the clock's last seconds, time up, cheers
    {"Three_3.m4a", "Three!", Count},
    {"Two_2.m4a", "Two!", Count},
    {"One_1.m4a", "One!", Count},
    {"Go.m4a", "Go!", Count},
    {"Hurry_Up.m4a", "Hurry up!", Count},
    {"5_Five.m4a", "Five!", Count},
    {"4_Four.m4a", "Four!", Count},
    {"3_Three.m4a", "Three!", Count},
    {"2_Two.m4a", "Two!", Count},
    {"1_One.m4a", "One!", Count},
    {"Lets_See_Who_Is_The_Best.m4a", "Let's see who is the best!", Prompt},
    {"Clever.m4a", "Clever!", Cheer},
    {"Cool.m4a", "Cool!", Cheer},
    {"Nice Doing.m4a", "Nice work!", Cheer},
    {"Nice Going.m4a", "Nice going!", Cheer},
    {"Phenomenal.m4a", "Phenomenal!", Cheer},
    {"Thats Perfect.m4a", "That's perfect!", Cheer},
    {"Very Good.m4a", "Very good!", Cheer},
    {"Well Done.m4a", "Well done!", Cheer},
    {"Wonderfull.m4a", "Wonderful!", Cheer},
    {"Wow.m4a", "Wow!", Cheer},
    // Sports games: the end pop-up
    {"You_Can_Do_Better.m4a", "You can do better!", Prompt},
    {"Keep up the good work.m4a", "Keep up the good work!", Cheer},
    {"What a genius.m4a", "What a genius!", Cheer},
    {"You are a Champ.m4a", "You are a champ!", Cheer},
    {"You are a good sport.m4a", "You are a good sport!", Cheer},
    {"You are a shinning star.m4a", "You are a shining star!", Cheer},
    {"you are a winner.m4a", "You are a winner!", Cheer},
    {"you are amazing.m4a", "You are amazing!", Cheer},
    // Feeding
    {"You must be hungry.m4a", "You must be hungry!", Prompt},
    {"broccolli.m4a", "Broccoli!", Name},
    {"Carrot.m4a", "Carrot!", Name},
    {"Chicken.m4a", "Chicken!", Name},
    {"Lemon.m4a", "Lemon!", Name},
    {"Mashroom.m4a", "Mushroom!", Name},
    {"Tomatoes.m4a", "Tomatoes!", Name},
    {"Burger.m4a", "Burger!", Name},
    {"Donuts.m4a", "Donuts!", Name},
    {"Eggs.m4a", "Eggs!", Name},
    {"Hot dog.m4a", "Hot dog!", Name},
    {"Softy.m4a", "Ice cream!", Name},
    {"Pizza.m4a", "Pizza!", Name},
    // Juice making
    {"Its time to have healthy juice.m4a", "It's time to have a healthy juice!", Prompt},
    {"Apple.m4a", "Apple!", Name},
    {"Cherry.m4a", "Cherry!", Name},
    {"Kiwi.m4a", "Kiwi!", Name},
    {"Grapes.m4a", "Grapes!", Name},
    {"Orange.m4a", "Orange!", Name},
    {"Gauava.m4a", "Guava!", Name},
    {"Banana.m4a", "Banana!", Name},
    {"Appricot.m4a", "Apricot!", Name},
    {"Berrys.m4a", "Berries!", Name},
    {"Mango.m4a", "Mango!", Name},
    {"Sweet Lime.m4a", "Sweet lime!", Name},
    {"Peach.m4a", "Peach!", Name},
    // Medicine
    {"choose a pill carefully.m4a", "Choose a pill carefully.", Prompt},
    {"Its time to have protein shake.m4a", "It's time to have a protein shake!", Prompt},
    {"You need an injection.m4a", "You need an injection.", Prompt},
    // Dress-up
    {"What Spects you wanna choose.m4a", "What specs do you want to choose?", Prompt},
    {"Great hair style.m4a", "Great hairstyle!", Cheer},
    {"Shorts.m4a", "Shorts!", Name},
    {"Looking Great_camera.m4a", "Looking great!", Cheer},
    {"Wow look at yourself__camera.m4a", "Wow, look at yourself!", Cheer},
    {"You look amazing__camera.m4a", "You look amazing!", Cheer},
});

// How each delivery is spoken: the rows follow the order of Delivery.
struct DeliveryRow {
    // Not used when a style is fetched; it names the row so that the check below can compare it
    // with the row's position.
    Delivery delivery;
    DeliveryStyle style;
};
// Each style is {speed, semitones}. The speed is the pace wanted after the voice is raised, not
// the one the synthesiser is asked for: for Cheer, 2.5 semitones raise the rate by about 1.155, so
// synthesisSpeed asks for 1.04 / 1.155, about 0.90.
constexpr std::array kDeliveries = std::to_array<DeliveryRow>({
    {Cheer, {1.04, 2.5}},
    {Prompt, {0.96, 2.0}},
    {Name, {1.0, 2.0}},
    {Count, {1.06, 2.0}},
});
// Stops the build when a row is out of place: with Cheer and Prompt swapped, row 0 would hold the
// value 1.
static_assert([] {
    for (std::size_t i = 0; i < kDeliveries.size(); ++i) {
        if (static_cast<std::size_t>(kDeliveries[i].delivery) != i)
            return false;
    }
    // The loop alone would accept a table whose last row is missing, and styleOf would then read
    // past its end. A new delivery needs its row here and this count raised.
    return kDeliveries.size() == 4;
}());

}  // namespace

std::span<const VoiceLine> voiceLines() {
    return kLines;
}

const VoiceLine* findVoiceLine(std::string_view file) {
    // A linear search that takes the first match, so a second row with the same file name would
    // not be reached.
    const auto found = std::find_if(kLines.begin(), kLines.end(),
                                    [file](const VoiceLine& line) { return line.file == file; });
    return found == kLines.end() ? nullptr : &*found;
}

// The value must be one of the declared deliveries, because the index is not checked at run time.
DeliveryStyle styleOf(Delivery delivery) {
    return kDeliveries[static_cast<std::size_t>(delivery)].style;
}

}  // namespace tumblekin::sound
