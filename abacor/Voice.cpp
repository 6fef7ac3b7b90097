/*
 * Speaks through recorded files: each word's path is the voice folder followed by the word's file
 * name, and the service starts it without waiting. Pauses set the rhythm, and each check of a
 * pause lets a close request end an equation between words.
 */
#include "abacor/Voice.h"

#include <cstdlib>
#include <vector>

namespace abacor {

// Lists 21 number files and the three operator words in advance, all under the same folder prefix
// that Say uses.
void Voice::ExpectAllWords() {
    std::vector<std::string> files;
    // The numbers 0 to 20: both operands and the result's size.
    for (int value = 0; value <= 20; ++value) files.push_back(folder_ + NumberSound(value));
    for (std::string_view word : {sound::Plus, sound::Minus, sound::Equals}) files.push_back(folder_ + std::string(word));
    sound_.Expect(files);
}

void Voice::SayNumber(int value) {
    Say(NumberSound(value));
}

bool Voice::Pause() {
    const auto end = clock_.Now() + PauseLength;
    // The window waits until the same deadline and keeps repainting; its result passes on a close
    // request.
    if (window_) return window_->WaitShowing(end);
    // A sleep may end early (a signal); it never needs to end late.
    while (clock_.Now() < end) clock_.SleepUntil(end);
    // Without a window nothing can ask to close, so a plain sleep always completes.
    return true;
}

void Voice::SayEquation(const Variables& v) {
    SayNumber(v.N1);
    if (!Pause()) return;
    switch (OperationOf(v.OPERATOR)) {
        case Operation::Plus:
            Say(sound::Plus);
            break;
        case Operation::Minus:
            Say(sound::Minus);
            break;
        case Operation::None:
            break;
    }
    if (!Pause()) return;
    SayNumber(v.N2);
    if (!Pause()) return;
    Say(sound::Equals);
    if (!Pause()) return;
    // The sign is its own word and the number is spoken unsigned: -4 is said as "minus", then "4".
    if (v.SUMIT < 0) {
        Say(sound::Minus);
        if (!Pause()) return;
    }
    // This second pause makes the gap before the result two PauseLengths, a whole second.
    if (!Pause()) return;
    SayNumber(std::abs(v.SUMIT));
}

}  // namespace abacor
