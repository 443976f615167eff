/*
 * Turns a tree of values into a byte stream and back, and builds and reads text-keyed dictionaries
 * on top of that. Writer goes breadth first: a referenced object leaves only its id in its parent
 * and joins a queue to be written later. Reader works in two passes: it first fills tables of
 * libraries, layouts and objects by id, since a reference may come before its object, and Join
 * then copies the objects into one tree, starting at the root's id. TypeName parses class names so
 * that different spellings of one class compare equal, which the checked accessors and
 * ReadDictionary rely on.
 */
#include "platform/storage/Nrbf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <optional>

#include <fmt/format.h>

namespace kavrel {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

// These numbers, like those of Kind and Primitive, are the very bytes in the stream, so
// renumbering one makes existing files unreadable.
enum class Tag : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
};
// The order matters too: kinds from SystemClass on carry a class name, and Class is taken as the
// highest valid one.
enum class Kind : uint8_t { Primitive, String, Object, SystemClass, Class };
enum class Primitive : uint8_t { None = 0, Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kComparer = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
// The header names the root before any object is written, so Writer's id counter starts at this
// number and the root takes it first.
constexpr int32_t kRootId = 1;

/// How a member or an array's element is declared.
struct Slot {
    Kind kind = Kind::Object;
    Primitive primitive = Primitive::None;
    NrbfClass type;

    static Slot Of(NrbfClass type) {
        // Braces evaluate from left to right, so the library is looked at before the type is moved
        // away.
        return {type.library.empty() ? Kind::SystemClass : Kind::Class, Primitive::None, std::move(type)};
    }
    // Derives the declaration from the value held now. Two records of one class therefore differ
    // in layout when a member is null in one, declared as Object, and a text in the other,
    // declared as String.
    static Slot Of(const NrbfMember& member) {
        const NrbfValue& value = member.value;
        if (!member.declaredAs.empty()) return Of(NrbfClass{member.declaredAs});
        if (value.Is<bool>()) return {Kind::Primitive, Primitive::Boolean};
        if (value.Is<int32_t>()) return {Kind::Primitive, Primitive::Int32};
        if (value.Is<int64_t>()) return {Kind::Primitive, Primitive::Int64};
        if (value.Is<float>()) return {Kind::Primitive, Primitive::Single};
        if (value.Is<double>()) return {Kind::Primitive, Primitive::Double};
        if (value.Is<std::string>()) return {Kind::String};
        if (value.Is<NrbfRecord>()) return Of(value.As<NrbfRecord>().type);
        if (!value.Is<NrbfArray>()) return {};
        const NrbfClass& element = value.As<NrbfArray>().elementType;
        return Of(NrbfClass{element.name + "[]", element.library});
    }
};

class Bytes {
public:
    std::string data;

    // The fold appends the numbers in argument order, each at the size of its own type and without
    // padding. An argument of another width, such as a size_t for an int32_t, would shift all that
    // follows.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (data.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }
    // The length goes first, seven bits to a byte, lowest first, with the high bit set on all but
    // the last byte. For 300 the loop puts 0xAC, as the cast drops the higher bits, and leaves 2
    // for the final byte.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        data += text;
    }
};

class Writer {
public:
    std::string Write(const NrbfValue& root) {
        m_out.Put(Tag::Header, kRootId, int32_t{-1}, int32_t{1}, int32_t{0});
        // Writing an object may append to the queue being walked, so the loop ends once no object
        // has added another. The pointers lead into `root`, which must stay unchanged until the
        // end.
        for (m_queue.emplace_back(m_nextId++, &root); !m_queue.empty(); m_queue.pop_front()) {
            const auto [id, value] = m_queue.front();
            if (value->Is<NrbfArray>()) {
                WriteArray(id, value->As<NrbfArray>());
            } else {
                WriteRecord(id, value->As<NrbfRecord>());
            }
        }
        m_out.Put(Tag::End);
        return std::move(m_out.data);
    }

private:
    /// Declares the library on first use, so it must be asked for before the record that needs it begins.
    int32_t LibraryId(const std::string& name) {
        // Libraries draw on the same counter as objects, so their ids do not collide. A number is
        // used up only if the name is new.
        const auto [entry, isNew] = m_libraries.try_emplace(name, m_nextId);
        if (isNew) {
            m_out.Put(Tag::Library, m_nextId++);
            m_out.PutText(name);
        }
        return entry->second;
    }

    // LibraryId may write to m_out meanwhile, so `out` must be a separate buffer; otherwise a
    // library's declaration would land in the middle of a record.
    void PutDetails(Bytes& out, const Slot& slot) {
        if (slot.kind == Kind::Primitive) out.Put(slot.primitive);
        if (slot.kind >= Kind::SystemClass) out.PutText(slot.type.name);
        if (slot.kind == Kind::Class) out.Put(LibraryId(slot.type.library));
    }

    // Puts all names, then all kinds, then all details, the order in which TakeLayout reads them
    // back. The bytes also serve as the key by which WriteRecord recognizes a layout.
    std::string Layout(const NrbfRecord& record) {
        Bytes layout;
        layout.PutText(record.type.name);
        layout.Put(static_cast<int32_t>(record.members.size()));
        for (const NrbfMember& member : record.members) layout.PutText(member.name);
        for (const NrbfMember& member : record.members) layout.Put(Slot::Of(member).kind);
        for (const NrbfMember& member : record.members) PutDetails(layout, Slot::Of(member));
        if (!record.type.library.empty()) layout.Put(LibraryId(record.type.library));
        return layout.data;
    }

    void WriteRecord(int32_t id, const NrbfRecord& record) {
        // The first record with these bytes writes them in full under its id, and a later one only
        // points to that id. If records 1 and 5 share a layout, 5 goes out as ClassWithId, 5, 1.
        const auto [layout, isNew] = m_layouts.try_emplace(Layout(record), id);
        if (isNew) {
            m_out.Put(record.type.library.empty() ? Tag::SystemClass : Tag::Class, id);
            m_out.data += layout->first;
        } else {
            m_out.Put(Tag::ClassWithId, id, layout->second);
        }
        for (const NrbfMember& member : record.members) WriteValue(member.value);
    }

    void WriteArray(int32_t id, const NrbfArray& array) {
        const Slot slot = Slot::Of(array.elementType);
        Bytes details;
        PutDetails(details, slot);
        constexpr uint8_t kPlainArray = 0;
        m_out.Put(Tag::Array, id, kPlainArray, int32_t{1}, static_cast<int32_t>(array.items.size()),
                  slot.kind);
        m_out.data += details.data;
        for (const NrbfValue& item : array.items) WriteValue(item);
    }

    // Numbers go out bare, without tag or id: the layout has declared their type, and from it the
    // reader knows how many bytes to take.
    void WriteValue(const NrbfValue& value) {
        if (value.Is<std::monostate>()) return m_out.Put(Tag::Null);
        if (value.Is<bool>()) return m_out.Put(value.As<bool>());
        if (value.Is<int32_t>()) return m_out.Put(value.As<int32_t>());
        if (value.Is<int64_t>()) return m_out.Put(value.As<int64_t>());
        if (value.Is<float>()) return m_out.Put(value.As<float>());
        if (value.Is<double>()) return m_out.Put(value.As<double>());

        const int32_t id = m_nextId++;
        if (value.Is<std::string>()) {
            m_out.Put(Tag::String, id);
            m_out.PutText(value.As<std::string>());
        } else if (value.Is<NrbfRecord>() && value.As<NrbfRecord>().type.isValueType) {
            // Written in place, so its members follow at once within the parent's. The negated id
            // cannot meet a queued object's, as the counter gives positive ones.
            WriteRecord(-id, value.As<NrbfRecord>());
        } else {
            // The queue keeps the address, so `value` must be the tree's own element and not a
            // copy.
            m_out.Put(Tag::Reference, id);
            m_queue.emplace_back(id, &value);
        }
    }

    Bytes m_out;
    int32_t m_nextId = kRootId;
    std::deque<std::pair<int32_t, const NrbfValue*>> m_queue;
    std::map<std::string, int32_t> m_libraries;
    std::map<std::string, int32_t> m_layouts;
};

/// Reads the stream's objects into a table, then joins them into a tree.
class Reader {
public:
    // Only views of the stream and the class names are kept, so both must outlive the reader.
    // Listing the dictionary also admits the comparer and pair classes that MakeDictionary puts
    // into it.
    Reader(std::string_view stream, std::vector<std::string_view> classes)
        : m_rest(stream), m_classes(std::move(classes)), m_budget(kBudgetPerByte * stream.size()) {
        if (std::ranges::count(m_classes, Nrbf::kDictionary))
            m_classes.insert(m_classes.end(), {kComparer, kPair});
    }

    NrbfValue Read() {
        Require(Take<Tag>() == Tag::Header, "it has no header");
        const auto root = Take<int32_t>();
        Take<int32_t>();
        Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "its version is unknown");
        // Objects written in place are read within their parent's body, so this loop meets only
        // the outermost ones.
        for (Tag tag; (tag = TakeTag()) != Tag::End;) ReadObject(tag, 0);
        return Join({root}, 0);
    }

private:
    // Bounds the recursion over objects written in place and that of Join. The root has depth 0,
    // so a path may hold sixteen objects, a text counting as one. In Join this also stops a cycle
    // of references.
    static constexpr int kMaxDepth = 16;
    static constexpr size_t kMaxMembers = 64;
    /// Names and shared objects are copied at each use, so the tree is larger than its stream.
    static constexpr size_t kBudgetPerByte = 128;

    struct Layout {
        NrbfClass type;
        std::vector<std::pair<std::string, Slot>> members;
    };
    /// A value, or the id of the object that holds it.
    struct Link {
        // 0 means that `value` is the value itself, which is why ReadObject refuses 0 as an
        // object's id.
        int32_t id = 0;
        NrbfValue value = {};
    };
    // The shell is a record whose members have names but empty values, an array without items, or
    // a complete text. Link i belongs to member or item i.
    struct Object {
        NrbfValue shell;
        std::vector<Link> links;
    };

    static void Require(bool condition, const char* otherwise) {
        if (!condition) throw DataError(fmt::format("The stream cannot be read: {}", otherwise));
    }
    // Compares before subtracting, since the unsigned budget would otherwise wrap round to a huge
    // one. A stream of 100 bytes starts with 12800 to spend.
    void Spend(size_t bytes) {
        Require(bytes <= m_budget, "it unfolds too far");
        m_budget -= bytes;
    }

    std::string_view TakeBytes(size_t count) {
        Require(count <= m_rest.size(), "it ends too early");
        const std::string_view bytes = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return bytes;
    }
    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }
    // Read as unsigned, so a count of -1 becomes 4294967295 and fails the limit.
    size_t TakeCount(size_t most) {
        const size_t count = Take<uint32_t>();
        Require(count <= most, "a count is too large");
        return count;
    }
    std::string TakeText() {
        uint64_t length = 0;
        // At most five bytes, with shifts 0 to 28, so the sum cannot overflow. 0xAC and 0x02 give
        // 44 + 256 = 300.
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "a text is too long");
            const uint64_t byte = Take<uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return std::string(TakeBytes(length));
        }
    }
    /// The next tag that is not a library's.
    Tag TakeTag() {
        Tag tag;
        // A library may be declared between two members of a record, as Writer does just before an
        // in-place record that needs it.
        while ((tag = Take<Tag>()) == Tag::Library) {
            const auto id = Take<int32_t>();
            m_libraries[id] = TakeText();
        }
        return tag;
    }
    // The stream spends four bytes on the id while the copy has the name's full length, so the
    // copy is charged to the budget.
    std::string TakeLibrary() {
        const std::string& name = Lookup(m_libraries, Take<int32_t>());
        Spend(name.size());
        return name;
    }
    template <class T>
    static const T& Lookup(const std::map<int32_t, T>& table, int32_t id) {
        const auto found = table.find(id);
        Require(found != table.end(), "an id names nothing");
        return found->second;
    }

    void TakeDetails(Slot& slot) {
        Require(slot.kind <= Kind::Class, "a member is of an unsupported kind");
        if (slot.kind == Kind::Primitive) slot.primitive = Take<Primitive>();
        if (slot.kind >= Kind::SystemClass) slot.type.name = TakeText();
        if (slot.kind == Kind::Class) slot.type.library = TakeLibrary();
    }
    // Only what precedes the first bracket counts, so Name`2[[...]] passes as Name`2 and Item[] as
    // Item. Generic arguments are compared later, by AsRecord and AsArrayOf.
    void RequireExpected(std::string_view name) const {
        if (!std::ranges::count(m_classes, name.substr(0, name.find('[')))) {
            throw DataError(fmt::format("The stream cannot be read: it names an unexpected class, {}", name));
        }
    }
    Layout TakeLayout(Tag tag) {
        Layout layout{{TakeText()}, {}};
        RequireExpected(layout.type.name);
        layout.members.resize(TakeCount(kMaxMembers));
        for (auto& [name, slot] : layout.members) name = TakeText();
        for (auto& [name, slot] : layout.members) slot.kind = Take<Kind>();
        for (auto& [name, slot] : layout.members) TakeDetails(slot);
        if (tag == Tag::Class) layout.type.library = TakeLibrary();
        return layout;
    }

    NrbfValue TakePrimitive(Primitive type) {
        switch (type) {
            // Taken as a byte, since copying one other than 0 or 1 into a bool gives no defined
            // value.
            case Primitive::Boolean: return Take<uint8_t>() != 0;
            case Primitive::Int32: return Take<int32_t>();
            case Primitive::Int64: return Take<int64_t>();
            case Primitive::Single: return Take<float>();
            case Primitive::Double: return Take<double>();
            default: throw DataError("The stream cannot be read: a number is of an unsupported kind");
        }
    }
    // A number has no tag; anything else does. An object written in place is filed under its id
    // like any other, so the parent gets a link either way. Null gives id 0 with an empty value.
    Link ReadLink(const Slot& slot, int depth) {
        if (slot.kind == Kind::Primitive) return {0, TakePrimitive(slot.primitive)};
        const Tag tag = TakeTag();
        if (tag == Tag::Null) return {};
        return {tag == Tag::Reference ? Take<int32_t>() : ReadObject(tag, depth + 1)};
    }

    Object ReadRecord(const Layout& layout, int depth) {
        NrbfRecord record{layout.type, {}};
        std::vector<Link> links;
        for (const auto& [name, slot] : layout.members) {
            record.members.push_back({name, {}});
            links.push_back(ReadLink(slot, depth));
        }
        return {std::move(record), std::move(links)};
    }
    Object ReadArray(int depth) {
        Require(Take<uint8_t>() == 0 && Take<int32_t>() == 1, "an array is not a plain one");
        // Each item takes at least one byte, a tag or a number, so a count above the bytes left
        // cannot be true. This bounds the loop before it starts.
        const size_t count = TakeCount(m_rest.size());
        Slot slot{Take<Kind>()};
        TakeDetails(slot);
        RequireExpected(slot.type.name);
        std::vector<Link> links;
        for (size_t i = 0; i < count; ++i) links.push_back(ReadLink(slot, depth));
        return {NrbfArray{slot.type, {}}, std::move(links)};
    }
    Object ReadBody(Tag tag, int32_t id, int depth) {
        if (tag == Tag::String) return {TakeText(), {}};
        if (tag == Tag::Array) return ReadArray(depth);
        // The id is that of an earlier record with this layout. The reference stays valid while
        // nested records add layouts, since a std::map does not move its entries.
        if (tag == Tag::ClassWithId) return ReadRecord(Lookup(m_layouts, Take<int32_t>()), depth);
        Require(tag == Tag::Class || tag == Tag::SystemClass, "a record is of an unsupported kind");
        // The layout is filed before the members are read, so a record nested in them can already
        // point to it.
        return ReadRecord(m_layouts.emplace(id, TakeLayout(tag)).first->second, depth);
    }
    int32_t ReadObject(Tag tag, int depth) {
        Require(depth < kMaxDepth, "it is nested too deeply");
        const auto id = Take<int32_t>();
        Object object = ReadBody(tag, id, depth);
        Spend(Weight(object));
        // Negative ids pass, as in-place records have them. The object is entered after its body,
        // so if a nested one repeats its id, the outer one is refused.
        Require(id != 0 && m_objects.emplace(id, std::move(object)).second, "an id is used twice");
        return id;
    }

    // A record of system class Item with members a and bc weighs 1 for itself, 2 for its links, 3
    // for the member names and 4 for its own: 10.
    static size_t Weight(const Object& object) {
        size_t weight = 1 + object.links.size();
        if (const auto* text = std::get_if<std::string>(&object.shell)) return weight + text->size();
        if (const auto* array = std::get_if<NrbfArray>(&object.shell)) {
            return weight + array->elementType.name.size() + array->elementType.library.size();
        }
        const auto& record = object.shell.As<NrbfRecord>();
        for (const NrbfMember& member : record.members) weight += member.name.size();
        return weight + record.type.name.size() + record.type.library.size();
    }

    // An object reached by two references is copied twice and paid for twice. Without that charge,
    // a short chain of objects, each pointing twice to the next, would double in size at each
    // level.
    NrbfValue Join(const Link& link, int depth) {
        if (link.id == 0) return link.value;
        Require(depth < kMaxDepth, "it is nested too deeply");
        const Object& object = Lookup(m_objects, link.id);
        Spend(Weight(object) + sizeof(NrbfMember) * object.links.size());
        NrbfValue value = object.shell;
        // A text has no links, so the std::get below meets only records.
        for (size_t i = 0; i < object.links.size(); ++i) {
            if (auto* array = std::get_if<NrbfArray>(&value)) {
                array->items.push_back(Join(object.links[i], depth + 1));
            } else {
                std::get<NrbfRecord>(value).members[i].value = Join(object.links[i], depth + 1);
            }
        }
        return value;
    }

    std::string_view m_rest;
    std::vector<std::string_view> m_classes;
    size_t m_budget;
    std::map<int32_t, std::string> m_libraries;
    std::map<int32_t, Layout> m_layouts;
    std::map<int32_t, Object> m_objects;
};

std::string_view Trim(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

/// A library's bare name, empty for the system library.
std::string_view BareLibrary(std::string_view library) {
    library = Trim(library.substr(0, library.find(',')));
    return library == "mscorlib" || library == "System.Private.CoreLib" ? std::string_view() : library;
}

/// A class's name as the stream spells it: "Name`2[[Argument, Library, Version=...],[...]]", then any
/// array ranks. Arguments may also be unqualified: "Name`2[Argument,Argument]".
struct TypeName {
    // The views point into the parsed texts, so a TypeName must not outlive the NrbfClass it came
    // from.
    std::string_view name;
    std::string_view library;
    std::vector<TypeName> arguments;
    std::string_view ranks;

    bool operator==(const TypeName&) const = default;

    /// Empty when the text is malformed.
    static std::optional<TypeName> Parse(std::string_view text, std::string_view library) {
        TypeName type;
        // Take moves `text` past what it has parsed, so anything but spaces left over makes the
        // name malformed.
        if (!type.Take(text, 0, false) || !Trim(text).empty()) return std::nullopt;
        type.library = BareLibrary(library);
        return type;
    }

private:
    static constexpr int kMaxDepth = 8;

    static bool Skip(std::string_view& text, char c) {
        text = Trim(text);
        if (!text.starts_with(c)) return false;
        text.remove_prefix(1);
        return true;
    }
    // Tells array brackets from those of arguments: [] and [,] hold nothing but commas, while [A]
    // and [[A, Kit]] hold names.
    static bool IsRank(std::string_view text) {
        const size_t close = text.find(']');
        return text.starts_with('[') && close != std::string_view::npos &&
               text.substr(1, close - 1).find_first_not_of(',') == std::string_view::npos;
    }

    /// `qualified` when the name is in brackets of its own, where a library may follow it.
    bool Take(std::string_view& text, int depth, bool qualified) {
        if (depth > kMaxDepth) return false;
        text = Trim(text);
        name = Trim(text.substr(0, text.find_first_of("[],")));
        // Without a delimiter the search gives npos, and the minimum keeps the cut within the
        // text.
        text.remove_prefix(std::min(text.size(), text.find_first_of("[],")));
        if (name.empty()) return false;
        if (text.starts_with('[') && !IsRank(text)) {
            text.remove_prefix(1);
            // In A`1[[B, Kit, Version=1]] the outer bracket is gone by now and Skip takes the
            // inner one. The nested Take reads name B and library Kit and stops at the first
            // closing bracket, leaving one for each of the two Skip calls. For an unqualified
            // argument, a comma starts the next argument instead.
            do {
                TypeName& argument = arguments.emplace_back();
                if (Skip(text, '[')) {
                    if (!argument.Take(text, depth + 1, true) || !Skip(text, ']')) return false;
                } else if (!argument.Take(text, depth + 1, false)) {
                    return false;
                }
            } while (Skip(text, ','));
            if (!Skip(text, ']')) return false;
        }
        // For [][,] the length goes from 0 to 2 to 5. Ranks take part in the comparison, so Item[]
        // and Item[,] differ.
        size_t rankLength = 0;
        while (IsRank(text.substr(rankLength))) rankLength = text.find(']', rankLength) + 1;
        ranks = text.substr(0, rankLength);
        text.remove_prefix(rankLength);
        if (qualified && Skip(text, ',')) {
            const size_t end = text.find(']');
            if (end == std::string_view::npos) return false;
            library = BareLibrary(text.substr(0, end));
            text.remove_prefix(end);
        }
        return true;
    }
};

std::string Describe(const NrbfClass& type) {
    const std::string_view library = BareLibrary(type.library);
    return library.empty() ? type.name : fmt::format("{} ({})", type.name, library);
}

void RequireClass(const NrbfClass& found, const NrbfClass& expected) {
    if (!found.IsSameAs(expected)) {
        throw DataError(fmt::format("expected records of {}, not {}", Describe(expected), Describe(found)));
    }
}

NrbfClass KeyedBy(std::string_view generic, const NrbfClass& valueType, bool isValueType) {
    return NrbfClass{std::string(generic), {}, isValueType}.For({NrbfClass::Of<std::string>(), valueType});
}

}  // namespace

// A new type needs a branch here and an instantiation below; without the branch it would be named
// System.String.
template <class T>
NrbfClass NrbfClass::Of() {
    return {std::is_same_v<T, bool>      ? "System.Boolean"
            : std::is_same_v<T, int32_t> ? "System.Int32"
            : std::is_same_v<T, int64_t> ? "System.Int64"
            : std::is_same_v<T, float>   ? "System.Single"
            : std::is_same_v<T, double>  ? "System.Double"
                                         : "System.String"};
}
template NrbfClass NrbfClass::Of<bool>();
template NrbfClass NrbfClass::Of<int32_t>();
template NrbfClass NrbfClass::Of<int64_t>();
template NrbfClass NrbfClass::Of<float>();
template NrbfClass NrbfClass::Of<double>();
template NrbfClass NrbfClass::Of<std::string>();

// Name`1 made for int32_t becomes Name`1[[System.Int32, mscorlib, Version=...]], with the system
// library spelled out where an argument's is empty.
NrbfClass NrbfClass::For(const std::vector<NrbfClass>& arguments) const {
    std::vector<std::string> names;
    for (const NrbfClass& argument : arguments) {
        names.push_back(fmt::format("[{}, {}]", argument.name,
                                    argument.library.empty() ? kSystemLibrary : argument.library));
    }
    return {fmt::format("{}[{}]", name, fmt::join(names, ",")), library, isValueType};
}

// A name that cannot be parsed equals nothing, not even itself. isValueType is left out, as
// classes that Reader makes keep it false.
bool NrbfClass::IsSameAs(const NrbfClass& other) const {
    const std::optional<TypeName> mine = TypeName::Parse(name, library);
    const std::optional<TypeName> theirs = TypeName::Parse(other.name, other.library);
    return mine && theirs && *mine == *theirs;
}

const NrbfValue& NrbfRecord::At(std::string_view member) const {
    const auto found = std::ranges::find(members, member, &NrbfMember::name);
    if (found == members.end()) throw DataError(fmt::format("a stored record lacks \"{}\"", member));
    return found->value;
}

const NrbfRecord& NrbfValue::AsRecord(const NrbfClass& expected) const {
    RequireClass(As<NrbfRecord>().type, expected);
    return As<NrbfRecord>();
}

const std::vector<NrbfValue>& NrbfValue::AsArrayOf(const NrbfClass& expected) const {
    // Only the declared element class is checked. An item may still be null or of another class,
    // so ReadDictionary checks each one.
    RequireClass(As<NrbfArray>().elementType, expected);
    return As<NrbfArray>().items;
}

std::string Nrbf::Write(const NrbfValue& root) { return Writer().Write(root); }

NrbfValue Nrbf::Read(std::string_view stream, const std::vector<std::string_view>& classes) {
    return Reader(stream, classes).Read();
}

NrbfValue Nrbf::MakeDictionary(const NrbfClass& valueType, Entries entries) {
    const auto count = static_cast<int32_t>(entries.size());
    const NrbfRecord comparer{NrbfClass{std::string(kComparer)}.For({NrbfClass::Of<std::string>()}), {}};
    NrbfRecord dictionary{KeyedBy(kDictionary, valueType, false),
                          {{"Version", count}, {"Comparer", comparer}, {"HashSize", count}}};
    // Marked as a value type so that WriteValue puts each pair inside the array instead of
    // queueing it.
    NrbfArray pairs{KeyedBy(kPair, valueType, true), {}};
    for (auto& [key, value] : entries) {
        pairs.items.push_back(
            NrbfRecord{pairs.elementType, {{"key", std::move(key)}, {"value", std::move(value)}}});
    }
    // An empty dictionary lacks this member, so ReadDictionary must look at HashSize before asking
    // for it.
    if (count > 0) dictionary.members.push_back({"KeyValuePairs", std::move(pairs)});
    return dictionary;
}

Nrbf::Entries Nrbf::ReadDictionary(const NrbfClass& valueType, const NrbfValue& dictionary) {
    const NrbfRecord& record = dictionary.AsRecord(KeyedBy(kDictionary, valueType, false));
    if (record.At("HashSize").As<int32_t>() == 0) return {};

    const NrbfClass pairType = KeyedBy(kPair, valueType, true);
    Entries entries;
    // Pairs keep their order in the stream, and a key that occurs twice gives two entries. A null
    // pair or key throws.
    for (const NrbfValue& item : record.At("KeyValuePairs").AsArrayOf(pairType)) {
        const NrbfRecord& pair = item.AsRecord(pairType);
        entries.emplace_back(pair.At("key").As<std::string>(), pair.At("value"));
    }
    return entries;
}

}  // namespace kavrel
