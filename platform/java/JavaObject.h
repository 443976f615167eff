#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavrel {

/// An exception on the Java side, a member that is not there, or a result of another type than asked for.
class JavaError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class JavaValue;
using JavaArguments = std::vector<JavaValue>;

/// A back end's side of one Java object, or of one class with its static members.
class JavaPeer {
public:
    virtual ~JavaPeer() = default;
    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue Get(std::string_view field) = 0;
    virtual JavaValue New(const JavaArguments& arguments) = 0;
};

/// Keeps a Java object or class alive. An empty one is null, and using it throws a JavaError.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> peer) : m_peer(std::move(peer)) {}

    explicit operator bool() const { return m_peer != nullptr; }
    bool operator==(const JavaObject&) const = default;
    JavaPeer* Peer() const { return m_peer.get(); }

    /// On a class, these two reach its static members. The arguments' types choose among overloads.
    JavaValue Call(std::string_view method, const JavaArguments& arguments) const;
    JavaValue Call(std::string_view method) const;
    JavaValue Get(std::string_view field) const;
    /// Constructs an object of this class.
    JavaObject New(const JavaArguments& arguments) const;
    JavaObject New() const;

private:
    JavaPeer& Alive() const;

    std::shared_ptr<JavaPeer> m_peer;
};

/// Null or void, a boolean, int, long, float, double, string or any other object.
class JavaValue
    : public std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaObject> {
public:
    using variant::variant;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(*this);
    }
    /// Null reads as an empty string or object.
    template <class T>
    T As() const {
        if (Is<T>()) return std::get<T>(*this);
        if (std::is_class_v<T> && Is<std::monostate>()) return T();
        throw JavaError("A Java value is of an unexpected type");
    }
};

}  // namespace kavrel
