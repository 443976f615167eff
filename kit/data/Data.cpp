#include "kit/data/Data.h"

#include "kit/data/KitSettings.h"
#include "kit/data/StoredClass.h"
#include "platform/base/Log.h"
#include "platform/storage/UserFile.h"
#include "platform/storage/UserFolder.h"

namespace kavrel::Lanthorn {
namespace {

const NrbfClass kWrapper = StoredRecord("Lanthorn.Data+Wrapper");
const NrbfClass kUnlimited = StoredValue("Lanthorn.unlimited");
constexpr const char* kMembers[] = {"boolData",   "intData",       "longData",  "floatData",
                                    "doubleData", "unlimitedData", "stringData"};

UserFile& DataFile() {
    static WorldLocal<std::optional<UserFile>> file;
    if (!*file) {
        file->emplace(UserFolder::Path() / "_.data");
        WriteOutcomes::HoldsProgress((*file)->Path());
    }
    return **file;
}

template <class T>
struct Stored {
    static NrbfClass Class() { return NrbfClass::Of<T>(); }
    static NrbfValue Write(const T& value) { return value; }
    static T Read(const NrbfValue& value) { return value.As<T>(); }
};

template <>
struct Stored<unlimited> {
    static NrbfClass Class() { return kUnlimited; }
    static NrbfValue Write(unlimited number) {
        return NrbfRecord{kUnlimited, {{"value", number.value}, {"exponent", number.exponent}}};
    }
    static unlimited Read(const NrbfValue& value) {
        const NrbfRecord& record = value.AsRecord(kUnlimited);
        return {record.At("value").As<float>(), record.At("exponent").As<int>()};
    }
};

template <class T>
void WriteMap(const std::map<std::string, T>& map, NrbfRecord& record) {
    Nrbf::Entries entries;
    for (const auto& [key, value] : map) entries.emplace_back(key, Stored<T>::Write(value));
    record.members.push_back(
        {kMembers[record.members.size()], Nrbf::MakeDictionary(Stored<T>::Class(), std::move(entries))});
}

/// The standard writer stores a text that was set to null as a null value: that entry is read as absent.
template <class T>
void ReadMap(const NrbfValue& dictionary, std::map<std::string, T>& map) {
    for (const auto& [key, value] : Nrbf::ReadDictionary(Stored<T>::Class(), dictionary)) {
        if (std::is_same_v<T, std::string> && value.template Is<std::monostate>()) {
            Log::Warning("{}: the text under \"{}\" is null, and is read as absent",
                         DataFile().Path().string(), key);
            continue;
        }
        map[key] = Stored<T>::Read(value);
    }
}

}  // namespace

Data::Wrapper& Data::Store() {
    static WorldLocal<std::optional<Wrapper>> data;
    if (!*data)
        *data = Internal::Settings::TelvorBasicsSettings::Get()->resetDataAtStartup ? Wrapper() : ReadFile();
    return **data;
}

void Data::Load() { Store(); }

Data::Wrapper Data::ReadFile() {
    return DataFile()
        .Load([](const std::string& stream) {
            const NrbfValue root = Nrbf::Read(stream, {kWrapper.name, kUnlimited.name, Nrbf::kDictionary});
            Wrapper wrapper;
            size_t member = 0;
            std::apply(
                [&](auto&... maps) { (ReadMap(root.AsRecord(kWrapper).At(kMembers[member++]), maps), ...); },
                wrapper);
            return wrapper;
        })
        .value_or(Wrapper());
}

bool Data::Save() {
    return DataFile().WriteMade([] {
        NrbfRecord record{kWrapper};
        std::apply([&](const auto&... maps) { (WriteMap(maps, record), ...); }, Store());
        return Nrbf::Write(std::move(record));
    });
}

void Data::OnApplicationPause(bool paused) {
    if (paused) Save();
}

}  // namespace kavrel::Lanthorn
