/*
 * Turns a controller's JSON into tables that refer to each other by index. Describe names the raw
 * JSON members, and OnLoaded reads them in a fixed order: parameters, state names, whole states,
 * and last the entry and any transitions. Each step looks names up in what the earlier ones have
 * stored, and a name that is not found ends the load with a DataError. Animators then share the
 * tables and keep parameter values of their own.
 */
#include "platform/animation/AnimatorController.h"

#include <fmt/core.h>

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;

// The JSON form of a transition, with names where Transition has indexes. The default exit time
// sets no lower limit, even for a state that starts at a negative offset.
struct TransitionText {
    std::string to;
    Json when = Json::Array();
    float exitTime = -kInfinity;
    float fade = 0;

    static void Describe(Type<TransitionText>& type) {
        type.Field("to", &TransitionText::to)
            .Field("when", &TransitionText::when)
            .Field("exitTime", &TransitionText::exitTime)
            .Field("fade", &TransitionText::fade);
    }
};

struct StateText {
    Json clip;
    float speed = 1;
    std::optional<std::string> speedParameter;
    std::optional<std::string> offsetParameter;
    Json transitions = Json::Array();

    static void Describe(Type<StateText>& type) {
        type.Field("clip", &StateText::clip)
            .Field("speed", &StateText::speed)
            .Field("speedParameter", &StateText::speedParameter)
            .Field("offsetParameter", &StateText::offsetParameter)
            .Field("transitions", &StateText::transitions);
    }
};

// Turns a failed lookup into a load error, so that no missing index gets into the tables.
size_t Require(std::optional<size_t> index, std::string_view kind, std::string_view name) {
    if (!index) throw DataError(fmt::format("there is no {} \"{}\"", kind, name));
    return *index;
}

size_t ParameterNamed(const AnimatorController& controller, std::string_view name) {
    return Require(controller.FindParameter(name), "parameter", name);
}

/// "Fell", "!Fell" or "SpawnType == 1".
Condition ReadCondition(const AnimatorController& controller, std::string_view text) {
    const std::vector<std::string_view> words = Split(text, ' ');
    if (words.size() == 1) {
        // A bare name holds while the value is not 0, and one with "!" while it is 0. As a number,
        // `negated` is also the count of characters to drop.
        const bool negated = text.starts_with('!');
        return {ParameterNamed(controller, text.substr(negated)),
                negated ? Condition::Equal : Condition::Unequal, 0};
    }
    // The order must be that of Condition::Test, since the position found is cast to it: "<" is at
    // 2, which is Less.
    constexpr std::array<std::string_view, 4> kTests{"==", "!=", "<", ">"};
    const auto test = std::ranges::find(kTests, words[1]);
    const std::optional<float> value = ParseNumber<float>(words.back());
    if (words.size() != 3 || test == kTests.end() || !value)
        throw DataError(fmt::format("\"{}\" is no condition", text));
    return {ParameterNamed(controller, words[0]), static_cast<Condition::Test>(test - kTests.begin()),
            *value};
}

// Needs the parameters and at least the names of all states in place, as both are looked up here.
std::vector<Transition> ReadTransitions(const AnimatorController& controller, const Json& json) {
    std::vector<Transition> transitions;
    for (const TransitionText& text : FromJson<std::vector<TransitionText>>(json)) {
        Transition transition{
            Require(controller.FindState(text.to), "state", text.to), {}, text.exitTime, text.fade};
        // A single condition may stand without a list. An empty list leaves only the exit time to
        // wait for.
        for (const Json& when : text.when.IsArray() ? text.when.AsArray() : Json::Array{text.when}) {
            const Condition& condition =
                transition.conditions.emplace_back(ReadCondition(controller, when.AsString()));
            // One trigger among the conditions is enough. It lets a transition in `fromAny` enter
            // the state that is already playing.
            transition.hasTrigger |= controller.parameters[condition.parameter].isTrigger;
        }
        transitions.push_back(std::move(transition));
    }
    return transitions;
}

AnimatorController::State ReadState(const AnimatorController& controller, const std::string& name,
                                    const Json& json, std::string_view model) {
    const StateText text = FromJson<StateText>(json);
    AnimatorController::State state{name, AnimationClip::Resolve(text.clip, name, model), text.speed};
    if (text.speedParameter) state.speedParameter = ParameterNamed(controller, *text.speedParameter);
    if (text.offsetParameter) state.offsetParameter = ParameterNamed(controller, *text.offsetParameter);
    state.transitions = ReadTransitions(controller, text.transitions);
    return state;
}

// The kind follows from the initial value: `false` gives a Bool at 0, and 3 a Number at 3. A
// trigger starts unset.
AnimatorController::Parameter ReadParameter(const std::string& name, const Json& json) {
    if (json == Json("trigger")) return {name, 0, true, AnimatorParameter::Trigger};
    if (json.IsBool()) return {name, static_cast<float>(json.AsBool()), false, AnimatorParameter::Bool};
    return {name, json.AsFloat()};
}

std::string_view KindName(AnimatorParameter::Kind kind) {
    // The order must be that of AnimatorParameter::Kind, which is used as the index.
    constexpr std::array<std::string_view, 3> kNames{"number", "Boolean", "trigger"};
    return kNames.at(kind);
}

template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& list, NameId name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

}  // namespace

bool Condition::Holds(float actual) const {
    if (test == Less || test == Greater) return test == Less ? actual < value : actual > value;
    // Equality is exact. For Unequal with 0, an actual value of 1 compares false with false, so
    // the condition holds.
    return (actual == value) == (test == Equal);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("model", &AnimatorController::m_model)
        .Field("parameters", &AnimatorController::m_parameters)
        .Field("states", &AnimatorController::m_states)
        .Field("entry", &AnimatorController::m_entry)
        .Field("any", &AnimatorController::m_any);
}

void AnimatorController::OnLoaded() {
    for (const auto& member : m_parameters.AsObject()) {
        Within(member.first, [&] { parameters.push_back(ReadParameter(member.first, member.second)); });
    }
    // Animator keeps its values in an array of kMostParameters, under the same indexes as here.
    if (parameters.size() > kMostParameters)
        throw DataError(fmt::format("at most {} parameters fit", kMostParameters));

    // The names go in first, so that a state can lead to one further down. The second loop then
    // fills each in place, in the same order. Animators hold pointers into `states`, so it must
    // not grow or shrink once in use.
    for (const auto& member : m_states.AsObject()) states.push_back({member.first});
    if (states.empty()) throw DataError("there are no states");
    for (size_t i = 0; const auto& member : m_states.AsObject()) {
        Within(member.first, [&] { states[i++] = ReadState(*this, member.first, member.second, m_model); });
    }
    Within("entry", [&] { entry = ReadTransitions(*this, m_entry); });
    Within("any", [&] { fromAny = ReadTransitions(*this, m_any); });
}

std::optional<size_t> AnimatorController::FindParameter(NameId name) const {
    return IndexOf(parameters, name);
}
std::optional<size_t> AnimatorController::FindState(NameId name) const { return IndexOf(states, name); }

void AnimatorController::Require(std::span<const AnimatorParameter> needed, std::string_view user) const {
    // A list is known by the address of its first element, so it should be an array that outlives
    // the controller, not a temporary.
    if (needed.empty() || std::ranges::count(m_checked, needed.data())) return;
    // Marked for the controller, not the animator: of the many that may share it, only the first
    // to pass this list is named in the log.
    m_checked.push_back(needed.data());
    for (const AnimatorParameter& parameter : needed) {
        const std::optional<size_t> index = FindParameter(parameter);
        // A Bool does not pass for a Trigger, since only a trigger is cleared when a transition
        // uses it.
        if (index && parameters[*index].kind == parameter.kind) continue;
        if (!index) {
            Log::Error("{}: {} has no parameter \"{}\", which the game sets as a {}", user, Path(),
                       parameter.name, KindName(parameter.kind));
        } else {
            Log::Error("{}: the parameter \"{}\" of {} is a {}, where the game sets a {}", user,
                       parameter.name, Path(), KindName(parameters[*index].kind), KindName(parameter.kind));
        }
    }
}

}  // namespace kavrel
