/*
 * Prints a tuned value as JSON for a script, and provides the world's DVR from a file of remote
 * variables, which the remote bridge then finds there.
 */
#include "platform/scene/Codec.h"
#include "platform/storage/StoredFile.h"
#include "tools/driver/Driver.h"
#include "tuning/remote/DosagePalisadeBridge.h"
#include "tuning/values/DosedValueCollection.h"

namespace kavrel {
namespace {

using namespace Lanthorn::Internal::Dosage;

struct ScalarJson {
    Json operator()(const auto& value) const { return ToJson(value); }
    // For a colour and a reference these overloads are chosen over the template: one prints as
    // four components, the other as its guid.
    Json operator()(const Color& color) const { return ToJson(Vector4(color)); }
    Json operator()(const Lanthorn::ObjectReference& reference) const { return ToJson(reference.guid); }
};

std::optional<Json> PrintTuned(Driver&, Arguments& arguments) {
    const DosedValueWrapper& wrapper = DosedValueCollection::GetValue(arguments.Word());
    const AnyValue value =
        wrapper.Read(arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Number()));
    // A value without a second part prints bare, one with it as an array of two.
    const Json first = std::visit(ScalarJson(), value.first);
    return value.second ? Json(Json::Array{first, std::visit(ScalarJson(), *value.second)}) : first;
}

}  // namespace

void ProvideRemoteVariables(const std::filesystem::path& file) {
    Within(file.string(), [&] {
        World::Provide(std::make_unique<DVR>(Json::Parse(StoredFile::Read(file).value_or("")).AsObject()));
    });
}

void AddTuningCommands(Driver::Commands& commands) { commands["tuned"] = PrintTuned; }

}  // namespace kavrel
