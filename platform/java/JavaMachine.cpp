/*
 * Reaches a real Java virtual machine through JNI, or just throws when the build names no library
 * for it. Peer holds a Java class or object and finds its members by reflection, boxing the
 * arguments and unboxing the result. Those calls use one shared env, which belongs to the thread
 * that started the machine, so they must stay on that thread. Messages from Java can come on other
 * threads and cross through a locked inbox.
 */
#include "platform/java/JavaBackend.h"

#ifndef KAVREL_JVM_LIBRARY

std::unique_ptr<kavrel::JavaBackend> kavrel::StartJavaMachine(const std::string&) {
    throw JavaError("This build has no JNI");
}

#else

#include <mutex>
#include <optional>
#include <utility>

#include <dlfcn.h>
#include <fmt/format.h>
#include <jni.h>

#include "platform/base/Text.h"

namespace kavrel {
namespace {

// A process has one machine, which cannot be started twice and so is never shut down.
JNIEnv* env = nullptr;

// Java may answer from any of its threads.
std::mutex inboxLock;
// SendMessage fills it and TakeMessages empties it, both under inboxLock.
std::vector<JavaMessage> inbox;

/// Frees the local references made while it lives.
struct LocalFrame {
    // Room for at least 32 references. Popping with null carries none of them out, so a function
    // with a frame may return texts, method ids or global references, but no local reference made
    // inside it.
    LocalFrame() { env->PushLocalFrame(32); }
    // A copy would pop a second frame, one that belongs to a caller.
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
};

// JNI's own UTF-8 is not the standard one, so texts cross as UTF-16.
std::string ToText(JNIEnv* thread, jobject string) {
    if (!string) return {};
    std::vector<jchar> units(thread->GetStringLength(static_cast<jstring>(string)));
    thread->GetStringRegion(static_cast<jstring>(string), 0, units.size(), units.data());
    std::u32string points;
    for (const char32_t unit : units) {
        // A low surrogate after a high one completes a pair: d83d and then de00 give 0x10000 +
        // 0xf400 + 0x200 = 0x1f600. A surrogate without its partner stays a point of its own.
        if ((unit & 0xfc00) == 0xdc00 && !points.empty() && (points.back() & ~0x3ffu) == 0xd800) {
            points.back() = 0x10000 + ((points.back() & 0x3ff) << 10) + (unit & 0x3ff);
        } else {
            points += unit;
        }
    }
    return EncodeUtf8(points);
}

jstring ToString(std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t point : DecodeUtf8(text)) {
        // The way back: 0x1f600 less 0x10000 is 0xf600, whose upper bits give d83d and whose low
        // ten give de00. The low half needs no subtraction, as 0x10000 has none of those ten bits
        // set.
        if (point >= 0x10000) units.push_back(0xd800 + ((point - 0x10000) >> 10));
        units.push_back(point >= 0x10000 ? 0xdc00 + (point & 0x3ff) : point);
    }
    return env->NewString(units.data(), units.size());
}

// A method id is not a local reference, so it outlives the frame that frees the class.
jmethodID MethodOf(jobject object, const char* name, const char* signature) {
    const LocalFrame frame;
    return env->GetMethodID(env->GetObjectClass(object), name, signature);
}

// For methods without parameters that return an object. The result is a local reference in the
// caller's frame.
jobject Ask(jobject object, const char* method, const char* signature) {
    return env->CallObjectMethod(object, MethodOf(object, method, signature));
}

std::string NameOf(jobject classOrMember) {
    const LocalFrame frame;
    return ToText(env, Ask(classOrMember, "getName", "()Ljava/lang/String;"));
}

bool IsStatic(jobject member) {
    constexpr int kStaticModifier = 8;
    // A public static member has modifiers 1 + 8 = 9, which keeps the 8; a merely public one gives
    // 0.
    return env->CallIntMethod(member, MethodOf(member, "getModifiers", "()I")) & kStaticModifier;
}

void RethrowJavaException() {
    const jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return;
    // JNI allows few calls while an exception is pending, so it is cleared before toString is
    // asked for the message.
    env->ExceptionClear();
    throw JavaError(ToText(env, Ask(thrown, "toString", "()Ljava/lang/String;")));
}

class Peer : public JavaPeer {
public:
    // A local reference would end with its frame; the global one lasts until the destructor, which
    // also goes through env.
    Peer(jobject object, bool isClass) : m_object(env->NewGlobalRef(object)), m_isClass(isClass) {}
    ~Peer() override { env->DeleteGlobalRef(m_object); }

    jobject Object() const { return m_object; }
    JavaValue Call(std::string_view method, const JavaArguments& arguments) override;
    JavaValue Get(std::string_view field) override;
    JavaValue New(const JavaArguments& arguments) override;

private:
    jclass Class() const { return m_isClass ? static_cast<jclass>(m_object) : env->GetObjectClass(m_object); }

    jobject m_object;
    bool m_isClass;
};

/// Primitives cross in their boxes, which reflection opens and closes for us.
struct Boxer {
    static jobject Box(const char* box, char code, auto value) {
        const jclass type = env->FindClass(box);
        // An int goes through Integer.valueOf, with the signature "(I)Ljava/lang/Integer;".
        const std::string signature = fmt::format("({})L{};", code, box);
        return env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "valueOf", signature.c_str()),
                                           value);
    }
    jobject operator()(std::monostate) const { return nullptr; }
    jobject operator()(bool value) const { return Box("java/lang/Boolean", 'Z', value); }
    jobject operator()(int32_t value) const { return Box("java/lang/Integer", 'I', value); }
    jobject operator()(int64_t value) const { return Box("java/lang/Long", 'J', value); }
    jobject operator()(float value) const { return Box("java/lang/Float", 'F', value); }
    jobject operator()(double value) const { return Box("java/lang/Double", 'D', value); }
    jobject operator()(const std::string& value) const { return ToString(value); }
    jobject operator()(const JavaObject& value) const {
        // The cast to a reference throws std::bad_cast for a peer of another back end, such as a
        // StandIn.
        return value ? dynamic_cast<Peer&>(*value.Peer()).Object() : nullptr;
    }
};

JavaValue Unbox(jobject object) {
    // After a failed call the object means nothing, so a pending exception is raised before it is
    // looked at.
    RethrowJavaException();
    if (!object) return {};
    const std::string type = NameOf(env->GetObjectClass(object));
    if (type == "java.lang.String") return ToText(env, object);
    if (type == "java.lang.Boolean")
        return env->CallBooleanMethod(object, MethodOf(object, "booleanValue", "()Z")) != 0;
    if (type == "java.lang.Integer") return env->CallIntMethod(object, MethodOf(object, "intValue", "()I"));
    if (type == "java.lang.Long") return env->CallLongMethod(object, MethodOf(object, "longValue", "()J"));
    if (type == "java.lang.Float") return env->CallFloatMethod(object, MethodOf(object, "floatValue", "()F"));
    if (type == "java.lang.Double")
        return env->CallDoubleMethod(object, MethodOf(object, "doubleValue", "()D"));
    // Whatever is not a text or one of these five boxes, an array or a Short for example, stays a
    // Java object.
    return JavaObject(std::make_shared<Peer>(object, false));
}

/// The result of a reflected call, or what the called code itself threw.
JavaValue Outcome(jobject result) {
    if (const jthrowable wrapper = env->ExceptionOccurred()) {
        env->ExceptionClear();
        // Reflection wraps what the called code threw. The cause is made pending in its place, so
        // that Unbox reports it; an exception without a cause, such as a refusal by invoke itself,
        // is thrown as it is.
        const jobject cause = Ask(wrapper, "getCause", "()Ljava/lang/Throwable;");
        env->Throw(cause ? static_cast<jthrowable>(cause) : wrapper);
    }
    return Unbox(result);
}

jobjectArray BoxAll(const JavaArguments& arguments) {
    const jobjectArray boxes =
        env->NewObjectArray(arguments.size(), env->FindClass("java/lang/Object"), nullptr);
    for (size_t i = 0; i < arguments.size(); ++i) {
        // The array keeps each box alive, so its local reference can go at once and long argument
        // lists do not pile them up.
        const LocalFrame frame;
        env->SetObjectArrayElement(boxes, i, std::visit(Boxer(), arguments[i]));
    }
    return boxes;
}

bool Fits(jobject parameter, const JavaValue& argument) {
    // Indexed by the position of the argument's type in JavaValue. The blanks stand for an empty
    // value, a text and an object, which fit no primitive parameter.
    static constexpr std::string_view kPrimitives[] = {"",      "boolean", "int", "long",
                                                       "float", "double",  "",    ""};
    const LocalFrame frame;
    if (env->CallBooleanMethod(parameter, MethodOf(parameter, "isPrimitive", "()Z"))) {
        // The names must be equal, with no widening: an int does not fit a long parameter.
        return NameOf(parameter) == kPrimitives[argument.index()];
    }
    // An int fits Integer, Number or Object here. Null counts as an instance of any class, so an
    // empty value fits every parameter that is not primitive.
    return env->IsInstanceOf(std::visit(Boxer(), argument), static_cast<jclass>(parameter));
}

bool Takes(jobject executable, const JavaArguments& arguments) {
    const auto parameters =
        static_cast<jobjectArray>(Ask(executable, "getParameterTypes", "()[Ljava/lang/Class;"));
    if (static_cast<size_t>(env->GetArrayLength(parameters)) != arguments.size()) return false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!Fits(env->GetObjectArrayElement(parameters, i), arguments[i])) return false;
    }
    return true;
}

jobject FindMember(jobject members, const auto& isWanted) {
    RethrowJavaException();
    const auto array = static_cast<jobjectArray>(members);
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        // The frame frees what each test leaves behind, including its reference to the member, so
        // a match is fetched again outside it. The first match wins, and Java promises no order
        // for its lists of members.
        const auto wanted = [&] {
            const LocalFrame frame;
            return isWanted(env->GetObjectArrayElement(array, i));
        };
        if (wanted()) return env->GetObjectArrayElement(array, i);
    }
    return nullptr;
}

JavaValue Peer::Call(std::string_view name, const JavaArguments& arguments) {
    const LocalFrame frame;
    const jobject method =
        FindMember(Ask(Class(), "getMethods", "()[Ljava/lang/reflect/Method;"), [&](jobject one) {
            // A class offers only its static methods, while an object offers both kinds.
            // getMethods lists public ones, inherited ones included.
            return NameOf(one) == name && (!m_isClass || IsStatic(one)) && Takes(one, arguments);
        });
    if (!method) throw JavaError(fmt::format("No method {}.{} takes these arguments", NameOf(Class()), name));
    const jmethodID invoke =
        MethodOf(method, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;");
    // For a static method invoke ignores the receiver, so passing the class itself does no harm.
    // The result outlives the frame because Unbox copies it or takes a global reference.
    return Outcome(env->CallObjectMethod(method, invoke, m_object, BoxAll(arguments)));
}

JavaValue Peer::Get(std::string_view name) {
    const LocalFrame frame;
    const jobject field = FindMember(Ask(Class(), "getFields", "()[Ljava/lang/reflect/Field;"),
                                     [&](jobject one) { return NameOf(one) == name; });
    if (!field) throw JavaError(fmt::format("No field {}.{}", NameOf(Class()), name));
    // Field.get does not wrap exceptions as invoke does, so Unbox is enough here.
    return Unbox(env->CallObjectMethod(
        field, MethodOf(field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;"), m_object));
}

JavaValue Peer::New(const JavaArguments& arguments) {
    const LocalFrame frame;
    const jobject constructor =
        FindMember(Ask(Class(), "getConstructors", "()[Ljava/lang/reflect/Constructor;"),
                   [&](jobject one) { return Takes(one, arguments); });
    if (!constructor)
        throw JavaError(fmt::format("No constructor of {} takes these arguments", NameOf(Class())));
    const jmethodID make = MethodOf(constructor, "newInstance", "([Ljava/lang/Object;)Ljava/lang/Object;");
    return Outcome(env->CallObjectMethod(constructor, make, BoxAll(arguments)));
}

void JNICALL SendMessage(JNIEnv* thread, jclass, jstring object, jstring method, jstring text) {
    const std::scoped_lock lock(inboxLock);
    // A JNIEnv is valid only on its own thread, so the texts are read through the caller's and not
    // through env.
    inbox.push_back({ToText(thread, object), ToText(thread, method), ToText(thread, text)});
}

class Machine : public JavaBackend {
public:
    Machine() {
        const JavaObject player = Machine::FindClass(kJavaPlayerClass);
        if (!player) throw JavaError(fmt::format("The class path lacks {}", kJavaPlayerClass));
        char name[] = "sendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod native{name, signature, reinterpret_cast<void*>(&SendMessage)};
        // Ties the class's native sendMessage to the function above. If the class declares no such
        // method, Java raises an error, which the next line turns into a JavaError.
        env->RegisterNatives(static_cast<jclass>(Boxer()(player)), &native, 1);
        RethrowJavaException();
    }

    JavaObject FindClass(std::string_view name) override {
        const LocalFrame frame;
        // JNI wants java/util/HashMap for java.util.HashMap. A missing class leaves an exception
        // pending, which is cleared so that the answer is simply empty.
        const jclass found = env->FindClass(ReplaceAll(name, ".", "/").c_str());
        env->ExceptionClear();
        return found ? JavaObject(std::make_shared<Peer>(found, true)) : JavaObject();
    }

    std::vector<JavaMessage> TakeMessages() override {
        const std::scoped_lock lock(inboxLock);
        return std::exchange(inbox, {});
    }
};

void Launch(const std::string& classPath) {
    void* library = dlopen(KAVREL_JVM_LIBRARY, RTLD_NOW);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create) throw JavaError(fmt::format("Cannot load Java: {}", dlerror()));

    std::string path = "-Djava.class.path=" + classPath;
    char leaveSignalsAlone[] = "-Xrs";
    // The options point into the local texts, which therefore have to live until the machine has
    // been created.
    JavaVMOption options[] = {{path.data(), nullptr}, {leaveSignalsAlone, nullptr}};
    JavaVMInitArgs setup{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    void* thread = nullptr;
    if (reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&machine, &thread, &setup) != JNI_OK) {
        throw JavaError("Cannot start Java");
    }
    // Set only after success, so a failed start leaves it null.
    env = static_cast<JNIEnv*>(thread);
}

}  // namespace

std::unique_ptr<JavaBackend> StartJavaMachine(const std::string& classPath) {
    // The class path counts only for the call that starts the machine. Later back ends share its
    // env and its inbox, so a message goes to whichever takes it first.
    if (!env) Launch(classPath);
    return std::make_unique<Machine>();
}

}  // namespace kavrel

#endif
