// The sample content set the game program registers: placeholder scenes and templates, so that a
// new user sees the system run.
#pragma once

namespace content {

void RegisterSampleContent();

}  // namespace content
