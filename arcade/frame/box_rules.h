#pragma once

// The rules every box game shares, told once: the beat text, the relive offer, the game-over
// award and best texts, and the video and rating buttons.

#include <array>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace arcade {

// Rule 1, the beat text. The table of the components that show it, filled when each is made.
struct BeyondPeriods {
  std::array<float, 5> scoredPeriod{0, 100, 200, 500, 1000};
  std::array<float, 5> periodUpLimit{0, 0.72f, 0.8f, 0.9f, 0.95f};
  std::array<float, 5> periodBasedScore{0, 72, 80, 90, 99.2f};
};

// The percentage of players a score beat, in single precision in the order the rule writes it;
// a score in no band (negative) leaves `rankPercent` as it was.
float RankPercentFor(const BeyondPeriods& table, int score, float rankPercent);
// `rankPercent` rounded to one decimal (halves to even) in its shortest form: "0.7", "36".
std::string RankPercentText(float rankPercent);
// "超越了全国" + the percentage + "% 的玩家"; updates `rankPercent`.
std::string ShowBeyond(const BeyondPeriods& table, int score, float& rankPercent);

// Rule 2, the relive offer. Its price in coins.
constexpr int kRelivePrice = 200;
// The relive button's picture: the video picture while videos are offered, else the coin one.
void ShowReliveButtonPicture(gb::Image* button, const std::shared_ptr<gb::Sprite>& video,
                             const std::shared_ptr<gb::Sprite>& coins);
enum class RelivePayment { AskedForVideo, ShortOfCoins, Paid };
// The relive button: while videos are offered, asks the box's bridge `service` for video
// `request` (the host's answer relives); else below 200 coins the host toast `shortOfCoins`;
// else takes 200 coins (stored) and the caller relives at once.
RelivePayment PayForRelive(gb::Component* service, int request, const std::string& shortOfCoins);
class AudioController;
// The box's audio controller: the kept one, else the scene's object "AudioController".
AudioController* BoxAudio();
// The countdown's tick, on the box's audio controller.
void PlayTimerSound();
void StopTimerSound();
// The offer's countdown fill: the tick on, the fill from 1 down by 0.01 every `step` seconds of
// game time until it is no longer above 0, then the tick off. Start it on the game's controller.
gb::Sequence CountdownFill(gb::Ref<gb::Image> fill, float step);

// Rule 3, the game-over award and best texts, per game.
enum class BoxGame { Hop, Stack, Knife, Snake };
std::string AwardText(BoxGame game, int coins);
std::string BestText(BoxGame game, int best);

// Rule 4, the video and rating buttons: shown exactly while the host offers them; they ask for
// video 1 (500 coins) and rating 1 (5000 coins and the rated flag).
void ShowVideoAndRatingButtons(gb::SceneObject* video, gb::SceneObject* rating);
void CallVideo(gb::Component* service, int request);
void CallComment(gb::Component* service, int request);

// The box's bridge on "Main Camera", reached by named messages (never by including it).
gb::Component* FindService();

}  // namespace arcade
