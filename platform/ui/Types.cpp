/*
 * Makes the UI's components known to the type registry it is given, from canvases and graphics to
 * controls and layouts, and registers one shared sprite importer for both picture formats, .svg
 * and .png.
 */
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiView.h"

namespace kavrel {

void AddUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, Mask>();
    types.Add<Image, RawImage, Text, AnimatedText, UiParticles, TextMesh, Shadow>();
    types.Add<Button, Toggle, UiView, UiEventListener>();
    types.Add<LayoutElement, HorizontalLayout, VerticalLayout, GridLayout, ContentSizeFitter>();
    types.AddImporter(".svg", Sprite::Import);
    types.AddImporter(".png", Sprite::Import);
}

}  // namespace kavrel
