#include "kit/core/Neuron.h"

#include "kit/core/UniversalUpdater.h"

namespace kavrel::Lanthorn {
namespace {

struct Listener {
    Ref<Neuron> owner;
    /// Routines after plain listeners, then by the order given.
    std::pair<bool, int> rank;
    std::function<void()> call;
};

struct Bus {
    std::map<Stimulus, std::vector<Listener>> listeners;
    std::map<Stimulus, int64_t> stimuliHistory;
    int64_t historyIndex = 0;
    std::vector<Neuron::StimulusData> stimulusData;
};

WorldLocal<Bus> bus;

void Bind(Stimulus stimulus, Listener listener) {
    std::vector<Listener>& list = bus->listeners[stimulus];
    std::erase_if(list, [](const Listener& bound) { return !bound.owner; });
    const auto place = std::ranges::lower_bound(list, listener.rank, {}, &Listener::rank);
    list.insert(place, std::move(listener));
}

const Neuron::StimulusData& InnermostData() {
    if (!bus->stimulusData.empty()) return bus->stimulusData.back();
    throw std::logic_error("Stimulus data cannot only be requested inside stimulus callbacks. It also cannot "
                           "be requested after first "
                           "yield in IEnumerators.");
}

/// The stimulus sent last among those given, or among all.
std::optional<std::pair<Stimulus, int64_t>> Latest(std::initializer_list<Stimulus> among) {
    std::optional<std::pair<Stimulus, int64_t>> latest;
    for (const auto& sent : bus->stimuliHistory) {
        const bool counts = among.size() == 0 || std::ranges::count(among, sent.first) > 0;
        if (counts && (!latest || sent.second > latest->second)) latest = sent;
    }
    return latest;
}

}  // namespace

void Neuron::SendStimulus(Stimulus stimulus, StimulusData data) {
    bus->stimulusData.push_back(std::move(data));
    bus->stimuliHistory[stimulus] = bus->historyIndex++;
    for (const Listener& listener : std::vector(bus->listeners[stimulus])) {
        if (listener.owner) Guarded(*listener.owner, listener.call);
    }
    bus->stimulusData.pop_back();
}

void Neuron::SendStimulus(Stimulus stimulus, std::span<const std::any> values) {
    StimulusData data;
    for (const std::any& value : values) data.emplace_back(std::to_string(data.size()), value);
    SendStimulus(stimulus, std::move(data));
}

Stimulus Neuron::LatestStimulus(std::initializer_list<Stimulus> stimuli) {
    const auto latest = Latest(stimuli);
    return latest ? latest->first : Stimulus::Break;
}

bool Neuron::IsLatestStimulus(Stimulus target, std::initializer_list<Stimulus> compareTo) {
    const auto own = Latest({target});
    const auto rival = Latest(compareTo);
    return own && (!rival || rival->second <= own->second);
}

void Neuron::Listen(Stimulus stimulus, std::function<void()> listener, int order) {
    Bind(stimulus, {this, {false, order}, std::move(listener)});
}

void Neuron::ListenWithRoutine(Stimulus stimulus, std::function<Routine()> listener, int order) {
    const auto start = [this, listener] {
        Component& host = IsActiveAndEnabled() ? *this : *UniversalUpdater::GetInstance();
        host.StartRoutine(listener());
    };
    Bind(stimulus, {this, {true, order}, start});
}

std::any Neuron::GetStimulusData(int index) {
    if (index < 0) throw std::out_of_range("Stimulus data does not support negative indices");
    return index < std::ssize(InnermostData()) ? InnermostData()[index].second : std::any();
}

std::any Neuron::GetStimulusData(std::string_view key) {
    for (const auto& [name, value] : InnermostData()) {
        if (name == key) return value;
    }
    return {};
}

void Neuron::SetActive(bool active) {
    if (isBound) return Owner().SetActive(active);
    wantsInactive = !active;
}

void Neuron::Wake() {
    BoostedBehaviour::Wake();
    BindListeners();
    isBound = true;
    if (wantsInactive) Owner().SetActive(false);
}

}  // namespace kavrel::Lanthorn
