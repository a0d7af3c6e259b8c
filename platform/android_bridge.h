// The Android Java bridge as the game uses it: find a Java class by name, read a static field,
// call methods that answer a bool, int, text or object, and read the package's version. The
// game's own plug-in class answers through call-backs that reach the object "Engine" by method
// name with one text argument, always on the main thread at a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/result.h"

namespace platform {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;  // released when the last holder lets go
using JavaValue = std::variant<std::monostate, bool, int, int64_t, std::string, JavaObjectPtr>;
using JavaArgs = std::vector<JavaValue>;

inline constexpr const char* PLUGIN_CLASS = "com.games.apps.main.MainPanelActivity";
inline constexpr const char* PLUGIN_CONTEXT_FIELD = "ctx";

// A Java class (its static fields and methods) or an instance. Errors read as the Java
// exception would: "java.lang.NoSuchMethodError: ...".
class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual const std::string& class_name() const = 0;
    virtual engine::Result<JavaValue> get_field(const std::string& name) = 0;
    virtual engine::Result<JavaValue> call(const std::string& method, const JavaArgs& args) = 0;

    // Typed forms; a result of another type is an error.
    engine::Result<void> call_void(const std::string& method, const JavaArgs& args = {});
    engine::Result<bool> call_bool(const std::string& method, const JavaArgs& args = {});
    engine::Result<int> call_int(const std::string& method, const JavaArgs& args = {});
    engine::Result<std::string> call_string(const std::string& method, const JavaArgs& args = {});
    engine::Result<JavaObjectPtr> call_object(const std::string& method, const JavaArgs& args = {});
    engine::Result<JavaObjectPtr> get_object_field(const std::string& name);
    engine::Result<int> get_int_field(const std::string& name);
    engine::Result<std::string> get_string_field(const std::string& name);
};

class AndroidBridge {
public:
    using CallbackSink = std::function<void(const std::string& method, const std::string& arg)>;

    virtual ~AndroidBridge() = default;
    virtual engine::Result<JavaObjectPtr> find_class(const std::string& name) = 0;
    // The running activity, from which the package manager and the package name are reached.
    virtual engine::Result<JavaObjectPtr> current_activity() = 0;
    // Where the plug-in's call-backs go; the game sends them on to "Engine". Set once at boot;
    // call-backs that arrive while none is set are dropped with a log line.
    virtual void set_callback_sink(CallbackSink sink) = 0;
};

// The plug-in's context object: its class by name, then the static "ctx".
engine::Result<JavaObjectPtr> plugin_context(AndroidBridge& bridge);

struct PackageVersion {
    int code = 0;
    std::string name;
};

// Activity -> package manager -> package information of the activity's package (flags 0).
engine::Result<PackageVersion> read_package_version(AndroidBridge& bridge);

}  // namespace platform
