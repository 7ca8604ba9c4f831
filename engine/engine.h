#pragma once

// The engine's public surface: what game code includes. This header brings the core (objects,
// components, time, input, scenes, sequences, messages, preferences, the host bridge, maths); the
// services have their own public headers, included where they are used:
//   engine/ui/        canvas, rect transforms, images, texts, buttons, toggles, scroll views, ...
//   engine/render/    cameras, sprites, meshes, materials, textures, render textures, screenshots,
//                     placeholder art
//   engine/physics2d/ colliders, rigid bodies, queries, layer masks
//   engine/physics3d/ colliders, rigid bodies, contacts, ray casts (engine/physics3d/physics.h)
//   engine/animation/ clips, animator controllers, animators (and their builders)
//   engine/localization/ keyed texts per language, the language-changed event
//   engine/tween/     tweens of positions, angles, scales and alpha in game time
//   engine/audio/     clips, sources, the listener
//   engine/particles/ particle systems
//   engine/kit/       small builders for scene data: main camera, canvas, UI rect, picture, label,
//                     button, sound (gb::kit; every game's scenes build on it)
// Everything under an `internal/` folder (the Engine itself, its schedulers, its modules) is the
// engine's own; only engine/, app/ and engine/testing/ include it (scripts/check_layers).
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/data_folder.h"
#include "engine/core/date_time.h"
#include "engine/core/debug_log.h"
#include "engine/core/event.h"
#include "engine/core/guard.h"
#include "engine/core/input.h"
#include "engine/core/objects.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_registry.h"
#include "engine/core/screen.h"
#include "engine/core/sequence.h"
#include "engine/core/static_value.h"
#include "engine/core/time.h"
#include "engine/host/host_bridge.h"
#include "engine/math/math.h"
#include "engine/prefs/array_prefs.h"
#include "engine/prefs/player_prefs.h"
