/*
 * Answers field reads and method calls from an object's tables, with errors worded like Java's
 * when a name is not there. call() records the request before it looks the method up, so calls to
 * unknown methods appear in the record too. add_package_manager() builds its objects from the same
 * tables.
 */
#include "platform/scripted_java_object.h"

namespace platform {

engine::Result<JavaValue> ScriptedJavaObject::get_field(const std::string& name) {
    auto it = fields.find(name);
    if (it == fields.end()) return engine::make_error("java.lang.NoSuchFieldError: " + m_class_name + "." + name);
    return it->second;
}

engine::Result<JavaValue> ScriptedJavaObject::call(const std::string& method, const JavaArgs& args) {
    std::string record = method + "(";
    for (size_t i = 0; i < args.size(); ++i) record += (i ? ", " : "") + describe(args[i]);
    // The newest records only: a long session makes calls without end.
    if (calls.size() >= 2 * KEPT_CALLS) calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(KEPT_CALLS));
    // With KEPT_CALLS at 1,000, the trim above runs when 2,000 records are held and leaves the
    // newest 1,000. Dropping them in blocks avoids shifting the whole vector on each call.
    calls.push_back(record + ")");
    auto it = methods.find(method);
    if (it == methods.end()) return engine::make_error("java.lang.NoSuchMethodError: " + m_class_name + "." + method);
    return it->second(args);
}

void ScriptedJavaObject::answer(const std::string& method, JavaValue value) {
    methods[method] = [value = std::move(value)](const JavaArgs&) -> engine::Result<JavaValue> { return value; };
}

void add_package_manager(ScriptedJavaObject& activity, const PackageFacts& facts) {
    auto info = std::make_shared<ScriptedJavaObject>("android.content.pm.PackageInfo");
    info->fields["versionCode"] = facts.version_code;
    info->fields["versionName"] = facts.version_name;
    info->fields["packageName"] = facts.package_name;
    auto manager = std::make_shared<ScriptedJavaObject>("android.content.pm.PackageManager");
    // The lambda owns its copies of the info pointer and the package name, so it stays valid after
    // this function returns and `facts` is gone.
    manager->methods["getPackageInfo"] = [info, package = facts.package_name](const JavaArgs& args) -> engine::Result<JavaValue> {
        // No argument, or a first argument that is not a string, gives a null pointer and ends in
        // the same error as a wrong name.
        auto* name = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        if (!name || *name != package)
            return engine::make_error("android.content.pm.PackageManager$NameNotFoundException");
        return JavaValue(JavaObjectPtr(info));
    };
    activity.answer("getPackageManager", JavaObjectPtr(manager));
    activity.answer("getPackageName", facts.package_name);
}

std::string describe(const JavaValue& value) {
    struct Describe {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // The suffix tells the two integer widths apart in a record: 42 is an int, 42L an int64_t.
        std::string operator()(int64_t i) const { return std::to_string(i) + "L"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const JavaObjectPtr& o) const { return o ? "<" + o->class_name() + ">" : "null"; }
    };
    return std::visit(Describe{}, value);
}

}  // namespace platform
