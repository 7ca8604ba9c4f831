/*
 * Registers the sample screen and supplies the camera and the quad that it is built from. Both use
 * world units equal to screen pixels, with the origin at the lower-left corner, so a quad can be
 * placed by its screen position.
 */
#include "painting/scenes/painting_scenes.h"

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace DaubCanvas {

void RegisterScenes(gb::SceneRegistry& scenes) {
  // Nothing in the games loads it; from "HomeScene_wok": MenuManager_wok's LoadScene.
  scenes.Register("PaintDemo_wok", 57, &BuildPaintDemoWok);
}

gb::SceneObject* ScreenCamera() {
  gb::SceneObject* camera = gb::kit::MainCamera();
  camera->transform().SetPosition({540, 960, -10});
  // The orthographic size is half the visible height: 960 shows y from 0 to 1920 around the
  // camera's y of 960.
  camera->GetComponent<gb::Camera>()->orthographicSize = 960;
  return camera;
}

gb::SceneObject* CanvasObject(const std::string& name, float left, float bottom, float side,
                              const std::string& material) {
  const float r = left + side, t = bottom + side;
  auto mesh = std::make_shared<gb::Mesh>();
  mesh->SetVertices({{left, bottom, 0}, {left, t, 0}, {r, t, 0}, {r, bottom, 0}});
  // Same corner order as the vertices, so texel (0, 0) is shown at the lower left.
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Both triangles run clockwise as seen from the camera at z = -10.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  mesh->SetTangents(std::vector<gb::Vector4>(4, gb::Vector4(1, 0, 0, -1)));
  gb::SceneObject* o = gb::SceneObject::Create(name);
  o->AddComponent<gb::MeshFilter>()->sharedMesh = mesh;
  o->AddComponent<gb::MeshRenderer>()->SetSharedMaterial(std::make_shared<gb::Material>(material));
  o->AddComponent<gb::MeshCollider>();
  return o;
}

}  // namespace DaubCanvas
