#pragma once

#include <any>
#include <span>

#include "kit/core/BoostedBehaviour.h"
#include "platform/scene/Event.h"

namespace kavrel::Lanthorn {

enum class Stimulus { Break };

/// A component that can listen to stimuli: signals that anyone may send to the whole program.
class Neuron : public BoostedBehaviour {
public:
    /// Values by key, in order.
    using StimulusData = std::vector<std::pair<std::string, std::any>>;

    /// Calls the plain listeners, then starts the routines. One that throws is logged, and the rest go on.
    static void SendStimulus(Stimulus stimulus, StimulusData data = {});
    /// The keys are the positions: "0", "1" and so on.
    static void SendStimulus(Stimulus stimulus, std::span<const std::any> values);

    /// With no stimuli given, these two consider all that were ever sent.
    static Stimulus LatestStimulus(std::initializer_list<Stimulus> stimuli = {});
    static bool IsLatestStimulus(Stimulus target, std::initializer_list<Stimulus> compareTo = {});

protected:
    /// Calls `Listen` for each listener as the component wakes. An override calls its base's too.
    virtual void BindListeners() {}
    /// Lower orders run first, and of equal ones the latest bound. A listener ends with its component.
    void Listen(Stimulus stimulus, std::function<void()> listener, int order = 0);
    /// The routine runs on the updater's object while this component is not active and enabled.
    void ListenWithRoutine(Stimulus stimulus, std::function<Routine()> listener, int order = 0);

    /// Of the innermost send, and only until a routine first waits. Empty when there is no such value.
    static std::any GetStimulusData(int index);
    static std::any GetStimulusData(std::string_view key);

    /// Before the component has woken, a deactivation waits until it has.
    void SetActive(bool active);

    void Wake() override;

private:
    bool isBound = false;
    bool wantsInactive = false;
};

}  // namespace kavrel::Lanthorn
