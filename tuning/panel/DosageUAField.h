#pragma once

#include "platform/ui/gui/Gui.h"
#include "tuning/values/AnyValue.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// Field editors for the immediate-mode GUI. Each takes a value and returns it as edited in this pass.
class DosageUAField {
public:
    /// Draws nothing for an object reference.
    static AnyValue DrawValueField(const AnyValue& value);
    static float FloatField(float value, GuiSize size = {});
    static int IntField(int value, GuiSize size = {});
    /// An edited colour is opaque.
    static Color ColorField(Color color);

    /// The number that `text` starts with, or `old` when it starts with none.
    static float ForceParseFloat(float old, std::string_view text);
    static int ForceParseInt(int old, std::string_view text);
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
