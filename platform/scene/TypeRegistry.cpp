/*
 * Loads asset files whole as bytes, and keeps the described types both by name and in order of
 * addition.
 */
#include "platform/scene/TypeRegistry.h"

#include <fstream>
#include <sstream>

namespace kavrel {

std::string AssetFile::ReadAll() const {
    std::ifstream file(onDisk, std::ios::binary);
    if (!file) throw DataError("the file cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void TypeRegistry::AddType(const TypeInfo& type) {
    // Names carry no namespace, so equally named classes from two namespaces collide here. The key
    // is a view into the type's own name, so the type must outlive the registry.
    if (!m_byName.emplace(type.Name(), &type).second)
        throw std::logic_error("two types are named " + type.Name());
    m_types.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
    if (const TypeInfo* type = Find(name)) return *type;
    throw DataError("there is no type \"" + std::string(name) + '"');
}

}  // namespace kavrel
