#pragma once

namespace launcher {

// Gives the pizza game its router's services (pizza/frame/crust_services.h).
void InstallCrustServices();

}  // namespace launcher
