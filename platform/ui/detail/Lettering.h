#pragma once

#include "platform/ui/TextLayout.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/detail/Atlas.h"

// From set text to quads, for canvases and for the scene alike.
namespace kavrel::detail {

bool HasInk(const TextLayout::Letter& letter);
/// The letters a to z as capitals, except inside tags such as <color=#f80>.
std::string CapitalsOutsideTags(std::string_view text);
/// One quad for each letter that has ink.
void AddLetters(UiMesh& mesh, const TextLayout& layout, Color color, Atlas& atlas);
/// Puts outlines `width` ems wide behind all the letters, and behind those a copy that is `drop` units lower.
void AddOutlines(UiMesh& mesh, float width, float drop, Color color);

}  // namespace kavrel::detail
