#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Json.h"

// The part of the MS-NRBF format that our stored files use: trees of records, arrays of records, texts and
// numbers. Whatever is malformed or of another kind than asked for is thrown as a DataError.
namespace kavrel {

struct NrbfClass {
    std::string name;
    /// Empty for the format's own system classes.
    std::string library;
    /// Its records are written in place, as those of structures and enumerations must be.
    bool isValueType = false;

    /// The system class of bool, int32_t, int64_t, float, double or std::string.
    template <class T>
    static NrbfClass Of();
    /// This generic class, whose name ends in "`1" or the like, made for the given arguments.
    NrbfClass For(const std::vector<NrbfClass>& arguments) const;
    /// Whether both are one class: the same name in the same library, and generic arguments that are the
    /// same classes. A library is known by its name alone, without its version, culture and key, and the
    /// system library by any of its names.
    bool IsSameAs(const NrbfClass& other) const;
};

class NrbfValue;
struct NrbfMember;

struct NrbfRecord {
    NrbfClass type;
    std::vector<NrbfMember> members;

    const NrbfValue& At(std::string_view member) const;
};

struct NrbfArray {
    NrbfClass elementType;
    std::vector<NrbfValue> items;
};

class NrbfValue : public std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                      NrbfRecord, NrbfArray> {
public:
    using variant::variant;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(*this);
    }
    template <class T>
    const T& As() const {
        if (!Is<T>()) throw DataError("a stored value is of an unexpected type");
        return std::get<T>(*this);
    }
    const NrbfRecord& AsRecord(const NrbfClass& expected) const;
    const std::vector<NrbfValue>& AsArrayOf(const NrbfClass& expected) const;
};

struct NrbfMember {
    std::string name;
    NrbfValue value;
    /// The system class that the member is declared as, where that is not its value's: "System.Array".
    std::string declaredAs = {};
};

namespace Nrbf {

/// Among the classes given to Read, stands for all that a dictionary is made of.
inline constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";

/// `root` is a record or an array.
std::string Write(const NrbfValue& root);
/// Refuses a stream with a record of any class but `classes`; a generic one is named without its arguments.
/// Time and memory are bounded by the stream's length.
NrbfValue Read(std::string_view stream, const std::vector<std::string_view>& classes);

using Entries = std::vector<std::pair<std::string, NrbfValue>>;
/// The format's standard form of a dictionary with text keys.
NrbfValue MakeDictionary(const NrbfClass& valueType, Entries entries);
Entries ReadDictionary(const NrbfClass& valueType, const NrbfValue& dictionary);

}  // namespace Nrbf
}  // namespace kavrel
