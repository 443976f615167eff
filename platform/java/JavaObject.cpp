/*
 * Passes each operation on a Java handle through one null check and on to the peer that does the
 * work; the overloads without arguments forward an empty list to the full ones.
 */
#include "platform/java/JavaObject.h"

namespace kavrel {

JavaPeer& JavaObject::Alive() const {
    if (!m_peer) throw JavaError("A null Java object was used");
    return *m_peer;
}

JavaValue JavaObject::Call(std::string_view method, const JavaArguments& arguments) const {
    return Alive().Call(method, arguments);
}
JavaValue JavaObject::Call(std::string_view method) const { return Call(method, {}); }
JavaValue JavaObject::Get(std::string_view field) const { return Alive().Get(field); }
JavaObject JavaObject::New(const JavaArguments& arguments) const {
    return Alive().New(arguments).As<JavaObject>();
}
JavaObject JavaObject::New() const { return New({}); }

}  // namespace kavrel
