#pragma once

// The fixture kitchen "ToolsFixture" (build index 58): a pitcher and its pot, a picker with a
// video-locked item, a fruit with the knife, and the capture layer with its camera.
void BuildToolsFixtureScene();
