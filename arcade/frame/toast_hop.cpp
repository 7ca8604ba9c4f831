/*
 * Shows queued messages one after another. ShowMessage appends and calls Show only when nothing is
 * up; Show invokes Hide after the toast's time, Hide invokes CompleteHiding a second later, and
 * that calls Show again while messages remain. isShowing stays true through the hiding second, so
 * a message arriving then waits its turn.
 */
#include "arcade/frame/toast_hop.h"

#include "arcade/frame/timer_hop.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Toast_hop) {
  GB_FIELD(isShowing);

  // Invoke finds these by name, so the strings must match those in Show and Hide.
  m.Method("Hide", &Toast_hop::Hide);
  m.Method("CompleteHiding", &Toast_hop::CompleteHiding);
}

void Toast_hop::Awake() {
  instance = this;
  // Only the children are hidden: this object must stay active for its coroutines and Invoke calls
  // to run.
  SetChildrenActive(false);
}

void Toast_hop::SetChildrenActive(bool active) {
  for (SceneObject* child : gameObject()->children()) child->SetActive(active);
}

void Toast_hop::ShowMessage(std::string msg, float time) {
  queue.push_back(AToast{std::move(msg), time});
  if (!isShowing) Show();
}

void Toast_hop::Show() {
  if (queue.empty()) return;
  AToast toast = queue.front();
  queue.pop_front();
  Text* text = messageTransform ? messageTransform->gameObject()->GetComponentInChildren<Text>(true)
                                : nullptr;
  if (text) text->text = toast.msg;
  // The text's width is known once it has been laid out: fit the background a frame later.
  Ref<Text> shown = text;
  Ref<RectTransform> background = backgroundTransform;
  Timer_hop::Schedule(this, 0, [shown, background] {
    // Either object may be gone a frame later.
    if (!shown || !background) return;
    background->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                          shown->preferredWidth() + 30);
  });
  SetChildrenActive(true);
  if (auto* animator = GetComponent<Animator>()) animator->SetBool("show", true);
  Invoke("Hide", toast.time);
  isShowing = true;
}

void Toast_hop::Hide() {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool("show", false);
  Invoke("CompleteHiding", 1);
}

void Toast_hop::CompleteHiding() {
  SetChildrenActive(false);
  isShowing = false;
  if (!queue.empty()) Show();
}

}  // namespace arcade
