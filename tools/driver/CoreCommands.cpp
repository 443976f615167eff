/*
 * Gives the driver its basic commands: passing time, pausing, restarting, and reading, writing and
 * checking the game's state. Those that reach into objects do it through FieldPath, which finds an
 * instance by its type's name and walks from one of its fields into the field's JSON value. A
 * command that cannot do its work throws a CommandFailure.
 */
#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/java/InProcessJava.h"
#include "platform/java/Java.h"
#include "platform/scene/Time.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

using Printed = std::optional<Json>;

/// A component in the scene, active ones first, or else a loaded asset.
Object& FindInstance(std::string_view typeName) {
    // The second pass also meets the active ones again, but by then none of them has matched. The
    // first match wins where several objects share a type.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Ref<Component> component : World::FindAll<Component>(inactive)) {
            if (component->GetType().IsNamed(typeName)) return *component;
        }
    }
    for (const Ref<Asset> asset : Assets::Loaded()) {
        if (asset->GetType().IsNamed(typeName)) return *asset;
    }
    throw CommandFailure(fmt::format("there is no {} now", typeName));
}

/// "SaveManager.MainData.Level": an instance, one of its fields, and the way into that field's value.
class FieldPath {
public:
    // The steps are views into `path`, so its text has to outlive this object. A path without a
    // field, such as "SaveManager", fails here as well.
    explicit FieldPath(std::string_view path)
        : m_steps(Split(path, '.')), m_instance(FindInstance(m_steps[0])) {
        m_field = m_steps.size() > 1 ? m_instance.GetType().FindField(m_steps[1]) : nullptr;
        if (!m_field) throw CommandFailure(fmt::format("there is no field {}", path));
    }

    Json Get() const {
        Json whole = m_field->Get(m_instance);
        return Descend(whole);
    }

    // Changes a JSON copy of the whole field and writes that back. A step that does not exist
    // throws before anything is written.
    void Set(const Json& value) const {
        Json whole = m_field->Get(m_instance);
        Descend(whole) = value;
        m_field->Set(m_instance, WithoutRecordSiblings(whole));
    }

private:
    // Starts at the third step, as the first two named the instance and the field. In an array a
    // number within range picks an element; otherwise the step is looked up as a key. The result
    // points into `whole`.
    Json& Descend(Json& whole) const {
        Json* at = &whole;
        for (const std::string_view step : std::span(m_steps).subspan(2)) {
            const auto index = ParseNumber<size_t>(step);
            at = at->IsArray() && index && *index < at->AsArray().size() ? &at->AsArray()[*index]
                                                                         : at->Find(step);
            if (!at) throw CommandFailure(fmt::format("there is no field {}", step));
        }
        return *at;
    }

    /// Writing one member of a record must not rebuild the others. A map, though, is only read whole.
    Json WithoutRecordSiblings(const Json& whole) const {
        // For "A.B.C.D" on a record this writes the whole of C, with D changed, and nothing beside
        // it.
        if (m_steps.size() == 2 || !m_field->value->isRecord) return whole;
        return Json::Object{{std::string(m_steps[2]), whole.At(m_steps[2])}};
    }

    // Must stay ahead of m_instance: members are initialised in the order of their declaration,
    // and m_instance is found through the first step.
    std::vector<std::string_view> m_steps;
    Object& m_instance;
    const FieldInfo* m_field;
};

/// A bare word stands for a text, so that `expect state LOBBY` reads well.
Json ReadValue(std::string_view text) {
    // The text must not be empty. LOBBY becomes a text and 12 a number, while a text of digits
    // needs its quotes: "12".
    const bool isWord = std::isalpha(static_cast<unsigned char>(text.front())) && text != "true" &&
                        text != "false" && text != "null";
    return isWord ? Json(text) : Json::Parse(text);
}

Printed Set(Driver&, Arguments& arguments) {
    const FieldPath path(arguments.Word());
    path.Set(ReadValue(arguments.Rest()));
    return {};
}

Printed Expect(Driver& driver, Arguments& arguments) {
    const std::string_view path = arguments.Word();
    const Json expected = ReadValue(arguments.Rest());
    // A name without a dot is a key of the driver's status, one with a dot a path into an object.
    const Json actual = path.find('.') == path.npos ? Status(driver).At(path) : FieldPath(path).Get();
    if (actual != expected)
        throw CommandFailure(fmt::format("{} is {}, not {}", path, actual.Dump(), expected.Dump()));
    return {};
}

Printed RunFor(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Number());
    return {};
}

Printed MoveClock(Driver&, Arguments& arguments) {
    Calendar::Advance(TimeSpan::FromMinutes(arguments.Number()));
    return {};
}

Printed TakeJavaCalls(Driver&, Arguments&) {
    // Null when the game runs against a real Java machine.
    if (InProcessJava* java = Java::StandIns()) return java->TakeCalls();
    throw CommandFailure("calls to a real Java machine are not recorded");
}

template <bool kPaused>
Printed SetPaused(Driver&, Arguments&) {
    // Input still held is let go before the world stops. Resuming does not press it again.
    if (kPaused) InputFeed::ReleaseAll();
    World::Current().SetPaused(kPaused);
    return {};
}

}  // namespace

// A name that is already in `commands` is replaced.
void AddCoreCommands(Driver::Commands& commands) {
    commands["wait"] = RunFor;
    commands["clock"] = MoveClock;
    commands["pause"] = SetPaused<true>;
    commands["resume"] = SetPaused<false>;
    commands["get"] = [](Driver&, Arguments& arguments) { return FieldPath(arguments.Word()).Get(); };
    commands["calls"] = TakeJavaCalls;
    commands["restart"] = [](Driver& driver, Arguments&) {
        driver.Restart();
        return std::optional<Json>();
    };
    commands["set"] = Set;
    commands["expect"] = Expect;
    commands["status"] = [](Driver& driver, Arguments&) { return Status(driver); };
}

}  // namespace kavrel
