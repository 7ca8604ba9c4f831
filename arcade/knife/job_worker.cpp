/*
 * Publishes the last awakened worker statically until that worker is destroyed.
 */
#include "arcade/knife/job_worker.h"

namespace arcade {

GB_DEFINE_CLASS(JobWorker) {}

void JobWorker::Awake() {
  instance = this;
}

void JobWorker::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

}  // namespace arcade
