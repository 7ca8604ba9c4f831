/*
 * Leads a knife through the cuts of a fruit. InitKnife collects the marker pairs and starts
 * SetKnifeToStartPosition, which glides the knife to the current start marker and arms it. While
 * armed, MoveKnife turns the pointer's height into a wanted position and Update eases the knife
 * towards it. When the knife reaches the end marker, MoveKnife plays the cut and starts the
 * coroutine again, which picks the next cut, the next round or the end.
 */
#include "chinese_food/frame/cut_script.h"

#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/knife_wok.h"
#include "engine/animation/animator.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(CutScript) {
  m.Method("InitKnife", &CutScript::InitKnife);
  m.Method("MoveKnife", &CutScript::MoveKnife);
  m.Method("SetKnifeToStartPosition", &CutScript::SetKnifeToStartPosition);
  m.Method("ShowFruit", &CutScript::ShowFruit);
  m.Method("HideFruit", &CutScript::HideFruit);
  GB_FIELD(fruitNo);
  GB_FIELD(selectedFruit);
  GB_FIELD(maxCuts);
  GB_FIELD(cutNo);
  GB_FIELD(startPos);
  GB_FIELD(endPos);
  GB_FIELD(bMoveKnife);
}

void CutScript::InitKnife() {
  selectedFruit = 0;
  Fruit = Fruits.empty() ? nullptr : Fruits[0].get();
  Transform* fruit = Checked(Fruit.get(), "fruit");
  // Kept before the knife is hung under a marker, so that it can be given back to this parent
  // later.
  startParent = Checked(knife.get(), "knife")->parent();
  fruitStartPos = fruit->position();
  Knife_wok::bEnableDrag = false;
  animFruit = fruit->gameObject()->GetComponent<Animator>();
  // One child is set aside and each cut takes three: 7 children give (7 - 1) / 3 = 2 cuts, and 6
  // give 1 because the division rounds down.
  maxCuts = (fruit->childCount() - 1) / 3;
  KnifeStartPosition.clear();
  KnifeEndPosition.clear();
  for (int i = 1; i <= maxCuts; ++i) {
    KnifeStartPosition.push_back(fruit->Find("KnifeStartPos" + std::to_string(i)));
    KnifeEndPosition.push_back(fruit->Find("KnifeEndPos" + std::to_string(i)));
  }
  cutNo = 1;
  StartCoroutine("SetKnifeToStartPosition");
}

void CutScript::MoveKnife(float mousePosY) {
  if (!bMoveKnife) return;
  FrameCalls::StopTutorial();
  // Runs from 0 at the start marker's height to 1 at the end marker's. With heights 1.5 and -1, a
  // pointer at 0.25 gives 1 - 1.25 / 2.5 = 0.5; the clamp keeps the knife between the markers.
  float f = Mathf::Clamp01(1 - (mousePosY - endPos.y) / deltaPosY);
  knifeCurrentPos = Vector3::Lerp(startPos, endPos, f);
  // Tests the knife and not the pointer. The knife lags behind and only nears its goal, hence the
  // margin of 0.05.
  if (knife && knife->position().y <= endPos.y + 0.05f) {
    if (animFruit) animFruit->Play("cut" + std::to_string(cutNo));
    // The coroutine waits for the end of the frame first, so it already sees the raised cutNo.
    StartCoroutine("SetKnifeToStartPosition");
    ++cutNo;
    FrameCalls::PlaySound("KnifeCutSound2");
  }
}

void CutScript::Update() {
  if (bMoveKnife && knife)
    knife->SetPosition(Vector3::Lerp(knife->position(), knifeCurrentPos, 8 * Time::deltaTime()));
}

// Cuts count from 1 and the lists from 0. The two markers must differ in height, since MoveKnife
// divides by deltaPosY.
void CutScript::ArmCut(int cut) {
  startPos = KnifeStartPosition[cut - 1]->position();
  endPos = KnifeEndPosition[cut - 1]->position();
  deltaPosY = startPos.y - endPos.y;
  knifeCurrentPos = startPos;
}

// Takes tEnd / rate seconds, and arrives if factor * tEnd is about 1: the values 1, 0.7, 1.4 reach
// 0.98 in 0.7 s. The target's position is read anew each frame, so a moving marker is followed.
Sequence CutScript::MoveKnifeTo(Vector3 from, Transform* toT, float rate, float tEnd,
                                float factor) {
  Ref<Transform> to = toT;
  float t = 0;
  while (t < tEnd) {
    t += rate * Time::deltaTime();
    if (!to || !knife) co_return;
    knife->SetPosition(Vector3::Lerp(from, to->position(), factor * t));
    co_await NextFrame{};
  }
}

Sequence CutScript::SetKnifeToStartPosition() {
  co_await WaitForEndOfFrame{};
  if (!knife || KnifeStartPosition.empty()) co_return;
  if (cutNo <= maxCuts) {
    Knife_wok::bEnableDrag = false;
    bMoveKnife = false;
    startPos = cutNo == 1 ? knife->position() : KnifeEndPosition[cutNo - 2]->position();
    // A later cut first lifts the knife back up its own line, then crosses over: for cut 2 the
    // path is end 1, start 1, start 2.
    Transform* mid = cutNo == 1 ? KnifeStartPosition[0].get() : KnifeStartPosition[cutNo - 2].get();
    co_await StartCoroutine(MoveKnifeTo(startPos, mid, 1, 0.7f, 1.4f));
    startPos = knife->position();
    Transform* marker = KnifeStartPosition[cutNo - 1].get();
    knife->SetParent(marker, true);
    co_await StartCoroutine(MoveKnifeTo(startPos, marker, 4, 1, 1));
    ArmCut(cutNo);
    bMoveKnife = true;
    Knife_wok::bEnableDrag = true;
  } else if (selectedFruit < static_cast<int>(maxFruits.size()) &&
             fruitNo < maxFruits[selectedFruit]) {
    // With maxFruits {2} this branch runs once: fruitNo goes from 1 to 2, and the next finished
    // round takes the last branch.
    ++fruitNo;
    Knife_wok::bEnableDrag = false;
    bMoveKnife = false;
    Transform* first = KnifeStartPosition[0].get();
    co_await StartCoroutine(MoveKnifeTo(knife->position(), first, 1, 1, 1));
    // Takes the knife off the marker before the fruit leaves, or it would fly away as the fruit's
    // child.
    knife->SetParent(startParent.get(), true);
    ArmCut(1);
    cutNo = 1;
    co_await WaitForSeconds{0.1f};
    StartCoroutine("HideFruit");
    co_await WaitForSeconds{1.0f};
    // Reset between the two flights, so that the fruit returns in its default state and not in the
    // last cut.
    if (animFruit) animFruit->Play("Default");
    StartCoroutine("ShowFruit");
    co_await WaitForSeconds{1.1f};
    knife->SetParent(KnifeStartPosition[0].get(), true);
    bMoveKnife = true;
    Knife_wok::bEnableDrag = true;
  } else {
    Knife_wok::bEnableDrag = false;
    bMoveKnife = false;
    Transform* first = KnifeStartPosition[0].get();
    co_await StartCoroutine(MoveKnifeTo(knife->position(), first, 1, 1, 1));
    startPos = KnifeStartPosition[0]->position();
    knifeCurrentPos = startPos;
    knife->SetParent(startParent.get(), true);
    co_await WaitForSeconds{0.1f};
    Debug::Log("Kraj seckanja");
    SendMessage("NextPhase", std::string("CutEnd"), SendMessageOptions::RequireReceiver);
  }
}

Sequence CutScript::HideFruit() {
  if (!Fruit || !fruitCutPosition || !fruitHidePosition) co_return;
  Fruit->gameObject()->SetActive(true);
  co_await StartCoroutine(ArcMove::Move(Fruit.get(), fruitCutPosition->position(),
                                        fruitHidePosition->position(), Vector3(0, 5, 0), 1,
                                        ArcMove::Clock::Frame));
}

Sequence CutScript::ShowFruit() {
  if (!Fruit || !fruitCutPosition) co_return;
  Fruit->gameObject()->SetActive(true);
  co_await StartCoroutine(ArcMove::Move(Fruit.get(), fruitStartPos, fruitCutPosition->position(),
                                        Vector3(0, 5, 0), 1, ArcMove::Clock::Frame));
}

}  // namespace wok
