/*
 * Turns the bridge's loosely typed answers into checked values and chains them into two lookups,
 * the plug-in context and the package version. Each typed call passes a bridge error on unchanged
 * and makes its own error when the value has another type. A null object still counts as the right
 * type, so the lookups put objects through a second check before they dereference them.
 */
#include "platform/android_bridge.h"

namespace platform {
namespace {

template <class T>
engine::Result<T> typed(engine::Result<JavaValue> value, const JavaObject& on, const std::string& member) {
    if (!value) return engine::make_error(value.error());
    // The match is exact, with no conversion: a 64-bit integer fails where an int is asked for,
    // even if its value would fit.
    if (auto* v = std::get_if<T>(&*value)) return *v;
    return engine::make_error("java.lang.ClassCastException: " + on.class_name() + "." + member +
                              " gave another type");
}

engine::Result<JavaObjectPtr> non_null(engine::Result<JavaObjectPtr> object, const std::string& what) {
    // Only a successful but null answer becomes a new error; an earlier failure keeps its own
    // text, so the message names the step that really failed.
    if (object && !*object) return engine::make_error("java.lang.NullPointerException: " + what);
    return object;
}

}  // namespace

engine::Result<void> JavaObject::call_void(const std::string& method, const JavaArgs& args) {
    auto value = call(method, args);
    // Any returned value is dropped whatever its type, so this also suits Java methods whose
    // answer does not matter.
    if (!value) return engine::make_error(value.error());
    return {};
}

engine::Result<bool> JavaObject::call_bool(const std::string& method, const JavaArgs& args) {
    return typed<bool>(call(method, args), *this, method);
}

engine::Result<int> JavaObject::call_int(const std::string& method, const JavaArgs& args) {
    return typed<int>(call(method, args), *this, method);
}

engine::Result<std::string> JavaObject::call_string(const std::string& method, const JavaArgs& args) {
    return typed<std::string>(call(method, args), *this, method);
}

engine::Result<JavaObjectPtr> JavaObject::call_object(const std::string& method, const JavaArgs& args) {
    return typed<JavaObjectPtr>(call(method, args), *this, method);
}

engine::Result<JavaObjectPtr> JavaObject::get_object_field(const std::string& name) {
    return typed<JavaObjectPtr>(get_field(name), *this, name);
}

engine::Result<int> JavaObject::get_int_field(const std::string& name) { return typed<int>(get_field(name), *this, name); }

engine::Result<std::string> JavaObject::get_string_field(const std::string& name) {
    return typed<std::string>(get_field(name), *this, name);
}

engine::Result<JavaObjectPtr> plugin_context(AndroidBridge& bridge) {
    auto cls = bridge.find_class(PLUGIN_CLASS);
    if (!cls) return engine::make_error(cls.error());
    // The class pointer is dereferenced only after the check above; the field itself may be null
    // while the class exists, which is reported as an error.
    return non_null((*cls)->get_object_field(PLUGIN_CONTEXT_FIELD), std::string(PLUGIN_CLASS) + ".ctx");
}

engine::Result<PackageVersion> read_package_version(AndroidBridge& bridge) {
    auto activity = non_null(bridge.current_activity(), "current activity");
    if (!activity) return engine::make_error(activity.error());
    auto manager = non_null((*activity)->call_object("getPackageManager"), "getPackageManager");
    if (!manager) return engine::make_error(manager.error());
    auto package = (*activity)->call_string("getPackageName");
    if (!package) return engine::make_error(package.error());
    // The literal 0 is stored as an int in the argument list, matching the Java method's (String,
    // int) parameters.
    auto info = non_null((*manager)->call_object("getPackageInfo", {*package, 0}), "getPackageInfo");
    if (!info) return engine::make_error(info.error());
    auto code = (*info)->get_int_field("versionCode");
    if (!code) return engine::make_error(code.error());
    auto name = (*info)->get_string_field("versionName");
    if (!name) return engine::make_error(name.error());
    // Reached only when both fields were read, so a caller gets a complete version or an error,
    // not a half-filled one.
    return PackageVersion{*code, *name};
}

}  // namespace platform
