#pragma once

#include "kit/core/Neuron.h"
#include "platform/base/Text.h"
#include "platform/scene/World.h"

namespace kavrel::Lanthorn {

/// A component whose instances can be found by their objects' names, in the order in which they were set up.
template <class T>
class Multiton : public Neuron {
public:
    /// By exact name. A blank one finds nothing.
    static std::vector<Ref<T>> GetAll(std::string_view name) {
        return Select([&](const std::string& own) { return own == name && !Trim(name).empty(); });
    }
    static Ref<T> Get(std::string_view name) { return First(GetAll(name)); }

    /// By a part of the name. An empty one finds all.
    static std::vector<Ref<T>> SearchAll(std::string_view name = {}) {
        return Select([&](const std::string& own) { return own.find(name) != own.npos; });
    }
    static Ref<T> Search(std::string_view name = {}) { return First(SearchAll(name)); }

protected:
    void OnSetup() override {
        std::erase_if(*instances, [this](Ref<T> member) { return !member || member.Get() == this; });
        instances->emplace_back(static_cast<T*>(this));
    }

private:
    static std::vector<Ref<T>> Select(const auto& matches) {
        std::vector<Ref<T>> found = *instances;
        std::erase_if(found, [&](Ref<T> member) { return !member || !matches(member->Name()); });
        return found;
    }
    static Ref<T> First(const std::vector<Ref<T>>& members) {
        return members.empty() ? Ref<T>() : members[0];
    }

    static inline WorldLocal<std::vector<Ref<T>>> instances;
};

}  // namespace kavrel::Lanthorn
