#include "arcade/knife/general_function.h"

#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GeneralFunction) {
  m.Method("UpdateApple", &GeneralFunction::UpdateApple);
}

void GeneralFunction::Awake() {
  intance = this;
  // The knife game shows the balance while its label holder exists.
  launcher::GlobalValue::appleWritten = [] {
    if (GeneralFunction* holder = intance.get().get()) holder->UpdateApple();
  };
}

void GeneralFunction::OnDestroy() {
  if (intance.get() == this) intance = nullptr;
}

void GeneralFunction::UpdateApple() {
  if (appleLbl) appleLbl->text = std::to_string(launcher::GlobalValue::Apple());
}

}  // namespace arcade
