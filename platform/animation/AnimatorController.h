#pragma once

#include <optional>
#include <span>

#include "platform/animation/AnimationClip.h"
#include "platform/base/Json.h"
#include "platform/base/NameId.h"

namespace kavrel {

/// A parameter that the game's code sets or reads, as each controller that the code drives must declare it.
struct AnimatorParameter {
    /// As written in a controller: a number, `false` or `true`, or "trigger".
    enum Kind { Number, Bool, Trigger };

    std::string_view name;
    Kind kind;

    constexpr operator NameId() const { return name; }
};

/// A state machine over clips, shared by the animators that run it. docs/rendering.md shows its JSON.
class AnimatorController final : public Asset {
public:
    static constexpr size_t kMostParameters = 24;

    struct Parameter {
        NameId name;
        float initial = 0;
        bool isTrigger = false;
        AnimatorParameter::Kind kind = AnimatorParameter::Number;
    };

    struct Condition {
        enum Test { Equal, Unequal, Less, Greater };
        size_t parameter;
        Test test;
        float value;

        bool Holds(float actual) const;
    };

    struct Transition {
        size_t to;
        std::vector<Condition> conditions;
        /// The passes through its clip that the state must have made.
        float exitTime;
        float fade;
        bool hasTrigger;
    };

    struct State {
        NameId name;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::optional<size_t> speedParameter;
        /// Read on entering: how far into its clip the state starts.
        std::optional<size_t> offsetParameter;
        std::vector<Transition> transitions;
    };

    static void Describe(Type<AnimatorController>& type);
    std::optional<size_t> FindParameter(NameId name) const;
    std::optional<size_t> FindState(NameId name) const;
    /// Logs an error for each of `needed` that this lacks or declares as another kind, naming `user`. Each
    /// list is checked once.
    void Require(std::span<const AnimatorParameter> needed, std::string_view user) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    /// Choose the first state. When none holds, it is the first of the list.
    std::vector<Transition> entry;
    /// Tried before a state's own. They lead back into the state that is playing only on a trigger.
    std::vector<Transition> fromAny;

private:
    void OnLoaded() override;

    std::string m_model;
    Json m_parameters = Json::Object();
    Json m_states = Json::Object();
    Json m_entry = Json::Array();
    Json m_any = Json::Array();
    mutable std::vector<const AnimatorParameter*> m_checked;
};

}  // namespace kavrel
