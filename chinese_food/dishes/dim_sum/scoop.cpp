/*
 * Moves the scoop that the player drags from the dish of filling to the piece in work. OnDrag
 * calls TargetTest, which first fills the load over the dish and then, with bTakeFill set, starts
 * CFillDimSum over the piece. That passes the filling to the piece and plays "Rotate", whose end
 * event resets the scoop and sends it back. bIskoriscen blocks dragging from the pour until
 * MakeDimSumScene has the next piece ready.
 */
#include "chinese_food/dishes/dim_sum/scoop.h"

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(Scoop) {
  GB_FIELD(StartPosition);
  GB_FIELD(bIskoriscen);
  GB_FIELD(bDrag);
  GB_FIELD(testDistance1);
  GB_FIELD(testDistance);
  GB_FIELD(bEnableDrag);
  GB_FIELD(bTakeFill);
  GB_FIELD(bMold);
  GB_FIELD(bShowTut);
  GB_FIELD(bMovingBack);
  m.Method("StartMoveBack", &Scoop::StartMoveBack);
  m.Method("AnimFillDimSumStart", &Scoop::AnimFillDimSumStart);
  m.Method("AnimFillDimSumEnd", &Scoop::AnimFillDimSumEnd);
  m.Method("CTakeFill", &Scoop::CTakeFill);
  m.Method("CFillDimSum", &Scoop::CFillDimSum);
  m.Method("MoveBack", &Scoop::MoveBack);
}

namespace {

float PlaneDistance(gb::Vector3 a, gb::Vector3 b) {
  return gb::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

void LoadLook(gb::Image* load, bool on, float alpha, float scale) {
  if (!load) return;
  load->gameObject()->SetActive(on);
  load->color = gb::Color(1, 1, 1, alpha);
  load->transform().localScale = gb::Vector3(scale, scale, scale);
}

}  // namespace

// Sets up once only, so switching the object off and on again loses neither the rest pose nor the
// current state.
void Scoop::OnEnable() {
  if (enabledBefore_) return;
  enabledBefore_ = true;
  StartRotation = transform().localRotation;
  if (TestPoint) TestPoint->localScale = gb::Vector3::zero();
  if (imgFillInScoop) imgFillInScoop->gameObject()->SetActive(false);
  if (gb::SceneObject* rest = gb::SceneObject::Find("ScoopP1"))
    StartPosition = rest->transform().position();
  bIskoriscen = false;
}

void Scoop::OnBeginDrag(gb::PointerEventData&) {
  // A drag is refused during MoveBack. Otherwise StopAllCoroutines below would cut it off before
  // it clears bMovingBack, and no later drag could begin.
  if (!bEnableDrag || bIskoriscen || bMovingBack) return;
  StopAllCoroutines();
  if (bDrag) return;
  bDrag = true;
  // Keeps the distance between finger and scoop, so the scoop does not jump to the finger when it
  // is picked up.
  diffPos = transform().position() - DragPointer::World(0);
  diffPos.z = 0;
}

void Scoop::Update() {
  if (bIskoriscen || !bDrag || !bEnableDrag) return;
  gb::Vector2 p = DragPointer::Screen();
  x = p.x;
  y = p.y;
  gb::Vector3 pos = transform().position();
  gb::Vector3 target = DragPointer::World(10) + diffPos;
  if (TestTopMovementLimit && TopMovementLimit) {
    // e is how far the tested point lies above the scoop's own position. With e = 1 and the limit
    // at 5, target.y is held to 4.
    float e = TestTopMovementLimit->position().y - pos.y;
    if (TopMovementLimit->position().y < target.y + e)
      target.y = TopMovementLimit->position().y - e;
  }
  transform().SetPosition(gb::Vector3::Lerp(pos, target, 10 * gb::Time::deltaTime()));
}

void Scoop::OnDrag(gb::PointerEventData&) {
  if (bDrag) TargetTest();
}

void Scoop::OnEndDrag(gb::PointerEventData&) {
  if (!bDrag) return;
  bDrag = false;
  StartMoveBack();
}

void Scoop::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag && !bIskoriscen, [this] {
    bDrag = false;
    StartMoveBack();
  });
}

// The load grows with each drag event and not with time: from 0.45 in steps of 0.05 it takes about
// eleven events over the dish. Letting go early keeps the size reached, so the next visit goes on
// from there.
void Scoop::TargetTest() {
  if (bIskoriscen) return;
  gb::Vector3 test = gb::Checked(TestPoint.get(), "TestPoint")->position();
  if (bTakeFill) {
    float best = 1000;
    int found = -1;
    for (std::size_t i = 0; i < TargetPointsMold.size(); ++i) {
      if (!TargetPointsMold[i]) continue;
      float d = PlaneDistance(test, TargetPointsMold[i]->position());
      if (d < testDistance1 && d < best) {
        best = d;
        found = static_cast<int>(i);
      }
    }
    // The index only tells that some target is near enough. CFillDimSum sets bIskoriscen before
    // its first wait, and the test at the top then turns further drag events away.
    if (found >= 0) StartCoroutine("CFillDimSum");
    return;
  }
  if (!TargetPointDish || !imgFillInScoop) return;
  gb::Transform& load = imgFillInScoop->transform();
  if (PlaneDistance(test, TargetPointDish->position()) < testDistance && load.localScale.x < 1) {
    // CTakeFill makes the load visible, so it starts only on the first event of a new load.
    if (!imgFillInScoop->gameObject()->activeSelf()) StartCoroutine("CTakeFill");
    load.localScale = load.localScale + gb::Vector3(0.05f, 0.05f, 0.05f);
    if (load.localScale.x >= 1) {
      bTakeFill = true;
      load.localScale = gb::Vector3::one();
    }
  }
}

gb::Sequence Scoop::CTakeFill() {
  gb::Ref<gb::Image> load = imgFillInScoop;
  LoadLook(load.get(), true, 0, 0.45f);
  float t = 0;
  while (t < 1) {
    t += 4 * gb::Time::deltaTime();
    if (load) load->color = gb::Color(1, 1, 1, gb::Mathf::Min(t, 1.0f));
    co_await gb::NextFrame{};
  }
}

gb::Sequence Scoop::CFillDimSum() {
  Tutorial::Stop();
  bMold = true;
  bDrag = false;
  bIskoriscen = true;
  co_await gb::NextFrame{};
  gb::Ref<gb::Image> filling = imgFillOnDough;
  gb::Ref<gb::Image> load = imgFillInScoop;
  if (!filling || !load) co_return;
  filling->gameObject()->SetActive(true);
  // The parent must be read before the filling is moved under the scoop, as it is the way back to
  // the piece.
  gb::Ref<gb::Transform> piece = filling->transform().parent();
  gb::Transform& f = filling->transform();
  // The filling takes over the load's parent, place, size and rotation, so the swap goes unseen
  // when the load shrinks to nothing.
  f.SetParent(load->transform().parent(), true);
  f.SetPosition(load->transform().position());
  f.localScale = load->transform().localScale;
  f.SetRotation(load->transform().rotation());
  co_await gb::NextFrame{};
  load->transform().localScale = gb::Vector3::zero();
  if (animScoop) animScoop->Play("Rotate");
  FrameCalls::PlaySound("InsertFruit");
  gb::Vector3 from = load->transform().position();
  float t = 0;
  while (t < 1) {
    t += 0.8f * gb::Time::deltaTime();
    if (filling && piece) {
      filling->transform().SetPosition(gb::Vector3::Lerp(from, piece->position(), t));
      filling->transform().SetRotation(
          gb::Quaternion::Lerp(filling->transform().rotation(), gb::Quaternion::identity(), t));
    }
    co_await gb::NextFrame{};
  }
  if (filling && piece) {
    filling->transform().SetParent(piece.get(), true);
    // Back to child 0, in front of the folds; CShapeDimSum picks the folds by child number.
    filling->transform().SetAsFirstSibling();
    filling->transform().localPosition = gb::Vector3::zero();
  }
}

void Scoop::AnimFillDimSumEnd() {
  gb::Debug::Log("AnimFillDimSumEnd");
  LoadLook(imgFillInScoop.get(), false, 0, 0.45f);
  bMold = false;
  bTakeFill = false;
  // Stays set although the pour is over: the scoop rests until the scene brings the next piece.
  bIskoriscen = true;
  bDrag = false;
  if (imgFillOnDough) {
    // Finds the piece's ItemAction, because the filling is its child again by now, and so opens
    // the piece for folding.
    if (auto* action = imgFillOnDough->gameObject()->GetComponentInParent<ItemAction>())
      action->SetEnabled(true);
  }
  if (bShowTut) {
    Tutorial::Show(4);
    bShowTut = false;
  }
  StartCoroutine("MoveBack");
}

void Scoop::StartMoveBack() {
  StopAllCoroutines();
  StartCoroutine("MoveBack");
}

// Takes half a second of physics time. bMovingBack keeps a second return from starting and is
// cleared only on arrival.
gb::Sequence Scoop::MoveBack() {
  if (bMovingBack) co_return;
  bMovingBack = true;
  gb::Vector3 from = transform().position();
  gb::Quaternion fromRotation = transform().localRotation;
  float t = 0;
  while (t < 1) {
    t += 2 * gb::Time::fixedDeltaTime();
    transform().SetPosition(gb::Vector3::Lerp(from, StartPosition, t));
    transform().localRotation = gb::Quaternion::Lerp(fromRotation, StartRotation, t);
    co_await gb::WaitForFixedUpdate{};
  }
  transform().SetPosition(StartPosition);
  bMovingBack = false;
}

}  // namespace wok
