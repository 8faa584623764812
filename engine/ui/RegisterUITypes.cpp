/*
 * Registers the UI component types in one template call, after the core types, so a caller needs
 * no separate call for the core ones. A component added to the list also needs its header included
 * above.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SceneTransition.h"
#include "engine/ui/ScreenshotManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUITypes() {
    RegisterCoreTypes();
    // In the list Graphic comes before Image and RawImage, and LayoutGroup before
    // HorizontalLayoutGroup and GridLayoutGroup, so these bases are registered ahead of the types
    // derived from them if the list is handled in order.
    RegisterComponentTypes<Camera, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, Graphic, Image, RawImage, Text,
                           TypewriterText, Selectable, Button, Slider, Scrollbar, ScrollRect, LayoutGroup,
                           HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, SceneTransition, Unmask,
                           RectMask2D, ScreenshotManager>();
}

}  // namespace engine
