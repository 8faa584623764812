// The sample connect-the-dots drawing: five numbered points in a row on a picture, a line image that
// fills by quarters as a pen drag item visits the points in order, and the guide frame around the
// point to reach next. Each reached point leaves a sparkle; the last one brings "小成功"; let go, the
// pen goes home and its reward stars fly. The scene "DotsDemo" logs "DotsDemo: point <n>" at each
// point, "DotsDemo: drawing finished" after the fifth and "DotsDemo: pen finished" when the pen is
// home. On the 1920 x 1080 screen the pen rests at pixel (360, 240) and the points are at y 640,
// x 360, 660, 960, 1260 and 1560; the drawing starts 0.3 s after the scene.
#pragma once

namespace content {

// Registers the scene "DotsDemo", its templates and its sound groups.
void RegisterDotsDemo();

}  // namespace content
