// The resource templates of the arrow chains: "ArrowOrbitBtn", a row of five arrows pointing right,
// and "ArrowOrbitRoundBtn", a ring of eight arrows traced counter-clockwise.
#pragma once

namespace content {

void RegisterArrowOrbitTemplates();

}  // namespace content
